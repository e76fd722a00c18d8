import QtQuick

// A rounded card with a border, drawn so that no seam shows at a fractional window scale: the
// software renderer fills a plain rounded rectangle in pieces (corners, middle, sides) that leave
// a light line between them where they land between pixels, but fills a gradient's as one shape.
// So the border is one such shape and the face another, inset on it.
Rectangle {
    id: carta
    property color cor: "#ffffff"
    property color cor_borda: cor
    property real borda: 0
    gradient: Gradient { GradientStop { position: 0; color: carta.borda > 0 ? carta.cor_borda : carta.cor } }
    Rectangle {
        visible: carta.borda > 0
        anchors.fill: parent
        anchors.margins: carta.borda
        radius: Math.max(0, carta.radius - carta.borda)
        gradient: Gradient { GradientStop { position: 0; color: carta.cor } }
    }
}
