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
    property bool marcado: true              // the type printed on the face
    property int estado: 0                   // 0 good, 1 burned, 2 shorted
    // Where each leg ends, from the left edge: the bench puts its contact areas there.
    readonly property var pontas: [38, 110, 182]
    readonly property real fim_pernas: 164
    readonly property real reta_pernas: 128   // where the legs turn straight down
    // Where each leg's straight run to its tip starts: the base leg runs straight from the body.
    readonly property var inicio_reto: [reta_pernas, 76, reta_pernas]
    width: 220
    height: 196

    // Legs: down from the body, bent outwards, then straight down to the tips.
    Repeater {
        model: 3
        Item {
            id: perna
            required property int index
            readonly property real saida: 86 + index * 24
            readonly property real ponta: arte.pontas[index]
            Cabo { inicio: Qt.point(perna.saida, 76); fim: Qt.point(perna.saida, 96); cor: "#b9c1c8"; largura: 6 }
            Cabo { inicio: Qt.point(perna.saida, 96); fim: Qt.point(perna.ponta, arte.reta_pernas); cor: "#b9c1c8"; largura: 6 }
            Cabo { inicio: Qt.point(perna.ponta, arte.reta_pernas); fim: Qt.point(perna.ponta, arte.fim_pernas); cor: "#b9c1c8"; largura: 6 }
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

    // The moulded body: the flat face with its rounded shoulders.
    Rectangle {
        x: 62; y: 0; width: 96; height: 84; radius: 20
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#15171a" }
            GradientStop { position: 0.5; color: "#3a3f45" }
            GradientStop { position: 1; color: "#15171a" }
        }
        border.color: "#0b0c0e"; border.width: 2
        // The square bottom edge where the legs leave.
        Rectangle { x: 2; y: 64; width: 92; height: 18; color: "#24282c" }
        // The flat face, lighter than the rounded back.
        Rectangle {
            x: 10; y: 9; width: 76; height: 66; radius: 5
            color: "#2f3439"
            border.color: "#4a5057"; border.width: 1
        }
        Text {
            anchors.centerIn: parent
            visible: arte.marcado
            text: arte.marca
            horizontalAlignment: Text.AlignHCenter
            color: "#d8dde2"
            font.family: Theme.font_family
            font.pixelSize: 20
            font.bold: true
            lineHeight: 0.95
        }
    }

    // Burned: a charred blister on the shoulder.
    Item {
        objectName: "queimado"
        visible: arte.estado === 1
        x: 122; y: -6; width: 44; height: 40
        Rectangle { x: 0; y: 2; width: 42; height: 36; radius: 18; color: "#6b4220"; opacity: 0.8 }
        Rectangle { x: 6; y: 7; width: 30; height: 26; radius: 13; color: "#2a170a" }
        Rectangle { x: 12; y: 12; width: 17; height: 15; radius: 7.5; color: "#0c0604" }
        Rectangle { x: 17; y: 16; width: 7; height: 4; radius: 2; color: "#e0702a"; opacity: 0.85 }
    }

    // Shorted: a blob of solder joining the first two legs.
    Rectangle {
        objectName: "ponte_solda"
        visible: arte.estado === 2
        x: arte.pontas[0] - 14; y: 130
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
