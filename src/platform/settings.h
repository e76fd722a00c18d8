#pragma once
// Every setting of the app in one place: there is no configuration file.
#include "input.h"

#include <QString>
#include <utility>
#include <vector>

namespace settings {

// Screens.
inline const QString start_screen = QStringLiteral("splash");
inline constexpr double splash_seconds = 2.0;

// Advertising units (no advertising service exists on a desktop).
inline const QString ads_banner_unit = QStringLiteral("bancada-banner-main");
inline const QString ads_interstitial_unit = QStringLiteral("bancada-interstitial-main");

// Outside pages.
// Weblate's hosted translation service; the app's own project page replaces it once registered.
inline const QString translation_help_url = QStringLiteral("https://hosted.weblate.org/");
// The tutorial video of each measurement bench.
inline const QString video_medicoes =
    QStringLiteral("https://www.youtube.com/results?search_query=how+to+measure+a+resistor+with+a+multimeter");

// The tutorial videos of the transistor and FET benches.
inline const QString video_medicoes_transistor = QStringLiteral(
    "https://www.youtube.com/results?search_query=how+to+test+a+transistor+with+a+multimeter+diode+test");
inline const QString video_medicoes_FET =
    QStringLiteral("https://www.youtube.com/results?search_query=how+to+test+a+jfet+with+a+multimeter");

// Arduino pages: the language reference, and a tutorial on switching lamps over Bluetooth.
inline const QString arduino_referencia_url = QStringLiteral("https://www.arduino.cc/reference/en/");
inline const QString arduino_bluetooth_lampadas_url =
    QStringLiteral("https://diymall.com.ng/bluetooth-based-appliance-control-system-using-arduino");

// Calculators: the formulas screen's link to an online Ohm's law simulation.
inline const QString formula_ohm_url = QStringLiteral("https://phet.colorado.edu/en/simulations/ohms-law");

// Potentiometer, capacitor, transformer, diode and LED benches: their tutorial videos and the
// capacitor's charge tick.
inline const QString video_medicoes_potenciometro =
    QStringLiteral("https://www.youtube.com/results?search_query=how+to+measure+a+potentiometer+with+a+multimeter");
inline const QString video_medicoes_capacitor =
    QStringLiteral("https://www.youtube.com/results?search_query=how+to+test+a+capacitor+with+a+multimeter");
inline const QString video_medicoes_indutores =
    QStringLiteral("https://www.youtube.com/results?search_query=how+to+test+a+transformer+with+a+multimeter");
inline const QString video_medicoes_diodo =
    QStringLiteral("https://www.youtube.com/results?search_query=how+to+test+a+diode+with+a+multimeter");
inline const QString video_medicoes_Led =
    QStringLiteral("https://www.youtube.com/results?search_query=how+to+test+an+led+with+a+multimeter");
inline constexpr double capacitor_carga_seconds = 0.5;

// Analog-meter benches: the tutorial video of each, and how long the SCR's captioned clip stays up.
inline const QString video_medicoes_SCR =
    QStringLiteral("https://www.youtube.com/results?search_query=how+to+test+an+SCR+with+an+analog+multimeter");
inline const QString video_medicoes_triac =
    QStringLiteral("https://www.youtube.com/results?search_query=how+to+test+a+TRIAC+with+an+analog+multimeter");
inline const QString video_medicoes_tju =
    QStringLiteral("https://www.youtube.com/results?search_query=how+to+test+a+UJT+unijunction+transistor+with+a+multimeter");
inline constexpr double bench_scr_video_seconds = 46.0;  // the overlay's clip, captions included
inline constexpr double bench_scr_caption_seconds = 59.0;  // `Timer_legenda`

// Timer intervals, in seconds.
inline constexpr double menu_video_seconds = 8.0;    // the numbered menus' video overlay
inline constexpr double bench_video_seconds = 12.0;  // a bench's tutorial overlay after opening
inline constexpr double game_replay_seconds = 2.0;   // from a loss to the next game
inline constexpr double game_pipe_seconds = 2.4;     // between two pipes

// Swipe detector: how far, in design units, a pointer or a finger travels before a press is a swipe.
inline constexpr double swipe_threshold = 6.0;

// Animated demonstrations: the rectifier's own advertising units and the demonstrations' timers.
inline const QString ads_banner_unit_diodo_anim = QStringLiteral("bancada-banner-diodo-anim");
inline const QString ads_interstitial_unit_diodo_anim = QStringLiteral("bancada-interstitial-diodo-anim");
inline constexpr double diodo_anim_spawn_seconds = 0.5;  // a new electron on each path
inline constexpr double scr_senoide_seconds = 0.05;      // one step of the SCR's scrolling wave

// Input actions. Desktop: "voltar" = Home; "left_click" and "touch" = primary button or a finger;
// "touch" also Space. The device back key is Qt's Back key, Escape and the mouse's back button.
inline std::vector<std::pair<QString, Action_binding>> action_bindings() {
    return {
        {QStringLiteral("voltar"), {{Qt::Key_Home}, Qt::NoButton}},
        {QStringLiteral("left_click"), {{}, Qt::LeftButton}},
        {QStringLiteral("touch"), {{Qt::Key_Space}, Qt::LeftButton}},
    };
}
inline QList<int> back_keys() { return {Qt::Key_Back, Qt::Key_Escape}; }

// Lessons: the interactive simulations their link buttons open, and the generator's timers.
inline const QString licao_circuito_dc = QStringLiteral("https://phet.colorado.edu/en/simulations/circuit-construction-kit-dc");
inline const QString licao_capacitor_lab = QStringLiteral("https://phet.colorado.edu/en/simulations/capacitor-lab-basics");
inline const QString licao_faraday = QStringLiteral("https://phet.colorado.edu/en/simulations/faradays-law");
inline const QString licao_eletricidade_estatica =
    QStringLiteral("https://phet.colorado.edu/en/simulations/balloons-and-static-electricity");
inline const QString licao_monte_atomo = QStringLiteral("https://phet.colorado.edu/en/simulations/build-an-atom");
inline constexpr double gerador_ciclo_seconds = 6.28;       // one turn of the generator, one swing of the needle
inline constexpr double gerador_passo_seconds = 1.0 / 30.0;  // how often the electrons and the needle move

}  // namespace settings
