pragma Singleton
import QtQuick
import Bancada.Platform

// One palette, type scale and spacing for every screen.
QtObject {
    readonly property color background: "#f4f1ea"
    readonly property color surface: "#ffffff"
    readonly property color ink: "#1f2a37"
    readonly property color ink_soft: "#5b6878"
    readonly property color primary: "#1f6feb"
    readonly property color primary_dark: "#174ea6"
    readonly property color accent: "#f2b705"
    readonly property color danger: "#c53030"
    readonly property color ok: "#23804a"
    readonly property color line: "#d9d4c7"
    readonly property color header: "#203449"
    readonly property color header_ink: "#ffffff"
    readonly property color bench: "#2d5a54"
    readonly property color bench_ink: "#e8f1ee"
    // The keyboard's focus: an amber ring with a dark edge, seen on light and dark grounds alike.
    readonly property color focus: "#ffb300"
    readonly property color focus_edge: "#111820"

    // Every text colour on the ground it is drawn on; each pair needs 4.5:1.
    readonly property var text_pairs: [
        { name: "ink on background", ink: ink, ground: background },
        { name: "ink on surface", ink: ink, ground: surface },
        { name: "soft ink on background", ink: ink_soft, ground: background },
        { name: "soft ink on surface", ink: ink_soft, ground: surface },
        { name: "header ink on header", ink: header_ink, ground: header },
        { name: "white on primary", ink: "#ffffff", ground: primary },
        { name: "white on primary dark", ink: "#ffffff", ground: primary_dark },
        { name: "white on danger", ink: "#ffffff", ground: danger },
        { name: "white on ok", ink: "#ffffff", ground: ok },
        { name: "ink on accent", ink: ink, ground: accent },
        { name: "bench ink on bench", ink: bench_ink, ground: bench },
        { name: "white on bench", ink: "#ffffff", ground: bench },
        { name: "hint on surface", ink: hint, ground: surface }
    ]
    readonly property color hint: "#687585"

    // Texts follow the system's font size; the layouts give them room up to half as large again.
    readonly property real text_scale: Acesso.escala_texto
    readonly property int text_small: Math.round(22 * text_scale)
    readonly property int text_body: Math.round(28 * text_scale)
    readonly property int text_title: Math.round(40 * text_scale)
    readonly property int text_big: Math.round(56 * text_scale)
    function text_px(designed) { return Math.round(designed * text_scale) }

    readonly property int gap: 16
    readonly property int margin: 28
    readonly property int radius: 18
    readonly property int touch: 96      // comfortable finger target
    readonly property int touch_min: 64  // never smaller than this

    readonly property string font_family: "DejaVu Sans"
}
