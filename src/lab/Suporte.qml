import QtQuick

// A probe holder on the bench: a rubber socket where the probe's tip rests.
// Its centre is the resting place of the tip; narrower than a probe's handle, so that a holder
// by the window's edge is not cut by it.
Item {
    id: suporte
    property point ponto
    property color cor
    x: ponto.x - 30
    y: ponto.y - 30
    width: 60
    height: 60

    // Clip that holds the handle below the socket.
    Rectangle {
        x: 6; y: 138; width: 48; height: 52; radius: 10
        color: "#3b4248"
        border.color: "#262b30"; border.width: 2
        Rectangle { x: 6; y: 10; width: 36; height: 6; radius: 3; color: "#59626a" }
    }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "#30363c"
        border.color: Qt.darker(suporte.cor, 1.2); border.width: 5
        Rectangle {
            anchors.centerIn: parent
            width: 30; height: 30; radius: 15
            color: "#15191c"
            border.color: "#4b545c"; border.width: 2
        }
    }
}
