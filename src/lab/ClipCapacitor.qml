import QtQuick
import Bancada

// The capacitor bench's clip: red on the plus lead, black on the minus lead, an ohm range,
// then the reading climbing as the capacitor charges until it passes the range.
ClipBancada {
    id: clipe
    readonly property point mais: Qt.point(380, 214)
    readonly property point menos: Qt.point(520, 190)
    // The meter at the side, so the probes on the leads leave its display in view.
    medidor: Qt.point(16, 200)
    repouso_verm: Qt.point(330, 420)
    repouso_preta: Qt.point(570, 400)
    legendas: [qsTrId("medicoes_capacitor_video_passo1"), qsTrId("medicoes_capacitor_video_passo2"),
               qsTrId("medicoes_capacitor_video_passo3")]
    focos: [{ x: 450, y: 200, w: 230, h: 90 }, { x: centro_knob.x, y: centro_knob.y, w: 170, h: 170 },
            { x: centro_visor.x, y: centro_visor.y, w: 250, h: 110 }]

    CapacitorArte { x: 340; y: 8 }

    SequentialAnimation {
        running: clipe.visible
        loops: Animation.Infinite
        InicioClipe { alvo: clipe }
        PauseAnimation { duration: 500 }
        LevaSonda { sonda: clipe.verm; para: clipe.mais }
        LevaSonda { sonda: clipe.preta; para: clipe.menos }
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
