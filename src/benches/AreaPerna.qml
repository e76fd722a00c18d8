import QtQuick
import Bancada

// A leg's contact area on a semiconductor bench: over the leg's drawn metal (`metal`) with the
// finger margin, or centred on `ponta`, taller than wide to follow the leg. Its faint outline
// shows before the first touch which part of the leg counts, as on every bench.
ContatoTerminal {
    property point ponta
    ponto: ponta
    largura_livre: 68
    altura_livre: 76
}
