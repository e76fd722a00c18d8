#include "medicoes_tiristor.h"

#include "benches_settings.h"
#include "lab/ponteiraP.h"
#include "platform/loop.h"

namespace {

// The holders stand beside the meter, low, so that the resting leads pass outside its
// position buttons; the meter below the component.
const Arranjo arranjo{{32, 620}, {688, 620}, {360, 970}};

// Position 10 is the x1 range; the other resistance ranges read every conducting path as 0.
const Codigos codigos{{5, 2}, {6, 2}, {7, 2}, {8, 2}, {9, 2}, {10, 1}};

const QStringList vermelha{ponteiraP::grupo_verm};
const QStringList preta{ponteiraP::grupo_preta};
const QStringList ambas{ponteiraP::grupo_verm, ponteiraP::grupo_preta};

// The SCR tutorial's captions by elapsed seconds, both ends included.
struct Janela {
    double de, ate;
    const char* chave;
};
const Janela legendas[] = {
    {0, 1, "teste_scr_mult_analog"},
    {3, 4, "Selecione_scala_x1"},
    {6, 7, "Pegue_ponteiras"},
    {8, 9, "Coloque_ponteira"},
    {18, 19, "Se_inverter_ponteiras"},
    {30, 31, "Colocando_ponteira_preta"},
    {40, 41, "Nas_outras_posicoes"},
};

}  // namespace

const Tiristor& medicoes_tiristor::scr() {
    static const Tiristor t{{preta, ambas, vermelha, preta}, true, "SCR", &benches_settings::video_SCR,
                            {nullptr, nullptr, nullptr}, true};
    return t;
}

const Tiristor& medicoes_tiristor::triac() {
    static const Tiristor t{{vermelha, ambas, ambas, ambas}, false, "Triacs", &benches_settings::video_triac,
                            {"Triac_good_condition", "Triac_burned", "Short_Triac"}, false};
    return t;
}

medicoes_tiristor::medicoes_tiristor(const Context& c, const Tiristor& tipo)
    : Tela_medicao_analog(c, arranjo, *tipo.video, QString::fromLatin1(tipo.licao), tipo.contagem, codigos),
      tipo_(tipo) {
    if (tipo.legendas) {
        // The captioned clip is longer than the other benches' clips.
        timer_video()->set_wait_time(benches_settings::video_SCR_segundos);
        timer_legenda_ = make_timer(benches_settings::legenda_segundos, true);
        connect(anim(), &AnimationPlayer::started, timer_legenda_, [this] { timer_legenda_->start(); });
    }
}

const char* medicoes_tiristor::legenda_em(double decorrido) {
    for (const Janela& j : legendas)
        if (decorrido >= j.de && decorrido <= j.ate) return j.chave;
    return nullptr;
}

void medicoes_tiristor::opened() {
    Tela_medicao_analog::opened();
    // The overlay's clip starts with the screen, and with it the captions.
    if (tipo_.legendas) anim()->play(QStringLiteral("video"));
}

void medicoes_tiristor::process(double dt) {
    Tela_medicao_analog::process(dt);
    if (!timer_legenda_) return;
    const char* chave = legenda_em(benches_settings::legenda_segundos - timer_legenda_->time_left());
    if (!chave) return;
    const QString texto = qtTrId(chave);
    if (texto == legenda_) return;
    legenda_ = texto;
    emit legenda_changed();
}

std::optional<QStringList> medicoes_tiristor::textos_condicao() const {
    if (!tipo_.condicao[0]) return std::nullopt;
    return QStringList{qtTrId(tipo_.condicao[0]), qtTrId(tipo_.condicao[1]), qtTrId(tipo_.condicao[2])};
}

void medicoes_tiristor::disparo_pressed() {
    set_chave(chave_apertada);
    // A probe on the gate holds it: the trigger does nothing but move the switch.
    if (disparo_ == 0 && gate() == 0) {
        set_disparo(1);
        atualiza_disp();
        confere_pontas();
    }
}

void medicoes_tiristor::disparo_released() { set_chave(chave_solta); }

void medicoes_tiristor::atualiza_disp() {
    const bool g = gate(), k1 = a1(), k2 = a2();
    const int codigo = escala_correta();
    // The gate junction lies between G and the cathode (MT1 on the TRIAC); G to MT2 reads open.
    const bool juncao = g && k1;
    const bool gate_principal = g && (k1 || k2);
    const bool principais = k1 && k2;

    // 1. The gate junction on x1 reads 10 and leaves the lamp as it was; once it no longer
    //    holds, a reading that was showing returns to rest.
    if (juncao && codigo == 1 && bom_estado()) {
        anima(mult_move_analog::dez_ohm);
        set_anim_status(1);
    } else if (anim_status() == 1) {
        set_anim_status(0);
        anima(mult_move_analog::infinito);
        mostra_led(false);
    }
    // 2. The gate junction on the other resistance ranges.
    if ((tipo_.gate_a2_nos_outros ? gate_principal : juncao) && codigo == 2 && bom_estado()) {
        anima(mult_move_analog::zero_ohm);
        set_anim_status(1);
        mostra_led(true);
    }
    // 3, 4. Latched between the main terminals.
    if (principais && disparo_ == 1 && bom_estado()) {
        if (codigo == 1) {
            anima(mult_move_analog::quatro_ohm);
            set_anim_status(1);
            mostra_led(true);
        }
        if (codigo == 2) {
            anima(mult_move_analog::zero_ohm);
            set_anim_status(1);
            mostra_led(true);
        }
    }
    // 5. Shorted: every counted pair conducts.
    if (curto() && (codigo == 1 || codigo == 2) && (gate_principal || principais)) {
        anima(mult_move_analog::zero_ohm);
        set_anim_status(1);
        mostra_led(true);
    }
}

void medicoes_tiristor::set_disparo(int v) {
    if (v == disparo_) return;
    disparo_ = v;
    emit disparo_changed();
}

void medicoes_tiristor::set_chave(QPointF p) {
    if (p == chave_) return;
    chave_ = p;
    emit chave_changed();
}
