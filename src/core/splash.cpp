/*
 * Starts a one-shot timer on opening; its timeout requests the interstitial, then changes to the
 * main menu.
 */
#include "splash.h"

#include "app_state.h"
#include "platform/loop.h"
#include "platform/settings.h"

splash::splash(const Context& c) : Screen(c), timer_(make_timer(settings::splash_seconds, true)) {
    connect(timer_, &Timer::timeout, this, [this] {
        app().interstitial();
        nav().change_to(QStringLiteral("Menu_princ"));
    });
}

void splash::opened() { timer_->start(); }
