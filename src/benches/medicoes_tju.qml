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

    UjtArte {
        x: 230; y: 222
    }

    // Lamp across the two bases.
    FioCircuito { pontos: [Qt.point(150, 352), Qt.point(150, 456), Qt.point(300, 456)] }
    FioCircuito { pontos: [Qt.point(168, 330), Qt.point(200, 330), Qt.point(200, 200), Qt.point(470, 200),
                           Qt.point(470, 456), Qt.point(360, 456)] }
    LampadaTeste {
        objectName: "lampada"
        x: 110; y: 236
        acesa: tela.logic.mult_analog.led
    }

    PernaAnalogica { objectName: "gate"; logic: tela.logic; rotulo: "E"; x: 218; y: 404 }
    PernaAnalogica { objectName: "a1"; logic: tela.logic; rotulo: "B1"; x: 278; y: 404 }
    PernaAnalogica { objectName: "a2"; logic: tela.logic; rotulo: "B2"; x: 338; y: 404 }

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
            tela.passo(12, 3.267, 0, tela.e, tela.b1, qsTrId("tju_video_passo3")),
            tela.passo(13.5, 3.267, 0.286, tela.e, tela.b1, qsTrId("tju_video_passo3")),
            tela.passo(18, 3.267, 0, tela.b1, tela.e, qsTrId("tju_video_passo4"))
        ]
    }
}
