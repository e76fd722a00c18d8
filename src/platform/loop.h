#pragma once
// One owner of time: fed by the window's frames or by simulated time.
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class Loop;

// One-shot or repeating countdown, advanced only by the Loop.
class Timer : public QObject {
    Q_OBJECT
    Q_PROPERTY(double wait_time READ wait_time WRITE set_wait_time NOTIFY changed)
    Q_PROPERTY(bool one_shot READ one_shot WRITE set_one_shot NOTIFY changed)
    Q_PROPERTY(double time_left READ time_left NOTIFY changed)
    Q_PROPERTY(bool running READ running NOTIFY changed)
public:
    Timer(Loop& loop, double wait_time, bool one_shot, QObject* parent);
    ~Timer() override;

    // Starts (or restarts) from the full interval, or from `seconds` when given.
    Q_INVOKABLE void start(double seconds = -1);
    Q_INVOKABLE void stop();
    double time_left() const { return running_ ? left_ : 0.0; }
    bool running() const { return running_; }
    bool is_stopped() const { return !running_; }
    double wait_time() const { return wait_; }
    void set_wait_time(double s);
    bool one_shot() const { return one_shot_; }
    void set_one_shot(bool v);

signals:
    void timeout();
    void changed();

private:
    friend class Loop;
    void tick(double dt);
    Loop* loop_;
    double wait_;
    bool one_shot_;
    bool running_ = false;
    double left_ = 0;
};

class Loop : public QObject {
    Q_OBJECT
public:
    static constexpr double step = 1.0 / 60.0;

    explicit Loop(QObject* parent = nullptr);
    ~Loop() override;

    using Work = std::function<void(double)>;
    // Whether work has something to do in the frames to come; none: always.
    using Busy = std::function<bool()>;
    // Work bound to an owner stops by itself when the owner is destroyed.
    void add_frame_work(QObject* owner, Work work, Busy busy = {});
    void add_fixed_work(QObject* owner, Work work, Busy busy = {});
    // Hooks run at the end of every frame (overlap reports, then pending screen changes).
    void add_end_of_frame(QObject* owner, std::function<void()> work);
    // In real time the Loop also runs while this holds (input held down, for instance).
    void add_keep_awake(QObject* owner, Busy busy);

    // One frame of `dt` seconds: due timers, fixed 60 Hz steps, per-frame work, end-of-frame hooks.
    void advance(double dt);

    // Real time: Qt's animation clock feeds the loop, in step with the layouts' animations. The
    // Loop sleeps (no ticks, no wake-ups) once no timer runs, no work is busy and nothing keeps it
    // awake for `quiet_frames` frames in a row; a timer started, or wake(), starts it again.
    void run_real_time();
    void stop_real_time();
    // Something happened (input, a screen change): the Loop runs again, if it slept.
    void wake();
    bool asleep() const { return feed_ && asleep_; }
    static constexpr int quiet_frames = 30;

    double now() const { return now_; }
    quint64 frames() const { return frames_; }

signals:
    void frame_done();

private:
    friend class Timer;
    struct Entry {
        QPointer<QObject> owner;
        Work work;
        Busy busy;
    };
    struct Hook {
        QPointer<QObject> owner;
        std::function<void()> work;
    };
    static void prune(std::vector<Entry>& v);
    bool needs_frames() const;
    void settle_real_time();
    void register_timer(Timer* t);
    void unregister_timer(Timer* t);

    std::vector<Timer*> timers_;
    std::vector<Entry> frame_;
    std::vector<Entry> fixed_;
    std::vector<Hook> end_;
    std::vector<Entry> keep_awake_;
    double acc_ = 0;
    double now_ = 0;
    quint64 frames_ = 0;
    class Real_time_feed* feed_ = nullptr;
    bool asleep_ = false;
    int quiet_ = 0;
};
