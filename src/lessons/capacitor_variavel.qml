import QtQuick
import QtQuick.Controls.Basic
import Bancada

// The variable-capacitor lesson, with a panel of drawings of real variable capacitors: the
// air-gap tuning capacitor of a radio and a small trimmer.
Licao {
    id: root
    demonstracao_altura: Theme.touch

    AppButton {
        objectName: "fotos_clic"
        width: parent.width
        height: Theme.touch
        text: qsTrId("capvar_ver_fotos")
        icon_source: "../ui/art/icons/capacitor_var.svg"
        tint: "#2f5fb3"
        onReleased: root.logic.fotos_clic_released()
    }

    // Over the page, below the header; out of sight until "foto_in".
    Rectangle {
        id: fotos
        objectName: "fotos"
        parent: root
        property string animation: root.logic.anim.current
        property string animation_log: root.logic.anim.animation_log
        x: 0; y: 140
        width: 720; height: 1140
        color: Theme.background
        visible: false
        opacity: 0

        MouseArea { anchors.fill: parent }

        Column {
            x: Theme.margin; y: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap
            Repeater {
                model: [
                    { nome: "foto_tandem", arte: "capvar_tandem.svg", chave: "capvar_foto_tandem" },
                    { nome: "foto_trimmer", arte: "capvar_trimmer.svg", chave: "capvar_foto_trimmer" }
                ]
                Rectangle {
                    required property var modelData
                    objectName: modelData.nome
                    width: parent.width
                    height: 420
                    radius: Theme.radius
                    color: Theme.surface
                    border.color: Theme.line
                    border.width: 2
                    Image {
                        property string image: modelData.arte
                        x: 16; y: 12
                        width: parent.width - 32
                        height: 340
                        source: "../ui/art/lessons/" + image
                        sourceSize: Qt.size(width * 2, height * 2)
                        fillMode: Image.PreserveAspectFit
                    }
                    Text {
                        x: 16; y: 356
                        width: parent.width - 32
                        height: 56
                        text: qsTrId(modelData.chave)
                        wrapMode: Text.WordWrap
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        color: Theme.ink
                        font.family: Theme.font_family
                        font.pixelSize: Theme.text_small
                        fontSizeMode: Text.Fit
                        minimumPixelSize: 14
                    }
                }
            }
            AppButton {
                objectName: "fechar_fotos"
                width: parent.width
                height: Theme.touch
                text: qsTrId("botao_fechar")
                flat_style: true
                onReleased: root.logic.fechar_fotos_released()
            }
        }

        SequentialAnimation {
            id: foto_in
            PropertyAction { target: fotos; property: "visible"; value: true }
            NumberAnimation { target: fotos; property: "opacity"; to: 1; duration: 300 }
        }
        SequentialAnimation {
            id: foto_out
            NumberAnimation { target: fotos; property: "opacity"; to: 0; duration: 300 }
            PropertyAction { target: fotos; property: "visible"; value: false }
        }
        AnimationMap {
            player: root.logic.anim
            animations: ({ "foto_in": foto_in, "foto_out": foto_out })
        }
    }
}
