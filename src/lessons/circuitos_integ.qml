import QtQuick
import QtQuick.Controls.Basic
import Bancada

// The pin-out pages: the search field and the list button in the header; the chip's name, function
// and page above its picture, the picture in the zoom-and-pan viewer with its colour legend below,
// the page buttons, the other catalogue and the viewer's controls at the foot. What the field finds
// and the list of every chip lie over the page while they are open.
Rectangle {
    id: root
    property var logic
    color: Theme.background

    SwipCam {
        id: viewer
        y: 250
        logic: root.logic.visor

        Rectangle {
            // A sheet under the picture, in case a picture has a transparent edge.
            x: viewer.cam.limit_left
            y: viewer.cam.limit_top
            width: viewer.cam.limit_right - viewer.cam.limit_left
            height: viewer.cam.limit_bottom - viewer.cam.limit_top
            color: "#ffffff"
        }
        Image {
            objectName: "imagem"
            property string image: root.logic.image
            x: viewer.cam.limit_left
            y: viewer.cam.limit_top
            width: viewer.cam.limit_right - viewer.cam.limit_left
            height: viewer.cam.limit_bottom - viewer.cam.limit_top
            source: root.logic.pasta + image
            fillMode: Image.PreserveAspectFit
            smooth: true
            mipmap: true
            Accessible.role: Accessible.Graphic
            Accessible.name: root.logic.chip + " — " + root.logic.funcao
        }
    }

    // The colour legend of the page's pins, in the gap between the picture and the buttons: the
    // picture itself carries no words.
    Row {
        objectName: "legenda"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 250 + viewer.height + 10
        height: 28
        spacing: 20
        Repeater {
            model: root.logic.legenda
            Row {
                spacing: 7
                height: 28
                Rectangle {
                    width: 18; height: 18; radius: 4
                    anchors.verticalCenter: parent.verticalCenter
                    color: modelData.cor
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.texto
                    color: Theme.ink
                    font.family: Theme.font_family
                    font.pixelSize: 19
                }
            }
        }
    }


    // Where the learner is: the chip, what it does, and the page.
    Rectangle {
        y: 140
        width: 720
        height: 110
        color: Theme.surface
        Rectangle { y: parent.height - 2; width: parent.width; height: 2; color: Theme.line }
        Text {
            objectName: "chip"
            x: Theme.margin; y: 10
            width: 470
            text: root.logic.chip
            color: Theme.primary_dark
            font.family: Theme.font_family
            font.pixelSize: Theme.text_body + 4
            font.bold: true
            elide: Text.ElideRight
        }
        Text {
            objectName: "pagina"
            x: 720 - Theme.margin - width; y: 14
            width: 190
            horizontalAlignment: Text.AlignRight
            text: root.logic.pagina_texto
            color: Theme.ink_soft
            font.family: Theme.font_family
            font.pixelSize: Theme.text_small
        }
        Text {
            objectName: "funcao"
            x: Theme.margin; y: 50
            width: 720 - 2 * Theme.margin
            height: root.logic.uso === "" ? 54 : 28
            text: root.logic.funcao
            color: Theme.ink
            font.family: Theme.font_family
            font.pixelSize: Theme.text_small
            wrapMode: Text.WordWrap
            // The longest functions take a smaller type rather than lose their end.
            fontSizeMode: Text.Fit
            minimumPixelSize: 15
            verticalAlignment: Text.AlignVCenter
        }
        Text {
            // What the chip is typically used for, on the pages that say it.
            objectName: "uso"
            visible: text !== ""
            x: Theme.margin; y: 78
            width: 720 - 2 * Theme.margin
            height: 28
            text: root.logic.uso
            color: Theme.ink_soft
            font.family: Theme.font_family
            font.pixelSize: Theme.text_small
            font.italic: true
            wrapMode: Text.WordWrap
            fontSizeMode: Text.Fit
            minimumPixelSize: 14
            verticalAlignment: Text.AlignVCenter
        }
    }

    Row {
        x: Theme.margin
        y: 250 + viewer.height + viewer.folga_controles
        spacing: Theme.gap
        BotaoRedondo {
            objectName: "esquerda"
            icone: "../ui/art/ci/seta_esquerda.svg"
            cor: Theme.primary
            Accessible.name: qsTrId("CI_anterior")
            onReleased: root.logic.esquerda_released()
        }
        BotaoRedondo {
            objectName: "direita"
            icone: "../ui/art/ci/seta_direita.svg"
            cor: Theme.primary
            Accessible.name: qsTrId("CI_proxima")
            onReleased: root.logic.direita_released()
        }
    }
    // The other catalogue, between the page buttons and the viewer's.
    AppButton {
        objectName: root.logic.outro_catalogo_nome
        x: 250; y: 250 + viewer.height + viewer.folga_controles
        width: 110; height: Theme.touch
        padding: 6
        text: qsTrId(root.logic.outro_catalogo_chave)
        caption_size: Theme.text_small
        tint: Theme.primary_dark
        onReleased: root.logic.outro_catalogo_released()
    }

    // What the field finds, over the page; a tap opens that chip's page.
    Rectangle {
        objectName: "resultados"
        visible: root.logic.busca !== ""
        y: 140
        width: 720
        height: Math.max(1, root.logic.resultados.length) * 96 + 16
        color: Theme.surface
        border.color: Theme.line
        border.width: 2
        // The page under the results takes no touch through them.
        MouseArea { anchors.fill: parent }
        Column {
            x: 8; y: 8
            width: parent.width - 16
            Text {
                visible: root.logic.resultados.length === 0
                width: parent.width
                height: 96
                text: qsTrId("CI_busca_nada")
                color: Theme.ink_soft
                font.family: Theme.font_family
                font.pixelSize: Theme.text_body
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
            }
            Repeater {
                model: root.logic.resultados
                LinhaChip {
                    objectName: "resultado_" + modelData.nome
                    width: parent.width
                    nome: modelData.nome
                    funcao: modelData.funcao
                    marca: modelData.catalogo
                    onReleased: {
                        // The page opens under the finger: the field lets go, and a phone's keyboard goes away.
                        campo.focus = false
                        root.logic.resultado_released(modelData.nome)
                    }
                }
            }
        }
    }

    // Every chip of the catalogue by family, over the page while it is open.
    Rectangle {
        objectName: "lista_chips"
        visible: root.logic.lista_aberta
        y: 140
        width: 720
        height: 1280 - 140
        color: Theme.background
        Flickable {
            anchors.fill: parent
            anchors.margins: 8
            contentHeight: grupos.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: grupos
                width: parent.width
                Repeater {
                    model: root.logic.grupos
                    Column {
                        width: grupos.width
                        Text {
                            width: parent.width
                            // A long family's name takes a second line rather than run off the list.
                            height: Math.max(64, implicitHeight)
                            leftPadding: 12
                            rightPadding: 12
                            wrapMode: Text.WordWrap
                            text: modelData.titulo
                            Accessible.role: Accessible.Heading
                            Accessible.name: text
                            color: Theme.primary_dark
                            font.family: Theme.font_family
                            font.pixelSize: Theme.text_body
                            font.bold: true
                            verticalAlignment: Text.AlignBottom
                            bottomPadding: 8
                        }
                        Repeater {
                            model: modelData.chips
                            LinhaChip {
                                objectName: "item_" + modelData.nome
                                width: grupos.width
                                nome: modelData.nome
                                funcao: modelData.funcao
                                onReleased: {
                        // The page opens under the finger: the field lets go, and a phone's keyboard goes away.
                        campo.focus = false
                        root.logic.resultado_released(modelData.nome)
                    }
                            }
                        }
                    }
                }
            }
        }
    }
    ScreenHeader {
        title: ""
        Text {
            // The title above the field: small, so that the field has the header's room.
            x: 136; y: 6
            width: 448
            height: 42
            text: qsTrId(root.logic.titulo)
            Accessible.role: Accessible.Heading
            Accessible.name: text
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: Theme.header_ink
            font.family: Theme.font_family
            font.pixelSize: Theme.text_body
            font.bold: true
            fontSizeMode: Text.Fit
            minimumPixelSize: 16
            elide: Text.ElideRight
        }
    }
    BackButton {
        x: 24; y: 22
        onReleased: root.logic.voltar_released()
    }
    HomeButton {
        x: 720 - 24 - width; y: 22
        onReleased: root.logic.menu_released()
    }
    TextField {
        id: campo
        objectName: "busca"
        x: 136; y: 50
        width: 364
        height: 76
        placeholderText: qsTrId("CI_busca_dica")
        font.family: Theme.font_family
        font.pixelSize: Theme.text_body
        color: Theme.ink
        placeholderTextColor: Theme.hint
        leftPadding: 16
        rightPadding: 12
        inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
        maximumLength: 48
        Accessible.name: qsTrId("CI_busca_nome")
        Accessible.description: placeholderText
        background: Rectangle {
            radius: 12
            color: Theme.surface
            border.color: campo.activeFocus ? Theme.primary : Theme.line
            border.width: campo.activeFocus ? 3 : 2
        }
        onTextChanged: root.logic.busca_text_changed(text)
        onAccepted: {
            if (root.logic.resultados.length > 0) focus = false
            root.logic.busca_accepted()
        }
        FocusRing {}
        // The logic empties the field when a result opens its page.
        Connections {
            target: root.logic
            function onBusca_changed() { if (campo.text !== root.logic.busca) campo.text = root.logic.busca }
        }
    }
    BotaoRedondo {
        objectName: "lista"
        x: 512; y: 50
        width: 76; height: 76
        padding: 12
        icone: root.logic.lista_aberta ? "../ui/art/ci/fechar.svg" : "../ui/art/ci/lista.svg"
        cor: Theme.primary
        Accessible.name: qsTrId(root.logic.lista_aberta ? "CI_lista_fechar" : "CI_lista")
        onReleased: root.logic.lista_released()
    }
}
