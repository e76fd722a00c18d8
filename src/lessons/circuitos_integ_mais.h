#pragma once
// "More chips": the chips beginners meet beyond the 74 series (timers, op-amps, regulators,
// optocouplers, drivers, microcontrollers ...), with the pager, viewer, finder and list of the 74xx pages.
#include "circuitos_integ.h"

class circuitos_integ_mais : public circuitos_integ {
    Q_OBJECT
public:
    static constexpr int num_paginas = 42;

    explicit circuitos_integ_mais(const Context& c) : circuitos_integ(c, catalogo_mais(), catalogo_74()) {}

    // "mais (3).jpg".
    static QString imagem_da_pagina(int pagina) { return catalogo_mais().imagem(pagina); }
    QString titulo() const override { return QStringLiteral("CI_mais_titulo"); }
    QString outro_catalogo_nome() const override { return QStringLiteral("serie_74"); }
};
