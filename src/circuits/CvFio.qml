import QtQuick

// A straight wire on the breadboard from `a` to `b` (horizontal or vertical), drawn as tinned
// copper with a dark edge.
Item {
    id: fio
    property point a
    property point b
    property color cor: "#c07a2c"
    readonly property real grossura: 8
    x: Math.min(a.x, b.x) - grossura / 2
    y: Math.min(a.y, b.y) - grossura / 2
    width: Math.abs(b.x - a.x) + grossura
    height: Math.abs(b.y - a.y) + grossura
    Rectangle {
        anchors.fill: parent
        radius: fio.grossura / 2
        color: fio.cor
        border.color: Qt.darker(fio.cor, 1.6); border.width: 1
    }
}
