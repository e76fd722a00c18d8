import QtQuick
import QtQuick.Controls.Basic
import Bancada

// A menu page in the main menu's style: the header, a line of guidance and two columns
// of picture buttons (a wide entry takes a whole row). Every button reports its name.
Rectangle {
    id: page
    property var logic
    property alias title: header.title
    property alias subtitle: guide.text
    // { name, key, icon, tint, wide }
    property var entries: []
    readonly property int row_height: 156

    width: 720
    height: 1280
    color: Theme.background

    ScreenHeader { id: header }

    // The page's own button in the header (back or menu): it comes before the grid for Tab, as
    // it reads first.
    property alias cabecalho: slot_cabecalho.data
    Item { id: slot_cabecalho }

    Text {
        id: guide
        x: Theme.margin; y: 156
        width: 720 - 2 * Theme.margin
        color: Theme.ink_soft
        font.family: Theme.font_family
        font.pixelSize: Theme.text_small
        // One line in every language: a long text shrinks a little rather than wrap.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 16
        elide: Text.ElideRight
    }

    Flow {
        id: grid
        objectName: "botoes"
        x: Theme.margin; y: 204
        width: 720 - 2 * Theme.margin
        spacing: Theme.gap
        Repeater {
            model: page.entries
            AppButton {
                required property var modelData
                objectName: modelData.name
                width: modelData.wide ? grid.width : (grid.width - Theme.gap) / 2
                height: page.row_height
                text: qsTrId(modelData.key)
                icon_source: "../ui/art/icons/" + modelData.icon + ".svg"
                tint: modelData.tint
                // A reader says where the button leads, not only its caption.
                Accessible.name: qsTrId("acesso_abrir").arg(text)
                onReleased: page.logic.button_released(objectName)
            }
        }
    }
}
