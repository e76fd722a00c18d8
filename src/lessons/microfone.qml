import QtQuick
import QtQuick.Controls.Basic
import Bancada

// The microphone lesson: a clip of sound waves pushing a microphone's membrane while a scope
// draws the signal it makes, and a panel with the amplifier that raises that small signal.
Licao {
    id: root
    demonstracao_altura: 470

    Rectangle {
        id: video
        objectName: "video"
        property string animation: root.logic.video.current
        property string animation_log: root.logic.video.animation_log
        // 0 to 1 through the clip.
        property real fase: 0
        readonly property real envelope: Math.sin(Math.PI * fase)
        readonly property real deslocamento: 12 * envelope * Math.sin(2 * Math.PI * 6 * fase)
        width: parent.width
        height: 350
        radius: Theme.radius
        color: "#1d2633"

        // Sound waves arriving from the left.
        Repeater {
            model: 4
            Rectangle {
                required property int index
                x: 30 + ((index * 40 + video.fase * 960) % 160)
                y: 70
                width: 10; height: 140
                radius: 5
                color: "#90cdf4"
                opacity: video.envelope * 0.8
            }
        }
        // The capsule and its membrane, moved by the sound.
        Rectangle {
            x: 200; y: 50
            width: 90; height: 180
            radius: 20
            color: "#4a5568"
            border.color: "#cbd5e0"
            border.width: 3
        }
        Rectangle {
            objectName: "membrana"
            x: 196 + video.deslocamento
            y: 60
            width: 10; height: 160
            radius: 5
            color: "#f6e05e"
        }
        Text {
            x: 180; y: 238
            text: qsTrId("microfone_membrana")
            color: "#e2e8f0"
            font.family: Theme.font_family
            font.pixelSize: 18
        }
        // The scope.
        Rectangle {
            x: 330; y: 30
            width: 310; height: 230
            radius: 10
            color: "#0b3d2e"
            border.color: "#a0aec0"
            border.width: 3
            Rectangle { x: 4; y: parent.height / 2; width: parent.width - 8; height: 1; color: "#2f855a" }
            Canvas {
                id: tela_osc
                anchors.fill: parent
                anchors.margins: 6
                property real fase: video.fase
                onFaseChanged: requestPaint()
                onPaint: {
                    const ctx = getContext("2d")
                    ctx.clearRect(0, 0, width, height)
                    ctx.strokeStyle = "#68d391"
                    ctx.lineWidth = 3
                    ctx.beginPath()
                    const n = Math.floor(fase * 200)
                    for (let i = 0; i <= n; ++i) {
                        const f = i / 200
                        const v = Math.sin(Math.PI * f) * Math.sin(2 * Math.PI * 6 * f)
                        const px = f * width
                        const py = height / 2 - v * height * 0.4
                        if (i === 0) ctx.moveTo(px, py)
                        else ctx.lineTo(px, py)
                    }
                    ctx.stroke()
                }
            }
        }
        Text {
            x: 330; y: 268
            width: 310
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("microfone_sinal")
            color: "#e2e8f0"
            font.family: Theme.font_family
            font.pixelSize: 18
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
        }

        NumberAnimation {
            id: clip
            target: video
            property: "fase"
            from: 0
            to: 1
            duration: 4000
        }
        AnimationMap {
            player: root.logic.video
            animations: ({ "clip": clip })
        }
    }

    Row {
        y: 366
        spacing: Theme.gap
        AppButton {
            objectName: "play"
            width: (root.width - 2 * Theme.margin - Theme.gap) / 2
            height: Theme.touch
            text: qsTrId("microfone_play")
            icon_source: "../ui/art/icons/play_video.svg"
            caption_size: Theme.text_small
            onReleased: root.logic.play_released()
        }
        AppButton {
            objectName: "circuito"
            width: (root.width - 2 * Theme.margin - Theme.gap) / 2
            height: Theme.touch
            text: qsTrId("microfone_circuito")
            icon_source: "../ui/art/icons/microphone.svg"
            tint: "#4a5568"
            caption_size: Theme.text_small
            onReleased: root.logic.circuito_released()
        }
    }

    // The amplifier panel, over the page below the header; it slides in from the right.
    Rectangle {
        id: painel
        objectName: "painel_aop"
        parent: root
        property string animation: root.logic.anim.current
        property string animation_log: root.logic.anim.animation_log
        x: 720; y: 140
        width: 720; height: 1140
        color: Theme.background
        visible: false

        MouseArea { anchors.fill: parent }

        Column {
            x: Theme.margin; y: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap
            Rectangle {
                width: parent.width
                height: 460
                radius: Theme.radius
                color: Theme.surface
                border.color: Theme.line
                border.width: 2
                Image {
                    objectName: "circuito_aop"
                    property string image: "microfone_amplificador.svg"
                    anchors.fill: parent
                    anchors.margins: 12
                    source: "../ui/art/lessons/" + image
                    sourceSize: Qt.size(1280, 880)
                    fillMode: Image.PreserveAspectFit
                }
            }
            Text {
                width: parent.width
                text: qsTrId("microfone_circuito_texto")
                textFormat: Text.RichText
                wrapMode: Text.WordWrap
                color: Theme.ink
                font.family: Theme.font_family
                font.pixelSize: Theme.text_small
            }
            AppButton {
                objectName: "Aop_out"
                width: parent.width
                height: Theme.touch
                text: qsTrId("botao_fechar")
                flat_style: true
                onReleased: root.logic.Aop_out_released()
            }
        }

        SequentialAnimation {
            id: aop_in
            PropertyAction { target: painel; property: "visible"; value: true }
            NumberAnimation { target: painel; property: "x"; to: 0; duration: 350; easing.type: Easing.OutCubic }
        }
        SequentialAnimation {
            id: aop_out
            NumberAnimation { target: painel; property: "x"; to: 720; duration: 350; easing.type: Easing.InCubic }
            PropertyAction { target: painel; property: "visible"; value: false }
        }
        AnimationMap {
            player: root.logic.anim
            animations: ({ "Aop_in": aop_in, "Aop_out": aop_out })
        }
    }
}
