#include "capacitor_variavel.h"

capacitor_variavel::capacitor_variavel(const Context& c) : Licao(c, "capacitor_variavel") {}

void capacitor_variavel::fotos_clic_released() { anim_.play(QStringLiteral("foto_in")); }

void capacitor_variavel::fechar_fotos_released() { anim_.play(QStringLiteral("foto_out")); }
