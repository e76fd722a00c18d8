import QtQuick
import Bancada

// The caption band of a bench's tutorial clip: a dot per step and the current step's text.
Rectangle {
    id: legenda
    property int passo: 1
    property var textos: []
    x: 0; y: 620; width: 600; height: 120
    color: "#203449"
    Row {
        x: 20; anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        Repeater {
            model: legenda.textos.length
            Rectangle {
                required property int index
                width: 14; height: 14; radius: 7
                color: index + 1 === legenda.passo ? "#ffd54a" : "#50657a"
            }
        }
    }
    Text {
        x: 110; width: 470; height: parent.height
        text: legenda.textos[legenda.passo - 1] ?? ""
        color: "#ffffff"
        font.family: Theme.font_family
        font.pixelSize: 26
        wrapMode: Text.WordWrap
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.Fit
        minimumPixelSize: 16
    }
}
