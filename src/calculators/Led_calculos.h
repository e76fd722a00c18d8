#pragma once
#include "campos.h"

#include "core/screen.h"

// The series resistor of an LED taken as 2 V at 10 mA, from the supply voltage typed in
// `fundo/vcc`. No advertisement and no text when it opens.
class Led_calculos final : public Screen {
    Q_OBJECT
    Q_PROPERTY(QString res READ res NOTIFY res_changed)
    // `res` holds a message rather than a resistance.
    Q_PROPERTY(bool aviso READ aviso NOTIFY res_changed)
    // The layout writes its hints with the learner's decimal mark.
    Q_PROPERTY(bool virgula READ virgula CONSTANT)
public:
    static constexpr double tensao_led = 2.0;     // volts
    static constexpr double corrente_led = 0.01;  // amperes

    explicit Led_calculos(const Context& c);

    // The layout reports every change of a field's text.
    Q_INVOKABLE void campo_text_changed(const QString& name, const QString& text);
    Q_INVOKABLE void calculo_released();
    Q_INVOKABLE void voltar_released();
    // "Build it and measure": the live LED circuit, with this supply and resistor.
    Q_INVOKABLE void montar_released();

    // The result text for a supply of `volts`; at 2 V or less no resistor lets the LED light,
    // so it is a message, not a resistance.
    static QString resultado(double volts);
    static bool fonte_baixa(double volts) { return !(volts > tensao_led); }

    QString res() const { return res_; }
    bool aviso() const { return aviso_; }
    bool virgula() const;

signals:
    void res_changed();

private:
    Campos campos_{"vcc"};
    QString res_;
    bool aviso_ = false;
};
