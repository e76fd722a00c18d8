#include "medicoes_tju.h"

#include "benches_settings.h"
#include "lab/ponteiraP.h"

namespace {

// The holders beside the meter, low, as on the thyristor benches.
const Arranjo arranjo{{32, 620}, {688, 620}, {360, 970}};

// Each resistance range has its code; 5, 9 and 10 read nothing in a good UJT.
const Codigos codigos{{5, 4}, {6, 3}, {7, 2}, {8, 1}, {9, 4}, {10, 4}};

// On the ohm ranges the black lead carries the battery's plus, and the emitter is the
// junction's P side: the junction conducts with black on the emitter.
const QStringList preta{ponteiraP::grupo_preta};
const QStringList ambas{ponteiraP::grupo_verm, ponteiraP::grupo_preta};

}  // namespace

medicoes_tju::medicoes_tju(const Context& c)
    : Tela_medicao_analog(c, arranjo, benches_settings::video_tju, QStringLiteral("TJU"),
                          {preta, ambas, ambas, ambas}, codigos) {}

std::optional<QStringList> medicoes_tju::textos_condicao() const {
    return QStringList{qtTrId("TJU_good_condition"), qtTrId("TJU_burned"), qtTrId("Short_TJU")};
}

void medicoes_tju::mostra(const QString& animacao, int status) {
    anima(animacao);
    set_anim_status(status);
}

void medicoes_tju::atualiza_disp() {
    const bool g = gate(), b1 = a1(), b2 = a2();
    const int codigo = escala_correta();
    const bool juncao = g && (b1 || b2);
    const bool bases = b1 && b2;

    // 1. The junction on code 3; otherwise a reading that shows returns by its own way.
    if (juncao && codigo == 3 && bom_estado()) {
        mostra(mult_move_analog::quatro_ohm, no_4_ou_0);
    } else if (anim_status() == no_50) {
        mostra(mult_move_analog::cinquenta_a_zero, em_repouso);
        mostra_led(false);
    } else if (anim_status() == no_4_ou_0) {
        mostra(mult_move_analog::infinito, em_repouso);
        mostra_led(false);
    }
    // 2. The junction on code 2.
    if (juncao && codigo == 2 && bom_estado()) mostra(mult_move_analog::cinquenta_ohm, no_50);
    // 3 to 5. Between the bases.
    if (bases && codigo == 1 && bom_estado()) mostra(mult_move_analog::cinquenta_ohm, no_50);
    if (bases && codigo == 2 && bom_estado()) {
        mostra(mult_move_analog::quatro_ohm, no_4_ou_0);
        mostra_led(true);
    }
    if (bases && codigo == 3 && bom_estado()) {
        mostra(mult_move_analog::zero_ohm, no_4_ou_0);
        mostra_led(true);
    }
    // 6. Worked out afresh before the shorted rule.
    const int resist = codigo >= 1 && codigo <= 4 ? 1 : 0;
    if (resist != escala_resist_) {
        escala_resist_ = resist;
        emit estado_changed();
    }
    // 7. Shorted: every counted pair conducts on the resistance ranges.
    if (curto() && escala_resist_ == 1 && (juncao || bases)) {
        mostra(mult_move_analog::zero_ohm, no_4_ou_0);
        mostra_led(true);
    }
}
