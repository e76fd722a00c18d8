import QtQuick
import QtQuick.Controls.Basic
import Bancada
import Bancada.Platform
import Bancada.Lab

// The frame of every measurement bench: the mat, the header with the menu button and the
// video link, the probe holders, the leads, the probes and the tutorial-video overlay.
// A bench adds its component with its terminals, its meter and the overlay's clip.
Rectangle {
    id: tela
    property var logic
    property string titulo
    property string video_titulo
    property string nome_timer: "Timer_video"
    property alias video_conteudo: video.conteudo
    width: 720
    height: 1280
    color: "#2d5a54"

    // An anti-static mat with its printed grid.
    Grade {
        objectName: "grade"
        x: 0; y: 140; width: 720; height: 1140
        passo: 40
        inicio_x: 20; inicio_y: 20
        cor: "#ffffff"
        opacity: 0.06
    }

    Suporte {
        objectName: "suporte_verm"
        z: 5
        ponto: tela.logic.suporte_verm
        cor: "#d32f2f"
    }
    Suporte {
        objectName: "suporte_preta"
        z: 5
        ponto: tela.logic.suporte_preta
        cor: "#15181b"
    }

    // Red lead first, then black; under the meter (z 10), so that a lead never crosses its digits.
    readonly property var medidor: logic.multimetro ?? logic.mult_analog
    readonly property rect caixa_medidor: medidor ? Qt.rect(medidor.pos.x + medidor.pega.x, medidor.pos.y + medidor.pega.y,
                                                             medidor.pega.width, medidor.pega.height)
                                                  : Qt.rect(0, 0, 0, 0)
    CaboMovel {
        objectName: "cabo_verm"
        z: 8
        inicio: tela.logic.cabo_verm_inicio
        fim: tela.logic.cabo_verm_fim
        coberto: tela.caixa_medidor
        cor: "#ff0000"
    }
    CaboMovel {
        objectName: "cabo_preto"
        z: 9
        inicio: tela.logic.cabo_preto_inicio
        fim: tela.logic.cabo_preto_fim
        coberto: tela.caixa_medidor
        cor: "#000000"
    }

    // Under an overlay (the tutorial, a bench's own panel) the bench is out of reach for keys and
    // screen readers as it is for a finger: only the header and the overlay stay in use.
    property bool painel_aberto: false
    readonly property bool coberta: video.visible || painel_aberto
    function cobre() {
        for (let i = 0; i < tela.children.length; ++i) {
            const c = tela.children[i]
            if (c !== video && c !== cabecalho && c.sobre_bancada === undefined) c.enabled = !tela.coberta
        }
    }
    onCobertaChanged: cobre()
    Component.onCompleted: cobre()

    ScreenHeader {
        id: cabecalho
        z: 25
        // A practice round puts its own question and answers here.
        visible: !tela.logic.pratica
        title: tela.titulo
        HomeButton {
            x: 24; y: 22
            onReleased: tela.logic.menu_released()
        }
        Button {
            id: link_video
            objectName: "link_video"
            x: 720 - width - 24; y: 22
            width: Theme.touch; height: Theme.touch
            padding: 16
            focusPolicy: Qt.TabFocus
            Keys.onReturnPressed: Acesso.aciona(link_video)
            Keys.onEnterPressed: Acesso.aciona(link_video)
            Accessible.onPressAction: Acesso.aciona(link_video)
            FocusRing {}
            Accessible.name: qsTrId("bancada_link_video")
            onReleased: tela.logic.link_video_released()
            contentItem: Image {
                source: "../ui/art/icons/play_video.svg"
                sourceSize: Qt.size(128, 128)
                fillMode: Image.PreserveAspectFit
            }
            background: Rectangle {
                radius: Theme.radius
                color: link_video.down ? Qt.darker(Theme.danger, 1.3) : Theme.danger
                border.color: Qt.darker(Theme.danger, 1.2); border.width: 3
            }
        }
    }

    Ponteira {
        objectName: "ponteirav"
        z: 30
        probe: tela.logic.ponteira_verm
        nome_corpo: "ponteiraVerm"
        nome_peca: "pontav"
        nome_ponta: "pontaV"
        cor: "#d32f2f"
        falada: tela.logic.ponteira_verm_falada
        onProxima: tela.logic.ponteira_proxima(probe.grupo)
    }
    Ponteira {
        objectName: "ponteiraPreta"
        z: 31
        probe: tela.logic.ponteira_preta
        nome_corpo: "ponteiraPreta"
        nome_peca: "cabo7"
        nome_ponta: "pontaP"
        cor: "#24272b"
        falada: tela.logic.ponteira_preta_falada
        onProxima: tela.logic.ponteira_proxima(probe.grupo)
    }

    VideoTutorial {
        id: video
        objectName: "video"
        z: 50
        logic: tela.logic
        titulo: tela.video_titulo
        nome_timer: tela.nome_timer
    }
}
