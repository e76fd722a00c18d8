import QtQuick
import Bancada

// The diode and LED benches' clip: the diode test, red on the anode and black on the cathode
// reading the forward drop (541 for the diode; 1800 for the red LED, which lights), then, for
// the diode, the probes reversed reading nothing.
ClipBancada {
    id: clipe
    property bool led: false
    property bool acesa: false
    readonly property string direta: led ? "1800" : "541"
    readonly property point anodo: led ? Qt.point(360, 212) : Qt.point(91, 89)
    readonly property point catodo: led ? Qt.point(540, 186) : Qt.point(509, 89)
    // For the LED, whose legs end low, the meter stands at the side, clear of the probes.
    medidor: led ? Qt.point(16, 200) : Qt.point(160, 230)
    repouso_verm: led ? Qt.point(330, 420) : Qt.point(70, 300)
    repouso_preta: led ? Qt.point(570, 400) : Qt.point(530, 300)
    legendas: led ? [qsTrId("medicoes_Led_video_passo1"), qsTrId("medicoes_Led_video_passo2"),
                     qsTrId("medicoes_Led_video_passo3")]
                  : [qsTrId("medicoes_diodo_video_passo1"), qsTrId("medicoes_diodo_video_passo2"),
                     qsTrId("medicoes_diodo_video_passo3")]
    focos: [{ x: centro_knob.x, y: centro_knob.y, w: 170, h: 170 },
            led ? { x: 450, y: 200, w: 260, h: 80 } : { x: 300, y: 89, w: 520, h: 90 },
            led ? { x: 450, y: 70, w: 160, h: 160 } : { x: centro_visor.x, y: centro_visor.y, w: 250, h: 110 }]

    DiodoArte {
        visible: !clipe.led
        x: 60; y: 64
        scale: 480 / 620; transformOrigin: Item.TopLeft
    }
    LedArte {
        visible: clipe.led
        x: 300; y: 0
        acesa: clipe.acesa
    }

    SequentialAnimation {
        running: clipe.visible
        loops: Animation.Infinite
        InicioClipe { alvo: clipe }
        PropertyAction { target: clipe; property: "acesa"; value: false }
        PauseAnimation { duration: 500 }
        NumberAnimation { target: clipe; property: "angulo"; to: 2.64; duration: 1300; easing.type: Easing.InOutCubic }
        PropertyAction { target: clipe; property: "texto"; value: "1________" }
        PauseAnimation { duration: 800 }
        PropertyAction { target: clipe; property: "passo"; value: 2 }
        LevaSonda { sonda: clipe.verm; para: clipe.anodo }
        LevaSonda { sonda: clipe.preta; para: clipe.catodo }
        PropertyAction { target: clipe; property: "texto"; value: clipe.direta }
        PropertyAction { target: clipe; property: "acesa"; value: true }
        PauseAnimation { duration: 1500 }
        PropertyAction { target: clipe; property: "passo"; value: 3 }
        // The diode reversed: nothing reads. The LED stays lit for a while instead.
        ParallelAnimation {
            NumberAnimation { target: clipe.verm; property: "x"; to: clipe.led ? clipe.anodo.x : clipe.catodo.x; duration: 1200; easing.type: Easing.InOutQuad }
            NumberAnimation { target: clipe.preta; property: "x"; to: clipe.led ? clipe.catodo.x : clipe.anodo.x; duration: 1200; easing.type: Easing.InOutQuad }
        }
        PropertyAction { target: clipe; property: "texto"; value: clipe.led ? clipe.direta : "1________" }
        PauseAnimation { duration: 2500 }
    }
}
