import QtQuick
import Bancada

// An electron, drawn as a small blue bead with its minus sign.
Rectangle {
    width: 26; height: 26
    radius: 13
    color: "#2b6cb0"
    border.color: "#173f6e"
    border.width: 2
    Text {
        anchors.centerIn: parent
        text: "\u2212"
        color: "white"
        font.pixelSize: 20
        font.bold: true
    }
}

