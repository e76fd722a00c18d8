import QtQuick
import Bancada

// A TO-92 transistor seen from its flat, printed face, legs down: tinned legs that fan out
// from the body, the type printed on the face and the pin letters under the legs.
// The condition shows on the part: a scorch mark when burned, a solder bridge when shorted.
Item {
    id: arte
    property string tipo: "BC547"
    property string marca: tipo.slice(0, 2) + "\n" + tipo.slice(2)   // as printed on the face
    property var rotulos: ["C", "B", "E"]   // legs from left to right, flat face to the viewer
    property int estado: 0                   // 0 good, 1 burned, 2 shorted
    // Where each leg ends, from the left edge: the bench puts its contact areas there.
    readonly property var pontas: [48, 120, 192]
    readonly property real fim_pernas: 262
    width: 240
    height: 300

    // Legs: down from the body, bent outwards, then straight down to the tips.
    Repeater {
        model: 3
        Item {
            id: perna
            required property int index
            readonly property real saida: 90 + index * 30
            readonly property real ponta: arte.pontas[index]
            Cabo { inicio: Qt.point(perna.saida, 100); fim: Qt.point(perna.saida, 140); cor: "#b9c1c8"; largura: 7 }
            Cabo { inicio: Qt.point(perna.saida, 140); fim: Qt.point(perna.ponta, 190); cor: "#b9c1c8"; largura: 7 }
            Cabo { inicio: Qt.point(perna.ponta, 190); fim: Qt.point(perna.ponta, arte.fim_pernas); cor: "#b9c1c8"; largura: 7 }
            Text {
                x: perna.ponta - width / 2
                y: arte.fim_pernas + 4
                text: arte.rotulos[perna.index]
                color: "#ffe9a8"
                font.family: Theme.font_family
                font.pixelSize: 24
                font.bold: true
            }
        }
    }

    // The moulded body: the flat face with its rounded shoulders.
    Rectangle {
        id: corpo
        x: 60; y: 0; width: 120; height: 110; radius: 22
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#15171a" }
            GradientStop { position: 0.5; color: "#3a3f45" }
            GradientStop { position: 1; color: "#15171a" }
        }
        border.color: "#0b0c0e"; border.width: 2
        // The square bottom edge where the legs leave.
        Rectangle { x: 2; y: 86; width: 116; height: 22; color: "#24282c" }
        // The flat face, lighter than the rounded back.
        Rectangle {
            x: 14; y: 12; width: 92; height: 86; radius: 6
            color: "#2f3439"
            border.color: "#4a5057"; border.width: 1
        }
        Text {
            anchors.centerIn: parent
            text: arte.marca
            horizontalAlignment: Text.AlignHCenter
            color: "#d8dde2"
            font.family: Theme.font_family
            font.pixelSize: 24
            font.bold: true
            lineHeight: 0.95
        }
    }

    // Burned: a charred blister on the face.
    Item {
        objectName: "queimado"
        visible: arte.estado === 1
        x: 104; y: 14; width: 70; height: 64
        Rectangle { x: 0; y: 6; width: 66; height: 54; radius: 27; color: "#5b3a1c"; opacity: 0.75 }
        Rectangle { x: 8; y: 12; width: 50; height: 42; radius: 21; color: "#2a170a" }
        Rectangle { x: 18; y: 20; width: 28; height: 24; radius: 12; color: "#0c0604" }
        Rectangle { x: 26; y: 26; width: 9; height: 6; radius: 3; color: "#e0702a"; opacity: 0.8 }
        // A little smoke.
        Rectangle { x: 30; y: -24; width: 22; height: 22; radius: 11; color: "#9aa1a8"; opacity: 0.35 }
        Rectangle { x: 42; y: -44; width: 16; height: 16; radius: 8; color: "#9aa1a8"; opacity: 0.25 }
    }

    // Shorted: a blob of solder joining the first two legs.
    Rectangle {
        objectName: "ponte_solda"
        visible: arte.estado === 2
        x: arte.pontas[0] - 16; y: 204
        width: arte.pontas[1] - arte.pontas[0] + 32; height: 28; radius: 14
        gradient: Gradient {
            GradientStop { position: 0; color: "#ffffff" }
            GradientStop { position: 0.35; color: "#dfe6ec" }
            GradientStop { position: 1; color: "#8b959e" }
        }
        border.color: "#fff6b0"; border.width: 2
        Rectangle { x: 12; y: 5; width: parent.width - 40; height: 5; radius: 2.5; color: "#ffffff" }
    }
}
