#include "menu_page.h"

#include "core/app_state.h"
#include "menus_settings.h"

Menu_page::Menu_page(const Context& c, std::span<const Menu_link> links) : Screen(c), links_(links) {}

void Menu_page::opened() { app().banne_inf(); }

QString Menu_page::target_of(const QString& button) const {
    for (const Menu_link& l : links_)
        if (button == QLatin1String(l.button)) return QString::fromLatin1(l.target);
    return {};
}

QStringList Menu_page::buttons() const {
    QStringList out;
    for (const Menu_link& l : links_) out << QString::fromLatin1(l.button);
    return out;
}

void Menu_page::button_released(const QString& name) {
    const QString target = target_of(name);
    if (!target.isEmpty()) nav().change_to(target);
}

Video_menu::Video_menu(const Context& c, std::span<const Menu_link> links)
    : Menu_page(c, links), timer_(make_timer(settings::menu_video_seconds, true)) {
    connect(timer_, &Timer::timeout, this, [this] { anim_.play(QStringLiteral("video_out")); });
}

void Video_menu::opened() {
    // Whatever the layout did with the overlay, the menu opens without its countdown.
    timer_->stop();
    app().interstitial();
    app().banne_inf();
}
