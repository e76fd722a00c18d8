#include "giro_knob.h"

#include <cmath>
#include <numbers>

namespace {
// Too near the centre the angle says nothing.
constexpr double zona_morta = 12;

double volta(double a) {
    const double v = 2 * std::numbers::pi;
    a = std::fmod(a, v);
    return a < 0 ? a + v : a;
}
}  // namespace

double Giro_knob::angulo(QPointF p) { return std::atan2(p.x(), -p.y()); }

void Giro_knob::comeca(QPointF p) {
    ativo_ = true;
    soma_ = 0;
    contados_ = 0;
    ultimo_.reset();
    if (std::hypot(p.x(), p.y()) >= zona_morta) ultimo_ = angulo(p);
}

int Giro_knob::move(QPointF p) {
    if (!ativo_ || std::hypot(p.x(), p.y()) < zona_morta) return 0;
    const double a = angulo(p);
    if (ultimo_) {
        double d = a - *ultimo_;
        if (d > std::numbers::pi) d -= 2 * std::numbers::pi;
        if (d <= -std::numbers::pi) d += 2 * std::numbers::pi;
        soma_ += d;
    }
    ultimo_ = a;
    const int alvo = int(std::lround(soma_ / passo_));
    const int n = alvo - contados_;
    contados_ = alvo;
    return n;
}

int Giro_knob::vizinho(const std::vector<double>& angulos, double atual, int sentido) {
    // Clockwise distance from the knob to each position; the knob's own is 0.
    const double v = 2 * std::numbers::pi;
    int melhor = -1;
    double melhor_d = 0;
    for (std::size_t i = 0; i < angulos.size(); ++i) {
        double d = volta(sentido > 0 ? angulos[i] - atual : atual - angulos[i]);
        if (d < 1e-6 || d > v - 1e-6) continue;
        if (melhor < 0 || d < melhor_d) {
            melhor = int(i);
            melhor_d = d;
        }
    }
    return melhor;
}
