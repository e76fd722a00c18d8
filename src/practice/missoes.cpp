#include "missoes.h"

#include "lab/medicoes_potenciometro.h"
#include "lab/tela_medicao.h"
#include "platform/random.h"

namespace missoes {

namespace {

// clang-format off
const Missao tabela[] = {
    {"medicoes_capacitor",     Tipo::qual_e,   "pratica_missao_capacitor",  "pratica_resposta_seco",
     {"pratica_exp_capacitor_bom", "pratica_exp_capacitor_seco", "pratica_exp_capacitor_curto"}},
    {"medicoes_diodo",         Tipo::qual_e,   "pratica_missao_diodo",      "pratica_resposta_queimado",
     {"pratica_exp_diodo_bom", "pratica_exp_diodo_queimado", "pratica_exp_diodo_curto"}},
    {"medicoes_Led",           Tipo::qual_e,   "pratica_missao_led",        "pratica_resposta_queimado",
     {"pratica_exp_led_bom", "pratica_exp_led_queimado", "pratica_exp_led_curto"}},
    {"medicoes_transistor",    Tipo::qual_e,   "pratica_missao_transistor", "pratica_resposta_queimado",
     {"pratica_exp_transistor_bom", "pratica_exp_transistor_queimado", "pratica_exp_transistor_curto"}},
    {"medicoes_FET",           Tipo::qual_e,   "pratica_missao_fet",        "pratica_resposta_queimado",
     {"pratica_exp_fet_bom", "pratica_exp_fet_queimado", "pratica_exp_fet_curto"}},
    {"medicoes_SCR",           Tipo::qual_e,   "pratica_missao_scr",        "pratica_resposta_queimado",
     {"pratica_exp_scr_bom", "pratica_exp_scr_queimado", "pratica_exp_scr_curto"}},
    {"medicoes_triac",         Tipo::qual_e,   "pratica_missao_triac",      "pratica_resposta_queimado",
     {"pratica_exp_triac_bom", "pratica_exp_triac_queimado", "pratica_exp_triac_curto"}},
    {"medicoes_tju",           Tipo::qual_e,   "pratica_missao_ujt",        "pratica_resposta_queimado",
     {"pratica_exp_ujt_bom", "pratica_exp_ujt_queimado", "pratica_exp_ujt_curto"}},
    {"medicoes_potenciometro", Tipo::funciona, "pratica_missao_pot",        "pratica_resposta_aberta",
     {"pratica_exp_pot_bom", "pratica_exp_pot_aberta_esq", "pratica_exp_pot_aberta_dir"}},
};
// clang-format on

}  // namespace

std::span<const Missao> todas() { return tabela; }

const Missao* por_bancada(const QString& bancada) {
    for (const Missao& m : tabela)
        if (bancada == QLatin1String(m.bancada)) return &m;
    return nullptr;
}

Oculto sorteia(const Missao&, Random& r) {
    // Both kinds hide one of three states, each as likely.
    return {int(r.whole(0, 2))};
}

bool aplica(const Missao& m, const Oculto& o, Tela_medicao& bancada) {
    bancada.set_pratica(true);
    switch (m.tipo) {
    case Tipo::qual_e:
        bancada.condicao_oculta(o.estado);
        return true;
    case Tipo::funciona: {
        auto* pot = qobject_cast<medicoes_potenciometro*>(&bancada);
        if (!pot) return false;
        using P = medicoes_potenciometro::Pista;
        pot->set_pista(o.estado == 1 ? P::aberta_esq : o.estado == 2 ? P::aberta_dir : P::inteira);
        return true;
    }
    }
    return false;
}

QStringList respostas(const Missao& m) {
    if (m.tipo == Tipo::funciona) return {resposta_bom, resposta_queimado};
    return {resposta_bom, resposta_queimado, resposta_curto};
}

QString resposta_certa(const Missao& m, const Oculto& o) {
    if (m.tipo == Tipo::funciona) return o.estado == 0 ? resposta_bom : resposta_queimado;
    return respostas(m).value(o.estado);
}

const char* explicacao(const Missao& m, const Oculto& o) { return m.explicacoes[o.estado]; }

const char* pergunta(const Missao& m) {
    return m.tipo == Tipo::funciona ? "pratica_pergunta_funciona" : "pratica_pergunta_qual";
}

}  // namespace missoes
