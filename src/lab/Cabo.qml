import QtQuick

// A test lead: a straight line of width 9 from `inicio` to `fim`.
Item {
    id: cabo
    property point inicio
    property point fim
    property color cor
    property real largura: 9
    readonly property real x1: inicio.x
    readonly property real y1: inicio.y
    readonly property real x2: fim.x
    readonly property real y2: fim.y
    readonly property real comprimento: Math.hypot(x2 - x1, y2 - y1)

    Rectangle {
        x: cabo.x1
        y: cabo.y1 - cabo.largura / 2
        width: cabo.comprimento
        height: cabo.largura
        transformOrigin: Item.Left
        rotation: Math.atan2(cabo.y2 - cabo.y1, cabo.x2 - cabo.x1) * 180 / Math.PI
        antialiasing: true
        color: cabo.cor
        // The sheen of a soft plastic jacket.
        Rectangle {
            x: 0; y: 2; width: parent.width; height: 2
            color: "#ffffff"; opacity: 0.22
        }
    }
}
