import QtQuick
import QtQuick.Controls.Basic
import Bancada

// The fourth menu: the aeroplane game, the Arduino projects again and the credits.
MenuLayout {
    id: root
    title: qsTrId("menu4_titulo")
    subtitle: qsTrId("menu4_subtitulo")
    entries: [
        { name: "Arplane", key: "menu_jogo_aviao", icon: "aeroplane", tint: "#c53030" },
        { name: "Joystich", key: "proj_joystick", icon: "joystick", tint: "#553c9a" },
        { name: "buzzer", key: "proj_buzzer", icon: "buzzer", tint: "#2d3748" },
        { name: "sensor_vibra", key: "proj_vibracao", icon: "vibration", tint: "#c05621" },
        { name: "lm35", key: "proj_lm35", icon: "lm35", tint: "#96600f" },
        { name: "sensor_hall", key: "proj_hall", icon: "hall", tint: "#2b6cb0" },
        { name: "Dht11", key: "proj_dht11", icon: "dht11", tint: "#2f6fc9" },
        { name: "IR_obst", key: "proj_bluetooth", icon: "bluetooth", tint: "#2f5fb3" },
        { name: "relay", key: "proj_rele", icon: "relay", tint: "#2f855a" },
        { name: "sensor_temp", key: "proj_ntc", icon: "ntc", tint: "#8a6d05" },
        { name: "menu2", key: "menu_voltar_componentes", icon: "back", tint: "#4a5568" },
        { name: "Referencia", key: "menu_creditos", icon: "credits", tint: "#1f6f78" }
    ]

    cabecalho: BackButton {
        x: 24; y: 22
        onReleased: root.logic.button_released(objectName)
    }

    VideoOverlay { logic: root.logic }
}
