import QtQuick
import QtQuick.Controls.Basic
import Bancada

// The measurements menu: a bench for each component.
MenuLayout {
    id: root
    title: qsTrId("menu_medicoes")
    subtitle: qsTrId("medicoes_subtitulo")
    entries: [
        { name: "res", key: "comp_resistor", icon: "resistor", tint: "#96600f" },
        { name: "cap", key: "comp_capacitor", icon: "capacitor", tint: "#2f5fb3" },
        { name: "transist", key: "comp_transistor_bipolar", icon: "transistor", tint: "#553c9a" },
        { name: "trafo", key: "comp_transformador", icon: "transformer", tint: "#c05621" },
        { name: "pot", key: "comp_potenciometro", icon: "potentiometer", tint: "#2f855a" },
        { name: "diodo", key: "comp_diodo", icon: "diode", tint: "#4a5568" },
        { name: "triac", key: "comp_triac", icon: "triac", tint: "#2d3748" },
        { name: "TJU", key: "comp_ujt", icon: "ujt", tint: "#2b6cb0" },
        { name: "LED", key: "comp_led", icon: "led", tint: "#b83280" },
        { name: "FET", key: "comp_fet", icon: "fet", tint: "#1f6f78" },
        { name: "vivos", key: "circuitos_vivos_menu", icon: "multimeter", tint: "#8a5a00" }
    ]

    cabecalho: HomeButton {
        x: 24; y: 22
        onReleased: root.logic.button_released(objectName)
    }

    // A friendly picture of the bench in the last row's free cell, beside the live circuits' tile.
    Image {
        x: 368; y: 1069
        width: 324; height: 146
        source: "../ui/art/icons/bench.svg"
        sourceSize: Qt.size(800, 360)
        fillMode: Image.PreserveAspectFit
    }
}
