/*
 * Ties the multimeter to the bench: a scala signal writes the over-range text, stores the knob
 * angle, runs the position step and then checks for a short. The position is judged by the stored
 * scala_, which only guarda_scala() changes.
 */
#include "tela_medicao_digital.h"

#include "regras_dial.h"

Tela_medicao_digital::Tela_medicao_digital(const Context& c, const Arranjo& arranjo, const QString& video_url)
    : Tela_medicao(c, arranjo, video_url), multimetro_(input(), this) {
    multimetro_.set_pos(arranjo.medidor);
    connect(&multimetro_, &mult_move::scala, this, &Tela_medicao_digital::reacao_scala);
}

void Tela_medicao_digital::guarda_scala() {
    if (scala_ == multimetro_.angle()) return;
    scala_ = multimetro_.angle();
    emit scala_changed();
}

void Tela_medicao_digital::abre_medidor() {
    multimetro_.set_angle(mult_move::angulo_de(mult_move::indice_off));
    escreve(mult_move::visor_inicial);
    guarda_scala();
}

void Tela_medicao_digital::reacao_scala() {
    escreve(mult_move::visor_fora);
    guarda_scala();
    ajustes_scala();
    confere_pontas();
}

std::optional<QString> Tela_medicao_digital::curto_no_visor() const {
    const auto p = posicao();
    if (!p || !pontas_juntas()) return std::nullopt;
    // Off the ohm ranges and the diode test this gives none, so the bench's own text stands even
    // with the tips together.
    return regras_dial::zero_da_faixa(*p);
}

void Tela_medicao_digital::mostra_pontas_juntas() {
    if (const auto zero = curto_no_visor()) multimetro_.set_valor_leitura(*zero);
}
