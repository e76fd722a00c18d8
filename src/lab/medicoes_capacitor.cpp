#include "medicoes_capacitor.h"

#include "platform/random.h"
#include "platform/settings.h"
#include "regras_dial.h"

namespace {

// A resistance range's limit and the factor of its step (r x factor).
struct Faixa {
    int indice;
    int limite;
    int fator;
};

// clang-format off
const Faixa faixas[] = {
    {3, 2000, 122},
    {4,  200,  13},
    {5,   20,   6},
    {6, 2000, 133},
    {7,  200,  12},
};
// clang-format on


}  // namespace

medicoes_capacitor::medicoes_capacitor(const Context& c)
    : Tela_medicao_digital(c, regras_dial::arranjo, settings::video_medicoes_capacitor),
      timer_(make_timer(settings::capacitor_carga_seconds, true)) {
    // Polarised: red on the plus lead, black on the minus lead.
    esq_ = adiciona_terminal(QStringLiteral("Lado_esq"), regras_dial::so_vermelha);
    dir_ = adiciona_terminal(QStringLiteral("Lado_dir"), regras_dial::so_preta);
    connect(timer_, &Timer::timeout, this, &medicoes_capacitor::tick);
}

void medicoes_capacitor::fim_contato(int, const QStringList&) {
    if (contagem_ != 0) {
        contagem_ = 0;
        emit carga_changed();
    }
    timer_->stop();
    ajustes_scala();
}

void medicoes_capacitor::ajustes_scala() {
    const auto p = posicao();
    const int antes = escala_res_;
    escala_res_ = 0;
    if (p) {
        for (const Faixa& f : faixas) {
            if (f.indice != *p) continue;
            limite_ = f.limite;
            multiplicador_ = int(random().whole(r_min, r_max)) * f.fator;
        }
        escala_res_ = regras_dial::faixa_ohm(*p) || regras_dial::teste_diodo(*p) ? 1 : 0;
        if (const auto texto = regras_dial::texto_do_passo(*p)) escreve(*texto);
    }
    if (escala_res_ != antes || p) emit carga_changed();
    if (escala_res_ == 0) timer_->stop();
    carrega_cap();
}

void medicoes_capacitor::inicio_contato(int terminal, const QStringList& groups) {
    Tela_medicao::inicio_contato(terminal, groups);
    if (estado_ == em_curto && !aceita(terminal, groups)) carrega_cap();
}

bool medicoes_capacitor::uma_ponta_em_cada_lado() const {
    return (tocado(esq_, area_verm) && tocado(dir_, area_preta)) || (tocado(esq_, area_preta) && tocado(dir_, area_verm));
}

void medicoes_capacitor::carrega_cap() {
    if (estado_ == em_curto) {
        // Nothing to charge: the meter reads the short at once, either way round, and stays.
        timer_->stop();
        const auto p = posicao();
        if (p && escala_res_ == 1 && uma_ponta_em_cada_lado())
            if (const auto zero = regras_dial::zero_da_faixa(*p)) escreve(*zero);
        return;
    }
    if (lado_esq() == 1 && lado_dir() == 1 && escala_res_ == 1) timer_->start();
}

void medicoes_capacitor::tick() {
    // At the diode test before any resistance range there is no limit: the count stands.
    if (!limite_) return;
    // The display holds counts below the range's limit (1999 on 2000): past it, over range.
    if (contagem_ < *limite_) {
        contagem_ += multiplicador_ * (estado_ == seco ? fator_seco : 1);
        emit carga_changed();
    }
    escreve(contagem_ < *limite_ ? QString::number(contagem_) : mult_move::visor_fora);
    carrega_cap();
}

void medicoes_capacitor::condicao_escolhida(int entrada) {
    if (entrada < bom || entrada > em_curto || estado_ == entrada) return;
    estado_ = entrada;
    // Another part on the bench: its charge starts from nothing.
    contagem_ = 0;
    timer_->stop();
    emit carga_changed();
    ajustes_scala();
}

QString medicoes_capacitor::explicacao_condicao() const {
    switch (estado_) {
    case seco: return qtTrId("medicoes_capacitor_mostra_seco");
    case em_curto: return qtTrId("medicoes_capacitor_mostra_curto");
    default: return qtTrId("medicoes_capacitor_mostra_bom");
    }
}
