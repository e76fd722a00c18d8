import QtQuick
import Bancada

// The FET bench: one MOSFET whose gate, drain and source the probes touch (the legs keep the
// bipolar bench's names `557_B`, `557_C`, `557_E`), the condition drop-down and the meter.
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
            x: 200; y: 14
            text: "N-MOS"
            color: "#ffe9a8"
            font.family: Theme.font_family
            font.pixelSize: 20  // printed on the part
            font.bold: true
        }
        Repeater {
            model: ["B", "C", "E"]
            AreaPerna {
                required property string modelData
                required property int index
                objectName: "557_" + modelData
                logic: tela.logic
                ponta: Qt.point(arte.pontas[index], arte.fim_pernas - 24)
            }
        }
    }

    Multimetro {
        objectName: "multimetro"
        meter: tela.logic.multimetro
    }
}
