import QtQuick
import Bancada
import Bancada.Animations

// A loop of wire with a battery on its left and a load on its right, round which electrons
// drift from the minus terminal through the load to the plus terminal; the conventional
// current is drawn the other way.
Item {
    id: circ
    property string nome: "tensao_corrente"
    property var logic
    property int n: 8
    property string carga: "lampada"   // lampada | resistor
    property string medidor: "V"       // V across the load | A in the loop
    readonly property real x0: 70
    readonly property real y0: 40
    readonly property real x1: width - 70
    readonly property real y1: height - 50
    width: 664; height: 330

    // The wire.
    Rectangle {
        x: circ.x0; y: circ.y0
        width: circ.x1 - circ.x0; height: circ.y1 - circ.y0
        color: "transparent"
        border.color: "#b7791f"
        border.width: 6
        radius: 6
    }
    // The battery on the left side: long plate +, short plate −.
    Rectangle { x: circ.x0 - 30; y: circ.height / 2 - 30; width: 60; height: 60; color: Theme.background }
    Rectangle { x: circ.x0 - 34; y: circ.height / 2 - 14; width: 68; height: 6; color: Theme.ink }
    Rectangle { x: circ.x0 - 18; y: circ.height / 2 + 10; width: 36; height: 10; color: Theme.ink }
    Text {
        x: circ.x0 + 24; y: circ.height / 2 - 44
        text: "+"; color: "#d64545"; font.pixelSize: 34; font.bold: true
    }
    Text {
        x: circ.x0 + 24; y: circ.height / 2 + 4
        text: "\u2212"; color: "#2b6cb0"; font.pixelSize: 34; font.bold: true
    }
    // The load on the right side.
    Rectangle {
        visible: circ.carga === "resistor"
        x: circ.x1 - 22; y: circ.height / 2 - 60
        width: 44; height: 120
        radius: 8
        color: "#e8d3a9"
        border.color: "#8c6a32"
        border.width: 3
        Column {
            anchors.centerIn: parent
            spacing: 10
            Rectangle { width: 44; height: 9; color: "#8b4513" }
            Rectangle { width: 44; height: 9; color: "#111111" }
            Rectangle { width: 44; height: 9; color: "#d62828" }
        }
    }
    Item {
        visible: circ.carga === "lampada"
        x: circ.x1 - 40; y: circ.height / 2 - 40
        width: 80; height: 80
        Rectangle {
            anchors.fill: parent
            radius: 40
            color: "#fff3b0"
            border.color: "#b7791f"
            border.width: 4
        }
        // The filament, a cross in a circle as on a schematic.
        Rectangle { anchors.centerIn: parent; width: 70; height: 5; rotation: 45; color: "#b7791f" }
        Rectangle { anchors.centerIn: parent; width: 70; height: 5; rotation: -45; color: "#b7791f" }
    }
    // The meter: across the load for voltage, in the loop for current.
    Rectangle {
        x: circ.medidor === "V" ? circ.x1 - 170 : circ.width / 2 - 36
        y: circ.medidor === "V" ? circ.height / 2 - 36 : circ.y0 - 36
        width: 72; height: 72
        radius: 36
        color: "white"
        border.color: Theme.ink
        border.width: 4
        Text {
            anchors.centerIn: parent
            text: circ.medidor
            color: Theme.ink
            font.family: Theme.font_family
            font.pixelSize: 34
            font.bold: true
        }
    }
    // Leads of the voltmeter to both ends of the load.
    Rectangle {
        visible: circ.medidor === "V"
        x: circ.x1 - 134; y: circ.height / 2 - 100
        width: 4; height: 64; color: Theme.ink_soft
    }
    Rectangle {
        visible: circ.medidor === "V"
        x: circ.x1 - 134; y: circ.height / 2 - 100
        width: 134; height: 4; color: Theme.ink_soft
    }
    Rectangle {
        visible: circ.medidor === "V"
        x: circ.x1 - 134; y: circ.height / 2 + 36
        width: 4; height: 64; color: Theme.ink_soft
    }
    Rectangle {
        visible: circ.medidor === "V"
        x: circ.x1 - 134; y: circ.height / 2 + 98
        width: 134; height: 4; color: Theme.ink_soft
    }
    // Conventional current: from + round the outside to −.
    Text {
        x: circ.width / 2 + 60; y: circ.y1 + 6
        text: "I \u2190"
        color: "#d64545"
        font.family: Theme.font_family
        font.pixelSize: 30
        font.bold: true
    }

    // The path runs as conventional current does, from + clockwise; the electrons run it
    // backwards.
    Repeater {
        model: circ.n
        TensaoCorrente {
            id: el
            required property int index
            objectName: circ.nome + (index === 0 ? "" : index + 1)
            tela: circ.logic
            progresso: index / circ.n
            width: 26; height: 26
            x: ponto.x - 13
            y: ponto.y - 13
            PathInterpolator {
                id: ponto
                progress: el.progresso
                path: Path {
                    startX: circ.x0 + 3; startY: circ.y0 + 3
                    PathLine { x: circ.x1 - 3; y: circ.y0 + 3 }
                    PathLine { x: circ.x1 - 3; y: circ.y1 - 3 }
                    PathLine { x: circ.x0 + 3; y: circ.y1 - 3 }
                    PathLine { x: circ.x0 + 3; y: circ.y0 + 3 }
                }
            }
            EletronDesenho { anchors.fill: parent }
        }
    }
}
