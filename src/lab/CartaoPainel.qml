import QtQuick
import QtQuick.Controls.Basic
import Bancada

// The card of a bench's overlays (the tutorial video, the information panel): the title, the
// round close button and room below for what the overlay shows.
Rectangle {
    id: cartao
    property string titulo
    property string nome_fechar        // the close button's objectName
    signal fechar()
    radius: 28
    color: Theme.surface
    border.color: Theme.line; border.width: 2

    Text {
        x: 32; y: 28
        width: parent.width - 160
        height: 96
        text: cartao.titulo
        color: Theme.ink
        font.family: Theme.font_family
        font.pixelSize: 34
        font.bold: true
        wrapMode: Text.WordWrap
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.Fit
        minimumPixelSize: 22
    }

    Button {
        id: fechar
        objectName: cartao.nome_fechar
        x: parent.width - width - 24; y: 24
        width: Theme.touch; height: Theme.touch
        focusPolicy: Qt.NoFocus
        Accessible.name: qsTrId("botao_fechar")
        onReleased: cartao.fechar()
        contentItem: Text {
            text: "\u2715"
            color: "#ffffff"
            font.family: Theme.font_family
            font.pixelSize: 40
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            radius: width / 2
            color: fechar.down ? Qt.darker(Theme.danger, 1.3) : Theme.danger
            border.color: Qt.darker(Theme.danger, 1.2); border.width: 3
        }
    }
}
