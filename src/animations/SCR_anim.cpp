#include "SCR_anim.h"

#include "core/app_state.h"
#include "platform/loop.h"
#include "platform/settings.h"

SCR_anim::SCR_anim(const Context& c) : Screen(c), timer_(make_timer(settings::scr_senoide_seconds, false)) {
    connect(timer_, &Timer::timeout, this, &SCR_anim::tick);
}

void SCR_anim::opened() {
    app().banne_inf();
    timer_->start();
}

void SCR_anim::tick() {
    desliga_scr();
    if (pos_ < ultimo) {
        pos_ += passo;
        janela_ = pos_;
    } else {
        // Back to the start; the windows hold where they are for this tick.
        pos_ = inicio;
    }
    emit changed();
}

void SCR_anim::desliga_scr() {
    if (pos_ > limite_desliga || desligar_scr_ != 1) return;
    desligar_scr_ = 0;
    luz_ = false;
    senoide2_ = false;
    emit changed();
}

void SCR_anim::disparo_pressed() {
    luz_ = true;
    senoide2_ = true;
    emit changed();
}

void SCR_anim::disparo_released() {
    desligar_scr_ = 1;
    emit changed();
    desliga_scr();
}

void SCR_anim::voltar_released() { nav().change_to(QStringLiteral("SCR")); }
