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
inline const QString translation_help_url = QStringLiteral("https://hosted.weblate.org/projects/bancada/");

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

}  // namespace settings
