#include "Led_calculos.h"

#include "core/app_state.h"
#include "platform/numbers.h"
#include "platform/translator.h"

Led_calculos::Led_calculos(const Context& c) : Screen(c) {}

bool Led_calculos::virgula() const { return decimal_comma(translator().locale()); }

void Led_calculos::campo_text_changed(const QString& name, const QString& text) { campos_.set(name, text); }

QString Led_calculos::resultado(double volts) {
    if (fonte_baixa(volts)) return qtTrId("led_calc_fonte_baixa");
    const double r = (volts - tensao_led) / corrente_led;
    // Up to 999 in ohms; above it in kilo-ohms, so 999.5 reads "0.9995 KOhm".
    if (r <= 999.0) return num_text(r) + QStringLiteral(" Ohm");
    return num_text(r / 1000.0) + QStringLiteral(" KOhm");
}

void Led_calculos::calculo_released() {
    const double v = campos_.real(QStringLiteral("vcc"), virgula());
    res_ = resultado(v);
    aviso_ = fonte_baixa(v);
    emit res_changed();
}

void Led_calculos::voltar_released() { nav().change_to(QStringLiteral("Led")); }

void Led_calculos::montar_released() {
    const double vcc = campos_.real(QStringLiteral("vcc"), virgula());
    const double r = (vcc - tensao_led) / corrente_led;
    QVariantMap valores{{QStringLiteral("circuito"), 1}};
    // A supply the LED cannot run from leaves the circuit as it opens.
    if (r > 0) {
        valores.insert(QStringLiteral("bateria"), vcc);
        valores.insert(QStringLiteral("r1"), r);
    }
    app().entrega(QStringLiteral("circuitos_vivos"), valores);
    nav().change_to(QStringLiteral("circuitos_vivos"));
}
