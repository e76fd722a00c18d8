import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Shapes
import Bancada

// The TRIAC dimmer: mains, lamp and TRIAC in series; the potentiometer and the capacitor set
// when the DIAC fires the gate. Below, the slider that turns the potentiometer and five waves.
DemoTela {
    id: tela
    titulo: qsTrId("Triacs_anim_titulo")
    explicacao: qsTrId("Triac_explicacao")
    altura_texto: 220

    readonly property color fio: "#33414f"

    component Linha: ShapePath {
        strokeColor: tela.fio
        strokeWidth: 4
        fillColor: "transparent"
        capStyle: ShapePath.RoundCap
        joinStyle: ShapePath.RoundJoin
    }

    component Rotulo: Text {
        color: Theme.ink
        font.family: Theme.font_family
        font.pixelSize: Theme.text_small
        font.bold: true
    }

    Rectangle {
        x: Theme.margin; y: 386
        width: 720 - 2 * Theme.margin; height: 370
        radius: Theme.radius
        color: "#fbfaf6"
        border.color: Theme.line; border.width: 2
    }

    // The lamp's glow, behind its symbol; brighter as more of each half-cycle reaches it.
    Item {
        objectName: "luz"
        opacity: tela.logic.luz
        x: 232; y: 430
        Repeater {
            model: [120, 92, 68]
            Rectangle {
                required property var modelData
                x: -modelData / 2; y: -modelData / 2
                width: modelData; height: modelData; radius: modelData / 2
                color: "#ffd34d"
                opacity: 0.4
            }
        }
    }

    Shape {
        anchors.fill: parent
        // Mains, lamp, TRIAC and back; the timing branch on the right.
        Linha {
            startX: 90; startY: 532
            PathLine { x: 90; y: 430 }
            PathLine { x: 200; y: 430 }
            PathMove { x: 264; y: 430 }
            PathLine { x: 600; y: 430 }
            PathLine { x: 600; y: 446 }
            PathMove { x: 600; y: 534 }
            PathLine { x: 600; y: 588 }
            PathMove { x: 600; y: 604 }
            PathLine { x: 600; y: 700 }
            PathLine { x: 90; y: 700 }
            PathLine { x: 90; y: 588 }
            PathMove { x: 400; y: 430 }
            PathLine { x: 400; y: 490 }
            PathMove { x: 400; y: 550 }
            PathLine { x: 400; y: 700 }
        }
        // The lamp's filament cross.
        Linha {
            startX: 254.6; startY: 407.4
            PathLine { x: 209.4; y: 452.6 }
            PathMove { x: 209.4; y: 407.4 }
            PathLine { x: 254.6; y: 452.6 }
        }
        // The TRIAC: two opposed triangles between two bars, the gate low on the right.
        Linha {
            strokeWidth: 5
            startX: 366; startY: 490
            PathLine { x: 434; y: 490 }
            PathMove { x: 366; y: 550 }
            PathLine { x: 434; y: 550 }
        }
        ShapePath {
            strokeColor: tela.fio
            strokeWidth: 3
            fillColor: "#d9822b"
            joinStyle: ShapePath.RoundJoin
            startX: 368; startY: 490
            PathLine { x: 400; y: 490 }
            PathLine { x: 384; y: 550 }
            PathLine { x: 368; y: 490 }
            PathMove { x: 400; y: 550 }
            PathLine { x: 432; y: 550 }
            PathLine { x: 416; y: 490 }
            PathLine { x: 400; y: 550 }
        }
        // Gate, DIAC and the junction of the potentiometer and the capacitor.
        Linha {
            startX: 424; startY: 550
            PathLine { x: 452; y: 580 }
            PathLine { x: 480; y: 580 }
            PathMove { x: 536; y: 580 }
            PathLine { x: 600; y: 580 }
        }
        ShapePath {
            strokeColor: tela.fio
            strokeWidth: 3
            fillColor: "#ffffff"
            joinStyle: ShapePath.RoundJoin
            startX: 480; startY: 560
            PathLine { x: 480; y: 600 }
            PathMove { x: 536; y: 560 }
            PathLine { x: 536; y: 600 }
            PathMove { x: 480; y: 562 }
            PathLine { x: 506; y: 576 }
            PathLine { x: 480; y: 590 }
            PathMove { x: 536; y: 570 }
            PathLine { x: 510; y: 584 }
            PathLine { x: 536; y: 598 }
        }
        // The capacitor's plates.
        Linha {
            strokeWidth: 6
            startX: 576; startY: 588
            PathLine { x: 624; y: 588 }
            PathMove { x: 576; y: 604 }
            PathLine { x: 624; y: 604 }
        }
    }
    Rectangle {
        x: 200; y: 398
        width: 64; height: 64; radius: 32
        color: "transparent"
        border.color: tela.fio; border.width: 4
    }
    Rectangle {
        x: 90 - 28; y: 560 - 28
        width: 56; height: 56; radius: 28
        color: "#ffffff"
        border.color: tela.fio; border.width: 4
        Text {
            anchors.centerIn: parent
            text: "~"
            color: tela.fio
            font.pixelSize: 40
            font.bold: true
        }
    }

    // The potentiometer: its track and the wiper's arrow.
    Item {
        objectName: "potenciometro"
        x: 588; y: 426
        width: 24; height: 120
        Rectangle {
            x: 0; y: 20
            width: 24; height: 80
            color: "#e9dcc0"
            border.color: tela.fio; border.width: 4
        }
        Item {
            objectName: "seta"
            x: 30
            y: tela.logic.seta_y
            Shape {
                ShapePath {
                    strokeColor: "#c0392b"
                    strokeWidth: 3
                    fillColor: "#c0392b"
                    startX: 0; startY: 0
                    PathLine { x: 14; y: -8 }
                    PathLine { x: 14; y: 8 }
                    PathLine { x: 0; y: 0 }
                    PathMove { x: 14; y: 0 }
                    PathLine { x: 34; y: 0 }
                }
            }
        }
    }
    Text {
        objectName: "resit_pot"
        x: 626; y: 548
        text: tela.logic.resit_pot
        color: "#c0392b"
        font.family: Theme.font_family
        font.pixelSize: Theme.text_small
        font.bold: true
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Rotulo { x: 56; y: 610; text: qsTrId("Triacs_anim_rede") }
    Rotulo { x: 150; y: 470; text: qsTrId("Triacs_anim_lampada") }
    Rotulo { x: 290; y: 600; text: "TRIAC" }
    Rotulo { x: 480; y: 612; text: "DIAC" }
    Text {
        x: 486; y: 648
        width: 200
        horizontalAlignment: Text.AlignRight
        text: qsTrId("Triacs_anim_potenciometro")
        color: Theme.ink_soft
        font.family: Theme.font_family
        font.pixelSize: 18
    }

    Slider {
        id: slider
        objectName: "slider"
        x: 60; y: 764
        width: 600; height: Theme.touch
        from: 0; to: 250
        stepSize: 0
        value: 0
        Accessible.name: qsTrId("Triacs_anim_potenciometro")
        onValueChanged: tela.logic.slider_value_changed(value)
        background: Rectangle {
            x: slider.leftPadding
            y: slider.topPadding + slider.availableHeight / 2 - height / 2
            width: slider.availableWidth; height: 14; radius: 7
            color: Theme.line
            Rectangle {
                width: slider.visualPosition * parent.width
                height: parent.height; radius: 7
                color: "#c0392b"
            }
        }
        handle: Rectangle {
            x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
            y: slider.topPadding + slider.availableHeight / 2 - height / 2
            width: 64; height: 64; radius: 32
            color: slider.pressed ? "#f3e6c8" : Theme.surface
            border.color: "#c0392b"; border.width: 4
        }
    }

    // The five waves, each showing the frame the potentiometer chose.
    Repeater {
        model: [
            qsTrId("Triacs_anim_onda_rede"),
            qsTrId("Triacs_anim_onda_gatilho"),
            qsTrId("Triacs_anim_onda_triac"),
            qsTrId("Triacs_anim_onda_lampada"),
            qsTrId("Triacs_anim_onda_potencia")
        ]
        Item {
            id: onda
            required property int index
            required property string modelData
            objectName: "senoide" + index
            property int frame: tela.logic.frame
            x: Theme.margin; y: 868 + index * 80
            width: 720 - 2 * Theme.margin; height: 74
            Rectangle {
                anchors.fill: parent
                radius: 10
                color: "#10261f"
            }
            Text {
                x: 12; width: 140
                anchors.verticalCenter: parent.verticalCenter
                text: onda.modelData
                color: "#e8f5ef"
                font.family: Theme.font_family
                font.pixelSize: 18
                wrapMode: Text.WordWrap
            }
            Rectangle {
                x: 160; y: parent.height / 2
                width: 480; height: 1
                color: "#6f9c8c"
            }
            Shape {
                x: 160; y: 5
                ShapePath {
                    strokeColor: ["#57b8ff", "#ff7eb6", "#ffb057", "#ffd34d", "#7ee2a8"][onda.index]
                    strokeWidth: 3
                    fillColor: "transparent"
                    joinStyle: ShapePath.RoundJoin
                    PathPolyline { path: tela.logic.linha(onda.index, onda.frame, 480, 64) }
                }
            }
        }
    }
}
