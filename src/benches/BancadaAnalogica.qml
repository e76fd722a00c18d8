import QtQuick
import QtQuick.Controls.Basic
import Bancada
import Bancada.Platform

// The frame of the benches with the analog multimeter: a bar with the way back to the lesson,
// the condition drop-down and the information button; the meter; the information panel.
// A bench adds its component with the legs `gate`, `a1`, `a2` and the overlay's clip.
TelaMedicao {
    id: tela
    painel_aberto: painel.visible
    // The drop-down's texts: the logic's, unless the layout labels them.
    property var condicao_textos: logic.condicao_textos
    property string info_titulo
    property string info_texto

    // The bar stands at the right: the component takes the top left.
    BackButton {
        x: 290; y: 150
        width: Theme.touch_min; height: Theme.touch_min
        padding: 12
        z: 6
        // A practice round has its own way back, above the bench.
        visible: !tela.logic.pratica
        onReleased: tela.logic.voltar_released()
    }

    Condicao {
        x: 364; y: 150
        z: 6
        logic: tela.logic
        textos: tela.condicao_textos
    }

    Button {
        id: informacao
        objectName: "informacao"
        x: 636; y: 222
        z: 6
        width: Theme.touch_min; height: Theme.touch_min
        focusPolicy: Qt.TabFocus
        Keys.onReturnPressed: Acesso.aciona(informacao)
        Keys.onEnterPressed: Acesso.aciona(informacao)
        Accessible.onPressAction: Acesso.aciona(informacao)
        FocusRing {}
        Accessible.name: qsTrId("bancada_informacao")
        onReleased: tela.logic.informacao_released()
        contentItem: Text {
            text: "i"
            color: "#ffffff"
            font.family: "DejaVu Serif"
            font.pixelSize: 36  // a sign, not a text
            font.bold: true
            font.italic: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            radius: width / 2
            color: informacao.down ? Theme.primary_dark : Theme.primary
            border.color: Theme.primary_dark; border.width: 3
        }
    }

    MultimetroAnalogico {
        objectName: "mult_analog"
        meter: tela.logic.mult_analog
    }

    // The information panel: it slides in over the bench and out again.
    Item {
        id: painel
        objectName: "painel_inf"
        readonly property bool sobre_bancada: true
        property string animation: tela.logic.anim_inf.current
        property string animation_log: tela.logic.anim_inf.animation_log
        x: 0; y: 140
        z: 45
        width: 720; height: 1140
        visible: false
        opacity: 0

        // Built the first time it opens: most visits never read it, and its text is long.
        property bool pedido: false
        onVisibleChanged: if (visible) pedido = true
        Loader {
            anchors.fill: parent
            active: painel.pedido
            // A Loader is a focus scope: the close button has the keyboard only while it holds it.
            focus: painel.visible
            sourceComponent: Item {
                id: conteudo_inf
                MouseArea { anchors.fill: parent }
                Rectangle { anchors.fill: parent; color: "#0b1418"; opacity: 0.6 }

                CartaoPainel {
                    id: cartao
                    x: 30; y: 40 + painel.deslize
                    width: 660; height: 1040
                    titulo: tela.info_titulo
                    nome_fechar: "fechar_inf"
                    segura_teclado: painel.visible
                    onFechar: tela.logic.fechar_inf_released()

                    Flickable {
                        id: texto_inf
                        x: 32; y: 140
                        width: parent.width - 64; height: parent.height - 172
                        contentHeight: corpo.height
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        Text {
                            id: corpo
                            objectName: "texto_inf"
                            width: parent.width
                            text: tela.info_texto
                            textFormat: Text.RichText
                            color: Theme.ink
                            font.family: Theme.font_family
                            font.pixelSize: Theme.text_px(23)
                            lineHeight: 1.1
                            wrapMode: Text.WordWrap
                        }
                    }
                    RolagemTeclado { alvo: texto_inf }
                }
            }
        }
        property real deslize: 80
    }

    SequentialAnimation {
        id: inform
        PropertyAction { target: painel; property: "visible"; value: true }
        ParallelAnimation {
            NumberAnimation { target: painel; property: "opacity"; to: 1; duration: 300; easing.type: Easing.OutQuad }
            NumberAnimation { target: painel; property: "deslize"; to: 0; duration: 300; easing.type: Easing.OutCubic }
        }
    }
    SequentialAnimation {
        id: inform_out
        ParallelAnimation {
            NumberAnimation { target: painel; property: "opacity"; to: 0; duration: 250; easing.type: Easing.InQuad }
            NumberAnimation { target: painel; property: "deslize"; to: 80; duration: 250; easing.type: Easing.InQuad }
        }
        PropertyAction { target: painel; property: "visible"; value: false }
    }
    AnimationMap {
        player: tela.logic.anim_inf
        animations: ({ "inform": inform, "inform_out": inform_out })
    }
}
