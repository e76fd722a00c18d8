import QtQuick
import Bancada

// The strip's inductor page: how the colour code of an inductor reads, and the way to its calculator.
Item {
    id: pagina
    property var logic
    width: 720
    height: 970

    Text {
        x: Theme.margin + 100; y: 10
        width: 720 - 2 * Theme.margin - 100; height: 60
        text: qsTrId("indutor_resumo_titulo")
        color: Theme.ink
        font.family: Theme.font_family
        font.pixelSize: Theme.text_title
        font.bold: true
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 22
    }

    // A moulded inductor marked yellow, violet, brown, silver: 47 × 10 µH = 470 µH ± 10 %.
    Item {
        x: (720 - 520) / 2; y: 96
        width: 520; height: 130
        Rectangle { x: 0; y: 60; width: 520; height: 10; color: "#9aa1a9" }
        Rectangle {
            x: 100; y: 15; width: 320; height: 100
            radius: 46
            color: "#8ec5a8"
            border.color: "#5f8f76"
            border.width: 3
            Repeater {
                model: [ { x: 60, c: "#fef400" }, { x: 110, c: "#720e92" }, { x: 160, c: "#60282f" }, { x: 240, c: "#c0c0c0" } ]
                Rectangle {
                    required property var modelData
                    x: modelData.x; y: 3
                    width: 24; height: 94
                    color: modelData.c
                }
            }
        }
    }
    Text {
        x: Theme.margin; y: 236
        width: 720 - 2 * Theme.margin
        horizontalAlignment: Text.AlignHCenter
        text: "47 \u00d7 10 \u00b5H = 470 \u00b5H  \u00b110%"
        color: Theme.primary_dark
        font.family: Theme.font_family
        font.pixelSize: Theme.text_body
        font.bold: true
    }

    Text {
        x: Theme.margin; y: 300
        width: 720 - 2 * Theme.margin
        text: qsTrId("indutor_resumo_texto")
        textFormat: Text.StyledText
        color: Theme.ink
        font.family: Theme.font_family
        font.pixelSize: Theme.text_small
        wrapMode: Text.WordWrap
        lineHeight: 1.15
    }

    AppButton {
        objectName: "indutores_resist"
        x: 110; y: 840
        width: 500
        text: qsTrId("indutor_resumo_botao")
        tint: Theme.ok
        onReleased: pagina.logic.indutores_resist_released()
    }
}
