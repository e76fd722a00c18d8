import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Shapes
import Bancada

// A capacitor charging from a battery through a resistor and a push-button: while `liga` is
// held the plates fill with charge and the graph draws the voltage rising as the current falls.
DemoTela {
    id: tela
    titulo: qsTrId("capacitor_anim_titulo")
    explicacao: qsTrId("capacitor_anim_explicacao")
    com_voltar: false
    altura_texto: 290

    readonly property color fio: "#33414f"
    // Where "elet1" stands, 0 to 1.
    readonly property real t: carga.progresso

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

    // "elet1": the charge from its first frame to a full capacitor.
    Item {
        id: carga
        objectName: "carga"
        property real progresso: 0
        property string animation: tela.logic.anim.current
        property string animation_log: tela.logic.anim.animation_log
        property bool playing: tela.logic.anim.playing
    }
    NumberAnimation {
        id: elet1
        target: carga
        property: "progresso"
        from: 0; to: 1
        duration: 5000
    }
    AnimationMap {
        player: tela.logic.anim
        animations: ({ "elet1": elet1 })
    }

    // The picture, below the explanation.
    Item {
        y: 60
        width: 720; height: 1280

        Rectangle {
            x: Theme.margin; y: 396
            width: 720 - 2 * Theme.margin; height: 370
            radius: Theme.radius
            color: "#fbfaf6"
            border.color: Theme.line; border.width: 2
        }

        Shape {
            anchors.fill: parent
            // Battery to the switch, the switch through the resistor to the capacitor, and back.
            Linha {
                startX: 110; startY: 576
                PathLine { x: 110; y: 520 }
                PathLine { x: 266; y: 520 }
                PathMove { x: 374; y: 520 }
                PathLine { x: 420; y: 520 }
                PathLine { x: 430; y: 504 }
                PathLine { x: 446; y: 536 }
                PathLine { x: 462; y: 504 }
                PathLine { x: 478; y: 536 }
                PathLine { x: 494; y: 504 }
                PathLine { x: 510; y: 536 }
                PathLine { x: 520; y: 520 }
                PathLine { x: 580; y: 520 }
                PathLine { x: 580; y: 594 }
                PathMove { x: 580; y: 666 }
                PathLine { x: 580; y: 730 }
                PathLine { x: 110; y: 730 }
                PathLine { x: 110; y: 600 }
            }
            // The battery: the long plate is the positive pole.
            Linha {
                strokeWidth: 5
                startX: 76; startY: 576
                PathLine { x: 144; y: 576 }
                PathMove { x: 94; y: 600 }
                PathLine { x: 126; y: 600 }
            }
            // The capacitor's plates.
            Linha {
                strokeWidth: 8
                startX: 510; startY: 594
                PathLine { x: 650; y: 594 }
                PathMove { x: 510; y: 666 }
                PathLine { x: 650; y: 666 }
            }
        }
        Text { x: 150; y: 548; text: "+"; color: Theme.danger; font.pixelSize: 30; font.bold: true }
        Text { x: 150; y: 598; text: "\u2212"; color: Theme.primary; font.pixelSize: 30; font.bold: true }

        // The push-button: two contacts and the bar that bridges them while held.
        Item {
            objectName: "Elementos_estaticos"
            x: 260; y: 453
            width: 120; height: 100
            Rectangle { x: 0; y: 67; width: 14; height: 24; radius: 3; color: "#b0853b" }
            Rectangle { x: 106; y: 67; width: 14; height: 24; radius: 3; color: "#b0853b" }
            Item {
                objectName: "barra_liga"
                x: tela.logic.barra_liga.x
                y: tela.logic.barra_liga.y
                width: 120; height: 12
                Rectangle { width: 120; height: 12; radius: 4; color: "#c9a24f"; border.color: "#7a5a1c"; border.width: 2 }
                Rectangle { x: 54; y: -30; width: 12; height: 30; color: "#5b6878" }
                Rectangle { x: 40; y: -40; width: 40; height: 12; radius: 6; color: Theme.danger }
            }
        }

        // The charge on the plates: positive on the plate joined to the battery's plus, as many
        // as the voltage the capacitor has reached.
        Repeater {
            model: 8
            Item {
                required property int index
                readonly property bool carregado: index < Math.round(tela.logic.tensao(tela.t) * 8)
                Text {
                    x: 514 + index * 17; y: 598
                    visible: parent.carregado
                    text: "+"; color: Theme.danger
                    font.pixelSize: 22; font.bold: true
                }
                Text {
                    x: 514 + index * 17; y: 634
                    visible: parent.carregado
                    text: "\u2212"; color: Theme.primary
                    font.pixelSize: 22; font.bold: true
                }
            }
        }

        // The current's arrow on the wire, as strong as the current.
        Text {
            x: 424; y: 460
            opacity: tela.logic.anim.playing || tela.t > 0 ? tela.logic.corrente(tela.t) : 0
            text: "I \u2192"
            color: "#d9822b"
            font.family: Theme.font_family
            font.pixelSize: 30
            font.bold: true
        }

        Rotulo { x: 56; y: 626; text: qsTrId("capacitor_anim_bateria") }
        Rotulo { x: 456; y: 544; text: "R" }
        Rotulo { x: 500; y: 690; text: qsTrId("capacitor_anim_capacitor") }
        Text {
            x: 220; y: 548
            width: 200
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("capacitor_anim_chave")
            color: Theme.ink_soft
            font.family: Theme.font_family
            font.pixelSize: 18
        }

        // The graph: voltage rising and current falling, drawn as "elet1" plays.
        Item {
            id: grafico
            objectName: "grafico"
            x: Theme.margin; y: 782
            width: 720 - 2 * Theme.margin; height: 300
            readonly property int gx: 60
            readonly property int gw: width - 90
            readonly property int gy: 50
            readonly property int gh: 200
            Rectangle {
                anchors.fill: parent
                radius: Theme.radius
                color: Theme.surface
                border.color: Theme.line; border.width: 2
            }
            Rectangle { x: grafico.gx; y: grafico.gy; width: 2; height: grafico.gh; color: Theme.ink_soft }
            Rectangle { x: grafico.gx; y: grafico.gy + grafico.gh; width: grafico.gw; height: 2; color: Theme.ink_soft }
            Text {
                x: grafico.gx + grafico.gw - width; y: grafico.gy + grafico.gh + 8
                text: qsTrId("capacitor_anim_tempo")
                color: Theme.ink_soft
                font.family: Theme.font_family
                font.pixelSize: 18
            }
            Row {
                x: grafico.gx + 10; y: 12
                spacing: 30
                Text {
                    text: qsTrId("capacitor_anim_tensao")
                    color: "#1f6feb"
                    font.family: Theme.font_family
                    font.pixelSize: 20
                    font.bold: true
                }
                Text {
                    text: qsTrId("capacitor_anim_corrente")
                    color: "#d9822b"
                    font.family: Theme.font_family
                    font.pixelSize: 20
                    font.bold: true
                }
            }
            // The whole charge, faint, and over it the part already played.
            Shape {
                x: grafico.gx; y: grafico.gy
                opacity: 0.25
                ShapePath {
                    strokeColor: "#1f6feb"
                    strokeWidth: 2
                    fillColor: "transparent"
                    PathPolyline { path: tela.logic.curva_tensao(grafico.gw, grafico.gh) }
                }
                ShapePath {
                    strokeColor: "#d9822b"
                    strokeWidth: 2
                    fillColor: "transparent"
                    PathPolyline { path: tela.logic.curva_corrente(grafico.gw, grafico.gh) }
                }
            }
            // Only the part already played is shown.
            Item {
                x: grafico.gx; y: grafico.gy - 4
                width: Math.max(1, grafico.gw * tela.t)
                height: grafico.gh + 8
                clip: true
                Shape {
                    y: 4
                    ShapePath {
                        strokeColor: "#1f6feb"
                        strokeWidth: 4
                        fillColor: "transparent"
                        PathPolyline { path: tela.logic.curva_tensao(grafico.gw, grafico.gh) }
                    }
                    ShapePath {
                        strokeColor: "#d9822b"
                        strokeWidth: 4
                        fillColor: "transparent"
                        PathPolyline { path: tela.logic.curva_corrente(grafico.gw, grafico.gh) }
                    }
                }
            }
        }

        // Held to close the switch.
        AppButton {
            objectName: "liga"
            x: 160; y: 1100
            width: 400; height: Theme.touch
            text: qsTrId("capacitor_anim_liga")
            tint: Theme.ok
            onPressed: tela.logic.liga_pressed()
            onReleased: tela.logic.liga_released()
            onCanceled: tela.logic.liga_released()
        }
    }
}
