import QtQuick
import QtQuick.Controls.Basic
import Bancada

// The lesson page: the component's symbol and a drawing of the real part, the lesson's
// demonstration where it has one, the lesson text, and at the foot the buttons to the
// screens that go deeper and to the online simulations.
Rectangle {
    id: root
    property var logic
    // A lesson's own demonstration sits between the pictures and the text.
    default property alias demonstracao: slot.data
    property real demonstracao_altura: 0
    property bool figuras_visiveis: logic.simbolo !== ""
    // Set by a lesson that lays out its own page below the header (the concepts tabs).
    property alias pagina_propria: propria.data
    property bool usa_pagina_propria: false

    width: 720
    height: 1280
    color: Theme.background

    ScreenHeader { title: root.logic.titulo }

    HomeButton {
        objectName: root.logic.menu_nome
        x: 24; y: 22
        onReleased: root.logic.button_released(objectName)
    }

    component Figura: Rectangle {
        id: figura
        property alias fonte: picture.source
        property alias legenda: caption.text
        property string image: ""
        width: (720 - 2 * Theme.margin - Theme.gap) / 2
        height: 300
        radius: Theme.radius
        Accessible.role: Accessible.Graphic
        Accessible.name: caption.text + ": " + root.logic.titulo
        color: Theme.surface
        border.color: Theme.line
        border.width: 2
        Image {
            id: picture
            x: 16; y: 14
            width: parent.width - 32
            height: parent.height - 72
            sourceSize: Qt.size(width * 2, height * 2)
            fillMode: Image.PreserveAspectFit
            // Its box is fixed, so the lesson opens at once and the drawing fills in a moment later.
            asynchronous: true
            source: figura.image === "" ? "" : "../ui/art/lessons/" + figura.image
        }
        Text {
            id: caption
            x: 12
            y: parent.height - 52
            width: parent.width - 24
            height: 40
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: Theme.ink_soft
            font.family: Theme.font_family
            font.pixelSize: Theme.text_small
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 14
            elide: Text.ElideRight
        }
    }

    Item {
        id: propria
        objectName: "pagina"
        visible: root.usa_pagina_propria
        x: 0; y: 140
        width: 720
        height: rodape.y - 140
    }

    Flickable {
        id: conteudo
        objectName: "conteudo"
        visible: !root.usa_pagina_propria
        x: 0; y: 140
        width: 720
        height: rodape.y - 140
        clip: true
        contentWidth: 720
        contentHeight: coluna.height + 2 * Theme.margin
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}

        Column {
            id: coluna
            x: Theme.margin; y: Theme.margin
            width: 720 - 2 * Theme.margin
            spacing: Theme.gap + 8

            Row {
                objectName: "figuras"
                visible: root.figuras_visiveis
                spacing: Theme.gap
                Figura {
                    objectName: "simbolo"
                    image: root.logic.simbolo
                    legenda: qsTrId("licao_legenda_simbolo")
                }
                Figura {
                    objectName: "peca"
                    image: root.logic.peca
                    legenda: qsTrId("licao_legenda_peca")
                }
            }

            Item {
                id: slot
                objectName: "demonstracao"
                width: parent.width
                height: root.demonstracao_altura
                visible: root.demonstracao_altura > 0
            }

            Text {
                objectName: "texto"
                width: parent.width
                text: root.logic.texto
                textFormat: Text.RichText
                wrapMode: Text.WordWrap
                color: Theme.ink
                font.family: Theme.font_family
                font.pixelSize: Theme.text_small + 2
                lineHeight: 1.15
            }
        }
    }
    RolagemTeclado { alvo: conteudo; visible: conteudo.visible }

    // The buttons at the foot: the lesson's own, then its links.
    Rectangle {
        id: rodape
        readonly property int total: root.logic.botoes.length + root.logic.links.length
        readonly property int linhas: Math.ceil(total / 2)
        visible: total > 0
        x: 0
        y: 1280 - height
        width: 720
        height: total > 0 ? linhas * (Theme.touch + Theme.gap) + Theme.gap + 8 : 0
        color: "#ebe6da"
        border.color: Theme.line

        Flow {
            objectName: "botoes"
            x: Theme.margin; y: Theme.gap
            width: 720 - 2 * Theme.margin
            spacing: Theme.gap
            Repeater {
                model: root.logic.botoes
                AppButton {
                    required property var modelData
                    required property int index
                    objectName: modelData.nome
                    // A lone last button takes the whole row.
                    width: (rodape.total % 2 === 1 && index === rodape.total - 1)
                           ? parent.width : (parent.width - Theme.gap) / 2
                    height: Theme.touch
                    text: qsTrId(modelData.legenda)
                    icon_source: "../ui/art/icons/" + modelData.icone + ".svg"
                    caption_size: Theme.text_small - 2
                    onReleased: root.logic.button_released(objectName)
                }
            }
            Repeater {
                model: root.logic.links
                AppButton {
                    required property var modelData
                    required property int index
                    objectName: modelData.nome
                    width: (rodape.total % 2 === 1 && root.logic.botoes.length + index === rodape.total - 1)
                           ? parent.width : (parent.width - Theme.gap) / 2
                    height: Theme.touch
                    text: qsTrId(modelData.legenda)
                    icon_source: "../ui/art/icons/physics.svg"
                    tint: "#2f855a"
                    caption_size: Theme.text_small - 2
                    onReleased: root.logic.link_released(objectName)
                }
            }
        }
    }
}
