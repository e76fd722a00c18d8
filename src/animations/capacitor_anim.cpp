#include "capacitor_anim.h"

#include "core/app_state.h"

#include <cmath>

namespace {
const QString elet1 = QStringLiteral("elet1");

template <class F>
QVariantList curva(F&& f, double largura, double altura) {
    QVariantList out;
    constexpr int n = 120;
    for (int i = 0; i <= n; ++i) {
        const double t = double(i) / n;
        out << QPointF(t * largura, altura * (1 - f(t)));
    }
    return out;
}
}  // namespace

capacitor_anim::capacitor_anim(const Context& c) : Screen(c) {}

void capacitor_anim::opened() {
    app().banne_inf();
    lembrada_ = barra_;
    anim_.play(elet1);
    anim_.seek_start();
    anim_.stop();
}

void capacitor_anim::liga_pressed() {
    move_barra(fechada);
    anim_.play(elet1);
}

void capacitor_anim::liga_released() {
    move_barra(lembrada_);
    anim_.seek_start();
    anim_.stop();
}

void capacitor_anim::move_barra(QPointF p) {
    if (p == barra_) return;
    barra_ = p;
    emit barra_changed();
}

double capacitor_anim::tensao(double t) const { return 1 - std::exp(-t / tau); }
double capacitor_anim::corrente(double t) const { return std::exp(-t / tau); }

QVariantList capacitor_anim::curva_tensao(double largura, double altura) const {
    return curva([this](double t) { return tensao(t); }, largura, altura);
}

QVariantList capacitor_anim::curva_corrente(double largura, double altura) const {
    return curva([this](double t) { return corrente(t); }, largura, altura);
}
