import QtQuick
import Bancada

// The diode and LED benches' clip: the diode test, red on the anode and black on the cathode
// reading 541 (the LED lights), then, for the diode, the probes reversed reading nothing.
ClipBancada {
    id: clipe
    property bool led: false
    property bool acesa: false
    readonly property point anodo: led ? Qt.point(210, 212) : Qt.point(91, 89)
    readonly property point catodo: led ? Qt.point(390, 186) : Qt.point(509, 89)
    legendas: led ? [qsTrId("medicoes_Led_video_passo1"), qsTrId("medicoes_Led_video_passo2"),
                     qsTrId("medicoes_Led_video_passo3")]
                  : [qsTrId("medicoes_diodo_video_passo1"), qsTrId("medicoes_diodo_video_passo2"),
                     qsTrId("medicoes_diodo_video_passo3")]
    focos: [{ x: 300, y: 430, w: 170, h: 170 },
            led ? { x: 300, y: 200, w: 260, h: 80 } : { x: 300, y: 89, w: 520, h: 90 },
            led ? { x: 300, y: 70, w: 160, h: 160 } : { x: 300, y: 300, w: 250, h: 110 }]

    DiodoArte {
        visible: !clipe.led
        x: 60; y: 64
        scale: 480 / 620; transformOrigin: Item.TopLeft
    }
    LedArte {
        visible: clipe.led
        x: 150; y: 0
        acesa: clipe.acesa
    }

    SequentialAnimation {
        running: clipe.visible
        loops: Animation.Infinite
        PropertyAction { target: clipe; property: "passo"; value: 1 }
        PropertyAction { target: clipe; property: "texto"; value: "" }
        PropertyAction { target: clipe; property: "acesa"; value: false }
        PropertyAction { target: clipe; property: "angulo"; value: -0.99 }
        PropertyAction { target: clipe.verm; property: "x"; value: 70 }
        PropertyAction { target: clipe.verm; property: "y"; value: 300 }
        PropertyAction { target: clipe.preta; property: "x"; value: 530 }
        PropertyAction { target: clipe.preta; property: "y"; value: 300 }
        PauseAnimation { duration: 500 }
        NumberAnimation { target: clipe; property: "angulo"; to: 2.64; duration: 1300; easing.type: Easing.InOutCubic }
        PropertyAction { target: clipe; property: "texto"; value: "1________" }
        PauseAnimation { duration: 800 }
        PropertyAction { target: clipe; property: "passo"; value: 2 }
        ParallelAnimation {
            NumberAnimation { target: clipe.verm; property: "x"; to: clipe.anodo.x; duration: 1000; easing.type: Easing.InOutQuad }
            NumberAnimation { target: clipe.verm; property: "y"; to: clipe.anodo.y; duration: 1000; easing.type: Easing.InOutQuad }
        }
        ParallelAnimation {
            NumberAnimation { target: clipe.preta; property: "x"; to: clipe.catodo.x; duration: 1000; easing.type: Easing.InOutQuad }
            NumberAnimation { target: clipe.preta; property: "y"; to: clipe.catodo.y; duration: 1000; easing.type: Easing.InOutQuad }
        }
        PropertyAction { target: clipe; property: "texto"; value: "541" }
        PropertyAction { target: clipe; property: "acesa"; value: true }
        PauseAnimation { duration: 1500 }
        PropertyAction { target: clipe; property: "passo"; value: 3 }
        // The diode reversed: nothing reads. The LED stays lit for a while instead.
        ParallelAnimation {
            NumberAnimation { target: clipe.verm; property: "x"; to: clipe.led ? clipe.anodo.x : clipe.catodo.x; duration: 1200; easing.type: Easing.InOutQuad }
            NumberAnimation { target: clipe.preta; property: "x"; to: clipe.led ? clipe.catodo.x : clipe.anodo.x; duration: 1200; easing.type: Easing.InOutQuad }
        }
        PropertyAction { target: clipe; property: "texto"; value: clipe.led ? "541" : "1________" }
        PauseAnimation { duration: 2500 }
    }
}
