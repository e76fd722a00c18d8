import QtQuick
import QtQuick.Controls.Basic
import Bancada
import Bancada.Platform

// A wire link between two points of the board, from `a` to `b` on one row. A tap lifts it
// (it is drawn raised, the gap open), another puts it back.
Button {
    id: lig
    property point a
    property point b
    property bool aberta: false
    property string falado
    x: Math.min(a.x, b.x) + 30
    y: a.y - 40
    width: Math.abs(b.x - a.x) - 60
    height: 64
    padding: 0
    focusPolicy: Qt.TabFocus
    Keys.onReturnPressed: Acesso.aciona(lig)
    Keys.onEnterPressed: Acesso.aciona(lig)
    Keys.onSpacePressed: Acesso.aciona(lig)
    Accessible.onPressAction: Acesso.aciona(lig)
    Accessible.name: falado
    Accessible.checkable: true
    Accessible.checked: aberta
    FocusRing {}
    background: Item {}
    contentItem: Item {
        // The jumper: a yellow insulated wire with bare ends, lifted when open.
        Rectangle {
            x: -22; width: lig.width + 44; height: 14; radius: 7
            y: lig.aberta ? 0 : 33
            color: "#f2c200"
            border.color: "#9c7b00"; border.width: 2
            rotation: lig.aberta ? -8 : 0
        }
        Text {
            visible: lig.aberta
            anchors.horizontalCenter: parent.horizontalCenter
            y: 44
            text: "\u2195"
            color: "#5a4a00"
            font.pixelSize: 20
        }
    }
}
