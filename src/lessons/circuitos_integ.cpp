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
    if (pagina_ < paginas()) ++pagina_;
    carrega();
}

void circuitos_integ::esquerda_released() {
    if (pagina_ > 1) --pagina_;
    carrega();
}

void circuitos_integ::voltar_released() { nav().change_to(QStringLiteral("Menu_princ")); }

void circuitos_integ::outro_catalogo_released() { nav().change_to(outro_catalogo()); }

void circuitos_integ::busca_text_changed(const QString& texto) {
    if (texto == busca_) return;
    busca_ = texto;
    // Each language's own words: the functions as the learner reads them now.
    std::vector<Busca_ci::Item> itens;
    for (int p = 1; p <= paginas(); ++p) itens.push_back({chip_de(p), funcao_de(p), funcao_em_ingles_de(p)});
    achados_.clear();
    for (const int i : Busca_ci(std::move(itens)).procura(busca_)) achados_.push_back(i + 1);
    emit busca_changed();
}

void circuitos_integ::busca_accepted() {
    if (!achados_.empty()) resultado_released(chip_de(achados_.front()));
}

void circuitos_integ::resultado_released(const QString& nome) {
    const int p = pagina_do_chip(nome);
    if (p == 0) return;
    pagina_ = p;
    // The page found replaces the one that was open; the field and the list make way for it.
    busca_.clear();
    achados_.clear();
    emit busca_changed();
    if (lista_aberta_) {
        lista_aberta_ = false;
        emit lista_changed();
    }
    carrega();
}

void circuitos_integ::lista_released() {
    lista_aberta_ = !lista_aberta_;
    emit lista_changed();
}

int circuitos_integ::pagina_do_chip(const QString& nome) const {
    for (int p = 1; p <= paginas(); ++p)
        if (chip_de(p) == nome) return p;
    return 0;
}

void circuitos_integ::carrega() { emit image_changed(); }

QString circuitos_integ::imagem_da_pagina(int pagina) { return QStringLiteral("74xx (%1).jpg").arg(pagina); }

QString circuitos_integ::imagem_de(int pagina) const { return imagem_da_pagina(pagina); }

QString circuitos_integ::chip_de(int pagina) const {
    const auto& chips = chips_ci();
    return pagina >= 1 && pagina <= int(chips.size()) ? chips[pagina - 1].nome : QString();
}

QString circuitos_integ::funcao_de(int pagina) const {
    const auto& chips = chips_ci();
    return pagina >= 1 && pagina <= int(chips.size()) ? funcao_do_chip(chips[pagina - 1].descricao) : QString();
}

QString circuitos_integ::funcao_em_ingles_de(int pagina) const {
    const auto& chips = chips_ci();
    return pagina >= 1 && pagina <= int(chips.size()) ? funcao_do_chip(chips[pagina - 1].descricao, em_ingles) : QString();
}

QString circuitos_integ::uso_de(int) const { return {}; }

QString circuitos_integ::grupo_de(int pagina) const {
    const auto& chips = chips_ci();
    return pagina >= 1 && pagina <= int(chips.size()) ? grupo_da_descricao(chips[pagina - 1].descricao) : QString();
}

const Legenda_ci& circuitos_integ::legenda_do_catalogo() const { return legenda_ci(); }

QString circuitos_integ::image() const { return imagem_de(pagina_); }

QString circuitos_integ::chip() const { return chip_de(pagina_); }

QString circuitos_integ::funcao() const { return funcao_de(pagina_); }

QString circuitos_integ::uso() const { return uso_de(pagina_); }

QString circuitos_integ::pagina_texto() const {
    return qtTrId("CI_pagina").arg(QString::number(pagina_), QString::number(paginas()));
}

QVariantList circuitos_integ::legenda() const {
    const Legenda_ci& l = legenda_do_catalogo();
    QVariantList itens;
    if (pagina_ > int(l.paginas.size())) return itens;
    for (const QString& papel : l.paginas[pagina_ - 1])
        for (const Papel_ci& p : l.papeis)
            if (p.nome == papel)
                itens << QVariantMap{{QStringLiteral("cor"), p.cor},
                                     {QStringLiteral("texto"), qtTrId(chave_do_papel(papel).toUtf8().constData())}};
    return itens;
}

QVariantList circuitos_integ::resultados() const {
    QVariantList itens;
    for (const int p : achados_)
        itens << QVariantMap{{QStringLiteral("nome"), chip_de(p)}, {QStringLiteral("funcao"), funcao_de(p)}};
    return itens;
}

QVariantList circuitos_integ::grupos() const {
    QVariantList lista;
    if (!lista_aberta_) return lista;
    // Families in the order the pages first reach them: each catalogue opens on its own first family.
    QStringList ordem;
    for (int p = 1; p <= paginas(); ++p)
        if (!ordem.contains(grupo_de(p))) ordem << grupo_de(p);
    for (const QString& grupo : ordem) {
        QVariantList chips;
        for (int p = 1; p <= paginas(); ++p)
            if (grupo_de(p) == grupo)
                chips << QVariantMap{{QStringLiteral("nome"), chip_de(p)}, {QStringLiteral("funcao"), funcao_de(p)}};
        lista << QVariantMap{{QStringLiteral("titulo"), qtTrId(chave_do_grupo(grupo).toUtf8().constData())},
                             {QStringLiteral("chips"), chips}};
    }
    return lista;
}
