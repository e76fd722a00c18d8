import QtQuick

// A rectifier diode lying left to right, the anode's lead on the left and the cathode, marked
// by its ring, on the right. Drawing only.
Image {
    width: 620
    height: 64
    source: "../ui/art/lab/diodo.svg"
    sourceSize: Qt.size(1240, 128)
}
