import QtQuick
import Bancada

// A thyristor in its TO-220 package, seen from the front: the metal tab with its hole on top,
// the black body with its marking, three tinned legs with their names. Drawing only.
Item {
    id: peca
    property string marca
    property var rotulos: []   // leg names, left to right
    readonly property var pernas_x: [10, 70, 130]
    // On a bench the legs may be bent apart, to tips at `pontas` (x) ending at `fim_pernas` (y).
    property var pontas: null
    property real fim_pernas: 240
    width: 140
    height: 240

    // Metal tab.
    Rectangle {
        x: 4; y: 0; width: 132; height: 70; radius: 6
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#9aa3ab" }
            GradientStop { position: 0.4; color: "#eef2f5" }
            GradientStop { position: 1; color: "#8a939b" }
        }
        border.color: "#6d767e"; border.width: 2
        Rectangle {
            x: 50; y: 14; width: 32; height: 32; radius: 16
            color: "#2d5a54"
            border.color: "#6d767e"; border.width: 3
        }
    }
    // Body.
    Rectangle {
        x: 0; y: 60; width: 140; height: 92; radius: 5
        gradient: Gradient {
            GradientStop { position: 0; color: "#3a3d42" }
            GradientStop { position: 1; color: "#16181b" }
        }
        border.color: "#0b0c0e"; border.width: 2
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 22
            text: peca.marca
            color: "#d7dbe0"
            font.family: Theme.font_family
            font.pixelSize: 22
            font.bold: true
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 54
            text: "TO-220"
            color: "#8c949c"
            font.family: Theme.font_family
            font.pixelSize: 13
        }
    }
    // Legs.
    Repeater {
        model: 3
        Item {
            required property int index
            x: peca.pernas_x[index]; y: 152
            Rectangle { x: -8; y: 0; width: 16; height: 22; color: "#c7ced4"; border.color: "#8f979e"; border.width: 1 }
            Rectangle {
                visible: !peca.pontas
                x: -4.5; y: 20; width: 9; height: 68; radius: 2
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: "#a7afb6" }
                    GradientStop { position: 0.5; color: "#f1f4f6" }
                    GradientStop { position: 1; color: "#9aa2a9" }
                }
            }
        }
    }
    // Bent legs: straight out of the body, apart, then straight down to the tips.
    Repeater {
        model: peca.pontas ? 3 : 0
        Item {
            id: dobrada
            required property int index
            readonly property real de: peca.pernas_x[index]
            readonly property real para: peca.pontas[index]
            Cabo { inicio: Qt.point(dobrada.de, 172); fim: Qt.point(dobrada.de, 180); cor: "#c9d0d6"; largura: 9 }
            Cabo { inicio: Qt.point(dobrada.de, 180); fim: Qt.point(dobrada.para, 244); cor: "#c9d0d6"; largura: 9 }
            Cabo { inicio: Qt.point(dobrada.para, 244); fim: Qt.point(dobrada.para, peca.fim_pernas); cor: "#c9d0d6"; largura: 9 }
        }
    }
}
