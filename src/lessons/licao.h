#pragma once
// The lesson page shared by every lesson: its text, its buttons to the screens that go
// deeper, its links to online simulations, and its pictures. One row of a table per lesson.
#include "core/screen.h"

#include <QStringList>
#include <QVariantList>
#include <span>

struct Licao_botao {
    const char* nome;     // element name
    const char* alvo;     // screen it opens
    const char* legenda;  // caption key
    const char* icone;    // icon in ui/art/icons
};

struct Licao_link {
    const char* nome;
    const QString* endereco;  // a setting
    const char* legenda;
};

struct Licao_linha {
    const char* id;
    const char* titulo;  // title key
    const char* texto;   // lesson text key; nullptr on the tabbed concepts page
    const char* menu;    // name of the button that leads to the main menu
    std::span<const Licao_botao> botoes;
    std::span<const Licao_link> links;
    bool banner;        // asks for the banner when it opens
    const char* arte;   // ui/art/lessons/<arte>_simbolo.svg and <arte>_peca.svg; nullptr: none
};

// Every lesson, in the order of the menus.
std::span<const Licao_linha> linhas_licoes();
// The row of a lesson; a name that is not a lesson is a programming error.
const Licao_linha& linha_licao(const char* id);

class Licao : public Screen {
    Q_OBJECT
    Q_PROPERTY(QString titulo READ titulo NOTIFY textos_changed)
    Q_PROPERTY(QString texto READ texto NOTIFY textos_changed)
    Q_PROPERTY(QString menu_nome READ menu_nome CONSTANT)
    // { nome, legenda, icone } of every button but the menu button.
    Q_PROPERTY(QVariantList botoes READ botoes_qml CONSTANT)
    // { nome, legenda } of every link button.
    Q_PROPERTY(QVariantList links READ links_qml CONSTANT)
    Q_PROPERTY(QString simbolo READ simbolo CONSTANT)
    Q_PROPERTY(QString peca READ peca CONSTANT)
public:
    Licao(const Context& c, const char* id);

    // Fills the text, then asks for the banner where the lesson shows one.
    void opened() override;

    // Any button of the page, the menu button included, by element name.
    Q_INVOKABLE void button_released(const QString& name);
    // A link button: opens its page in the browser.
    Q_INVOKABLE void link_released(const QString& name);

    // Where a button leads; empty for a name the page does not have.
    QString target_of(const QString& button) const;
    QStringList buttons() const;
    // The address a link opens; empty for a name the page does not have.
    QString url_of(const QString& link) const;
    QStringList link_names() const;

    const Licao_linha& linha() const { return linha_; }
    QString titulo() const { return titulo_; }
    QString texto() const { return texto_; }
    QString menu_nome() const { return QString::fromLatin1(linha_.menu); }
    QVariantList botoes_qml() const;
    QVariantList links_qml() const;
    QString simbolo() const;
    QString peca() const;

signals:
    void textos_changed();

private:
    const Licao_linha& linha_;
    QString titulo_;
    QString texto_;
};
