import QtQuick
import Bancada

// The diode bench: a rectifier diode; the red probe counts on the anode, the black one on the
// cathode, the side with the ring.
TelaMedicao {
    id: tela
    titulo: qsTrId("medicoes_diodo_titulo")
    video_titulo: qsTrId("medicoes_diodo_video_titulo")
    video_conteudo: ClipDiodo { logic: tela.logic }

    Item {
        objectName: "diodo"
        x: 50; y: 200
        width: 620; height: 64

        DiodoArte {}

        Repeater {
            model: [
                { nome: "Lado_esq", x: 40, de: 0, ate: 230, chave: "medicoes_diodo_anodo" },
                { nome: "Lado_dir", x: 580, de: 390, ate: 620, chave: "medicoes_diodo_catodo" }
            ]
            Item {
                required property var modelData
                ContatoTerminal {
                    objectName: modelData.nome
                    logic: tela.logic
                    metal: Qt.rect(modelData.de, 28, modelData.ate - modelData.de, 8)  // the lead, as diodo.svg draws it
                }
                Text {
                    x: modelData.x - 100; y: -46
                    width: 200; height: 30
                    text: qsTrId(modelData.chave)
                    color: "#ffffff"
                    font.family: Theme.font_family
                    font.pixelSize: Theme.text_px(22)
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 14
                }
            }
        }
    }

    LegendaComponente {
        x: 130; y: 290
        width: 460; height: 90
        text: qsTrId("medicoes_diodo_dica")
    }

    Multimetro {
        objectName: "multimetro"
        meter: tela.logic.multimetro
    }
}
