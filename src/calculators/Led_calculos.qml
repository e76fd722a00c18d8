import QtQuick
import QtQuick.Controls.Basic
import Bancada

// The LED series resistor: the circuit, the supply field, the button and the result.
Rectangle {
    id: root
    property var logic
    width: 720
    height: 1280
    color: Theme.background

    ScreenHeader {
        height: 140
        title: qsTrId("led_calc_titulo")
    }
    BackButton {
        x: 24; y: 22
        onReleased: root.logic.voltar_released()
    }
    HomeButton {
        x: 600; y: 22
        onReleased: root.logic.menu_released()
    }

    Rectangle {
        x: Theme.margin; y: 164
        width: 720 - 2 * Theme.margin; height: 300
        radius: Theme.radius
        color: Theme.surface
        border.color: Theme.line
        border.width: 2
        Image {
            anchors.centerIn: parent
            width: 600; height: 262
            source: "../ui/art/calculators/led_circuito.svg"
            sourceSize: Qt.size(1200, 524)
            fillMode: Image.PreserveAspectFit
        }
    }

    Text {
        x: Theme.margin; y: 484
        width: 720 - 2 * Theme.margin
        // Its box ends where the supply field begins: a longer translation or a larger text
        // scale shrinks the text rather than running under the field.
        height: 88
        text: qsTrId("led_calc_explica")
        color: Theme.ink_soft
        font.family: Theme.font_family
        font.pixelSize: Theme.text_small
        fontSizeMode: Text.Fit
        minimumPixelSize: 14
        wrapMode: Text.WordWrap
    }

    Rectangle {
        objectName: "fundo"
        x: Theme.margin; y: 580
        width: 720 - 2 * Theme.margin; height: 170
        radius: Theme.radius
        color: "#e8eef8"
        border.color: Theme.line
        border.width: 2
        Text {
            x: 24; y: 14
            width: parent.width - 48
            text: qsTrId("led_calc_vcc")
            color: Theme.ink
            font.family: Theme.font_family
            font.pixelSize: Theme.text_body
            font.bold: true
            elide: Text.ElideRight
        }
        CampoNumero {
            objectName: "vcc"
            logic: root.logic
            x: 24; y: 68
            width: parent.width - 48
            placeholderText: qsTrId("led_calc_vcc_dica")
            Accessible.name: qsTrId("led_calc_vcc") + ", " + placeholderText
        }
    }

    AppButton {
        objectName: "calculo"
        x: 160; y: 776
        width: 400
        text: qsTrId("calc_calcular")
        tint: Theme.ok
        onReleased: root.logic.calculo_released()
    }

    Rectangle {
        x: Theme.margin; y: 900
        width: 720 - 2 * Theme.margin; height: 220
        radius: Theme.radius
        color: Theme.surface
        border.color: Theme.accent
        border.width: 3
        Text {
            x: 24; y: 16
            width: parent.width - 48
            text: qsTrId("led_calc_resultado")
            color: Theme.ink_soft
            font.family: Theme.font_family
            font.pixelSize: Theme.text_body
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 18
            elide: Text.ElideRight
        }
        Text {
            objectName: "res"
            x: 24; y: 70
            width: parent.width - 48; height: 120
            text: root.logic.res
            color: Theme.ink
            font.family: Theme.font_family
            // A message is read as a sentence, on two lines if it needs them.
            font.pixelSize: root.logic.aviso ? Theme.text_title : Theme.text_px(72)
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: root.logic.aviso ? Text.WordWrap : Text.NoWrap
            fontSizeMode: root.logic.aviso ? Text.Fit : Text.HorizontalFit
            minimumPixelSize: 28
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTrId("led_calc_resultado") + ": " + text
        }
    }

    AppButton {
        objectName: "montar"
        x: 160; y: 1172
        width: 400
        text: qsTrId("circuitos_montar")
        tint: Theme.primary_dark
        onReleased: root.logic.montar_released()
    }

    Text {
        x: Theme.margin; y: 1130
        width: 720 - 2 * Theme.margin
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.RichText
        text: "R = (V<sub>cc</sub> \u2212 2 V) / 10 mA"
        color: Theme.primary_dark
        font.family: Theme.font_family
        font.pixelSize: Theme.text_body
    }
}
