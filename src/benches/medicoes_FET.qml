import QtQuick
import Bancada

// The FET bench: an N-channel JFET (2N5457) whose drain, source and gate the probes touch (the
// legs keep the bipolar bench's names: drain `557_C`, source `557_E`, gate `557_B`), the
// condition drop-down and the meter.
TelaMedicao {
    id: tela
    titulo: qsTrId("medicoes_FET_titulo")
    video_titulo: qsTrId("medicoes_FET_video_titulo")
    video_conteudo: ClipFET { logic: tela.logic }

    Condicao {
        x: 24; y: 160
        logic: tela.logic
    }

    Text {
        objectName: "dica"
        x: 24; y: 236
        width: 370; height: 150
        text: qsTrId("medicoes_FET_dica")
        color: "#e8f1ee"
        font.family: Theme.font_family
        font.pixelSize: Theme.text_px(20)
        wrapMode: Text.WordWrap
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.Fit
        minimumPixelSize: 14
    }

    Item {
        id: fet
        objectName: "FET"
        x: 420; y: 172
        width: 260; height: 250

        FetArte {
            id: arte
            estado: tela.logic.estado_desenhado
        }
        Text {
            x: 196; y: -26
            text: "N-JFET"
            color: "#ffe9a8"
            font.family: Theme.font_family
            font.pixelSize: 20  // printed beside the part
            font.bold: true
        }
        // Each leg's contact covers its whole straight metal, with a finger's margin round it.
        Repeater {
            model: ["C", "E", "B"]
            ContatoTerminal {
                required property string modelData
                required property int index
                objectName: "557_" + modelData
                logic: tela.logic
                metal: Qt.rect(arte.pontas[index] - arte.largura_perna / 2, arte.inicio_pernas,
                               arte.largura_perna, arte.fim_pernas - arte.inicio_pernas)
            }
        }
    }

    Multimetro {
        objectName: "multimetro"
        meter: tela.logic.multimetro
    }
}
