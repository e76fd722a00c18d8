#include "medicoes_diodo.h"

#include "platform/settings.h"
#include "regras_dial.h"

medicoes_diodo::medicoes_diodo(const Context& c, Componente componente)
    : Tela_medicao_digital(c, regras_dial::arranjo,
                           componente == Componente::led ? settings::video_medicoes_Led : settings::video_medicoes_diodo),
      led_(componente == Componente::led) {
    // Red on the anode, black on the cathode.
    esq_ = adiciona_terminal(QStringLiteral("Lado_esq"), regras_dial::so_vermelha);
    dir_ = adiciona_terminal(QStringLiteral("Lado_dir"), regras_dial::so_preta);
}

void medicoes_diodo::set_luz(bool acesa) {
    acesa = acesa && led_;
    if (luz_led_ == acesa) return;
    luz_led_ = acesa;
    emit luz_led_changed();
}

void medicoes_diodo::fim_contato(int, const QStringList&) {
    set_luz(false);
    ajustes_scala();
}

void medicoes_diodo::ajustes_scala() {
    const auto p = posicao();
    const int antes = escala_diodo_;
    escala_diodo_ = p && regras_dial::teste_diodo(*p) ? 1 : 0;
    if (escala_diodo_ != antes) emit escala_changed();
    if (escala_diodo_ == 0) set_luz(false);
    if (p)
        if (const auto texto = regras_dial::texto_do_passo(*p)) escreve(*texto);
    leitura();
}

void medicoes_diodo::mostra_pontas_juntas() {
    set_luz(false);
    Tela_medicao_digital::mostra_pontas_juntas();
}

void medicoes_diodo::leitura() {
    // Two tips on one lead read the short, and the LED stays dark.
    if (lado_esq() != 1 || lado_dir() != 1 || escala_diodo_ != 1 || pontas_juntas()) return;
    // A burned junction is open: over range; a shorted one reads as the tips together do. Neither lights.
    if (estado_ == estado_queimado) return escreve(mult_move::visor_fora);
    if (estado_ == estado_curto) return escreve(regras_dial::zero_da_faixa(*posicao()).value_or(mult_move::visor_zero));
    escreve(leitura_direta());
    set_luz(true);
}

void medicoes_diodo::condicao_escolhida(int entrada) {
    if (entrada < estado_bom || entrada > estado_curto || entrada == estado_) return;
    estado_ = entrada;
    set_luz(false);
    leitura();
}
