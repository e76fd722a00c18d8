import QtQuick
import Bancada

// The UJT bench: the emitter junction with either base, and the resistance between the bases,
// on several resistance ranges.
BancadaAnalogica {
    id: tela
    titulo: qsTrId("medicoes_tju_titulo")
    video_titulo: qsTrId("medicoes_tju_video_titulo")
    info_titulo: qsTrId("medicoes_tju_info_titulo")
    info_texto: qsTrId("medicoes_tju_info")

    // Small at the top left with its legs spread, so that a probe on any leg hangs clear of
    // the meter's scale window.
    UjtArte {
        id: ujt
        x: 120; y: 146
        scale: 0.6
        transformOrigin: Item.TopLeft
        pernas_x: [-60, 70, 200]
        fim_pernas: 250
    }

    // Lamp in the circuit of the bases: from B2, and back under the meter.
    FioCircuito { pontos: [Qt.point(240, 296), Qt.point(240, 440), Qt.point(330, 440), Qt.point(330, 338)] }
    FioCircuito { pontos: [Qt.point(346, 320), Qt.point(420, 320), Qt.point(420, 480)] }
    LampadaTeste {
        objectName: "lampada"
        x: 290; y: 222
        acesa: tela.logic.mult_analog.led
    }

    // Each leg as the part draws it: a straight wire from the glass seal to its tip.
    function no_banco(x, y) { return Qt.point(ujt.x + ujt.scale * x, ujt.y + ujt.scale * y) }
    Repeater {
        model: [{ nome: "gate", rotulo: "E" }, { nome: "a1", rotulo: "B1" }, { nome: "a2", rotulo: "B2" }]
        PernaAnalogica {
            required property var modelData
            required property int index
            objectName: modelData.nome
            logic: tela.logic
            rotulo: modelData.rotulo
            topo: tela.no_banco(45 + index * 25, 144)
            fim: tela.no_banco(ujt.pernas_x[index], ujt.fim_pernas)
            largura: 5 * ujt.scale
        }
    }

    function passo(t, knob, agulha, verm, preta, texto) {
        return { t: t, knob: knob, agulha: agulha, verm: verm, preta: preta, chave: false, texto: texto }
    }
    readonly property point r_verm: Qt.point(70, 320)
    readonly property point r_preta: Qt.point(530, 320)
    readonly property point e: Qt.point(240, 250)
    readonly property point b1: Qt.point(300, 250)
    readonly property point b2: Qt.point(360, 250)

    video_conteudo: ClipAnalogico {
        logic: tela.logic
        peca: "tju"
        duracao: 24
        passos: [
            tela.passo(0, 2.937, 0, tela.r_verm, tela.r_preta, qsTrId("tju_video_passo1")),
            tela.passo(1, 2.937, 0, tela.b1, tela.b2, qsTrId("tju_video_passo1")),
            tela.passo(2.5, 2.937, 0.286, tela.b1, tela.b2, qsTrId("tju_video_passo1")),
            tela.passo(7, 3.267, 0.833, tela.b1, tela.b2, qsTrId("tju_video_passo2")),
            // Black (the battery's plus) on the emitter drives the junction forward.
            tela.passo(12, 3.267, 0, tela.b1, tela.e, qsTrId("tju_video_passo3")),
            tela.passo(13.5, 3.267, 0.286, tela.b1, tela.e, qsTrId("tju_video_passo3")),
            tela.passo(18, 3.267, 0, tela.e, tela.b1, qsTrId("tju_video_passo4"))
        ]
    }
}
