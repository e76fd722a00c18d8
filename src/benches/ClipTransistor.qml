import QtQuick
import Bancada

// The transistor bench's tutorial clip: finding the base of an unknown transistor with the
// diode test. The leg that reads to both others with the red probe on it is an NPN's base.
ClipBancada {
    id: clipe
    readonly property point perna1: Qt.point(349, 228)
    readonly property point perna2: Qt.point(443, 228)
    readonly property point perna3: Qt.point(537, 228)
    repouso_verm: Qt.point(330, 390)
    repouso_preta: Qt.point(570, 350)
    medidor: Qt.point(16, 200)
    legendas: [qsTrId("medicoes_transistor_video_passo1"), qsTrId("medicoes_transistor_video_passo2"),
               qsTrId("medicoes_transistor_video_passo3"), qsTrId("medicoes_transistor_video_passo4")]
    // The knob, the legs, the base, the display.
    focos: [{ x: 156, y: 400, w: 160, h: 160 }, { x: 445, y: 220, w: 260, h: 100 },
            { x: 445, y: 220, w: 260, h: 100 }, { x: 156, y: 270, w: 264, h: 112 }]

    TransistorArte {
        x: 300; y: 20
        scale: 1.3; transformOrigin: Item.TopLeft
        marca: "?"
        rotulos: clipe.passo >= 3 ? ["1", "B", "3"] : ["1", "2", "3"]
    }
    // Found: the base, marked beside its leg where the probe leaves it in view.
    Rectangle {
        visible: clipe.passo === 3
        x: clipe.perna2.x - 56; y: clipe.perna2.y - 44; width: 44; height: 44; radius: 22
        color: "#ffd54a"
        Text {
            anchors.centerIn: parent
            text: "B"
            color: "#203449"
            font.family: Theme.font_family
            font.pixelSize: 28
            font.bold: true
        }
    }

    SequentialAnimation {
        running: clipe.visible
        loops: Animation.Infinite
        InicioClipe { alvo: clipe }
        PauseAnimation { duration: 500 }
        NumberAnimation { target: clipe; property: "angulo"; to: 2.64; duration: 1200; easing.type: Easing.InOutCubic }
        PropertyAction { target: clipe; property: "texto"; value: "1________" }
        PauseAnimation { duration: 900 }
        // Red on the middle leg, black on the first: a junction conducts.
        PropertyAction { target: clipe; property: "passo"; value: 2 }
        LevaSonda { sonda: clipe.verm; para: clipe.perna2 }
        LevaSonda { sonda: clipe.preta; para: clipe.perna1 }
        PropertyAction { target: clipe; property: "texto"; value: "652" }
        PauseAnimation { duration: 1400 }
        // Black to the third leg: the other junction conducts too, so the middle leg is the base.
        PropertyAction { target: clipe; property: "texto"; value: "1________" }
        LevaSonda { sonda: clipe.preta; para: clipe.perna3; duracao: 900 }
        PropertyAction { target: clipe; property: "texto"; value: "647" }
        PropertyAction { target: clipe; property: "passo"; value: 3 }
        PauseAnimation { duration: 2200 }
        // Reversed on the base: nothing.
        PropertyAction { target: clipe; property: "passo"; value: 4 }
        PropertyAction { target: clipe; property: "texto"; value: "1________" }
        ParallelAnimation {
            NumberAnimation { target: clipe.verm; property: "x"; to: clipe.perna1.x; duration: 900; easing.type: Easing.InOutQuad }
            NumberAnimation { target: clipe.preta; property: "x"; to: clipe.perna2.x; duration: 900; easing.type: Easing.InOutQuad }
        }
        PauseAnimation { duration: 2600 }
    }
}
