import QtQuick

// A seven-segment LCD: one cell per entry of `segmentos` (bits a..g, then the point).
// Unlit segments show faintly, as on a real liquid-crystal glass.
Row {
    id: visor
    property var segmentos: []
    property real alto: 60
    property color tinta: "#1c211b"
    readonly property real largo: alto * 0.56
    readonly property real traco: Math.max(2, alto * 0.115)
    spacing: alto * 0.17

    // One delegate per cell, kept while the count of cells stays: a new reading only relights
    // segments, it does not rebuild the cells.
    Repeater {
        model: visor.segmentos.length
        Item {
            id: celula
            required property int index
            readonly property int bits: visor.segmentos[index] ?? 0
            width: visor.largo
            height: visor.alto
            // A slight forward lean, like the glass of a handheld meter.
            transform: Matrix4x4 {
                matrix: Qt.matrix4x4(1, -0.09, 0, 0.09 * visor.alto, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1)
            }

            Repeater {
                // x, y, width, height of a..g, in units of the cell
                model: [
                    [0.5, 0, 0, 1],  [1, 0.5, 1, 0],  [1, 1.5, 1, 0], [0.5, 2, 0, 1],
                    [0, 1.5, 1, 0],  [0, 0.5, 1, 0],  [0.5, 1, 0, 1]
                ]
                Rectangle {
                    required property var modelData
                    required property int index
                    readonly property bool horizontal: modelData[3] === 1
                    readonly property real t: visor.traco
                    readonly property real meia: (visor.alto - t) / 2
                    x: horizontal ? t * 0.6 : modelData[0] * (visor.largo - t)
                    y: horizontal ? modelData[1] * meia
                                  : (modelData[1] < 1 ? t * 0.6 : meia + t * 0.6)
                    width: horizontal ? visor.largo - 1.2 * t : t
                    height: horizontal ? t : meia - 0.2 * t
                    radius: t / 2
                    color: visor.tinta
                    opacity: (celula.bits >> index) & 1 ? 1 : 0.07
                }
            }
            Rectangle {
                x: visor.largo + visor.spacing * 0.18
                y: visor.alto - visor.traco
                width: visor.traco; height: visor.traco
                radius: visor.traco / 2
                color: visor.tinta
                opacity: (celula.bits >> 7) & 1 ? 1 : 0.07
            }
        }
    }
}
