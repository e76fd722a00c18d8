#include "tela_medicao_analog.h"

Tela_medicao_analog::Tela_medicao_analog(const Context& c, const Arranjo& arranjo, const QString& video_url,
                                         const QString& licao, const Contagem& contagem, const Codigos& codigos)
    : Tela_medicao(c, arranjo, video_url),
      mult_(input(), this),
      licao_(licao),
      contagem_(contagem),
      codigos_(codigos) {
    mult_.set_pos(arranjo.medidor);
    // Who counts is the leg's own business (see inicio_contato), not the frame's.
    gate_ = adiciona_terminal(QStringLiteral("gate"), {});
    a1_ = adiciona_terminal(QStringLiteral("a1"), {});
    a2_ = adiciona_terminal(QStringLiteral("a2"), {});
    connect(&mult_, &mult_move_analog::scala, this, &Tela_medicao_analog::reacao_scala);
}

int Tela_medicao_analog::codigo_de(int posicao) const {
    for (const auto& [p, codigo] : codigos_)
        if (p == posicao) return codigo;
    return 0;
}

void Tela_medicao_analog::reacao_scala() {
    scala_ = mult_.pos_scala().value_or(0);
    emit estado_changed();
    ajustes_scala();
    confere_pontas();
}

void Tela_medicao_analog::mostra_pontas_juntas() {
    // Both tips on one leg: the needle goes to 0 on every resistance range.
    if (escala_correta_ == 0) return;
    anima(mult_move_analog::zero_ohm);
    set_anim_status(status_no_zero());
    mostra_led(true);
}

void Tela_medicao_analog::ajustes_scala() {
    const int codigo = codigo_de(scala_);
    if (codigo != escala_correta_) {
        escala_correta_ = codigo;
        emit estado_changed();
    }
    atualiza_disp();
}

void Tela_medicao_analog::inicio_contato(int terminal, const QStringList& groups) {
    const QStringList* contam = &contagem_.a2;
    if (terminal == gate_)
        contam = curto() ? &contagem_.gate_em_curto : &contagem_.gate;
    else if (terminal == a1_)
        contam = &contagem_.a1;
    bool vale = false;
    for (const QString& g : groups) vale = vale || contam->contains(g);
    if (!vale) return;
    conta(terminal, groups);
    atualiza_disp();
}

void Tela_medicao_analog::fim_contato(int terminal, const QStringList&) {
    if (terminal == a1_ || terminal == a2_) principal_solto();
    atualiza_disp();
}

void Tela_medicao_analog::condicao_escolhida(int entrada) {
    if (entrada != estado_comp_) {
        estado_comp_ = entrada;
        emit estado_changed();
    }
    atualiza_disp();
}

void Tela_medicao_analog::set_anim_status(int v) {
    if (v == anim_status_) return;
    anim_status_ = v;
    emit estado_changed();
}

void Tela_medicao_analog::informacao_released() { anim_inf_.play(QStringLiteral("inform")); }

void Tela_medicao_analog::fechar_inf_released() { anim_inf_.play(QStringLiteral("inform_out")); }

void Tela_medicao_analog::voltar_released() { nav().change_to(licao_); }
