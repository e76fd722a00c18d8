import QtQuick
import Bancada
import Bancada.Platform

// The keyboard's focus on a control: drawn round its parent while `target` (the parent unless
// told) holds the focus from Tab, never for a finger's tap. The ring is only built while shown:
// every control has one, and a screen opens quicker without them.
Loader {
    property Item target: parent
    // Also for a focus given without a key (a control that holds the keyboard from the start),
    // once the learner uses keys.
    property bool always: false
    readonly property bool shown: target !== null && target.activeFocus &&
                                  (always ? Acesso.teclado : target.visualFocus === undefined || target.visualFocus)
    anchors.fill: parent
    anchors.margins: -6
    z: 100
    active: shown
    visible: shown
    sourceComponent: Rectangle {
        radius: 12
        color: "transparent"
        border.color: Theme.focus
        border.width: 5
        Rectangle {
            anchors.fill: parent
            anchors.margins: -2
            radius: parent.radius + 2
            color: "transparent"
            border.color: Theme.focus_edge
            border.width: 2
        }
    }
}
