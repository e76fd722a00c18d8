import QtQuick
import QtQuick.Controls.Basic
import Bancada
import Bancada.Platform

// A multimeter's position button: round, labelled in its range family's colour, lit while
// its position is the one selected. It acts on press; both meters use it.
Button {
    id: botao
    property string rotulo
    property color cor
    property bool escolhido: false
    property string falado: rotulo   // the position in words
    // Arrow keys turn the knob one position, whichever button has the focus.
    signal gira(int passos)
    Keys.onRightPressed: gira(1)
    Keys.onUpPressed: gira(1)
    Keys.onLeftPressed: gira(-1)
    Keys.onDownPressed: gira(-1)
    Accessible.checkable: true
    Accessible.checked: escolhido
    width: 64; height: 64
    padding: 4
    focusPolicy: Qt.TabFocus
    Keys.onReturnPressed: Acesso.aciona(botao)
    Keys.onEnterPressed: Acesso.aciona(botao)
    Accessible.onPressAction: Acesso.aciona(botao)
    FocusRing {}
    Accessible.name: falado
    Accessible.description: qsTrId("dial_dica")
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
