import QtQuick
import QtQuick.Controls.Basic
import Bancada
import Bancada.Platform

// One colour button: painted in its colour, with its value and the colour's name written on it,
// so that it can be told apart without seeing colours. Acts on press.
Button {
    id: control
    property var dados               // one entry of the logic's button table
    property bool escolhido: false   // the band's current colour
    objectName: dados.name
    focusPolicy: Qt.TabFocus
    Keys.onReturnPressed: Acesso.aciona(control)
    Keys.onEnterPressed: Acesso.aciona(control)
    Accessible.onPressAction: Acesso.aciona(control)
    FocusRing {}
    checked: escolhido
    padding: 0
    Accessible.name: qsTrId("calc_botao_cor_falado").arg(dados.coluna).arg(dados.nome_cor)
                     .arg(dados.ativo ? dados.legenda : qsTrId("calc_cores_sem_mult"))
    Accessible.checkable: true
    Accessible.checked: escolhido

    contentItem: Item {
        opacity: control.dados.ativo ? 1 : 0.5
        Text {
            id: valor
            anchors.horizontalCenter: parent.horizontalCenter
            y: 5
            width: parent.width - 12
            horizontalAlignment: Text.AlignHCenter
            text: control.dados.legenda
            color: control.dados.tinta_texto
            font.family: Theme.font_family
            font.pixelSize: Theme.text_px(27)
            font.bold: true
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 16
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 6
            width: parent.width - 12
            horizontalAlignment: Text.AlignHCenter
            text: control.dados.nome_cor
            color: control.dados.tinta_texto
            opacity: 0.85
            font.family: Theme.font_family
            font.pixelSize: Theme.text_px(15)
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
            elide: Text.ElideRight
        }
    }

    background: Item {
        // The chosen colour wears a dark ring with a white edge, visible on every colour.
        Rectangle {
            anchors.fill: parent
            radius: 13
            color: "transparent"
            visible: control.escolhido
            border.width: 4
            border.color: Theme.ink
        }
        Rectangle {
            id: chapa
            anchors.fill: parent
            anchors.margins: control.escolhido ? 6 : 3
            radius: 9
            // Pressed: a brief shade, only where the press does something.
            color: control.down && control.dados.ativo ? Qt.darker(control.dados.tinta, 1.33) : control.dados.tinta
            opacity: control.dados.ativo ? 1 : 0.35
            border.width: control.escolhido ? 2 : 1
            border.color: control.escolhido ? "#ffffff" : Qt.darker(control.dados.tinta, 1.5)
            // Gold and silver shine like metal; the others get a soft gloss. Square, inside the
            // rounded corners: a rounded gradient is redrawn as a path on every frame.
            Rectangle {
                anchors.fill: parent
                anchors.margins: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: control.dados.metal ? "#90ffffff" : "#45ffffff" }
                    GradientStop { position: 0.45; color: "#00ffffff" }
                    GradientStop { position: 0.55; color: control.dados.metal ? "#20000000" : "#00000000" }
                    GradientStop { position: 1.0; color: "#30000000" }
                }
            }
        }
    }
}
