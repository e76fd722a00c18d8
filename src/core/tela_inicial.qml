import QtQuick
import Bancada

// The start picture without a timer.
Rectangle {
    property var logic
    color: Theme.header
    Image {
        source: "../ui/art/logo.svg"
        sourceSize: Qt.size(880, 880)
        width: 440; height: 440
        anchors.centerIn: parent
    }
}
