import QtQuick
import QtQuick.Shapes
import Bancada

// The rectifier: a transformer feeds a load through a diode; below, the full wave of the
// transformer and the two half-waves a diode lets through, with electrons travelling along them.
DemoTela {
    id: tela
    titulo: qsTrId("diodo_anim_titulo")
    explicacao: qsTrId("Diodo_explicacao")
    altura_texto: 290

    readonly property color fio: "#33414f"

    component Linha: ShapePath {
        strokeColor: tela.fio
        strokeWidth: 4
        fillColor: "transparent"
        capStyle: ShapePath.RoundCap
        joinStyle: ShapePath.RoundJoin
    }

    component Rotulo: Text {
        color: Theme.ink
        font.family: Theme.font_family
        font.pixelSize: Theme.text_small
        font.bold: true
    }

    // The circuit.
    // Drawn in its own units from y 424; set below the explanation.
    Item {
        objectName: "circuito"
        x: 0; y: 30
        width: 720; height: 1280

        Rectangle {
            x: Theme.margin; y: 424
            width: 720 - 2 * Theme.margin; height: 316
            radius: Theme.radius
            color: "#fbfaf6"
            border.color: Theme.line; border.width: 2
        }

        Shape {
            anchors.fill: parent
            // The mains source and the primary's leads.
            Linha {
                startX: 120; startY: 500
                PathLine { x: 72; y: 500 }
                PathLine { x: 72; y: 552 }
                PathMove { x: 72; y: 608 }
                PathLine { x: 72; y: 660 }
                PathLine { x: 120; y: 660 }
            }
            // The primary winding: four turns bulging left.
            Linha {
                startX: 120; startY: 500
                PathArc { x: 120; y: 540; radiusX: 20; radiusY: 20; direction: PathArc.Counterclockwise }
                PathArc { x: 120; y: 580; radiusX: 20; radiusY: 20; direction: PathArc.Counterclockwise }
                PathArc { x: 120; y: 620; radiusX: 20; radiusY: 20; direction: PathArc.Counterclockwise }
                PathArc { x: 120; y: 660; radiusX: 20; radiusY: 20; direction: PathArc.Counterclockwise }
            }
            // The iron core.
            Linha {
                strokeWidth: 5
                startX: 152; startY: 490
                PathLine { x: 152; y: 670 }
                PathMove { x: 164; y: 490 }
                PathLine { x: 164; y: 670 }
            }
            // The secondary winding: four turns bulging right.
            Linha {
                startX: 196; startY: 500
                PathArc { x: 196; y: 540; radiusX: 20; radiusY: 20 }
                PathArc { x: 196; y: 580; radiusX: 20; radiusY: 20 }
                PathArc { x: 196; y: 620; radiusX: 20; radiusY: 20 }
                PathArc { x: 196; y: 660; radiusX: 20; radiusY: 20 }
            }
            // Secondary to the diode, the diode to the load, the load back to the secondary.
            Linha {
                startX: 196; startY: 500
                PathLine { x: 340; y: 500 }
                PathMove { x: 400; y: 500 }
                PathLine { x: 560; y: 500 }
                PathLine { x: 560; y: 530 }
                PathMove { x: 560; y: 650 }
                PathLine { x: 560; y: 660 }
                PathLine { x: 196; y: 660 }
            }
            // The diode's symbol: the anode's triangle and the cathode's bar.
            ShapePath {
                strokeColor: tela.fio
                strokeWidth: 4
                fillColor: "#2e9e5b"
                joinStyle: ShapePath.RoundJoin
                startX: 340; startY: 470
                PathLine { x: 398; y: 500 }
                PathLine { x: 340; y: 530 }
                PathLine { x: 340; y: 470 }
            }
            Linha {
                strokeWidth: 6
                startX: 400; startY: 468
                PathLine { x: 400; y: 532 }
            }
            // The load: a resistor's zigzag.
            Linha {
                startX: 560; startY: 530
                PathLine { x: 580; y: 540 }
                PathLine { x: 540; y: 560 }
                PathLine { x: 580; y: 580 }
                PathLine { x: 540; y: 600 }
                PathLine { x: 580; y: 620 }
                PathLine { x: 540; y: 640 }
                PathLine { x: 560; y: 650 }
            }
        }

        // The mains source.
        Rectangle {
            x: 72 - 28; y: 580 - 28
            width: 56; height: 56; radius: 28
            color: "#ffffff"
            border.color: tela.fio; border.width: 4
            Text {
                anchors.centerIn: parent
                text: "~"
                color: tela.fio
                font.pixelSize: 40
                font.bold: true
            }
        }

        // The real part beside its symbol: a black body with the cathode's silver ring.
        Rectangle {
            x: 330; y: 560
            width: 80; height: 26; radius: 8
            color: "#202326"
            Rectangle {
                x: 58; y: 0
                width: 10; height: parent.height
                color: "#c9cdd2"
            }
            Rectangle {
                x: -24; y: 11; z: -1
                width: 128; height: 4
                color: "#9aa3ab"
            }
        }

        Rotulo { x: 58; y: 692; text: qsTrId("diodo_anim_transformador") }
        Rotulo { x: 318; y: 436; text: qsTrId("diodo_anim_diodo") }
        Rotulo { x: 598; y: 574; text: qsTrId("diodo_anim_carga") }
        Text {
            x: 260; y: 604
            width: 260
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTrId("diodo_anim_catodo")
            color: Theme.ink_soft
            font.family: Theme.font_family
            font.pixelSize: 18
        }
    }

    // One wave: its panel, its label, its axis from the start marker, and the curve, all still
    // and drawn once into a layer, since the electrons pass over them every frame.
    component Onda: Item {
        id: onda
        property point marca
        property var curva
        property var fantasma: null
        property color cor
        property string rotulo
        property string nome_marca
        x: 0; y: 0
        width: 720; height: 1280

        // Opaque all over: a layer's clear corners would come out black.
        Rectangle {
            id: painel
            x: Theme.margin; y: onda.marca.y - 80
            width: 720 - 2 * Theme.margin; height: 128
            color: Theme.background
            layer.enabled: true
            // The marker's place inside the panel.
            readonly property real mx: onda.marca.x - x
            readonly property real my: onda.marca.y - y

            Rectangle {
                anchors.fill: parent
                radius: 14
                color: Theme.surface
                border.color: Theme.line; border.width: 2
            }
            Text {
                x: 16; y: 4
                width: parent.width - 32
                text: onda.rotulo
                color: onda.cor
                font.family: Theme.font_family
                font.pixelSize: Theme.text_small
                font.bold: true
                elide: Text.ElideRight
            }
            Rectangle {
                x: painel.mx; y: painel.my - 1
                width: 560; height: 2
                color: Theme.line
            }
            Rectangle { x: painel.mx - 4; y: painel.my - 14; width: 4; height: 28; color: Theme.ink_soft }
            Shape {
                x: painel.mx; y: painel.my
                ShapePath {
                    strokeColor: onda.fantasma ? "#c9d1da" : "transparent"
                    strokeWidth: 2
                    fillColor: "transparent"
                    PathPolyline { path: onda.fantasma ?? [] }
                }
                ShapePath {
                    strokeColor: onda.cor
                    strokeWidth: 4
                    fillColor: "transparent"
                    joinStyle: ShapePath.RoundJoin
                    PathPolyline { path: onda.curva }
                }
            }
        }
        // The start marker, where each new electron's path begins.
        Item {
            objectName: onda.nome_marca
            x: onda.marca.x; y: onda.marca.y
        }
    }

    Onda {
        marca: tela.logic.eletron_seno
        curva: tela.logic.curva_seno
        cor: "#1f6feb"
        rotulo: qsTrId("diodo_anim_onda_completa")
        nome_marca: "eletron_seno"
    }
    Onda {
        marca: tela.logic.eletron_pos
        curva: tela.logic.curva_pos
        fantasma: tela.logic.curva_seno
        cor: "#2e9e5b"
        rotulo: qsTrId("diodo_anim_meia_onda_pos")
        nome_marca: "eletron_pos"
    }
    Onda {
        marca: tela.logic.eletron_neg
        curva: tela.logic.curva_neg
        fantasma: tela.logic.curva_seno
        cor: "#d9822b"
        rotulo: qsTrId("diodo_anim_meia_onda_neg")
        nome_marca: "eletron_neg"
    }

    // The electrons on their way, each a small blue ball with its minus sign.
    Item {
        objectName: "eletrons"
        property int count: tela.logic.eletrons.count
        width: 720; height: 1280
        Repeater {
            model: tela.logic.eletrons
            Image {
                required property var model
                readonly property var e: model.eletron
                // Null for the moment its row is taken away.
                x: e ? e.x - 11 : -100
                y: e ? e.y - 11 : -100
                width: 22; height: 22
                source: "../ui/art/animations/eletron.svg"
                sourceSize: Qt.size(22, 22)
            }
        }
    }
}
