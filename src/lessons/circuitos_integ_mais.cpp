#include "circuitos_integ_mais.h"

#include "chips_ci.h"

namespace {
const Chip_mais* chip_da_pagina(int pagina) {
    const auto& chips = chips_mais();
    return pagina >= 1 && pagina <= int(chips.size()) ? &chips[std::size_t(pagina - 1)] : nullptr;
}
}  // namespace

QString circuitos_integ_mais::imagem_da_pagina(int pagina) { return QStringLiteral("mais (%1).jpg").arg(pagina); }

QString circuitos_integ_mais::chip_de(int pagina) const {
    const Chip_mais* c = chip_da_pagina(pagina);
    return c ? c->nome : QString();
}

QString circuitos_integ_mais::funcao_de(int pagina) const {
    const Chip_mais* c = chip_da_pagina(pagina);
    return c ? qtTrId(chave_mais(c->nome, "f").toUtf8().constData()) : QString();
}

QString circuitos_integ_mais::funcao_em_ingles_de(int pagina) const {
    const Chip_mais* c = chip_da_pagina(pagina);
    return c ? em_ingles(chave_mais(c->nome, "f").toUtf8().constData()) : QString();
}

QString circuitos_integ_mais::uso_de(int pagina) const {
    const Chip_mais* c = chip_da_pagina(pagina);
    return c ? qtTrId(chave_mais(c->nome, "uso").toUtf8().constData()) : QString();
}

QString circuitos_integ_mais::grupo_de(int pagina) const {
    const Chip_mais* c = chip_da_pagina(pagina);
    return c ? c->grupo : QString();
}

const Legenda_ci& circuitos_integ_mais::legenda_do_catalogo() const { return legenda_mais(); }
