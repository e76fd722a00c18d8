#pragma once
// The chips of the pin-out pages and their functions in words a learner reads, from the chip list
// that the pictures are drawn from (tools/pictures/chips.txt, built in as :/lessons/chips.txt).
#include <QString>
#include <QStringList>
#include <vector>

// One word of the function vocabulary: its name in the list, its translation key and how many
// numbers it takes.
struct Palavra_ci {
    const char* nome;
    const char* chave;
    int numeros;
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
// The wording in the active language: "4 × 2-input NAND gate, open-collector outputs".
QString funcao_do_chip(const QString& descricao);
