import QtQuick
import Bancada

// The start picture.
Rectangle {
    property var logic
    color: Theme.header

    Image {
        id: logo
        source: "../ui/art/logo.svg"
        sourceSize: Qt.size(880, 880)
        width: 440; height: 440
        anchors.horizontalCenter: parent.horizontalCenter
        y: 300
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: logo.bottom
        anchors.topMargin: 40
        text: "Bancada"
        color: "#ffffff"
        font.family: Theme.font_family
        font.pixelSize: Theme.text_px(96)
        font.bold: true
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 980
        width: 600
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTrId("splash_lema")
        color: Theme.accent
        font.family: Theme.font_family
        font.pixelSize: Theme.text_body
    }
}
