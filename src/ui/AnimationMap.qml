import QtQuick

// Plays the QML animation mapped to each name the logic's AnimationPlayer starts,
// and reports back when it finishes.
QtObject {
    id: map
    property var player
    property var animations: ({})

    property Connections link: Connections {
        target: map.player
        function onStarted(name) {
            for (const key in map.animations)
                if (key !== name) map.animations[key].stop()
            const a = map.animations[name]
            if (a) a.restart()
        }
        function onStopped() {
            for (const key in map.animations) map.animations[key].pause()
        }
        function onSeeked() {
            const a = map.animations[map.player.current]
            if (a) { a.stop(); a.start(); a.pause() }
        }
    }

    Component.onCompleted: {
        for (const key in animations) {
            const name = key
            // An animation stopped while its screen is torn down reports to nobody.
            animations[key].finished.connect(() => { if (map && map.player) map.player.report_finished(name) })
        }
    }
}
