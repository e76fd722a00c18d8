import QtQuick
import Bancada

// A unijunction transistor in its metal can (TO-18), seen from the side: the domed cap,
// the rim with its tab, three legs. Drawing only.
Item {
    id: peca
    property string marca: "2N2646"
    // Where the legs end (x); on a bench they spread wider, down to `fim_pernas` (y).
    property var pernas_x: [10, 70, 130]
    property real fim_pernas: 240
    width: 140
    height: 240

    // Cap.
    Rectangle {
        x: 22; y: 12; width: 96; height: 110; radius: 14
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#8b949c" }
            GradientStop { position: 0.35; color: "#f3f6f8" }
            GradientStop { position: 0.7; color: "#b8c0c7" }
            GradientStop { position: 1; color: "#7c858d" }
        }
        border.color: "#636c74"; border.width: 2
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 44
            text: peca.marca
            color: "#3a424a"
            font.family: Theme.font_family
            font.pixelSize: 15
            font.bold: true
        }
    }
    // Rim with its tab (beside the emitter).
    Rectangle {
        x: 12; y: 118; width: 116; height: 18; radius: 4
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#868f97" }
            GradientStop { position: 0.4; color: "#e6eaee" }
            GradientStop { position: 1; color: "#7a838b" }
        }
        border.color: "#5f6870"; border.width: 2
    }
    Rectangle { x: 0; y: 120; width: 16; height: 14; radius: 2; color: "#a9b1b8"; border.color: "#5f6870"; border.width: 2 }
    // Glass seal under the rim.
    Rectangle { x: 30; y: 136; width: 80; height: 8; radius: 3; color: "#4a5866" }
    // Legs: thin gilded wires that spread to their places.
    Repeater {
        model: 3
        Rectangle {
            required property int index
            readonly property real de: 45 + index * 25
            readonly property real para: peca.pernas_x[index]
            x: de - 2.5
            y: 144
            width: 5
            readonly property real queda: peca.fim_pernas - 144
            height: Math.hypot(para - de, queda)
            radius: 2
            color: "#d8c27a"
            transformOrigin: Item.Top
            rotation: Math.atan2(de - para, queda) * 180 / Math.PI
            antialiasing: true
        }
    }
}
