#include "Menu_4.h"

// The device back key goes to Menu_2 (catalogue), while voltar steps back to Menu_3.
namespace {
const Menu_link links[] = {
    {"Arplane", "game"},
    {"Joystich", "Arduino_Joystick"},
    {"buzzer", "Arduino_buzzer"},
    {"sensor_vibra", "Arduino_Sensor_vibracao"},
    {"lm35", "Arduino_Lm35"},
    {"sensor_hall", "Arduino_Hall"},
    {"Dht11", "Arduino_DHT11"},
    {"IR_obst", "Arduino_Bluetooth"},
    {"relay", "Arduino_rele"},
    {"sensor_temp", "Arduino_NTC"},
    {"Referencia", "creditos"},
    {"voltar", "Menu_3"},
    {"menu2", "Menu_2"},
};
}  // namespace

Menu_4::Menu_4(const Context& c) : Video_menu(c, links) {}
