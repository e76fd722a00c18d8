import QtQuick
import QtQuick.Controls.Basic
import Bancada

// The condition drop-down of the benches that have one: entries 0 good, 1 burned, 2 shorted.
// Benches that label it themselves take the texts from their logic; the others pass `textos`.
ComboBox {
    id: condicao
    objectName: "condicao"
    property var logic
    property var textos: logic.condicao_textos
    // A practice round hides the condition.
    visible: !logic.pratica
    width: 320
    height: Theme.touch_min
    focusPolicy: Qt.TabFocus
    FocusRing {}
    model: textos
    font.family: Theme.font_family
    font.pixelSize: Theme.text_small
    onActivated: (index) => logic.condicao_activated(index)
    Accessible.name: qsTrId("condicao_falada").arg(displayText)
    // The chosen entry as plain text: the control is not a field to type in.
    contentItem: Text {
        leftPadding: 16
        text: condicao.displayText
        font: condicao.font
        color: Theme.ink
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 14
        elide: Text.ElideRight
        Accessible.ignored: true
    }
    delegate: ItemDelegate {
        required property var modelData
        required property int index
        width: condicao.width
        height: Theme.touch_min
        text: modelData
        font: condicao.font
        highlighted: condicao.highlightedIndex === index
    }
    // The list opens in the window's overlay, outside the scaled design: drawn at the design's
    // scale from its top left, it is as wide as the field at any window size.
    popup.transformOrigin: Popup.TopLeft
    Connections {
        target: condicao.popup
        function onAboutToShow() {
            condicao.popup.scale = condicao.mapToItem(null, 1, 0).x - condicao.mapToItem(null, 0, 0).x
        }
    }
    background: Carta {
        radius: 12
        cor: condicao.down ? "#ece6d6" : Theme.surface
        cor_borda: Theme.line; borda: 2
    }
}
