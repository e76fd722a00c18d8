import QtQuick

// A 5 mm LED standing on its legs: the longer anode leg ends at (60, 212), the cathode leg, on
// the side of the rim's flat, at (240, 186). `acesa` shows its light, named `nome_luz`.
Item {
    id: arte
    property bool acesa: false
    property string nome_luz
    width: 300
    height: 220

    Image {
        anchors.fill: parent
        source: "../ui/art/lab/led.svg"
        sourceSize: Qt.size(600, 440)
    }
    Image {
        objectName: arte.nome_luz
        anchors.fill: parent
        visible: arte.acesa
        source: "../ui/art/lab/led_luz.svg"
        sourceSize: Qt.size(600, 440)
    }
}
