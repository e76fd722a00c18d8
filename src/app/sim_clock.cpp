#include "sim_clock.h"

#include <cmath>

void Sim_clock::advance_frame() {
    ms_ += 1000.0 / 60.0;
    advance();
}

qint64 Sim_clock::elapsed() const { return qint64(std::llround(ms_)); }
