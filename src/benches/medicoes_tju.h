#pragma once
// The UJT bench: the junction between the emitter (`gate`) and either base, and the
// resistance between the two bases (`a1`, `a2`), on several resistance ranges. No trigger;
// the needle comes back from the 50 mark by its own animation.
#include "tela_medicao_analog.h"

class medicoes_tju : public Tela_medicao_analog {
    Q_OBJECT
    Q_PROPERTY(int escala_resist READ escala_resist NOTIFY estado_changed)
public:
    // What `anim_status` says is showing: nothing, the 50 mark, the 4 or the 0 mark.
    static constexpr int em_repouso = 0;
    static constexpr int no_50 = 1;
    static constexpr int no_4_ou_0 = 2;

    explicit medicoes_tju(const Context& c);

    int escala_resist() const { return escala_resist_; }

protected:
    std::optional<QStringList> textos_condicao() const override;
    void atualiza_disp() override;
    int status_no_zero() const override { return no_4_ou_0; }

private:
    void mostra(const QString& animacao, int status);
    int escala_resist_ = 0;
};
