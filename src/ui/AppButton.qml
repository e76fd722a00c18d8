import QtQuick
import QtQuick.Controls.Basic
import Bancada
import Bancada.Platform

// The app's button: a rounded card with an optional icon and a caption.
Button {
    id: control
    property string icon_source: ""
    property color tint: Theme.primary
    property bool flat_style: false
    property int caption_size: Theme.text_body
    property bool icon_tile: !flat_style

    implicitWidth: 300
    implicitHeight: Theme.touch
    focusPolicy: Qt.TabFocus
    Keys.onReturnPressed: Acesso.aciona(control)
    Keys.onEnterPressed: Acesso.aciona(control)
    Accessible.onPressAction: Acesso.aciona(control)
    FocusRing {}
    padding: 12
    font.family: Theme.font_family
    font.pixelSize: caption_size
    Accessible.name: text

    contentItem: Row {
        spacing: 14
        // The picture sits on a light tile so that it reads on any tint.
        Carta {
            id: glyph
            visible: control.icon_source !== ""
            width: visible ? Math.min(control.height - 24, 88) : 0
            height: width
            radius: 14
            cor: control.icon_tile ? "#f7f4ec" : "transparent"
            anchors.verticalCenter: parent.verticalCenter
            Image {
                anchors.fill: parent
                anchors.margins: 6
                source: control.icon_source
                sourceSize: Qt.size(width * 2, height * 2)
                fillMode: Image.PreserveAspectFit
            }
        }
        Text {
            text: control.text
            font: control.font
            color: control.flat_style ? Theme.ink : "#ffffff"
            wrapMode: Text.WordWrap
            width: control.availableWidth - (glyph.visible ? glyph.width + 14 : 0)
            horizontalAlignment: glyph.visible ? Text.AlignLeft : Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            height: control.availableHeight
            anchors.verticalCenter: parent.verticalCenter
            fontSizeMode: Text.Fit
            minimumPixelSize: 18
        }
    }

    background: Carta {
        radius: Theme.radius
        cor: control.flat_style ? (control.down ? "#ece6d6" : Theme.surface)
                                : (control.down ? Qt.darker(control.tint, 1.25) : control.tint)
        cor_borda: control.flat_style ? Theme.line : Qt.darker(control.tint, 1.15)
        borda: 2
    }
}
