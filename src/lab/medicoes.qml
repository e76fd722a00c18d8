import QtQuick
import Bancada
import Bancada.Platform

// The resistor bench: a 339 ohm resistor (orange, orange, white, black; brown for 1 %)
// whose two leads either probe may touch.
TelaMedicao {
    id: tela
    titulo: qsTrId("medicoes_titulo")
    video_titulo: qsTrId("medicoes_video_titulo")
    nome_timer: "Timer"
    video_conteudo: ClipResistor { logic: tela.logic }

    Item {
        objectName: "resistor"
        x: 50; y: 203
        width: 620; height: 64

        ResistorArte {
            id: arte
            anchors.fill: parent
            faixas: tela.logic.faixas
            tolerancia: tela.logic.tolerancia_cor
        }

        // Each lead's bare metal, from its end to the body.
        Repeater {
            model: [
                { nome: "Lado_esq", x: 0 },
                { nome: "Lado_dir", x: arte.x_corpo + arte.corpo }
            ]
            ContatoTerminal {
                required property var modelData
                objectName: modelData.nome
                logic: tela.logic
                metal: Qt.rect(modelData.x, arte.height / 2 - 4, arte.x_corpo, 8)
            }
        }
    }

    Text {
        x: 140; y: 296
        width: 440; height: 100
        text: qsTrId("medicoes_dica")
        color: "#e8f1ee"
        font.family: Theme.font_family
        font.pixelSize: Theme.text_px(22)
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.Fit
        minimumPixelSize: 16
    }

    Multimetro {
        objectName: "multimetro"
        meter: tela.logic.multimetro
    }
}
