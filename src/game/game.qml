import QtQuick
import QtQuick.Controls.Basic
import QtMultimedia
import Bancada

// The aeroplane game: a scrolling sky, the pipes, Felpudo, the scores and the sounds.
Item {
    id: root
    property var logic
    width: 720
    height: 1280
    clip: true

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#3fa9e0" }
            GradientStop { position: 0.7; color: "#b9e6fb" }
            GradientStop { position: 1.0; color: "#e6f6ff" }
        }
    }
    Rectangle {
        x: 500; y: 190
        width: 130; height: 130; radius: 65
        color: "#fff1a8"
        border.color: "#ffe066"; border.width: 14
    }

    // The scenery: each layer moves a whole number of 720-unit tiles per cycle of BackAnim,
    // so the cycle joins without a seam. The ground keeps pace with the pipes.
    Item {
        id: scenery
        objectName: "BackAnim"
        property string animation: root.logic.BackAnim.current
        property string animation_log: root.logic.BackAnim.animation_log
        property bool playing: root.logic.BackAnim.playing
        property real phase: 0
        anchors.fill: parent

        Repeater {
            model: 2
            Image {
                required property int index
                x: index * 720 - scenery.phase * 720
                y: 120
                source: "../ui/art/game/nuvens.svg"
                sourceSize: Qt.size(720, 420)
            }
        }
        Repeater {
            model: 2
            Image {
                required property int index
                x: index * 720 - (scenery.phase * 1440) % 720
                y: 900
                source: "../ui/art/game/morros.svg"
                sourceSize: Qt.size(720, 300)
            }
        }
    }

    NumberAnimation {
        id: back_anim
        target: scenery
        property: "phase"
        from: 0; to: 1
        duration: 12000
        loops: Animation.Infinite
    }
    AnimationMap {
        player: root.logic.BackAnim
        animations: ({ "BackAnim": back_anim })
    }

    Repeater {
        objectName: "canos"
        model: root.logic.canos
        Cano {
            required property var model
            cano: model.cano
        }
    }

    // The ground, in front of the pipes' feet.
    Repeater {
        model: 2
        Image {
            required property int index
            x: index * 720 - (scenery.phase * 3600) % 720
            y: 1180
            source: "../ui/art/game/chao.svg"
            sourceSize: Qt.size(720, 100)
        }
    }

    Felpudo {
        aviao: root.logic.Felpudo
    }

    // The score, big at the top.
    Text {
        objectName: "pontos"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 150
        text: root.logic.pontos_texto
        // Spoken at every point scored.
        Accessible.role: Accessible.StaticText
        Accessible.name: qsTrId("game_pontos_falado").arg(root.logic.pontos)
        color: "#ffffff"
        style: Text.Outline
        styleColor: "#1f2a37"
        font.family: Theme.font_family
        font.pixelSize: Theme.text_px(150)
        font.bold: true
        // Glyphs this large are not cached by the software renderer: kept as a picture (at twice
        // the design size, sharp on a scaled-up window), the score is drawn again only when it
        // changes, not on every frame of the moving scenery.
        layer.enabled: true
        layer.smooth: true
        layer.textureSize: Qt.size(width * 2, height * 2)
    }

    Rectangle {
        objectName: "novo_recorde"
        visible: root.logic.novo_recorde
        anchors.horizontalCenter: parent.horizontalCenter
        y: 340
        width: new_best.implicitWidth + 48; height: 60; radius: 30
        color: Theme.accent
        border.color: "#b58800"; border.width: 3
        Text {
            id: new_best
            anchors.centerIn: parent
            text: qsTrId("game_novo_recorde")
            color: "#3d2b00"
            font.family: Theme.font_family
            font.pixelSize: Theme.text_body
            font.bold: true
        }
    }

    // The best score, top right.
    Rectangle {
        x: 720 - width - 24; y: 28
        width: best_row.implicitWidth + 40; height: 84; radius: 42
        color: "#cc1f2a37"
        Row {
            id: best_row
            anchors.centerIn: parent
            spacing: 12
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "\u2605"
                Accessible.ignored: true
                color: Theme.accent
                font.pixelSize: Theme.text_px(44)
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("game_recorde")
                color: "#dfe7ef"
                font.family: Theme.font_family
                font.pixelSize: Theme.text_body
            }
            Text {
                objectName: "highscore"
                anchors.verticalCenter: parent.verticalCenter
                text: root.logic.highscore
                color: "#ffffff"
                font.family: Theme.font_family
                font.pixelSize: Theme.text_px(44)
                font.bold: true
            }
        }
    }

    BackButton {
        x: 24; y: 22
        onReleased: root.logic.voltar_released()
    }

    // Before the first flap: how to play.
    Column {
        objectName: "dica"
        visible: root.logic.dica
        anchors.horizontalCenter: parent.horizontalCenter
        y: 350  // above the aeroplane's first fall
        spacing: 10
        Text {
            id: hint
            anchors.horizontalCenter: parent.horizontalCenter
            width: 640
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 28
            text: qsTrId("game_toque")
            color: "#ffffff"
            style: Text.Outline
            styleColor: "#1f4e79"
            font.family: Theme.font_family
            font.pixelSize: Theme.text_big
            font.bold: true
            SequentialAnimation on scale {
                running: hint.visible
                loops: Animation.Infinite
                NumberAnimation { from: 1; to: 1.1; duration: 450; easing.type: Easing.InOutSine }
                NumberAnimation { from: 1.1; to: 1; duration: 450; easing.type: Easing.InOutSine }
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 560
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTrId("game_como_jogar")
            color: "#1f2a37"
            font.family: Theme.font_family
            font.pixelSize: Theme.text_body
        }
    }

    // After a bump: a short pause, then a new game by itself.
    Rectangle {
        objectName: "perdeu"
        visible: root.logic.perdendo
        anchors.horizontalCenter: parent.horizontalCenter
        y: 560
        width: 560; height: 220; radius: Theme.radius
        color: "#f2ffffff"
        border.color: Theme.danger; border.width: 4
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 28
            text: qsTrId("game_perdeu")
            color: Theme.danger
            font.family: Theme.font_family
            font.pixelSize: Theme.text_big
            font.bold: true
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 104
            width: parent.width - 60
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTrId("game_de_novo")
            color: Theme.ink
            font.family: Theme.font_family
            font.pixelSize: Theme.text_small
        }
        Rectangle {
            x: 40; y: 168
            width: parent.width - 80; height: 16; radius: 8
            color: Theme.line
            Rectangle {
                width: parent.width * (1 - root.logic.TimeToReplay.time_left / root.logic.TimeToReplay.wait_time)
                height: parent.height; radius: 8
                color: Theme.ok
            }
        }
    }

    SoundEffect {
        id: hit
        objectName: "SomHit"
        source: "qrc:/assets/sounds/SomHit.wav"
        volume: 0.9
    }
    SoundEffect {
        id: score
        objectName: "SomScore"
        source: "qrc:/assets/sounds/SomScore.wav"
        volume: 0.7
    }
    Connections {
        target: root.logic
        function onPlay_sound(name) { (name === "SomHit" ? hit : score).play() }
    }
}
