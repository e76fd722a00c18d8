#pragma once
// The pipe generator: a point right of the field that asks for a pipe at every tick of its timer,
// a random height above or below it.
#include "platform/random.h"

#include <QObject>
#include <QPointF>
#include <cstdint>

class Loop;
class Timer;

class gerador : public QObject {
    Q_OBJECT
    Q_PROPERTY(double x READ x CONSTANT)
    Q_PROPERTY(double y READ y CONSTANT)
public:
    // Its own random source starts from `seed`; the timer runs from the start, its first tick
    // after `first_pipe_seconds`, then one every interval.
    gerador(Loop& loop, std::uint64_t seed, QObject* parent = nullptr);

    double x() const { return pos_.x(); }
    double y() const { return pos_.y(); }
    Timer* timer() const { return timer_; }

signals:
    // Where the next pipe's gap goes.
    void criar(QPointF at);

private:
    void tick();
    QPointF pos_;
    Random random_;
    Timer* timer_;
};
