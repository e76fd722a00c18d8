import QtQuick
import QtQuick.Controls.Basic
import Bancada

// The credits: the app, the people who made it, and the libraries and fonts it is built on.
Rectangle {
    id: root
    property var logic
    color: Theme.background

    component Entry: Row {
        id: entry
        property alias icon: picture.source
        property alias text: body.text
        property alias body_name: body.objectName
        spacing: 20
        Rectangle {
            width: 88; height: 88
            radius: 14
            color: "#f7f4ec"
            border.color: Theme.line
            border.width: 2
            Image {
                id: picture
                anchors.fill: parent
                anchors.margins: 8
                sourceSize: Qt.size(144, 144)
                fillMode: Image.PreserveAspectFit
            }
        }
        Text {
            id: body
            width: 500
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.RichText
            wrapMode: Text.WordWrap
            color: Theme.ink
            font.family: Theme.font_family
            font.pixelSize: Theme.text_small
            lineHeight: 1.1
        }
    }

    component Card: Rectangle {
        id: card
        property alias heading: heading_text.text
        default property alias content: inner.data
        width: 720 - 2 * Theme.margin
        height: inner.y + inner.height + 28
        radius: Theme.radius
        color: Theme.surface
        border.color: Theme.line
        border.width: 2
        Text {
            id: heading_text
            x: 28; y: 22
            color: Theme.primary_dark
            font.family: Theme.font_family
            font.pixelSize: Theme.text_body
            font.bold: true
        }
        Column {
            id: inner
            x: 28; y: 72
            width: card.width - 56
            spacing: 18
        }
    }

    ScreenHeader { title: qsTrId("creditos_titulo") }

    Flickable {
        id: view
        objectName: "conteudo"
        y: 140
        width: 720
        height: 1280 - 140
        contentHeight: page.height + 48
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: page
            x: Theme.margin; y: 24
            width: 720 - 2 * Theme.margin
            spacing: 20

            Row {
                spacing: 24
                Image {
                    width: 150; height: 150
                    source: "../ui/art/logo.svg"
                    sourceSize: Qt.size(300, 300)
                }
                Column {
                    width: page.width - 150 - 24
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    Text {
                        objectName: "app_nome"
                        text: qsTrId("creditos_app_nome")
                        color: Theme.ink
                        font.family: Theme.font_family
                        font.pixelSize: Theme.text_big
                        font.bold: true
                    }
                    Text {
                        objectName: "app_descricao"
                        width: parent.width
                        text: qsTrId("creditos_app_descricao")
                        color: Theme.ink_soft
                        font.family: Theme.font_family
                        font.pixelSize: Theme.text_small
                        wrapMode: Text.WordWrap
                    }
                }
            }

            Card {
                heading: qsTrId("creditos_autores_titulo")
                Entry { icon: "../ui/art/icons/team.svg"; body_name: "autores"; text: qsTrId("creditos_autores") }
            }

            Card {
                heading: qsTrId("creditos_bibliotecas_titulo")
                Entry { icon: "../ui/art/icons/library.svg"; body_name: "lib_qt"; text: qsTrId("creditos_qt") }
                Entry { icon: "../ui/art/icons/physics.svg"; body_name: "lib_box2d"; text: qsTrId("creditos_box2d") }
                Entry { icon: "../ui/art/icons/symbol.svg"; body_name: "lib_kicad"; text: qsTrId("creditos_kicad") }
            }

            Card {
                heading: qsTrId("creditos_fontes_titulo")
                Entry { icon: "../ui/art/icons/font.svg"; body_name: "fonte_dejavu"; text: qsTrId("creditos_dejavu") }
            }

            Text {
                width: page.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("creditos_obrigado")
                color: Theme.ink_soft
                font.family: Theme.font_family
                font.pixelSize: Theme.text_body
                font.italic: true
                wrapMode: Text.WordWrap
            }
        }
    }
    RolagemTeclado { alvo: view }

    BackButton {
        x: 24; y: 22
        onReleased: root.logic.button_released(objectName)
    }
}
