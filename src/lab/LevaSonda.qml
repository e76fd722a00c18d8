import QtQuick

// A probe's move in a tutorial clip: its tip glides straight to `para`.
ParallelAnimation {
    id: leva
    property Item sonda
    property point para
    property int duracao: 1000
    NumberAnimation { target: leva.sonda; property: "x"; to: leva.para.x; duration: leva.duracao; easing.type: Easing.InOutQuad }
    NumberAnimation { target: leva.sonda; property: "y"; to: leva.para.y; duration: leva.duracao; easing.type: Easing.InOutQuad }
}
