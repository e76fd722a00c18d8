import QtQuick
import QtQuick.Controls.Basic
import Bancada

// The main menu: topics, measurements, formulas, the next menu, and the settings panel.
Rectangle {
    id: root
    property var logic
    color: Theme.background

    ScreenHeader {
        id: header
        title: "Bancada"
    }

    AppButton {
        objectName: "Config"
        x: 720 - width - 22; y: 22
        width: Theme.touch; height: Theme.touch
        icon_source: "../ui/art/icons/gear.svg"
        icon_tile: false
        tint: Theme.primary
        Accessible.name: qsTrId("config_titulo")
        // Behind the open panel, out of the keyboard's reach too.
        enabled: panel.x >= 720
        onReleased: logic.Config_released()
    }

    // The practice missions, one tap from the start; Tab reaches the settings button first.
    AppButton {
        objectName: "praticar"
        x: 22; y: 22
        width: Theme.touch; height: Theme.touch
        icon_source: "../ui/art/icons/practice.svg"
        icon_tile: false
        tint: Theme.ok
        Accessible.name: qsTrId("acesso_abrir").arg(qsTrId("pratica_titulo"))
        enabled: panel.x >= 720
        onReleased: logic.button_released(objectName)
    }

    Text {
        x: Theme.margin; y: 156
        width: 720 - 2 * Theme.margin
        height: 44
        text: qsTrId("menu_subtitulo")
        color: Theme.ink_soft
        font.family: Theme.font_family
        font.pixelSize: Theme.text_small
        wrapMode: Text.WordWrap
        // Above the buttons whatever the text size: a long line shrinks rather than run under them.
        fontSizeMode: Text.Fit
        minimumPixelSize: 14
        verticalAlignment: Text.AlignVCenter
    }

    Grid {
        enabled: panel.x >= 720
        x: Theme.margin; y: 204
        columns: 2
        spacing: Theme.gap
        Repeater {
            model: [
                { name: "conceitos", key: "menu_conceitos", icon: "conceitos", tint: "#2f6fc9" },
                { name: "resistor", key: "menu_resistor", icon: "resistor", tint: "#96600f" },
                { name: "capacitor", key: "menu_capacitor", icon: "capacitor", tint: "#2f5fb3" },
                { name: "diodos", key: "menu_diodos", icon: "diode", tint: "#4a5568" },
                { name: "potenciometros", key: "menu_potenciometros", icon: "potentiometer", tint: "#2f855a" },
                { name: "transistor", key: "menu_transistor", icon: "transistor", tint: "#553c9a" },
                { name: "fontes", key: "menu_fontes", icon: "source_ac", tint: "#c53030" },
                { name: "indutores", key: "menu_indutores", icon: "inductor", tint: "#c05621" },
                { name: "CI", key: "menu_CI", icon: "chip", tint: "#2d3748" },
                { name: "medicoes", key: "menu_medicoes", icon: "multimeter", tint: "#8a6d05" },
                { name: "Formulas", key: "menu_Formulas", icon: "formulas", tint: "#2b6cb0" },
                { name: "proximo", key: "menu_proximo", icon: "next", tint: "#1f6f78" }
            ]
            AppButton {
                required property var modelData
                objectName: modelData.name
                width: (720 - 2 * Theme.margin - Theme.gap) / 2
                height: 156
                text: qsTrId(modelData.key)
                icon_source: "../ui/art/icons/" + modelData.icon + ".svg"
                tint: modelData.tint
                // A reader says where the button leads, not only its caption.
                Accessible.name: qsTrId("acesso_abrir").arg(text)
                onReleased: logic.button_released(objectName)
            }
        }
    }

    // Everything behind the open panel is out of reach.
    MouseArea {
        anchors.fill: parent
        visible: panel.x < 720
        onPressed: (mouse) => mouse.accepted = true
        Rectangle { anchors.fill: parent; color: "#000000"; opacity: 0.35 * (720 - panel.x) / 660 }
    }

    Rectangle {
        id: panel
        objectName: "Configuracao"
        property string animation: logic.anim.current
        property string animation_log: logic.anim.animation_log
        x: 720
        y: 0
        width: 660
        height: 1280
        // Closed, off to the right: neither Tab nor a screen reader finds its buttons.
        visible: x < 720
        color: Theme.surface

        // Built the first time it opens: a fifth of the main menu's building, which a start need not pay.
        onVisibleChanged: if (visible) conteudo.active = true
        Loader {
            id: conteudo
            anchors.fill: parent
            active: false
            sourceComponent: Item {
                Rectangle { width: 6; height: parent.height; color: Theme.accent }

                Text {
                    x: 40; y: 40
                    text: qsTrId("config_titulo")
                    color: Theme.ink
                    font.family: Theme.font_family
                    font.pixelSize: Theme.text_title
                    font.bold: true
                }

                AppButton {
                    objectName: "Menu_out"
                    x: parent.width - width - 24; y: 24
                    width: Theme.touch; height: Theme.touch
                    text: "\u2715"
                    caption_size: 40
                    tint: Theme.danger
                    Accessible.name: qsTrId("botao_fechar")
                    onReleased: logic.Menu_out_released()
                }

                Text {
                    x: 40; y: 150
                    text: qsTrId("config_idioma")
                    color: Theme.ink_soft
                    font.family: Theme.font_family
                    font.pixelSize: Theme.text_body
                }

                Grid {
                    x: 40; y: 200
                    columns: 2
                    spacing: Theme.gap
                    Repeater {
                        model: [
                            { name: "Set_ingles", key: "idioma_en", code: "en" },
                            { name: "Set_port", key: "idioma_pt", code: "pt" },
                            { name: "Set_frances", key: "idioma_fr_FR", code: "fr_FR" },
                            { name: "Set_italiano", key: "idioma_it_IT", code: "it_IT" },
                            { name: "Set_espanhol", key: "idioma_es_MX", code: "es_MX" },
                            { name: "Set_polones", key: "idioma_pl_PL", code: "pl_PL" }
                        ]
                        AppButton {
                            required property var modelData
                            objectName: modelData.name
                            width: (660 - 80 - Theme.gap) / 2
                            height: Theme.touch
                            text: qsTrId(modelData.key)
                            flat_style: true
                            caption_size: Theme.text_body
                            onReleased: logic.language_released(objectName)
                        }
                    }
                }

                AppButton {
                    objectName: "ajuda_traducao"
                    x: 40; y: 560
                    width: 660 - 80
                    height: Theme.touch
                    text: qsTrId("config_ajuda_traducao")
                    icon_source: "../ui/art/icons/translate.svg"
                    tint: Theme.ok
                    onReleased: logic.ajuda_traducao_released()
                }

                Text {
                    x: 40; y: 690
                    text: qsTrId("config_privacidade")
                    color: Theme.ink_soft
                    font.family: Theme.font_family
                    font.pixelSize: Theme.text_body
                }

                Flickable {
                    id: privacidade
                    x: 40; y: 740
                    width: 660 - 80
                    height: 1280 - 740 - 40
                    clip: true
                    contentHeight: privacy.height
                    boundsBehavior: Flickable.StopAtBounds
                    Text {
                        id: privacy
                        objectName: "politica_priv"
                        width: parent.width
                        text: logic.politica_priv
                        textFormat: Text.RichText
                        wrapMode: Text.WordWrap
                        color: Theme.ink
                        font.family: Theme.font_family
                        font.pixelSize: Theme.text_small
                    }
                }
                RolagemTeclado { alvo: privacidade }
            }
        }
    }

    NumberAnimation { id: config_in; target: panel; property: "x"; to: 60; duration: 300; easing.type: Easing.OutCubic }
    NumberAnimation { id: config_out; target: panel; property: "x"; to: 720; duration: 250; easing.type: Easing.InCubic }

    AnimationMap {
        player: logic.anim
        animations: ({ "Config_in": config_in, "Config_out": config_out })
    }
}
