import QtQuick
import Bancada

// The resistor bench's tutorial clip: turn the dial to 2000 ohm, touch the tips together (the
// meter's zero check reads 0), then touch both leads and read 339.
ClipBancada {
    id: clipe
    readonly property point lado_esq: Qt.point(86, 96)
    readonly property point lado_dir: Qt.point(514, 96)
    // Where the two tips meet, clear of the resistor and the meter.
    readonly property point encontro_verm: Qt.point(540, 192)
    readonly property point encontro_preta: Qt.point(551, 200)
    legendas: [qsTrId("medicoes_video_passo1"), qsTrId("medicoes_video_zero"), qsTrId("medicoes_video_passo2"),
               qsTrId("medicoes_video_passo3")]
    focos: [{ x: 300, y: 430, w: 170, h: 170 }, { x: 544, y: 196, w: 110, h: 90 },
            { x: 300, y: 96, w: 520, h: 110 }, { x: 300, y: 300, w: 250, h: 110 }]

    ResistorArte {
        x: 60; y: 64
        width: 480
        faixas: ["#f0861f", "#f0861f", "#f4f4ee", "#161616"]
    }

    SequentialAnimation {
        running: clipe.visible
        loops: Animation.Infinite
        InicioClipe { alvo: clipe }
        PauseAnimation { duration: 500 }
        NumberAnimation { target: clipe; property: "angulo"; to: 1.98; duration: 1200; easing.type: Easing.InOutCubic }
        PropertyAction { target: clipe; property: "texto"; value: "1________" }
        PauseAnimation { duration: 600 }
        // The zero check: the tips touch each other and the display reads 0.
        PropertyAction { target: clipe; property: "passo"; value: 2 }
        ParallelAnimation {
            LevaSonda { sonda: clipe.verm; para: clipe.encontro_verm; duracao: 900 }
            LevaSonda { sonda: clipe.preta; para: clipe.encontro_preta; duracao: 900 }
        }
        PropertyAction { target: clipe; property: "texto"; value: "0" }
        PauseAnimation { duration: 1300 }
        PropertyAction { target: clipe; property: "texto"; value: "1________" }
        PropertyAction { target: clipe; property: "passo"; value: 3 }
        LevaSonda { sonda: clipe.verm; para: clipe.lado_esq; duracao: 1000 }
        PauseAnimation { duration: 200 }
        LevaSonda { sonda: clipe.preta; para: clipe.lado_dir; duracao: 1000 }
        PropertyAction { target: clipe; property: "texto"; value: "339" }
        PauseAnimation { duration: 600 }
        PropertyAction { target: clipe; property: "passo"; value: 4 }
        PauseAnimation { duration: 2400 }
    }
}
