import QtQuick
import Bancada

// The potentiometer bench's clip: the 20k range, one end and the wiper, then the shaft turned
// while the reading follows it.
ClipBancada {
    id: clipe
    property real eixo: 0
    // The lugs of the small potentiometer (two thirds of the bench's drawing, at 180, 10).
    readonly property point lug_esq: Qt.point(220, 187)
    readonly property point lug_meio: Qt.point(300, 187)
    legendas: [qsTrId("medicoes_potenciometro_video_passo1"), qsTrId("medicoes_potenciometro_video_passo2"),
               qsTrId("medicoes_potenciometro_video_passo3")]
    focos: [{ x: 300, y: 430, w: 170, h: 170 }, { x: 260, y: 187, w: 150, h: 80 }, { x: 300, y: 90, w: 150, h: 150 }]

    PotenciometroArte {
        x: 180; y: 10
        scale: 2 / 3; transformOrigin: Item.TopLeft
        angulo_cursor: clipe.eixo
        angulo_eixo: clipe.eixo
    }

    SequentialAnimation {
        running: clipe.visible
        loops: Animation.Infinite
        PropertyAction { target: clipe; property: "passo"; value: 1 }
        PropertyAction { target: clipe; property: "texto"; value: "" }
        PropertyAction { target: clipe; property: "angulo"; value: -0.99 }
        PropertyAction { target: clipe; property: "eixo"; value: 0 }
        PropertyAction { target: clipe.verm; property: "x"; value: 70 }
        PropertyAction { target: clipe.verm; property: "y"; value: 300 }
        PropertyAction { target: clipe.preta; property: "x"; value: 530 }
        PropertyAction { target: clipe.preta; property: "y"; value: 300 }
        PauseAnimation { duration: 500 }
        NumberAnimation { target: clipe; property: "angulo"; to: 1.65; duration: 1200; easing.type: Easing.InOutCubic }
        PropertyAction { target: clipe; property: "texto"; value: "1________" }
        PauseAnimation { duration: 800 }
        PropertyAction { target: clipe; property: "passo"; value: 2 }
        ParallelAnimation {
            NumberAnimation { target: clipe.verm; property: "x"; to: clipe.lug_esq.x; duration: 1000; easing.type: Easing.InOutQuad }
            NumberAnimation { target: clipe.verm; property: "y"; to: clipe.lug_esq.y; duration: 1000; easing.type: Easing.InOutQuad }
        }
        ParallelAnimation {
            NumberAnimation { target: clipe.preta; property: "x"; to: clipe.lug_meio.x; duration: 1000; easing.type: Easing.InOutQuad }
            NumberAnimation { target: clipe.preta; property: "y"; to: clipe.lug_meio.y; duration: 1000; easing.type: Easing.InOutQuad }
        }
        PropertyAction { target: clipe; property: "texto"; value: "0" }
        PauseAnimation { duration: 700 }
        PropertyAction { target: clipe; property: "passo"; value: 3 }
        NumberAnimation { target: clipe; property: "eixo"; to: -1.5; duration: 900 }
        PropertyAction { target: clipe; property: "texto"; value: "3" }
        NumberAnimation { target: clipe; property: "eixo"; to: -3; duration: 900 }
        PropertyAction { target: clipe; property: "texto"; value: "6" }
        NumberAnimation { target: clipe; property: "eixo"; to: -4.5; duration: 900 }
        PropertyAction { target: clipe; property: "texto"; value: "9" }
        PauseAnimation { duration: 2000 }
    }
}
