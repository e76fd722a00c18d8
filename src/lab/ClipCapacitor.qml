import QtQuick
import Bancada

// The capacitor bench's clip: red on the plus lead, black on the minus lead, an ohm range,
// then the reading climbing as the capacitor charges until it passes the range.
ClipBancada {
    id: clipe
    readonly property point mais: Qt.point(230, 214)
    readonly property point menos: Qt.point(370, 190)
    legendas: [qsTrId("medicoes_capacitor_video_passo1"), qsTrId("medicoes_capacitor_video_passo2"),
               qsTrId("medicoes_capacitor_video_passo3")]
    focos: [{ x: 300, y: 200, w: 230, h: 90 }, { x: 300, y: 430, w: 170, h: 170 }, { x: 300, y: 300, w: 250, h: 110 }]

    CapacitorArte { x: 190; y: 8 }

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
        ParallelAnimation {
            NumberAnimation { target: clipe.verm; property: "x"; to: clipe.mais.x; duration: 1000; easing.type: Easing.InOutQuad }
            NumberAnimation { target: clipe.verm; property: "y"; to: clipe.mais.y; duration: 1000; easing.type: Easing.InOutQuad }
        }
        ParallelAnimation {
            NumberAnimation { target: clipe.preta; property: "x"; to: clipe.menos.x; duration: 1000; easing.type: Easing.InOutQuad }
            NumberAnimation { target: clipe.preta; property: "y"; to: clipe.menos.y; duration: 1000; easing.type: Easing.InOutQuad }
        }
        PauseAnimation { duration: 500 }
        PropertyAction { target: clipe; property: "passo"; value: 2 }
        NumberAnimation { target: clipe; property: "angulo"; to: 1.65; duration: 1200; easing.type: Easing.InOutCubic }
        PropertyAction { target: clipe; property: "texto"; value: "1________" }
        PauseAnimation { duration: 500 }
        PropertyAction { target: clipe; property: "passo"; value: 3 }
        PropertyAction { target: clipe; property: "texto"; value: "6" }
        PauseAnimation { duration: 500 }
        PropertyAction { target: clipe; property: "texto"; value: "12" }
        PauseAnimation { duration: 500 }
        PropertyAction { target: clipe; property: "texto"; value: "18" }
        PauseAnimation { duration: 500 }
        PropertyAction { target: clipe; property: "texto"; value: "24" }
        PauseAnimation { duration: 500 }
        PropertyAction { target: clipe; property: "texto"; value: "1________" }
        PauseAnimation { duration: 2500 }
    }
}
