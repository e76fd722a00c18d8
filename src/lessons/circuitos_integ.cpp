#include "circuitos_integ.h"

#include "chips_ci.h"
#include "core/app_state.h"

#include <QVariantMap>

circuitos_integ::circuitos_integ(const Context& c) : Screen(c) {
    // Page coordinates: x = 0 is the middle of the picture, y = 0 its top edge. The limits are
    // the picture's edges, so nothing beyond it ever shows and every corner can be reached.
    camera& cam = *visor_.cam();
    cam.set_frame({largura_vista, altura_vista},
                  QRectF(-largura_imagem / 2, 0, largura_imagem, altura_imagem));
    // The top of the picture in view.
    cam.set_position({0, altura_vista / 2});
}

void circuitos_integ::opened() {
    app().banne_inf();
    visor_.abrir();
}

void circuitos_integ::direita_released() {
    if (pagina_ < num_paginas) ++pagina_;
    carrega();
}

void circuitos_integ::esquerda_released() {
    if (pagina_ > 1) --pagina_;
    carrega();
}

void circuitos_integ::voltar_released() { nav().change_to(QStringLiteral("Menu_princ")); }

void circuitos_integ::carrega() { emit image_changed(); }

QString circuitos_integ::imagem_da_pagina(int pagina) { return QStringLiteral("74xx (%1).jpg").arg(pagina); }

QString circuitos_integ::image() const { return imagem_da_pagina(pagina_); }

QString circuitos_integ::chip() const {
    const auto& chips = chips_ci();
    return pagina_ <= int(chips.size()) ? chips[pagina_ - 1].nome : QString();
}

QString circuitos_integ::funcao() const {
    const auto& chips = chips_ci();
    return pagina_ <= int(chips.size()) ? funcao_do_chip(chips[pagina_ - 1].descricao) : QString();
}

QString circuitos_integ::pagina_texto() const {
    return qtTrId("CI_pagina").arg(QString::number(pagina_), QString::number(num_paginas));
}

QVariantList circuitos_integ::legenda() const {
    const Legenda_ci& l = legenda_ci();
    QVariantList itens;
    if (pagina_ > int(l.paginas.size())) return itens;
    for (const QString& papel : l.paginas[pagina_ - 1])
        for (const Papel_ci& p : l.papeis)
            if (p.nome == papel)
                itens << QVariantMap{{QStringLiteral("cor"), p.cor},
                                     {QStringLiteral("texto"), qtTrId(chave_do_papel(papel).toUtf8().constData())}};
    return itens;
}
