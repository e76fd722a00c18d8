#pragma once
// The frame of the benches with the digital multimeter: the dial-change reaction, the stored
// knob angle `scala` and the recognition of the position by the meter's windows.
#include "mult_move.h"
#include "tela_medicao.h"

#include <optional>

class Tela_medicao_digital : public Tela_medicao {
    Q_OBJECT
    Q_PROPERTY(mult_move* multimetro READ multimetro CONSTANT)
    Q_PROPERTY(double scala READ scala NOTIFY scala_changed)
public:
    Tela_medicao_digital(const Context& c, const Arranjo& arranjo, const QString& video_url);

    mult_move* multimetro() { return &multimetro_; }
    const mult_move* multimetro() const { return &multimetro_; }
    double scala() const { return scala_; }
    QString display() const { return multimetro_.valor_leitura(); }

    // The position that the stored angle stands at; none at `A_20m` and index 9.
    std::optional<int> posicao() const { return mult_move::posicao_de(scala_); }
    bool em_off() const { return scala_ == mult_move::angulo_de(mult_move::indice_off); }

signals:
    void scala_changed();

protected:
    // While two tips touch one conductor on an ohm range or the diode test, the display shows
    // the short, whatever the bench writes.
    void escreve(const QString& texto) { multimetro_.set_valor_leitura(curto_no_visor().value_or(texto)); }
    std::optional<QString> curto_no_visor() const;
    void mostra_pontas_juntas() override;
    // After every turn of the knob: over range, the stored angle, then the position step.
    virtual void reacao_scala();

    // Knob to `off`, display " ", the angle stored.
    void abre_medidor() override;
    void move_medidor() override { multimetro_.process(); }
    QPointF jack_positivo() const override { return multimetro_.pos() + multimetro_.proton(); }
    QPointF jack_negativo() const override { return multimetro_.pos() + multimetro_.negativo(); }

private:
    void guarda_scala();
    mult_move multimetro_;
    double scala_ = 0;
};
