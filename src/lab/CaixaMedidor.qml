import QtQuick
import Bancada

// A multimeter's case in its own place (`x`, `y`, `width`, `height` around the knob's centre):
// the press area that drags the meter, the shadow that deepens while it is lifted, and the
// case with its shading. Both meters sit in one.
Item {
    id: caixa
    property var meter
    property real raio: 40
    property color topo
    property color base
    property color borda
    property real sombra: 0.18        // the shadow's opacity at rest; it deepens while dragged

    MouseArea {
        objectName: "area_arrasto"
        anchors.fill: parent
        onPressed: caixa.meter.area_arrasto_pressed()
        onReleased: caixa.meter.area_arrasto_released()
        onCanceled: caixa.meter.area_arrasto_released()
    }
    Rectangle {
        x: 6; y: 12; width: parent.width; height: parent.height; radius: caixa.raio
        color: "#000000"; opacity: caixa.meter.arrastando ? caixa.sombra + 0.12 : caixa.sombra
    }
    // The case: its outline and upper rounded end in the top colour, the lower end in the bottom
    // colour, and the shading between them square. A rounded gradient would be filled as a path
    // on every frame the meter moves.
    Rectangle {
        id: corpo
        readonly property real borda: 3
        anchors.fill: parent
        radius: caixa.raio
        color: caixa.topo
        border.color: caixa.borda; border.width: borda
        Rectangle {
            x: corpo.borda
            y: parent.height - corpo.borda - height
            width: parent.width - 2 * corpo.borda
            height: 2 * (caixa.raio - corpo.borda)
            radius: caixa.raio - corpo.borda
            color: caixa.base
        }
        Rectangle {
            x: corpo.borda
            y: caixa.raio
            width: parent.width - 2 * corpo.borda
            height: parent.height - 2 * caixa.raio
            gradient: Gradient {
                GradientStop { position: 0; color: caixa.topo }
                GradientStop { position: 1; color: caixa.base }
            }
        }
    }
}
