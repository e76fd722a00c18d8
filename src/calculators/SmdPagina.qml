import QtQuick
import QtQuick.Controls.Basic
import Bancada

// One SMD-code page of the formulas strip: the chip with the marking as typed, one field a
// digit, the underline box, the button and the result. Three or four digits.
Item {
    id: pagina
    property var logic
    property int digitos: 3
    property string caixa: "sublinhado"      // the underline box
    property string botao: "calcular"
    property string saida: "resistencia"
    property string resultado: ""
    property string titulo: ""
    property string explica: ""
    width: 720
    height: 970

    readonly property int coluna: (720 - 2 * Theme.margin - (digitos - 1) * Theme.gap) / digitos
    readonly property var campos: {
        const out = []
        for (let i = 1; i <= digitos; ++i) out.push("dig_" + i + "_" + digitos)
        return out
    }
    property var textos: []

    Text {
        x: Theme.margin + 100; y: 10
        width: 720 - 2 * Theme.margin - 100; height: 60
        text: pagina.titulo
        color: Theme.ink
        font.family: Theme.font_family
        font.pixelSize: Theme.text_title
        font.bold: true
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 22
    }

    // The chip: a black body between two tinned ends, the marking in white.
    Item {
        x: (720 - 420) / 2; y: 90
        width: 420; height: 150
        Rectangle { x: 0; y: 10; width: 60; height: 130; radius: 6; color: "#c9ccd1"; border.color: "#8d939b"; border.width: 2 }
        Rectangle { x: 360; y: 10; width: 60; height: 130; radius: 6; color: "#c9ccd1"; border.color: "#8d939b"; border.width: 2 }
        Rectangle {
            x: 50; width: 320; height: 150
            radius: 8
            color: "#1d1f22"
            Text {
                anchors.centerIn: parent
                text: pagina.textos.join("")
                color: "#f4f1ea"
                font.family: Theme.font_family
                font.pixelSize: 76
                font.underline: caixa_item.checked
                width: parent.width - 20
                horizontalAlignment: Text.AlignHCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 20
            }
        }
    }

    Repeater {
        id: linha
        model: pagina.digitos
        Item {
            required property int index
            x: Theme.margin + index * (pagina.coluna + Theme.gap)
            y: 264
            width: pagina.coluna
            height: 140
            Text {
                width: parent.width; height: 56
                text: index === pagina.digitos - 1 ? qsTrId("smd_multiplicador")
                                                   : qsTrId("smd_digito").arg(index + 1)
                color: Theme.ink_soft
                font.family: Theme.font_family
                font.pixelSize: Theme.text_small
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                verticalAlignment: Text.AlignBottom
                horizontalAlignment: Text.AlignHCenter
                fontSizeMode: Text.Fit
                minimumPixelSize: 14
            }
            CampoNumero {
                objectName: pagina.campos[index]
                logic: pagina.logic
                inteiro: true
                y: 62
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                placeholderText: "0\u20139"
                Accessible.name: index === pagina.digitos - 1 ? qsTrId("smd_multiplicador")
                                                              : qsTrId("smd_digito").arg(index + 1)
                onTextChanged: {
                    const t = pagina.textos.slice()
                    t[index] = text
                    pagina.textos = t
                }
            }
        }
    }

    CheckBox {
        id: caixa_item
        objectName: pagina.caixa
        x: Theme.margin; y: 420
        width: 720 - 2 * Theme.margin; height: 72
        text: qsTrId("smd_sublinhado")
        font.family: Theme.font_family
        font.pixelSize: Theme.text_small
        onToggled: pagina.logic[pagina.caixa + "_toggled"](checked)
        indicator: Rectangle {
            x: caixa_item.leftPadding
            y: (caixa_item.height - height) / 2
            width: 44; height: 44
            radius: 8
            color: caixa_item.checked ? Theme.primary : Theme.surface
            border.color: caixa_item.checked ? Theme.primary_dark : Theme.ink_soft
            border.width: 3
            Text {
                anchors.centerIn: parent
                visible: caixa_item.checked
                text: "\u2713"
                color: "#ffffff"
                font.pixelSize: 32
                font.bold: true
            }
        }
        contentItem: Text {
            leftPadding: 44 + 16
            text: caixa_item.text
            font: caixa_item.font
            color: Theme.ink
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            fontSizeMode: Text.Fit
            minimumPixelSize: 14
        }
    }

    AppButton {
        objectName: pagina.botao
        x: 160; y: 508
        width: 400
        text: qsTrId("calc_calcular")
        tint: Theme.ok
        onReleased: pagina.logic[pagina.botao + "_released"]()
    }

    Rectangle {
        x: Theme.margin; y: 622
        width: 720 - 2 * Theme.margin; height: 130
        radius: Theme.radius
        color: Theme.surface
        border.color: Theme.accent
        border.width: 3
        Text {
            objectName: pagina.saida
            anchors.fill: parent
            anchors.margins: 16
            text: pagina.resultado
            color: Theme.ink
            font.family: Theme.font_family
            font.pixelSize: 64
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 24
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    Text {
        x: Theme.margin; y: 772
        width: 720 - 2 * Theme.margin
        text: pagina.explica
        textFormat: Text.StyledText
        color: Theme.ink_soft
        font.family: Theme.font_family
        font.pixelSize: Theme.text_small
        wrapMode: Text.WordWrap
    }
}
