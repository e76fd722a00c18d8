import QtQuick
import Bancada

// One pipe, drawn around the middle of its gap (the item's origin is the pipe's position).
Item {
    id: pipe
    property var cano
    objectName: "cano"
    x: cano.x
    y: cano.y
    readonly property real half_width: cano.half_width
    readonly property real half_gap: cano.gap / 2
    readonly property real length: 1500

    component Tube: Rectangle {
        border.color: "#1b5e20"
        border.width: 4
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: "#2e7d32" }
            GradientStop { position: 0.25; color: "#8bd17c" }
            GradientStop { position: 0.45; color: "#5cb85c" }
            GradientStop { position: 1.0; color: "#1f6a2a" }
        }
    }

    Tube {
        x: -pipe.half_width; y: -pipe.half_gap - pipe.length
        width: 2 * pipe.half_width; height: pipe.length
    }
    Tube {
        x: -pipe.half_width - 10; y: -pipe.half_gap - 46
        width: 2 * pipe.half_width + 20; height: 46
        radius: 6
    }
    Tube {
        x: -pipe.half_width; y: pipe.half_gap
        width: 2 * pipe.half_width; height: pipe.length
    }
    Tube {
        x: -pipe.half_width - 10; y: pipe.half_gap
        width: 2 * pipe.half_width + 20; height: 46
        radius: 6
    }

    // The scoring strip across the gap: nothing to see, but reachable by name.
    Item {
        objectName: "Ponto"
        x: -pipe.cano.ponto_half_width; y: -pipe.half_gap
        width: 2 * pipe.cano.ponto_half_width; height: pipe.cano.gap
    }
}
