import QtQuick
import Bancada

// An N-channel JFET (2N5457) in a TO-92 package seen from its flat, printed face, legs down:
// drain, source and gate from left to right, as its datasheet numbers them (pins 1, 2, 3).
// The legs run straight down from the body, so each leg's contact can cover all of its metal.
// The condition shows on the part: a scorch mark when burned, a solder bridge when shorted.
Item {
    id: arte
    property string tipo: "2N5457"
    property var rotulos: ["D", "S", "G"]
    property int estado: 0                   // 0 good, 1 burned, 2 shorted
    // Each leg's centre line from the left edge, and where its metal starts and ends.
    readonly property var pontas: [60, 130, 200]
    readonly property real inicio_pernas: 100
    readonly property real fim_pernas: 216
    readonly property real largura_perna: 8
    width: 260
    height: 250

    Repeater {
        model: 3
        Item {
            id: perna
            required property int index
            readonly property real ponta: arte.pontas[index]
            // The tinned leg with a lighter edge where the light catches it.
            Rectangle {
                objectName: "perna_" + arte.rotulos[perna.index]
                x: perna.ponta - arte.largura_perna / 2; y: arte.inicio_pernas
                width: arte.largura_perna; height: arte.fim_pernas - arte.inicio_pernas
                radius: 2
                color: "#b9c1c8"
                border.color: "#8b959e"; border.width: 1
                Rectangle { x: 2; y: 2; width: 2; height: parent.height - 4; color: "#e6ebef" }
            }
            Text {
                x: perna.ponta - width / 2
                y: arte.fim_pernas + 4
                text: arte.rotulos[perna.index]
                color: "#ffe9a8"
                font.family: Theme.font_family
                font.pixelSize: 22
                font.bold: true
            }
        }
    }

    // The moulded body: a half-round back behind the flat face, wide enough for the three legs.
    Rectangle {
        x: 36; y: 0; width: 188; height: 106; radius: 30
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#15171a" }
            GradientStop { position: 0.5; color: "#3a3f45" }
            GradientStop { position: 1; color: "#15171a" }
        }
        border.color: "#0b0c0e"; border.width: 2
        // The square bottom edge where the legs leave.
        Rectangle { x: 2; y: 82; width: 184; height: 22; color: "#24282c" }
        // The flat face, lighter than the rounded back.
        Rectangle {
            x: 14; y: 12; width: 160; height: 80; radius: 6
            color: "#2f3439"
            border.color: "#4a5057"; border.width: 1
        }
        Text {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -6
            text: arte.tipo
            color: "#d8dde2"
            font.family: Theme.font_family
            font.pixelSize: 24
            font.bold: true
        }
    }

    // Burned: a charred blister on the shoulder.
    Item {
        objectName: "queimado"
        visible: arte.estado === 1
        x: 160; y: -6; width: 44; height: 40
        Rectangle { x: 0; y: 2; width: 42; height: 36; radius: 18; color: "#6b4220"; opacity: 0.8 }
        Rectangle { x: 6; y: 7; width: 30; height: 26; radius: 13; color: "#2a170a" }
        Rectangle { x: 12; y: 12; width: 17; height: 15; radius: 7.5; color: "#0c0604" }
        Rectangle { x: 17; y: 16; width: 7; height: 4; radius: 2; color: "#e0702a"; opacity: 0.85 }
        Rectangle { x: 28; y: -18; width: 16; height: 16; radius: 8; color: "#9aa1a8"; opacity: 0.4 }
    }

    // Shorted: a blob of solder joining drain and source.
    Rectangle {
        objectName: "ponte_solda"
        visible: arte.estado === 2
        x: arte.pontas[0] - 14; y: 150
        width: arte.pontas[1] - arte.pontas[0] + 28; height: 24; radius: 12
        gradient: Gradient {
            GradientStop { position: 0; color: "#ffffff" }
            GradientStop { position: 0.35; color: "#dfe6ec" }
            GradientStop { position: 1; color: "#8b959e" }
        }
        border.color: "#fff6b0"; border.width: 2
        Rectangle { x: 10; y: 4; width: parent.width - 34; height: 4; radius: 2; color: "#ffffff" }
        // The fillets where the solder wets each leg.
        Repeater {
            model: [0, parent.width - 32]
            Rectangle {
                required property real modelData
                x: modelData - 2; y: -6; width: 36; height: 36; radius: 18
                z: -1
                color: "#c9d1d8"
                border.color: "#fff6b0"; border.width: 2
            }
        }
    }
}
