import QtQuick
import Bancada

// Arrow keys and Page Up / Page Down scroll a view whose text runs past it, for a learner on a
// keyboard; Tab stops here only when there is something to scroll. Laid over the view, it takes
// no touch. A bar at the view's right edge shows, before any touch, that the text goes on and
// how far along it the view is.
Item {
    id: rolagem
    objectName: "rolagem"
    property Flickable alvo
    readonly property real sobra: alvo ? Math.max(0, alvo.contentHeight - alvo.height) : 0
    // Beside the view, or on the view itself (outside its scrolling content).
    x: alvo && parent !== alvo ? alvo.x : 0
    y: alvo && parent !== alvo ? alvo.y : 0
    width: alvo ? alvo.width : 0
    height: alvo ? alvo.height : 0
    activeFocusOnTab: sobra > 0 && visible
    Accessible.role: Accessible.ScrollBar
    Accessible.name: qsTrId("rolagem_texto")
    function rola(d) { alvo.contentY = Math.max(0, Math.min(sobra, alvo.contentY + d)) }
    Keys.onUpPressed: rola(-Theme.text_px(80))
    Keys.onDownPressed: rola(Theme.text_px(80))
    Keys.onPressed: (e) => {
        if (e.key === Qt.Key_PageDown) { rola(height * 0.9); e.accepted = true }
        else if (e.key === Qt.Key_PageUp) { rola(-height * 0.9); e.accepted = true }
    }
    FocusRing {}

    Rectangle {
        objectName: "barra_rolagem"
        visible: rolagem.sobra > 0
        readonly property real parte: rolagem.alvo && rolagem.alvo.contentHeight > 0
                                      ? rolagem.alvo.height / rolagem.alvo.contentHeight : 1
        readonly property real curso: rolagem.height - 8 - height
        // How far down the text the view is, 0 at the top to 1 at the end.
        readonly property real fracao: rolagem.sobra > 0 && rolagem.alvo ? Math.max(0, Math.min(1, rolagem.alvo.contentY / rolagem.sobra)) : 0
        x: rolagem.width - width - 3
        y: 4 + curso * fracao
        width: 6
        height: Math.max(40, (rolagem.height - 8) * parte)
        radius: 3
        color: "#7d868f"
        opacity: 0.75
        border.color: "#ffffff"; border.width: 1
    }
}
