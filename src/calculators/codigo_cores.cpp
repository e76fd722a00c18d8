#include "codigo_cores.h"

#include "platform/numbers.h"

#include <cmath>

namespace cores {

// clang-format off
const std::array<Cor_info, n_cores> tabela_cores = {{
    {preto,   "preto",    "020202",  0},
    {marron,  "marron",   "60282f",  1},
    {verm,    "verm",     "d70a0a",  2},
    {laranja, "laranja",  "fc6002",  3},
    {amarelo, "amarelo",  "fef400",  4},
    {verde,   "verde",    "00fe04",  5},
    {azul,    "azul",     "2348c9",  6},
    {roxo,    "roxo",     "720e92",  7},
    {cinza,   "cinza",    "707676",  8},
    {branco,  "branco_t", "fcfdfd",  9},
    {dourado, "dourado",  "afb32c", -1},
    {prata,   "prata",    "a9b2b2", -1},
}};
// clang-format on

static const char* const sufixo[n_faixas] = {"", "1", "2", "3", "4"};

QString nome_botao(Cor c, Faixa f) {
    const char* stem = (c == branco && f == tolerancia) ? "branco" : tabela_cores[c].stem;
    return QString::fromLatin1(stem) + QLatin1String(sufixo[f]);
}

bool tem_botao(const Tabelas& t, Cor c, Faixa f) {
    switch (f) {
    case digito1:
    case digito2:
    case digito3: return tabela_cores[c].digito >= 0;
    // Every digit colour has its place in the multiplier column, even where it does nothing.
    case multiplicador: return tabela_cores[c].digito >= 0 || t.expoente[c].has_value();
    case tolerancia: return t.tolerancia[c] != nullptr;
    default: return false;
    }
}

static QString potencia(int e) {
    static const char* const sufixos[] = {"", "K", "M"};
    if (e < 0) return num_text(std::pow(10.0, e));
    const int grupo = std::min(e / 3, 2);
    return num_text(std::pow(10.0, e - 3 * grupo)) + QLatin1String(sufixos[grupo]);
}

QString legenda(const Tabelas& t, Cor c, Faixa f) {
    switch (f) {
    case digito1:
    case digito2:
    case digito3: return QString::number(tabela_cores[c].digito);
    case multiplicador:
        if (!t.expoente[c]) return QStringLiteral("\u2014");
        return QStringLiteral("\u00d7") + potencia(*t.expoente[c]);
    case tolerancia:
        return QStringLiteral("\u00b1") + QString::fromLatin1(t.tolerancia[c]).trimmed() + QLatin1Char('%');
    default: return {};
    }
}

QString nome_cor(Cor c) {
    switch (c) {
    case preto: return qtTrId("calc_cor_preto");
    case marron: return qtTrId("calc_cor_marron");
    case verm: return qtTrId("calc_cor_verm");
    case laranja: return qtTrId("calc_cor_laranja");
    case amarelo: return qtTrId("calc_cor_amarelo");
    case verde: return qtTrId("calc_cor_verde");
    case azul: return qtTrId("calc_cor_azul");
    case roxo: return qtTrId("calc_cor_roxo");
    case cinza: return qtTrId("calc_cor_cinza");
    case branco: return qtTrId("calc_cor_branco");
    case dourado: return qtTrId("calc_cor_dourado");
    case prata: return qtTrId("calc_cor_prata");
    default: return {};
    }
}

Escala escala(std::int64_t centesimos) {
    // One division of an exact whole number by an exact power of ten: correctly rounded,
    // so 47 hundredths read 0.47 and not 0.47000000000000003.
    if (centesimos < 100'000) return {double(centesimos) / 100.0, 0};
    if (centesimos <= 100'000'000) return {double(centesimos) / 100'000.0, 1};
    return {double(centesimos) / 100'000'000.0, 2};
}

}  // namespace cores

Linha_textos::Linha_textos(const QString& neutro, QObject* parent)
    : QObject(parent), digitos_(neutro), mult_(neutro) {}

void Linha_textos::set(const QString& digitos, const QString& mult) {
    digitos_ = digitos;
    mult_ = mult;
    emit changed();
}

Linha_result::Linha_result(const QString& neutro, QObject* parent)
    : QObject(parent), numero_(neutro), tolerancia_(neutro) {}

void Linha_result::set_valor(const QString& numero, const QString& prefixo) {
    numero_ = numero;
    prefixo_ = prefixo;
    emit changed();
}

void Linha_result::set_tolerancia(const QString& t) {
    tolerancia_ = t;
    emit changed();
}

void Pintura::set(int i, const QString& tint) {
    tints_.at(std::size_t(i)) = tint;
    emit changed();
}
