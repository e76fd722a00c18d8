import QtQuick
import Bancada
import Bancada.Platform

// A leg's contact area on a semiconductor bench, centred on the leg's tip and finger-sized,
// wider than the leg it stands for; it glows while the leg's flag is set. Reports every area
// that enters or leaves it to the bench.
OverlapArea {
    id: area
    property var logic
    property point ponta
    property int contato: logic.contatos[objectName] ?? 0
    x: ponta.x - width / 2
    y: ponta.y - height / 2
    width: 68; height: 76
    onArea_entered: (other) => logic.area_entered(objectName, other.groups)
    onArea_exited: (other) => logic.area_exited(objectName, other.groups)

    Rectangle {
        anchors.centerIn: parent
        width: 60; height: 68; radius: 22
        color: "transparent"
        border.color: "#ffe066"; border.width: 4
        visible: area.contato === 1
    }
}
