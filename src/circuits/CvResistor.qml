import QtQuick

// A resistor standing on the board, its leads top and bottom: `topo` and `base` are where
// they meet the wires. Drawing only; its value is written on the button beside it.
Item {
    id: r
    property point topo
    property point base
    x: topo.x - 20
    y: topo.y
    width: 40
    height: base.y - topo.y
    Rectangle { x: 16; y: 0; width: 8; height: r.height; radius: 4; color: "#aab2b9" }
    Rectangle {
        x: 4; y: r.height / 2 - height / 2; width: 32; height: Math.min(80, r.height - 8); radius: 12
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#b99d69" }
            GradientStop { position: 0.45; color: "#f0dcaf" }
            GradientStop { position: 1; color: "#b99d69" }
        }
        border.color: "#8d7446"; border.width: 1
        Rectangle { x: 0; y: 14; width: 32; height: 7; color: "#6b4b2a"; opacity: 0.75 }
        Rectangle { x: 0; y: 28; width: 32; height: 7; color: "#6b4b2a"; opacity: 0.45 }
        Rectangle { x: 0; y: parent.height - 20; width: 32; height: 7; color: "#c9a227"; opacity: 0.8 }
    }
}
