#include "catalogo_ci.h"

#include "chips_ci.h"

namespace {

class Serie_74 : public Catalogo_ci {
    static const Chip_ci* chip(int pagina) {
        const auto& chips = chips_ci();
        return pagina >= 1 && pagina <= int(chips.size()) ? &chips[std::size_t(pagina - 1)] : nullptr;
    }

public:
    QString tela() const override { return QStringLiteral("circuitos_integ"); }
    int paginas() const override { return 135; }
    QString imagem(int pagina) const override { return QStringLiteral("74xx (%1).jpg").arg(pagina); }
    QString nome(int pagina) const override { return chip(pagina) ? chip(pagina)->nome : QString(); }
    QString funcao(int pagina) const override { return chip(pagina) ? funcao_do_chip(chip(pagina)->descricao) : QString(); }
    QString funcao_em_ingles(int pagina) const override {
        return chip(pagina) ? funcao_do_chip(chip(pagina)->descricao, em_ingles) : QString();
    }
    QString grupo(int pagina) const override { return chip(pagina) ? grupo_da_descricao(chip(pagina)->descricao) : QString(); }
    const char* chave_nome() const override { return "CI_serie_74"; }
    const Legenda_ci& legenda() const override { return legenda_ci(); }
};

class Mais_chips : public Catalogo_ci {
    static const Chip_mais* chip(int pagina) {
        const auto& chips = chips_mais();
        return pagina >= 1 && pagina <= int(chips.size()) ? &chips[std::size_t(pagina - 1)] : nullptr;
    }
    static QString texto(int pagina, const char* parte, Texto_ci ler) {
        return chip(pagina) ? ler(chave_mais(chip(pagina)->nome, parte).toUtf8().constData()) : QString();
    }
    static QString no_idioma_ativo(const char* chave) { return qtTrId(chave); }

public:
    QString tela() const override { return QStringLiteral("circuitos_integ_mais"); }
    int paginas() const override { return 42; }
    QString imagem(int pagina) const override { return QStringLiteral("mais (%1).jpg").arg(pagina); }
    QString nome(int pagina) const override { return chip(pagina) ? chip(pagina)->nome : QString(); }
    QString funcao(int pagina) const override { return texto(pagina, "f", no_idioma_ativo); }
    QString funcao_em_ingles(int pagina) const override { return texto(pagina, "f", em_ingles); }
    QString uso(int pagina) const override { return texto(pagina, "uso", no_idioma_ativo); }
    QString grupo(int pagina) const override { return chip(pagina) ? chip(pagina)->grupo : QString(); }
    const char* chave_nome() const override { return "CI_mais_chips"; }
    const Legenda_ci& legenda() const override { return legenda_mais(); }
};

}  // namespace

int Catalogo_ci::pagina_de(const QString& n) const {
    for (int p = 1; p <= paginas(); ++p)
        if (nome(p) == n) return p;
    return 0;
}

const Catalogo_ci& catalogo_74() {
    static const Serie_74 c;
    return c;
}

const Catalogo_ci& catalogo_mais() {
    static const Mais_chips c;
    return c;
}
