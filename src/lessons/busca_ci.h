#pragma once
// The chip finder of the pin-out pages: a part number with or without its family letters
// ("595", "74HC595", "LS00", "hc00") or a word of the chip's function in the learner's language.
#include <QString>
#include <QStringList>
#include <vector>

class Busca_ci {
public:
    struct Item {
        QString nome;    // "74HC595", "NE555"
        QString funcao;  // in the active language
        QString funcao_en;  // in English, for the words a learner knows from datasheets; may be ""
    };
    // A screen's worth of results.
    static constexpr int limite = 8;
    // Longer input is cut: no part number or function word is this long.
    static constexpr int tamanho_maximo = 48;

    explicit Busca_ci(std::vector<Item> itens) : itens_(std::move(itens)) {}

    // Indexes of the matching items, best first, at most `limite`: the whole name, then the
    // part's number, then a number that starts with the query, then the name holding the query,
    // then every query word starting a word of the function, then of its English wording.
    // Fewer than two letters or digits find nothing.
    std::vector<int> procura(const QString& texto) const;

    // The part's number without family letters: "595" for 74HC595, "00" for LS00 and 7400,
    // "4011" for CD4011B, "555" for NE555P; "" when there is no number.
    static QString numero(const QString& parte);
    // Upper case letters and digits only: "74HC595", "AMS111733".
    static QString so_letras_e_digitos(const QString& texto);
    // Lower case without accents: "registrador de deslocamento", "ułamek" -> "ulamek".
    static QString dobra(const QString& texto);

private:
    std::vector<Item> itens_;
};
