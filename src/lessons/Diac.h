#pragma once
#include "licao.h"

// The DIAC lesson: a slider raises the voltage across a DIAC; past breakover the second
// reading falls to 0, as the DIAC conducts and the voltage across it collapses.
class Diac final : public Licao {
    Q_OBJECT
    // The knob `teste_diac/potenciometro`, in radians.
    Q_PROPERTY(double angle READ angle NOTIFY valores_changed)
    Q_PROPERTY(QString tensao1 READ tensao1 NOTIFY valores_changed)
    Q_PROPERTY(QString tensao READ tensao NOTIFY valores_changed)
    // Past breakover: the DIAC conducts and the lamp in series with it lights.
    Q_PROPERTY(bool conduz READ conduz NOTIFY valores_changed)
public:
    static constexpr double minimo = 0;
    static constexpr double maximo = 60;
    static constexpr double disparo = 31;  // from here on the second reading is 0

    explicit Diac(const Context& c);

    // The slider's value changed.
    Q_INVOKABLE void slider_value_changed(double v);

    double angle() const { return angle_; }
    QString tensao1() const { return tensao1_; }
    QString tensao() const { return tensao_; }
    bool conduz() const { return conduz_; }

signals:
    void valores_changed();

private:
    // What the layout shows until the slider first moves.
    double angle_ = -3.14;
    QString tensao1_ = QStringLiteral("0 V");
    QString tensao_ = QStringLiteral("0");
    bool conduz_ = false;
};
