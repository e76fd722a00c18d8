import QtQuick
import Bancada

// The numbered menus' tutorial-video overlay. It opens hidden: the menu stops its timer on
// arrival and it has no close button, so showing it would lock the menu. "video_out" fades it.
Rectangle {
    id: overlay
    objectName: "video"
    property var logic
    property string animation: logic.anim.current
    property string animation_log: logic.anim.animation_log

    anchors.fill: parent
    color: "#d9101820"
    visible: false
    opacity: 0

    // While it shows, the menu underneath is out of reach.
    MouseArea { anchors.fill: parent }

    Rectangle {
        anchors.centerIn: parent
        width: 600; height: 460
        radius: Theme.radius
        color: Theme.surface
        Image {
            x: 40; y: 40
            width: 520; height: 300
            source: "../ui/art/icons/video.svg"
            sourceSize: Qt.size(1040, 600)
            fillMode: Image.PreserveAspectFit
        }
        Text {
            x: 40; y: 360
            width: 520
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("menu_video_tutorial")
            color: Theme.ink
            font.family: Theme.font_family
            font.pixelSize: Theme.text_body
            wrapMode: Text.WordWrap
        }
    }

    SequentialAnimation {
        id: video_out
        NumberAnimation { target: overlay; property: "opacity"; to: 0; duration: 400 }
        PropertyAction { target: overlay; property: "visible"; value: false }
    }

    AnimationMap {
        player: overlay.logic.anim
        animations: ({ "video_out": video_out })
    }
}
