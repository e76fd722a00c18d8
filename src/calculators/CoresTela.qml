import QtQuick
import QtQuick.Controls.Basic
import Bancada

// The colour-code calculator's page: the two parts with their readings on top and the colour
// chart below, one column per band and one row per colour. The three colour-code screens are
// this page with their own title, part, unit and way back.
Rectangle {
    id: tela
    property var logic
    property string titulo: ""
    property bool cinco_primeiro: false    // the five-band part is the one in front
    property string unidade: "\u03a9"       // after the prefix of a reading
    property string unidade_textos: "\u03a9" // after "digits × multiplier"
    property int espaco_prefixo: 8
    property color corpo: "#e4c99b"
    property bool osso: true
    property bool com_voltar: true         // the back button; else the menu button
    color: Theme.background

    readonly property int margem: 16
    readonly property int largura: 720 - 2 * margem
    // The front card and the one behind it.
    readonly property int frente_y: 122
    readonly property int frente_h: 182
    readonly property int tras_y: 312
    readonly property int tras_h: 140
    readonly property int quatro_y: cinco_primeiro ? tras_y : frente_y
    readonly property int cinco_y: cinco_primeiro ? frente_y : tras_y
    readonly property int grade_y: 500
    readonly property int linha_h: 64
    readonly property real coluna_w: largura / 5

    ScreenHeader {
        height: 112
        title: tela.titulo
    }

    // Only the screen's own way back is built: the back button or the menu button.
    Loader {
        x: 12; y: 8
        sourceComponent: tela.com_voltar ? voltar : menu
    }
    Component {
        id: voltar
        BackButton { onReleased: tela.logic.voltar_released() }
    }
    Component {
        id: menu
        HomeButton { onReleased: tela.logic.menu_released() }
    }

    // The cards behind the parts and their readings.
    component Cartao: Rectangle {
        property bool frente: true
        property string legenda: ""
        x: tela.margem
        width: tela.largura
        radius: Theme.radius
        color: Theme.surface
        border.width: frente ? 3 : 2
        border.color: frente ? Theme.accent : Theme.line
        Text {
            x: 20; y: parent.frente ? 12 : 10
            text: parent.legenda
            color: Theme.ink_soft
            font.family: Theme.font_family
            font.pixelSize: parent.frente ? 22 : 19
            font.bold: true
        }
    }

    Cartao {
        y: tela.quatro_y
        height: tela.cinco_primeiro ? tela.tras_h : tela.frente_h
        frente: !tela.cinco_primeiro
        legenda: qsTrId("calc_cores_4faixas")
    }
    Cartao {
        y: tela.cinco_y
        height: tela.cinco_primeiro ? tela.frente_h : tela.tras_h
        frente: tela.cinco_primeiro
        legenda: qsTrId("calc_cores_5faixas")
    }

    CoresDesenho {
        objectName: "resistor"
        pintura: tela.logic.resistor
        cinco: false
        corpo: tela.corpo
        osso: tela.osso
        x: tela.margem + 12
        y: tela.quatro_y + (tela.cinco_primeiro ? 36 : 42)
        width: tela.cinco_primeiro ? 310 : 376
        height: tela.cinco_primeiro ? 90 : 108
    }
    CoresDesenho {
        objectName: "resistor1"
        pintura: tela.logic.resistor1
        cinco: true
        corpo: tela.corpo
        osso: tela.osso
        x: tela.margem + 12
        y: tela.cinco_y + (tela.cinco_primeiro ? 42 : 36)
        width: tela.cinco_primeiro ? 376 : 310
        height: tela.cinco_primeiro ? 108 : 90
    }

    // Until the first colour the front card says what to do.
    Text {
        visible: !tela.logic.tem_valor
        x: tela.margem + 20
        y: tela.frente_y + tela.frente_h - 36
        width: 376
        text: qsTrId("calc_cores_dica")
        color: Theme.primary_dark
        font.family: Theme.font_family
        font.pixelSize: Theme.text_px(20)
        font.italic: true
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 13
    }

    // One reading: "digits × multiplier" above, the value with prefix and unit, the tolerance.
    component Leitura: Item {
        id: leitura
        property bool frente: true
        property string nome_textos: ""
        property string nome_result: ""
        property var textos
        property var result
        readonly property int grande: frente ? 64 : 46
        readonly property int medio: frente ? 40 : 30
        readonly property int pequeno: frente ? 25 : 21
        width: 720 - x - tela.margem - 14

        Row {
            objectName: leitura.nome_textos
            y: leitura.frente ? 16 : 10
            spacing: 6
            opacity: tela.logic.tem_valor ? 1 : 0.45
            Text {
                objectName: "res_4faixas12"
                text: leitura.textos.res_4faixas12
                color: Theme.ink_soft
                font.family: Theme.font_family
                font.pixelSize: leitura.pequeno
            }
            Text {
                text: "\u00d7"
                color: Theme.ink_soft
                font.family: Theme.font_family
                font.pixelSize: leitura.pequeno
            }
            Text {
                objectName: "res_4faixas3"
                text: leitura.textos.res_4faixas3
                color: Theme.ink_soft
                font.family: Theme.font_family
                font.pixelSize: leitura.pequeno
            }
            Text {
                text: tela.unidade_textos
                color: Theme.ink_soft
                font.family: Theme.font_family
                font.pixelSize: leitura.pequeno
            }
        }

        Item {
            objectName: leitura.nome_result
            // Read out as one sentence; the pieces drawn below stay silent.
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTrId("calc_cores_resultado_falado")
                             .arg(leitura.result.res_4faixasres + leitura.result.res_4faixamult + " " + tela.unidade)
                             .arg(leitura.result.res_4faixas4)
            y: leitura.frente ? 48 : 38
            width: leitura.width
            height: leitura.frente ? 120 : 92
            Row {
                opacity: tela.logic.tem_valor ? 1 : 0.45
                spacing: 0
                Text {
                    id: numero
                    objectName: "res_4faixasres"
                    text: leitura.result.res_4faixasres
                    color: Theme.ink
                    Accessible.ignored: true
                    font.family: Theme.font_family
                    font.pixelSize: leitura.grande
                    font.bold: true
                }
                Item { width: tela.espaco_prefixo; height: 1 }
                Text {
                    objectName: "res_4faixamult"
                    anchors.baseline: numero.baseline
                    text: leitura.result.res_4faixamult
                    color: Theme.primary_dark
                    Accessible.ignored: true
                    font.family: Theme.font_family
                    font.pixelSize: leitura.medio
                    font.bold: true
                }
                Text {
                    anchors.baseline: numero.baseline
                    text: tela.unidade
                    color: Theme.primary_dark
                    Accessible.ignored: true
                    font.family: Theme.font_family
                    font.pixelSize: leitura.medio
                    font.bold: true
                }
            }
            Row {
                y: leitura.frente ? 80 : 56
                spacing: 2
                opacity: tela.logic.tem_tolerancia ? 1 : 0.45
                Text {
                    text: "\u00b1"
                    color: Theme.ink
                    Accessible.ignored: true
                    font.family: Theme.font_family
                    font.pixelSize: leitura.pequeno + 2
                }
                Text {
                    objectName: "res_4faixas4"
                    text: leitura.result.res_4faixas4
                    color: Theme.ink
                    Accessible.ignored: true
                    font.family: Theme.font_family
                    font.pixelSize: leitura.pequeno + 2
                    font.bold: true
                }
                Text {
                    text: "%"
                    color: Theme.ink
                    Accessible.ignored: true
                    font.family: Theme.font_family
                    font.pixelSize: leitura.pequeno + 2
                }
            }
        }
    }

    // Every label of both readings lives under one text group.
    Item {
        objectName: "textos"
        anchors.fill: parent
        Leitura {
            frente: !tela.cinco_primeiro
            x: frente ? 420 : 352
            y: tela.quatro_y
            nome_textos: "HBox_textos1"
            nome_result: "HBox_result"
            textos: tela.logic.HBox_textos1
            result: tela.logic.HBox_result
        }
        Leitura {
            frente: tela.cinco_primeiro
            x: frente ? 420 : 352
            y: tela.cinco_y
            nome_textos: "HBox_textos2"
            nome_result: "HBox_result1"
            textos: tela.logic.HBox_textos2
            result: tela.logic.HBox_result1
        }
    }

    // The colour chart's column heads.
    Repeater {
        model: [qsTrId("calc_cores_faixa1"), qsTrId("calc_cores_faixa2"), qsTrId("calc_cores_faixa3"),
                qsTrId("calc_cores_mult"), qsTrId("calc_cores_tol")]
        Text {
            required property string modelData
            required property int index
            x: tela.margem + index * tela.coluna_w + 4
            y: tela.grade_y - 42
            width: tela.coluna_w - 8
            height: 40
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: modelData
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            color: Theme.ink
            font.family: Theme.font_family
            font.pixelSize: Theme.text_px(17)
            font.bold: true
            fontSizeMode: Text.Fit
            minimumPixelSize: 11
        }
    }

    // A faint stripe on every other row, so the eye follows a colour across the bands.
    Repeater {
        model: 6
        Rectangle {
            required property int index
            x: tela.margem
            y: tela.grade_y + (2 * index + 1) * tela.linha_h
            width: tela.largura
            height: tela.linha_h
            radius: 8
            color: "#ebe6da"
        }
    }

    Repeater {
        model: tela.logic.botoes
        CoresBotao {
            required property var modelData
            dados: modelData
            escolhido: tela.logic.selecao[modelData.faixa] === modelData.name
            x: tela.margem + modelData.faixa * tela.coluna_w
            y: tela.grade_y + modelData.cor * tela.linha_h
            width: tela.coluna_w
            height: tela.linha_h
            onPressed: tela.logic.cor_pressed(objectName)
        }
    }
}
