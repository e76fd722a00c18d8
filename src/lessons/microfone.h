#pragma once
#include "licao.h"
#include "platform/animation_player.h"

// The microphone lesson: a short drawn clip of a membrane moved by sound and its signal on a
// scope, and a panel with an amplifier circuit that slides in and out.
class microfone final : public Licao {
    Q_OBJECT
    // "Aop_in" / "Aop_out": the amplifier panel.
    Q_PROPERTY(AnimationPlayer* anim READ anim CONSTANT)
    // "clip": the screen's clip.
    Q_PROPERTY(AnimationPlayer* video READ video CONSTANT)
public:
    explicit microfone(const Context& c);

    Q_INVOKABLE void play_released();
    Q_INVOKABLE void circuito_released();
    Q_INVOKABLE void Aop_out_released();

    AnimationPlayer* anim() { return &anim_; }
    AnimationPlayer* video() { return &video_; }

private:
    AnimationPlayer anim_;
    AnimationPlayer video_;
};
