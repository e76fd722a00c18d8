import QtQuick
import Bancada

// A transformer with its two windings labelled, each with two ends and a centre tap on solder
// tags along the bottom: the primary's at x 40, 140, 240 and the secondary's at 400, 500, 600,
// all at y 185. Drawing only.
Item {
    id: arte
    property bool rotulos: true
    width: 640
    height: 200

    Image {
        anchors.fill: parent
        source: "../ui/art/lab/transformador.svg"
        sourceSize: Qt.size(1280, 400)
    }

    Repeater {
        model: arte.rotulos ? [
            { chave: "medicoes_indutores_primario", x: 0 },
            { chave: "medicoes_indutores_secundario", x: 360 }
        ] : []
        Text {
            required property var modelData
            x: modelData.x; y: -30
            width: 280; height: 28
            text: qsTrId(modelData.chave)
            color: "#ffffff"
            font.family: Theme.font_family
            font.pixelSize: 22
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.Fit
            minimumPixelSize: 14
        }
    }
}
