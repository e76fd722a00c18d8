import QtQuick
import Bancada

// A power MOSFET in a TO-220 package seen from its printed face, legs down: the metal tab
// with its mounting hole, the black body with the type and the G, D, S letters under the legs.
// The condition shows on the part: a scorch mark when burned, a solder bridge when shorted.
Item {
    id: arte
    property string tipo: "IRF540N"
    property var rotulos: ["G", "D", "S"]
    property int estado: 0                   // 0 good, 1 burned, 2 shorted
    readonly property var pontas: [40, 150, 260]
    readonly property real fim_pernas: 290
    width: 300
    height: 330

    Repeater {
        model: 3
        Item {
            id: perna
            required property int index
            readonly property real saida: 110 + index * 40
            readonly property real ponta: arte.pontas[index]
            // Wide shoulders at the body, then the slim pin.
            Rectangle { x: perna.saida - 9; y: 150; width: 18; height: 32; color: "#c7ced4"; border.color: "#8b959e"; border.width: 1 }
            Cabo { inicio: Qt.point(perna.saida, 178); fim: Qt.point(perna.ponta, 228); cor: "#b9c1c8"; largura: 8 }
            Cabo { inicio: Qt.point(perna.ponta, 228); fim: Qt.point(perna.ponta, arte.fim_pernas); cor: "#b9c1c8"; largura: 8 }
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

    // The metal tab.
    Rectangle {
        x: 76; y: 0; width: 148; height: 84; radius: 6
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#8f989f" }
            GradientStop { position: 0.5; color: "#eef2f4" }
            GradientStop { position: 1; color: "#8f989f" }
        }
        border.color: "#6b747b"; border.width: 2
        Rectangle {
            x: 54; y: 16; width: 40; height: 40; radius: 20
            color: "#2d5a54"
            border.color: "#6b747b"; border.width: 3
        }
    }
    // The moulded body.
    Rectangle {
        x: 70; y: 64; width: 160; height: 90; radius: 6
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#15171a" }
            GradientStop { position: 0.5; color: "#363b41" }
            GradientStop { position: 1; color: "#15171a" }
        }
        border.color: "#0b0c0e"; border.width: 2
        Text {
            anchors.centerIn: parent
            text: arte.tipo
            color: "#d8dde2"
            font.family: Theme.font_family
            font.pixelSize: 24
            font.bold: true
        }
    }

    // Burned: a charred blister on the body.
    Item {
        objectName: "queimado"
        visible: arte.estado === 1
        x: 150; y: 76; width: 70; height: 64
        Rectangle { x: 0; y: 6; width: 66; height: 54; radius: 27; color: "#5b3a1c"; opacity: 0.75 }
        Rectangle { x: 8; y: 12; width: 50; height: 42; radius: 21; color: "#2a170a" }
        Rectangle { x: 18; y: 20; width: 28; height: 24; radius: 12; color: "#0c0604" }
        Rectangle { x: 26; y: 26; width: 9; height: 6; radius: 3; color: "#e0702a"; opacity: 0.8 }
        Rectangle { x: 40; y: -30; width: 22; height: 22; radius: 11; color: "#9aa1a8"; opacity: 0.35 }
    }

    // Shorted: a blob of solder joining drain and source.
    Rectangle {
        objectName: "ponte_solda"
        visible: arte.estado === 2
        x: arte.pontas[1] - 16; y: 236
        width: arte.pontas[2] - arte.pontas[1] + 32; height: 28; radius: 14
        gradient: Gradient {
            GradientStop { position: 0; color: "#ffffff" }
            GradientStop { position: 0.35; color: "#dfe6ec" }
            GradientStop { position: 1; color: "#8b959e" }
        }
        border.color: "#fff6b0"; border.width: 2
        Rectangle { x: 12; y: 5; width: parent.width - 40; height: 5; radius: 2.5; color: "#ffffff" }
    }
}
