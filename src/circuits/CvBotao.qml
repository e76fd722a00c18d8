import QtQuick
import QtQuick.Controls.Basic
import Bancada
import Bancada.Platform

// A small button on the breadboard: a value to change, a switch, a link. It acts on release,
// by touch, Enter, Space or a screen reader's press.
Button {
    id: botao
    property string rotulo
    property string falado: rotulo
    text: rotulo
    property color fundo: "#fdf6e3"
    property color tinta: "#1b1f23"
    implicitWidth: Math.max(64, rotulo_texto.implicitWidth + 20)
    implicitHeight: 64
    padding: 6
    focusPolicy: Qt.TabFocus
    Keys.onReturnPressed: Acesso.aciona(botao)
    Keys.onEnterPressed: Acesso.aciona(botao)
    Keys.onSpacePressed: Acesso.aciona(botao)
    Accessible.onPressAction: Acesso.aciona(botao)
    Accessible.name: falado
    FocusRing {}
    contentItem: Text {
        id: rotulo_texto
        text: botao.rotulo
        color: botao.tinta
        font.family: Theme.font_family
        font.pixelSize: Theme.text_px(20)
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: 12
        color: botao.down ? Qt.darker(botao.fundo, 1.15) : botao.fundo
        border.color: Qt.darker(botao.fundo, 1.5); border.width: 2
    }
}
