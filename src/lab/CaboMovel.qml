import QtQuick

// A test lead that follows a probe or the meter, drawn in `pedacos` short pieces: the software
// renderer repaints the upright box around whatever moved, and around a long diagonal lead that
// box is most of the bench, while the boxes of short pieces only follow the line.
Cabo {
    id: cabo
    property int pedacos: 8
    inteiro: false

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
