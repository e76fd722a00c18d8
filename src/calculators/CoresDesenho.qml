import QtQuick
import Bancada

// A resistor (or a moulded inductor) seen from the side: leads, body and its colour bands.
// A band with no colour yet is drawn as an empty dashed slot with a question mark.
Item {
    id: desenho
    property var pintura             // the logic's tints: faixa .. faixa4
    property bool cinco: false       // five bands instead of four
    property color corpo: "#e4c99b"  // the body's paint
    property bool osso: true         // wider end caps, as on a carbon-film resistor
    width: 360
    height: 110

    readonly property real corpo_x: width * 0.11
    readonly property real corpo_w: width * 0.78
    readonly property real tampa_w: corpo_w * 0.2
    readonly property real tampa_h: height * 0.84
    readonly property real meio_h: osso ? tampa_h * 0.76 : tampa_h
    readonly property real faixa_w: corpo_w * 0.066
    // Band centres along the body: digits grouped at one end, tolerance apart at the other.
    readonly property var posicoes: cinco ? [0.26, 0.355, 0.45, 0.545, 0.75] : [0.28, 0.385, 0.49, 0.75]

    // Light from above: a cylinder is bright on top and dark underneath.
    component Brilho: Rectangle {
        anchors.fill: parent
        radius: parent.radius
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#70ffffff" }
            GradientStop { position: 0.22; color: "#30ffffff" }
            GradientStop { position: 0.5; color: "#00ffffff" }
            GradientStop { position: 0.82; color: "#1a000000" }
            GradientStop { position: 1.0; color: "#55000000" }
        }
    }

    component Faixa: Rectangle {
        property int n: 0
        property string tinta: ""
        x: desenho.corpo_x + desenho.corpo_w * desenho.posicoes[n] - width / 2
        y: (desenho.height - height) / 2
        width: desenho.faixa_w
        height: desenho.meio_h
        color: tinta !== "" ? tinta : desenho.corpo
        border.width: tinta !== "" ? 0 : 2
        border.color: Qt.darker(desenho.corpo, 1.45)
        Brilho { visible: parent.tinta !== ""; radius: 0 }
        // The empty slot's dashes, drawn over the border.
        Column {
            visible: parent.tinta === ""
            anchors.fill: parent
            spacing: 6
            Repeater {
                model: Math.floor(parent.height / 12)
                Rectangle { width: parent.width; height: 6; color: desenho.corpo }
            }
        }
        Text {
            visible: parent.tinta === ""
            anchors.centerIn: parent
            text: "?"
            color: Qt.darker(desenho.corpo, 1.8)
            font.family: Theme.font_family
            font.pixelSize: Math.min(parent.width * 1.1, 26)
            font.bold: true
        }
    }

    // Leads: tinned copper wire.
    Rectangle {
        width: parent.width
        height: Math.max(4, parent.height * 0.075)
        y: (parent.height - height) / 2
        radius: height / 2
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#e3e6ea" }
            GradientStop { position: 0.5; color: "#a7adb5" }
            GradientStop { position: 1.0; color: "#6f757d" }
        }
    }

    // A soft shadow under the body.
    Rectangle {
        x: desenho.corpo_x + 6
        y: (desenho.height - desenho.tampa_h) / 2 + 8
        width: desenho.corpo_w
        height: desenho.tampa_h
        radius: desenho.tampa_h * 0.34
        color: "#22000000"
    }

    Rectangle {
        x: desenho.corpo_x
        y: (desenho.height - height) / 2
        width: desenho.tampa_w
        height: desenho.tampa_h
        radius: height * 0.34
        color: desenho.corpo
        Brilho {}
    }
    Rectangle {
        x: desenho.corpo_x + desenho.corpo_w - width
        y: (desenho.height - height) / 2
        width: desenho.tampa_w
        height: desenho.tampa_h
        radius: height * 0.34
        color: desenho.corpo
        Brilho {}
    }
    Rectangle {
        x: desenho.corpo_x + desenho.tampa_w * 0.6
        y: (desenho.height - height) / 2
        width: desenho.corpo_w - 1.2 * desenho.tampa_w
        height: desenho.meio_h
        radius: desenho.osso ? height * 0.12 : 0
        color: desenho.corpo
        Brilho {}
    }

    Faixa { objectName: "faixa"; n: 0; tinta: desenho.pintura ? desenho.pintura.faixa : "" }
    Faixa { objectName: "faixa1"; n: 1; tinta: desenho.pintura ? desenho.pintura.faixa1 : "" }
    Faixa { objectName: "faixa2"; n: 2; tinta: desenho.pintura ? desenho.pintura.faixa2 : "" }
    Faixa { objectName: "faixa3"; n: 3; tinta: desenho.pintura ? desenho.pintura.faixa3 : "" }
    // Only the five-band part has a fifth band.
    Loader {
        active: desenho.cinco
        sourceComponent: Faixa {
            objectName: "faixa4"
            n: 4
            tinta: desenho.pintura ? desenho.pintura.faixa4 : ""
        }
    }
}
