import QtQuick
import Bancada

// What the tutorial clips of the benches share: a small meter with its dial and display, two
// probes with their leads, a marker that shows where to look, and the caption of each step.
// A clip draws its component around the meter (`medidor` is where the meter's top-left corner
// stands) and animates `passo`, `texto`, `angulo` and the probes (`verm`, `preta`: their
// origin is the tip).
Item {
    id: clipe
    property var logic
    property int passo: 1
    property string texto: ""
    property real angulo: -0.99
    property var legendas: []      // one text per step
    property var focos: []         // per step: { x, y, w, h } of the marker, in clip units
    property alias verm: verm
    property alias preta: preta
    // Where the probes' tips wait before each run of the clip.
    property point repouso_verm: Qt.point(70, 300)
    property point repouso_preta: Qt.point(530, 300)
    default property alias desenho: componente.data
    property point medidor: Qt.point(160, 230)
    readonly property point centro_knob: Qt.point(medidor.x + 140, medidor.y + 200)
    readonly property point centro_visor: Qt.point(medidor.x + 140, medidor.y + 70)
    readonly property point jack_verm: Qt.point(medidor.x + 110, medidor.y + 315)
    readonly property point jack_preta: Qt.point(medidor.x + 170, medidor.y + 315)
    readonly property var foco: focos[passo - 1] ?? { x: 0, y: 0, w: 0, h: 0 }
    anchors.fill: parent

    Item { id: componente; anchors.fill: parent }

    // The small meter.
    Rectangle {
        x: clipe.medidor.x; y: clipe.medidor.y; width: 280; height: 360; radius: 28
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
                segmentos: clipe.logic.multimetro.segmentos_de(clipe.texto)
                spacing: 3
            }
        }
        // A dot for each detent with a button, coloured by its group.
        Repeater {
            model: clipe.logic.multimetro.botoes
            Rectangle {
                required property var modelData
                x: 140 + 96 * Math.sin(modelData.angulo) - 6
                y: 200 - 96 * Math.cos(modelData.angulo) - 6
                width: 12; height: 12; radius: 6
                color: ({ "off": "#c9ced6", "dcv": "#f4f4f4", "ohm": "#8fe388", "diodo": "#86d9ec",
                          "dca": "#ffb454", "acv": "#ff8a80" })[modelData.grupo] ?? "#59616a"
            }
        }
        Rectangle {
            x: 140 - 62; y: 200 - 62; width: 124; height: 124; radius: 62
            color: "#1c1f24"
            border.color: "#0c0e10"; border.width: 3
            rotation: clipe.angulo * 180 / Math.PI
            Rectangle { x: 59; y: 6; width: 6; height: 52; radius: 3; color: "#ffffff" }
        }
        Rectangle { x: 95; y: 300; width: 30; height: 30; radius: 15; color: "#d32f2f"; border.color: "#c4ccd3"; border.width: 4 }
        Rectangle { x: 155; y: 300; width: 30; height: 30; radius: 15; color: "#202326"; border.color: "#c4ccd3"; border.width: 4 }
    }

    Cabo {
        largura: 6
        inicio: Qt.point(verm.x, verm.y + 126)
        fim: clipe.jack_verm
        cor: "#ff0000"
    }
    Cabo {
        largura: 6
        inicio: Qt.point(preta.x, preta.y + 126)
        fim: clipe.jack_preta
        cor: "#000000"
    }
    PonteiraArte {
        id: verm
        x: clipe.repouso_verm.x; y: clipe.repouso_verm.y
        cor: "#d32f2f"
        scale: 0.6; transformOrigin: Item.TopLeft
    }
    PonteiraArte {
        id: preta
        x: clipe.repouso_preta.x; y: clipe.repouso_preta.y
        cor: "#24272b"
        scale: 0.6; transformOrigin: Item.TopLeft
    }

    // Where to look at this step.
    Rectangle {
        x: clipe.foco.x - clipe.foco.w / 2
        y: clipe.foco.y - clipe.foco.h / 2
        width: clipe.foco.w
        height: clipe.foco.h
        radius: Math.min(width, height) / 2
        color: "transparent"
        border.color: "#ffd54a"; border.width: 5
        SequentialAnimation on opacity {
            running: clipe.visible
            loops: Animation.Infinite
            NumberAnimation { from: 1; to: 0.25; duration: 500 }
            NumberAnimation { from: 0.25; to: 1; duration: 500 }
        }
    }

    // The caption of the step, with a dot per step.
    Rectangle {
        x: 0; y: 620; width: 600; height: 120
        color: "#203449"
        Row {
            id: pontos
            x: 24; anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            Repeater {
                model: clipe.legendas.length
                Rectangle {
                    required property int index
                    width: 18; height: 18; radius: 9
                    color: index + 1 === clipe.passo ? "#ffd54a" : "#50657a"
                }
            }
        }
        Text {
            // Beside the dots, however many steps the clip has.
            x: pontos.x + pontos.width + 20; width: parent.width - x - 20; height: parent.height
            text: clipe.legendas[clipe.passo - 1] ?? ""
            color: "#ffffff"
            font.family: Theme.font_family
            font.pixelSize: 26
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.Fit
            minimumPixelSize: 16
        }
    }
}
