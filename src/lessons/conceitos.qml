import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Bancada

// The basic concepts in four tabs: electricity (atoms and their electrons), voltage and
// current (electrons going round a circuit), and resistance.
Licao {
    id: root
    usa_pagina_propria: true

    component Aba: TabButton {
        id: aba
        height: 84
        font.family: Theme.font_family
        font.pixelSize: Theme.text_small
        contentItem: Text {
            text: aba.text
            font: aba.font
            color: aba.checked ? "white" : Theme.ink
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 14
            elide: Text.ElideRight
        }
        background: Rectangle {
            color: aba.checked ? Theme.primary : (aba.down ? "#ece6d6" : Theme.surface)
            border.color: Theme.line
            border.width: 2
        }
    }

    // One tab's page: its picture, then its text, scrolling together.
    component Pagina: Flickable {
        id: pag
        property alias texto: corpo.text
        property alias texto_nome: corpo.objectName
        default property alias figura: moldura.data
        property real figura_altura: 360
        clip: true
        contentWidth: width
        contentHeight: coluna.height + 2 * Theme.margin
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}
        Column {
            id: coluna
            x: Theme.margin; y: Theme.margin
            width: pag.width - 2 * Theme.margin
            spacing: Theme.gap + 8
            Rectangle {
                width: parent.width
                height: pag.figura_altura
                radius: Theme.radius
                color: Theme.surface
                border.color: Theme.line
                border.width: 2
                Item { id: moldura; anchors.fill: parent }
            }
            Text {
                id: corpo
                width: parent.width
                textFormat: Text.RichText
                wrapMode: Text.WordWrap
                color: Theme.ink
                font.family: Theme.font_family
                font.pixelSize: Theme.text_small + 2
                lineHeight: 1.15
            }
        }
    }

    // An atom: a nucleus of protons (+) and neutrons, and its shells of electrons.
    component Nucleo: Rectangle {
        property int protons: 1
        anchors.centerIn: parent
        width: 64; height: 64
        radius: 32
        color: "#d64545"
        border.color: "#9b2c2c"
        border.width: 3
        Text {
            anchors.centerIn: parent
            text: "+" + parent.protons
            color: "white"
            font.family: Theme.font_family
            font.pixelSize: 24
            font.bold: true
        }
    }

    component Legenda: Text {
        color: Theme.ink
        font.family: Theme.font_family
        font.pixelSize: Theme.text_small
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
    }

    pagina_propria: Item {
        id: abas
        objectName: "abas"
        anchors.fill: parent
        property alias currentIndex: barra.currentIndex
        readonly property alias count: barra.count

        TabBar {
            id: barra
            width: parent.width
            height: 84
            contentHeight: 84
            background: Rectangle { color: Theme.background }
            Aba { objectName: "aba0"; text: root.logic.titulos[0] ?? "" }
            Aba { objectName: "aba1"; text: root.logic.titulos[1] ?? "" }
            Aba { objectName: "aba2"; text: root.logic.titulos[2] ?? "" }
            Aba { objectName: "aba3"; text: root.logic.titulos[3] ?? "" }
        }

        StackLayout {
            objectName: "paginas"
            y: barra.height
            width: parent.width
            height: parent.height - barra.height
            currentIndex: barra.currentIndex

            Pagina {
                objectName: "pagina0"
                texto: root.logic.textos[0] ?? ""
                texto_nome: "texto0"
                Item {
                    objectName: "atomos"
                    anchors.fill: parent
                    // Hydrogen: one proton, one electron.
                    Item {
                        x: 10; y: 10
                        width: 300; height: 300
                        Orbita { logic: root.logic; nome: "atomo"; raio: 100; eletrons: 1 }
                        Nucleo { protons: 1 }
                        Legenda {
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: parent.height + 2
                            text: qsTrId("conceitos_hidrogenio")
                        }
                    }
                    // Lithium: two electrons close to the nucleus, one far out that is easily freed.
                    Item {
                        x: 330; y: 10
                        width: 320; height: 300
                        Orbita { logic: root.logic; nome: "atomo_interno"; raio: 70; eletrons: 2 }
                        Orbita { logic: root.logic; nome: "atomo_externo"; raio: 135; eletrons: 1; defasagem: 0.3 }
                        Nucleo { protons: 3 }
                        Legenda {
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: parent.height + 2
                            text: qsTrId("conceitos_litio")
                        }
                    }
                }
            }

            Pagina {
                objectName: "pagina1"
                texto: root.logic.textos[1] ?? ""
                texto_nome: "texto1"
                CircuitoEletrons {
                    objectName: "circuito_tensao"
                    logic: root.logic
                    nome: "tensao_corrente"
                    x: (parent.width - width) / 2; y: 10
                    carga: "lampada"
                    medidor: "V"
                }
            }

            Pagina {
                objectName: "pagina2"
                texto: root.logic.textos[2] ?? ""
                texto_nome: "texto2"
                CircuitoEletrons {
                    objectName: "circuito_corrente"
                    logic: root.logic
                    nome: "corrente"
                    x: (parent.width - width) / 2; y: 10
                    carga: "lampada"
                    medidor: "A"
                }
            }

            Pagina {
                objectName: "pagina3"
                texto: root.logic.textos[3] ?? ""
                texto_nome: "texto3"
                Image {
                    objectName: "figura_resistencia"
                    property string image: "resistencia.svg"
                    anchors.fill: parent
                    anchors.margins: 16
                    source: "../ui/art/lessons/" + image
                    sourceSize: Qt.size(1300, 660)
                    fillMode: Image.PreserveAspectFit
                }
            }
        }
    }
}
