import QtQuick
import QtQuick.Controls.Basic
import Bancada
import Bancada.Platform

// One chip in the finder's results or the list: its name and its function; a tap opens its page.
Button {
    id: control
    property string nome
    property string funcao
    // The other catalogue's name, for a chip found there.
    property string marca: ""
    height: 96
    focusPolicy: Qt.TabFocus
    Keys.onReturnPressed: Acesso.aciona(control)
    Keys.onEnterPressed: Acesso.aciona(control)
    Accessible.onPressAction: Acesso.aciona(control)
    Accessible.name: nome + " — " + funcao + (marca === "" ? "" : " (" + marca + ")")
    FocusRing {}
    background: Rectangle {
        color: control.down ? Qt.darker(Theme.surface, 1.08) : Theme.surface
        Rectangle { y: parent.height - 1; width: parent.width; height: 1; color: Theme.line }
    }
    contentItem: Item {
        Text {
            x: 12
            width: 230
            height: control.marca === "" ? parent.height : parent.height - 30
            text: control.nome
            color: Theme.primary_dark
            font.family: Theme.font_family
            font.pixelSize: Theme.text_body
            font.bold: true
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 18
        }
        Text {
            visible: control.marca !== ""
            x: 12; y: parent.height - 38
            width: 230
            height: 30
            text: "\u2192 " + control.marca
            color: Theme.ink_soft
            font.family: Theme.font_family
            font.pixelSize: Theme.text_small
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 14
            elide: Text.ElideRight
        }
        Text {
            x: 250
            width: parent.width - 262
            height: parent.height
            text: control.funcao
            color: Theme.ink
            font.family: Theme.font_family
            font.pixelSize: Theme.text_small
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.Fit
            minimumPixelSize: 14
        }
    }
}
