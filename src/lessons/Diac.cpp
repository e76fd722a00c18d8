#include "Diac.h"

#include <cmath>

Diac::Diac(const Context& c) : Licao(c, "Diac") {}

void Diac::slider_value_changed(double v) {
    angle_ = -(v + 120) / 180 * 3.14 * 1.5;
    const QString inteiro = QString::number(static_cast<long long>(std::trunc(v)));
    tensao1_ = inteiro + QStringLiteral(" V");
    conduz_ = !(v < disparo);
    tensao_ = conduz_ ? QStringLiteral("0") : inteiro;
    emit valores_changed();
}
