/*
 * Runs the main menu: element names from the buttons are looked up in two tables, one giving the
 * screen to open, the other a locale code. The settings panel opens and closes through two
 * animations. Choosing a language applies and saves it at once, but the menu is reopened only
 * after the closing animation has finished.
 */
#include "principal.h"

#include "app_state.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/translator.h"

#include <utility>

static const std::pair<const char*, const char*> topic_targets[] = {
    {"conceitos", "conceitos"},
    {"resistor", "resistor"},
    {"capacitor", "capacitores"},
    {"diodos", "diodos"},
    {"potenciometros", "potenciometro"},
    {"transistor", "transistor"},
    {"fontes", "fontes"},
    {"indutores", "indutores"},
    {"CI", "circuitos_integ"},
    {"medicoes", "Menu_medicoes"},
    {"Formulas", "Formula"},
    {"proximo", "Menu_2"},
    {"praticar", "Praticar"},
};

static const std::pair<const char*, const char*> language_codes[] = {
    {"Set_ingles", "en"},      {"Set_port", "pt"},        {"Set_frances", "fr_FR"},
    {"Set_italiano", "it_IT"}, {"Set_espanhol", "es_MX"}, {"Set_polones", "pl_PL"},
};

Principal::Principal(const Context& c) : Screen(c) {
    // Config_out also plays when the panel is closed without a choice; the flag makes only a
    // chosen language reopen the menu.
    connect(&anim_, &AnimationPlayer::finished, this, [this](const QString& name) {
        if (name == QLatin1String("Config_out") && language_chosen_) atualiza_lingua();
    });
}

// Button and screen names may differ, as with "capacitor", which opens "capacitores"; an unlisted
// name gives an empty string, and button_released then does nothing.
QString Principal::target_of(const QString& button) {
    for (const auto& [b, t] : topic_targets)
        if (button == QLatin1String(b)) return QString::fromLatin1(t);
    return {};
}

QString Principal::locale_of(const QString& button) {
    for (const auto& [b, code] : language_codes)
        if (button == QLatin1String(b)) return QString::fromLatin1(code);
    return {};
}

void Principal::opened() {
    nav().set_auto_quit(false);
    app().interstitial();
    app().banne_inf();
    // The translated text is copied here, so a later language change does not reach it until the
    // screen is opened again.
    politica_priv_ = qtTrId("Politica_texto");
    emit politica_priv_changed();
}

void Principal::back_key() { nav().quit(); }

void Principal::button_released(const QString& name) {
    const QString target = target_of(name);
    if (!target.isEmpty()) nav().change_to(target);
}

void Principal::Config_released() { anim_.play(QStringLiteral("Config_in")); }

void Principal::Menu_out_released() { anim_.play(QStringLiteral("Config_out")); }

void Principal::language_released(const QString& name) {
    const QString code = locale_of(name);
    if (code.isEmpty()) return;
    translator().set_locale(code);
    // Must come before save, which writes the code that the application state holds at that
    // moment.
    app().set_idioma_ativo(code);
    app().save();
    language_chosen_ = true;
    anim_.play(QStringLiteral("Config_out"));
}

void Principal::ajuda_traducao_released() { open_url(settings::translation_help_url); }

void Principal::atualiza_lingua() { nav().change_to(QStringLiteral("Menu_princ")); }
