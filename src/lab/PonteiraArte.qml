import QtQuick

// A test probe drawn tip up, with its origin at the metal tip: needle, finger guard,
// ribbed handle and the boot where the lead leaves. Drawing only.
Item {
    id: arte
    property color cor: "#d32f2f"
    readonly property color escura: Qt.darker(cor, 1.45)
    readonly property color clara: Qt.lighter(cor, 1.35)
    width: 0; height: 0

    // Needle: a steel pin, sharpened at the top.
    Rectangle {
        x: -4; y: 6; width: 8; height: 40
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#8d969e" }
            GradientStop { position: 0.45; color: "#f4f7f9" }
            GradientStop { position: 1; color: "#7a838b" }
        }
    }
    Rectangle {
        x: -2.5; y: 0; width: 5; height: 10; radius: 2.5
        color: "#dfe5ea"
        border.color: "#8d969e"; border.width: 1
    }
    // Finger guard.
    Rectangle {
        x: -19; y: 44; width: 38; height: 12; radius: 5
        color: arte.escura
        Rectangle { x: 3; y: 2; width: parent.width - 6; height: 3; radius: 1.5; color: arte.cor; opacity: 0.8 }
    }
    // Handle with grip rings and a shine.
    Rectangle {
        x: -14; y: 56; width: 28; height: 122; radius: 9
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: arte.escura }
            GradientStop { position: 0.35; color: arte.clara }
            GradientStop { position: 0.7; color: arte.cor }
            GradientStop { position: 1; color: arte.escura }
        }
        Repeater {
            model: 6
            Rectangle {
                required property int index
                x: 2; y: 12 + index * 9; width: 24; height: 3; radius: 1.5
                color: arte.escura; opacity: 0.55
            }
        }
    }
    // Boot: tapers into the lead.
    Rectangle {
        x: -10; y: 176; width: 20; height: 24; radius: 6
        color: arte.escura
    }
    Rectangle {
        x: -6.5; y: 196; width: 13; height: 16; radius: 4
        color: arte.escura
    }
}
