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
        x: 210; y: 150
        width: 300; height: 220

        LedArte {
            acesa: tela.logic.luz_led
            nome_luz: "luz_led"
        }

        Repeater {
            model: [
                { nome: "Lado_esq", metal: Qt.rect(56, 110, 84, 106), chave: "medicoes_diodo_anodo", tx: -190, ty: 196 },
                { nome: "Lado_dir", metal: Qt.rect(160, 110, 84, 80), chave: "medicoes_diodo_catodo", tx: 280, ty: 170 }
            ]
            Item {
                required property var modelData
                ContatoTerminal {
                    objectName: modelData.nome
                    logic: tela.logic
                    // The leg from under the rim, as led.svg draws it; the legs run close under the rim.
                    metal: modelData.metal
                    margem: 8
                }
                Text {
                    x: modelData.tx; y: modelData.ty
                    width: 210; height: 30
                    text: qsTrId(modelData.chave)
                    color: "#ffffff"
                    font.family: Theme.font_family
                    font.pixelSize: Theme.text_px(22)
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
