import QtQuick
import Bancada

// The tutorial-video overlay: up when the bench opens, it plays a short clip and goes away
// by its timer ("video_out") or its close button. The bench waits behind it.
Item {
    id: video
    property var logic
    property string titulo
    property string nome_timer
    property alias conteudo: palco.data
    property string animation: logic.anim.current
    property string animation_log: logic.anim.animation_log
    x: 0; y: 140
    width: 720; height: 1140

    MouseArea { anchors.fill: parent }
    Rectangle { anchors.fill: parent; color: "#0b1418"; opacity: 0.72 }

    CartaoPainel {
        id: cartao
        x: 30; y: 40
        width: 660; height: 940
        titulo: video.titulo
        nome_fechar: "fechar_video"
        onFechar: video.logic.fechar_video_released()

        // The clip plays here.
        Rectangle {
            x: 30; y: 140
            width: 600; height: 740
            radius: 18
            color: "#2d5a54"
            clip: true
            Item { id: palco; anchors.fill: parent }
        }

        // Time left before the overlay closes by itself.
        Rectangle {
            x: 30; y: 900; width: 600; height: 10; radius: 5
            color: Theme.line
            Rectangle {
                width: parent.width * (video.logic.timer_video.wait_time > 0
                                       ? video.logic.timer_video.time_left / video.logic.timer_video.wait_time : 0)
                height: parent.height; radius: 5
                color: Theme.accent
            }
        }
    }

    Item {
        objectName: video.nome_timer
        visible: false
        property real time_left: video.logic.timer_video.time_left
        property real wait_time: video.logic.timer_video.wait_time
        property bool running: video.logic.timer_video.running
    }

    SequentialAnimation {
        id: video_out
        NumberAnimation { target: video; property: "opacity"; to: 0; duration: 350; easing.type: Easing.InQuad }
        PropertyAction { target: video; property: "visible"; value: false }
    }

    AnimationMap {
        player: video.logic.anim
        animations: ({ "video_out": video_out })
    }
}
