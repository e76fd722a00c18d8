import QtQuick
import Bancada

// The transformer bench's clip: the 200 ohm range, both ends of the primary, then one probe on
// each winding, where nothing reads.
ClipBancada {
    id: clipe
    readonly property point primario_e: Qt.point(76, 188)
    readonly property point primario_c: Qt.point(236, 188)
    readonly property point secundario_e: Qt.point(524, 188)
    legendas: [qsTrId("medicoes_indutores_video_passo1"), qsTrId("medicoes_indutores_video_passo2"),
               qsTrId("medicoes_indutores_video_passo3")]
    focos: [{ x: 300, y: 430, w: 170, h: 170 }, { x: 156, y: 188, w: 230, h: 80 }, { x: 300, y: 188, w: 520, h: 80 }]

    TransformadorArte {
        x: 44; y: 40
        scale: 0.8; transformOrigin: Item.TopLeft
    }

    SequentialAnimation {
        running: clipe.visible
        loops: Animation.Infinite
        InicioClipe { alvo: clipe }
        PauseAnimation { duration: 500 }
        NumberAnimation { target: clipe; property: "angulo"; to: 2.31; duration: 1300; easing.type: Easing.InOutCubic }
        PropertyAction { target: clipe; property: "texto"; value: "1________" }
        PauseAnimation { duration: 800 }
        PropertyAction { target: clipe; property: "passo"; value: 2 }
        LevaSonda { sonda: clipe.verm; para: clipe.primario_e }
        LevaSonda { sonda: clipe.preta; para: clipe.primario_c }
        PropertyAction { target: clipe; property: "texto"; value: "72" }
        PauseAnimation { duration: 1500 }
        PropertyAction { target: clipe; property: "passo"; value: 3 }
        PropertyAction { target: clipe; property: "texto"; value: "1________" }
        LevaSonda { sonda: clipe.preta; para: clipe.secundario_e; duracao: 1200 }
        PauseAnimation { duration: 2500 }
    }
}
