import QtQuick
import QtQuick.Controls.Basic
import Bancada

// The practice screen: the missions with what the learner has done, and a round on a real bench
// (the bench's own layout, loaded below a bar with the question and the answers).
Rectangle {
    id: root
    property var logic
    width: 720
    height: 1280
    color: Theme.background
    readonly property bool na_rodada: root.logic.bancada !== null

    // --- the list of missions
    Item {
        id: lista
        anchors.fill: parent
        visible: !root.na_rodada

        ScreenHeader { title: qsTrId("pratica_titulo") }
        HomeButton {
            x: 24; y: 22
            onReleased: root.logic.menu_released()
        }
        BackButton {
            x: 720 - width - 24; y: 22
            onReleased: root.logic.voltar_released()
        }

        Text {
            x: Theme.margin; y: 152
            width: 720 - 2 * Theme.margin
            height: 64
            text: qsTrId("pratica_subtitulo")
            color: Theme.ink_soft
            font.family: Theme.font_family
            font.pixelSize: Theme.text_small
            wrapMode: Text.WordWrap
            fontSizeMode: Text.Fit
            minimumPixelSize: 14
        }
        Text {
            objectName: "feitas"
            x: Theme.margin; y: 218
            width: 720 - 2 * Theme.margin
            height: 36
            text: qsTrId("pratica_feitas").arg(root.logic.feitas).arg(root.logic.missoes.length)
            color: Theme.ink
            font.family: Theme.font_family
            font.pixelSize: Theme.text_small
            font.bold: true
            fontSizeMode: Text.Fit
            minimumPixelSize: 14
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Flickable {
            objectName: "missoes"
            x: Theme.margin; y: 262
            width: 720 - 2 * Theme.margin
            height: 1280 - 262 - 12
            contentHeight: coluna.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: coluna
                width: parent.width
                spacing: 10
                Repeater {
                    model: root.logic.missoes
                    AppButton {
                        required property var modelData
                        objectName: modelData.nome
                        width: coluna.width
                        height: 100
                        caption_size: Theme.text_small
                        tint: modelData.feita ? Theme.ok : Theme.primary
                        text: modelData.titulo + "\n" + (modelData.feita
                              ? qsTrId("pratica_feita").arg(modelData.melhor)
                              : qsTrId("pratica_nao_feita"))
                        Accessible.name: modelData.titulo + ". " + (modelData.feita
                              ? qsTrId("pratica_feita").arg(modelData.melhor)
                              : qsTrId("pratica_nao_feita"))
                        onReleased: root.logic.missao_released(objectName)
                    }
                }
            }
        }
    }

    // --- a round: the bench as it is, in practice mode
    Loader {
        id: bancada
        objectName: "bancada"
        width: 720; height: 1280
        function carrega() {
            if (root.logic.bancada)
                setSource(root.logic.bancada_layout, { "logic": root.logic.bancada })
            else
                source = ""
        }
        Connections {
            target: root.logic
            function onRodada_changed() { bancada.carrega() }
        }
        Component.onCompleted: carrega()
        onLoaded: root.logic.bancada_pronta()
    }

    // The question and the answers, over the bench's header.
    Rectangle {
        objectName: "barra"
        visible: root.na_rodada
        z: 100
        width: 720; height: 140
        color: Theme.header
        MouseArea { anchors.fill: parent }

        BackButton {
            objectName: "sair"
            x: 12; y: 38
            width: Theme.touch_min; height: Theme.touch_min
            padding: 12
            Accessible.name: qsTrId("pratica_sair")
            onReleased: root.logic.sair_released()
        }
        Text {
            objectName: "pergunta"
            x: 88; y: 4
            width: 720 - 88 - 12; height: 44
            text: root.logic.pergunta
            color: Theme.header_ink
            font.family: Theme.font_family
            font.pixelSize: Theme.text_small
            fontSizeMode: Text.Fit
            minimumPixelSize: 12
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignVCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        // The colour code, on the benches whose part carries bands.
        AppButton {
            id: codigo
            objectName: "codigo_cores"
            visible: root.logic.com_codigo
            x: 88; y: 54
            width: visible ? 78 : 0; height: 78
            padding: 6
            icon_source: "../ui/art/icons/resistor.svg"
            tint: root.logic.codigo_aberto ? Theme.accent : Theme.primary
            Accessible.name: qsTrId("pratica_codigo")
            onReleased: root.logic.codigo_cores_released()
        }
        // Name the legs: the base is the leg tapped here, counted from the left.
        Row {
            id: pernas
            visible: root.logic.com_pernas
            x: 88; y: 54
            width: visible ? 3 * 64 + 2 * 6 : 0
            spacing: 6
            Repeater {
                model: 3
                AppButton {
                    required property int index
                    objectName: "perna_" + (index + 1)
                    width: 64; height: 78
                    padding: 4
                    caption_size: Theme.text_body
                    text: index + 1
                    tint: root.logic.base_escolhida === index ? Theme.accent : Theme.primary
                    enabled: !root.logic.respondida
                    Accessible.name: qsTrId("pratica_perna_base").arg(index + 1)
                    Accessible.checkable: true
                    Accessible.checked: root.logic.base_escolhida === index
                    onReleased: root.logic.perna_released(objectName)
                }
            }
        }
        Row {
            id: respostas
            x: 88 + (codigo.visible ? codigo.width + 8 : 0) + (pernas.visible ? pernas.width + 8 : 0); y: 54
            spacing: 8
            Repeater {
                model: root.logic.respostas
                AppButton {
                    required property var modelData
                    objectName: modelData.nome
                    width: (720 - respostas.x - 12 - 8 * (root.logic.respostas.length - 1)) / root.logic.respostas.length
                    height: 78
                    caption_size: Theme.text_small
                    tint: Theme.primary_dark
                    text: modelData.texto
                    enabled: root.logic.pode_responder
                    Accessible.name: qsTrId("pratica_responder").arg(text)
                    onReleased: {
                        const teclado = activeFocus
                        root.logic.resposta_released(objectName)
                        // Answered from the keyboard, the keys go on to the answer's card.
                        if (teclado) de_novo.forceActiveFocus(Qt.TabFocusReason)
                    }
                }
            }
        }
    }

    // The answer: right or not, and the reading that gave the part away.
    Rectangle {
        objectName: "cartao_resultado"
        visible: root.na_rodada && root.logic.respondida
        z: 100
        x: 20; y: 150
        width: 680; height: 300
        radius: 24
        color: Theme.surface
        border.color: root.logic.certa ? Theme.ok : Theme.danger
        border.width: 4
        MouseArea { anchors.fill: parent }

        Text {
            objectName: "resultado"
            x: 24; y: 16
            width: parent.width - 48; height: 180
            text: root.logic.resultado
            color: Theme.ink
            font.family: Theme.font_family
            font.pixelSize: Theme.text_small
            wrapMode: Text.WordWrap
            fontSizeMode: Text.Fit
            minimumPixelSize: 12
            verticalAlignment: Text.AlignVCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            objectName: "sequencia"
            x: 24; y: 196
            width: 300; height: 30
            text: qsTrId("pratica_sequencia").arg(root.logic.sequencia)
            color: Theme.ink_soft
            font.family: Theme.font_family
            font.pixelSize: Theme.text_small
            fontSizeMode: Text.Fit
            minimumPixelSize: 12
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        AppButton {
            id: de_novo
            objectName: "de_novo"
            x: 24; y: 228
            width: 300; height: Theme.touch_min
            caption_size: Theme.text_small
            tint: Theme.primary
            text: qsTrId("pratica_de_novo")
            onReleased: root.logic.de_novo_released()
        }
        AppButton {
            objectName: "outra_missao"
            x: 356; y: 228
            width: 300; height: Theme.touch_min
            caption_size: Theme.text_small
            flat_style: true
            text: qsTrId("pratica_outra")
            onReleased: root.logic.sair_released()
        }
    }

    // The colour code over the bench, each colour with its digit, multiplier and tolerance.
    Rectangle {
        objectName: "codigo"
        visible: root.na_rodada && root.logic.codigo_aberto
        z: 101
        x: 20; y: 150
        width: 680; height: 12 * 44 + 96
        radius: 24
        color: Theme.surface
        border.color: Theme.line; border.width: 2
        MouseArea { anchors.fill: parent }
        Text {
            x: 24; y: 16
            width: parent.width - 48; height: 48
            text: qsTrId("pratica_codigo_titulo")
            color: Theme.ink
            font.family: Theme.font_family
            font.pixelSize: Theme.text_body
            font.bold: true
            fontSizeMode: Text.Fit
            minimumPixelSize: 14
            verticalAlignment: Text.AlignVCenter
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Column {
            x: 24; y: 72
            Repeater {
                model: root.logic.legenda
                Row {
                    required property var modelData
                    height: 44
                    spacing: 16
                    Rectangle {
                        width: 56; height: 32
                        anchors.verticalCenter: parent.verticalCenter
                        radius: 6
                        color: parent.modelData.cor
                        border.color: Theme.line; border.width: 2
                    }
                    Text {
                        width: 220; height: 44
                        text: parent.modelData.nome
                        color: Theme.ink
                        font.family: Theme.font_family
                        font.pixelSize: Theme.text_small
                        fontSizeMode: Text.Fit
                        minimumPixelSize: 12
                        verticalAlignment: Text.AlignVCenter
                        Accessible.role: Accessible.StaticText
                        Accessible.name: parent.modelData.falada
                    }
                    Text {
                        width: 60; height: 44
                        text: parent.modelData.digito
                        color: Theme.ink_soft
                        font.family: Theme.font_family
                        font.pixelSize: Theme.text_small
                        fontSizeMode: Text.Fit
                        minimumPixelSize: 12
                        verticalAlignment: Text.AlignVCenter
                        Accessible.ignored: true
                    }
                    Text {
                        width: 130; height: 44
                        text: parent.modelData.multiplicador
                        color: Theme.ink_soft
                        font.family: Theme.font_family
                        font.pixelSize: Theme.text_small
                        fontSizeMode: Text.Fit
                        minimumPixelSize: 12
                        verticalAlignment: Text.AlignVCenter
                        Accessible.ignored: true
                    }
                    Text {
                        width: 140; height: 44
                        text: parent.modelData.tolerancia
                        color: Theme.ink_soft
                        font.family: Theme.font_family
                        font.pixelSize: Theme.text_small
                        fontSizeMode: Text.Fit
                        minimumPixelSize: 12
                        verticalAlignment: Text.AlignVCenter
                        Accessible.ignored: true
                    }
                }
            }
        }
    }
}
