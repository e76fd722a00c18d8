import QtQuick
import QtQuick.Controls.Basic
import Bancada

// One step of an Arduino page, as a card: its heading, then its sections in order (text, parts,
// wiring table, sketch, serial output, picture).
Rectangle {
    id: card
    // { titulo, secoes: [{ tipo, titulo, texto, linhas }] }
    property var passo: ({ titulo: "", secoes: [] })
    property string numero: ""
    readonly property int interior: width - 2 * 24

    height: corpo.y + corpo.height + 28
    radius: Theme.radius
    color: Theme.surface
    border.color: Theme.line
    border.width: 2

    component Titulo: Text {
        visible: text !== ""
        color: Theme.ink
        font.family: Theme.font_family
        font.pixelSize: Theme.text_small
        font.bold: true
        wrapMode: Text.WordWrap
    }

    // Code and serial output keep every space: a long line scrolls sideways instead of wrapping.
    component Monoespaco: Rectangle {
        id: caixa
        property alias texto: mono.text
        property alias cor: mono.color
        property alias nome: mono.objectName
        height: mono.implicitHeight + 32
        radius: 10
        Flickable {
            x: 16; y: 16
            width: caixa.width - 32
            height: caixa.height - 32
            contentWidth: mono.implicitWidth
            contentHeight: mono.implicitHeight
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Text {
                id: mono
                textFormat: Text.PlainText
                font.family: "DejaVu Sans Mono"
                font.pixelSize: Theme.text_px(17)
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }

    // One section: its heading, then only the part of its kind is built.
    component Secao: Column {
        id: sec
        required property var modelData
        readonly property string tipo: modelData.tipo
        width: corpo.width
        spacing: 8

        Titulo {
            width: sec.width
            text: sec.modelData.titulo
            // A section named like its step needs no heading of its own.
            visible: text !== "" && text !== card.passo.titulo && sec.tipo !== "serial" && sec.tipo !== "figura"
        }

        Loader {
            sourceComponent: ({ texto: c_texto, lista: c_lista, tabela: c_tabela, codigo: c_codigo,
                                serial: c_serial, figura: c_figura })[sec.tipo] ?? null
        }

        Component {
            id: c_texto
            Text {
                objectName: "texto"
                width: sec.width
                text: sec.modelData.texto
                textFormat: Text.RichText
                wrapMode: Text.WordWrap
                color: Theme.ink
                font.family: Theme.font_family
                font.pixelSize: Theme.text_small
                lineHeight: 1.15
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        Component {
            id: c_lista
            Column {
                objectName: "pecas"
                width: sec.width
                spacing: 8
                Repeater {
                    model: sec.modelData.linhas
                    Row {
                        required property var modelData
                        spacing: 12
                        Rectangle {
                            width: 10; height: 10; radius: 5
                            y: 10
                            color: Theme.accent
                        }
                        Text {
                            width: sec.width - 22
                            text: modelData[0]
                            wrapMode: Text.WordWrap
                            color: Theme.ink
                            font.family: Theme.font_family
                            font.pixelSize: Theme.text_small
                            Accessible.role: Accessible.ListItem
                            Accessible.name: text
                        }
                    }
                }
            }
        }

        Component {
            id: c_tabela
            Rectangle {
                objectName: "ligacoes"
                width: sec.width
                height: linhas.height
                radius: 10
                color: "#f7f4ec"
                border.color: Theme.line
                border.width: 1
                clip: true
                Column {
                    id: linhas
                    width: parent.width
                    Repeater {
                        model: sec.modelData.linhas
                        Rectangle {
                            required property var modelData
                            required property int index
                            width: linhas.width
                            height: Math.max(a.implicitHeight, b.implicitHeight) + 20
                            color: index === 0 ? "#e4ddca" : "transparent"
                            Accessible.role: Accessible.Row
                            Accessible.name: modelData[0] + " → " + modelData[1]
                            Rectangle {
                                visible: index > 0
                                width: parent.width; height: 1
                                color: Theme.line
                            }
                            Text {
                                id: a
                                x: 14; y: 10
                                width: parent.width * 0.38 - 20
                                text: modelData[0]
                                wrapMode: Text.WordWrap
                                color: Theme.ink
                                font.family: index === 0 ? Theme.font_family : "DejaVu Sans Mono"
                                font.pixelSize: Theme.text_small
                                font.bold: index === 0
                            }
                            Text {
                                id: b
                                x: parent.width * 0.38; y: 10
                                width: parent.width * 0.62 - 14
                                text: modelData[1]
                                wrapMode: Text.WordWrap
                                color: Theme.ink
                                font.family: Theme.font_family
                                font.pixelSize: Theme.text_small
                                font.bold: index === 0
                            }
                        }
                    }
                }
            }
        }

        Component {
            id: c_codigo
            Monoespaco {
                width: sec.width
                nome: "codigo"
                texto: sec.modelData.texto
                color: "#1e2430"
                cor: "#e6edf3"
            }
        }

        Component {
            id: c_serial
            Column {
                width: sec.width
                Rectangle {
                    width: parent.width
                    height: 44
                    radius: 10
                    color: "#d5dde6"
                    Text {
                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 32
                        text: sec.modelData.titulo + "  ·  9600 baud"
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 14
                        elide: Text.ElideRight
                        color: Theme.ink
                        font.family: Theme.font_family
                        font.pixelSize: Theme.text_px(20)
                        font.bold: true
                    }
                }
                Monoespaco {
                    width: parent.width
                    nome: "monitor_serial"
                    texto: sec.modelData.texto
                    color: "#ffffff"
                    cor: "#1a5d1a"
                    border.color: "#d5dde6"
                    border.width: 3
                }
            }
        }

        Component {
            id: c_figura
            Image {
                objectName: "figura"
                readonly property string image: sec.modelData.texto
                width: sec.width
                height: implicitHeight / 2
                source: "../ui/art/arduino/" + sec.modelData.texto
                sourceSize.width: sec.width * 2
                fillMode: Image.PreserveAspectFit
                // Drawn from its SVG on a worker thread: the page opens at once, the picture
                // follows a moment later.
                asynchronous: true
                Accessible.role: Accessible.Graphic
                Accessible.name: card.passo.titulo
            }
        }
    }

    Row {
        id: cabeca
        x: 24; y: 20
        spacing: 14
        Rectangle {
            visible: card.numero !== ""
            width: visible ? 48 : 0
            height: 48
            radius: 24
            color: Theme.primary
            Text {
                anchors.centerIn: parent
                text: card.numero
                color: "#ffffff"
                font.family: Theme.font_family
                font.pixelSize: Theme.text_small
                font.bold: true
            }
        }
        Text {
            width: card.interior - (card.numero !== "" ? 62 : 0)
            anchors.verticalCenter: parent.verticalCenter
            text: card.passo.titulo
            color: Theme.primary_dark
            font.family: Theme.font_family
            font.pixelSize: Theme.text_body
            font.bold: true
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
    }

    Column {
        id: corpo
        x: 24
        y: cabeca.y + cabeca.height + 18
        width: card.interior
        spacing: 20
        Repeater {
            model: card.passo.secoes
            Secao {}
        }
    }
}
