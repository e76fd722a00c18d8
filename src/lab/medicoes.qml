import QtQuick
import Bancada
import Bancada.Platform

// The resistor bench: a 339 ohm resistor (orange, orange, white, black; brown for 1 %)
// whose two leads either probe may touch.
TelaMedicao {
    id: tela
    titulo: qsTrId("medicoes_titulo")
    video_titulo: qsTrId("medicoes_video_titulo")
    nome_timer: "Timer"
    video_conteudo: ClipResistor { logic: tela.logic }

    Item {
        objectName: "resistor"
        x: 50; y: 203
        width: 620; height: 64

        ResistorArte {
            anchors.fill: parent
            faixas: tela.logic.faixas
            tolerancia: tela.logic.tolerancia_cor
        }

        Repeater {
            model: [
                { nome: "Lado_esq", x: 0 },
                { nome: "Lado_dir", x: 540 }
            ]
            OverlapArea {
                id: lado
                required property var modelData
                objectName: modelData.nome
                property int contato: tela.logic.contatos[objectName] ?? 0
                x: modelData.x; y: 0
                width: 80; height: 64
                onArea_entered: (other) => tela.logic.area_entered(objectName, other.groups)
                onArea_exited: (other) => tela.logic.area_exited(objectName, other.groups)
                // Where keys put a probe on this terminal: its centre on the screen.
                function informa_lugar() {
                    let raiz = lado
                    while (raiz.parent && raiz.parent.objectName !== "stage") raiz = raiz.parent
                    tela.logic.lugar_terminal(objectName, lado.mapToItem(raiz, width / 2, height / 2))
                }
                Component.onCompleted: informa_lugar()
                onXChanged: informa_lugar()
                onYChanged: informa_lugar()

                // A glow while a probe counts on this lead.
                Rectangle {
                    anchors.centerIn: parent
                    width: 64; height: 64; radius: 32
                    color: "transparent"
                    border.color: "#ffe066"; border.width: 4
                    visible: lado.contato === 1
                }
            }
        }
    }

    Text {
        x: 140; y: 296
        width: 440; height: 100
        text: qsTrId("medicoes_dica")
        color: "#e8f1ee"
        font.family: Theme.font_family
        font.pixelSize: Theme.text_px(22)
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.Fit
        minimumPixelSize: 16
    }

    Multimetro {
        objectName: "multimetro"
        meter: tela.logic.multimetro
    }
}
