import QtQuick

// A test lead that follows a probe or the meter, drawn in `pedacos` short pieces: the software
// renderer repaints the upright box around whatever moved, and around a long diagonal lead that
// box is most of the bench, while the boxes of short pieces only follow the line.
//
// Pieces wholly under `coberto` (the meter's case, which hides them) are not drawn: the software
// renderer skips a piece hidden under an opaque case but then does not repaint where it was, which
// would leave a bit of the lead drawn beside the case; a piece taken away is repainted around.
Cabo {
    id: cabo
    property int pedacos: 8
    property rect coberto
    inteiro: false

    Repeater {
        model: cabo.pedacos
        Rectangle {
            required property int index
            readonly property real passo: cabo.comprimento / cabo.pedacos
            readonly property real xa: cabo.x1 + (cabo.x2 - cabo.x1) * index / cabo.pedacos
            readonly property real ya: cabo.y1 + (cabo.y2 - cabo.y1) * index / cabo.pedacos
            readonly property real xb: cabo.x1 + (cabo.x2 - cabo.x1) * (index + 1) / cabo.pedacos
            readonly property real yb: cabo.y1 + (cabo.y2 - cabo.y1) * (index + 1) / cabo.pedacos
            readonly property real folga: cabo.largura + 2
            visible: !(cabo.coberto.width > 0
                       && Math.min(xa, xb) - folga >= cabo.coberto.x && Math.max(xa, xb) + folga <= cabo.coberto.x + cabo.coberto.width
                       && Math.min(ya, yb) - folga >= cabo.coberto.y && Math.max(ya, yb) + folga <= cabo.coberto.y + cabo.coberto.height)
            // Each piece reaches a pixel into the next, so no antialiased seam shows between them.
            x: xa
            y: ya - cabo.largura / 2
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
