import QtQuick
import QtQuick.Controls.Basic
import Bancada
import Bancada.Platform

// The round button that leads one step back.
Button {
    id: control
    objectName: "voltar"
    width: Theme.touch
    height: Theme.touch
    focusPolicy: Qt.TabFocus
    Keys.onReturnPressed: Acesso.aciona(control)
    Keys.onEnterPressed: Acesso.aciona(control)
    Accessible.onPressAction: Acesso.aciona(control)
    FocusRing {}
    Accessible.name: qsTrId("botao_voltar")
    contentItem: Image {
        source: "art/icons/back.svg"
        sourceSize: Qt.size(112, 112)
        fillMode: Image.PreserveAspectFit
    }
    padding: 18
    background: Rectangle {
        radius: width / 2
        color: control.down ? "#d9d2bf" : Theme.surface
        border.color: Theme.line
        border.width: 3
    }
}
