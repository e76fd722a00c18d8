import QtQuick
import Bancada

// The analog multimeter. Its origin is the centre of the knob. Above the knob, behind glass,
// the printed scales (volts above ohms, ohms from infinity at the left to 0 at the right) and
// the mirror strip; the needle swings with a short damped overshoot, as a moving coil does.
// Position buttons act on press; a press anywhere else on the body starts a drag.
Item {
    id: medidor
    property var meter
    // The needle's player, as the benches read it.
    property string animation: meter.ponteiro.current
    property string animation_log: meter.ponteiro.animation_log
    // Empty until the first choice of a position.
    property string pos_scala: meter.pos_scala === undefined ? "" : String(meter.pos_scala)
    readonly property real raio_botoes: 244
    readonly property var cores_grupo: ({
        "off": "#c9ced6", "acv": "#ff8a80", "ohm": "#8fe388", "dca": "#ffb454", "dcv": "#f4f4f4"
    })
    x: meter.pos.x
    y: meter.pos.y
    width: 0; height: 0
    z: 10

    // Shadow and case.
    CaixaMedidor {
        x: medidor.meter.pega.x; y: medidor.meter.pega.y
        width: medidor.meter.pega.width; height: medidor.meter.pega.height
        meter: medidor.meter
        raio: 44
        topo: "#4a5563"; base: "#2c343d"; borda: "#1c2228"
        sombra: 0.2
    }

    // The scale window.
    Rectangle {
        x: -278; y: -472; width: 556; height: 188; radius: 18
        color: "#1c2228"
    }
    Item {
        id: janela
        objectName: "escala"
        x: -270; y: -466
        width: 540; height: 176
        clip: true
        readonly property real cx: 270
        readonly property real cy: 318
        readonly property real meia_abertura: 40
        // Deflection 0 (rest, infinite ohms) to 1 (full scale, 0 ohm) as a needle angle in degrees.
        function angulo(d) { return -meia_abertura + 2 * meia_abertura * d }
        // Where a resistance sits on the ohm scale: its centre mark is 20.
        function deflexao_ohm(r) { return 20 / (20 + r) }
        Accessible.role: Accessible.StaticText  // as the digital display: a reader lists a text
        Accessible.name: medidor.meter.leitura_falada

        Rectangle {
            anchors.fill: parent
            radius: 12
            gradient: Gradient {
                GradientStop { position: 0; color: "#fbf8ee" }
                GradientStop { position: 1; color: "#ece5d0" }
            }
        }

        // Arcs and ticks of both scales, and the mirror strip.
        Canvas {
            anchors.fill: parent
            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                const cx = janela.cx, cy = janela.cy
                const rad = (deg) => (deg - 90) * Math.PI / 180
                const a0 = rad(-janela.meia_abertura), a1 = rad(janela.meia_abertura)
                // Mirror strip.
                ctx.lineWidth = 14
                ctx.strokeStyle = "#b9c3cc"
                ctx.beginPath(); ctx.arc(cx, cy, 214, a0, a1); ctx.stroke()
                ctx.lineWidth = 4
                ctx.strokeStyle = "#e9eef2"
                ctx.beginPath(); ctx.arc(cx, cy, 216, a0, a1); ctx.stroke()
                // Voltage scale: 0 to 50 in steps of 1, long ticks every 5.
                ctx.strokeStyle = "#1f2a37"
                ctx.lineWidth = 2
                ctx.beginPath(); ctx.arc(cx, cy, 280, a0, a1); ctx.stroke()
                for (let i = 0; i <= 50; ++i) {
                    const a = rad(janela.angulo(i / 50))
                    const l = i % 10 === 0 ? 14 : (i % 5 === 0 ? 10 : 6)
                    ctx.beginPath()
                    ctx.moveTo(cx + 280 * Math.cos(a), cy + 280 * Math.sin(a))
                    ctx.lineTo(cx + (280 + l) * Math.cos(a), cy + (280 + l) * Math.sin(a))
                    ctx.stroke()
                }
                // Ohm scale, from infinity (left) to 0 (right).
                ctx.strokeStyle = "#14532d"
                ctx.lineWidth = 2.5
                ctx.beginPath(); ctx.arc(cx, cy, 252, a0, a1); ctx.stroke()
                const marcas = [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 15, 20, 25, 30, 40, 50, 70, 100, 150, 200, 300, 500, 1000]
                const longas = [0, 2, 4, 10, 20, 50, 100, 200, 500]
                for (const r of marcas) {
                    const a = rad(janela.angulo(janela.deflexao_ohm(r)))
                    const l = longas.indexOf(r) >= 0 ? 14 : 7
                    ctx.beginPath()
                    ctx.moveTo(cx + 252 * Math.cos(a), cy + 252 * Math.sin(a))
                    ctx.lineTo(cx + (252 + l) * Math.cos(a), cy + (252 + l) * Math.sin(a))
                    ctx.stroke()
                }
                const a = rad(-janela.meia_abertura)
                ctx.beginPath()
                ctx.moveTo(cx + 252 * Math.cos(a), cy + 252 * Math.sin(a))
                ctx.lineTo(cx + 266 * Math.cos(a), cy + 266 * Math.sin(a))
                ctx.stroke()
            }
        }

        // Voltage labels above their scale.
        Repeater {
            model: [0, 10, 20, 30, 40, 50]
            Text {
                required property int modelData
                readonly property real a: (janela.angulo(modelData / 50) - 90) * Math.PI / 180
                x: janela.cx + 306 * Math.cos(a) - width / 2
                y: janela.cy + 306 * Math.sin(a) - height / 2
                rotation: janela.angulo(modelData / 50)
                text: modelData
                color: "#1f2a37"
                font.family: Theme.font_family
                font.pixelSize: 15
                font.bold: true
            }
        }
        // Ohm labels under their scale; the marks where the needle stops stand out.
        Repeater {
            model: ["\u221E", 100, 50, 20, 10, 4, 2, 0]
            Text {
                required property var modelData
                readonly property real d: modelData === "\u221E" ? -0.05 : janela.deflexao_ohm(modelData)
                readonly property real a: (janela.angulo(d) - 90) * Math.PI / 180
                readonly property bool marca: modelData === 4 || modelData === 10 || modelData === 50
                                              || modelData === 0 || modelData === "\u221E"
                x: janela.cx + 236 * Math.cos(a) - width / 2
                y: janela.cy + 236 * Math.sin(a) - height / 2
                // Upright infinity: tilted, it would read as an 8.
                rotation: modelData === "\u221E" ? 0 : janela.angulo(d)
                text: modelData
                color: "#14532d"
                font.family: Theme.font_family
                font.pixelSize: marca ? 19 : 14
                font.bold: marca
            }
        }
        Text {
            x: janela.cx - width / 2; y: 96
            text: "\u03A9"
            color: "#14532d"
            font.family: Theme.font_family
            font.pixelSize: 24
            font.bold: true
        }
        Text {
            x: 24; y: 12
            text: "DC V \u00B7 AC V"
            color: "#1f2a37"
            font.family: Theme.font_family
            font.pixelSize: 14
            font.bold: true
        }

        // The needle, with its pivot below the window.
        Item {
            id: agulha
            objectName: "agulha"
            property real deflexao: 0
            readonly property string leitura: {
                const n = medidor.meter.ponteiro.current
                return n === "0ohm" ? "0 \u03A9" : n === "4ohm" ? "4 \u03A9" : n === "10ohm" ? "10 \u03A9"
                     : n === "50ohm" ? "50 \u03A9" : "\u221E"
            }
            x: janela.cx; y: janela.cy
            rotation: janela.angulo(deflexao)
            Rectangle {
                x: -1.5; y: -300
                width: 3; height: 300
                antialiasing: true
                color: "#111111"
            }
            Rectangle {
                x: -1; y: -300
                width: 2; height: 90
                antialiasing: true
                color: "#d32f2f"
            }
        }

        // The pointer moves as a damped moving coil: past the mark, back a little, and settles.
        component Giro: NumberAnimation {
            target: agulha
            property: "deflexao"
            duration: 1100
            easing.type: Easing.BezierSpline
            easing.bezierCurve: [0.1, 0.55, 0.22, 1.13, 0.34, 1.13,
                                 0.46, 1.13, 0.52, 0.95, 0.62, 0.95,
                                 0.72, 0.95, 0.82, 1.0, 1.0, 1.0]
        }
        Giro { id: para_0; to: 1 }
        Giro { id: para_4; to: janela.deflexao_ohm(4) }
        Giro { id: para_10; to: janela.deflexao_ohm(10) }
        Giro { id: para_50; to: janela.deflexao_ohm(50) }
        Giro { id: volta; to: 0 }
        Giro { id: volta_do_50; to: 0 }

        AnimationMap {
            player: medidor.meter.ponteiro
            animations: ({
                "0ohm": para_0, "4ohm": para_4, "10ohm": para_10, "50ohm": para_50,
                "infinito": volta, "50_a_0ohm": volta_do_50
            })
        }
    }

    // Indicator lamp: a dark socket, lit when the bench shows `led`.
    Rectangle {
        x: -262; y: -270; width: 36; height: 36; radius: 18
        color: "#20262c"
        border.color: "#101418"; border.width: 2
    }
    Rectangle {
        objectName: "led"
        x: -258; y: -266; width: 28; height: 28; radius: 14
        visible: medidor.meter.led
        color: "#ff5a3c"
        border.color: "#ffc2b3"; border.width: 2
        Rectangle {
            anchors.centerIn: parent
            width: 48; height: 48; radius: 24
            color: "#ff5a3c"; opacity: 0.25
        }
    }
    Text {
        x: 262 - width; y: -262
        text: "BANCADA A-20"
        color: "#c9d1d9"
        font.family: Theme.font_family
        font.pixelSize: 14
        font.bold: true
    }

    // The range families, the ticks, the knob and the twenty position buttons.
    DialMedidor {
        meter: medidor.meter
        cores_grupo: medidor.cores_grupo
        familias: [
            { texto: "DCV", angulo: 0.0, grupo: "dcv" },
            { texto: "DCA", angulo: 1.57, grupo: "dca" },
            { texto: "\u03A9", angulo: 3.10, grupo: "ohm" },
            { texto: "ACV", angulo: 4.52, grupo: "acv" }
        ]
        raio_familias: 160
        raio_botoes: medidor.raio_botoes
        raio_marcas: 196
        marca: 12
        cor_marcas: "#9aa4ad"
        tamanho_omega: 28
        escolhido: (botao) => medidor.meter.pos_scala === botao.numero
    }

    // Jacks: the leads end at their centres.
    Repeater {
        model: [
            { nome: "Positivo", rotulo: "+", cor: "#d32f2f" },
            { nome: "Negativo", rotulo: "\u2212 COM", cor: "#202326" }
        ]
        Item {
            id: jack
            required property var modelData
            readonly property point centro: modelData.nome === "Positivo" ? medidor.meter.positivo
                                                                          : medidor.meter.negativo
            objectName: modelData.nome
            x: centro.x; y: centro.y
            width: 0; height: 0
            Borne {
                x: -30; y: -30
                cor: jack.modelData.cor
                rotulo: jack.modelData.rotulo
            }
        }
    }
}
