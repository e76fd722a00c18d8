#pragma once
// The aeroplane: a dynamic body that falls under gravity and flaps upward on "touch".
#include "platform/animation_player.h"

#include <QObject>
#include <QPointF>
#include <functional>

class Mundo;
class b2Body;

class felpudo : public QObject {
    Q_OBJECT
    Q_PROPERTY(double x READ x NOTIFY moved)
    Q_PROPERTY(double y READ y NOTIFY moved)
    Q_PROPERTY(double angle READ angle NOTIFY moved)
    Q_PROPERTY(AnimationPlayer* anim READ anim CONSTANT)
public:
    // `may_fly` says whether a flap counts (only while the game is being played).
    felpudo(Mundo& mundo, std::function<bool()> may_fly, QObject* parent = nullptr);
    ~felpudo() override;

    // The input action "touch" was pressed.
    void touch_pressed();
    // An impulse (mass x screen units / s) at the centre.
    void apply_impulse(QPointF impulse);
    // The engine hum and the flap sound.
    void stop_sounds();
    // Takes the body's place after a physics step.
    void sync();

    double x() const { return pos_.x(); }
    double y() const { return pos_.y(); }
    // Nose up while climbing, down while falling (radians, clockwise).
    double angle() const { return angle_; }
    QPointF velocity() const;
    double mass() const;
    b2Body* body() const { return body_; }
    AnimationPlayer* anim() { return &anim_; }

signals:
    void moved();
    void flapped();
    void play_sound(const QString& name);
    void stop_sound(const QString& name);

private:
    Mundo& mundo_;
    std::function<bool()> may_fly_;
    b2Body* body_;
    QPointF pos_;
    double angle_ = 0;
    AnimationPlayer anim_;
};
