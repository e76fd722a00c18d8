import QtQuick

// The rotary knob of a multimeter, drawn around its centre (the item's origin) and turned to
// `angle` radians, 0 pointing up. Both meters use it.
Item {
    id: seletor
    property real angle
    property real raio: 96
    width: 0; height: 0
    rotation: angle * 180 / Math.PI
    // The short way round, also from the last position to the first.
    Behavior on rotation { RotationAnimation { duration: 160; easing.type: Easing.OutCubic; direction: RotationAnimation.Shortest } }

    Rectangle {
        x: -seletor.raio; y: -seletor.raio; width: 2 * seletor.raio; height: width; radius: seletor.raio
        gradient: Gradient {
            GradientStop { position: 0; color: "#4a5058" }
            GradientStop { position: 1; color: "#16191c" }
        }
        border.color: "#0c0e10"; border.width: 3
    }
    // The 24 knurls round the rim, painted once: as items, each was built at every opening and
    // filled as a turned path whenever the knob was drawn again (every frame the meter moves).
    Canvas {
        x: -seletor.raio; y: -seletor.raio
        width: 2 * seletor.raio; height: width
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.fillStyle = "#0f1113"
            for (let i = 0; i < 24; ++i) {
                ctx.save()
                ctx.translate(seletor.raio, seletor.raio)
                ctx.rotate(i * 15 * Math.PI / 180)
                ctx.fillRect(-2, -(seletor.raio - 2), 4, 9)
                ctx.restore()
            }
        }
    }
    // The raised grip with its pointer.
    Rectangle {
        x: -seletor.raio / 4; y: -seletor.raio * 0.896
        width: seletor.raio / 2; height: seletor.raio * 1.792; radius: 20
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#20242a" }
            GradientStop { position: 0.5; color: "#5b626b" }
            GradientStop { position: 1; color: "#20242a" }
        }
    }
    Rectangle { x: -3; y: -seletor.raio * 0.833; width: 6; height: seletor.raio * 0.646; radius: 3; color: "#ffffff" }
    // A point on the grip near the rim, where a finger takes the knob to turn it.
    Item { objectName: "pega_knob"; x: 0; y: -seletor.raio * 0.7 }
    Rectangle {
        x: -9; y: -seletor.raio * 0.958; width: 18; height: 18
        rotation: 45
        color: "#ffffff"
    }
}
