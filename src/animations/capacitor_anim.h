#pragma once
// A capacitor charging through a push-button: while `liga` is held the switch is closed and
// "elet1" plays the charge; letting go opens it and puts the picture back to its first frame.
#include "core/screen.h"
#include "platform/animation_player.h"

#include <QPointF>
#include <QVariantList>

class capacitor_anim : public Screen {
    Q_OBJECT
    Q_PROPERTY(QPointF barra_liga READ barra_liga NOTIFY barra_changed)
    Q_PROPERTY(AnimationPlayer* anim READ anim CONSTANT)
public:
    // The bar as laid out (lifted off the contacts) and pressed onto them, in its group's units.
    static constexpr QPointF repouso{0, 0};
    static constexpr QPointF fechada{0, 55};
    // The charge's time constant, as a fraction of "elet1"'s length.
    static constexpr double tau = 0.2;

    explicit capacitor_anim(const Context& c);

    // Banner; remembers the bar; shows the first frame of "elet1".
    void opened() override;

    Q_INVOKABLE void liga_pressed();
    Q_INVOKABLE void liga_released();

    QPointF barra_liga() const { return barra_; }
    AnimationPlayer* anim() { return &anim_; }

    // Voltage and current of the charge at `t` (0 to 1 of "elet1"), each as a fraction of its top.
    Q_INVOKABLE double tensao(double t) const;
    Q_INVOKABLE double corrente(double t) const;
    // Either curve across a box of `largura` x `altura`, the top of the box being 1.
    Q_INVOKABLE QVariantList curva_tensao(double largura, double altura) const;
    Q_INVOKABLE QVariantList curva_corrente(double largura, double altura) const;

signals:
    void barra_changed();

private:
    void move_barra(QPointF p);

    QPointF barra_ = repouso;
    QPointF lembrada_ = repouso;
    AnimationPlayer anim_;
};
