#pragma once
// "More chips": the chips beginners meet beyond the 74 series (timers, op-amps, regulators,
// optocouplers, drivers, microcontrollers ...), with the pager, viewer, finder and list of the 74xx pages.
#include "circuitos_integ.h"

class circuitos_integ_mais : public circuitos_integ {
    Q_OBJECT
public:
    static constexpr int num_paginas = 42;
    using circuitos_integ::circuitos_integ;

    int paginas() const override { return num_paginas; }
    QString titulo() const override { return QStringLiteral("CI_mais_titulo"); }
    QString outro_catalogo_nome() const override { return QStringLiteral("serie_74"); }
    QString outro_catalogo_chave() const override { return QStringLiteral("CI_serie_74"); }
    // "mais (3).jpg".
    static QString imagem_da_pagina(int pagina);

protected:
    QString imagem_de(int pagina) const override { return imagem_da_pagina(pagina); }
    QString chip_de(int pagina) const override;
    QString funcao_de(int pagina) const override;
    QString funcao_em_ingles_de(int pagina) const override;
    QString uso_de(int pagina) const override;
    QString grupo_de(int pagina) const override;
    const Legenda_ci& legenda_do_catalogo() const override;
    QString outro_catalogo() const override { return QStringLiteral("circuitos_integ"); }
};
