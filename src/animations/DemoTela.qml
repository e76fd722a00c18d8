import QtQuick
import QtQuick.Controls.Basic
import Bancada

// The page of an animated demonstration: the header with its ways back, the explanation in
// rich text and, below it, the picture the screen adds.
Rectangle {
    id: tela
    property var logic
    property string titulo
    property string explicacao
    property bool com_voltar: true
    property int altura_texto: 260
    // Where the picture may start, below the explanation.
    readonly property int topo_figura: 150 + altura_texto + 16
    default property alias figura: area.data
    width: 720
    height: 1280
    color: Theme.background

    ScreenHeader { title: tela.titulo }

    Rectangle {
        x: Theme.margin; y: 150
        width: 720 - 2 * Theme.margin
        height: tela.altura_texto
        radius: Theme.radius
        color: Theme.surface
        border.color: Theme.line
        border.width: 2
        clip: true
        Flickable {
            id: rolagem
            anchors.fill: parent
            anchors.margins: 18
            contentHeight: texto.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollIndicator.vertical: ScrollIndicator { }
            Text {
                id: texto
                objectName: "explicacao"
                width: rolagem.width
                text: tela.explicacao
                textFormat: Text.RichText
                wrapMode: Text.WordWrap
                color: Theme.ink
                font.family: Theme.font_family
                font.pixelSize: Theme.text_small
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
        // More text below: the last line fades out instead of being cut.
        Rectangle {
            visible: !rolagem.atYEnd
            x: 2; y: parent.height - height - 2
            width: parent.width - 4; height: 40
            radius: Theme.radius
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#00ffffff" }
                GradientStop { position: 1.0; color: Theme.surface }
            }
        }
    }

    Item {
        id: area
        anchors.fill: parent
    }

    // The way back to the lesson, where the screen has one.
    Loader {
        active: tela.com_voltar
        x: 24; y: 22
        sourceComponent: BackButton { onReleased: tela.logic.voltar_released() }
    }
    HomeButton {
        x: 720 - width - 24; y: 22
        onReleased: tela.logic.menu_released()
    }
}
