import QtQuick
import Bancada

// The resistor bench's tutorial clip: turn the dial to 2000 ohm, touch both leads, read 339.
ClipBancada {
    id: clipe
    readonly property point lado_esq: Qt.point(86, 96)
    readonly property point lado_dir: Qt.point(514, 96)
    legendas: [qsTrId("medicoes_video_passo1"), qsTrId("medicoes_video_passo2"), qsTrId("medicoes_video_passo3")]
    focos: [{ x: 300, y: 430, w: 170, h: 170 }, { x: 300, y: 96, w: 520, h: 110 }, { x: 300, y: 300, w: 250, h: 110 }]

    ResistorArte {
        x: 60; y: 64
        width: 480
        faixas: ["#f0861f", "#f0861f", "#f4f4ee", "#161616"]
    }

    SequentialAnimation {
        running: clipe.visible
        loops: Animation.Infinite
        PropertyAction { target: clipe; property: "passo"; value: 1 }
        PropertyAction { target: clipe; property: "texto"; value: "" }
        PropertyAction { target: clipe; property: "angulo"; value: -0.99 }
        PropertyAction { target: clipe.verm; property: "x"; value: 70 }
        PropertyAction { target: clipe.verm; property: "y"; value: 300 }
        PropertyAction { target: clipe.preta; property: "x"; value: 530 }
        PropertyAction { target: clipe.preta; property: "y"; value: 300 }
        PauseAnimation { duration: 500 }
        NumberAnimation { target: clipe; property: "angulo"; to: 1.98; duration: 1200; easing.type: Easing.InOutCubic }
        PropertyAction { target: clipe; property: "texto"; value: "1________" }
        PauseAnimation { duration: 1000 }
        PropertyAction { target: clipe; property: "passo"; value: 2 }
        ParallelAnimation {
            NumberAnimation { target: clipe.verm; property: "x"; to: clipe.lado_esq.x; duration: 1100; easing.type: Easing.InOutQuad }
            NumberAnimation { target: clipe.verm; property: "y"; to: clipe.lado_esq.y; duration: 1100; easing.type: Easing.InOutQuad }
        }
        PauseAnimation { duration: 300 }
        ParallelAnimation {
            NumberAnimation { target: clipe.preta; property: "x"; to: clipe.lado_dir.x; duration: 1100; easing.type: Easing.InOutQuad }
            NumberAnimation { target: clipe.preta; property: "y"; to: clipe.lado_dir.y; duration: 1100; easing.type: Easing.InOutQuad }
        }
        PropertyAction { target: clipe; property: "texto"; value: "339" }
        PauseAnimation { duration: 700 }
        PropertyAction { target: clipe; property: "passo"; value: 3 }
        PauseAnimation { duration: 3000 }
    }
}
