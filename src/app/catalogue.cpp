#include "catalogue.h"

#include "core/not_built.h"
#include "core/principal.h"
#include "core/splash.h"

// menus
#include "menus/Menu_2.h"
#include "menus/Menu_3.h"
#include "menus/Menu_4.h"
#include "menus/Menu_medicoes.h"
#include "menus/creditos.h"
#include "menus/pagina_arduino.h"

// lessons
#include "lessons/Diac.h"
#include "lessons/capacitor_variavel.h"
#include "lessons/circuitos_integ.h"
#include "lessons/circuitos_integ_mais.h"
#include "lessons/circuitos_integ_smd.h"
#include "lessons/conceitos.h"
#include "lessons/fontes.h"
#include "lessons/fontes_DC.h"
#include "lessons/licoes.h"
#include "lessons/microfone.h"

// calculators
#include "calculators/Formula.h"
#include "calculators/Led_calculos.h"
#include "calculators/diodos_zener_calc.h"
#include "calculators/indutores_resist.h"
#include "calculators/resistor4faixas.h"
#include "calculators/resistor5Faixas.h"

// lab
#include "lab/medicoes.h"
#include "lab/medicoes_capacitor.h"
#include "lab/medicoes_diodo.h"
#include "lab/medicoes_indutores.h"
#include "lab/medicoes_potenciometro.h"

// benches
#include "benches/medicoes_FET.h"
#include "benches/medicoes_transistor.h"
#include "benches/medicoes_tiristor.h"
#include "benches/medicoes_tju.h"

// circuits
#include "circuits/circuitos_vivos.h"
// practice
#include "practice/Praticar.h"

// animations
#include "animations/SCR_anim.h"
#include "animations/Triacs_anim.h"
#include "animations/capacitor_anim.h"
#include "animations/diodo_anim.h"

// game
#include "game/game.h"

#include <functional>

QUrl layout_url(const char* path) {
    return QUrl(QStringLiteral("qrc:/qt/qml/Bancada/") + QString::fromLatin1(path));
}

namespace {

struct Row {
    const char* id;
    std::function<Page*(const Context&)> make;  // empty: not built yet
    const char* layout;
    const char* back;  // "" = the device back key does nothing
};

template <class T>
std::function<Page*(const Context&)> logic() {
    return [](const Context& c) { return new T(c); };
}

const std::function<Page*(const Context&)> none;

// An Arduino content page: the shared logic with the page's own content.
std::function<Page*(const Context&)> content(Fonte_arduino fonte) {
    return [fonte](const Context& c) { return new Pagina_arduino(c, fonte); };
}

// clang-format off
const Row rows[] = {
    // Start and main menu
    {"splash",        logic<splash>(),       "src/core/splash.qml",       ""},
    {"tela_inicial",  logic<tela_inicial>(), "src/core/tela_inicial.qml", ""},
    {"Menu_princ",    logic<Principal>(),    "src/core/Principal.qml",    ""},

    // Menus and credits
    {"Menu_2",        logic<Menu_2>(),        "src/menus/Menu_2.qml",        "Menu_princ"},
    {"Menu_3",        logic<Menu_3>(),        "src/menus/Menu_3.qml",        "Menu_2"},
    {"Menu_4",        logic<Menu_4>(),        "src/menus/Menu_4.qml",        "Menu_2"},
    {"Menu_medicoes", logic<Menu_medicoes>(), "src/menus/Menu_medicoes.qml", "Menu_princ"},
    {"creditos",      logic<creditos>(),      "src/menus/creditos.qml",      "Menu_3"},

    // Lessons
    {"conceitos",            logic<conceitos>(),            "src/lessons/conceitos.qml",           "Menu_princ"},
    {"resistor",             logic<resistor_conceito>(),    "src/lessons/Licao.qml",               "Menu_princ"},
    {"capacitores",          logic<capacitores>(),          "src/lessons/Licao.qml",               "Menu_princ"},
    {"diodos",               logic<diodos>(),               "src/lessons/Licao.qml",               "Menu_princ"},
    {"potenciometro",        logic<potenciometro>(),        "src/lessons/Licao.qml",               "Menu_princ"},
    {"transistor",           logic<transistor>(),           "src/lessons/Licao.qml",               "Menu_princ"},
    {"fontes",               logic<fontes>(),               "src/lessons/fontes.qml",              "Menu_princ"},
    {"fontes_DC",            logic<fontes_DC>(),            "src/lessons/fontes.qml",              "Menu_princ"},
    {"indutores",            logic<indutores>(),            "src/lessons/Licao.qml",               "Menu_princ"},
    {"circuitos_integ",     logic<circuitos_integ>(),     "src/lessons/circuitos_integ.qml", "Menu_princ"},
    {"circuitos_integ_smd", logic<circuitos_integ_smd>(), "src/lessons/circuitos_integ.qml", "Menu_princ"},
    {"circuitos_integ_mais", logic<circuitos_integ_mais>(), "src/lessons/circuitos_integ.qml", "Menu_princ"},
    {"diodos_zener",         logic<diodo_zener>(),          "src/lessons/Licao.qml",               "Menu_2"},
    {"Triacs",               logic<triacs>(),               "src/lessons/Licao.qml",               "Menu_2"},
    {"fet",                  logic<fet>(),                  "src/lessons/Licao.qml",               "Menu_2"},
    {"SCR",                  logic<SCR>(),                  "src/lessons/Licao.qml",               "Menu_2"},
    {"Diac",                 logic<Diac>(),                 "src/lessons/Diac.qml",                "Menu_2"},
    {"microfone",            logic<microfone>(),            "src/lessons/microfone.qml",           "Menu_2"},
    {"Fototransistor",       logic<fototransistor>(),       "src/lessons/Licao.qml",               "Menu_2"},
    {"capacitor_variavel",   logic<capacitor_variavel>(),   "src/lessons/capacitor_variavel.qml",  "Menu_2"},
    {"TJU",                  logic<TJU>(),                  "src/lessons/Licao.qml",               "Menu_2"},
    {"Led",                  logic<Led>(),                  "src/lessons/Licao.qml",               "Menu_2"},
    {"Arduino_Joystick",    logic<Arduino_Joystick>(), "src/menus/Arduino_Joystick.qml", "Menu_3"},
    {"Arduino_buzzer",      logic<Arduino_buzzer>(),   "src/menus/Arduino_buzzer.qml",   "Menu_3"},

    // Content pages: one shared logic and layout, each with its own content
    {"Arduino",                 content(conteudo_arduino::Arduino),                 "src/menus/Arduino_pagina.qml", "Menu_3"},
    {"Arduino_Sensor_vibracao", content(conteudo_arduino::Arduino_Sensor_vibracao), "src/menus/Arduino_pagina.qml", "Menu_3"},
    {"Arduino_Lm35",            content(conteudo_arduino::Arduino_Lm35),            "src/menus/Arduino_pagina.qml", "Menu_3"},
    {"Arduino_Hall",            content(conteudo_arduino::Arduino_Hall),            "src/menus/Arduino_pagina.qml", "Menu_3"},
    {"Arduino_DHT11",           content(conteudo_arduino::Arduino_DHT11),           "src/menus/Arduino_pagina.qml", "Menu_3"},
    {"Arduino_Bluetooth",       content(conteudo_arduino::Arduino_Bluetooth),       "src/menus/Arduino_pagina.qml", "Menu_3"},
    {"Arduino_rele",            content(conteudo_arduino::Arduino_rele),            "src/menus/Arduino_pagina.qml", "Menu_3"},
    {"Arduino_NTC",             content(conteudo_arduino::Arduino_NTC),             "src/menus/Arduino_pagina.qml", "Menu_3"},

    // Calculators
    {"resistor4faixas",   logic<resistor>(),         "src/calculators/resistor4faixas.qml",  "Menu_princ"},
    {"resistor5Faixas",   logic<resistor_5faixas>(), "src/calculators/resistor5Faixas.qml",  "Menu_princ"},
    {"indutores_resist",  logic<indutor_resist>(),   "src/calculators/indutores_resist.qml", "Menu_princ"},
    {"Led_calculos",      logic<Led_calculos>(),     "src/calculators/Led_calculos.qml",      "Menu_2"},
    {"diodos_zener_calc", logic<diodo_zener_calc>(), "src/calculators/diodos_zener_calc.qml", "Menu_2"},
    {"Formula",           logic<Formulas>(),         "src/calculators/Formula.qml",           "Menu_princ"},

    // Measurement benches
    {"medicoes",               logic<medicoes>(), "src/lab/medicoes.qml", "Menu_princ"},
    {"medicoes_potenciometro", logic<medicoes_potenciometro>(), "src/lab/medicoes_potenciometro.qml", "Menu_princ"},
    {"medicoes_capacitor",     logic<medicoes_capacitor>(),     "src/lab/medicoes_capacitor.qml",     "Menu_princ"},
    {"medicoes_indutores",     logic<medicoes_indutores>(),     "src/lab/medicoes_indutores.qml",     "Menu_princ"},
    // The diode and the LED bench share one logic class.
    {"medicoes_diodo",         [](const Context& c) -> Page* { return new medicoes_diodo(c, medicoes_diodo::Componente::diodo); },
                               "src/lab/medicoes_diodo.qml", "Menu_princ"},
    {"medicoes_Led",           [](const Context& c) -> Page* { return new medicoes_diodo(c, medicoes_diodo::Componente::led); },
                               "src/lab/medicoes_Led.qml", "Menu_2"},
    {"medicoes_transistor",    logic<medicoes_transistor>(), "src/benches/medicoes_transistor.qml", "Menu_princ"},
    {"medicoes_FET",           logic<medicoes_FET>(),        "src/benches/medicoes_FET.qml",        "Menu_2"},
    {"medicoes_SCR",           logic<medicoes_SCR>(),   "src/benches/medicoes_SCR.qml",   "Menu_2"},
    {"medicoes_triac",         logic<medicoes_triac>(), "src/benches/medicoes_triac.qml", "Menu_2"},
    {"medicoes_tju",           logic<medicoes_tju>(),   "src/benches/medicoes_tju.qml",   "Menu_2"},
    {"circuitos_vivos",        logic<circuitos_vivos>(), "src/circuits/circuitos_vivos.qml", "Menu_medicoes"},

    // Practice on the benches
    {"Praticar",               logic<Praticar>(),       "src/practice/Praticar.qml",       "Menu_medicoes"},

    // Animated demonstrations
    {"diodo_anim",     logic<diodo_anim>(),     "src/animations/diodo_anim.qml",     "Menu_princ"},
    {"SCR_anim",       logic<SCR_anim>(),       "src/animations/SCR_anim.qml",       "Menu_2"},
    {"Triacs_anim",    logic<Triacs_anim>(),    "src/animations/Triacs_anim.qml",    "Menu_2"},
    {"capacitor_anim", logic<capacitor_anim>(), "src/animations/capacitor_anim.qml", "Menu_princ"},

    // Mini-game
    {"game", logic<game>(), "src/game/game.qml", ""},
};
// clang-format on

}  // namespace

std::vector<Page_kind> catalogue(const Context& context) {
    std::vector<Page_kind> out;
    for (const Row& r : rows) {
        Page_kind k;
        k.id = QString::fromLatin1(r.id);
        k.back_target = QString::fromLatin1(r.back);
        if (r.make) {
            auto make = r.make;
            k.make = [make, &context] { return make(context); };
            k.layout = layout_url(r.layout);
        } else {
            k.make = [&context] { return new Not_built(context); };
            k.layout = layout_url("src/core/Not_built.qml");
        }
        out.push_back(std::move(k));
    }
    return out;
}
