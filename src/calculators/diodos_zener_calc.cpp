#include "diodos_zener_calc.h"

#include "core/app_state.h"
#include "platform/numbers.h"
#include "platform/translator.h"

#include <cmath>

namespace {

// A number and its unit; 0/0 and the like have no value to write.
QString texto(double v, const char* unidade) {
    const QString u = QString::fromLatin1(unidade);
    if (std::isnan(v)) return QStringLiteral("\u2014") + u;
    return num_text(v) + u;  // an infinite value reads "∞" or "-∞"
}

}  // namespace

diodo_zener_calc::diodo_zener_calc(const Context& c) : Screen(c) {}

bool diodo_zener_calc::virgula() const { return decimal_comma(translator().locale()); }

void diodo_zener_calc::opened() {
    explicacao_ = qtTrId("Code");
    emit explicacao_changed();
    app().banne_inf();
}

void diodo_zener_calc::campo_text_changed(const QString& name, const QString& text) { campos_.set(name, text); }

diodo_zener_calc::Resultados diodo_zener_calc::calcula(double pz, double vz, double vcc) {
    // Negative currents and resistances size nothing.
    if (pz < 0 || vz < 0) return {{}, {}, {}, {}, {}, qtTrId("zener_negativo")};
    if (!(vcc > vz)) return {{}, {}, {}, {}, {}, qtTrId("zener_fonte_baixa")};
    const double izmax = pz / vz;
    const double izmin = izmax * 0.1;
    const double rzmin = (vcc - vz) / izmax;
    const double rzmax = (vcc - vz) / izmin;
    const double rs = resistor_serie(pz, vz, vcc);
    return {texto(izmax, " A"), texto(izmin, " A"), texto(rzmin, " Ohm"), texto(rzmax, " Ohm"), texto(rs, " Ohm"), {}};
}

double diodo_zener_calc::resistor_serie(double pz, double vz, double vcc) {
    const double izmax = pz / vz;
    const double rzmin = (vcc - vz) / izmax;
    const double rzmax = (vcc - vz) / (izmax * 0.1);
    return (rzmax + rzmin) / 2;
}

void diodo_zener_calc::montar_released() {
    const bool comma = virgula();
    const double vcc = campos_.real(QStringLiteral("Vcc"), comma);
    const double rs = resistor_serie(campos_.real(QStringLiteral("Pz"), comma), campos_.real(QStringLiteral("Vz"), comma), vcc);
    QVariantMap valores{{QStringLiteral("circuito"), 2}};
    // Fields that give no resistor leave the circuit as it opens.
    if (std::isfinite(rs) && rs > 0) {
        valores.insert(QStringLiteral("bateria"), vcc);
        valores.insert(QStringLiteral("rs"), rs);
    }
    app().entrega(QStringLiteral("circuitos_vivos"), valores);
    nav().change_to(QStringLiteral("circuitos_vivos"));
}

void diodo_zener_calc::result_2_released() {
    const bool comma = virgula();
    const Resultados r = calcula(campos_.real(QStringLiteral("Pz"), comma), campos_.real(QStringLiteral("Vz"), comma),
                                 campos_.real(QStringLiteral("Vcc"), comma));
    // The test is on the texts as typed: a field of one space is not empty and reads 0.
    for (const char* n : {"Pz", "Vz", "Vcc"})
        if (campos_.texto(QString::fromLatin1(n)).isEmpty()) return;
    r_ = r;
    emit resultados_changed();
}

void diodo_zener_calc::Formulas_released() { anim_.play(QStringLiteral("video_in")); }

void diodo_zener_calc::fechar_video_released() { anim_.play(QStringLiteral("video_out")); }

void diodo_zener_calc::medicoes_released() { nav().change_to(QStringLiteral("medicoes_diodo")); }

void diodo_zener_calc::animacao_released() { nav().change_to(QStringLiteral("diodo_anim")); }

void diodo_zener_calc::voltar_released() { nav().change_to(QStringLiteral("diodos_zener")); }
