import QtQuick
import Bancada

// The potentiometer bench's clip: the 20k range, one end and the wiper, then the shaft turned
// while the reading follows it.
ClipBancada {
    id: clipe
    property real eixo: 0
    // The lugs of the small potentiometer (two thirds of the bench's drawing, at 330, 10).
    readonly property point lug_esq: Qt.point(370, 187)
    readonly property point lug_meio: Qt.point(450, 187)
    // The meter at the side, so the probes on the lugs leave its display in view.
    medidor: Qt.point(16, 200)
    repouso_verm: Qt.point(330, 420)
    repouso_preta: Qt.point(570, 400)
    legendas: [qsTrId("medicoes_potenciometro_video_passo1"), qsTrId("medicoes_potenciometro_video_passo2"),
               qsTrId("medicoes_potenciometro_video_passo3")]
    focos: [{ x: centro_knob.x, y: centro_knob.y, w: 170, h: 170 }, { x: 410, y: 187, w: 150, h: 80 },
            { x: 450, y: 90, w: 150, h: 150 }]

    PotenciometroArte {
        x: 330; y: 10
        scale: 2 / 3; transformOrigin: Item.TopLeft
        angulo_cursor: clipe.eixo
        angulo_eixo: clipe.eixo
    }

    SequentialAnimation {
        running: clipe.visible
        loops: Animation.Infinite
        InicioClipe { alvo: clipe }
        PropertyAction { target: clipe; property: "eixo"; value: 0 }
        PauseAnimation { duration: 500 }
        NumberAnimation { target: clipe; property: "angulo"; to: 1.65; duration: 1200; easing.type: Easing.InOutCubic }
        PropertyAction { target: clipe; property: "texto"; value: "1________" }
        PauseAnimation { duration: 800 }
        PropertyAction { target: clipe; property: "passo"; value: 2 }
        LevaSonda { sonda: clipe.verm; para: clipe.lug_esq }
        LevaSonda { sonda: clipe.preta; para: clipe.lug_meio }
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
