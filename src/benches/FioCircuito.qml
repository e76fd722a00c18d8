import QtQuick
import Bancada

// A wire of the test circuit: straight runs through the given points.
Item {
    id: fio
    property var pontos: []
    property color cor: "#b8733a"
    property real largura: 5
    Repeater {
        model: Math.max(0, fio.pontos.length - 1)
        Cabo {
            required property int index
            inicio: fio.pontos[index]
            fim: fio.pontos[index + 1]
            cor: fio.cor
            largura: fio.largura
        }
    }
}
