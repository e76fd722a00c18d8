import QtQuick
import QtQuick.Controls.Basic
import Bancada

// The potentiometer bench: a 10 kilo-ohm rotary potentiometer whose shaft the slider turns.
// Any probe may touch any of its three lugs: the two ends of the track and the wiper.
TelaMedicao {
    id: tela
    titulo: qsTrId("medicoes_potenciometro_titulo")
    video_titulo: qsTrId("medicoes_potenciometro_video_titulo")
    video_conteudo: ClipPotenciometro { logic: tela.logic }

    Item {
        id: pot
        objectName: "potenciometro"
        x: 30; y: 140
        width: 270; height: 225

        PotenciometroArte {
            scale: 0.75; transformOrigin: Item.TopLeft
            angulo_cursor: tela.logic.cent_pot
            angulo_eixo: tela.logic.pot_rot
            nome_cursor: "cent_pot"
            nome_eixo: "pot_rot"
        }

        Repeater {
            model: [
                { nome: "Lado_esq", x: 47 },
                { nome: "meio", x: 167 },
                { nome: "Lado_dir", x: 287 }
            ]
            ContatoTerminal {
                required property var modelData
                objectName: modelData.nome
                logic: tela.logic
                // The lug where it shows under the case, as potenciometro.svg draws it at 0.75.
                metal: Qt.rect(modelData.x * 0.75, 226 * 0.75, 26 * 0.75, 53 * 0.75)
            }
        }
    }

    // How the track divides at the wiper, in percent.
    Row {
        x: 340; y: 160
        spacing: 14
        Repeater {
            model: [
                { chave: "medicoes_potenciometro_esq", nome: "resist_porcent", cor: "#ffd54a" },
                { chave: "medicoes_potenciometro_dir", nome: "resist_porcent1", cor: "#8fe3d3" }
            ]
            Item {
                required property var modelData
                width: 168; height: 100
                Text {
                    width: parent.width; height: 48
                    text: qsTrId(modelData.chave)
                    wrapMode: Text.WordWrap
                    color: "#e8f1ee"
                    font.family: Theme.font_family
                    font.pixelSize: Theme.text_px(19)
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 13
                    verticalAlignment: Text.AlignVCenter
                }
                Row {
                    y: 50
                    spacing: 6
                    Text {
                        id: numero
                        objectName: modelData.nome
                        text: String(tela.logic[modelData.nome])
                        color: modelData.cor
                        font.family: Theme.font_family
                        font.pixelSize: Theme.text_px(40)
                        font.bold: true
                    }
                    Text {
                        anchors.baseline: numero.baseline
                        text: "%"
                        color: modelData.cor
                        font.family: Theme.font_family
                        font.pixelSize: Theme.text_px(28)
                    }
                }
            }
        }
    }

    Slider {
        id: slider
        objectName: "slider"
        x: 330; y: 276
        width: 360; height: Theme.touch_min
        from: 0; to: 100; value: 0
        stepSize: 1
        snapMode: Slider.SnapAlways
        focusPolicy: Qt.TabFocus
        FocusRing {}
        Accessible.name: qsTrId("medicoes_potenciometro_slider")
        onMoved: tela.logic.slider_value_changed(value)
        background: Rectangle {
            x: slider.leftPadding
            y: slider.topPadding + slider.availableHeight / 2 - height / 2
            width: slider.availableWidth; height: 12; radius: 6
            color: "#1c3a36"
            border.color: "#0f2421"; border.width: 1
            Rectangle {
                width: slider.visualPosition * parent.width; height: parent.height; radius: 6
                color: "#ffd54a"
            }
        }
        handle: Rectangle {
            x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
            y: slider.topPadding + slider.availableHeight / 2 - height / 2
            width: 48; height: 48; radius: 24
            color: slider.pressed ? "#e7ebee" : "#ffffff"
            border.color: "#5f676e"; border.width: 3
        }
    }

    LegendaComponente { text: qsTrId("medicoes_potenciometro_dica") }

    Multimetro {
        objectName: "multimetro"
        meter: tela.logic.multimetro
    }
}
