import QtQuick
import Bancada

// A leg's contact area on the analog benches, finger-sized, with the leg's name under the tip.
AreaPerna {
    id: perna
    property string rotulo
    width: 68; height: 68

    Rectangle {
        x: (perna.width - width) / 2; y: perna.height + 2
        z: 1
        width: Math.max(34, rotulo_texto.implicitWidth + 14); height: 30; radius: 15
        color: "#fdfbf4"
        border.color: "#203449"; border.width: 2
        Text {
            id: rotulo_texto
            anchors.centerIn: parent
            text: perna.rotulo
            color: "#203449"
            font.family: Theme.font_family
            font.pixelSize: 17
            font.bold: true
        }
    }
}
