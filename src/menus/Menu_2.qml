import QtQuick
import QtQuick.Controls.Basic
import Bancada

// The second menu: further components, and the way on to the Arduino projects.
MenuLayout {
    id: root
    title: qsTrId("menu2_titulo")
    subtitle: qsTrId("menu2_subtitulo")
    entries: [
        { name: "diodo_zener", key: "comp_zener", icon: "zener", tint: "#c05621" },
        { name: "triac", key: "comp_triac", icon: "triac", tint: "#553c9a" },
        { name: "fet", key: "comp_fet", icon: "fet", tint: "#2f855a" },
        { name: "scr", key: "comp_scr", icon: "scr", tint: "#c53030" },
        { name: "diac", key: "comp_diac", icon: "diac", tint: "#2b6cb0" },
        { name: "microfone", key: "comp_microfone", icon: "microphone", tint: "#4a5568" },
        { name: "fototransistor", key: "comp_fototransistor", icon: "phototransistor", tint: "#96600f" },
        { name: "capacitor_var", key: "comp_capacitor_var", icon: "capacitor_var", tint: "#2f5fb3" },
        { name: "tuj", key: "comp_ujt", icon: "ujt", tint: "#2d3748" },
        { name: "led", key: "comp_led", icon: "led", tint: "#b83280" },
        { name: "menu3", key: "menu_arduino", icon: "arduino", tint: "#1f6f78", wide: true }
    ]

    cabecalho: BackButton {
        x: 24; y: 22
        onReleased: root.logic.button_released(objectName)
    }

    VideoOverlay { logic: root.logic }
}
