#pragma once
#include "campos.h"

#include "core/screen.h"
#include "platform/animation_player.h"

// The series resistor of a Zener regulator from the diode's power rating `Pz`, its voltage `Vz`
// and the supply `Vcc`: the largest and smallest Zener current, the smallest and largest series
// resistance and one halfway between. A formulas overlay `video` comes in and goes out.
class diodo_zener_calc final : public Screen {
    Q_OBJECT
    Q_PROPERTY(QString izmax_data READ izmax_data NOTIFY resultados_changed)
    Q_PROPERTY(QString izmin_data READ izmin_data NOTIFY resultados_changed)
    Q_PROPERTY(QString Rzmin_data READ Rzmin_data NOTIFY resultados_changed)
    Q_PROPERTY(QString Rzmax_data READ Rzmax_data NOTIFY resultados_changed)
    Q_PROPERTY(QString Rs_data READ Rs_data NOTIFY resultados_changed)
    // Why no result is written ("" when the results stand): the supply at or below the Zener
    // voltage, or a negative rating or Zener voltage, leaves nothing to size.
    Q_PROPERTY(QString aviso READ aviso NOTIFY resultados_changed)
    // The rich text under the calculator.
    Q_PROPERTY(QString explicacao READ explicacao NOTIFY explicacao_changed)
    Q_PROPERTY(AnimationPlayer* anim READ anim CONSTANT)
    Q_PROPERTY(bool virgula READ virgula CONSTANT)
public:
    explicit diodo_zener_calc(const Context& c);

    void opened() override;

    Q_INVOKABLE void campo_text_changed(const QString& name, const QString& text);
    Q_INVOKABLE void result_2_released();
    Q_INVOKABLE void Formulas_released();
    Q_INVOKABLE void fechar_video_released();
    Q_INVOKABLE void medicoes_released();
    Q_INVOKABLE void animacao_released();
    Q_INVOKABLE void voltar_released();
    // "Build it and measure": the live Zener regulator, with this supply and series resistor.
    Q_INVOKABLE void montar_released();

    struct Resultados {
        QString izmax, izmin, rzmin, rzmax, rs;
        QString aviso;  // set, the five are empty
    };
    // The five texts for a power rating, a Zener voltage and a supply; a division by zero
    // writes "∞" (or "-∞") for an infinite result and "—" for an undefined one. A negative
    // rating or Zener voltage, or a supply at or below the Zener voltage, gives a message instead.
    static Resultados calcula(double pz, double vz, double vcc);
    // The series resistor: midway between the values at the largest and the smallest Zener current.
    static double resistor_serie(double pz, double vz, double vcc);

    QString izmax_data() const { return r_.izmax; }
    QString izmin_data() const { return r_.izmin; }
    QString Rzmin_data() const { return r_.rzmin; }
    QString Rzmax_data() const { return r_.rzmax; }
    QString Rs_data() const { return r_.rs; }
    QString aviso() const { return r_.aviso; }
    QString explicacao() const { return explicacao_; }
    AnimationPlayer* anim() { return &anim_; }
    bool virgula() const;

signals:
    void resultados_changed();
    void explicacao_changed();

private:
    Campos campos_{"Pz", "Vz", "Vcc"};
    Resultados r_;
    QString explicacao_;
    AnimationPlayer anim_;
};
