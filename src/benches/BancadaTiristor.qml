import QtQuick
import QtQuick.Controls.Basic
import Bancada
import Bancada.Platform

// The bench of a thyristor in TO-220 (SCR or TRIAC): its three legs, the lamp of the test
// circuit and the trigger that bridges the gate to the anode (MT2) for a moment.
BancadaAnalogica {
    id: tela
    property string marca
    property var rotulos: []   // the names of a1, a2 and gate, as printed

    // The component stands small at the top left with its legs bent apart, so that a probe
    // on any leg hangs clear of the meter's scale window.
    TiristorArte {
        id: peca
        x: 120; y: 146
        scale: 0.6
        transformOrigin: Item.TopLeft
        marca: tela.marca
        pontas: [-60, 70, 200]
        fim_pernas: 250
    }

    // The trigger bridge, from the anode's tab through the lamp to the switch, and from the
    // gate to the switch's contact.
    FioCircuito { pontos: [Qt.point(200, 168), Qt.point(280, 168), Qt.point(280, 354), Qt.point(330, 354), Qt.point(330, 338)] }
    FioCircuito { pontos: [Qt.point(346, 320), Qt.point(400, 320), Qt.point(400, 262), Qt.point(610, 262), Qt.point(610, 300)] }
    LampadaTeste {
        objectName: "lampada"
        x: 290; y: 222
        acesa: tela.logic.mult_analog.led
    }
    Cabo {
        inicio: Qt.point(610, 300)
        fim: Qt.point(chave.x + 28, chave.y + 4)
        cor: "#b8733a"
        largura: 5
    }
    FioCircuito { pontos: [Qt.point(240, 296), Qt.point(240, 440), Qt.point(556, 440)] }
    Rectangle {
        x: 548; y: 428; width: 24; height: 24; radius: 4
        color: "#c7ced4"
        border.color: "#7d868f"; border.width: 2
    }
    Item {
        id: chave
        objectName: "chave"
        x: tela.logic.chave.x
        y: tela.logic.chave.y
        width: 56; height: 40
        Rectangle {
            anchors.fill: parent
            radius: 8
            gradient: Gradient {
                GradientStop { position: 0; color: "#f2c94c" }
                GradientStop { position: 1; color: "#c99a1e" }
            }
            border.color: "#8a6a12"; border.width: 2
        }
        Rectangle { x: -6; y: 12; width: 12; height: 16; radius: 3; color: "#d8dde2"; border.color: "#7d868f"; border.width: 1 }
    }

    Button {
        id: disparo
        objectName: "disparo"
        x: 420; y: 326
        width: 168; height: 76
        focusPolicy: Qt.TabFocus
        Keys.onReturnPressed: Acesso.aciona(disparo)
        Keys.onEnterPressed: Acesso.aciona(disparo)
        Accessible.onPressAction: Acesso.aciona(disparo)
        FocusRing {}
        Accessible.name: qsTrId("disparo_rotulo")
        onPressed: tela.logic.disparo_pressed()
        onReleased: tela.logic.disparo_released()
        onCanceled: tela.logic.disparo_released()
        contentItem: Text {
            text: qsTrId("disparo_rotulo")
            color: "#ffffff"
            font.family: Theme.font_family
            font.pixelSize: Theme.text_px(24)
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.Fit
            minimumPixelSize: 14
        }
        background: Rectangle {
            radius: 20
            color: disparo.down ? "#8e2424" : Theme.danger
            border.color: "#7a1f1f"; border.width: 3
        }
    }

    // Each leg as the part draws it: from where it bends away from the body to its tip.
    function no_banco(x, y) { return Qt.point(peca.x + peca.scale * x, peca.y + peca.scale * y) }
    Repeater {
        model: ["a1", "a2", "gate"]
        PernaAnalogica {
            required property string modelData
            required property int index
            objectName: modelData
            logic: tela.logic
            rotulo: tela.rotulos[index]
            topo: tela.no_banco(peca.pernas_x[index], 180)
            fim: tela.no_banco(peca.pontas[index], peca.fim_pernas)
            largura: 9 * peca.scale
        }
    }
}
