import QtQuick
import Bancada

// The strip's LED page: typical forward voltage and current of each LED colour.
Item {
    id: pagina
    property var dec: function (x) { return String(x) }
    width: 720
    height: 970

    readonly property var linhas: [
        { key: "led_cor_vermelho", tinta: "#e53935", v: [1.8, 2.2], i: "10\u201320" },
        { key: "led_cor_laranja", tinta: "#fb8c00", v: [1.9, 2.2], i: "10\u201320" },
        { key: "led_cor_amarelo", tinta: "#fdd835", v: [1.9, 2.2], i: "10\u201320" },
        { key: "led_cor_verde", tinta: "#43a047", v: [2.0, 3.2], i: "10\u201320" },
        { key: "led_cor_azul", tinta: "#1e88e5", v: [2.8, 3.4], i: "10\u201320" },
        { key: "led_cor_branco", tinta: "#fafafa", v: [2.8, 3.4], i: "10\u201320" },
        { key: "led_cor_infravermelho", tinta: "#6d1b1b", v: [1.2, 1.6], i: "20\u201350" }
    ]
    readonly property int col1: 300
    readonly property int col2: 190

    Text {
        x: Theme.margin + 100; y: 10
        width: 720 - 2 * Theme.margin - 100; height: 60
        text: qsTrId("led_tabela_titulo")
        color: Theme.ink
        font.family: Theme.font_family
        font.pixelSize: Theme.text_title
        font.bold: true
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 22
    }

    Rectangle {
        id: tabela
        x: Theme.margin; y: 90
        width: 720 - 2 * Theme.margin; height: 70 + pagina.linhas.length * 80
        radius: Theme.radius
        color: Theme.surface
        border.color: Theme.line
        border.width: 2
        clip: true

        Rectangle {
            width: parent.width; height: 70
            radius: Theme.radius
            color: Theme.header
            Row {
                x: 20
                height: parent.height
                Repeater {
                    model: [
                        { key: "led_tabela_cor", w: pagina.col1 },
                        { key: "led_tabela_tensao", w: pagina.col2 },
                        { key: "led_tabela_corrente", w: tabela.width - 40 - pagina.col1 - pagina.col2 }
                    ]
                    Text {
                        required property var modelData
                        width: modelData.w; height: parent.height
                        text: qsTrId(modelData.key)
                        color: Theme.header_ink
                        font.family: Theme.font_family
                        font.pixelSize: Theme.text_small
                        font.bold: true
                        verticalAlignment: Text.AlignVCenter
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 14
                    }
                }
            }
        }

        Column {
            x: 20; y: 70
            width: parent.width - 40
            Repeater {
                model: pagina.linhas
                Item {
                    required property var modelData
                    required property int index
                    width: parent.width; height: 80
                    Rectangle { visible: index > 0; width: parent.width; height: 1; color: Theme.line }
                    // A small LED of that colour: dome, rim and two legs.
                    Item {
                        x: 0; y: 10
                        width: 44; height: 60
                        Rectangle { x: 14; y: 40; width: 4; height: 20; color: "#9aa1a9" }
                        Rectangle { x: 26; y: 40; width: 4; height: 16; color: "#9aa1a9" }
                        Rectangle {
                            x: 4; y: 0; width: 36; height: 44
                            radius: 18
                            color: modelData.tinta
                            border.color: Qt.darker(modelData.tinta, 1.4)
                            border.width: 2
                        }
                        Rectangle { x: 0; y: 36; width: 44; height: 8; radius: 2; color: Qt.darker(modelData.tinta, 1.15) }
                    }
                    Text {
                        x: 60; width: pagina.col1 - 60; height: parent.height
                        text: qsTrId(modelData.key)
                        color: Theme.ink
                        font.family: Theme.font_family
                        font.pixelSize: Theme.text_body
                        verticalAlignment: Text.AlignVCenter
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 16
                    }
                    Text {
                        x: pagina.col1; width: pagina.col2; height: parent.height
                        text: pagina.dec(modelData.v[0].toFixed(1)) + "\u2013" + pagina.dec(modelData.v[1].toFixed(1)) + " V"
                        color: Theme.ink
                        font.family: Theme.font_family
                        font.pixelSize: Theme.text_body
                        verticalAlignment: Text.AlignVCenter
                    }
                    Text {
                        x: pagina.col1 + pagina.col2; width: parent.width - pagina.col1 - pagina.col2; height: parent.height
                        text: modelData.i + " mA"
                        color: Theme.ink
                        font.family: Theme.font_family
                        font.pixelSize: Theme.text_body
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }
        }
    }

    Text {
        x: Theme.margin; y: tabela.y + tabela.height + 24
        width: 720 - 2 * Theme.margin
        text: qsTrId("led_tabela_nota")
        textFormat: Text.RichText
        color: Theme.ink_soft
        font.family: Theme.font_family
        font.pixelSize: Theme.text_small
        wrapMode: Text.WordWrap
    }
}
