import QtQuick
import QtQuick.Controls.Basic
import Bancada

// The third menu: the Arduino project pages.
MenuLayout {
    id: root
    title: qsTrId("menu3_titulo")
    subtitle: qsTrId("menu3_subtitulo")
    entries: [
        { name: "Arduino", key: "proj_arduino", icon: "arduino", tint: "#1f6f78" },
        { name: "Joystich", key: "proj_joystick", icon: "joystick", tint: "#553c9a" },
        { name: "buzzer", key: "proj_buzzer", icon: "buzzer", tint: "#2d3748" },
        { name: "sensor_vibra", key: "proj_vibracao", icon: "vibration", tint: "#c05621" },
        { name: "lm35", key: "proj_lm35", icon: "lm35", tint: "#c53030" },
        { name: "sensor_hall", key: "proj_hall", icon: "hall", tint: "#2b6cb0" },
        { name: "Dht11", key: "proj_dht11", icon: "dht11", tint: "#2f6fc9" },
        { name: "IR_obst", key: "proj_bluetooth", icon: "bluetooth", tint: "#2f5fb3" },
        { name: "relay", key: "proj_rele", icon: "relay", tint: "#2f855a" },
        { name: "sensor_temp", key: "proj_ntc", icon: "ntc", tint: "#96600f" },
        { name: "menu2", key: "menu_voltar_componentes", icon: "back", tint: "#4a5568" },
        { name: "menu4", key: "menu_jogo_creditos", icon: "gamepad", tint: "#8a6d05" }
    ]

    cabecalho: BackButton {
        x: 24; y: 22
        onReleased: root.logic.button_released(objectName)
    }

    VideoOverlay { logic: root.logic }
}
