import QtQuick
import Bancada

// The LED bench: a 5 mm LED that lights while the meter's diode test drives it forward: the
// red probe on the longer leg, the anode, and the black on the flat side's leg, the cathode.
TelaMedicao {
    id: tela
    titulo: qsTrId("medicoes_Led_titulo")
    video_titulo: qsTrId("medicoes_Led_video_titulo")
    video_conteudo: ClipDiodo { logic: tela.logic; led: true }

    Item {
        objectName: "diodo"
        x: 210; y: 134
        width: 300; height: 220

        LedArte {
            acesa: tela.logic.luz_led
            nome_luz: "luz_led"
        }

        Repeater {
            model: [
                { nome: "Lado_esq", x: 60, y: 212, chave: "medicoes_diodo_anodo", tx: -190, ty: 196 },
                { nome: "Lado_dir", x: 240, y: 186, chave: "medicoes_diodo_catodo", tx: 280, ty: 170 }
            ]
            Item {
                required property var modelData
                ContatoTerminal {
                    objectName: modelData.nome
                    logic: tela.logic
                    ponto: Qt.point(modelData.x, modelData.y)
                }
                Text {
                    x: modelData.tx; y: modelData.ty
                    width: 210; height: 30
                    text: qsTrId(modelData.chave)
                    color: "#ffffff"
                    font.family: Theme.font_family
                    font.pixelSize: 22
                    font.bold: true
                    horizontalAlignment: modelData.tx < 0 ? Text.AlignRight : Text.AlignLeft
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 14
                }
            }
        }
    }

    LegendaComponente {
        y: 400
        text: qsTrId("medicoes_Led_dica")
    }

    Multimetro {
        objectName: "multimetro"
        meter: tela.logic.multimetro
    }
}
