import QtQuick

// A test lead: a straight line of width `largura` from `inicio` to `fim`.
// A lead that moves is drawn in `pedacos` short pieces: the software renderer repaints the upright
// box around whatever moved, and around a long diagonal lead that box is most of the bench, while
// the boxes of short pieces only follow the line.
Item {
    id: cabo
    property point inicio
    property point fim
    property color cor
    property real largura: 9
    property int pedacos: 1
    readonly property real x1: inicio.x
    readonly property real y1: inicio.y
    readonly property real x2: fim.x
    readonly property real y2: fim.y
    readonly property real comprimento: Math.hypot(x2 - x1, y2 - y1)
    readonly property real angulo: Math.atan2(y2 - y1, x2 - x1) * 180 / Math.PI
    // The jacket's sheen, already blended, so that pieces may overlap without a seam.
    readonly property color brilho: Qt.tint(cor, "#38ffffff")

    Repeater {
        model: cabo.pedacos
        Rectangle {
            required property int index
            readonly property real passo: cabo.comprimento / cabo.pedacos
            // Each piece reaches a pixel into the next, so no antialiased seam shows between them.
            x: cabo.x1 + (cabo.x2 - cabo.x1) * index / cabo.pedacos
            y: cabo.y1 + (cabo.y2 - cabo.y1) * index / cabo.pedacos - cabo.largura / 2
            width: index === cabo.pedacos - 1 ? passo : passo + 1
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
}
