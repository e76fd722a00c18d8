import QtQuick
import Bancada

// The SCR bench: the gate junction on x1, then the trigger test. Its tutorial clip carries
// captions, timed by the logic.
BancadaTiristor {
    id: tela
    titulo: qsTrId("medicoes_SCR_titulo")
    video_titulo: qsTrId("medicoes_SCR_video_titulo")
    marca: "SCR"
    rotulos: ["K", "A", "G"]
    condicao_textos: [qsTrId("SCR_good_condition"), qsTrId("SCR_burned"), qsTrId("Short_SCR")]
    info_titulo: qsTrId("medicoes_SCR_info_titulo")
    info_texto: qsTrId("medicoes_SCR_info")

    function passo(t, knob, agulha, verm, preta, chave) {
        return { t: t, knob: knob, agulha: agulha, verm: verm, preta: preta, chave: chave }
    }
    readonly property point r_verm: Qt.point(70, 320)
    readonly property point r_preta: Qt.point(530, 320)
    readonly property point k: Qt.point(240, 250)
    readonly property point a: Qt.point(300, 250)
    readonly property point g: Qt.point(360, 250)

    video_conteudo: ClipAnalogico {
        logic: tela.logic
        peca: "scr"
        animacao: "video"
        duracao: 46
        legenda: tela.logic.legenda_scr
        nome_quadro: "quadro_leg"
        nome_legenda: "legenda_scr"
        passos: [
            tela.passo(0, -1.122, 0, tela.r_verm, tela.r_preta, false),
            tela.passo(3, 2.31, 0, tela.r_verm, tela.r_preta, false),
            tela.passo(6, 2.31, 0, Qt.point(120, 300), Qt.point(480, 300), false),
            tela.passo(8, 2.31, 0, tela.k, tela.g, false),
            tela.passo(10, 2.31, 0.667, tela.k, tela.g, false),
            tela.passo(18, 2.31, 0.667, tela.g, tela.k, false),
            tela.passo(20, 2.31, 0, tela.g, tela.k, false),
            tela.passo(26, 2.31, 0, tela.r_verm, tela.r_preta, false),
            tela.passo(30, 2.31, 0, tela.k, tela.a, false),
            tela.passo(33, 2.31, 0.833, tela.k, tela.a, true),
            tela.passo(35, 2.31, 0.833, tela.k, tela.a, false),
            tela.passo(40, 2.64, 1, tela.k, tela.a, false),
            tela.passo(44, -1.122, 0, tela.r_verm, tela.r_preta, false)
        ]

        Item {
            objectName: "Timer_legenda"
            visible: false
            property real time_left: tela.logic.timer_legenda.time_left
            property real wait_time: tela.logic.timer_legenda.wait_time
            property bool running: tela.logic.timer_legenda.running
        }
    }
}
