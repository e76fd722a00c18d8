#pragma once
// The resistor bench: a 339 ohm resistor with two leads that either probe may touch.
#include "tela_medicao_digital.h"

#include <QStringList>
#include <optional>

class medicoes : public Tela_medicao_digital {
    Q_OBJECT
    Q_PROPERTY(int lado_esq READ lado_esq NOTIFY contatos_changed)
    Q_PROPERTY(int lado_dir READ lado_dir NOTIFY contatos_changed)
    Q_PROPERTY(double Multiplicador READ Multiplicador NOTIFY leitura_changed)
    Q_PROPERTY(double valor_leitura READ valor_leitura NOTIFY leitura_changed)
    // The bands drawn on the resistor, first on the left.
    Q_PROPERTY(QStringList faixas READ faixas NOTIFY faixas_changed)
    // The tolerance band, set apart on the right.
    Q_PROPERTY(QString tolerancia_cor READ tolerancia_cor NOTIFY faixas_changed)
public:
    static constexpr double resistencia = 339;

    // What the display shows for a resistor of `ohms` on the dial index, in the bench's format
    // (the range's multiple of the value, over range above the range); none off the ohm ranges.
    static std::optional<QString> texto_na_faixa(double ohms, int indice);
    // A practice round's resistor: its bands and the value the meter finds, by the rule above.
    void set_resistor_pratica(double ohms, const QStringList& faixas, const QString& tolerancia);
    QStringList faixas() const { return faixas_; }
    QString tolerancia_cor() const { return tolerancia_cor_; }

    explicit medicoes(const Context& c);

    int lado_esq() const { return flag(esq_); }
    int lado_dir() const { return flag(dir_); }
    double Multiplicador() const { return multiplicador_; }
    double valor_leitura() const { return valor_leitura_; }

signals:
    void leitura_changed();
    void faixas_changed();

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
    // Orange, orange, white, black: 339 ohms.
    QStringList faixas_{QStringLiteral("#f0861f"), QStringLiteral("#f0861f"), QStringLiteral("#f4f4ee"),
                        QStringLiteral("#161616")};
    QString tolerancia_cor_ = QStringLiteral("#7a4a21");  // brown: 1 %
    std::optional<double> valor_pratica_;
};
