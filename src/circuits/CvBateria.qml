import QtQuick

// A 9 V-style battery lying on the board: its snap on top (+ left, − right). Drawing only.
Item {
    id: bat
    width: 100; height: 200
    Rectangle { x: 18; y: 0; width: 26; height: 18; radius: 6; color: "#c4ccd3"; border.color: "#7d868f"; border.width: 2 }
    Rectangle { x: 58; y: 2; width: 26; height: 16; radius: 3; color: "#c4ccd3"; border.color: "#7d868f"; border.width: 2 }
    Rectangle {
        y: 16; width: bat.width; height: bat.height - 16; radius: 10
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#1d2a44" }
            GradientStop { position: 0.5; color: "#3a5a98" }
            GradientStop { position: 1; color: "#1d2a44" }
        }
        border.color: "#101827"; border.width: 2
        Rectangle { y: parent.height * 0.62; width: parent.width; height: parent.height * 0.38 - 8; color: "#d9a400"; radius: 4 }
    }
    Text { x: 22; y: 24; text: "+"; color: "#ffffff"; font.pixelSize: 24; font.bold: true }
    Text { x: 64; y: 24; text: "\u2212"; color: "#ffffff"; font.pixelSize: 24; font.bold: true }
}
