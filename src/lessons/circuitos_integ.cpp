#include "circuitos_integ.h"

#include "busca_ci.h"
#include "chips_ci.h"
#include "core/app_state.h"

#include <QVariantMap>

namespace {
// A chip found from the other catalogue's screen, for the screen that shows it to open on: its
// screen and its name. Taken by the next pin-out screen that opens.
struct Pedido {
    QString tela, chip;
};
Pedido& pedido() {
    static Pedido p;
    return p;
}
}  // namespace

circuitos_integ::circuitos_integ(const Context& c, const Catalogo_ci& proprio, const Catalogo_ci& outro)
    : Screen(c), proprio_(proprio), outro_(outro) {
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
    const Pedido p = std::exchange(pedido(), Pedido{});
    if (p.tela == proprio_.tela() && proprio_.pagina_de(p.chip) > 0) {
        pagina_ = proprio_.pagina_de(p.chip);
        // The layout is built already.
        emit image_changed();
    }
}

void circuitos_integ::back_key() {
    if (lista_aberta_) {
        lista_aberta_ = false;
        emit lista_changed();
    } else if (!busca_.isEmpty()) {
        busca_.clear();
        achados_.clear();
        emit busca_changed();
    } else {
        Screen::back_key();
    }
}

void circuitos_integ::direita_released() {
    if (pagina_ < paginas()) ++pagina_;
    emit image_changed();
}

void circuitos_integ::esquerda_released() {
    if (pagina_ > 1) --pagina_;
    emit image_changed();
}

void circuitos_integ::voltar_released() { nav().change_to(QStringLiteral("Menu_princ")); }

void circuitos_integ::outro_catalogo_released() { nav().change_to(outro_.tela()); }

void circuitos_integ::busca_text_changed(const QString& texto) {
    if (texto == busca_) return;
    busca_ = texto;
    // This screen's chips first, then the other catalogue's: on equal terms the page at hand wins.
    // Each language's own words, the functions as the learner reads them now.
    std::vector<std::pair<const Catalogo_ci*, int>> paginas;
    std::vector<Busca_ci::Item> itens;
    for (const Catalogo_ci* c : {&proprio_, &outro_})
        for (int p = 1; p <= c->paginas(); ++p) {
            paginas.emplace_back(c, p);
            itens.push_back({c->nome(p), c->funcao(p), c->funcao_em_ingles(p)});
        }
    achados_.clear();
    for (const int i : Busca_ci(std::move(itens)).procura(busca_)) achados_.push_back(paginas[std::size_t(i)]);
    emit busca_changed();
}

void circuitos_integ::busca_accepted() {
    if (!achados_.empty()) resultado_released(achados_.front().first->nome(achados_.front().second));
}

void circuitos_integ::resultado_released(const QString& nome) {
    if (const int p = proprio_.pagina_de(nome)) {
        abre_pagina(p);
    } else if (outro_.pagina_de(nome)) {
        pedido() = {outro_.tela(), nome};
        nav().change_to(outro_.tela());
    }
}

void circuitos_integ::abre_pagina(int pagina) {
    pagina_ = pagina;
    // The page found replaces the one that was open; the field and the list make way for it.
    busca_.clear();
    achados_.clear();
    emit busca_changed();
    if (lista_aberta_) {
        lista_aberta_ = false;
        emit lista_changed();
    }
    emit image_changed();
}

void circuitos_integ::lista_released() {
    lista_aberta_ = !lista_aberta_;
    emit lista_changed();
}

QString circuitos_integ::pagina_texto() const {
    return qtTrId("CI_pagina").arg(QString::number(pagina_), QString::number(paginas()));
}

QVariantList circuitos_integ::legenda() const {
    const Legenda_ci& l = proprio_.legenda();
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
    for (const auto& [c, p] : achados_)
        itens << QVariantMap{{QStringLiteral("nome"), c->nome(p)},
                             {QStringLiteral("funcao"), c->funcao(p)},
                             {QStringLiteral("catalogo"), c == &proprio_ ? QString() : qtTrId(c->chave_nome())}};
    return itens;
}

QVariantList circuitos_integ::grupos() const {
    QVariantList lista;
    if (!lista_aberta_) return lista;
    // Families in the order the pages first reach them: each catalogue opens on its own first family.
    QStringList ordem;
    for (int p = 1; p <= paginas(); ++p)
        if (!ordem.contains(proprio_.grupo(p))) ordem << proprio_.grupo(p);
    for (const QString& grupo : ordem) {
        QVariantList chips;
        for (int p = 1; p <= paginas(); ++p)
            if (proprio_.grupo(p) == grupo)
                chips << QVariantMap{{QStringLiteral("nome"), proprio_.nome(p)}, {QStringLiteral("funcao"), proprio_.funcao(p)}};
        lista << QVariantMap{{QStringLiteral("titulo"), qtTrId(chave_do_grupo(grupo).toUtf8().constData())},
                             {QStringLiteral("chips"), chips}};
    }
    return lista;
}
