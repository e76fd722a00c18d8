#include "gerador.h"

#include "game_settings.h"
#include "platform/loop.h"

namespace gs = game_settings;

gerador::gerador(Loop& loop, std::uint64_t seed, QObject* parent)
    : QObject(parent), pos_(gs::gerador_pos), random_(seed),
      timer_(new Timer(loop, gs::gerador_interval, false, this)) {
    connect(timer_, &Timer::timeout, this, &gerador::tick);
    timer_->start(gs::first_pipe_seconds);
}

void gerador::tick() {
    const double offset = random_.real(gs::offset_min, gs::offset_max);
    emit criar(pos_ + QPointF(0, offset));
}
