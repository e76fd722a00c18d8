import QtQuick
import QtQuick.Controls.Basic
import Bancada

// The round button that leads one step back.
Button {
    id: control
    objectName: "voltar"
    width: Theme.touch
    height: Theme.touch
    focusPolicy: Qt.NoFocus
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
