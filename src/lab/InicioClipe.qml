import QtQuick

// The first frame of a bench's tutorial clip: step 1, a blank display, the knob at off and
// the probes back at rest.
SequentialAnimation {
    id: inicio
    property Item alvo
    PropertyAction { target: inicio.alvo; property: "passo"; value: 1 }
    PropertyAction { target: inicio.alvo; property: "texto"; value: "" }
    PropertyAction { target: inicio.alvo; property: "angulo"; value: -0.99 }
    PropertyAction { target: inicio.alvo.verm; property: "x"; value: inicio.alvo.repouso_verm.x }
    PropertyAction { target: inicio.alvo.verm; property: "y"; value: inicio.alvo.repouso_verm.y }
    PropertyAction { target: inicio.alvo.preta; property: "x"; value: inicio.alvo.repouso_preta.x }
    PropertyAction { target: inicio.alvo.preta; property: "y"; value: inicio.alvo.repouso_preta.y }
}
