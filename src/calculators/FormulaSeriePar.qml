import QtQuick
import Bancada

// The strip's last page: up to five resistors in series and up to five in parallel.
Item {
    id: pagina
    property var logic
    width: 720
    height: 970

    readonly property int coluna: (720 - 2 * Theme.margin - Theme.gap) / 2

    Text {
        x: Theme.margin + 100; y: 10
        width: 720 - 2 * Theme.margin - 100; height: 60
        text: qsTrId("serie_paral_titulo")
        color: Theme.ink
        font.family: Theme.font_family
        font.pixelSize: Theme.text_title
        font.bold: true
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 22
    }

    Repeater {
        model: [
            { titulo: "serie_titulo", formula: "R = R<sub>1</sub> + R<sub>2</sub> + \u2026", prefixo: "R", sufixo: "s",
              botao: "calcular_Rs", saida: "resistencia_ser" },
            { titulo: "paralelo_titulo", formula: "1/R = 1/R<sub>1</sub> + 1/R<sub>2</sub> + \u2026", prefixo: "Rp", sufixo: "",
              botao: "calcular_Rp", saida: "resistencia_p" }
        ]
        Rectangle {
            id: cartao
            required property var modelData
            required property int index
            x: Theme.margin + index * (pagina.coluna + Theme.gap); y: 86
            width: pagina.coluna; height: 870
            radius: Theme.radius
            color: Theme.surface
            border.color: Theme.line
            border.width: 2

            Text {
                x: 16; y: 12
                width: parent.width - 32
                text: qsTrId(modelData.titulo)
                color: Theme.ink
                font.family: Theme.font_family
                font.pixelSize: Theme.text_body
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 16
            }
            Text {
                x: 16; y: 56
                width: parent.width - 32
                text: modelData.formula
                textFormat: Text.RichText
                color: Theme.primary_dark
                font.family: Theme.font_family
                font.pixelSize: Theme.text_small
                horizontalAlignment: Text.AlignHCenter
            }
            Column {
                x: 16; y: 100
                width: parent.width - 32
                spacing: 10
                Repeater {
                    model: 5
                    CampoNumero {
                        required property int index
                        objectName: cartao.modelData.prefixo + (index + 1) + cartao.modelData.sufixo
                        logic: pagina.logic
                        width: parent.width
                        placeholderText: "R" + (index + 1) + " (\u03a9)"
                    }
                }
            }
            AppButton {
                objectName: modelData.botao
                x: 16; y: 540
                width: parent.width - 32
                text: qsTrId("calc_calcular")
                tint: Theme.ok
                onReleased: pagina.logic[modelData.botao + "_released"]()
            }
            Text {
                objectName: modelData.saida
                x: 12; y: 660
                width: parent.width - 24; height: 120
                text: cartao.index === 0 ? pagina.logic.resistencia_ser : pagina.logic.resistencia_p
                // A message is read as a sentence, on more lines if it needs them.
                readonly property bool aviso: cartao.index === 0 ? pagina.logic.aviso_ser : pagina.logic.aviso_p
                color: Theme.ink
                font.family: Theme.font_family
                font.pixelSize: aviso ? Theme.text_body : Theme.text_px(52)
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: aviso ? Text.WordWrap : Text.NoWrap
                fontSizeMode: aviso ? Text.Fit : Text.HorizontalFit
                minimumPixelSize: 18
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }
}
