import QtQuick
import Bancada

// A bench's tutorial clip: the component, a small needle meter and the two probes act out
// the test step by step. `passos` holds the steps: from `t` seconds on, the probes' tips
// stand at `verm` and `preta`, the knob at `knob` (radians), the needle at `agulha` (0 rest,
// 1 full scale), the trigger switch closed when `chave`, and `texto` is the step's caption.
// Driven by the overlay's player (`animacao` given) or, without one, looping while shown.
Item {
    id: clipe
    objectName: "clipe"
    property var logic
    property string peca: "scr"       // scr, triac, tju
    property var passos: []
    property real duracao: 20
    property string animacao: ""
    property string legenda: atual.texto ?? ""
    property real tempo: 0
    // Names of the caption band and its text, where a bench reaches them.
    property string nome_quadro: ""
    property string nome_legenda: ""
    readonly property var atual: {
        let a = passos.length > 0 ? passos[0] : ({})
        for (const p of passos)
            if (p.t <= tempo) a = p
        return a
    }
    readonly property point centro_medidor: Qt.point(300, 470)
    anchors.fill: parent

    // The component with its legs ending at x 240, 300, 360 and y 250.
    TiristorArte {
        visible: clipe.peca !== "tju"
        x: 230; y: 10
        marca: clipe.peca === "scr" ? "SCR" : "TRIAC"
    }
    UjtArte {
        visible: clipe.peca === "tju"
        x: 230; y: 10
    }
    Repeater {
        model: clipe.peca === "scr" ? ["K", "A", "G"] : clipe.peca === "triac" ? ["MT1", "MT2", "G"] : ["E", "B1", "B2"]
        Rectangle {
            required property var modelData
            required property int index
            x: 240 + index * 60 - width / 2; y: 186
            width: Math.max(30, t.implicitWidth + 12); height: 26; radius: 13
            color: "#fdfbf4"
            border.color: "#203449"; border.width: 2
            Text {
                id: t
                anchors.centerIn: parent
                text: parent.modelData
                color: "#203449"
                font.family: Theme.font_family
                font.pixelSize: 15
                font.bold: true
            }
        }
    }
    // The trigger bridge from gate to anode, on the thyristors.
    Item {
        visible: clipe.peca !== "tju"
        FioCircuito { pontos: [Qt.point(366, 244), Qt.point(470, 244)] }
        Rectangle { x: 464; y: 236; width: 14; height: 16; radius: 3; color: "#c7ced4" }
        FioCircuito { pontos: [Qt.point(372, 40), Qt.point(540, 40), Qt.point(540, 150)] }
        Cabo {
            inicio: Qt.point(540, 150)
            fim: Qt.point(chave_clipe.x + 23, 200)
            cor: "#b8733a"
            largura: 5
        }
        Rectangle {
            id: chave_clipe
            x: clipe.atual.chave ? 470 : 508
            y: 196; width: 46; height: 30; radius: 6
            color: "#e0b53a"
            border.color: "#9c7a1c"; border.width: 2
            Behavior on x { NumberAnimation { duration: 200 } }
        }
    }

    // A small needle meter.
    Rectangle {
        x: 150; y: 300; width: 300; height: 300; radius: 26
        color: "#3a4450"
        border.color: "#1c2228"; border.width: 3
        Rectangle {
            id: mostrador
            x: 18; y: 16; width: 264; height: 96; radius: 10
            color: "#f7f3e6"
            clip: true
            Canvas {
                anchors.fill: parent
                onPaint: {
                    const ctx = getContext("2d")
                    ctx.reset()
                    ctx.strokeStyle = "#14532d"
                    ctx.lineWidth = 2
                    ctx.beginPath()
                    ctx.arc(132, 190, 150, (-40 - 90) * Math.PI / 180, (40 - 90) * Math.PI / 180)
                    ctx.stroke()
                    for (const d of [0, 0.286, 0.5, 0.667, 0.833, 1]) {
                        const a = (-40 + 80 * d - 90) * Math.PI / 180
                        ctx.beginPath()
                        ctx.moveTo(132 + 150 * Math.cos(a), 190 + 150 * Math.sin(a))
                        ctx.lineTo(132 + 162 * Math.cos(a), 190 + 162 * Math.sin(a))
                        ctx.stroke()
                    }
                }
            }
            Repeater {
                model: [{ d: 0, s: "\u221E" }, { d: 0.286, s: "50" }, { d: 0.667, s: "10" }, { d: 0.833, s: "4" }, { d: 1, s: "0" }]
                Text {
                    required property var modelData
                    readonly property real a: (-40 + 80 * modelData.d - 90) * Math.PI / 180
                    x: 132 + 132 * Math.cos(a) - width / 2
                    y: 190 + 132 * Math.sin(a) - height / 2
                    text: modelData.s
                    color: "#14532d"
                    font.family: Theme.font_family
                    font.pixelSize: 14
                    font.bold: true
                }
            }
            Item {
                id: agulha_clipe
                property real d: clipe.atual.agulha ?? 0
                x: 132; y: 190
                rotation: -40 + 80 * d
                Behavior on d { SpringAnimation { spring: 3; damping: 0.28; epsilon: 0.002 } }
                Rectangle { x: -1.5; y: -176; width: 3; height: 176; color: "#111111"; antialiasing: true }
            }
        }
        Rectangle {
            x: 150 - 58; y: 190 - 58; width: 116; height: 116; radius: 58
            color: "#1c1f24"
            border.color: "#0c0e10"; border.width: 3
            rotation: (clipe.atual.knob ?? -1.122) * 180 / Math.PI
            Behavior on rotation { NumberAnimation { duration: 600; easing.type: Easing.InOutCubic } }
            Rectangle { x: 55; y: 6; width: 6; height: 46; radius: 3; color: "#ffffff" }
        }
        Rectangle { x: 28; y: 252; width: 30; height: 30; radius: 15; color: "#d32f2f"; border.color: "#c4ccd3"; border.width: 4 }
        Rectangle { x: 242; y: 252; width: 30; height: 30; radius: 15; color: "#202326"; border.color: "#c4ccd3"; border.width: 4 }
    }

    Cabo {
        largura: 6
        inicio: Qt.point(verm.x, verm.y + 126)
        fim: Qt.point(193, 567)
        cor: "#ff0000"
    }
    Cabo {
        largura: 6
        inicio: Qt.point(preta.x, preta.y + 126)
        fim: Qt.point(407, 567)
        cor: "#000000"
    }
    PonteiraArte {
        id: verm
        x: clipe.atual.verm ? clipe.atual.verm.x : 70
        y: clipe.atual.verm ? clipe.atual.verm.y : 320
        cor: "#d32f2f"
        scale: 0.6; transformOrigin: Item.TopLeft
        Behavior on x { NumberAnimation { duration: 900; easing.type: Easing.InOutQuad } }
        Behavior on y { NumberAnimation { duration: 900; easing.type: Easing.InOutQuad } }
    }
    PonteiraArte {
        id: preta
        x: clipe.atual.preta ? clipe.atual.preta.x : 530
        y: clipe.atual.preta ? clipe.atual.preta.y : 320
        cor: "#24272b"
        scale: 0.6; transformOrigin: Item.TopLeft
        Behavior on x { NumberAnimation { duration: 900; easing.type: Easing.InOutQuad } }
        Behavior on y { NumberAnimation { duration: 900; easing.type: Easing.InOutQuad } }
    }

    // The step's caption.
    Rectangle {
        objectName: clipe.nome_quadro
        x: 0; y: 620; width: 600; height: 120
        color: "#203449"
        Text {
            objectName: clipe.nome_legenda
            x: 24; width: 552; height: parent.height
            // Follows the captions only while the clip is shown: a hidden text that changes still
            // makes the window draw a frame.
            Binding on text { when: clipe.visible; value: clipe.legenda; restoreMode: Binding.RestoreNone }
            textFormat: Text.RichText
            color: "#ffffff"
            font.family: Theme.font_family
            font.pixelSize: 25
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.Fit
            minimumPixelSize: 15
        }
    }

    // Played once by the overlay's player ...
    NumberAnimation {
        id: rolo
        target: clipe
        property: "tempo"
        from: 0; to: clipe.duracao
        duration: clipe.duracao * 1000
    }
    AnimationMap {
        player: clipe.logic.anim
        animations: clipe.animacao === "" ? ({}) : ({ [clipe.animacao]: rolo })
    }
    // ... or over and over while it shows.
    NumberAnimation {
        target: clipe
        property: "tempo"
        from: 0; to: clipe.duracao
        duration: clipe.duracao * 1000
        running: clipe.animacao === "" && clipe.visible
        loops: Animation.Infinite
    }
}
