#include "microfone.h"

microfone::microfone(const Context& c) : Licao(c, "microfone") {}

void microfone::play_released() { video_.play(QStringLiteral("clip")); }

void microfone::circuito_released() { anim_.play(QStringLiteral("Aop_in")); }

void microfone::Aop_out_released() { anim_.play(QStringLiteral("Aop_out")); }
