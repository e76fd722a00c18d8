import QtQuick
import QtQuick.Controls.Basic
import Bancada

// The pin-out pages: the chip's name, function and page above its picture, the picture in the
// zoom-and-pan viewer with its colour legend below, the page buttons and the viewer's controls at the foot.
Rectangle {
    id: root
    property var logic
    color: Theme.background

    SwipCam {
        id: viewer
        y: 250
        logic: root.logic.visor

        Rectangle {
            // A sheet under the picture, in case a picture has a transparent edge.
            x: viewer.cam.limit_left
            y: viewer.cam.limit_top
            width: viewer.cam.limit_right - viewer.cam.limit_left
            height: viewer.cam.limit_bottom - viewer.cam.limit_top
            color: "#ffffff"
        }
        Image {
            objectName: "imagem"
            property string image: root.logic.image
            x: viewer.cam.limit_left
            y: viewer.cam.limit_top
            width: viewer.cam.limit_right - viewer.cam.limit_left
            height: viewer.cam.limit_bottom - viewer.cam.limit_top
            source: "qrc:/assets/CI/" + image
            fillMode: Image.PreserveAspectFit
            smooth: true
            mipmap: true
            Accessible.role: Accessible.Graphic
            Accessible.name: root.logic.chip + " — " + root.logic.funcao
        }
    }

    // The colour legend of the page's pins, in the gap between the picture and the buttons: the
    // picture itself carries no words.
    Row {
        objectName: "legenda"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 250 + viewer.height + 10
        height: 28
        spacing: 20
        Repeater {
            model: root.logic.legenda
            Row {
                spacing: 7
                height: 28
                Rectangle {
                    width: 18; height: 18; radius: 4
                    anchors.verticalCenter: parent.verticalCenter
                    color: modelData.cor
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.texto
                    color: Theme.ink
                    font.family: Theme.font_family
                    font.pixelSize: 19
                }
            }
        }
    }

    ScreenHeader { title: qsTrId("CI_titulo") }
    BackButton {
        x: 24; y: 22
        onReleased: root.logic.voltar_released()
    }
    HomeButton {
        x: 720 - 24 - width; y: 22
        onReleased: root.logic.menu_released()
    }

    // Where the learner is: the chip, what it does, and the page.
    Rectangle {
        y: 140
        width: 720
        height: 110
        color: Theme.surface
        Rectangle { y: parent.height - 2; width: parent.width; height: 2; color: Theme.line }
        Text {
            objectName: "chip"
            x: Theme.margin; y: 10
            width: 470
            text: root.logic.chip
            color: Theme.primary_dark
            font.family: Theme.font_family
            font.pixelSize: Theme.text_body + 4
            font.bold: true
            elide: Text.ElideRight
        }
        Text {
            objectName: "pagina"
            x: 720 - Theme.margin - width; y: 14
            width: 190
            horizontalAlignment: Text.AlignRight
            text: root.logic.pagina_texto
            color: Theme.ink_soft
            font.family: Theme.font_family
            font.pixelSize: Theme.text_small
        }
        Text {
            objectName: "funcao"
            x: Theme.margin; y: 50
            width: 720 - 2 * Theme.margin
            height: 54
            text: root.logic.funcao
            color: Theme.ink
            font.family: Theme.font_family
            font.pixelSize: Theme.text_small
            wrapMode: Text.WordWrap
            // The longest functions take a smaller type rather than lose their end.
            fontSizeMode: Text.Fit
            minimumPixelSize: 15
            verticalAlignment: Text.AlignVCenter
        }
    }

    Row {
        x: Theme.margin
        y: 250 + viewer.height + viewer.folga_controles
        spacing: Theme.gap
        BotaoRedondo {
            objectName: "esquerda"
            icone: "../ui/art/ci/seta_esquerda.svg"
            cor: Theme.primary
            Accessible.name: qsTrId("CI_anterior")
            onReleased: root.logic.esquerda_released()
        }
        BotaoRedondo {
            objectName: "direita"
            icone: "../ui/art/ci/seta_direita.svg"
            cor: Theme.primary
            Accessible.name: qsTrId("CI_proxima")
            onReleased: root.logic.direita_released()
        }
    }
}
