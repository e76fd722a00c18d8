import QtQuick
import Bancada
import Bancada.Platform

// A terminal's contact area, centred on `ponto`, finger-sized, with a glow while a probe counts
// on it. The bench's logic gets the entries and exits by the terminal's name.
OverlapArea {
    id: terminal
    property var logic
    property point ponto
    property int contato: logic.contatos[objectName] ?? 0
    readonly property real lado: 76
    x: ponto.x - lado / 2
    y: ponto.y - lado / 2
    width: lado
    height: lado
    onArea_entered: (other) => logic.area_entered(objectName, other.groups)
    onArea_exited: (other) => logic.area_exited(objectName, other.groups)

    // A dashed target that tells where a probe goes.
    Rectangle {
        anchors.centerIn: parent
        width: 56; height: 56; radius: 28
        color: "#ffffff"
        opacity: 0.08
    }
    Rectangle {
        anchors.centerIn: parent
        width: 68; height: 68; radius: 34
        color: "transparent"
        border.color: "#ffe066"; border.width: 4
        visible: terminal.contato === 1
    }
}
