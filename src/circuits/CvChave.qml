import QtQuick
import QtQuick.Controls.Basic
import Bancada
import Bancada.Platform

// A slide switch on the board's wire between `a` and `b`: its lever bridges the gap when on.
Button {
    id: chave
    property point a
    property point b
    property bool fechada: true
    property string falado
    x: Math.min(a.x, b.x)
    y: a.y - 32
    width: Math.abs(b.x - a.x)
    height: 64
    padding: 0
    focusPolicy: Qt.TabFocus
    Keys.onReturnPressed: Acesso.aciona(chave)
    Keys.onEnterPressed: Acesso.aciona(chave)
    Keys.onSpacePressed: Acesso.aciona(chave)
    Accessible.onPressAction: Acesso.aciona(chave)
    Accessible.name: falado
    Accessible.checkable: true
    Accessible.checked: fechada
    FocusRing {}
    background: Rectangle {
        x: 8; y: 10; width: chave.width - 16; height: 44; radius: 8
        color: "#2f3338"
        border.color: "#15181b"; border.width: 2
    }
    contentItem: Item {
        Rectangle {
            x: chave.fechada ? chave.width - 16 - 34 : 16
            y: 16; width: 26; height: 32; radius: 5
            color: chave.fechada ? "#58c76b" : "#e8eaec"
            border.color: "#15181b"; border.width: 2
        }
    }
}
