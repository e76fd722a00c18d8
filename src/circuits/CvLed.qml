import QtQuick

// An LED standing on the board, anode lead at `anodo`, cathode lead at `catodo` below. Its
// dome takes the colour of its chip and glows as bright as its current (`brilho`, 0 to 1).
Item {
    id: led
    property point anodo
    property point catodo
    property string cor: "vermelho"
    property real brilho: 0
    readonly property color tinta: cor === "verde" ? "#2fbf4f" : cor === "azul" ? "#3f7bff" : "#e53935"
    x: anodo.x - 40
    y: anodo.y
    width: 80
    height: catodo.y - anodo.y
    Rectangle { x: 36; y: 0; width: 8; height: led.height; radius: 4; color: "#aab2b9" }
    // The glow, behind the dome.
    Rectangle {
        objectName: "luz_led"
        anchors.centerIn: cupula
        width: 96; height: 96; radius: 48
        color: led.tinta
        opacity: 0.7 * led.brilho
        visible: led.brilho > 0.01
    }
    Rectangle {
        id: cupula
        x: 18; y: led.height / 2 - 30; width: 44; height: 56; radius: 22
        color: Qt.lighter(led.tinta, 1 + 0.6 * led.brilho)
        opacity: 0.75 + 0.25 * led.brilho
        border.color: Qt.darker(led.tinta, 1.4); border.width: 2
        Rectangle { x: 8; y: 8; width: 10; height: 18; radius: 5; color: "#ffffff"; opacity: 0.5 }
    }
    // The rim, flat on the cathode's side.
    Rectangle { x: 14; y: cupula.y + 50; width: 52; height: 10; radius: 3; color: Qt.darker(led.tinta, 1.2) }
}
