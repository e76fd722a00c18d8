pragma Singleton
import QtQuick

// One palette, type scale and spacing for every screen.
QtObject {
    readonly property color background: "#f4f1ea"
    readonly property color surface: "#ffffff"
    readonly property color ink: "#1f2a37"
    readonly property color ink_soft: "#5b6878"
    readonly property color primary: "#1f6feb"
    readonly property color primary_dark: "#174ea6"
    readonly property color accent: "#f2b705"
    readonly property color danger: "#d64545"
    readonly property color ok: "#2e9e5b"
    readonly property color line: "#d9d4c7"
    readonly property color header: "#203449"
    readonly property color header_ink: "#ffffff"

    readonly property int text_small: 22
    readonly property int text_body: 28
    readonly property int text_title: 40
    readonly property int text_big: 56

    readonly property int gap: 16
    readonly property int margin: 28
    readonly property int radius: 18
    readonly property int touch: 96      // comfortable finger target
    readonly property int touch_min: 64  // never smaller than this

    readonly property string font_family: "DejaVu Sans"
}
