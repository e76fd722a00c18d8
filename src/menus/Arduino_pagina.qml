import QtQuick
import QtQuick.Controls.Basic
import Bancada

// Every Arduino content page: the page's steps one under the other, in a scrolling column.
Rectangle {
    id: root
    property var logic
    width: 720
    height: 1280
    color: Theme.background

    Flickable {
        id: view
        objectName: "conteudo"
        y: 140
        width: 720
        height: 1280 - 140
        contentHeight: passos.height + 48
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: passos
            x: Theme.margin; y: 24
            width: 720 - 2 * Theme.margin
            spacing: 20
            Repeater {
                model: root.logic.passos
                PassoArduino {
                    required property var modelData
                    required property int index
                    width: passos.width
                    passo: modelData
                    numero: String(index + 1)
                }
            }
        }
    }

    ScreenHeader { title: root.logic.titulo }

    BackButton {
        x: 24; y: 22
        onReleased: root.logic.voltar_released()
    }
}
