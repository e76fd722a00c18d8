#include "missoes.h"

#include "benches/medicoes_transistor.h"
#include "lab/medicoes.h"
#include "lab/medicoes_potenciometro.h"
#include "lab/mult_move.h"
#include "platform/numbers.h"
#include "lab/tela_medicao.h"
#include "platform/random.h"

#include <cmath>

namespace missoes {

namespace {

// clang-format off
const Missao tabela[] = {
    {"medicoes", "medicoes",               Tipo::tolerancia, "pratica_missao_resistor", nullptr,
     {"pratica_exp_tol_dentro", "pratica_exp_tol_fora", nullptr}},
    {"medicoes_capacitor", "medicoes_capacitor",     Tipo::qual_e,   "pratica_missao_capacitor",  "pratica_resposta_seco",
     {"pratica_exp_capacitor_bom", "pratica_exp_capacitor_seco", "pratica_exp_capacitor_curto"}},
    {"medicoes_diodo", "medicoes_diodo",         Tipo::qual_e,   "pratica_missao_diodo",      "pratica_resposta_queimado",
     {"pratica_exp_diodo_bom", "pratica_exp_diodo_queimado", "pratica_exp_diodo_curto"}},
    {"medicoes_Led", "medicoes_Led",           Tipo::qual_e,   "pratica_missao_led",        "pratica_resposta_queimado",
     {"pratica_exp_led_bom", "pratica_exp_led_queimado", "pratica_exp_led_curto"}},
    {"medicoes_transistor", "medicoes_transistor",    Tipo::pernas,   "pratica_missao_pernas",     nullptr,
     {"pratica_exp_pernas_npn", "pratica_exp_pernas_pnp", nullptr}},
    {"medicoes_transistor_condicao", "medicoes_transistor", Tipo::qual_e,   "pratica_missao_transistor", "pratica_resposta_queimado",
     {"pratica_exp_transistor_bom", "pratica_exp_transistor_queimado", "pratica_exp_transistor_curto"}},
    {"medicoes_FET", "medicoes_FET",           Tipo::qual_e,   "pratica_missao_fet",        "pratica_resposta_queimado",
     {"pratica_exp_fet_bom", "pratica_exp_fet_queimado", "pratica_exp_fet_curto"}},
    {"medicoes_SCR", "medicoes_SCR",           Tipo::qual_e,   "pratica_missao_scr",        "pratica_resposta_queimado",
     {"pratica_exp_scr_bom", "pratica_exp_scr_queimado", "pratica_exp_scr_curto"}},
    {"medicoes_triac", "medicoes_triac",         Tipo::qual_e,   "pratica_missao_triac",      "pratica_resposta_queimado",
     {"pratica_exp_triac_bom", "pratica_exp_triac_queimado", "pratica_exp_triac_curto"}},
    {"medicoes_tju", "medicoes_tju",           Tipo::qual_e,   "pratica_missao_ujt",        "pratica_resposta_queimado",
     {"pratica_exp_ujt_bom", "pratica_exp_ujt_queimado", "pratica_exp_ujt_curto"}},
    {"medicoes_potenciometro", "medicoes_potenciometro", Tipo::funciona, "pratica_missao_pot",        "pratica_resposta_aberta",
     {"pratica_exp_pot_bom", "pratica_exp_pot_aberta_esq", "pratica_exp_pot_aberta_dir"}},
};
// The standard values of one decade.
const int e12[] = {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
const int e24[] = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30, 33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
// Tolerances the series come in: E12 parts at 10 or 5 %, E24 parts at 5, 2 or 1 %.
const double tol_e12[] = {10, 5};
const double tol_e24[] = {5, 2, 1};

const Cor tabela_cores[] = {
    {"#161616", "calc_cor_preto",   0, 0, 0},
    {"#7b4a12", "calc_cor_marron",  1, 1, 1},
    {"#d32f2f", "calc_cor_verm",    2, 2, 2},
    {"#f0861f", "calc_cor_laranja", 3, 3, 0},
    {"#f6d000", "calc_cor_amarelo", 4, 4, 0},
    {"#2e9d4a", "calc_cor_verde",   5, 5, 0.5},
    {"#1f5fd1", "calc_cor_azul",    6, 6, 0.25},
    {"#7b3fa0", "calc_cor_roxo",    7, 7, 0.1},
    {"#8a8f98", "calc_cor_cinza",   8, 8, 0},
    {"#f4f4ee", "calc_cor_branco",  9, 9, 0},
    {"#d4af37", "calc_cor_dourado", -1, -1, 5},
    {"#c0c4c8", "calc_cor_prata",   -1, -2, 10},
};
// clang-format on

QString cor_do_digito(int d) { return QString::fromLatin1(tabela_cores[d].cor); }

QString cor_da_tolerancia(double t) {
    for (const Cor& c : tabela_cores)
        if (c.tolerancia == t && (c.digito < 0 || t <= 2)) return QString::fromLatin1(c.cor);
    return {};
}

// Three significant figures, as a display of the bench's kind shows a measured part.
double tres_algarismos(double x) {
    const double e = std::pow(10.0, std::floor(std::log10(x)) - 2);
    return std::round(x / e) * e;
}

// A value in ohms for the learner: 470 ohms, 4.7 kilo-ohms, 1.2 mega-ohms.
QString ohms_texto(double ohms) {
    if (ohms >= 1e6) return num_text(ohms / 1e6) + QStringLiteral(" M\u03A9");
    if (ohms >= 1e3) return num_text(ohms / 1e3) + QStringLiteral(" k\u03A9");
    return num_text(ohms) + QStringLiteral(" \u03A9");
}

Oculto sorteia_resistor(Random& r) {
    Oculto o;
    const bool serie24 = r.whole(0, 1) == 1;
    const int base = serie24 ? e24[r.whole(0, 23)] : e12[r.whole(0, 11)];
    // From 10 ohms to 910 kilo-ohms: every ohm range of the dial has its parts.
    const int potencia = int(r.whole(0, 4));
    o.nominal = base * std::pow(10.0, potencia);
    o.tolerancia = serie24 ? tol_e24[r.whole(0, 2)] : tol_e12[r.whole(0, 1)];
    o.estado = int(r.whole(0, 1));
    // Well inside, or clearly outside, so that the display's last figure cannot decide it.
    const double lado = r.whole(0, 1) == 1 ? 1 : -1;
    const double desvio = o.estado == 0 ? r.real(0, 0.6) : r.real(1.5, 3);
    o.medido = tres_algarismos(o.nominal * (1 + lado * desvio * o.tolerancia / 100));
    o.faixas = {cor_do_digito(base / 10), cor_do_digito(base % 10), cor_do_digito(potencia)};
    o.tolerancia_cor = cor_da_tolerancia(o.tolerancia);
    return o;
}

}  // namespace

std::span<const Cor> cores() { return tabela_cores; }

int melhor_faixa(double ohms) {
    // The ohm ranges from the smallest (index 7, 200) to the largest (index 3, 2000k).
    const double limites[] = {200, 2000, 2e4, 2e5, 2e6};
    for (int i = 0; i < 5; ++i)
        if (ohms <= limites[i]) return 7 - i;
    return 3;
}

std::span<const Missao> todas() { return tabela; }

const Missao* por_id(const QString& id) {
    for (const Missao& m : tabela)
        if (id == QLatin1String(m.id)) return &m;
    return nullptr;
}

Oculto sorteia(const Missao& m, Random& r) {
    if (m.tipo == Tipo::tolerancia) return sorteia_resistor(r);
    if (m.tipo == Tipo::pernas) {
        Oculto o;
        o.estado = int(r.whole(0, 1));
        o.ordem = {QStringLiteral("C"), QStringLiteral("B"), QStringLiteral("E")};
        for (int i = 2; i > 0; --i) o.ordem.swapItemsAt(i, int(r.whole(0, i)));
        return o;
    }
    // The other kinds hide one of three states, each as likely.
    Oculto o;
    o.estado = int(r.whole(0, 2));
    return o;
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
    case Tipo::pernas: {
        auto* tr = qobject_cast<medicoes_transistor*>(&bancada);
        if (!tr) return false;
        tr->set_pernas_pratica(o.estado == 0 ? QStringLiteral("547") : QStringLiteral("557"), o.ordem);
        return true;
    }
    case Tipo::tolerancia: {
        auto* res = qobject_cast<medicoes*>(&bancada);
        if (!res) return false;
        res->set_resistor_pratica(o.medido, o.faixas, o.tolerancia_cor);
        return true;
    }
    }
    return false;
}

QStringList respostas(const Missao& m) {
    if (m.tipo == Tipo::funciona) return {resposta_bom, resposta_queimado};
    if (m.tipo == Tipo::tolerancia) return {resposta_dentro, resposta_fora};
    if (m.tipo == Tipo::pernas) return {resposta_npn, resposta_pnp};
    return {resposta_bom, resposta_queimado, resposta_curto};
}

QString resposta_certa(const Missao& m, const Oculto& o) {
    if (m.tipo == Tipo::funciona) return o.estado == 0 ? resposta_bom : resposta_queimado;
    if (m.tipo == Tipo::tolerancia) return o.estado == 0 ? resposta_dentro : resposta_fora;
    if (m.tipo == Tipo::pernas) return o.estado == 0 ? resposta_npn : resposta_pnp;
    return respostas(m).value(o.estado);
}

const char* explicacao(const Missao& m, const Oculto& o) { return m.explicacoes[o.estado]; }

int base(const Oculto& o) { return int(o.ordem.indexOf(QStringLiteral("B"))); }

QString texto_explicacao(const Missao& m, const Oculto& o, bool virgula) {
    const QString t = qtTrId(explicacao(m, o));
    if (m.tipo == Tipo::pernas) return t.arg(base(o) + 1);
    if (m.tipo != Tipo::tolerancia) return t;
    const int faixa = melhor_faixa(o.medido);
    const QString lido = medicoes::texto_na_faixa(o.medido, faixa).value_or(QString());
    const double desvio = std::round((o.medido / o.nominal - 1) * 1000) / 10;
    auto numero = [virgula](QString n) { return virgula ? n.replace(QLatin1Char('.'), QLatin1Char(',')) : n; };
    return t.arg(numero(ohms_texto(o.nominal)), numero(num_text(o.tolerancia)),
                 QString::fromUtf8(mult_move::posicoes[faixa + 3].rotulo), lido,
                 numero(num_text(std::abs(desvio))));
}

const char* pergunta(const Missao& m) {
    switch (m.tipo) {
    case Tipo::funciona: return "pratica_pergunta_funciona";
    case Tipo::tolerancia: return "pratica_pergunta_tolerancia";
    case Tipo::pernas: return "pratica_pergunta_pernas";
    case Tipo::qual_e: break;
    }
    return "pratica_pergunta_qual";
}

}  // namespace missoes
