/*
 * Gives screens their shared actions, each relying on a context service, whose pointer must be set
 * before the call.
 */
#include "screen.h"

#include "platform/loop.h"
#include "platform/services.h"

#include <QUrl>

Screen::Screen(const Context& context) : ctx_(context) {}

void Screen::menu_released() { nav().change_to(QStringLiteral("Menu_princ")); }

Timer* Screen::make_timer(double seconds, bool one_shot) { return new Timer(loop(), seconds, one_shot, this); }

void Screen::open_url(const QString& url) { browser().open(QUrl(url)); }
