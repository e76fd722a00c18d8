import QtQuick

// The cheapest screen: one rectangle, built through the same Navigator as every screen.
Item {
    property var logic
    Rectangle { anchors.fill: parent; color: "#f4f1ea" }
}
