import QtQuick
import Bancada
import Bancada.Platform

// A terminal's contact area: the drawn bare metal (`metal`, a lead, leg or pad, in the parent's
// coordinates) grown by the finger margin and never smaller than a finger, so that a tip
// anywhere on the metal counts; or, without `metal`, a finger-sized square centred on `ponto`.
// A faint outline shows where to touch before the first touch, a glow while a probe counts.
// The bench's logic gets the entries and exits by the terminal's name.
OverlapArea {
    id: terminal
    property var logic
    property point ponto
    property rect metal
    readonly property bool tem_metal: metal.width > 0 && metal.height > 0
    readonly property real dedo: 64
    property int contato: logic.contatos[objectName] ?? 0
    property bool alvo: true           // the faint outline that tells where a probe goes
    property real margem: 12
    // Without `metal`, the square's sides.
    property real largura_livre: 76
    property real altura_livre: 76
    readonly property real largura_metal: tem_metal ? metal.width + 2 * margem : largura_livre
    readonly property real altura_metal: tem_metal ? metal.height + 2 * margem : altura_livre
    readonly property point centro: tem_metal ? Qt.point(metal.x + metal.width / 2, metal.y + metal.height / 2) : ponto
    width: tem_metal ? Math.max(dedo, largura_metal) : largura_livre
    height: tem_metal ? Math.max(dedo, altura_metal) : altura_livre
    x: centro.x - width / 2
    y: centro.y - height / 2
    onArea_entered: (other) => logic.area_entered(objectName, other.groups)
    onArea_exited: (other) => logic.area_exited(objectName, other.groups)
    // Where keys put a probe on this terminal: its centre on the screen.
    function informa_lugar() {
        let raiz = terminal
        while (raiz.parent && raiz.parent.objectName !== "stage") raiz = raiz.parent
        logic.lugar_terminal(objectName, terminal.mapToItem(raiz, width / 2, height / 2))
    }
    Component.onCompleted: informa_lugar()
    onXChanged: informa_lugar()
    onYChanged: informa_lugar()

    // The faint target over the metal.
    Rectangle {
        visible: terminal.alvo
        anchors.centerIn: parent
        width: terminal.tem_metal ? terminal.largura_metal - 8 : 56
        height: terminal.tem_metal ? terminal.altura_metal - 8 : 56
        radius: Math.min(width, height) / 2
        color: "#ffffff"
        opacity: 0.08
        border.color: "#ffffff"; border.width: terminal.tem_metal ? 2 : 0
    }
    Rectangle {
        anchors.centerIn: parent
        width: terminal.tem_metal ? terminal.largura_metal - 4 : parent.width - 8
        height: terminal.tem_metal ? terminal.altura_metal - 4 : parent.height - 8
        radius: Math.min(width, height) / 2
        color: "transparent"
        border.color: "#ffe066"; border.width: 4
        visible: terminal.contato === 1
    }
}
