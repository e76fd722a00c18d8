import QtQuick
import Bancada

// A leg's contact area on the analog benches, with the leg's name printed above the contact.
AreaPerna {
    id: perna
    property string rotulo
    width: 44; height: 60

    Rectangle {
        x: (perna.width - width) / 2; y: -36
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
