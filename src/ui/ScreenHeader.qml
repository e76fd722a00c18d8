import QtQuick
import Bancada

// The band across the top of a screen with its title.
Rectangle {
    property alias title: caption.text
    width: 720
    height: 140
    color: Theme.header
    Text {
        id: caption
        Accessible.role: Accessible.Heading
        Accessible.name: text
        anchors.centerIn: parent
        width: parent.width - 260
        horizontalAlignment: Text.AlignHCenter
        color: Theme.header_ink
        font.family: Theme.font_family
        font.pixelSize: Theme.text_title
        font.bold: true
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 24
        elide: Text.ElideRight
    }
}
