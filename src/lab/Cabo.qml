import QtQuick

// A straight lead of width `largura` from `inicio` to `fim`: test leads, component legs, wires.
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
    readonly property real angulo: Math.atan2(y2 - y1, x2 - x1) * 180 / Math.PI
    // The jacket's sheen, already blended, so that pieces of a moving lead may overlap unseen.
    readonly property color brilho: Qt.tint(cor, "#38ffffff")
    // False where a lead draws itself another way (CaboMovel).
    property bool inteiro: true

    Rectangle {
        visible: cabo.inteiro
        x: cabo.x1
        y: cabo.y1 - cabo.largura / 2
        width: cabo.comprimento
        height: cabo.largura
        transformOrigin: Item.Left
        rotation: cabo.angulo
        antialiasing: true
        color: cabo.cor
        Rectangle {
            x: 0; y: 2; width: parent.width; height: 2
            color: cabo.brilho
        }
    }
}
