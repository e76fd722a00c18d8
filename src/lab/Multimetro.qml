import QtQuick
import QtQuick.Controls.Basic
import Bancada

// The digital multimeter. Its origin is the centre of the knob; the body is drawn around it.
// Position buttons act on press; a press anywhere else on the body starts a drag.
Item {
    id: multimetro
    property var meter
    readonly property real raio_botoes: 195
    readonly property var cores_grupo: ({
        "off": "#c9ced6", "dcv": "#f4f4f4", "ohm": "#8fe388",
        "diodo": "#86d9ec", "dca": "#ffb454", "acv": "#ff8a80"
    })
    x: meter.pos.x
    y: meter.pos.y
    width: 0; height: 0
    z: 10

    MouseArea {
        objectName: "area_arrasto"
        x: -250; y: -352
        width: 500; height: 697
        onPressed: multimetro.meter.area_arrasto_pressed()
        onReleased: multimetro.meter.area_arrasto_released()
        onCanceled: multimetro.meter.area_arrasto_released()
    }

    // Shadow, yellow holster, dark face.
    Rectangle {
        x: -244; y: -340; width: 500; height: 697; radius: 40
        color: "#000000"; opacity: multimetro.meter.arrastando ? 0.3 : 0.18
    }
    Rectangle {
        x: -250; y: -352; width: 500; height: 697; radius: 40
        gradient: Gradient {
            GradientStop { position: 0; color: "#ffd21f" }
            GradientStop { position: 1; color: "#e8b400" }
        }
        border.color: "#b58a00"; border.width: 3
    }
    Rectangle {
        x: -234; y: -346; width: 468; height: 679; radius: 28
        color: "#2b3036"
        border.color: "#1b1f23"; border.width: 2
    }

    // The LCD.
    Rectangle {
        x: -214; y: -338; width: 428; height: 104; radius: 12
        color: "#15181b"
        Rectangle {
            x: 10; y: 9; width: parent.width - 20; height: parent.height - 18; radius: 6
            gradient: Gradient {
                GradientStop { position: 0; color: "#c3cbb6" }
                GradientStop { position: 1; color: "#a9b39c" }
            }
            Item {
                objectName: "valor_leitura"
                property string text: multimetro.meter.valor_leitura
                anchors.fill: parent
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                VisorLcd {
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    alto: 62
                    segmentos: multimetro.meter.visor
                }
            }
        }
    }

    // Range families printed between the knob and the buttons.
    Repeater {
        model: [
            { texto: "DCV", angulo: 0.0, grupo: "dcv" },
            { texto: "\u03A9", angulo: 1.65, grupo: "ohm" },
            { texto: "DCA", angulo: 3.795, grupo: "dca" },
            { texto: "ACV", angulo: 4.785, grupo: "acv" }
        ]
        Text {
            required property var modelData
            x: 134 * Math.sin(modelData.angulo) - width / 2
            y: -134 * Math.cos(modelData.angulo) - height / 2
            text: modelData.texto
            color: multimetro.cores_grupo[modelData.grupo]
            font.family: Theme.font_family
            font.pixelSize: 20
            font.bold: true
        }
    }

    // Tick marks from the knob towards each position.
    Repeater {
        model: multimetro.meter.botoes
        Rectangle {
            required property var modelData
            x: -1.5; y: -156
            width: 3; height: 10
            color: "#8c949c"
            transform: Rotation { origin.x: 1.5; origin.y: 156; angle: modelData.angulo * 180 / Math.PI }
        }
    }

    // The knob.
    Item {
        id: seletor
        objectName: "seletor"
        property real angle: multimetro.meter.angle
        width: 0; height: 0
        rotation: angle * 180 / Math.PI
        Behavior on rotation { NumberAnimation { duration: 160; easing.type: Easing.OutCubic } }

        Rectangle {
            x: -96; y: -96; width: 192; height: 192; radius: 96
            gradient: Gradient {
                GradientStop { position: 0; color: "#4a5058" }
                GradientStop { position: 1; color: "#16191c" }
            }
            border.color: "#0c0e10"; border.width: 3
        }
        Repeater {
            model: 24
            Rectangle {
                required property int index
                x: -2; y: -94; width: 4; height: 9
                color: "#0f1113"
                transform: Rotation { origin.x: 2; origin.y: 94; angle: index * 15 }
            }
        }
        // The raised grip with its pointer.
        Rectangle {
            x: -24; y: -86; width: 48; height: 172; radius: 20
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "#20242a" }
                GradientStop { position: 0.5; color: "#5b626b" }
                GradientStop { position: 1; color: "#20242a" }
            }
        }
        Rectangle { x: -3; y: -80; width: 6; height: 62; radius: 3; color: "#ffffff" }
        Rectangle {
            x: -9; y: -92; width: 18; height: 18
            rotation: 45
            color: "#ffffff"
        }
    }

    // The eighteen position buttons, each where the knob points at its label.
    Repeater {
        model: multimetro.meter.botoes
        Button {
            id: botao
            required property var modelData
            readonly property bool escolhido: multimetro.meter.detente === modelData.indice
            readonly property color cor: multimetro.cores_grupo[modelData.grupo]
            objectName: modelData.nome
            x: multimetro.raio_botoes * Math.sin(modelData.angulo) - 32
            y: -multimetro.raio_botoes * Math.cos(modelData.angulo) - 32
            width: 64; height: 64
            padding: 4
            focusPolicy: Qt.NoFocus
            Accessible.name: modelData.rotulo
            onPressed: multimetro.meter.botao_pressed(objectName)
            contentItem: Text {
                text: botao.modelData.rotulo
                color: botao.escolhido ? "#1b1f23" : botao.cor
                font.family: Theme.font_family
                font.pixelSize: 19
                font.bold: true
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 11
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                radius: 32
                color: botao.escolhido ? "#ffd21f" : (botao.down ? "#454c55" : "#353b42")
                border.color: botao.escolhido ? "#fff3b0" : Qt.darker(botao.cor, 1.6)
                border.width: botao.escolhido ? 3 : 2
            }
        }
    }

    // Jacks, with the leads' banana plugs in them.
    Repeater {
        model: [
            { nome: "Positivo", ponto: "proton", rotulo: "V\u03A9mA", cor: "#d32f2f" },
            { nome: "Negativo", ponto: "negativo", rotulo: "COM", cor: "#202326" }
        ]
        Item {
            id: jack
            required property var modelData
            readonly property point centro: modelData.nome === "Positivo" ? multimetro.meter.proton
                                                                          : multimetro.meter.negativo
            objectName: modelData.nome
            x: centro.x - 30; y: centro.y - 30
            width: 60; height: 60
            Rectangle {
                anchors.fill: parent; radius: 30
                color: "#c4ccd3"
                border.color: "#7d868f"; border.width: 3
            }
            Rectangle {
                x: 9; y: 9; width: 42; height: 42; radius: 21
                color: jack.modelData.cor
                border.color: Qt.lighter(jack.modelData.cor, 1.8); border.width: 2
                Rectangle { x: 9; y: 7; width: 12; height: 8; radius: 4; color: "#ffffff"; opacity: 0.35 }
            }
            Item { objectName: jack.modelData.ponto; x: 30; y: 30 }
            Text {
                y: 62
                anchors.horizontalCenter: parent.horizontalCenter
                text: jack.modelData.rotulo
                color: "#e9ecef"
                font.family: Theme.font_family
                font.pixelSize: 17
                font.bold: true
            }
        }
    }

    Text {
        x: -220; y: 300
        text: "BANCADA"
        color: "#ffd21f"
        font.family: Theme.font_family
        font.pixelSize: 15
        font.bold: true
        font.letterSpacing: 1
    }
    Text {
        x: 220 - width; y: 300
        text: "DT-19"
        color: "#aab2ba"
        font.family: Theme.font_family
        font.pixelSize: 15
        font.bold: true
    }
}
