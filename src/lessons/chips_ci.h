#pragma once
// The chips of the pin-out pages and their functions in words a learner reads, from the chip list
// that the pictures are drawn from (tools/pictures/chips.txt, built in as :/lessons/chips.txt).
#include <QColor>
#include <QString>
#include <QStringList>
#include <vector>

// One word of the function vocabulary: its name in the list, its translation key and how many
// numbers it takes.
struct Palavra_ci {
    const char* nome;
    const char* chave;
    int numeros;
    // The family the list view puts a chip of this function in; features have none.
    const char* grupo = nullptr;
};

struct Chip_ci {
    QString nome;       // the part, "74LS00"
    QString descricao;  // the list's wording, "4x porta 2 NAND +coletor_aberto"
};

// The function words ("porta" takes the inputs and the gate) and the features ("+coletor_aberto").
const std::vector<Palavra_ci>& funcoes_ci();
const std::vector<Palavra_ci>& caracteristicas_ci();

// The list's lines in page order; a line that cannot be read is named in `erros`.
std::vector<Chip_ci> ler_chips(const QString& texto, QStringList* erros);
// The built-in list, read once.
const std::vector<Chip_ci>& chips_ci();

// The faults of a wording against the vocabulary; empty when it reads.
QStringList confere_descricao(const QString& descricao);
// A key's text in some language.
using Texto_ci = QString (*)(const char* chave);
// The key's text in English, whatever language is active ("" when the English catalogue is not built in).
QString em_ingles(const char* chave);

// The wording in the active language, or in the language `texto` reads:
// "4 × 2-input NAND gate, open-collector outputs".
QString funcao_do_chip(const QString& descricao);
QString funcao_do_chip(const QString& descricao, Texto_ci texto);
// The list view's family of a wording's function: "portas", "contadores"; "" for an unknown function.
QString grupo_da_descricao(const QString& descricao);

// Every family of the list view, and a family's translation key: "CI_grupo_portas".
const QStringList& grupos_ci();
QString chave_do_grupo(const QString& grupo);

// The "More chips" pages, from the list their pictures are drawn from (tools/pictures/chips_mais.txt,
// built in as :/lessons/chips_mais.txt): the part as listed and its family. A line that cannot be read,
// or a family the list view does not know, is named in `erros`.
struct Chip_mais {
    QString nome;   // "NE555", "AMS1117-3.3"
    QString grupo;  // "temporizadores"
};
std::vector<Chip_mais> ler_chips_mais(const QString& texto, QStringList* erros);
const std::vector<Chip_mais>& chips_mais();
// The key of a "More chips" text, "f" for the function, "uso" for the typical use: "CIM_AMS1117_3_3_uso".
QString chave_mais(const QString& nome, const char* parte);

// The colour legend of the pin-out pictures, made with them (:/assets/CI/legenda.txt): each pin
// role's colour in the pictures, and the roles each page's pins take, in legend order.
struct Papel_ci {
    QString nome;  // "entrada", "saida", "alimentacao" ...
    QColor cor;
};
struct Legenda_ci {
    std::vector<Papel_ci> papeis;
    std::vector<QStringList> paginas;  // page 1 first
};
Legenda_ci ler_legenda(const QString& texto, QStringList* erros);
// The built-in legends, read once; empty when the pictures are not built in.
const Legenda_ci& legenda_ci();
const Legenda_ci& legenda_mais();
// The translation key of a role's name: "CI_papel_entrada".
QString chave_do_papel(const QString& papel);
