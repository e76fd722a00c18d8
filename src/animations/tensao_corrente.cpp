#include "tensao_corrente.h"

#include "core/screen.h"
#include "platform/input.h"

void tensao_corrente::ligado(Screen& screen) {
    Navigator* nav = &screen.nav();
    // Heard after the navigator has asked the screen, so this request is the one that stays.
    connect(&screen.input(), &Input::back_key, this, [nav] {
        if (!nav->auto_quit()) nav->change_to(QStringLiteral("Menu_princ"));
    });
}
