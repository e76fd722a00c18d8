import QtQuick

// A TO-92 transistor seen from its flat face, centred on x; its collector, base and emitter
// legs leave the bottom at x - 22, x and x + 22. Drawing only.
Item {
    id: t
    width: 90; height: 96
    Repeater {
        model: [23, 45, 67]
        Rectangle { required property var modelData; x: modelData - 4; y: 60; width: 8; height: 36; radius: 4; color: "#aab2b9" }
    }
    Rectangle {
        x: 0; y: 0; width: 90; height: 70; radius: 34
        color: "#24272b"; border.color: "#0c0d0e"; border.width: 2
        Rectangle { x: 2; y: 36; width: 86; height: 32; color: "#24272b" }
        Text { anchors.centerIn: parent; text: "BC547"; color: "#c9ced6"; font.pixelSize: 15; font.bold: true }
    }
}
