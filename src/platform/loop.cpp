#include "loop.h"

#include <QAbstractAnimation>
#include <QElapsedTimer>
#include <algorithm>

Timer::Timer(Loop& loop, double wait_time, bool one_shot, QObject* parent)
    : QObject(parent), loop_(&loop), wait_(wait_time), one_shot_(one_shot) {
    loop_->register_timer(this);
}

Timer::~Timer() {
    if (loop_) loop_->unregister_timer(this);
}

void Timer::start(double seconds) {
    left_ = seconds > 0 ? seconds : wait_;
    running_ = true;
    if (loop_) loop_->wake();
    emit changed();
}

void Timer::stop() {
    if (!running_) return;
    running_ = false;
    left_ = 0;
    emit changed();
}

void Timer::set_wait_time(double s) {
    wait_ = s;
    emit changed();
}

void Timer::set_one_shot(bool v) {
    one_shot_ = v;
    emit changed();
}

void Timer::tick(double dt) {
    if (!running_) return;
    left_ -= dt;
    // Tolerance so that 60 frames of 1/60 s make exactly one second.
    if (left_ > 1e-9) {
        emit changed();
        return;
    }
    if (one_shot_) {
        running_ = false;
        left_ = 0;
    } else {
        left_ = wait_ > 0 ? std::max(wait_ + left_, 1e-9) : 0;
    }
    emit changed();
    emit timeout();
}

// Real time rides on Qt's animation clock: the Loop advances in the same tick, and by the same
// time, as the layouts' animations, so one window frame shows both; a clock of its own would
// make the window draw up to twice as many frames as the screen shows. The animation clock runs
// at the display's rate where the renderer paces it, else on a 16 ms timer.
class Real_time_feed : public QAbstractAnimation {
public:
    explicit Real_time_feed(Loop* loop) : QAbstractAnimation(loop), loop_(loop) { resume(); }
    int duration() const override { return -1; }
    // Time counts again from now: the time slept is nobody's frame.
    void resume() {
        last_ms_ = 0;
        since_resume_.start();
        start();
    }

protected:
    void updateCurrentTime(int ms) override {
        double dt = (ms - last_ms_) / 1000.0;
        last_ms_ = ms;
        // Qt's clocks count from their restart; one that went on counting while the Loop slept
        // would hand the whole sleep to the first frame. That frame is at most the real time
        // since the resume, and a frame.
        if (dt > 0 && since_resume_.isValid()) {
            dt = std::min(dt, since_resume_.elapsed() / 1000.0 + Loop::step);
            since_resume_.invalidate();
        }
        // A stalled process must not replay minutes of work in one frame.
        loop_->advance(std::min(dt, 0.25));
    }

private:
    Loop* loop_;
    int last_ms_ = 0;
    QElapsedTimer since_resume_;
};

Loop::Loop(QObject* parent) : QObject(parent) {}

Loop::~Loop() {
    for (Timer* t : timers_)
        if (t) t->loop_ = nullptr;
}

void Loop::register_timer(Timer* t) { timers_.push_back(t); }

void Loop::unregister_timer(Timer* t) {
    auto it = std::find(timers_.begin(), timers_.end(), t);
    if (it != timers_.end()) *it = nullptr;  // compacted after the frame; safe during a tick
}

void Loop::add_frame_work(QObject* owner, Work work, Busy busy) {
    frame_.push_back({owner, std::move(work), std::move(busy)});
    wake();
}
void Loop::add_fixed_work(QObject* owner, Work work, Busy busy) {
    fixed_.push_back({owner, std::move(work), std::move(busy)});
    wake();
}
void Loop::add_keep_awake(QObject* owner, Busy busy) { keep_awake_.push_back({owner, {}, std::move(busy)}); }
void Loop::add_end_of_frame(QObject* owner, std::function<void()> work) {
    end_.push_back({owner, std::move(work)});
}

void Loop::prune(std::vector<Entry>& v) {
    v.erase(std::remove_if(v.begin(), v.end(), [](const Entry& e) { return e.owner.isNull(); }), v.end());
}

void Loop::advance(double dt) {
    if (dt < 0) dt = 0;
    now_ += dt;
    ++frames_;

    // Timers started while this frame fires others wait for the next frame.
    const std::vector<Timer*> due = timers_;
    for (Timer* t : due) {
        if (std::find(timers_.begin(), timers_.end(), t) == timers_.end() || !t) continue;
        t->tick(dt);
    }
    timers_.erase(std::remove(timers_.begin(), timers_.end(), nullptr), timers_.end());

    acc_ += dt;
    int steps = 0;
    while (acc_ + 1e-9 >= step && steps < 8) {
        acc_ -= step;
        ++steps;
        prune(fixed_);
        const auto work = fixed_;
        for (const Entry& e : work)
            if (e.owner) e.work(step);
    }
    if (steps == 8) acc_ = 0;

    prune(frame_);
    const auto work = frame_;
    for (const Entry& e : work)
        if (e.owner) e.work(dt);

    end_.erase(std::remove_if(end_.begin(), end_.end(), [](const Hook& h) { return h.owner.isNull(); }),
               end_.end());
    const auto hooks = end_;
    for (const Hook& h : hooks)
        if (h.owner) h.work();
    emit frame_done();
    settle_real_time();
}

bool Loop::needs_frames() const {
    for (const Timer* t : timers_)
        if (t && t->running()) return true;
    auto busy = [](const std::vector<Entry>& v) {
        return std::any_of(v.begin(), v.end(), [](const Entry& e) { return e.owner && (!e.busy || e.busy()); });
    };
    return busy(frame_) || busy(fixed_) ||
           std::any_of(keep_awake_.begin(), keep_awake_.end(), [](const Entry& e) { return e.owner && e.busy(); });
}

void Loop::settle_real_time() {
    if (!feed_ || asleep_) return;
    if (needs_frames()) {
        quiet_ = 0;
        return;
    }
    // A few quiet frames first: what the last input or change set going shows itself in them.
    if (++quiet_ < quiet_frames) return;
    asleep_ = true;
    feed_->stop();
}

void Loop::wake() {
    quiet_ = 0;
    if (!feed_ || !asleep_) return;
    asleep_ = false;
    feed_->resume();
}

void Loop::run_real_time() {
    if (!feed_) {
        asleep_ = false;
        quiet_ = 0;
        feed_ = new Real_time_feed(this);
    } else {
        wake();
    }
}

void Loop::stop_real_time() {
    delete feed_;
    feed_ = nullptr;
    asleep_ = false;
}
