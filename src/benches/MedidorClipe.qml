import QtQuick
import Bancada

// The small digital meter of the benches' tutorial clips: an LCD that shows `texto`, the
// knob turned to `angulo` and the two jacks. Drawing only.
Rectangle {
    id: medidor
    property var logic
    property string texto: ""
    property real angulo: -0.99
    property int destaque: 8          // the dial position lit in the clip
    readonly property point jack_verm: Qt.point(x + 110, y + 345)
    readonly property point jack_preta: Qt.point(x + 170, y + 345)
    width: 280; height: 390; radius: 28
    color: "#ffd21f"
    border.color: "#b58a00"; border.width: 3

    Rectangle {
        x: 12; y: 12; width: parent.width - 24; height: parent.height - 24; radius: 20
        color: "#2b3036"
    }
    Rectangle {
        x: 26; y: 28; width: 228; height: 84; radius: 8
        color: "#a9b39c"
        border.color: "#15181b"; border.width: 5
        VisorLcd {
            anchors.centerIn: parent
            alto: 36
            segmentos: medidor.logic.multimetro.segmentos_de(medidor.texto)
            spacing: 3
        }
    }
    // One dot per dial position; the one the clip uses is lit.
    Repeater {
        model: 18
        Rectangle {
            required property int index
            readonly property int indice: index - 3 + (index >= 12 ? 1 : 0)
            readonly property real a: indice * 0.33
            x: 140 + 88 * Math.sin(a) - 6
            y: 214 - 88 * Math.cos(a) - 6
            width: 12; height: 12; radius: 6
            color: indice === medidor.destaque ? "#86d9ec" : (indice === -3 ? "#c9ced6" : "#59616a")
        }
    }
    Rectangle {
        x: 140 - 62; y: 214 - 62; width: 124; height: 124; radius: 62
        color: "#1c1f24"
        border.color: "#0c0e10"; border.width: 3
        rotation: medidor.angulo * 180 / Math.PI
        Rectangle { x: 59; y: 6; width: 6; height: 52; radius: 3; color: "#ffffff" }
    }
    Rectangle { x: 95; y: 330; width: 30; height: 30; radius: 15; color: "#d32f2f"; border.color: "#c4ccd3"; border.width: 4 }
    Rectangle { x: 155; y: 330; width: 30; height: 30; radius: 15; color: "#202326"; border.color: "#c4ccd3"; border.width: 4 }
}
