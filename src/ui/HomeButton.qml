import QtQuick
import QtQuick.Controls.Basic
import Bancada
import Bancada.Platform

// The round button that leads to the main menu.
Button {
    id: control
    objectName: "menu"
    width: Theme.touch
    height: Theme.touch
    focusPolicy: Qt.TabFocus
    Keys.onReturnPressed: Acesso.aciona(control)
    Keys.onEnterPressed: Acesso.aciona(control)
    Accessible.onPressAction: Acesso.aciona(control)
    FocusRing {}
    Accessible.name: qsTrId("botao_menu")
    contentItem: Image {
        source: "art/icons/home.svg"
        sourceSize: Qt.size(112, 112)
        fillMode: Image.PreserveAspectFit
    }
    padding: 18
    background: Rectangle {
        radius: width / 2
        color: control.down ? Qt.darker(Theme.primary, 1.3) : Theme.primary
        border.color: Theme.primary_dark
        border.width: 3
    }
}
