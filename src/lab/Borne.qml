import QtQuick
import Bancada

// A multimeter's jack with the lead's banana plug in it and its printed name below;
// 60 x 60, the plug at the centre. Both meters use it.
Item {
    id: borne
    property color cor
    property string rotulo
    width: 60; height: 60
    Rectangle {
        anchors.fill: parent; radius: 30
        color: "#c4ccd3"
        border.color: "#7d868f"; border.width: 3
    }
    Rectangle {
        x: 9; y: 9; width: 42; height: 42; radius: 21
        color: borne.cor
        border.color: Qt.lighter(borne.cor, 1.8); border.width: 2
        Rectangle { x: 9; y: 7; width: 12; height: 8; radius: 4; color: "#ffffff"; opacity: 0.35 }
    }
    Text {
        y: 62
        anchors.horizontalCenter: parent.horizontalCenter
        text: borne.rotulo
        color: "#e9ecef"
        font.family: Theme.font_family
        font.pixelSize: 17
        font.bold: true
    }
}
