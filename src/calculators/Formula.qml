import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Bancada

// Formulas and small calculators: the tab `Cálculos` with its strip of five pages, the slider
// and the sliding page menu; the tab `Fórmulas` with the 13 formula sheets.
Rectangle {
    id: root
    property var logic
    width: 720
    height: 1280
    color: Theme.background

    // A decimal number as the learner's language writes it.
    function dec(x) { return root.logic.virgula_escrita ? String(x).replace(".", ",") : String(x) }

    ScreenHeader {
        height: 140
        title: qsTrId("formula_titulo")
    }
    BackButton {
        x: 24; y: 22
        onReleased: root.logic.voltar_released()
    }
    HomeButton {
        x: 600; y: 22
        onReleased: root.logic.menu_released()
    }

    Item {
        id: abas
        objectName: "abas"
        property alias currentIndex: barra.currentIndex
        readonly property int count: barra.count
        y: 140
        width: 720; height: 1140

        TabBar {
            id: barra
            width: 720
            contentHeight: 84
            background: Rectangle { color: Theme.header }
            Repeater {
                model: 2
                TabButton {
                    required property int index
                    objectName: "aba" + index
                    text: root.logic.titulos[index] ?? ""
                    font.family: Theme.font_family
                    font.pixelSize: Theme.text_body
                    font.bold: true
                    Accessible.name: text
                    contentItem: Text {
                        text: parent.text
                        font: parent.font
                        color: parent.checked ? Theme.ink : Theme.header_ink
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                    }
                    background: Rectangle {
                        color: parent.checked ? Theme.background : (parent.down ? "#2c4661" : Theme.header)
                        Rectangle {
                            visible: parent.parent.checked
                            width: parent.width; height: 6
                            color: Theme.accent
                        }
                    }
                }
            }
        }

        StackLayout {
            y: 84
            width: 720; height: 1056
            currentIndex: barra.currentIndex

            Item {
                id: calculos
                objectName: "Cálculos"
                clip: true

                Slider {
                    id: slider
                    objectName: "slider"
                    x: 124; y: 6
                    width: 720 - 124 - Theme.margin; height: 76
                    from: 0; to: 2880; stepSize: 0
                    hoverEnabled: true
                    Accessible.name: qsTrId("formula_slider")
                    onValueChanged: root.logic.slider_value_changed(value)
                    // Leaving the slider (or lifting the finger) snaps the strip to a page.
                    onPressedChanged: if (!pressed) root.logic.slider_mouse_exited()
                    onHoveredChanged: if (!hovered) root.logic.slider_mouse_exited()
                    handle: Rectangle {
                        x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
                        y: slider.topPadding + (slider.availableHeight - height) / 2
                        width: 56; height: 56
                        radius: 28
                        color: slider.pressed ? Theme.primary_dark : Theme.primary
                        border.color: "#ffffff"
                        border.width: 4
                    }
                    background: Rectangle {
                        x: slider.leftPadding
                        y: slider.topPadding + (slider.availableHeight - height) / 2
                        width: slider.availableWidth; height: 10
                        radius: 5
                        color: Theme.line
                        // One mark a page.
                        Repeater {
                            model: 5
                            Rectangle {
                                required property int index
                                x: 28 + index * (parent.width - 56) / 4 - 5
                                y: -5
                                width: 10; height: 20; radius: 5
                                color: Theme.ink_soft
                            }
                        }
                    }
                }

                Item {
                    id: vista
                    y: 90
                    width: 720; height: 966
                    clip: true

                    Row {
                        id: telas
                        objectName: "telas"
                        x: root.logic.telas_x
                        y: 0
                        SmdPagina {
                            objectName: "res_smd"
                            logic: root.logic
                            digitos: 3
                            caixa: "sublinhado"
                            botao: "calcular"
                            saida: "resistencia"
                            resultado: root.logic.resistencia
                            titulo: qsTrId("smd_3_titulo")
                            explica: qsTrId("smd_3_explica")
                        }
                        SmdPagina {
                            objectName: "res_smd1"
                            logic: root.logic
                            digitos: 4
                            caixa: "sublinhado2"
                            botao: "calcular_4d"
                            saida: "resistencia_4d"
                            resultado: root.logic.resistencia_4d
                            titulo: qsTrId("smd_4_titulo")
                            explica: qsTrId("smd_4_explica")
                        }
                        FormulaLed { dec: root.dec }
                        FormulaIndutor { logic: root.logic }
                        FormulaSeriePar {
                            objectName: "res_serie_paral"
                            logic: root.logic
                        }
                    }
                }

                // The page menu slides in from the left and out to a negative position.
                Rectangle {
                    id: botoes
                    objectName: "Botoes"
                    property string animation: root.logic.anim.current
                    property string animation_log: root.logic.anim.animation_log
                    x: -400; y: 90
                    width: 380; height: coluna_botoes.height + 32
                    radius: Theme.radius
                    color: Theme.surface
                    border.color: Theme.line
                    border.width: 2
                    Column {
                        id: coluna_botoes
                        x: 16; y: 16
                        width: parent.width - 32
                        spacing: 12
                        Repeater {
                            model: [
                                { name: "Res_smd", key: "pagina_smd3" },
                                { name: "Res_smd_p", key: "pagina_smd4" },
                                { name: "Led", key: "pagina_led" },
                                { name: "Indutores", key: "pagina_indutores" },
                                { name: "res_serie_paral", key: "pagina_serie_paral" }
                            ]
                            AppButton {
                                required property var modelData
                                objectName: modelData.name
                                width: coluna_botoes.width
                                height: 96
                                text: qsTrId(modelData.key)
                                caption_size: Theme.text_small
                                onPressed: root.logic.pagina_pressed(objectName)
                            }
                        }
                    }
                }

                Button {
                    id: menu_butons
                    objectName: "menu_butons"
                    x: 16; y: 6
                    width: 96; height: 76
                    focusPolicy: Qt.NoFocus
                    Accessible.name: qsTrId("formula_paginas")
                    onReleased: root.logic.menu_butons_released(botoes.x)
                    contentItem: Item {
                        Column {
                            anchors.centerIn: parent
                            spacing: 8
                            Repeater {
                                model: 3
                                Rectangle { width: 44; height: 6; radius: 3; color: "#ffffff" }
                            }
                        }
                    }
                    background: Rectangle {
                        radius: 14
                        color: menu_butons.down ? Theme.primary_dark : Theme.primary
                    }
                }

                NumberAnimation {
                    id: butons_in
                    target: botoes; property: "x"; to: 16; duration: 300; easing.type: Easing.OutCubic
                }
                NumberAnimation {
                    id: butons_out
                    target: botoes; property: "x"; to: -400; duration: 300; easing.type: Easing.InCubic
                }
                AnimationMap {
                    player: root.logic.anim
                    animations: ({ "Butons_in": butons_in, "Butons_out": butons_out })
                }
            }

            Item {
                objectName: "Fórmulas"

                Rectangle {
                    id: imagem
                    objectName: "imagem"
                    property string image: root.logic.imagem
                    // A strip under the sheet keeps the page counter off the sheet's edge.
                    width: 720; height: 920
                    color: Theme.surface
                    Image {
                        // The sheet drawn in the language in force when it was loaded.
                        objectName: "folha"
                        anchors.fill: parent
                        visible: imagem.image !== ""
                        source: imagem.image !== "" ? "qrc:/assets/Formulas/" + root.logic.idioma_imagem + "/" + imagem.image : ""
                        fillMode: Image.PreserveAspectFit
                        asynchronous: false
                        Accessible.role: Accessible.Graphic
                        Accessible.name: root.logic.titulo_imagem
                    }
                    // Before the first page turn: what the sheets are and how to page them.
                    Column {
                        visible: imagem.image === ""
                        anchors.centerIn: parent
                        width: 600
                        spacing: 24
                        Text {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: "V = R \u00b7 I"
                            color: Theme.primary
                            font.family: Theme.font_family
                            font.pixelSize: 96
                            font.italic: true
                        }
                        Text {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: qsTrId("formulas_capa")
                            color: Theme.ink
                            font.family: Theme.font_family
                            font.pixelSize: Theme.text_body
                            wrapMode: Text.WordWrap
                        }
                    }
                }

                Button {
                    id: esquerda
                    objectName: "esquerda"
                    x: Theme.margin; y: 970
                    width: 120; height: 76
                    focusPolicy: Qt.NoFocus
                    Accessible.name: qsTrId("formulas_anterior")
                    onReleased: root.logic.esquerda_released()
                    contentItem: Text {
                        text: "\u25c0"
                        color: "#ffffff"
                        font.pixelSize: 36
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    background: Rectangle { radius: 14; color: esquerda.down ? Theme.primary_dark : Theme.primary }
                }
                Text {
                    objectName: "contador"
                    x: 0; y: imagem.height
                    width: 720 - Theme.margin; height: esquerda.y - y
                    horizontalAlignment: Text.AlignRight
                    verticalAlignment: Text.AlignVCenter
                    visible: imagem.image !== ""
                    text: (root.logic.select + 1) + " / 13"
                    color: Theme.ink_soft
                    font.family: Theme.font_family
                    font.pixelSize: Theme.text_small
                }
                AppButton {
                    objectName: "link"
                    x: 160; y: 970
                    width: 400; height: 76
                    text: qsTrId("formulas_link")
                    caption_size: Theme.text_small
                    tint: Theme.ok
                    onReleased: root.logic.link_released()
                }
                Button {
                    id: direita
                    objectName: "direita"
                    x: 720 - Theme.margin - 120; y: 970
                    width: 120; height: 76
                    focusPolicy: Qt.NoFocus
                    Accessible.name: qsTrId("formulas_seguinte")
                    onReleased: root.logic.direita_released()
                    contentItem: Text {
                        text: "\u25b6"
                        color: "#ffffff"
                        font.pixelSize: 36
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    background: Rectangle { radius: 14; color: direita.down ? Theme.primary_dark : Theme.primary }
                }
            }
        }
    }
}
