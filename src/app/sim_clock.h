#pragma once
// Simulated time for scripts and tours: the QML animation clock moves 1/60 s per frame,
// in step with the Loop, so keyframe animations end exactly when the timers say.
#include <QAnimationDriver>

class Sim_clock : public QAnimationDriver {
public:
    explicit Sim_clock(QObject* parent = nullptr) : QAnimationDriver(parent) {}
    void advance_frame();
    // Time since the driver last started, as Qt's own driver counts it.
    qint64 elapsed() const override;

protected:
    void start() override;

private:
    double ms_ = 0;
    double start_ms_ = 0;
    // Keeps Qt's animation timer ticking through still spells: restarted after one, it would
    // let the next animation jump over the spell and end at once.
    class QVariantAnimation* pulso_ = nullptr;
};
