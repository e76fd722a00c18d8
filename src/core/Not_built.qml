import QtQuick
import Bancada

// A plain page for a screen that is not built yet.
Rectangle {
    property var logic
    color: Theme.background

    ScreenHeader { title: logic.screen_id }

    Text {
        objectName: "aviso"
        anchors.centerIn: parent
        width: 600
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTrId("tela_nao_pronta")
        color: Theme.ink_soft
        font.family: Theme.font_family
        font.pixelSize: Theme.text_title
    }

    HomeButton {
        x: 24; y: 22
        onReleased: logic.menu_released()
    }
}
