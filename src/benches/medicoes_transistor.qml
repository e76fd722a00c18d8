import QtQuick
import Bancada

// The bipolar transistor bench: a BC547 (NPN) and a BC557 (PNP) whose six legs the probes
// touch, the condition drop-down and the digital meter.
TelaMedicao {
    id: tela
    titulo: qsTrId("medicoes_transistor_titulo")
    video_titulo: qsTrId("medicoes_transistor_video_titulo")
    video_conteudo: ClipTransistor { logic: tela.logic }

    Condicao {
        x: 24; y: 160
        logic: tela.logic
    }

    LegendaComponente {
        objectName: "dica"
        x: 30; y: 446
        width: 660; height: 100
        text: qsTrId("medicoes_transistor_dica")
    }

    Repeater {
        model: [
            { nome: "547", tipo: "BC547", polo: "NPN", x: 70 },
            { nome: "557", tipo: "BC557", polo: "PNP", x: 430 }
        ]
        Item {
            id: transistor
            required property var modelData
            objectName: "BC" + modelData.nome
            visible: tela.logic.transistores.indexOf(modelData.nome) >= 0
            // An unmarked part stands alone in the middle, so that its place does not name it.
            x: tela.logic.marcados ? modelData.x : 250; y: 228
            width: 220; height: 196

            TransistorArte {
                id: arte
                tipo: transistor.modelData.tipo
                estado: tela.logic.estado_desenhado
                marcado: tela.logic.marcados
                rotulos: tela.logic.rotulos_pernas
            }
            Text {
                x: 164; y: 4
                text: transistor.modelData.polo
                visible: tela.logic.marcados
                color: "#ffe9a8"
                font.family: Theme.font_family
                font.pixelSize: Theme.text_px(20)
                font.bold: true
            }
            Repeater {
                model: tela.logic.ordem_pernas
                AreaPerna {
                    id: perna
                    required property string modelData
                    required property int index
                    objectName: transistor.modelData.nome + "_" + modelData
                    logic: tela.logic
                    metal: Qt.rect(arte.pontas[index] - 3, arte.inicio_reto[index], 6, arte.fim_pernas - arte.inicio_reto[index])
                    // On an unmarked part a tap names the leg, as the practice asks.
                    TapHandler {
                        enabled: !tela.logic.marcados
                        onTapped: tela.logic.perna_tocada(perna.index)
                    }
                }
            }
        }
    }

    Multimetro {
        objectName: "multimetro"
        meter: tela.logic.multimetro
    }
}
