import QtQuick

// A small mains transformer seen from above: its laminated core between the primary's and the
// secondary's windings. Drawing only.
Item {
    width: 200; height: 220
    Rectangle { x: 20; y: 20; width: 160; height: 180; radius: 6; color: "#59626a"; border.color: "#2f3338"; border.width: 2 }
    Repeater {
        model: 8
        Rectangle { required property int index; x: 20; y: 30 + index * 21; width: 160; height: 2; color: "#3b4248" }
    }
    Rectangle { x: 0; y: 50; width: 80; height: 120; radius: 10; color: "#b5651d"; border.color: "#6e3b0f"; border.width: 2 }
    Rectangle { x: 120; y: 50; width: 80; height: 120; radius: 10; color: "#c97b2c"; border.color: "#6e3b0f"; border.width: 2 }
    Text { x: 16; y: 98; text: "230 V"; color: "#fff3e0"; font.pixelSize: 16; font.bold: true }
    Text { x: 138; y: 98; text: "12 V"; color: "#fff3e0"; font.pixelSize: 16; font.bold: true }
}
