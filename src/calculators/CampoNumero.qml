import QtQuick
import QtQuick.Controls.Basic
import Bancada

// A one-line number field: the hint says the unit, a phone shows its number keyboard, and
// every change of the text goes to the logic under the field's name.
TextField {
    id: campo
    property var logic
    property bool inteiro: false   // digits only (the SMD codes)
    implicitWidth: 200
    implicitHeight: 76
    font.family: Theme.font_family
    font.pixelSize: Theme.text_body
    color: Theme.ink
    placeholderTextColor: "#7d8896"
    leftPadding: 16
    rightPadding: 12
    inputMethodHints: (inteiro ? Qt.ImhDigitsOnly : Qt.ImhFormattedNumbersOnly) | Qt.ImhNoPredictiveText
    Accessible.name: placeholderText
    background: Rectangle {
        radius: 12
        color: Theme.surface
        border.color: campo.activeFocus ? Theme.primary : Theme.line
        border.width: campo.activeFocus ? 3 : 2
    }
    onTextChanged: logic.campo_text_changed(objectName, text)
}
