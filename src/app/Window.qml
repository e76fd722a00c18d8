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
        // Never 0, even for a window squeezed to nothing: a singular scale breaks the software renderer.
        scale: Math.max(0.05, Math.min(root.width / 720, root.height / 1280))
        clip: true
    }
}
