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
    readonly property var pontas: [40, 130, 220]
    readonly property real fim_pernas: 220
    width: 260
    height: 250

    Repeater {
        model: 3
        Item {
            id: perna
            required property int index
            readonly property real saida: 100 + index * 30
            readonly property real ponta: arte.pontas[index]
            // Wide shoulders at the body, then the slim pin.
            Rectangle { x: perna.saida - 8; y: 120; width: 16; height: 26; color: "#c7ced4"; border.color: "#8b959e"; border.width: 1 }
            Cabo { inicio: Qt.point(perna.saida, 144); fim: Qt.point(perna.ponta, 184); cor: "#b9c1c8"; largura: 7 }
            Cabo { inicio: Qt.point(perna.ponta, 184); fim: Qt.point(perna.ponta, arte.fim_pernas); cor: "#b9c1c8"; largura: 7 }
            Text {
                x: perna.ponta - width / 2
                y: arte.fim_pernas + 2
                text: arte.rotulos[perna.index]
                color: "#ffe9a8"
                font.family: Theme.font_family
                font.pixelSize: 22
                font.bold: true
            }
        }
    }

    // The metal tab.
    Rectangle {
        x: 70; y: 0; width: 120; height: 66; radius: 5
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#8f989f" }
            GradientStop { position: 0.5; color: "#eef2f4" }
            GradientStop { position: 1; color: "#8f989f" }
        }
        border.color: "#6b747b"; border.width: 2
        Rectangle {
            x: 44; y: 10; width: 32; height: 32; radius: 16
            color: "#2d5a54"
            border.color: "#6b747b"; border.width: 3
        }
    }
    // The moulded body.
    Rectangle {
        x: 64; y: 50; width: 132; height: 74; radius: 5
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
            font.pixelSize: 20
            font.bold: true
        }
    }

    // Burned: a charred blister where body and tab meet, still smoking.
    Item {
        objectName: "queimado"
        visible: arte.estado === 1
        x: 150; y: 34; width: 44; height: 40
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
        x: arte.pontas[1] - 14; y: 188
        width: arte.pontas[2] - arte.pontas[1] + 28; height: 24; radius: 12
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
