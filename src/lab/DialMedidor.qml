import QtQuick
import Bancada

// A multimeter's dial around the knob's centre (the item's origin): the range families printed
// round the knob, a tick towards each position, the knob and the position buttons. Both meters
// draw theirs with it; a button's press goes to the meter.
Item {
    id: dial
    property var meter
    property var cores_grupo: ({})
    property var familias: []              // { texto, angulo, grupo }
    property real raio_familias
    property real raio_botoes
    property real raio_knob: 96
    property real raio_marcas              // where the ticks start, from the centre
    property real marca: 10                // tick length
    property color cor_marcas: "#8c949c"
    property int tamanho_familias: 20
    property int tamanho_omega: tamanho_familias
    property var escolhido: (botao) => false   // whether a button is the meter's position
    width: 0; height: 0

    Repeater {
        model: dial.familias
        Text {
            required property var modelData
            x: dial.raio_familias * Math.sin(modelData.angulo) - width / 2
            y: -dial.raio_familias * Math.cos(modelData.angulo) - height / 2
            text: modelData.texto
            color: dial.cores_grupo[modelData.grupo]
            font.family: Theme.font_family
            font.pixelSize: modelData.texto === "\u03A9" ? dial.tamanho_omega : dial.tamanho_familias
            font.bold: true
        }
    }

    Repeater {
        model: dial.meter.botoes
        Rectangle {
            required property var modelData
            x: -1.5; y: -dial.raio_marcas
            width: 3; height: dial.marca
            color: dial.cor_marcas
            transform: Rotation { origin.x: 1.5; origin.y: dial.raio_marcas; angle: modelData.angulo * 180 / Math.PI }
        }
    }

    Seletor {
        objectName: "seletor"
        raio: dial.raio_knob
        angle: dial.meter.angle
    }

    // Each button where the knob points at its label.
    Repeater {
        model: dial.meter.botoes
        BotaoDial {
            required property var modelData
            objectName: modelData.nome
            x: dial.raio_botoes * Math.sin(modelData.angulo) - 32
            y: -dial.raio_botoes * Math.cos(modelData.angulo) - 32
            rotulo: modelData.rotulo
            cor: dial.cores_grupo[modelData.grupo]
            escolhido: dial.escolhido(modelData)
            onPressed: dial.meter.botao_pressed(objectName)
        }
    }
}
