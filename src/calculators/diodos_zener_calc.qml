import QtQuick
import QtQuick.Controls.Basic
import Bancada

// The Zener regulator: three fields, the five results, the explanation, the ways on, and the
// formulas overlay `video` brought in by `Formulas`.
Rectangle {
    id: root
    property var logic
    width: 720
    height: 1280
    color: Theme.background

    readonly property int coluna: (720 - 2 * Theme.margin - 2 * Theme.gap) / 3

    ScreenHeader {
        height: 140
        title: qsTrId("zener_calc_titulo")
    }
    BackButton {
        x: 24; y: 22
        onReleased: root.logic.voltar_released()
    }
    HomeButton {
        x: 600; y: 22
        onReleased: root.logic.menu_released()
    }

    // Caption, field and unit hint of each input.
    Repeater {
        model: [
            { name: "Pz", key: "zener_pz", dica: "zener_dica_w" },
            { name: "Vz", key: "zener_vz", dica: "zener_dica_v" },
            { name: "Vcc", key: "led_calc_vcc", dica: "zener_dica_v" }
        ]
        Item {
            required property var modelData
            required property int index
            x: Theme.margin + index * (root.coluna + Theme.gap)
            y: 156
            width: root.coluna
            height: 150
            Text {
                width: parent.width; height: 62
                text: qsTrId(modelData.key)
                color: Theme.ink
                font.family: Theme.font_family
                font.pixelSize: Theme.text_small
                font.bold: true
                wrapMode: Text.WordWrap
                verticalAlignment: Text.AlignBottom
                fontSizeMode: Text.Fit
                minimumPixelSize: 16
            }
            CampoNumero {
                objectName: modelData.name
                logic: root.logic
                y: 68
                width: parent.width
                placeholderText: qsTrId(modelData.dica)
                Accessible.name: qsTrId(modelData.key) + ", " + placeholderText
                font.pixelSize: Theme.text_body
            }
        }
    }

    AppButton {
        objectName: "result_2"
        x: Theme.margin; y: 322
        width: 320
        text: qsTrId("calc_calcular")
        tint: Theme.ok
        onReleased: root.logic.result_2_released()
    }
    AppButton {
        objectName: "Formulas"
        x: 720 - Theme.margin - 320; y: 322
        width: 320
        text: qsTrId("Formulas")
        tint: Theme.primary
        onReleased: root.logic.Formulas_released()
    }

    Rectangle {
        x: Theme.margin; y: 436
        width: 720 - 2 * Theme.margin; height: 5 * 78 + 16
        radius: Theme.radius
        color: Theme.surface
        border.color: Theme.accent
        border.width: 3
        Column {
            x: 20; y: 8
            width: parent.width - 40
            visible: root.logic.aviso === ""
            Repeater {
                model: [
                    { name: "izmax_data", key: "zener_izmax", valor: root.logic.izmax_data },
                    { name: "izmin_data", key: "zener_izmin", valor: root.logic.izmin_data },
                    { name: "Rzmin_data", key: "zener_rzmin", valor: root.logic.Rzmin_data },
                    { name: "Rzmax_data", key: "zener_rzmax", valor: root.logic.Rzmax_data },
                    { name: "Rs_data", key: "zener_rs", valor: root.logic.Rs_data }
                ]
                Item {
                    required property var modelData
                    required property int index
                    width: parent.width
                    height: 78
                    Rectangle {
                        visible: index > 0
                        width: parent.width; height: 1
                        color: Theme.line
                    }
                    Text {
                        width: parent.width * 0.5; height: parent.height
                        text: qsTrId(modelData.key)
                        textFormat: Text.StyledText
                        color: Theme.ink_soft
                        font.family: Theme.font_family
                        font.pixelSize: Theme.text_small
                        wrapMode: Text.WordWrap
                        verticalAlignment: Text.AlignVCenter
                        fontSizeMode: Text.Fit
                        minimumPixelSize: 15
                    }
                    Text {
                        objectName: modelData.name
                        x: parent.width * 0.5; width: parent.width * 0.5; height: parent.height
                        text: modelData.valor
                        color: Theme.ink
                        font.family: Theme.font_family
                        font.pixelSize: Theme.text_px(38)
                        font.bold: true
                        horizontalAlignment: Text.AlignRight
                        verticalAlignment: Text.AlignVCenter
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 18
                        elide: Text.ElideLeft
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
            }
        }
    }

    // Why there is nothing to size, in place of the results.
    Text {
        objectName: "aviso"
        x: Theme.margin + 32; y: 436
        width: 720 - 2 * Theme.margin - 64; height: 5 * 78 + 16
        visible: text !== ""
        text: root.logic.aviso
        color: Theme.ink
        font.family: Theme.font_family
        font.pixelSize: Theme.text_title
        font.bold: true
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.Fit
        minimumPixelSize: 20
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    // The explanation, scrolled when it is longer than its place.
    Flickable {
        id: leitura
        x: Theme.margin; y: 858
        width: 720 - 2 * Theme.margin; height: 154
        clip: true
        contentHeight: explicacao.height
        boundsBehavior: Flickable.StopAtBounds
        Text {
            id: explicacao
            objectName: "explicacao"
            width: leitura.width
            text: root.logic.explicacao
            textFormat: Text.RichText
            wrapMode: Text.WordWrap
            color: Theme.ink
            font.family: Theme.font_family
            font.pixelSize: Theme.text_small
        }
    }
    RolagemTeclado { alvo: leitura }

    AppButton {
        objectName: "montar"
        x: Theme.margin; y: 1020
        width: 720 - 2 * Theme.margin
        text: qsTrId("circuitos_montar")
        tint: Theme.ok
        onReleased: root.logic.montar_released()
    }
    AppButton {
        objectName: "medicoes"
        x: Theme.margin; y: 1124
        width: 320
        text: qsTrId("zener_medicoes")
        tint: Theme.primary_dark
        caption_size: Theme.text_small
        onReleased: root.logic.medicoes_released()
    }
    AppButton {
        objectName: "animacao"
        x: 720 - Theme.margin - 320; y: 1124
        width: 320
        text: qsTrId("zener_animacao")
        tint: Theme.primary_dark
        caption_size: Theme.text_small
        onReleased: root.logic.animacao_released()
    }

    // The formulas overlay: out of view until `Formulas`.
    Rectangle {
        id: video
        objectName: "video"
        property string animation: root.logic.anim.current
        property string animation_log: root.logic.anim.animation_log
        anchors.fill: parent
        color: "#d9101820"
        visible: false
        opacity: 0

        // While it shows, the calculator underneath is out of reach.
        MouseArea { anchors.fill: parent }

        Rectangle {
            x: 24; y: 150
            width: 672; height: 980
            radius: Theme.radius
            color: Theme.surface
            Text {
                x: 24; y: 20
                width: parent.width - 48
                text: qsTrId("zener_formulas_titulo")
                color: Theme.ink
                font.family: Theme.font_family
                font.pixelSize: Theme.text_title
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 24
            }
            Image {
                x: 36; y: 90
                width: 600; height: 300
                source: "../ui/art/calculators/zener_circuito.svg"
                sourceSize: Qt.size(1200, 600)
                fillMode: Image.PreserveAspectFit
            }
            Text {
                x: 40; y: 410
                width: parent.width - 80
                textFormat: Text.RichText
                color: Theme.ink
                font.family: Theme.font_family
                font.pixelSize: Theme.text_px(34)
                lineHeight: 1.5
                text: "I<sub>Z max</sub> = P<sub>Z</sub> / V<sub>Z</sub><br>"
                      + "I<sub>Z min</sub> = I<sub>Z max</sub> / 10<br>"
                      + "R<sub>S min</sub> = (V<sub>cc</sub> \u2212 V<sub>Z</sub>) / I<sub>Z max</sub><br>"
                      + "R<sub>S max</sub> = (V<sub>cc</sub> \u2212 V<sub>Z</sub>) / I<sub>Z min</sub><br>"
                      + "R<sub>S</sub> = (R<sub>S min</sub> + R<sub>S max</sub>) / 2"
            }
            AppButton {
                objectName: "fechar_video"
                x: (parent.width - 320) / 2; y: parent.height - 124
                width: 320
                text: qsTrId("botao_fechar")
                onReleased: root.logic.fechar_video_released()
            }
        }

        SequentialAnimation {
            id: video_in
            PropertyAction { target: video; property: "visible"; value: true }
            NumberAnimation { target: video; property: "opacity"; to: 1; duration: 300 }
        }
        SequentialAnimation {
            id: video_out
            NumberAnimation { target: video; property: "opacity"; to: 0; duration: 300 }
            PropertyAction { target: video; property: "visible"; value: false }
        }
        AnimationMap {
            player: root.logic.anim
            animations: ({ "video_in": video_in, "video_out": video_out })
        }
    }
}
