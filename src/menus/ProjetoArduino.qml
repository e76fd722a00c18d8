import QtQuick
import QtQuick.Controls.Basic
import Bancada

// A project page: the steps lie side by side on the strip `imagens`, one page wide each, and
// `slider` moves the strip. Pages add their own buttons beside the reference button.
Rectangle {
    id: root
    property var logic
    default property alias botoes: linha_botoes.data
    width: 720
    height: 1280
    color: Theme.background

    Item {
        id: imagens
        objectName: "imagens"
        x: root.logic.imagens.x
        y: root.logic.imagens.y
        width: root.logic.largura_imagens
        height: 1280

        Row {
            Repeater {
                model: root.logic.passos
                Item {
                    required property var modelData
                    required property int index
                    width: 720
                    height: 1280
                    Flickable {
                        objectName: "passo" + index
                        y: 156
                        width: 720
                        height: 860
                        contentHeight: cartao.height + 24
                        flickableDirection: Flickable.VerticalFlick
                        boundsBehavior: Flickable.StopAtBounds
                        clip: true
                        PassoArduino {
                            id: cartao
                            x: Theme.margin
                            width: 720 - 2 * Theme.margin
                            passo: modelData
                            numero: String(index + 1)
                        }
                    }
                }
            }
        }
    }

    ScreenHeader { title: root.logic.titulo }

    // Which step is in view.
    Row {
        objectName: "pontos"
        y: 1030
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 14
        Repeater {
            model: root.logic.passos.length
            Rectangle {
                required property int index
                width: 18; height: 18; radius: 9
                color: index === root.logic.passo_visivel ? Theme.primary : Theme.line
            }
        }
    }

    Slider {
        id: slider
        objectName: "slider"
        x: Theme.margin; y: 1062
        width: 720 - 2 * Theme.margin
        height: 72
        from: 0
        to: root.logic.slider_maximo
        value: 0
        focusPolicy: Qt.NoFocus
        Accessible.name: qsTrId("ard_deslize_passos")
        onValueChanged: root.logic.slider_value_changed(value)
        background: Rectangle {
            x: slider.leftPadding
            y: slider.topPadding + slider.availableHeight / 2 - height / 2
            width: slider.availableWidth
            height: 10
            radius: 5
            color: Theme.line
            Rectangle {
                width: slider.visualPosition * parent.width
                height: parent.height
                radius: 5
                color: Theme.primary
            }
        }
        handle: Rectangle {
            x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
            y: slider.topPadding + slider.availableHeight / 2 - height / 2
            width: 64; height: 64
            radius: 32
            color: slider.pressed ? Theme.primary_dark : Theme.primary
            border.color: "#ffffff"
            border.width: 4
        }
    }

    Row {
        id: linha_botoes
        y: 1148
        x: Theme.margin
        spacing: Theme.gap
        AppButton {
            objectName: "referencia"
            width: linha_botoes.children.length > 1 ? (720 - 2 * Theme.margin - Theme.gap) / 2 : 720 - 2 * Theme.margin
            height: Theme.touch
            text: qsTrId("ard_referencia")
            icon_source: "../ui/art/icons/library.svg"
            tint: "#1f6f78"
            caption_size: Theme.text_small
            onReleased: root.logic.referencia_released()
        }
    }
}
