#include "eletron_percurso.h"

#include "core/screen.h"
#include "platform/loop.h"

#include <cmath>

Eletron_percurso::Eletron_percurso(double taxa, QQuickItem* parent) : QQuickItem(parent), taxa_(taxa) {}

double Eletron_percurso::dentro(double p) {
    p = std::fmod(p, 1.0);
    if (p < 0) p += 1.0;
    return p >= 1.0 ? 0.0 : p;
}

void Eletron_percurso::set_progresso(double p) {
    // A new place to start from: the motion goes on from there.
    inicio_ = dentro(p);
    tempo_ = 0;
    if (progresso_ == inicio_) return;
    progresso_ = inicio_;
    emit progresso_changed();
}

void Eletron_percurso::set_tela(QObject* tela) {
    if (tela_ == tela) return;
    tela_ = tela;
    emit tela_changed();
    auto* screen = qobject_cast<Screen*>(tela);
    if (!screen || ligado_) return;
    ligado_ = true;
    screen->loop().add_fixed_work(this, [this](double dt) { passo(dt); });
    ligado(*screen);
}

void Eletron_percurso::passo(double dt) {
    // From the start and the time gone by, so that no rounding piles up lap after lap.
    tempo_ += dt;
    progresso_ = dentro(inicio_ + taxa_ * tempo_);
    emit progresso_changed();
}
