import QtQuick
import QtQuick.Controls.Basic
import Bancada
import Bancada.Platform

// Live circuits: a breadboard with a battery (or a transformer), a switch and the circuit of the
// chosen tab, and the benches' digital meter with its third jack (10 A) and a fuse to replace.
TelaMedicao {
    id: tela
    titulo: qsTrId("circuitos_vivos_titulo")
    video_titulo: qsTrId("circuitos_vivos_titulo")
    // How to measure here, step by step, in place of a clip.
    video_conteudo: Item {
        anchors.fill: parent
        Flickable {
            id: passos
            anchors.fill: parent
            anchors.margins: 28
            contentHeight: passos_texto.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Text {
                id: passos_texto
                width: parent.width
                text: qsTrId("circuitos_vivos_tutorial")
                textFormat: Text.StyledText
                wrapMode: Text.WordWrap
                color: "#e8f1ee"
                font.family: Theme.font_family
                font.pixelSize: Theme.text_px(24)
                lineHeight: 1.15
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
        RolagemTeclado { alvo: passos }
    }

    // A point a tip can touch: a tinned pad under the contact area.
    component Ponto: ContatoTerminal {
        logic: tela.logic
        Rectangle {
            anchors.centerIn: parent
            width: 22; height: 22; radius: 11
            color: "#d9dde1"; border.color: "#6b747c"; border.width: 3
        }
    }
    // A part's value: a "−" and a value button that steps up through its choices.
    component Valor: Row {
        id: valor
        property string nome
        property bool compacto: false   // room for the value alone: taps step up and wrap
        spacing: 6
        CvBotao {
            visible: !valor.compacto
            objectName: valor.nome + "_menos"
            rotulo: "\u2212"
            falado: qsTrId("circuitos_valor_menos").arg(tela.logic.valores_falados[valor.nome] ?? "")
            onReleased: tela.logic.valor_tapped(valor.nome, -1)
        }
        CvBotao {
            objectName: valor.nome
            rotulo: tela.logic.valores[valor.nome] ?? ""
            falado: tela.logic.valores_falados[valor.nome] ?? ""
            onReleased: tela.logic.valor_tapped(valor.nome, 1)
        }
    }
    component Ligacao: CvLigacao {
        aberta: tela.logic.ligacoes[objectName] ?? false
        falado: qsTrId("circuitos_ligacao_falada")
        onReleased: tela.logic.ligacao_tapped(objectName)
    }
    component Chave: CvChave {
        fechada: tela.logic.chaves[objectName] ?? false
        falado: qsTrId("circuitos_chave_falada")
        onReleased: tela.logic.chave_tapped(objectName)
    }
    // The battery, its switch and the ground rail that every DC circuit shares.
    component Fonte: Item {
        anchors.fill: parent
        CvBateria { x: 0; y: 100 }
        Valor { nome: "valor_bateria"; x: -4; y: 258 }
        CvFio { a: Qt.point(31, 100); b: Qt.point(31, 40) }
        CvFio { a: Qt.point(31, 40); b: Qt.point(100, 40) }
        CvFio { a: Qt.point(200, 40); b: Qt.point(250, 40) }
        Chave { objectName: "chave"; a: Qt.point(100, 40); b: Qt.point(200, 40) }
        CvFio { a: Qt.point(71, 100); b: Qt.point(71, 72) }
        CvFio { a: Qt.point(71, 72); b: Qt.point(150, 72) }
        CvFio { a: Qt.point(150, 72); b: Qt.point(150, 322) }
        CvFio { a: Qt.point(150, 322); b: Qt.point(660, 322) }
        Ponto { objectName: "ponto_bateria_mais"; ponto: Qt.point(31, 40) }
        Ponto { objectName: "ponto_mais"; ponto: Qt.point(250, 40) }
    }

    TabBar {
        id: abas
        objectName: "circuitos"
        x: 0; y: 142
        width: 720; height: 64
        currentIndex: tela.logic.circuito
        onCurrentIndexChanged: tela.logic.circuitos_activated(currentIndex)
        background: Rectangle { color: "#1f403b" }
        Repeater {
            model: tela.logic.abas
            TabButton {
                required property int index
                required property string modelData
                objectName: "circuito" + index
                height: 64
                focusPolicy: Qt.TabFocus
                FocusRing {}
                Accessible.name: modelData
                contentItem: Text {
                    text: parent.modelData
                    color: parent.checked ? "#1b1f23" : "#e8f1ee"
                    font.family: Theme.font_family
                    font.pixelSize: Theme.text_px(18)
                    font.bold: true
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 11
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle { color: parent.checked ? "#ffd21f" : "transparent" }
            }
        }
    }

    // The breadboard.
    Rectangle {
        id: placa
        objectName: "placa"
        x: 10; y: 212
        width: 700; height: 342
        radius: 14
        color: "#f1ede4"
        border.color: "#c8c1b1"; border.width: 2
        Repeater {
            model: 9
            Rectangle {
                required property int index
                x: 16; y: 18 + index * 40; width: 668; height: 2
                color: "#ded7c7"
            }
        }

        Loader {
            x: 10; y: 0
            width: 680; height: 342
            sourceComponent: [divisor, led, zener, transistor, alta, transformador][tela.logic.circuito]
        }
    }

    Component {
        id: divisor
        Item {
            Fonte {}
            Ligacao { objectName: "ligacao_r1"; a: Qt.point(250, 40); b: Qt.point(530, 40) }
            CvResistor { topo: Qt.point(530, 40); base: Qt.point(530, 160) }
            CvFio { a: Qt.point(530, 160); b: Qt.point(530, 190) }
            CvFio { a: Qt.point(530, 175); b: Qt.point(620, 175) }
            CvResistor { topo: Qt.point(530, 190); base: Qt.point(530, 322) }
            Valor { nome: "valor_r1"; x: 290; y: 80 }
            Valor { nome: "valor_r2"; x: 290; y: 220 }
            Ponto { objectName: "ponto_r1_topo"; ponto: Qt.point(530, 40) }
            Ponto { objectName: "ponto_meio"; ponto: Qt.point(620, 175) }
            Ponto { objectName: "ponto_terra"; ponto: Qt.point(660, 322) }
        }
    }
    Component {
        id: led
        Item {
            Fonte {}
            Ligacao { objectName: "ligacao_led"; a: Qt.point(250, 40); b: Qt.point(530, 40) }
            CvResistor { topo: Qt.point(530, 40); base: Qt.point(530, 165) }
            CvFio { a: Qt.point(530, 165); b: Qt.point(620, 165) }
            CvLed {
                anodo: Qt.point(530, 165); catodo: Qt.point(530, 322)
                cor: tela.logic.cor_led
                brilho: tela.logic.brilho["led"] ?? 0
            }
            Valor { nome: "valor_r1"; x: 290; y: 80 }
            Valor { nome: "valor_led"; x: 290; y: 220 }
            Ponto { objectName: "ponto_r1_topo"; ponto: Qt.point(530, 40) }
            Ponto { objectName: "ponto_led_anodo"; ponto: Qt.point(620, 165) }
            Ponto { objectName: "ponto_terra"; ponto: Qt.point(660, 322) }
        }
    }
    Component {
        id: zener
        Item {
            Fonte {}
            Ligacao { objectName: "ligacao_zener"; a: Qt.point(250, 40); b: Qt.point(380, 40) }
            CvFio { a: Qt.point(380, 40); b: Qt.point(440, 40) }
            CvResistor { topo: Qt.point(440, 40); base: Qt.point(440, 124) }
            CvFio { a: Qt.point(440, 124); b: Qt.point(480, 124) }
            CvZener { catodo: Qt.point(440, 124); anodo: Qt.point(440, 322) }
            Ligacao { objectName: "ligacao_carga"; a: Qt.point(480, 124); b: Qt.point(640, 124) }
            CvFio { a: Qt.point(640, 124); b: Qt.point(640, 160) }
            Chave { objectName: "chave_carga"; a: Qt.point(590, 205); b: Qt.point(690, 205); rotation: 90 }
            CvResistor { topo: Qt.point(640, 250); base: Qt.point(640, 322) }
            // Values where no probe resting on a point hangs.
            Valor { nome: "valor_rs"; x: 158; y: 258 }
            Valor { nome: "valor_rl"; x: 516; y: 262; compacto: true }
            Ponto { objectName: "ponto_rs_topo"; ponto: Qt.point(380, 40) }
            Ponto { objectName: "ponto_saida"; ponto: Qt.point(480, 124) }
            Ponto { objectName: "ponto_carga"; ponto: Qt.point(640, 124) }
            Ponto { objectName: "ponto_terra"; ponto: Qt.point(660, 322) }
        }
    }
    Component {
        id: transistor
        Item {
            Fonte {}
            CvFio { a: Qt.point(250, 40); b: Qt.point(640, 40) }
            // The LED's chain and the collector stay in the board's top rows: a probe resting on
            // them hangs over the board, not over the lesson line below it.
            CvResistor { topo: Qt.point(370, 40); base: Qt.point(370, 80) }
            CvLed {
                anodo: Qt.point(370, 80); catodo: Qt.point(370, 124)
                cor: tela.logic.cor_led
                brilho: tela.logic.brilho["led"] ?? 0
            }
            CvFio { a: Qt.point(370, 80); b: Qt.point(290, 80) }
            CvFio { a: Qt.point(290, 80); b: Qt.point(290, 118) }
            Ligacao { objectName: "ligacao_coletor"; a: Qt.point(370, 124); b: Qt.point(460, 124) }
            CvFio { a: Qt.point(460, 124); b: Qt.point(460, 190) }
            // Legs C, B, E from the left: the base's jumper crosses over the emitter's wire.
            CvTransistor { x: 437; y: 130 }
            CvFio { a: Qt.point(504, 226); b: Qt.point(504, 322) }
            CvFio { a: Qt.point(482, 226); b: Qt.point(482, 244) }
            CvFio { a: Qt.point(482, 244); b: Qt.point(640, 244) }
            Chave { objectName: "chave_base"; a: Qt.point(590, 100); b: Qt.point(690, 100); rotation: 90 }
            CvResistor { topo: Qt.point(640, 150); base: Qt.point(640, 244) }
            Valor { nome: "valor_rc"; x: 158; y: 258; compacto: true }
            Valor { nome: "valor_rb"; x: 532; y: 140; compacto: true }
            Ponto { objectName: "ponto_led_anodo"; ponto: Qt.point(290, 118) }
            Ponto { objectName: "ponto_led_catodo"; ponto: Qt.point(370, 124) }
            Ponto { objectName: "ponto_coletor"; ponto: Qt.point(460, 124) }
            Ponto { objectName: "ponto_base"; ponto: Qt.point(640, 244) }
            Ponto { objectName: "ponto_terra"; ponto: Qt.point(660, 322) }
        }
    }
    Component {
        id: alta
        Item {
            Fonte {}
            Ligacao { objectName: "ligacao_r1"; a: Qt.point(250, 40); b: Qt.point(530, 40) }
            CvResistor { topo: Qt.point(530, 40); base: Qt.point(530, 160) }
            CvFio { a: Qt.point(530, 160); b: Qt.point(530, 190) }
            CvFio { a: Qt.point(530, 175); b: Qt.point(620, 175) }
            CvResistor { topo: Qt.point(530, 190); base: Qt.point(530, 322) }
            Text { x: 330; y: 96; text: tela.logic.valores["valor_r1"] ?? ""; font.pixelSize: Theme.text_px(22); font.bold: true; color: "#1b1f23" }
            Text { x: 330; y: 236; text: tela.logic.valores["valor_r2"] ?? ""; font.pixelSize: Theme.text_px(22); font.bold: true; color: "#1b1f23" }
            Ponto { objectName: "ponto_r1_topo"; ponto: Qt.point(530, 40) }
            Ponto { objectName: "ponto_meio"; ponto: Qt.point(620, 175) }
            Ponto { objectName: "ponto_terra"; ponto: Qt.point(660, 322) }
        }
    }
    Component {
        id: transformador
        Item {
            CvTrafo { x: 0; y: 60 }
            CvFio { a: Qt.point(160, 110); b: Qt.point(230, 110) }
            CvFio { a: Qt.point(230, 110); b: Qt.point(230, 40) }
            Chave { objectName: "chave"; a: Qt.point(230, 40); b: Qt.point(330, 40) }
            CvFio { a: Qt.point(330, 40); b: Qt.point(380, 40) }
            Ligacao { objectName: "ligacao_lampada"; a: Qt.point(380, 40); b: Qt.point(520, 40) }
            CvFio { a: Qt.point(520, 40); b: Qt.point(600, 40) }
            CvLampada { a: Qt.point(600, 40); b: Qt.point(600, 322); brilho: tela.logic.brilho["lampada"] ?? 0 }
            CvFio { a: Qt.point(160, 230); b: Qt.point(230, 230) }
            CvFio { a: Qt.point(230, 230); b: Qt.point(230, 322) }
            CvFio { a: Qt.point(230, 322); b: Qt.point(640, 322) }
            Ponto { objectName: "ponto_secundario_a"; ponto: Qt.point(380, 40) }
            Ponto { objectName: "ponto_lampada"; ponto: Qt.point(520, 40) }
            Ponto { objectName: "ponto_secundario_b"; ponto: Qt.point(640, 322) }
        }
    }

    // What the circuit teaches now, or why the meter shows what it shows. Over the leads, so
    // that none runs through its words, and left of the column where probes on the low points
    // hang.
    Rectangle {
        x: 10; y: 556; width: 600; height: 50
        z: 9.5
        color: "#2d5a54"
    }
    Text {
        objectName: "licao"
        x: 20; y: 556; z: 9.6
        width: 585; height: 50
        text: tela.logic.licao
        wrapMode: Text.WordWrap
        color: "#e8f1ee"
        font.family: Theme.font_family
        font.pixelSize: Theme.text_px(17)
        fontSizeMode: Text.Fit
        minimumPixelSize: 11
        verticalAlignment: Text.AlignVCenter
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Multimetro {
        id: medidor
        objectName: "multimetro"
        meter: tela.logic.multimetro

        // The 10 A jack, left of VΩmA.
        Item {
            objectName: "borne_10A"
            x: tela.logic.jack_10A.x - 30; y: tela.logic.jack_10A.y - 30
            width: 60; height: 60
            Borne { cor: tela.logic.plugue_10A ? "#d32f2f" : "#1b1e22"; rotulo: "10A" }
        }
        Item {
            objectName: "borne_VOmA"
            x: tela.logic.multimetro.proton.x - 30; y: tela.logic.multimetro.proton.y - 30
            width: 60; height: 60
            // The meter draws its plug here; with the plug in 10 A the jack is an empty hole.
            Rectangle {
                visible: tela.logic.plugue_10A
                x: 9; y: 9; width: 42; height: 42; radius: 21
                color: "#1b1e22"
                border.color: "#4b545c"; border.width: 2
            }
        }
        // The red lead's plug, in the jack the logic says; dragged to the other one.
        Rectangle {
            id: plugue
            objectName: "plugue_vermelho"
            readonly property point casa: tela.logic.plugue_10A ? tela.logic.jack_10A : tela.logic.multimetro.proton
            x: casa.x - 26; y: casa.y - 26
            width: 52; height: 52; radius: 26
            z: 2
            color: "#c62828"
            border.color: "#7f0000"; border.width: 4
            activeFocusOnTab: true
            FocusRing {}
            Accessible.role: Accessible.Button
            Accessible.name: tela.logic.plugue_10A ? qsTrId("circuitos_plugue_10A") : qsTrId("circuitos_plugue_VOmA")
            Accessible.onPressAction: tela.logic.plugue_trocar()
            Keys.onSpacePressed: tela.logic.plugue_trocar()
            Keys.onReturnPressed: tela.logic.plugue_trocar()
            Rectangle { anchors.centerIn: parent; width: 20; height: 20; radius: 10; color: "#ff8a80" }
            // While held the plug follows the finger; where it is let go, the logic decides.
            property point arrasto: Qt.point(0, 0)
            transform: Translate { x: plugue.arrasto.x; y: plugue.arrasto.y }
            MouseArea {
                id: pega
                anchors.fill: parent
                anchors.margins: -8
                property point inicio
                // In the meter's coordinates, which the plug's own shift does not move.
                onPressed: (mouse) => { pega.inicio = pega.mapToItem(medidor, mouse.x, mouse.y) }
                onPositionChanged: (mouse) => {
                    const p = pega.mapToItem(medidor, mouse.x, mouse.y)
                    plugue.arrasto = Qt.point(p.x - pega.inicio.x, p.y - pega.inicio.y)
                }
                onReleased: (mouse) => {
                    const solto = pega.mapToItem(tela, mouse.x, mouse.y)
                    plugue.arrasto = Qt.point(0, 0)
                    tela.logic.plugue_solto(solto)
                }
                onCanceled: plugue.arrasto = Qt.point(0, 0)
            }
        }

        // A message over the display in place of a number.
        Rectangle {
            objectName: "aviso"
            x: -204; y: -329; width: 408; height: 86; radius: 6
            visible: tela.logic.aviso !== ""
            color: "#b7c0aa"
            property string text: tela.logic.aviso
            Text {
                anchors.fill: parent
                anchors.margins: 6
                text: tela.logic.aviso
                wrapMode: Text.WordWrap
                color: "#1c211b"
                font.family: Theme.font_family
                font.pixelSize: Theme.text_px(17)
                font.bold: true
                fontSizeMode: Text.Fit
                minimumPixelSize: 10
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                Accessible.ignored: true  // the display speaks it
            }
        }
        // What the meter's display says to a reader (it speaks it itself), for scripts.
        Item {
            objectName: "leitura"
            property string text: tela.logic.leitura_falada
        }
    }

    CvBotao {
        objectName: "trocar_fusivel"
        // Beside the case, as wide as the margin allows: "bezpiecznik" is one long word.
        x: 613; y: 1120
        width: 104; height: 120
        padding: 3
        rotulo: qsTrId("circuitos_trocar_fusivel")
        fundo: tela.logic.fusivel_ok ? "#e8eaec" : "#ffb454"
        contentItem: Text {
            text: qsTrId("circuitos_trocar_fusivel")
            wrapMode: Text.WordWrap
            color: "#1b1f23"
            font.family: Theme.font_family
            font.pixelSize: Theme.text_px(16)
            font.bold: true
            fontSizeMode: Text.Fit
            minimumPixelSize: 10
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        onReleased: tela.logic.trocar_fusivel_released()
    }
}
