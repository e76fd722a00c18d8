#include "licao.h"

#include "core/app_state.h"
#include "platform/settings.h"

#include <QVariantMap>
#include <cstring>

namespace {

using B = Licao_botao;
using L = Licao_link;

// clang-format off
const B b_resistor[] = {
    {"4faixas",  "resistor4faixas", "licao_btn_4faixas", "resistor"},
    {"5faixas",  "resistor5Faixas", "licao_btn_5faixas", "resistor"},
    {"medicoes", "medicoes",        "licao_btn_medir",   "multimeter"},
};
const B b_capacitores[] = {
    {"medicoes", "medicoes_capacitor", "licao_btn_medir",     "multimeter"},
    {"animacao", "capacitor_anim",     "licao_btn_animacao",  "play_video"},
};
const B b_diodos[] = {
    {"medicoes", "medicoes_diodo", "licao_btn_medir",    "multimeter"},
    {"animacao", "diodo_anim",     "licao_btn_animacao", "play_video"},
};
const B b_potenciometro[] = {
    {"testes", "medicoes_potenciometro", "licao_btn_medir", "multimeter"},
};
const B b_transistor[] = {
    {"Menu1", "medicoes_transistor", "licao_btn_medir", "multimeter"},
};
const B b_fontes[] = {
    {"fontes_DC", "fontes_DC", "licao_btn_gerador_dc", "source_ac"},
};
const B b_fontes_DC[] = {
    {"fontes_AC", "fontes", "licao_btn_gerador_ac", "source_ac"},
};
const B b_indutores[] = {
    {"medicoes",      "medicoes_indutores", "licao_btn_medir_trafo",   "transformer"},
    {"Indutores_res", "indutores_resist",   "licao_btn_cores_indutor", "inductor"},
};
const B b_diodos_zener[] = {
    {"medicoes", "medicoes_diodo",    "licao_btn_medir",      "multimeter"},
    {"calculos", "diodos_zener_calc", "licao_btn_calc_zener", "formulas"},
};
const B b_Triacs[] = {
    {"medicoes", "medicoes_triac", "licao_btn_medir",    "multimeter"},
    {"Anim",     "Triacs_anim",    "licao_btn_animacao", "play_video"},
};
const B b_fet[] = {
    {"medicao", "medicoes_FET", "licao_btn_medir", "multimeter"},
};
const B b_SCR[] = {
    {"medicoes", "medicoes_SCR", "licao_btn_medir",    "multimeter"},
    {"Anim",     "SCR_anim",     "licao_btn_animacao", "play_video"},
};
const B b_TJU[] = {
    {"medicoes", "medicoes_tju", "licao_btn_medir", "multimeter"},
};
const B b_Led[] = {
    {"Medicao", "medicoes_Led", "licao_btn_medir",    "multimeter"},
    {"calculo", "Led_calculos", "licao_btn_calc_led", "formulas"},
};

const L l_conceitos[] = {
    {"phet",  &settings::licao_eletricidade_estatica, "licao_link_estatica"},
    {"phet1", &settings::licao_monte_atomo,           "licao_link_atomo"},
};
const L l_resistor[]    = {{"phet", &settings::licao_circuito_dc,   "licao_link_circuito"}};
const L l_capacitores[] = {{"phet", &settings::licao_capacitor_lab, "licao_link_capacitor"}};
const L l_faraday[]     = {{"phet", &settings::licao_faraday,       "licao_link_faraday"}};

const Licao_linha linhas[] = {
    // id                  title key                          text key                            menu    buttons         links          banner arte
    {"conceitos",          "licao_titulo_conceitos",          nullptr,                            "menu", {},             l_conceitos,   true,  nullptr},
    {"resistor",           "licao_titulo_resistor",           "Resistor_explicacao",              "menu", b_resistor,     l_resistor,    true,  "resistor"},
    {"capacitores",        "licao_titulo_capacitores",        "Capacitor_texto",                  "menu", b_capacitores,  l_capacitores, true,  "capacitor"},
    {"diodos",             "licao_titulo_diodos",             "Diodo_texto",                      "menu", b_diodos,       {},            true,  "diodo"},
    {"potenciometro",      "licao_titulo_potenciometro",      "Potenciometro_explicacao",         "menu", b_potenciometro,{},            true,  "potenciometro"},
    {"transistor",         "licao_titulo_transistor",         "Transistor_explicacao",            "Menu", b_transistor,   {},            true,  "transistor"},
    {"fontes",             "licao_titulo_fontes",             "Fontes_AC_explicacao",             "menu", b_fontes,       l_faraday,     true,  "fonte_ac"},
    {"fontes_DC",          "licao_titulo_fontes_DC",          "Gerador_dc_explicacao",            "menu", b_fontes_DC,    {},            true,  "fonte_dc"},
    {"indutores",          "licao_titulo_indutores",          "Indutores_explicacao",             "menu", b_indutores,    l_faraday,     true,  "indutor"},
    {"diodos_zener",       "licao_titulo_diodos_zener",       "Diodo_zener_texto",                "menu", b_diodos_zener, {},            true,  "zener"},
    {"Triacs",             "licao_titulo_Triacs",             "TRIAC_texto_explicativos",         "menu", b_Triacs,       {},            true,  "triac"},
    {"fet",                "licao_titulo_fet",                "Fet_explicao",                     "menu", b_fet,          {},            false, "fet"},
    {"SCR",                "licao_titulo_SCR",                "SCR_texto_explicativo",            "menu", b_SCR,          {},            true,  "scr"},
    {"Diac",               "licao_titulo_Diac",               "Diac_explicacao",                  "menu", {},             {},            true,  "diac"},
    {"microfone",          "licao_titulo_microfone",          "Microfone_explicacao",             "menu", {},             {},            true,  "microfone"},
    {"Fototransistor",     "licao_titulo_Fototransistor",     "Fototransistor_texto_explicativo", "menu", {},             {},            true,  "fototransistor"},
    {"capacitor_variavel", "licao_titulo_capacitor_variavel", "Capacitor_variavel_texto",         "menu", {},             {},            true,  "capacitor_variavel"},
    {"TJU",                "licao_titulo_TJU",                "TJU_texto_explicativo",            "menu", b_TJU,          {},            true,  "tju"},
    {"Led",                "licao_titulo_Led",                "Led_texto_explicativo",            "menu", b_Led,          {},            false, "led"},
};
// clang-format on

}  // namespace

std::span<const Licao_linha> linhas_licoes() { return linhas; }

const Licao_linha& linha_licao(const char* id) {
    for (const Licao_linha& l : linhas)
        if (std::strcmp(l.id, id) == 0) return l;
    qFatal("no lesson %s", id);
}

Licao::Licao(const Context& c, const char* id) : Screen(c), linha_(linha_licao(id)) {}

void Licao::opened() {
    titulo_ = qtTrId(linha_.titulo);
    texto_ = linha_.texto ? qtTrId(linha_.texto) : QString();
    emit textos_changed();
    if (linha_.banner) app().banne_inf();
}

QString Licao::target_of(const QString& button) const {
    if (button == QLatin1String(linha_.menu)) return QStringLiteral("Menu_princ");
    for (const Licao_botao& b : linha_.botoes)
        if (button == QLatin1String(b.nome)) return QString::fromLatin1(b.alvo);
    return {};
}

QStringList Licao::buttons() const {
    QStringList out{QString::fromLatin1(linha_.menu)};
    for (const Licao_botao& b : linha_.botoes) out << QString::fromLatin1(b.nome);
    return out;
}

void Licao::button_released(const QString& name) {
    const QString target = target_of(name);
    if (!target.isEmpty()) nav().change_to(target);
}

QString Licao::url_of(const QString& link) const {
    for (const Licao_link& l : linha_.links)
        if (link == QLatin1String(l.nome)) return *l.endereco;
    return {};
}

QStringList Licao::link_names() const {
    QStringList out;
    for (const Licao_link& l : linha_.links) out << QString::fromLatin1(l.nome);
    return out;
}

void Licao::link_released(const QString& name) {
    const QString url = url_of(name);
    if (!url.isEmpty()) open_url(url);
}

QVariantList Licao::botoes_qml() const {
    QVariantList out;
    for (const Licao_botao& b : linha_.botoes)
        out << QVariantMap{{QStringLiteral("nome"), QString::fromLatin1(b.nome)},
                           {QStringLiteral("legenda"), QString::fromLatin1(b.legenda)},
                           {QStringLiteral("icone"), QString::fromLatin1(b.icone)}};
    return out;
}

QVariantList Licao::links_qml() const {
    QVariantList out;
    for (const Licao_link& l : linha_.links)
        out << QVariantMap{{QStringLiteral("nome"), QString::fromLatin1(l.nome)},
                           {QStringLiteral("legenda"), QString::fromLatin1(l.legenda)}};
    return out;
}

QString Licao::simbolo() const {
    return linha_.arte ? QStringLiteral("%1_simbolo.svg").arg(QLatin1String(linha_.arte)) : QString();
}

QString Licao::peca() const {
    return linha_.arte ? QStringLiteral("%1_peca.svg").arg(QLatin1String(linha_.arte)) : QString();
}
