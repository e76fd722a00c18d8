import QtQuick
import Bancada.Lab

// A seven-segment LCD: one cell per entry of `segmentos` (bits a..g, then the point).
// Sized as its row of cells; the glass paints a little beyond it for the lean and the point.
Item {
    id: visor
    property alias segmentos: vidro.segmentos
    property alias alto: vidro.alto
    property alias tinta: vidro.tinta
    property alias spacing: vidro.espaco
    implicitWidth: vidro.largura
    implicitHeight: vidro.alto

    VisorLcdVidro {
        id: vidro
        readonly property real largura: implicitWidth - 2 * margem
        x: -margem; y: -margem
        width: implicitWidth; height: implicitHeight
    }
}
