#pragma once
// The transformer bench: two windings, each with two ends and a centre tap, checked with the
// ohm ranges. Each winding shows its copper resistance; nothing passes from one to the other.
#include "tela_medicao_digital.h"

class medicoes_indutores : public Tela_medicao_digital {
    Q_OBJECT
    Q_PROPERTY(int escala_diodo READ escala_diodo NOTIFY escala_changed)
public:
    explicit medicoes_indutores(const Context& c);

    int escala_diodo() const { return escala_diodo_; }

signals:
    void escala_changed();

protected:
    void ajustes_scala() override;
    // `Atualiza_display`.
    void leitura() override;

private:
    int escala_diodo_ = 0;
};
