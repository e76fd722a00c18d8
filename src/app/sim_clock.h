#pragma once
// Simulated time for scripts and tours: the QML animation clock moves 1/60 s per frame,
// in step with the Loop, so keyframe animations end exactly when the timers say.
#include <QAnimationDriver>

class Sim_clock : public QAnimationDriver {
public:
    explicit Sim_clock(QObject* parent = nullptr) : QAnimationDriver(parent) {}
    void advance_frame();
    qint64 elapsed() const override;

private:
    double ms_ = 0;
};
