import QtQuick
import Bancada

// Inductor colour code, in microhenries: a green moulded body, the menu as the only way back.
CoresTela {
    titulo: qsTrId("calc_cores_titulo_indutor")
    cinco_primeiro: false
    unidade: "H"
    unidade_textos: "\u00b5H"
    espaco_prefixo: 0
    corpo: "#8ec5a8"
    osso: false
    com_voltar: false
}
