import QtQuick
import Bancada
import Bancada.Animations

// An orbit of an atom: a circle drawn with its electrons, which go round it backwards.
Item {
    id: orb
    property real raio: 100
    property int eletrons: 1
    property real defasagem: 0
    property string nome: "atomo"
    property var logic
    anchors.fill: parent
    Rectangle {
        x: parent.width / 2 - orb.raio
        y: parent.height / 2 - orb.raio
        width: 2 * orb.raio; height: width
        radius: orb.raio
        color: "transparent"
        border.color: "#8aa4c8"
        border.width: 3
    }
    Repeater {
        model: orb.eletrons
        Atomo {
            id: e
            required property int index
            objectName: orb.nome + (index === 0 ? "" : index + 1)
            tela: orb.logic
            progresso: orb.defasagem + index / orb.eletrons
            width: 26; height: 26
            x: caminho.x - 13
            y: caminho.y - 13
            PathInterpolator {
                id: caminho
                progress: e.progresso
                path: Path {
                    startX: orb.width / 2 + orb.raio; startY: orb.height / 2
                    PathArc { x: orb.width / 2 - orb.raio; y: orb.height / 2; radiusX: orb.raio; radiusY: orb.raio }
                    PathArc { x: orb.width / 2 + orb.raio; y: orb.height / 2; radiusX: orb.raio; radiusY: orb.raio }
                }
            }
            EletronDesenho { anchors.fill: parent }
        }
    }
}
