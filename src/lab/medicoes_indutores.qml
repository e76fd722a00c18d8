import QtQuick
import Bancada

// The transformer bench: a primary and a secondary winding, each with two ends and a centre
// tap; any probe may touch any of the six terminals.
TelaMedicao {
    id: tela
    titulo: qsTrId("medicoes_indutores_titulo")
    video_titulo: qsTrId("medicoes_indutores_video_titulo")
    video_conteudo: ClipTransformador { logic: tela.logic }

    Item {
        objectName: "transformador"
        x: 40; y: 170
        width: 640; height: 200

        TransformadorArte {}

        Repeater {
            model: [
                { nome: "547_E", x: 40 }, { nome: "547_B", x: 140 }, { nome: "547_C", x: 240 },
                { nome: "557_E", x: 600 }, { nome: "557_B", x: 500 }, { nome: "557_C", x: 400 }
            ]
            ContatoTerminal {
                required property var modelData
                objectName: modelData.nome
                logic: tela.logic
                metal: Qt.rect(modelData.x - 15, 170, 30, 30)  // the solder tag, as transformador.svg draws it
            }
        }
    }

    LegendaComponente {
        y: 400
        text: qsTrId("medicoes_indutores_dica")
    }

    Multimetro {
        objectName: "multimetro"
        meter: tela.logic.multimetro
    }
}
