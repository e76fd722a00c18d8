import QtQuick
import QtQuick.Controls.Basic
import Bancada

// The capacitor bench: an electrolytic capacitor, the red probe on its positive lead and the
// black one on its negative lead; on an ohm range the reading climbs while it charges.
TelaMedicao {
    id: tela
    titulo: qsTrId("medicoes_capacitor_titulo")
    video_titulo: qsTrId("medicoes_capacitor_video_titulo")
    video_conteudo: ClipCapacitor { logic: tela.logic }

    Item {
        objectName: "capacitor"
        x: 70; y: 148
        width: 220; height: 210

        CapacitorArte {}

        Text {
            x: 4; y: 150
            text: "+"
            color: "#ffb3b3"
            font.family: Theme.font_family
            font.pixelSize: Theme.text_px(30)
            font.bold: true
        }
        Text {
            x: 200; y: 126
            text: "\u2212"
            color: "#c9ced6"
            font.family: Theme.font_family
            font.pixelSize: Theme.text_px(30)
            font.bold: true
        }

        Repeater {
            model: [
                { nome: "Lado_esq", metal: Qt.rect(36, 134, 56, 74) },
                { nome: "Lado_dir", metal: Qt.rect(128, 134, 56, 50) }
            ]
            ContatoTerminal {
                required property var modelData
                objectName: modelData.nome
                logic: tela.logic
                metal: modelData.metal  // the lead from under the bung, as capacitor.svg draws it
            }
        }
    }

    // The condition of the capacitor, which decides how it charges.
    Text {
        x: 360; y: 170
        width: 320; height: 36
        text: qsTrId("medicoes_capacitor_condicao")
        visible: !tela.logic.pratica
        color: "#e8f1ee"
        font.family: Theme.font_family
        font.pixelSize: Theme.text_px(20)
        fontSizeMode: Text.Fit
        minimumPixelSize: 14
        verticalAlignment: Text.AlignVCenter
    }
    Condicao {
        x: 360; y: 210
        logic: tela.logic
        Accessible.name: qsTrId("medicoes_capacitor_condicao")
        textos: [qsTrId("medicoes_capacitor_condicao0"), qsTrId("medicoes_capacitor_condicao1"),
                 qsTrId("medicoes_capacitor_condicao2")]
    }
    // What the chosen condition shows on the meter.
    Text {
        objectName: "explicacao_condicao"
        x: 360; y: 282
        width: 330; height: 104
        text: tela.logic.explicacao_condicao
        // It names the condition, which a practice round hides until the answer.
        visible: !tela.logic.pratica
        color: "#e8f1ee"
        font.family: Theme.font_family
        font.pixelSize: Theme.text_px(18)
        wrapMode: Text.WordWrap
        verticalAlignment: Text.AlignTop
        fontSizeMode: Text.Fit
        minimumPixelSize: 13
    }

    LegendaComponente {
        y: 400
        text: qsTrId("medicoes_capacitor_dica")
    }

    // The charge tick.
    Item {
        objectName: "Timer"
        visible: false
        property real time_left: tela.logic.timer_carga.time_left
        property real wait_time: tela.logic.timer_carga.wait_time
        property bool running: tela.logic.timer_carga.running
    }

    Multimetro {
        objectName: "multimetro"
        meter: tela.logic.multimetro
    }
}
