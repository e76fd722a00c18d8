import QtQuick
import Bancada

// The FET bench's tutorial clip: an N-channel JFET (2N5457: drain, source, gate from the left)
// on the diode test. Red on the gate reads the gate-channel junction towards the source; then
// drain and source read each other; black on the gate reads nothing.
ClipBancada {
    id: clipe
    // A tip on each leg's lower half, in the clip's coordinates.
    function perna(i) {
        return Qt.point(arte.x + arte.pontas[i] * arte.scale, arte.y + (arte.fim_pernas - 20) * arte.scale)
    }
    readonly property point drain: perna(0)
    readonly property point source: perna(1)
    readonly property point gate: perna(2)
    repouso_verm: Qt.point(330, 410)
    repouso_preta: Qt.point(566, 370)
    medidor: Qt.point(16, 200)
    legendas: [qsTrId("medicoes_FET_video_passo1"), qsTrId("medicoes_FET_video_passo2"),
               qsTrId("medicoes_FET_video_passo3"), qsTrId("medicoes_FET_video_passo4")]
    // The knob, gate and source, drain and source, the display.
    focos: [{ x: 156, y: 400, w: 160, h: 160 }, { x: (gate.x + source.x) / 2, y: gate.y, w: 210, h: 100 },
            { x: (drain.x + source.x) / 2, y: drain.y, w: 210, h: 100 }, { x: 156, y: 270, w: 264, h: 112 }]

    FetArte {
        id: arte
        x: 305; y: 20
        scale: 1.17; transformOrigin: Item.TopLeft
    }

    SequentialAnimation {
        running: clipe.visible
        loops: Animation.Infinite
        InicioClipe { alvo: clipe }
        PauseAnimation { duration: 500 }
        NumberAnimation { target: clipe; property: "angulo"; to: 2.64; duration: 1200; easing.type: Easing.InOutCubic }
        PropertyAction { target: clipe; property: "texto"; value: "1________" }
        PauseAnimation { duration: 900 }
        // Red on the gate, black on the source.
        PropertyAction { target: clipe; property: "passo"; value: 2 }
        LevaSonda { sonda: clipe.verm; para: clipe.gate }
        LevaSonda { sonda: clipe.preta; para: clipe.source }
        PropertyAction { target: clipe; property: "texto"; value: "687" }
        PauseAnimation { duration: 1600 }
        // Red over to the drain: drain and source now read each other.
        PropertyAction { target: clipe; property: "passo"; value: 3 }
        PropertyAction { target: clipe; property: "texto"; value: "1________" }
        NumberAnimation { target: clipe.verm; property: "x"; to: clipe.drain.x; duration: 900; easing.type: Easing.InOutQuad }
        PropertyAction { target: clipe; property: "texto"; value: "110" }
        PauseAnimation { duration: 2000 }
        // Black on the gate, red on the source: nothing.
        PropertyAction { target: clipe; property: "passo"; value: 4 }
        PropertyAction { target: clipe; property: "texto"; value: "1________" }
        ParallelAnimation {
            NumberAnimation { target: clipe.preta; property: "x"; to: clipe.gate.x; duration: 1000; easing.type: Easing.InOutQuad }
            NumberAnimation { target: clipe.verm; property: "x"; to: clipe.source.x; duration: 1000; easing.type: Easing.InOutQuad }
        }
        PauseAnimation { duration: 2600 }
    }
}
