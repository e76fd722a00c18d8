import QtQuick
import Bancada

// The resistor bench's tutorial clip: turn the dial to 2000 ohm, touch both leads, read 339.
Item {
    id: clipe
    property var logic
    property int passo: 1
    property string texto: ""
    property real angulo: -0.99
    readonly property point lado_esq: Qt.point(86, 96)
    readonly property point lado_dir: Qt.point(514, 96)
    readonly property point centro_knob: Qt.point(300, 430)
    readonly property var alvos: [centro_knob, Qt.point(300, 96), Qt.point(300, 300)]
    anchors.fill: parent

    ResistorArte {
        x: 60; y: 64
        width: 480
        faixas: ["#f0861f", "#f0861f", "#f4f4ee", "#161616"]
    }

    // A small meter.
    Rectangle {
        x: 160; y: 230; width: 280; height: 360; radius: 28
        color: "#ffd21f"
        border.color: "#b58a00"; border.width: 3
        Rectangle {
            x: 12; y: 12; width: parent.width - 24; height: parent.height - 24; radius: 20
            color: "#2b3036"
        }
        Rectangle {
            x: 26; y: 28; width: 228; height: 84; radius: 8
            color: "#a9b39c"
            border.color: "#15181b"; border.width: 5
            VisorLcd {
                anchors.centerIn: parent
                alto: 36
                segmentos: clipe.logic.multimetro.segmentos_de(clipe.texto)
                spacing: 3
            }
        }
        Repeater {
            model: 18
            Rectangle {
                required property int index
                readonly property real a: (index - 3) * 0.33 + (index >= 12 ? 0.33 : 0)
                x: 140 + 96 * Math.sin(a) - 6
                y: 200 - 96 * Math.cos(a) - 6
                width: 12; height: 12; radius: 6
                color: (index - 3) === 6 ? "#8fe388" : (index === 0 ? "#c9ced6" : "#59616a")
            }
        }
        Rectangle {
            x: 140 - 62; y: 200 - 62; width: 124; height: 124; radius: 62
            color: "#1c1f24"
            border.color: "#0c0e10"; border.width: 3
            rotation: clipe.angulo * 180 / Math.PI
            Rectangle { x: 59; y: 6; width: 6; height: 52; radius: 3; color: "#ffffff" }
        }
        Rectangle { x: 95; y: 300; width: 30; height: 30; radius: 15; color: "#d32f2f"; border.color: "#c4ccd3"; border.width: 4 }
        Rectangle { x: 155; y: 300; width: 30; height: 30; radius: 15; color: "#202326"; border.color: "#c4ccd3"; border.width: 4 }
    }

    Cabo {
        largura: 6
        inicio: Qt.point(verm.x, verm.y + 126)
        fim: Qt.point(270, 545)
        cor: "#ff0000"
    }
    Cabo {
        largura: 6
        inicio: Qt.point(preta.x, preta.y + 126)
        fim: Qt.point(330, 545)
        cor: "#000000"
    }
    PonteiraArte {
        id: verm
        x: 70; y: 300
        cor: "#d32f2f"
        scale: 0.6; transformOrigin: Item.TopLeft
    }
    PonteiraArte {
        id: preta
        x: 530; y: 300
        cor: "#24272b"
        scale: 0.6; transformOrigin: Item.TopLeft
    }

    // Where to look at each step.
    Rectangle {
        id: foco
        readonly property point alvo: clipe.alvos[clipe.passo - 1]
        x: alvo.x - width / 2
        y: alvo.y - height / 2
        width: clipe.passo === 1 ? 170 : (clipe.passo === 2 ? 520 : 250)
        height: clipe.passo === 1 ? 170 : (clipe.passo === 2 ? 110 : 110)
        radius: clipe.passo === 1 ? 85 : 24
        color: "transparent"
        border.color: "#ffd54a"; border.width: 5
        SequentialAnimation on opacity {
            running: clipe.visible
            loops: Animation.Infinite
            NumberAnimation { from: 1; to: 0.25; duration: 500 }
            NumberAnimation { from: 0.25; to: 1; duration: 500 }
        }
    }

    // Step caption.
    Rectangle {
        x: 0; y: 620; width: 600; height: 120
        color: "#203449"
        Row {
            x: 24; anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            Repeater {
                model: 3
                Rectangle {
                    required property int index
                    width: 18; height: 18; radius: 9
                    color: index + 1 === clipe.passo ? "#ffd54a" : "#50657a"
                }
            }
        }
        Text {
            x: 110; width: 470; height: parent.height
            text: [qsTrId("medicoes_video_passo1"), qsTrId("medicoes_video_passo2"),
                   qsTrId("medicoes_video_passo3")][clipe.passo - 1]
            color: "#ffffff"
            font.family: Theme.font_family
            font.pixelSize: 26
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.Fit
            minimumPixelSize: 16
        }
    }

    SequentialAnimation {
        running: clipe.visible
        loops: Animation.Infinite
        PropertyAction { target: clipe; property: "passo"; value: 1 }
        PropertyAction { target: clipe; property: "texto"; value: "" }
        PropertyAction { target: clipe; property: "angulo"; value: -0.99 }
        PropertyAction { target: verm; property: "x"; value: 70 }
        PropertyAction { target: verm; property: "y"; value: 300 }
        PropertyAction { target: preta; property: "x"; value: 530 }
        PropertyAction { target: preta; property: "y"; value: 300 }
        PauseAnimation { duration: 500 }
        NumberAnimation { target: clipe; property: "angulo"; to: 1.98; duration: 1200; easing.type: Easing.InOutCubic }
        PropertyAction { target: clipe; property: "texto"; value: "1________" }
        PauseAnimation { duration: 1000 }
        PropertyAction { target: clipe; property: "passo"; value: 2 }
        ParallelAnimation {
            NumberAnimation { target: verm; property: "x"; to: clipe.lado_esq.x; duration: 1100; easing.type: Easing.InOutQuad }
            NumberAnimation { target: verm; property: "y"; to: clipe.lado_esq.y; duration: 1100; easing.type: Easing.InOutQuad }
        }
        PauseAnimation { duration: 300 }
        ParallelAnimation {
            NumberAnimation { target: preta; property: "x"; to: clipe.lado_dir.x; duration: 1100; easing.type: Easing.InOutQuad }
            NumberAnimation { target: preta; property: "y"; to: clipe.lado_dir.y; duration: 1100; easing.type: Easing.InOutQuad }
        }
        PropertyAction { target: clipe; property: "texto"; value: "339" }
        PauseAnimation { duration: 700 }
        PropertyAction { target: clipe; property: "passo"; value: 3 }
        PauseAnimation { duration: 3000 }
    }
}
