import QtQuick

// An electrolytic capacitor standing on its leads; the positive lead (longer, on the left) ends
// at (40, 204), the negative one, under the minus stripe, at (180, 180). Drawing only.
Image {
    width: 220
    height: 210
    source: "../ui/art/lab/capacitor.svg"
    sourceSize: Qt.size(440, 420)
}
