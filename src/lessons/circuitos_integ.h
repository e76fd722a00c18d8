#pragma once
// The pin-out pages: 135 pictures of the 74xx family, one a page, turned by two buttons and
// looked over in the zoom-and-pan viewer, with the chip's name and function above the picture and
// its colour legend below it: the pictures carry no words, so one set serves every language.
// A search field finds a chip of either catalogue by its number or a word of its function, and a
// list of every chip by family opens any page in one tap. "More chips" is the same screen over the
// other catalogue.
#include "catalogo_ci.h"
#include "core/screen.h"
#include "swip_cam.h"

#include <QVariantList>
#include <utility>
#include <vector>

class circuitos_integ : public Screen {
    Q_OBJECT
    Q_PROPERTY(swip_cam* visor READ visor CONSTANT)
    Q_PROPERTY(int pagina READ pagina NOTIFY image_changed)
    Q_PROPERTY(int paginas READ paginas CONSTANT)
    Q_PROPERTY(QString image READ image NOTIFY image_changed)
    // Where the pictures are: the package each screen draws its chips in ("qrc:/assets/CI/").
    Q_PROPERTY(QString pasta READ pasta CONSTANT)
    Q_PROPERTY(QString chip READ chip NOTIFY image_changed)
    Q_PROPERTY(QString funcao READ funcao NOTIFY image_changed)
    // One line on what the chip is typically used for; "" on the 74xx pages.
    Q_PROPERTY(QString uso READ uso NOTIFY image_changed)
    Q_PROPERTY(QString pagina_texto READ pagina_texto NOTIFY image_changed)
    // The colour legend under the picture: the roles the page's pins take, each {cor, texto}.
    Q_PROPERTY(QVariantList legenda READ legenda NOTIFY image_changed)
    // The search field's text and what it finds, best first, each {nome, funcao, catalogo}:
    // catalogo names the other catalogue for a chip found there, "" for one of this screen's.
    Q_PROPERTY(QString busca READ busca NOTIFY busca_changed)
    Q_PROPERTY(QVariantList resultados READ resultados NOTIFY busca_changed)
    // The list view: open or not, and every chip by family, each {titulo, chips: [{nome, funcao}]}.
    Q_PROPERTY(bool lista_aberta READ lista_aberta NOTIFY lista_changed)
    Q_PROPERTY(QVariantList grupos READ grupos NOTIFY lista_changed)
    // The header's title, the other catalogue's button (its name and its caption), as translation keys.
    Q_PROPERTY(QString titulo READ titulo CONSTANT)
    Q_PROPERTY(QString outro_catalogo_nome READ outro_catalogo_nome CONSTANT)
    Q_PROPERTY(QString outro_catalogo_chave READ outro_catalogo_chave CONSTANT)
public:
    static constexpr int num_paginas = 135;
    // The view under the header and the chip's caption, and the picture it shows at 1:1.
    static constexpr double largura_vista = 720, altura_vista = 840;
    static constexpr double largura_imagem = 720, altura_imagem = 960;

    explicit circuitos_integ(const Context& c) : circuitos_integ(c, catalogo_74(), catalogo_mais()) {}

    void opened() override;
    // The back key closes the list, then empties the field, before it leaves the screen.
    void back_key() override;

    Q_INVOKABLE void direita_released();
    Q_INVOKABLE void esquerda_released();
    Q_INVOKABLE void voltar_released();
    Q_INVOKABLE void busca_text_changed(const QString& texto);
    // Enter in the field: the best match's page, if anything matches.
    Q_INVOKABLE void busca_accepted();
    // A result or a row of the list: opens that chip's page, on the other catalogue's screen for one of its chips.
    Q_INVOKABLE void resultado_released(const QString& nome);
    Q_INVOKABLE void lista_released();
    Q_INVOKABLE void outro_catalogo_released();

    swip_cam* visor() { return &visor_; }
    int pagina() const { return pagina_; }
    int paginas() const { return proprio_.paginas(); }
    // The picture's file name, "74xx (12).jpg".
    QString image() const { return proprio_.imagem(pagina_); }
    static QString imagem_da_pagina(int pagina) { return catalogo_74().imagem(pagina); }
    virtual QString pasta() const { return QStringLiteral("qrc:/assets/CI/"); }
    QString chip() const { return proprio_.nome(pagina_); }
    QString funcao() const { return proprio_.funcao(pagina_); }
    QString uso() const { return proprio_.uso(pagina_); }
    QString pagina_texto() const;
    QVariantList legenda() const;
    QString busca() const { return busca_; }
    QVariantList resultados() const;
    bool lista_aberta() const { return lista_aberta_; }
    QVariantList grupos() const;
    virtual QString titulo() const { return QStringLiteral("CI_titulo"); }
    virtual QString outro_catalogo_nome() const { return QStringLiteral("mais"); }
    QString outro_catalogo_chave() const { return QString::fromLatin1(outro_.chave_nome()); }

signals:
    // Every load of the picture, the same one again included.
    void image_changed();
    void busca_changed();
    void lista_changed();

protected:
    circuitos_integ(const Context& c, const Catalogo_ci& proprio, const Catalogo_ci& outro);

private:
    void abre_pagina(int pagina);

    const Catalogo_ci& proprio_;
    const Catalogo_ci& outro_;
    swip_cam visor_;
    int pagina_ = 1;
    QString busca_;
    std::vector<std::pair<const Catalogo_ci*, int>> achados_;  // catalogue and page, best first
    bool lista_aberta_ = false;
};
