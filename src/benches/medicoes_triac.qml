import QtQuick
import Bancada

// The TRIAC bench: the gate junction between G and MT1 on x1, then the trigger test.
BancadaTiristor {
    id: tela
    titulo: qsTrId("medicoes_triac_titulo")
    video_titulo: qsTrId("medicoes_triac_video_titulo")
    marca: "TRIAC"
    rotulos: ["MT1", "MT2", "G"]
    info_titulo: qsTrId("medicoes_triac_info_titulo")
    info_texto: qsTrId("medicoes_triac_info")

    function passo(t, knob, agulha, verm, preta, chave, texto) {
        return { t: t, knob: knob, agulha: agulha, verm: verm, preta: preta, chave: chave, texto: texto }
    }
    readonly property point r_verm: Qt.point(70, 320)
    readonly property point r_preta: Qt.point(530, 320)
    readonly property point mt1: Qt.point(240, 250)
    readonly property point mt2: Qt.point(300, 250)
    readonly property point g: Qt.point(360, 250)

    video_conteudo: ClipAnalogico {
        logic: tela.logic
        peca: "triac"
        duracao: 24
        passos: [
            tela.passo(0, -1.122, 0, tela.r_verm, tela.r_preta, false, qsTrId("triac_video_passo1")),
            tela.passo(1, 2.31, 0, tela.r_verm, tela.r_preta, false, qsTrId("triac_video_passo1")),
            tela.passo(4, 2.31, 0, tela.g, tela.mt1, false, qsTrId("triac_video_passo2")),
            tela.passo(5.5, 2.31, 0.667, tela.g, tela.mt1, false, qsTrId("triac_video_passo2")),
            tela.passo(10, 2.31, 0, tela.mt1, tela.mt2, false, qsTrId("triac_video_passo3")),
            tela.passo(14, 2.31, 0.833, tela.mt1, tela.mt2, true, qsTrId("triac_video_passo4")),
            tela.passo(16, 2.31, 0.833, tela.mt1, tela.mt2, false, qsTrId("triac_video_passo4")),
            tela.passo(21, 2.31, 0, tela.r_verm, tela.mt2, false, qsTrId("triac_video_passo5"))
        ]
    }
}
