#pragma once
// The two catalogues of pin-out pages, the 74 series and "More chips", as the screens and the
// finder read them: page by page, 1 first.
#include <QString>

struct Legenda_ci;

class Catalogo_ci {
public:
    virtual ~Catalogo_ci() = default;
    // The screen that pages through it.
    virtual QString tela() const = 0;
    virtual int paginas() const = 0;
    virtual QString imagem(int pagina) const = 0;
    virtual QString nome(int pagina) const = 0;
    // In the active language, and in English for the finder.
    virtual QString funcao(int pagina) const = 0;
    virtual QString funcao_em_ingles(int pagina) const = 0;
    virtual QString uso(int) const { return {}; }
    virtual QString grupo(int pagina) const = 0;
    // The translation key of its name, "CI_serie_74".
    virtual const char* chave_nome() const = 0;
    virtual const Legenda_ci& legenda() const = 0;
    // 0 when the chip is not in it.
    int pagina_de(const QString& nome) const;
};

const Catalogo_ci& catalogo_74();
const Catalogo_ci& catalogo_mais();
