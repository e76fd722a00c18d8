import QtQuick
import Bancada

// A leg's contact area on the analog benches: the lower part (`parte`) of the leg drawn from
// `topo` to `fim`, `largura` wide, with the finger margin, so that neighbouring legs' areas stay
// apart where the legs come together at the body. The leg's name is printed under its end,
// plain, so that it does not look like a pad.
AreaPerna {
    id: perna
    property string rotulo
    property point topo
    property point fim
    property real largura: 6
    property real parte: 0.4
    readonly property point de: Qt.point(fim.x + (topo.x - fim.x) * parte, fim.y + (topo.y - fim.y) * parte)
    metal: Qt.rect(Math.min(de.x, fim.x) - largura / 2, de.y, Math.abs(fim.x - de.x) + largura, fim.y - de.y)

    Text {
        x: perna.fim.x - perna.x - width / 2
        y: perna.fim.y - perna.y + 2
        z: 1
        text: perna.rotulo
        color: "#fdfbf4"
        style: Text.Outline; styleColor: "#203449"
        font.family: Theme.font_family
        font.pixelSize: 17
        font.bold: true
    }
}
