import QtQuick

// A small lamp in its holder, leads at `a` (top) and `b` (bottom); its bulb lights as bright
// as its current (`brilho`, 0 to 1).
Item {
    id: l
    property point a
    property point b
    property real brilho: 0
    x: a.x - 50
    y: a.y
    width: 100
    height: b.y - a.y
    Rectangle { x: 46; y: 0; width: 8; height: l.height; radius: 4; color: "#aab2b9" }
    Rectangle {
        objectName: "luz_lampada"
        anchors.centerIn: bulbo
        width: 130; height: 130; radius: 65
        color: "#ffe27a"
        opacity: 0.75 * l.brilho
        visible: l.brilho > 0.01
    }
    Rectangle {
        id: bulbo
        x: 20; y: l.height / 2 - 50; width: 60; height: 64; radius: 30
        color: Qt.rgba(1, 0.93 * (0.6 + 0.4 * l.brilho), 0.5 + 0.3 * l.brilho, 0.55 + 0.45 * l.brilho)
        border.color: "#8a8f94"; border.width: 2
    }
    Rectangle { x: 28; y: bulbo.y + 60; width: 44; height: 26; radius: 4; color: "#9aa1a8"; border.color: "#5f676e"; border.width: 2 }
}
