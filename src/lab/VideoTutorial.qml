import QtQuick
import QtQuick.Controls.Basic
import Bancada
import Bancada.Platform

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
    // Gone, it lets the keyboard go: Tab starts again from the bench's first control.
    onVisibleChanged: if (!visible) fechar.focus = false
    Rectangle { anchors.fill: parent; color: "#0b1418"; opacity: 0.72 }

    Rectangle {
        id: cartao
        x: 30; y: 40
        width: 660; height: 940
        radius: 28
        color: Theme.surface
        border.color: Theme.line; border.width: 2

        Text {
            x: 32; y: 28
            width: parent.width - 160
            height: 96
            text: video.titulo
            color: Theme.ink
            font.family: Theme.font_family
            font.pixelSize: Theme.text_px(34)
            font.bold: true
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.Fit
            minimumPixelSize: 22
        }

        Button {
            id: fechar
            objectName: "fechar_video"
            x: parent.width - width - 24; y: 24
            width: Theme.touch; height: Theme.touch
            focusPolicy: Qt.TabFocus
            // The overlay holds the keyboard while it is up, as it holds the finger: its close
            // button has the focus from the start and Tab stays on it.
            focus: true
            KeyNavigation.tab: video.visible ? fechar : null
            KeyNavigation.backtab: video.visible ? fechar : null
            Keys.onReturnPressed: Acesso.aciona(fechar)
            Keys.onEnterPressed: Acesso.aciona(fechar)
            Accessible.onPressAction: Acesso.aciona(fechar)
            FocusRing { always: true }
            Accessible.name: qsTrId("botao_fechar")
            onReleased: video.logic.fechar_video_released()
            contentItem: Text {
                text: "\u2715"
                color: "#ffffff"
                font.family: Theme.font_family
                font.pixelSize: 40
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                radius: width / 2
                color: fechar.down ? Qt.darker(Theme.danger, 1.3) : Theme.danger
                border.color: Qt.darker(Theme.danger, 1.2); border.width: 3
            }
        }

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
