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

void medicoes_capacitor::fim_contato(int terminal, const QStringList&) {
    set_flag(terminal, 0);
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

void medicoes_capacitor::carrega_cap() {
    if (lado_esq() == 1 && lado_dir() == 1 && escala_res_ == 1) timer_->start();
}

void medicoes_capacitor::tick() {
    // At the diode test before any resistance range there is no limit: the count stands.
    if (!limite_) return;
    // The limit is tested before the addition.
    if (contagem_ >= *limite_) {
        escreve(mult_move::visor_fora);
    } else {
        contagem_ += multiplicador_;
        emit carga_changed();
        escreve(QString::number(contagem_));
    }
    carrega_cap();
}

void medicoes_capacitor::condicao_escolhida(int entrada) {
    if (estado_ == entrada) return;
    estado_ = entrada;
    emit carga_changed();
}
