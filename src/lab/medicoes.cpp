#include "medicoes.h"

#include "lab_settings.h"
#include "platform/numbers.h"

namespace {

// The position step by dial position. A row either writes its text, or sets the range
// multiplier and runs the reading. `A_20m` and index 9 have no row: nothing is written there.
struct Linha {
    int indice;
    const char* texto;  // nullptr: set the multiplier and read
    double multiplicador;
};

// clang-format off
const Linha linhas[] = {
    {-3, "",     0},
    {-2, "0.00", 0},
    {-1, "0.00", 0},
    { 0, "0.00", 0},
    { 1, "0.00", 0},
    { 2, "0.00", 0},
    { 3, nullptr, 0.001},
    { 4, nullptr, 0.001},
    { 5, nullptr, 0.001},
    { 6, nullptr, 1},
    { 7, nullptr, 0},
    { 8, "0.00", 0},
    {10, "0.00", 0},
    {11, "0.00", 0},
    {13, "0.00", 0},
    {14, "0.00", 0},
    {15, "0.00", 0},
};
// clang-format on

const Arranjo arranjo{{52, 600}, {668, 600}, {360, 800}};

}  // namespace

medicoes::medicoes(const Context& c) : Tela_medicao_digital(c, arranjo, lab_settings::video_medicoes) {
    const QStringList probes{ponteiraP::grupo_verm, ponteiraP::grupo_preta};
    esq_ = adiciona_terminal(QStringLiteral("Lado_esq"), probes);
    dir_ = adiciona_terminal(QStringLiteral("Lado_dir"), probes);
}

void medicoes::inicio_contato(int terminal, const QStringList& groups) {
    if (aceita(terminal, groups)) conta(terminal, groups);
    ajustes_scala();
}

void medicoes::fim_contato(int, const QStringList&) {
    if (!em_off()) escreve(mult_move::visor_fora);
    ajustes_scala();
}

void medicoes::ajustes_scala() {
    const auto p = posicao();
    if (!p) return;
    for (const Linha& l : linhas) {
        if (l.indice != *p) continue;
        if (l.texto) {
            escreve(QString::fromLatin1(l.texto));
        } else {
            if (multiplicador_ != l.multiplicador) {
                multiplicador_ = l.multiplicador;
                emit leitura_changed();
            }
            leitura();
        }
        return;
    }
}

std::optional<QString> medicoes::texto_na_faixa(double ohms, int indice) {
    // The largest value each ohm range shows, and the multiple of the value it shows.
    struct Faixa {
        int indice;
        double limite;
        double multiplicador;
    };
    static const Faixa faixas[] = {{3, 2e6, 0.001}, {4, 2e5, 0.001}, {5, 2e4, 0.001}, {6, 2000, 1}, {7, 200, 1}};
    for (const Faixa& f : faixas)
        if (f.indice == indice) return ohms > f.limite ? mult_move::visor_fora : num_text(ohms * f.multiplicador);
    return std::nullopt;
}

void medicoes::set_resistor_pratica(double ohms, const QStringList& faixas, const QString& tolerancia) {
    valor_pratica_ = ohms;
    faixas_ = faixas;
    tolerancia_cor_ = tolerancia;
    emit faixas_changed();
}

void medicoes::leitura() {
    if (valor_pratica_) {
        const auto p = posicao();
        if (p && lado_esq() == 1 && lado_dir() == 1)
            if (const auto t = texto_na_faixa(*valor_pratica_, *p)) escreve(*t);
        return;
    }
    if (multiplicador_ <= 0) return;
    valor_leitura_ = resistencia * multiplicador_;
    emit leitura_changed();
    if (lado_esq() == 1 && lado_dir() == 1) escreve(num_text(valor_leitura_));
}
