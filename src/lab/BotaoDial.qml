import QtQuick
import QtQuick.Controls.Basic
import Bancada

// A multimeter's position button: round, labelled in its range family's colour, lit while
// its position is the one selected. It acts on press; both meters use it.
Button {
    id: botao
    property string rotulo
    property color cor
    property bool escolhido: false
    width: 64; height: 64
    padding: 4
    focusPolicy: Qt.NoFocus
    Accessible.name: rotulo
    contentItem: Text {
        text: botao.rotulo
        color: botao.escolhido ? "#1b1f23" : botao.cor
        font.family: Theme.font_family
        font.pixelSize: 19
        font.bold: true
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 11
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: 32
        color: botao.escolhido ? "#ffd21f" : (botao.down ? "#454c55" : "#353b42")
        border.color: botao.escolhido ? "#fff3b0" : Qt.darker(botao.cor, 1.6)
        border.width: botao.escolhido ? 3 : 2
    }
}
