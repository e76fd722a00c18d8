#pragma once
#include "licao.h"
#include "platform/animation_player.h"

// The variable-capacitor lesson, with a panel of pictures of real variable capacitors.
class capacitor_variavel final : public Licao {
    Q_OBJECT
    // "foto_in" / "foto_out": the pictures' panel.
    Q_PROPERTY(AnimationPlayer* anim READ anim CONSTANT)
public:
    explicit capacitor_variavel(const Context& c);

    Q_INVOKABLE void fotos_clic_released();
    Q_INVOKABLE void fechar_fotos_released();

    AnimationPlayer* anim() { return &anim_; }

private:
    AnimationPlayer anim_;
};
