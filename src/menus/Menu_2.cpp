#include "Menu_2.h"

namespace {
const Menu_link links[] = {
    {"diodo_zener", "diodos_zener"},
    {"triac", "Triacs"},
    {"fet", "fet"},
    {"scr", "SCR"},
    {"diac", "Diac"},
    {"microfone", "microfone"},
    {"fototransistor", "Fototransistor"},
    {"capacitor_var", "capacitor_variavel"},
    {"tuj", "TJU"},
    {"led", "Led"},
    {"menu3", "Menu_3"},
    {"voltar", "Menu_princ"},
};
}  // namespace

Menu_2::Menu_2(const Context& c) : Video_menu(c, links) {}
