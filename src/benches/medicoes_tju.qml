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

    PernaAnalogica { objectName: "gate"; logic: tela.logic; rotulo: "E"; ponta: Qt.point(84, 262) }
    PernaAnalogica { objectName: "a1"; logic: tela.logic; rotulo: "B1"; ponta: Qt.point(162, 262) }
    PernaAnalogica { objectName: "a2"; logic: tela.logic; rotulo: "B2"; ponta: Qt.point(240, 262) }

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
