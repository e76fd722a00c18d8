#pragma once
// The resistor bench: a 339 ohm resistor with two leads that either probe may touch.
#include "tela_medicao_digital.h"

class medicoes : public Tela_medicao_digital {
    Q_OBJECT
    Q_PROPERTY(int lado_esq READ lado_esq NOTIFY contatos_changed)
    Q_PROPERTY(int lado_dir READ lado_dir NOTIFY contatos_changed)
    Q_PROPERTY(double Multiplicador READ Multiplicador NOTIFY leitura_changed)
    Q_PROPERTY(double valor_leitura READ valor_leitura NOTIFY leitura_changed)
public:
    static constexpr double resistencia = 339;

    explicit medicoes(const Context& c);

    int lado_esq() const { return flag(esq_); }
    int lado_dir() const { return flag(dir_); }
    double Multiplicador() const { return multiplicador_; }
    double valor_leitura() const { return valor_leitura_; }

signals:
    void leitura_changed();

protected:
    // Either probe sets the flag; whatever entered, the position step runs.
    void inicio_contato(int terminal, const QStringList& groups) override;
    // Over range unless off; then the position step.
    void fim_contato(int terminal, const QStringList& groups) override;
    void ajustes_scala() override;
    // `_leitura`: 339 times the range multiplier, shown when both leads are touched.
    void leitura() override;

private:
    int esq_;
    int dir_;
    double multiplicador_ = 0;
    double valor_leitura_ = resistencia;
};
