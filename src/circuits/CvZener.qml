import QtQuick

// A Zener diode standing on the board, cathode up at `catodo`, anode down at `anodo`: an orange
// glass body with its black cathode band. Drawing only.
Item {
    id: z
    property point catodo
    property point anodo
    x: catodo.x - 20
    y: catodo.y
    width: 40
    height: anodo.y - catodo.y
    Rectangle { x: 16; y: 0; width: 8; height: z.height; radius: 4; color: "#aab2b9" }
    Rectangle {
        x: 8; y: z.height / 2 - 28; width: 24; height: 56; radius: 8
        color: "#e07a2f"; opacity: 0.9
        border.color: "#9a4a12"; border.width: 1
        Rectangle { x: 0; y: 6; width: 24; height: 9; color: "#1b1f23" }
    }
}
