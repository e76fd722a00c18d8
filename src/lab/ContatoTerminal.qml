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
    property bool alvo: true           // the faint disc that tells where a probe goes
    x: ponto.x - width / 2
    y: ponto.y - height / 2
    width: 76
    height: 76
    onArea_entered: (other) => logic.area_entered(objectName, other.groups)
    onArea_exited: (other) => logic.area_exited(objectName, other.groups)

    // A dashed target that tells where a probe goes.
    Rectangle {
        visible: terminal.alvo
        anchors.centerIn: parent
        width: 56; height: 56; radius: 28
        color: "#ffffff"
        opacity: 0.08
    }
    Rectangle {
        anchors.centerIn: parent
        width: parent.width - 8; height: parent.height - 8; radius: Math.min(width, height) / 2
        color: "transparent"
        border.color: "#ffe066"; border.width: 4
        visible: terminal.contato === 1
    }
}
