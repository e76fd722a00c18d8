import QtQuick
import Bancada

// A small filament lamp in the test circuit: it glows while the meter's lamp shows.
Item {
    id: lampada
    property bool acesa: false
    width: 80
    height: 120

    // Glow.
    Rectangle {
        x: -30; y: -30; width: 140; height: 140; radius: 70
        color: "#ffd54a"
        opacity: lampada.acesa ? 0.35 : 0
        Behavior on opacity { NumberAnimation { duration: 200 } }
    }
    // Glass bulb.
    Rectangle {
        x: 4; y: 0; width: 72; height: 72; radius: 36
        color: lampada.acesa ? "#fff3b0" : "#e7eef3"
        opacity: 0.95
        border.color: lampada.acesa ? "#f2b705" : "#9fb0bd"; border.width: 3
        // Filament between its two supports.
        Rectangle { x: 24; y: 30; width: 3; height: 34; color: "#6b7680" }
        Rectangle { x: 45; y: 30; width: 3; height: 34; color: "#6b7680" }
        Rectangle {
            x: 24; y: 26; width: 24; height: 6; radius: 3
            color: lampada.acesa ? "#ff8f00" : "#59636c"
        }
        Rectangle { x: 14; y: 12; width: 14; height: 9; radius: 5; color: "#ffffff"; opacity: 0.7 }
    }
    // Screw base.
    Repeater {
        model: 4
        Rectangle {
            required property int index
            x: 18; y: 70 + index * 9; width: 44; height: 8; radius: 3
            color: index % 2 === 0 ? "#b4bcc3" : "#8d959c"
        }
    }
    Rectangle { x: 30; y: 106; width: 20; height: 12; radius: 4; color: "#3b4248" }
}
