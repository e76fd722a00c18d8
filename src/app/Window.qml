import QtQuick

// The window: the design-size stage, scaled uniformly and centred.
Rectangle {
    id: root
    color: "#1d2633"

    Item {
        id: stage
        objectName: "stage"
        width: 720
        height: 1280
        anchors.centerIn: parent
        scale: Math.min(root.width / 720, root.height / 1280)
        clip: true
    }
}
