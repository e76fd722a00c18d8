import QtQuick
import QtQuick.Controls.Basic
import Bancada

// A round button with a picture, a finger's size; checkable ones show their pressed state.
Button {
    id: control
    property string icone
    property string icone_marcado: icone
    property color cor: Theme.surface
    property color cor_marcado: Theme.primary
    width: Theme.touch
    height: Theme.touch
    focusPolicy: Qt.NoFocus
    padding: 16
    contentItem: Image {
        source: control.checked ? control.icone_marcado : control.icone
        sourceSize: Qt.size(128, 128)
        fillMode: Image.PreserveAspectFit
        opacity: control.enabled ? 1 : 0.4
    }
    background: Rectangle {
        radius: width / 2
        color: control.checked ? control.cor_marcado : (control.down ? Qt.darker(control.cor, 1.2) : control.cor)
        border.color: control.checked ? Theme.primary_dark : Theme.line
        border.width: 3
    }
}
