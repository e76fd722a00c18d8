#include "Triacs_anim.h"

#include "core/app_state.h"

#include <cmath>
#include <numbers>

Triacs_anim::Triacs_anim(const Context& c) : Screen(c) {}

void Triacs_anim::opened() { app().banne_inf(); }

void Triacs_anim::slider_value_changed(double v) {
    seta_y_ = v / 4.16 + 30;
    resit_pot_ = QString::number(int(std::floor(maximo - v))) + QLatin1Char('K');
    // The glow grows as the resistance falls: the TRIAC fires earlier and the lamp gets more of
    // each half-cycle, as the waves show.
    luz_ = v / maximo;
    frame_ = int(std::floor(v / passo_quadro));
    emit changed();
}

void Triacs_anim::voltar_released() { nav().change_to(QStringLiteral("Triacs")); }

double Triacs_anim::angulo_disparo(int frame) {
    // From 162 degrees at 250K down to 13.5 degrees near 0K.
    return std::numbers::pi * (0.9 - 0.075 * frame);
}

std::vector<QPointF> Triacs_anim::onda(int onda, int frame, double largura, double altura) {
    constexpr double pi = std::numbers::pi;
    const double alfa = angulo_disparo(frame);
    const double pulso = 0.07;  // half the width of a gate pulse, in radians
    std::vector<QPointF> p;
    auto ponto = [&](double theta, double valor) {
        p.emplace_back(theta / (4 * pi) * largura, altura / 2 - valor * altura * 0.45);
    };
    for (int meia = 0; meia < 4; ++meia) {
        const double base = meia * pi;
        const double sinal = meia % 2 == 0 ? 1.0 : -1.0;
        // A half-cycle's value at phase phi (from its own zero), before or after the firing.
        auto valor = [&](double phi, bool conduz) {
            const double s = std::sin(base + phi);
            switch (onda) {
            case 0: return s;
            case 2: return conduz ? 0.0 : s;
            case 3: return conduz ? s : 0.0;
            case 4: return conduz ? s * s : 0.0;
            default: return 0.0;
            }
        };
        if (onda == 1) {
            ponto(base, 0);
            ponto(base + alfa - pulso, 0);
            ponto(base + alfa, 0.85 * sinal);
            ponto(base + alfa + pulso, 0);
            ponto(base + pi, 0);
            continue;
        }
        constexpr int n = 48;
        for (int i = 0; i <= n; ++i) {
            const double phi = pi * i / n;
            if (phi < alfa && pi * (i + 1) / n > alfa) {
                ponto(base + phi, valor(phi, false));
                // The jump at the firing instant, drawn upright.
                ponto(base + alfa, valor(alfa, false));
                ponto(base + alfa, valor(alfa, true));
                continue;
            }
            ponto(base + phi, valor(phi, phi >= alfa));
        }
    }
    return p;
}

QVariantList Triacs_anim::linha(int onda_, int frame_, double largura, double altura) const {
    QVariantList out;
    for (const QPointF& q : onda(onda_, frame_, largura, altura)) out << q;
    return out;
}
