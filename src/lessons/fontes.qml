import QtQuick
import QtQuick.Controls.Basic
import Bancada

// The generator lessons (AC and DC): a coil turning between the poles of a magnet drives the
// electrons in its two wires back and forth, and the voltmeter's needle swings with them.
Licao {
    id: root
    demonstracao_altura: 630

    Rectangle {
        objectName: "gerador"
        width: parent.width
        height: parent.height
        radius: Theme.radius
        color: Theme.surface
        border.color: Theme.line
        border.width: 2

        // The two wires from the coil up to the meter.
        Rectangle { x: 148; y: 96;  width: 6; height: 364; color: "#b7791f" }
        Rectangle { x: 510; y: 96;  width: 6; height: 364; color: "#b7791f" }
        Rectangle { x: 148; y: 96;  width: 90; height: 6; color: "#b7791f" }
        Rectangle { x: 426; y: 96;  width: 90; height: 6; color: "#b7791f" }
        Rectangle { x: 148; y: 454; width: 140; height: 6; color: "#b7791f" }
        Rectangle { x: 376; y: 454; width: 140; height: 6; color: "#b7791f" }

        // The voltmeter, zero in the middle of its scale.
        Rectangle {
            id: voltimetro
            objectName: "voltimetro"
            x: 212; y: 18
            width: 240; height: 180
            radius: 14
            color: "#f7f4ec"
            border.color: Theme.ink
            border.width: 4
            Repeater {
                model: 7
                Rectangle {
                    required property int index
                    readonly property real a: (index - 3) * 0.5
                    x: 120 + Math.sin(a) * 104 - 2
                    y: 160 - Math.cos(a) * 104 - 9
                    width: 4; height: 18
                    rotation: a * 180 / Math.PI
                    color: index === 3 ? Theme.ink : Theme.ink_soft
                }
            }
            Text { x: 18; y: 6; text: "\u2212"; color: "#2b6cb0"; font.pixelSize: 30; font.bold: true }
            Text { x: 200; y: 6; text: "+"; color: "#d64545"; font.pixelSize: 30; font.bold: true }
            Text {
                x: 104; y: 118
                text: "V"
                color: Theme.ink
                font.family: Theme.font_family
                font.pixelSize: 30
                font.bold: true
            }
            Item {
                objectName: "ponteiro"
                readonly property real angle: root.logic.ponteiro
                x: 120; y: 160
                width: 0; height: 0
                rotation: angle * 180 / Math.PI
                Rectangle {
                    x: -3; y: -96
                    width: 6; height: 100
                    radius: 3
                    color: "#d64545"
                    antialiasing: true
                }
            }
            Rectangle { x: 110; y: 150; width: 20; height: 20; radius: 10; color: Theme.ink }
        }

        // The generator: a coil between the north and south poles of a magnet.
        Rectangle {
            x: 180; y: 398; width: 80; height: 132
            radius: 8
            color: "#d64545"
            Text { anchors.centerIn: parent; text: "N"; color: "white"; font.pixelSize: 44; font.bold: true }
        }
        Rectangle {
            x: 404; y: 398; width: 80; height: 132
            radius: 8
            color: "#2b6cb0"
            Text { anchors.centerIn: parent; text: "S"; color: "white"; font.pixelSize: 44; font.bold: true }
        }
        Rectangle {
            x: 284; y: 420; width: 96; height: 88
            color: "transparent"
            border.color: "#b7791f"
            border.width: 6
            radius: 4
        }
        Rectangle { x: 282; y: 454; width: 8; height: 6; color: "#b7791f" }
        Rectangle { x: 374; y: 454; width: 8; height: 6; color: "#b7791f" }
        Text {
            x: 28; y: 540
            width: parent.width - 56
            horizontalAlignment: Text.AlignHCenter
            text: root.logic.legenda
            wrapMode: Text.WordWrap
            color: Theme.ink_soft
            font.family: Theme.font_family
            font.pixelSize: Theme.text_small - 2
        }

        // The electrons, one on each wire, moved from their anchors.
        Item {
            objectName: "pos_eletr"
            x: 151; y: 278
            EletronDesenho {
                objectName: "eletron"
                x: -13
                y: -13 + root.logic.eletron1
            }
        }
        Item {
            objectName: "pos_eletr2"
            x: 513; y: 278
            EletronDesenho {
                objectName: "eletron"
                x: -13
                y: -13 + root.logic.eletron2
            }
        }
    }
}
