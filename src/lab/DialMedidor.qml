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
    readonly property real raio_knob: meter.raio_knob
    property real raio_marcas              // where the ticks start, from the centre
    property real marca: 10                // tick length
    property color cor_marcas: "#8c949c"
    property int tamanho_familias: 20
    property int tamanho_omega: tamanho_familias
    property var escolhido: (botao) => false   // whether a button is the meter's position
    width: 0; height: 0
    // Keys turn the knob: the focus goes with it to the chosen position's button.
    function foca(nome) {
        for (let i = 0; i < botoes.count; ++i)
            if (botoes.itemAt(i).objectName === nome) botoes.itemAt(i).forceActiveFocus(Qt.TabFocusReason)
    }

    Repeater {
        model: dial.familias
        Text {
            required property var modelData
            x: dial.raio_familias * Math.sin(modelData.angulo) - width / 2
            y: -dial.raio_familias * Math.cos(modelData.angulo) - height / 2
            text: modelData.texto
            Accessible.ignored: true  // each button says its family
            color: dial.cores_grupo[modelData.grupo]
            font.family: Theme.font_family
            font.pixelSize: modelData.texto === "\u03A9" ? dial.tamanho_omega : dial.tamanho_familias
            font.bold: true
        }
    }

    // A tick towards each position, painted once at twice the design size (sharp on a scaled-up
    // window): as turned rectangles they were built at every opening and filled as paths whenever
    // the meter was drawn again.
    Canvas {
        readonly property real alcance: dial.raio_marcas + 2
        x: -alcance; y: -alcance
        width: 4 * alcance; height: width
        scale: 0.5
        transformOrigin: Item.TopLeft
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.scale(2, 2)
            ctx.fillStyle = dial.cor_marcas
            for (const b of dial.meter.botoes) {
                ctx.save()
                ctx.translate(alcance, alcance)
                ctx.rotate(b.angulo)
                ctx.fillRect(-1.5, -dial.raio_marcas, 3, dial.marca)
                ctx.restore()
            }
        }
    }

    Seletor {
        objectName: "seletor"
        raio: dial.raio_knob
        angle: dial.meter.angle
    }
    // A finger turns the knob; a press outside its round face goes on to the case, which drags.
    MouseArea {
        objectName: "giro"
        x: -dial.raio_knob; y: -dial.raio_knob
        width: 2 * dial.raio_knob; height: width
        function desde_centro(m) { return Qt.point(m.x - dial.raio_knob, m.y - dial.raio_knob) }
        onPressed: (m) => m.accepted = dial.meter.knob_pressed(desde_centro(m))
        onPositionChanged: (m) => dial.meter.knob_moved(desde_centro(m))
        onReleased: dial.meter.knob_released()
        onCanceled: dial.meter.knob_released()
    }

    // Each button where the knob points at its label.
    Repeater {
        id: botoes
        model: dial.meter.botoes
        BotaoDial {
            required property var modelData
            objectName: modelData.nome
            x: dial.raio_botoes * Math.sin(modelData.angulo) - 32
            y: -dial.raio_botoes * Math.cos(modelData.angulo) - 32
            rotulo: modelData.rotulo
            falado: modelData.falado
            onGira: (passos) => dial.foca(dial.meter.gira(passos))
            cor: dial.cores_grupo[modelData.grupo]
            escolhido: dial.escolhido(modelData)
            onPressed: dial.meter.botao_pressed(objectName)
        }
    }
}
