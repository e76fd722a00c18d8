import QtQuick
import Bancada
import Bancada.Platform

// A leg's contact area: it reports the probe areas that enter and leave it, by its name,
// and glows while a probe counts on it. Its label sits above the contact.
OverlapArea {
    id: perna
    property var logic
    property string rotulo
    property int contato: logic.contatos[objectName] ?? 0
    width: 44; height: 60
    onArea_entered: (other) => logic.area_entered(objectName, other.groups)
    onArea_exited: (other) => logic.area_exited(objectName, other.groups)

    Rectangle {
        anchors.centerIn: parent
        width: 52; height: 68; radius: 16
        color: "transparent"
        border.color: "#ffe066"; border.width: 4
        visible: perna.contato === 1
    }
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
