import QtQuick
import Bancada

// Arrow keys and Page Up / Page Down scroll a view whose text runs past it, for a learner on a
// keyboard; Tab stops here only when there is something to scroll. Laid over the view, it takes
// no touch.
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
}
