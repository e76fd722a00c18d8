import QtQuick
import QtMultimedia
import Bancada

// Felpudo's aeroplane, placed and tilted by the logic: "default" flies along with a spinning
// propeller, "morre" tumbles it in a puff of smoke.
Item {
    id: plane
    property var aviao
    objectName: "Felpudo"
    property string animation: aviao.anim.current
    property string animation_log: aviao.anim.animation_log
    width: 136
    height: 85
    x: aviao.x - width / 2
    y: aviao.y - height / 2
    rotation: aviao.angle * 180 / Math.PI

    Item {
        id: picture
        objectName: "FelpudoAnim"
        property string animation: plane.aviao.anim.current
        property string animation_log: plane.aviao.anim.animation_log
        property real smoke: 0  // 0 before a fall, up to 1.45 once the last puff has gone
        width: plane.width
        height: plane.height

        Image {
            anchors.fill: parent
            source: "../ui/art/game/aviao.svg"
            sourceSize: Qt.size(272, 170)
            smooth: true
        }
        // The propeller's blur, and its blade turning through it.
        Rectangle {
            x: 126; y: 22
            width: 10; height: 48
            radius: 5
            color: "#b0bec5"
            opacity: 0.45
        }
        // The turn is drawn as the blade's seen length, -1 to 1 of its full 44 units. A scale
        // transform through 0 would be singular, which Qt 6.4's software renderer cannot draw.
        Rectangle {
            id: blade
            property real spin: 1
            x: 128
            width: 7
            height: Math.max(2, Math.abs(spin) * 44)
            y: 46 - height / 2
            radius: Math.min(3.5, height / 2)
            color: "#37474f"
            opacity: 0.85
        }

        Repeater {
            model: 4
            Rectangle {
                required property int index
                readonly property real t: Math.max(0, Math.min(1, picture.smoke - index * 0.15))
                x: 40 + index * 18 - t * 30
                y: 30 - t * (50 + index * 12)
                width: 26 + index * 6 + t * 20
                height: width
                radius: width / 2
                color: "#78909c"
                opacity: t > 0 ? 0.75 * (1 - t) : 0
                visible: opacity > 0
            }
        }
    }

    ParallelAnimation {
        id: flying
        loops: Animation.Infinite
        SequentialAnimation {
            loops: 8
            NumberAnimation { target: blade; property: "spin"; from: 1; to: -1; duration: 70 }
            NumberAnimation { target: blade; property: "spin"; from: -1; to: 1; duration: 70 }
        }
        SequentialAnimation {
            NumberAnimation { target: picture; property: "y"; from: 0; to: -5; duration: 560; easing.type: Easing.InOutSine }
            NumberAnimation { target: picture; property: "y"; from: -5; to: 0; duration: 560; easing.type: Easing.InOutSine }
        }
    }

    ParallelAnimation {
        id: falling
        NumberAnimation { target: picture; property: "rotation"; from: 0; to: 400; duration: 1100; easing.type: Easing.OutCubic }
        NumberAnimation { target: blade; property: "spin"; to: 0.3; duration: 300 }
        NumberAnimation { target: picture; property: "smoke"; from: 0.01; to: 1.45; duration: 1300 }
    }

    AnimationMap {
        player: plane.aviao.anim
        animations: ({ "default": flying, "morre": falling })
    }

    // The engine hums from the start; each flap whooshes.
    SoundEffect {
        id: engine
        objectName: "SomVoa"
        source: "qrc:/assets/sounds/SomVoa.wav"
        loops: SoundEffect.Infinite
        volume: 0.3
    }
    SoundEffect {
        id: flap
        objectName: "SomVoa1"
        source: "qrc:/assets/sounds/SomVoa1.wav"
        volume: 0.8
    }
    Component.onCompleted: engine.play()
    Connections {
        target: plane.aviao
        function onPlay_sound(name) { if (name === "SomVoa1") flap.play() }
        function onStop_sound(name) { (name === "SomVoa" ? engine : flap).stop() }
    }
}
