import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Shapes
import Bancada

// The SCR lamp: mains, lamp and SCR in series, a push-button on the gate; below, the mains
// wave and the lamp's wave sliding past the "now" line at the windows' left edge.
DemoTela {
    id: tela
    titulo: qsTrId("SCR_anim_titulo")
    explicacao: qsTrId("SCR_explicacao")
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

    // A window of a wide wave picture: its left edge at `offset`, 32 below the picture's top.
    component Janela: Item {
        id: janela
        property int offset: tela.logic.janela
        property alias fonte: figura.source
        width: 276
        height: 532
        clip: true
        Image {
            id: figura
            x: -janela.offset
            y: -32
            width: 800; height: 600
            sourceSize: Qt.size(800, 600)
        }
    }

    // A window's caption and its "now" line.
    component Legenda: Item {
        id: legenda
        property string texto
        width: 276; height: 532
        Rectangle {
            x: 0; y: 0
            width: 3; height: parent.height
            color: "#ffffff"; opacity: 0.8
        }
        Rectangle {
            x: 8; y: 8
            width: caption.implicitWidth + 20; height: 36; radius: 8
            color: "#cc0b1a15"
            Text {
                id: caption
                anchors.centerIn: parent
                text: legenda.texto
                color: "#e8f5ef"
                font.family: Theme.font_family
                font.pixelSize: 20
                font.bold: true
            }
        }
        Text {
            x: 8; y: parent.height - 34
            text: qsTrId("SCR_anim_agora")
            color: "#e8f5ef"
            font.family: Theme.font_family
            font.pixelSize: 18
        }
    }

    Rectangle {
        x: Theme.margin; y: 386
        width: 720 - 2 * Theme.margin; height: 310
        radius: Theme.radius
        color: "#fbfaf6"
        border.color: Theme.line; border.width: 2
    }

    // The lamp's glow, behind its symbol.
    Item {
        objectName: "luz"
        visible: tela.logic.luz
        x: 240; y: 440
        Repeater {
            model: [110, 84, 62]
            Rectangle {
                required property var modelData
                x: -modelData / 2; y: -modelData / 2
                width: modelData; height: modelData; radius: modelData / 2
                color: "#ffd34d"
                opacity: 0.35
            }
        }
    }

    Shape {
        anchors.fill: parent
        // Mains to the lamp, the lamp to the anode, the cathode back to the mains.
        Linha {
            startX: 90; startY: 512
            PathLine { x: 90; y: 440 }
            PathLine { x: 208; y: 440 }
            PathMove { x: 272; y: 440 }
            PathLine { x: 460; y: 440 }
            PathLine { x: 460; y: 478 }
            PathMove { x: 460; y: 530 }
            PathLine { x: 460; y: 660 }
            PathLine { x: 90; y: 660 }
            PathLine { x: 90; y: 568 }
        }
        // The lamp's symbol: a circle with its filament's cross.
        Linha {
            startX: 262.6; startY: 417.4
            PathLine { x: 217.4; y: 462.6 }
            PathMove { x: 217.4; y: 417.4 }
            PathLine { x: 262.6; y: 462.6 }
        }
        // The SCR: a diode pointing down with its gate leaving the cathode's side.
        ShapePath {
            strokeColor: tela.fio
            strokeWidth: 4
            fillColor: "#8e5bd6"
            joinStyle: ShapePath.RoundJoin
            startX: 430; startY: 478
            PathLine { x: 490; y: 478 }
            PathLine { x: 460; y: 528 }
            PathLine { x: 430; y: 478 }
        }
        Linha {
            strokeWidth: 6
            startX: 428; startY: 530
            PathLine { x: 492; y: 530 }
        }
        // The gate to the button, the button through its resistor to the anode's side.
        Linha {
            startX: 474; startY: 530
            PathLine { x: 506; y: 576 }
            PathLine { x: 526; y: 576 }
            PathMove { x: 654; y: 576 }
            PathLine { x: 672; y: 576 }
            PathLine { x: 672; y: 530 }
            PathLine { x: 660; y: 524 }
            PathLine { x: 684; y: 512 }
            PathLine { x: 660; y: 500 }
            PathLine { x: 684; y: 488 }
            PathLine { x: 672; y: 482 }
            PathLine { x: 672; y: 440 }
            PathLine { x: 460; y: 440 }
        }
    }
    Rectangle {
        x: 208; y: 408
        width: 64; height: 64; radius: 32
        color: "transparent"
        border.color: tela.fio; border.width: 4
    }
    Rectangle {
        x: 90 - 28; y: 540 - 28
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
    Rotulo { x: 40 + 90 - 28 - 14; y: 600; text: qsTrId("SCR_anim_rede") }
    Rotulo { x: 196; y: 490; text: qsTrId("SCR_anim_lampada") }
    Rotulo { x: 360; y: 540; text: "SCR" }
    Text {
        x: 472; y: 446
        text: "A"
        color: Theme.ink_soft
        font.family: Theme.font_family
        font.pixelSize: 18
    }
    Text {
        x: 472; y: 610
        text: "K"
        color: Theme.ink_soft
        font.family: Theme.font_family
        font.pixelSize: 18
    }
    Text {
        x: 492; y: 540
        text: "G"
        color: Theme.ink_soft
        font.family: Theme.font_family
        font.pixelSize: 18
    }

    // The trigger: acts on press and on release.
    AppButton {
        objectName: "disparo"
        x: 526; y: 536
        width: 128; height: 80
        caption_size: Theme.text_small
        text: qsTrId("SCR_anim_disparo")
        tint: Theme.danger
        onPressed: tela.logic.disparo_pressed()
        onReleased: tela.logic.disparo_released()
        onCanceled: tela.logic.disparo_released()
    }

    Janela {
        objectName: "senoide"
        x: 70; y: 712
        fonte: "../ui/art/animations/scr_rede.svg"
    }
    Legenda { x: 70; y: 712; texto: qsTrId("SCR_anim_onda_rede") }

    Janela {
        objectName: "senoide1"
        x: 374; y: 712
        fonte: "../ui/art/animations/scr_lampada.svg"
    }
    // What the lamp gets while the SCR conducts: the upper half of the same window.
    Janela {
        objectName: "senoide2"
        x: 374; y: 712
        height: 270
        visible: tela.logic.senoide2
        fonte: "../ui/art/animations/scr_conduz.svg"
    }
    Legenda { x: 374; y: 712; texto: qsTrId("SCR_anim_onda_lampada") }
}
