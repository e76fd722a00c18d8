import QtQuick
import Bancada

// The FET bench's tutorial clip: a MOSFET on the diode test. Red on the gate reads towards
// drain and source; then drain and source read each other; black on the gate reads nothing.
Item {
    id: clipe
    property var logic
    property int passo: 1
    property string texto: ""
    property real angulo: -0.99
    readonly property point gate: Qt.point(352, 276)
    readonly property point drain: Qt.point(457, 276)
    readonly property point source: Qt.point(562, 276)
    readonly property point repouso_verm: Qt.point(330, 410)
    readonly property point repouso_preta: Qt.point(566, 370)
    anchors.fill: parent

    FetArte {
        x: 305; y: 20
        scale: 1.17; transformOrigin: Item.TopLeft
    }

    MedidorClipe {
        id: medidor
        x: 16; y: 200
        logic: clipe.logic
        texto: clipe.texto
        angulo: clipe.angulo
    }

    Cabo { largura: 6; inicio: Qt.point(verm.x, verm.y + 126); fim: medidor.jack_verm; cor: "#ff0000" }
    Cabo { largura: 6; inicio: Qt.point(preta.x, preta.y + 126); fim: medidor.jack_preta; cor: "#000000" }
    PonteiraArte {
        id: verm
        x: clipe.repouso_verm.x; y: clipe.repouso_verm.y
        cor: "#d32f2f"
        scale: 0.6; transformOrigin: Item.TopLeft
    }
    PonteiraArte {
        id: preta
        x: clipe.repouso_preta.x; y: clipe.repouso_preta.y
        cor: "#24272b"
        scale: 0.6; transformOrigin: Item.TopLeft
    }

    // Where to look at each step: the knob, gate and source, drain and source, the display.
    Rectangle {
        readonly property var alvos: [Qt.rect(86, 344, 140, 140), Qt.rect(310, 230, 284, 100),
                                      Qt.rect(415, 230, 180, 100), Qt.rect(16, 200, 280, 130)]
        readonly property rect alvo: alvos[clipe.passo - 1]
        x: alvo.x; y: alvo.y; width: alvo.width; height: alvo.height
        radius: 24
        color: "transparent"
        border.color: "#ffd54a"; border.width: 5
        SequentialAnimation on opacity {
            running: clipe.visible
            loops: Animation.Infinite
            NumberAnimation { from: 1; to: 0.25; duration: 500 }
            NumberAnimation { from: 0.25; to: 1; duration: 500 }
        }
    }

    LegendaClipe {
        passo: clipe.passo
        textos: [qsTrId("medicoes_FET_video_passo1"), qsTrId("medicoes_FET_video_passo2"),
                 qsTrId("medicoes_FET_video_passo3"), qsTrId("medicoes_FET_video_passo4")]
    }

    SequentialAnimation {
        running: clipe.visible
        loops: Animation.Infinite
        PropertyAction { target: clipe; property: "passo"; value: 1 }
        PropertyAction { target: clipe; property: "texto"; value: "" }
        PropertyAction { target: clipe; property: "angulo"; value: -0.99 }
        PropertyAction { target: verm; property: "x"; value: clipe.repouso_verm.x }
        PropertyAction { target: verm; property: "y"; value: clipe.repouso_verm.y }
        PropertyAction { target: preta; property: "x"; value: clipe.repouso_preta.x }
        PropertyAction { target: preta; property: "y"; value: clipe.repouso_preta.y }
        PauseAnimation { duration: 500 }
        NumberAnimation { target: clipe; property: "angulo"; to: 2.64; duration: 1200; easing.type: Easing.InOutCubic }
        PropertyAction { target: clipe; property: "texto"; value: "1________" }
        PauseAnimation { duration: 900 }
        // Red on the gate, black on the source.
        PropertyAction { target: clipe; property: "passo"; value: 2 }
        ParallelAnimation {
            NumberAnimation { target: verm; property: "x"; to: clipe.gate.x; duration: 1000; easing.type: Easing.InOutQuad }
            NumberAnimation { target: verm; property: "y"; to: clipe.gate.y; duration: 1000; easing.type: Easing.InOutQuad }
        }
        ParallelAnimation {
            NumberAnimation { target: preta; property: "x"; to: clipe.source.x; duration: 1000; easing.type: Easing.InOutQuad }
            NumberAnimation { target: preta; property: "y"; to: clipe.source.y; duration: 1000; easing.type: Easing.InOutQuad }
        }
        PropertyAction { target: clipe; property: "texto"; value: "1245" }
        PauseAnimation { duration: 1600 }
        // Red over to the drain: drain and source now read each other.
        PropertyAction { target: clipe; property: "passo"; value: 3 }
        PropertyAction { target: clipe; property: "texto"; value: "1________" }
        NumberAnimation { target: verm; property: "x"; to: clipe.drain.x; duration: 900; easing.type: Easing.InOutQuad }
        PropertyAction { target: clipe; property: "texto"; value: "110" }
        PauseAnimation { duration: 2000 }
        // Black on the gate, red on the source: nothing.
        PropertyAction { target: clipe; property: "passo"; value: 4 }
        PropertyAction { target: clipe; property: "texto"; value: "1________" }
        ParallelAnimation {
            NumberAnimation { target: preta; property: "x"; to: clipe.gate.x; duration: 1000; easing.type: Easing.InOutQuad }
            NumberAnimation { target: verm; property: "x"; to: clipe.source.x; duration: 1000; easing.type: Easing.InOutQuad }
        }
        PauseAnimation { duration: 2600 }
    }
}
