import QtQuick
import Bancada

// The short line under a bench's component that says what to try.
Text {
    x: 30; y: 372
    width: 660; height: 60
    color: "#e8f1ee"
    font.family: Theme.font_family
    font.pixelSize: 21
    wrapMode: Text.WordWrap
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    fontSizeMode: Text.Fit
    minimumPixelSize: 15
}
