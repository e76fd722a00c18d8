#include "resistor4faixas.h"

#include "core/app_state.h"
#include "platform/numbers.h"

#include <QColor>
#include <QVariantMap>

using namespace cores;

namespace {

// Grey and white have their place in the multiplier column but carry no multiplier;
// gold and silver mean nothing there on a resistor.
// clang-format off
const Tabelas tabelas_resistor = {
    //  preto marron verm laranja amarelo verde azul roxo cinza branco dourado prata
    {{  0,    1,     2,   3,      4,      5,    6,   7,   {},   {},    {},     {}  }},
    {{  nullptr, " 1", " 2", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, " 20", " 5", " 10" }},
    {{ "", "K", "M" }},
    "resistor",
};
// clang-format on

// Where each band's colour shows: element number in the four-band and in the five-band picture.
struct Destino {
    int quatro;  // -1: the four-band picture has no such band
    int cinco;
};
constexpr Destino destino[n_faixas] = {{0, 0}, {1, 1}, {-1, 2}, {2, 3}, {3, 4}};

std::int64_t potencia_centesimos(int expoente) {
    std::int64_t v = 1;
    for (int i = 0; i < expoente + 2; ++i) v *= 10;
    return v;
}

QString tinta(Cor c) { return QLatin1Char('#') + QLatin1String(tabela_cores[c].tint); }

}  // namespace

resistor::resistor(const Context& c) : resistor(c, tabelas_resistor) {}

resistor::resistor(const Context& c, const Tabelas& tabelas) : Screen(c), tabelas_(tabelas) {}

void resistor::opened() { app().banne_inf(); }

void resistor::voltar_released() { nav().change_to(QString::fromLatin1(tabelas_.destino_voltar)); }

QVariantList resistor::botoes() const {
    // The column a button stands in, as a screen reader says it before the colour.
    const QString colunas[n_faixas] = {qtTrId("calc_coluna_digito1"), qtTrId("calc_coluna_digito2"),
                                       qtTrId("calc_coluna_digito3"), qtTrId("calc_coluna_multiplicador"),
                                       qtTrId("calc_coluna_tolerancia")};
    QVariantList out;
    for (int f = 0; f < n_faixas; ++f) {
        for (const Cor_info& info : tabela_cores) {
            const Cor c = info.cor;
            if (!tem_botao(tabelas_, c, Faixa(f))) continue;
            const QColor cor(tinta(c));
            const double luz = 0.2126 * cor.redF() + 0.7152 * cor.greenF() + 0.0722 * cor.blueF();
            const bool ativo = f != cores::multiplicador || tabelas_.expoente[c].has_value();
            out << QVariantMap{
                {QStringLiteral("name"), nome_botao(c, Faixa(f))},
                {QStringLiteral("faixa"), f},
                {QStringLiteral("cor"), int(c)},
                {QStringLiteral("tinta"), tinta(c)},
                // Dark writing on light colours, white on dark ones.
                {QStringLiteral("tinta_texto"), luz > 0.47 ? "#1f2a37" : "#ffffff"},
                {QStringLiteral("legenda"), legenda(tabelas_, c, Faixa(f))},
                {QStringLiteral("nome_cor"), nome_cor(c)},
                {QStringLiteral("coluna"), colunas[f]},
                {QStringLiteral("ativo"), ativo},
                {QStringLiteral("metal"), c == dourado || c == prata},
            };
        }
    }
    return out;
}

void resistor::pinta(Faixa f, Cor c) {
    if (destino[f].quatro >= 0) resistor_.set(destino[f].quatro, tinta(c));
    resistor1_.set(destino[f].cinco, tinta(c));
    selecao_[f] = nome_botao(c, f);
}

void resistor::cor_pressed(const QString& name) {
    for (int f = 0; f < n_faixas; ++f) {
        for (const Cor_info& info : tabela_cores) {
            const Cor c = info.cor;
            if (!tem_botao(tabelas_, c, Faixa(f)) || nome_botao(c, Faixa(f)) != name) continue;
            switch (f) {
            case cores::digito1:
            case cores::digito2:
            case cores::digito3:
                digito_[std::size_t(f)] = info.digito;
                pinta(Faixa(f), c);
                tem_valor_ = true;
                atualiza_valor();
                break;
            case cores::multiplicador:
                if (!tabelas_.expoente[c]) return;  // the previous multiplier stays
                mult_centesimos_ = potencia_centesimos(*tabelas_.expoente[c]);
                pinta(Faixa(f), c);
                tem_valor_ = true;
                atualiza_valor();
                break;
            case cores::tolerancia:
                result_.set_tolerancia(QString::fromLatin1(tabelas_.tolerancia[c]));
                result1_.set_tolerancia(QString::fromLatin1(tabelas_.tolerancia[c]));
                pinta(Faixa(f), c);
                tem_tolerancia_ = true;
                break;
            }
            emit selecao_changed();
            return;
        }
    }
}

void resistor::atualiza_valor() {
    const std::int64_t dois = 10 * digito_[0] + digito_[1];
    const std::int64_t tres = 100 * digito_[0] + 10 * digito_[1] + digito_[2];
    textos1_.set(num_text(double(dois)), num_text(multiplicador()));
    textos2_.set(num_text(double(tres)), num_text(multiplicador()));

    centesimos_ = {dois * mult_centesimos_, tres * mult_centesimos_};
    Linha_result* linhas[2] = {&result_, &result1_};
    for (std::size_t i = 0; i < 2; ++i) {
        const Escala e = escala(centesimos_[i]);
        mostr_[i] = e.numero;
        linhas[i]->set_valor(num_text(e.numero), QString::fromLatin1(tabelas_.prefixo[std::size_t(e.prefixo)]));
    }
}
