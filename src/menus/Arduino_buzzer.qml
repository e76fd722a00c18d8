import QtQuick
import Bancada

// The buzzer project, step by step on a strip, with the next project: lamps over Bluetooth.
ProjetoArduino {
    id: root
    AppButton {
        objectName: "Link_linguagem1"
        width: (720 - 2 * Theme.margin - Theme.gap) / 2
        height: Theme.touch
        text: qsTrId("ard_link_bluetooth")
        icon_source: "../ui/art/icons/bluetooth.svg"
        tint: "#2f5fb3"
        caption_size: Theme.text_small
        onReleased: root.logic.Link_linguagem1_released()
    }
}
