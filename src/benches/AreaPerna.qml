import QtQuick
import Bancada

// A leg's contact area on a semiconductor bench: a terminal centred on the leg's tip, taller
// than wide to follow the leg, with no target disc (the leg itself shows where to touch).
ContatoTerminal {
    property point ponta
    ponto: ponta
    width: 68; height: 76
    alvo: false
}
