#include "Menu_3.h"

namespace {
const Menu_link links[] = {
    {"Arduino", "Arduino"},
    {"Joystich", "Arduino_Joystick"},
    {"buzzer", "Arduino_buzzer"},
    {"sensor_vibra", "Arduino_Sensor_vibracao"},
    {"lm35", "Arduino_Lm35"},
    {"sensor_hall", "Arduino_Hall"},
    {"Dht11", "Arduino_DHT11"},
    {"IR_obst", "Arduino_Bluetooth"},
    {"relay", "Arduino_rele"},
    {"sensor_temp", "Arduino_NTC"},
    {"menu4", "Menu_4"},
    {"voltar", "Menu_2"},
    {"menu2", "Menu_2"},
};
}  // namespace

Menu_3::Menu_3(const Context& c) : Video_menu(c, links) {}
