#include "medicoes_transistor.h"

#include "platform/settings.h"

namespace {

// The position step by dial position: the text written and the diode-test flag. `A_20m` and
// index 9 have no row: nothing is written there and the flag drops.
struct Linha {
    int indice;
    const char* texto;
    int diodo;
};

// clang-format off
const Linha linhas[] = {
    {-3, "",          0},
    {-2, "0.00",      0},
    {-1, "0.00",      0},
    { 0, "0.00",      0},
    { 1, "0.00",      0},
    { 2, "0.00",      0},
    { 3, "1________", 0},
    { 4, "1________", 0},
    { 5, "1________", 0},
    { 6, "1________", 0},
    { 7, "1________", 0},
    { 8, "1________", 1},
    {10, "0.00",      0},
    {11, "0.00",      0},
    {13, "0.00",      0},
    {14, "0.00",      0},
    {15, "0.00",      0},
};
// clang-format on

// The transistors across the top of the bench, the meter below them.
const Arranjo arranjo{{52, 700}, {668, 700}, {360, 935}};

}  // namespace

medicoes_transistor::medicoes_transistor(const Context& c)
    : medicoes_transistor(c, arranjo, settings::video_medicoes_transistor,
                          {
                              {QStringLiteral("547_B"), {ponteiraP::grupo_verm}, t547},
                              {QStringLiteral("547_C"), {ponteiraP::grupo_preta}, t547},
                              {QStringLiteral("547_E"), {ponteiraP::grupo_preta}, t547},
                              {QStringLiteral("557_B"), {ponteiraP::grupo_preta}, t557},
                              {QStringLiteral("557_C"), {ponteiraP::grupo_verm}, t557},
                              {QStringLiteral("557_E"), {ponteiraP::grupo_verm}, t557},
                          }) {}

medicoes_transistor::medicoes_transistor(const Context& c, const Arranjo& arranjo, const QString& video_url,
                                         const std::vector<Perna>& pernas)
    : Tela_medicao_digital(c, arranjo, video_url) {
    connect(this, &Tela_medicao::pratica_changed, this, &medicoes_transistor::estado_transistor_changed);
    for (const Perna& p : pernas) {
        const int i = adiciona_terminal(p.nome, p.aceita);
        transistor_da_perna_.resize(std::size_t(i) + 1, t547);
        transistor_da_perna_[std::size_t(i)] = p.transistor;
    }
}

std::optional<QStringList> medicoes_transistor::textos_condicao() const {
    return QStringList{qtTrId("Transistor_good_condition"), qtTrId("Transistor_burned"), qtTrId("Short_transistor")};
}

void medicoes_transistor::set_pernas_pratica(const QString& transistor, const QStringList& ordem) {
    transistores_ = {transistor};
    marcados_ = false;
    ordem_ = ordem;
    emit pernas_changed();
}

void medicoes_transistor::perna_tocada(int posicao) {
    if (!marcados_ && posicao >= 0 && posicao < ordem_.size()) emit perna_escolhida(posicao);
}

void medicoes_transistor::conta_no_transistor(int terminal, int passo) {
    contadores_[transistor_da_perna_[std::size_t(terminal)]] += passo;
    emit contadores_changed();
}

void medicoes_transistor::set_escala_diodo(int v) {
    if (escala_diodo_ == v) return;
    escala_diodo_ = v;
    emit escala_diodo_changed();
}

void medicoes_transistor::inicio_contato(int terminal, const QStringList& groups) {
    conta_no_transistor(terminal, +1);
    // A probe of the other colour, or any other area, clears the flag while it touches.
    if (aceita(terminal, groups))
        conta(terminal, groups);
    else
        bloqueia(terminal, groups);
    Atualiza_display();
}

void medicoes_transistor::fim_contato(int terminal, const QStringList&) {
    conta_no_transistor(terminal, -1);
    ajustes_scala();
}

void medicoes_transistor::ajustes_scala() {
    int diodo = 0;
    if (const auto p = posicao()) {
        for (const Linha& l : linhas) {
            if (l.indice != *p) continue;
            escreve(QString::fromLatin1(l.texto));
            diodo = l.diodo;
            break;
        }
    }
    set_escala_diodo(diodo);
    // The shorted reading comes only with a contact or the choice itself, never with the dial.
    if (estado_ != estado_curto) Atualiza_display();
}

void medicoes_transistor::condicao_escolhida(int entrada) {
    if (entrada < estado_bom || entrada > estado_curto) return;
    if (estado_ != entrada) {
        estado_ = entrada;
        emit estado_transistor_changed();
    }
    Atualiza_display();
}

void medicoes_transistor::Atualiza_display() {
    switch (estado_) {
    case estado_bom: bom_estado(); break;
    case estado_queimado: queimado(); break;
    case estado_curto: Curto(); break;
    }
}

void medicoes_transistor::bom_estado() {
    if (escala_diodo_ != 1) return;
    // Red on the BC547's base: its two junctions conduct towards collector and emitter.
    if (tocada(QStringLiteral("547_B")) && (tocada(QStringLiteral("547_C")) || tocada(QStringLiteral("547_E"))))
        escreve(QStringLiteral("546"));
    // Black on the BC557's base: its junctions conduct from collector and emitter.
    if (tocada(QStringLiteral("557_B")) && (tocada(QStringLiteral("557_C")) || tocada(QStringLiteral("557_E"))))
        escreve(QStringLiteral("548"));
}

void medicoes_transistor::queimado() { escreve(mult_move::visor_fora); }

void medicoes_transistor::Curto() {
    if (escala_diodo_ == 1 && (contadores_[t547] >= 2 || contadores_[t557] >= 2)) escreve(mult_move::visor_zero);
}
