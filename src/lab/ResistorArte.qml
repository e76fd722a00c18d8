import QtQuick

// A through-hole resistor lying left to right: tinned leads and a beige body with its
// colour bands (the last one, set apart, is the tolerance). Drawing only.
Item {
    id: resistor
    property var faixas: []       // colours, first band on the left
    property color tolerancia: "#7a4a21"
    readonly property real corpo: 216
    readonly property real x_corpo: (width - corpo) / 2
    width: 620
    height: 64

    // Leads.
    Rectangle {
        x: 0; y: resistor.height / 2 - 4
        width: resistor.width; height: 8; radius: 4
        gradient: Gradient {
            GradientStop { position: 0; color: "#eef1f3" }
            GradientStop { position: 0.5; color: "#aab2b9" }
            GradientStop { position: 1; color: "#737b82" }
        }
    }

    Item {
        x: resistor.x_corpo
        width: resistor.corpo
        height: resistor.height
        readonly property var brilho: Gradient {
            GradientStop { position: 0; color: "#f7e9c8" }
            GradientStop { position: 0.45; color: "#e6cf9f" }
            GradientStop { position: 1; color: "#b99d69" }
        }
        // End caps and the slimmer middle, as a moulded body looks.
        Rectangle { x: 0; y: 0; width: 56; height: 64; radius: 24; gradient: parent.brilho }
        Rectangle { x: 160; y: 0; width: 56; height: 64; radius: 24; gradient: parent.brilho }
        Rectangle { x: 40; y: 6; width: 136; height: 52; radius: 8; gradient: parent.brilho }

        Repeater {
            model: resistor.faixas
            Rectangle {
                required property var modelData
                required property int index
                readonly property bool na_ponta: index === 0
                x: na_ponta ? 28 : 62 + (index - 1) * 26
                y: na_ponta ? 1 : 6
                width: 13
                height: na_ponta ? 62 : 52
                color: modelData
                border.color: Qt.darker(modelData, 1.35); border.width: 1
            }
        }
        Rectangle {
            x: 176; y: 1; width: 13; height: 62
            color: resistor.tolerancia
            border.color: Qt.darker(resistor.tolerancia, 1.35); border.width: 1
        }
        // Highlight along the top of the body.
        Rectangle { x: 46; y: 10; width: 124; height: 5; radius: 2.5; color: "#ffffff"; opacity: 0.35 }
    }
}
