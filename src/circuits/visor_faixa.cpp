/*
 * Turns a measured SI value into the digits of one dial position, and those digits into spoken
 * text. One table gives each position its scale, decimals, limit and unit, and the functions reach
 * it through faixa. em_repouso gets a range's zero by calling texto, while falado adds the unit to
 * a display already made. Nothing is kept between calls.
 */
#include "visor_faixa.h"

#include "lab/fala.h"
#include "lab/mult_move.h"
#include "lab/regras_dial.h"

#include <cmath>

namespace visor_faixa {

namespace {

enum class Unidade { V, mV, ohm, kohm, A, mA, uA, Vac };

struct Faixa {
    int indice;
    double fator;   // SI value times this: the shown unit
    int decimais;
    double maximo;  // in the shown unit
    Unidade unidade;
};

// clang-format off
const Faixa faixas[] = {
    {-2,    1,   0, 1000,   Unidade::V},
    {-1,    1,   1, 199.9,  Unidade::V},
    { 0,    1,   2, 19.99,  Unidade::V},
    { 1,    1e3, 0, 1999,   Unidade::mV},
    { 2,    1e3, 1, 199.9,  Unidade::mV},
    { 3,    1e-3, 0, 1999,  Unidade::kohm},
    { 4,    1e-3, 1, 199.9, Unidade::kohm},
    { 5,    1e-3, 2, 19.99, Unidade::kohm},
    { 6,    1,   0, 1999,   Unidade::ohm},
    { 7,    1,   1, 199.9,  Unidade::ohm},
    { 8,    1e3, 0, 1999,   Unidade::mV},
    {10,    1,   2, 19.99,  Unidade::A},
    {11,    1e3, 1, 199.9,  Unidade::mA},
    {12,    1e3, 2, 19.99,  Unidade::mA},
    {13,    1e6, 0, 1999,   Unidade::uA},
    {14,    1,   1, 199.9,  Unidade::Vac},
    {15,    1,   0, 750,    Unidade::Vac},
};
// clang-format on

const Faixa* faixa(int indice) {
    // Searched by index rather than used as an array offset, since the positions start at -2 and
    // skip 9.
    for (const Faixa& f : faixas)
        if (f.indice == indice) return &f;
    return nullptr;
}

}  // namespace

std::optional<QString> texto(int indice, double valor) {
    const Faixa* f = faixa(indice);
    if (!f || !std::isfinite(valor)) return std::nullopt;
    // Counts of the last digit, rounded half away from zero, as the converter does.
    const double passo = std::pow(10.0, -f->decimais);
    // At index 0, 4.523 V over a step of 0.01 is 452.3, which rounds to 452 counts and shows as
    // 4.52.
    const double contagens = std::round(valor * f->fator / passo);
    // The half step of slack keeps a full-scale count in range despite floating-point error: at
    // index 0, 1999 counts pass, while 2000 (20.00 against 19.995) give the over-range text.
    if (std::abs(contagens) * passo > f->maximo + passo / 2) return mult_move::visor_fora;
    const double mostrado = contagens * passo;
    QString t = QString::number(std::abs(mostrado), 'f', f->decimais);
    // The sign follows the rounded count, so -0.004 V at index 0 shows 0.00 with no minus.
    if (contagens < 0) t.prepend(QLatin1Char('-'));
    return t;
}

QString em_repouso(int indice) {
    if (const auto t = regras_dial::texto_do_passo(indice)) return *t;
    if (indice == mult_move::indice_off) return mult_move::visor_desligado;
    // A position without a row in the table falls back to the switched-off text.
    return texto(indice, 0).value_or(mult_move::visor_desligado);
}

QString unidade_falada(int indice) {
    const Faixa* f = faixa(indice);
    if (!f) return {};
    switch (f->unidade) {
    case Unidade::V: return qtTrId("circuitos_unidade_volts");
    case Unidade::mV: return qtTrId("circuitos_unidade_milivolts");
    case Unidade::ohm: return qtTrId("circuitos_unidade_ohms");
    case Unidade::kohm: return qtTrId("circuitos_unidade_kiloohms");
    case Unidade::A: return qtTrId("circuitos_unidade_amperes");
    case Unidade::mA: return qtTrId("circuitos_unidade_miliamperes");
    case Unidade::uA: return qtTrId("circuitos_unidade_microamperes");
    case Unidade::Vac: return qtTrId("circuitos_unidade_volts_ac");
    }
    return {};
}

QString falado(int indice, const QString& visor) {
    const QString t = visor.trimmed();
    // Blank and over range are spoken as on the benches; a number gets its unit.
    if (t.isEmpty() || t == mult_move::visor_fora || unidade_falada(indice).isEmpty()) return fala::visor(visor);
    return qtTrId("circuitos_visor_falado").arg(t, unidade_falada(indice));
}

}  // namespace visor_faixa
