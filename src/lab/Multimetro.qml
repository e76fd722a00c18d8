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

    // Shadow, yellow holster.
    CaixaMedidor {
        x: multimetro.meter.pega.x; y: multimetro.meter.pega.y
        width: multimetro.meter.pega.width; height: multimetro.meter.pega.height
        meter: multimetro.meter
        topo: "#ffd21f"; base: "#e8b400"; borda: "#b58a00"
    }
    // The dark face.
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
                Accessible.name: multimetro.meter.leitura_falada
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

    // The range families, the ticks, the knob and the eighteen position buttons.
    DialMedidor {
        meter: multimetro.meter
        cores_grupo: multimetro.cores_grupo
        familias: [
            { texto: "DCV", angulo: 0.0, grupo: "dcv" },
            { texto: "\u03A9", angulo: 1.65, grupo: "ohm" },
            { texto: "DCA", angulo: 3.795, grupo: "dca" },
            { texto: "ACV", angulo: 4.785, grupo: "acv" }
        ]
        raio_familias: 134
        raio_botoes: multimetro.raio_botoes
        raio_marcas: 156
        escolhido: (botao) => multimetro.meter.detente === botao.indice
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
            Borne {
                cor: jack.modelData.cor
                rotulo: jack.modelData.rotulo
            }
            Item { objectName: jack.modelData.ponto; x: 30; y: 30 }
        }
    }

    Text {
        x: -220; y: 300
        text: "BANCADA"
        Accessible.ignored: true  // the maker's print, nothing to read
        color: "#ffd21f"
        font.family: Theme.font_family
        font.pixelSize: 15
        font.bold: true
        font.letterSpacing: 1
    }
    Text {
        x: 220 - width; y: 300
        text: "DT-19"
        Accessible.ignored: true
        color: "#aab2ba"
        font.family: Theme.font_family
        font.pixelSize: 15
        font.bold: true
    }
}
