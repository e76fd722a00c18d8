import QtQuick
import Bancada

// The transistor bench's tutorial clip: finding the base of an unknown transistor with the
// diode test. The leg that reads to both others with the red probe on it is an NPN's base.
Item {
    id: clipe
    property var logic
    property int passo: 1
    property string texto: ""
    property real angulo: -0.99
    readonly property point perna1: Qt.point(349, 228)
    readonly property point perna2: Qt.point(443, 228)
    readonly property point perna3: Qt.point(537, 228)
    readonly property point repouso_verm: Qt.point(330, 390)
    readonly property point repouso_preta: Qt.point(570, 350)
    anchors.fill: parent

    TransistorArte {
        x: 300; y: 20
        scale: 1.3; transformOrigin: Item.TopLeft
        marca: "?"
        rotulos: clipe.passo >= 3 ? ["1", "B", "3"] : ["1", "2", "3"]
    }
    // Found: the base.
    Rectangle {
        visible: clipe.passo === 3
        x: 458; y: 246; width: 44; height: 44; radius: 22
        color: "#ffd54a"
        Text {
            anchors.centerIn: parent
            text: "B"
            color: "#203449"
            font.family: Theme.font_family
            font.pixelSize: 28
            font.bold: true
        }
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

    // Where to look at each step: the knob, the legs, the base.
    Rectangle {
        readonly property var alvos: [Qt.rect(86, 344, 140, 140), Qt.rect(320, 170, 250, 100),
                                      Qt.rect(320, 170, 250, 100), Qt.rect(16, 200, 280, 130)]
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
        textos: [qsTrId("medicoes_transistor_video_passo1"), qsTrId("medicoes_transistor_video_passo2"),
                 qsTrId("medicoes_transistor_video_passo3"), qsTrId("medicoes_transistor_video_passo4")]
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
        // Red on the middle leg, black on the first: a junction conducts.
        PropertyAction { target: clipe; property: "passo"; value: 2 }
        ParallelAnimation {
            NumberAnimation { target: verm; property: "x"; to: clipe.perna2.x; duration: 1000; easing.type: Easing.InOutQuad }
            NumberAnimation { target: verm; property: "y"; to: clipe.perna2.y; duration: 1000; easing.type: Easing.InOutQuad }
        }
        ParallelAnimation {
            NumberAnimation { target: preta; property: "x"; to: clipe.perna1.x; duration: 1000; easing.type: Easing.InOutQuad }
            NumberAnimation { target: preta; property: "y"; to: clipe.perna1.y; duration: 1000; easing.type: Easing.InOutQuad }
        }
        PropertyAction { target: clipe; property: "texto"; value: "652" }
        PauseAnimation { duration: 1400 }
        // Black to the third leg: the other junction conducts too, so the middle leg is the base.
        PropertyAction { target: clipe; property: "texto"; value: "1________" }
        ParallelAnimation {
            NumberAnimation { target: preta; property: "x"; to: clipe.perna3.x; duration: 900; easing.type: Easing.InOutQuad }
            NumberAnimation { target: preta; property: "y"; to: clipe.perna3.y; duration: 900; easing.type: Easing.InOutQuad }
        }
        PropertyAction { target: clipe; property: "texto"; value: "647" }
        PropertyAction { target: clipe; property: "passo"; value: 3 }
        PauseAnimation { duration: 2200 }
        // Reversed on the base: nothing.
        PropertyAction { target: clipe; property: "passo"; value: 4 }
        PropertyAction { target: clipe; property: "texto"; value: "1________" }
        ParallelAnimation {
            NumberAnimation { target: verm; property: "x"; to: clipe.perna1.x; duration: 900; easing.type: Easing.InOutQuad }
            NumberAnimation { target: preta; property: "x"; to: clipe.perna2.x; duration: 900; easing.type: Easing.InOutQuad }
        }
        PauseAnimation { duration: 2600 }
    }
}
