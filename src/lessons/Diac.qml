import QtQuick
import QtQuick.Controls.Basic
import Bancada

// The DIAC lesson, with its breakover demonstration: a knob raises the supply across a DIAC
// in series with a lamp; up to about 30 V the DIAC blocks and holds the whole supply, and
// past breakover it conducts and the voltage across it collapses.
Licao {
    id: root
    demonstracao_altura: 620

    Rectangle {
        objectName: "demo"
        width: parent.width
        height: parent.height
        radius: Theme.radius
        color: Theme.surface
        border.color: Theme.line
        border.width: 2

        Item {
            id: circuito
            objectName: "teste_diac"
            x: 20; y: 20
            width: parent.width - 40
            height: 400

            // The wire loop.
            Rectangle {
                x: 120; y: 40
                width: 440; height: 220
                color: "transparent"
                border.color: "#b7791f"
                border.width: 5
            }

            // The adjustable supply on the left wire: a knob turned by the slider.
            Rectangle {
                x: 40; y: 80
                width: 160; height: 140
                radius: 16
                color: "#2d3748"
                Text {
                    x: 12; y: 8
                    text: "0\u201360 V"
                    color: "white"
                    font.family: Theme.font_family
                    font.pixelSize: 18
                }
                Item {
                    id: knob
                    objectName: "potenciometro"
                    readonly property real angle: root.logic.angle
                    x: 80 - 44; y: 36
                    width: 88; height: 88
                    rotation: angle * 180 / Math.PI
                    Rectangle {
                        anchors.fill: parent
                        radius: 44
                        color: "#cbd5e0"
                        border.color: "#1a202c"
                        border.width: 4
                    }
                    // The pointer: straight up at angle 0.
                    Rectangle {
                        x: parent.width / 2 - 4; y: 6
                        width: 8; height: 36
                        radius: 4
                        color: "#d64545"
                    }
                }
            }

            // The DIAC in the top wire, drawn across it.
            Rectangle { x: 290; y: 20; width: 100; height: 44; color: Theme.surface }
            Image {
                x: 280; y: -8
                width: 120; height: 100
                rotation: 90
                source: "../ui/art/lessons/diac_simbolo.svg"
                sourceSize: Qt.size(240, 200)
                fillMode: Image.PreserveAspectFit
            }
            Text {
                x: 310; y: 80
                text: "DIAC"
                color: Theme.ink
                font.family: Theme.font_family
                font.pixelSize: 22
                font.bold: true
            }

            // The lamp on the right wire; it lights once the DIAC conducts.
            Rectangle {
                x: 520; y: 110
                width: 80; height: 80
                radius: 40
                color: root.logic.conduz ? "#ffe066" : "#f7f4ec"
                border.color: "#b7791f"
                border.width: 4
                Rectangle { anchors.centerIn: parent; width: 70; height: 5; rotation: 45; color: "#b7791f" }
                Rectangle { anchors.centerIn: parent; width: 70; height: 5; rotation: -45; color: "#b7791f" }
            }

            // The two readings: the supply, and the voltage across the DIAC.
            Column {
                x: 40; y: 284
                spacing: 8
                Text {
                    text: qsTrId("diac_fonte")
                    color: Theme.ink_soft
                    font.family: Theme.font_family
                    font.pixelSize: Theme.text_small
                }
                Rectangle {
                    width: 260; height: 72
                    radius: 8
                    color: "#c8d8b0"
                    border.color: "#2d3748"
                    border.width: 3
                    Text {
                        objectName: "tensao1"
                        Accessible.role: Accessible.StaticText
                        Accessible.name: qsTrId("diac_fonte") + " " + text
                        anchors.centerIn: parent
                        text: root.logic.tensao1
                        color: "#1a202c"
                        font.family: "DejaVu Sans Mono"
                        font.pixelSize: 40
                        font.bold: true
                    }
                }
            }
            Column {
                x: 340; y: 284
                spacing: 8
                Text {
                    text: qsTrId("diac_sobre")
                    color: Theme.ink_soft
                    font.family: Theme.font_family
                    font.pixelSize: Theme.text_small
                }
                Rectangle {
                    width: 260; height: 72
                    radius: 8
                    color: "#c8d8b0"
                    border.color: "#2d3748"
                    border.width: 3
                    Text {
                        objectName: "tensao"
                        Accessible.role: Accessible.StaticText
                        Accessible.name: qsTrId("diac_sobre") + " " + text
                        anchors.centerIn: parent
                        text: root.logic.tensao
                        color: "#1a202c"
                        font.family: "DejaVu Sans Mono"
                        font.pixelSize: 40
                        font.bold: true
                    }
                }
            }
        }

        Text {
            x: 28; y: 432
            width: parent.width - 56
            text: qsTrId("diac_dica")
            wrapMode: Text.WordWrap
            color: Theme.ink_soft
            font.family: Theme.font_family
            font.pixelSize: Theme.text_small
        }

        Slider {
            objectName: "slider"
            x: 28; y: 520
            width: parent.width - 56
            height: 80
            from: 0
            to: 60
            stepSize: 0
            Accessible.name: qsTrId("diac_fonte")
            onValueChanged: root.logic.slider_value_changed(value)
        }
    }
}
