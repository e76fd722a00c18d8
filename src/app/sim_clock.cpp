#include "sim_clock.h"

#include <QVariantAnimation>
#include <cmath>

void Sim_clock::advance_frame() {
    if (!pulso_) {
        pulso_ = new QVariantAnimation(this);
        pulso_->setStartValue(0);
        pulso_->setEndValue(1);
        pulso_->setDuration(1000);
        pulso_->setLoopCount(-1);
        pulso_->start();
    }
    ms_ += 1000.0 / 60.0;
    advance();
}

qint64 Sim_clock::elapsed() const { return qint64(std::llround(ms_ - start_ms_)); }

void Sim_clock::start() {
    start_ms_ = ms_;
    QAnimationDriver::start();
}
