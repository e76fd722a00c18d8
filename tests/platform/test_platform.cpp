// Time, navigation, overlaps, input and numbers: the toolkit layer on its own.
#include "platform/animation_player.h"
#include "platform/input.h"
#include "platform/loop.h"
#include "platform/navigator.h"
#include "platform/numbers.h"
#include "platform/overlap.h"
#include "platform/random.h"
#include "platform/save_storage.h"

#include <QAnimationDriver>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <limits>

namespace {

// A page that writes what happens to it into a shared log.
class Probe_page : public Page {
public:
    Probe_page(QStringList& log, QString name) : log_(log), name_(std::move(name)) {}
    ~Probe_page() override { log_ << name_ + ":destroyed"; }
    void opened() override { log_ << name_ + ":opened"; }
    void leaving() override { log_ << name_ + ":leaving"; }
    void back_key() override {
        log_ << name_ + ":back";
        Page::back_key();
    }
    void process(double) override { ++frames; }
    void physics_process(double) override { ++steps; }
    int frames = 0, steps = 0;

private:
    QStringList& log_;
    QString name_;
};

// An animation clock moved by hand, standing in for the window's. As Qt's own clocks do, it counts
// from its latest start: Qt stops it while no animation runs.
class Hand_clock : public QAnimationDriver {
public:
    void tick() {
        ms_ += 16;
        if (isRunning()) advance();
    }
    qint64 elapsed() const override { return ms_ - origin_; }
    void start() override {
        origin_ = ms_;
        QAnimationDriver::start();
    }

private:
    qint64 ms_ = 0;
    qint64 origin_ = 0;
};

// A clock that counts from its first start and ticks even while stopped, unlike Qt's own.
class Counting_clock : public QAnimationDriver {
public:
    void tick_events() {
        QCoreApplication::processEvents();
        ms_ += 16;
        advance();
    }
    qint64 elapsed() const override { return ms_; }

private:
    qint64 ms_ = 0;
};

// Ticks of the clock after the events that start a (re)started animation clock's timer.
void ticks(Hand_clock& clock, int n) {
    for (int i = 0; i < n; ++i) {
        QCoreApplication::processEvents();
        for (int k = 0; k < 3 && !clock.isRunning(); ++k) QCoreApplication::processEvents();
        clock.tick();
    }
}

}  // namespace

class Test_platform : public QObject {
    Q_OBJECT

    QStringList log;

    void add_pages(Navigator& nav) {
        for (const char* id : {"a", "b", "c"}) {
            const QString name = QString::fromLatin1(id);
            nav.add({name, [this, name] { return new Probe_page(log, name); }, QUrl(),
                     name == "b" ? QStringLiteral("a") : QString()});
        }
    }

private slots:
    void init() { log.clear(); }

    // --- Real time ---
    // The Loop advances in the ticks of Qt's animation clock and never between them, so the window
    // draws the Loop's changes and the layouts' animations in one frame instead of two.
    void real_time_rides_on_the_animation_clock() {
        Hand_clock clock;
        clock.install();
        Loop loop;
        QObject owner;
        Timer t(loop, 5 * 0.016, true, &owner);
        QSignalSpy fired(&t, &Timer::timeout);
        int frames = 0;
        connect(&loop, &Loop::frame_done, [&frames] { ++frames; });
        loop.run_real_time();
        t.start();
        QTest::qWait(150);  // a clock of its own would have advanced about nine times by now
        const int idle = frames;
        QVERIFY2(idle <= 1, qPrintable(QString::number(idle)));  // at most the start
        for (int i = 0; i < 4; ++i) clock.tick();
        QCOMPARE(frames - idle, 4);
        QCOMPARE(fired.count(), 0);
        clock.tick();
        QCOMPARE(fired.count(), 1);  // measured time: five ticks of 16 ms
        loop.stop_real_time();
        clock.tick();
        QCOMPARE(frames - idle, 5);
    }

    // A still screen costs no wake-ups: with no timer running, no busy work and nothing held, the
    // Loop stops after a few quiet frames, and a tick of the clock no longer advances it.
    void real_time_loop_sleeps_when_nothing_needs_a_frame() {
        Hand_clock clock;
        clock.install();
        Loop loop;
        int frames = 0;
        connect(&loop, &Loop::frame_done, [&frames] { ++frames; });
        {
            QObject owner;
            loop.add_frame_work(&owner, [](double) {});  // no word on being busy: always busy
            loop.run_real_time();
            ticks(clock, 3 * Loop::quiet_frames);
            QVERIFY(!loop.asleep());
        }
        ticks(clock, Loop::quiet_frames + 1);
        QVERIFY(loop.asleep());
        const int slept = frames;
        ticks(clock, 100);
        QCOMPARE(frames, slept);
        // Held input keeps it awake for as long as it holds.
        bool held = true;
        QObject input;
        loop.add_keep_awake(&input, [&held] { return held; });
        loop.wake();
        QVERIFY(!loop.asleep());
        ticks(clock, 3 * Loop::quiet_frames);
        QVERIFY(!loop.asleep());
        QVERIFY(frames >= slept + 3 * Loop::quiet_frames);
        held = false;
        ticks(clock, Loop::quiet_frames + 1);
        QVERIFY(loop.asleep());
        loop.stop_real_time();
    }

    // A timer started while the Loop slept wakes it and fires after its interval, not earlier for
    // the time slept nor later; a repeating one keeps the Loop awake and keeps its count.
    void timer_started_after_the_loop_slept_fires_on_time() {
        Hand_clock clock;
        clock.install();
        Loop loop;
        loop.run_real_time();
        ticks(clock, Loop::quiet_frames + 1);
        QVERIFY(loop.asleep());
        ticks(clock, 500);  // eight seconds asleep
        QObject owner;
        Timer once(loop, 5 * 0.016, true, &owner);
        QSignalSpy fired(&once, &Timer::timeout);
        once.start();
        QVERIFY(!loop.asleep());
        ticks(clock, 4);
        QCOMPARE(fired.count(), 0);
        QVERIFY(once.time_left() > 0.01);
        ticks(clock, 1);
        QCOMPARE(fired.count(), 1);

        Timer again(loop, 10 * 0.016, false, &owner);
        QSignalSpy repeats(&again, &Timer::timeout);
        ticks(clock, Loop::quiet_frames + 1);
        QVERIFY(loop.asleep());
        again.start();
        ticks(clock, 200);
        QVERIFY(!loop.asleep());
        QCOMPARE(repeats.count(), 20);
        again.stop();
        ticks(clock, Loop::quiet_frames + 1);
        QVERIFY(loop.asleep());
        loop.stop_real_time();
    }

    // A clock that goes on counting while no animation runs (as custom clocks may) must not hand
    // the time slept to the first frame after the Loop wakes.
    void a_clock_that_counted_through_the_sleep_does_not_make_a_timer_early() {
        Counting_clock clock;
        clock.install();
        Loop loop;
        loop.run_real_time();
        for (int i = 0; i < Loop::quiet_frames + 1; ++i) clock.tick_events();
        QVERIFY(loop.asleep());
        for (int i = 0; i < 500; ++i) clock.tick_events();
        QObject owner;
        Timer once(loop, 5 * 0.016, true, &owner);
        QSignalSpy fired(&once, &Timer::timeout);
        once.start();
        for (int i = 0; i < 3; ++i) clock.tick_events();
        QCOMPARE(fired.count(), 0);
        for (int i = 0; i < 3; ++i) clock.tick_events();
        QCOMPARE(fired.count(), 1);
        loop.stop_real_time();
    }

    // The same on Qt's own animation clock and real time: a timer started after a long sleep does
    // not fire before its interval (the time slept is counted as nobody's).
    void timer_after_a_real_sleep_waits_its_interval() {
        Loop loop;
        loop.run_real_time();
        QTRY_VERIFY_WITH_TIMEOUT(loop.asleep(), 5000);
        QTest::qWait(400);
        QObject owner;
        Timer t(loop, 0.2, true, &owner);
        QElapsedTimer since;
        qint64 fired_at = -1;
        connect(&t, &Timer::timeout, [&] { fired_at = since.elapsed(); });
        since.start();
        t.start();
        QTRY_VERIFY_WITH_TIMEOUT(fired_at >= 0, 5000);
        QVERIFY2(fired_at >= 200 - 17, qPrintable(QString::number(fired_at)));
        loop.stop_real_time();
    }

    // A page whose frames come to the bases lets the Loop sleep; one with frame work of its own
    // keeps it running and gets every frame.
    void a_page_with_frame_work_keeps_the_loop_awake() {
        Hand_clock clock;
        clock.install();
        Loop loop;
        Navigator nav(loop, nullptr);
        add_pages(nav);
        nav.add({QStringLiteral("still"), [] { return new Page; }, QUrl(), {}});
        loop.run_real_time();
        nav.change_to(QStringLiteral("still"));
        nav.apply_pending();
        ticks(clock, Loop::quiet_frames + 1);
        QVERIFY(!nav.current()->wants_frames());
        QVERIFY(loop.asleep());
        nav.change_to(QStringLiteral("a"));
        nav.apply_pending();
        QVERIFY(!loop.asleep());
        ticks(clock, 3 * Loop::quiet_frames);
        QVERIFY(!loop.asleep());
        auto* a = static_cast<Probe_page*>(nav.current());
        QVERIFY(a->wants_frames());
        QVERIFY(a->frames >= 3 * Loop::quiet_frames);
        nav.change_to(QStringLiteral("still"));
        nav.apply_pending();
        ticks(clock, Loop::quiet_frames + 2);
        QVERIFY(loop.asleep());
        loop.stop_real_time();
    }

    // --- Timers on simulated time ---
    void one_shot_fires_once_after_its_interval() {
        Loop loop;
        QObject owner;
        Timer t(loop, 1.0, true, &owner);
        QSignalSpy fired(&t, &Timer::timeout);
        t.start();
        for (int i = 0; i < 59; ++i) loop.advance(Loop::step);
        QCOMPARE(fired.count(), 0);
        QVERIFY(t.time_left() > 0 && t.time_left() < 0.02);
        loop.advance(Loop::step);
        QCOMPARE(fired.count(), 1);
        QVERIFY(t.is_stopped());
        for (int i = 0; i < 120; ++i) loop.advance(Loop::step);
        QCOMPARE(fired.count(), 1);
        QCOMPARE(t.time_left(), 0.0);
    }

    void repeating_timer_keeps_its_rhythm_and_stops() {
        Loop loop;
        Timer t(loop, 0.5, false, nullptr);
        QSignalSpy fired(&t, &Timer::timeout);
        t.start();
        for (int i = 0; i < 180; ++i) loop.advance(Loop::step);  // 3 s
        QCOMPARE(fired.count(), 6);
        t.stop();
        for (int i = 0; i < 60; ++i) loop.advance(Loop::step);
        QCOMPARE(fired.count(), 6);
    }

    void restart_begins_from_the_full_interval() {
        Loop loop;
        Timer t(loop, 1.0, true, nullptr);
        QSignalSpy fired(&t, &Timer::timeout);
        t.start();
        for (int i = 0; i < 45; ++i) loop.advance(Loop::step);
        t.start();
        for (int i = 0; i < 45; ++i) loop.advance(Loop::step);
        QCOMPARE(fired.count(), 0);
        for (int i = 0; i < 15; ++i) loop.advance(Loop::step);
        QCOMPARE(fired.count(), 1);
    }

    void timer_destroyed_in_another_timers_handler_is_safe() {
        Loop loop;
        auto* a = new Timer(loop, 0.1, true, nullptr);
        auto* b = new Timer(loop, 0.1, true, nullptr);
        QSignalSpy fired_b(b, &Timer::timeout);
        QObject::connect(a, &Timer::timeout, [&] { delete b; });
        a->start();
        b->start();
        for (int i = 0; i < 12; ++i) loop.advance(Loop::step);
        QCOMPARE(fired_b.count(), 0);
        delete a;
    }

    void fixed_steps_run_at_60_hz_whatever_the_frame_rate() {
        Loop loop;
        QObject owner;
        int steps = 0, frames = 0;
        loop.add_fixed_work(&owner, [&](double dt) {
            QCOMPARE(dt, Loop::step);
            ++steps;
        });
        loop.add_frame_work(&owner, [&](double) { ++frames; });
        for (int i = 0; i < 30; ++i) loop.advance(1.0 / 30);  // a 30 Hz display, one second
        QCOMPARE(frames, 30);
        QCOMPARE(steps, 60);
    }

    void work_stops_with_its_owner() {
        Loop loop;
        int runs = 0;
        auto* owner = new QObject;
        loop.add_frame_work(owner, [&](double) { ++runs; });
        loop.advance(Loop::step);
        delete owner;
        loop.advance(Loop::step);
        QCOMPARE(runs, 1);
    }

    // --- Navigator ---
    void change_is_deferred_and_the_last_request_wins() {
        Loop loop;
        Navigator nav(loop, nullptr);
        add_pages(nav);
        nav.change_to("a");
        QCOMPARE(nav.current_id(), QString());
        nav.change_to("b");
        nav.change_to("c");
        QCoreApplication::processEvents();
        QCOMPARE(nav.current_id(), QString("c"));
        QCOMPARE(log, QStringList{"c:opened"});
    }

    void leaving_comes_before_the_old_screen_goes_and_the_new_opens() {
        Loop loop;
        Navigator nav(loop, nullptr);
        add_pages(nav);
        nav.change_to("a");
        nav.apply_pending();
        nav.change_to("b");
        loop.advance(Loop::step);  // the end of a frame applies it too
        QCOMPARE(log, (QStringList{"a:opened", "a:leaving", "a:destroyed", "b:opened"}));
    }

    void asking_for_the_open_screen_rebuilds_it() {
        Loop loop;
        Navigator nav(loop, nullptr);
        add_pages(nav);
        nav.change_to("a");
        nav.apply_pending();
        Page* first = nav.current();
        QPointer<Page> watch(first);
        nav.reload();
        nav.apply_pending();
        QVERIFY(watch.isNull());
        QCOMPARE(log, (QStringList{"a:opened", "a:leaving", "a:destroyed", "a:opened"}));
    }

    void unknown_screen_is_refused() {
        Loop loop;
        Navigator nav(loop, nullptr);
        add_pages(nav);
        nav.change_to("a");
        nav.apply_pending();
        QTest::ignoreMessage(QtWarningMsg, "No screen named nowhere");
        nav.change_to("nowhere");
        nav.apply_pending();
        QCOMPARE(nav.current_id(), QString("a"));
    }

    void open_screen_gets_frames_and_steps_until_it_goes() {
        Loop loop;
        Navigator nav(loop, nullptr);
        add_pages(nav);
        nav.change_to("a");
        nav.apply_pending();
        auto* page = static_cast<Probe_page*>(nav.current());
        for (int i = 0; i < 10; ++i) loop.advance(Loop::step);
        QCOMPARE(page->frames, 10);
        QCOMPARE(page->steps, 10);
    }

    void back_key_quits_while_the_automatic_quit_is_on() {
        Loop loop;
        Navigator nav(loop, nullptr);
        nav.set_record_quit(true);
        add_pages(nav);
        nav.change_to("b");
        nav.apply_pending();
        nav.back_key();
        QVERIFY(nav.quit_requested());
        QCOMPARE(log, QStringList{"b:opened"});  // the screen never saw it
    }

    void back_key_goes_to_the_target_once_the_automatic_quit_is_off() {
        Loop loop;
        Navigator nav(loop, nullptr);
        nav.set_record_quit(true);
        add_pages(nav);
        nav.set_auto_quit(false);
        nav.change_to("b");
        nav.apply_pending();
        nav.back_key();
        nav.apply_pending();
        QCOMPARE(nav.current_id(), QString("a"));
        nav.back_key();  // "a" has no target: ignored
        nav.apply_pending();
        QCOMPARE(nav.current_id(), QString("a"));
        QVERIFY(!nav.quit_requested());
    }

    // --- Overlaps ---
    void overlaps_report_exits_before_entries() {
        Overlap_world world;
        QQuickItem root;
        auto make = [&](const char* name, QRectF r, QStringList groups) {
            auto* a = new OverlapArea(&root);
            a->setObjectName(name);
            a->set_groups(groups);
            a->setPosition(r.topLeft());
            a->setSize(r.size());
            world.add(a);
            return a;
        };
        OverlapArea* left = make("left", {0, 0, 50, 50}, {});
        OverlapArea* right = make("right", {100, 0, 50, 50}, {});
        OverlapArea* probe = make("probe", {10, 10, 10, 10}, {"ponteira_Verm"});
        QStringList events;
        for (OverlapArea* a : {left, right}) {
            connect(a, &OverlapArea::area_entered, this,
                    [&events, a](OverlapArea* o) { events << a->objectName() + "+" + o->objectName(); });
            connect(a, &OverlapArea::area_exited, this,
                    [&events, a](OverlapArea* o) { events << a->objectName() + "-" + o->objectName(); });
        }
        world.update();
        QCOMPARE(events, QStringList{"left+probe"});
        world.update();  // resting on it reports nothing
        QCOMPARE(events.size(), 1);
        probe->setPosition({110, 10});  // jumps straight to the other terminal
        world.update();
        QCOMPARE(events, (QStringList{"left+probe", "left-probe", "right+probe"}));
        probe->setVisible(false);  // a hidden area takes no part
        world.update();
        QCOMPARE(events.last(), QString("right-probe"));
        delete probe;
        delete left;
        delete right;
    }

    // --- Animations by name ---
    void animation_player_logs_and_reports_only_the_current_end() {
        AnimationPlayer p;
        QSignalSpy done(&p, &AnimationPlayer::finished);
        QCOMPARE(p.current(), QString());
        p.play("Config_in");
        p.play("Config_out");
        p.report_finished("Config_in");  // superseded: not the current one
        QCOMPARE(done.count(), 0);
        p.report_finished("Config_out");
        QCOMPARE(done.count(), 1);
        QCOMPARE(p.animation_log(), QString("Config_in,Config_out"));
        QVERIFY(!p.playing());
    }

    // --- Input actions ---
    void actions_follow_their_bindings() {
        Input in;
        QSignalSpy pressed(&in, &Input::action_pressed);
        QSignalSpy back(&in, &Input::back_key);
        in.press_key(Qt::Key_Space);
        QVERIFY(in.is_pressed("touch"));
        QVERIFY(!in.is_pressed("left_click"));
        in.press_button(Qt::LeftButton);
        QVERIFY(in.is_pressed("left_click"));
        in.release_key(Qt::Key_Space);
        QVERIFY(in.is_pressed("touch"));  // still held by the button
        in.release_button(Qt::LeftButton);
        QVERIFY(!in.is_pressed("touch"));
        in.press_key(Qt::Key_Home);
        QVERIFY(in.is_pressed("voltar"));
        QCOMPARE(pressed.count(), 3);  // touch, left_click, voltar
        in.press_key(Qt::Key_Escape);
        in.press_key(Qt::Key_Back);
        in.press_button(Qt::BackButton);
        QCOMPARE(back.count(), 3);
    }

    // --- Number text ---
    void number_text_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 470.0 << "470";
        QTest::newRow("negative whole") << -200.0 << "-200";
        QTest::newRow("one decimal") << 4.7 << "4.7";
        QTest::newRow("a third") << 1.0 / 3 << "0.333333";
        QTest::newRow("two thirds rounds up") << 2.0 / 3 << "0.666667";
        QTest::newRow("47 x 0.01") << 47 * 0.01 << "0.47";
        QTest::newRow("1.3 / 0.01") << 1.3 / 0.01 << "130";
        QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << "0.3";
        QTest::newRow("tiny negative is zero, not -0") << -0.0000001 << "0";
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("sixth decimal kept") << 0.000001 << "0.000001";
        QTest::newRow("below the sixth decimal") << 0.0000004 << "0";
        QTest::newRow("negative fraction") << -2.5 << "-2.5";
        QTest::newRow("large") << 33000000000.0 << "33000000000";
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "\u221e";
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "?";
    }
    void number_text() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(num_text(value), text);
    }

    void largest_double_is_written_whole() {
        const QString s = num_text(std::numeric_limits<double>::max());
        QCOMPARE(s.size(), 309);
        QVERIFY(s.startsWith("17976931348623157"));
    }

    // --- Number reading ---
    void read_real_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("whole") << "12" << 12.0;
        QTest::newRow("decimals") << "4.7" << 4.7;
        QTest::newRow("sign") << "-3.5" << -3.5;
        QTest::newRow("plus") << "+2" << 2.0;
        QTest::newRow("trailing text") << "12abc" << 12.0;
        QTest::newRow("leading text") << "abc12" << 0.0;
        QTest::newRow("double sign") << "--5" << 0.0;
        QTest::newRow("lone point") << "." << 0.0;
        QTest::newRow("point first") << ".5" << 0.5;
        QTest::newRow("second point ends it") << "1.2.3" << 1.2;
        QTest::newRow("no exponent") << "1e999" << 1.0;
        QTest::newRow("nan is text") << "nan" << 0.0;
        QTest::newRow("inf is text") << "inf" << 0.0;
        QTest::newRow("space first") << " 5" << 0.0;
        QTest::newRow("arabic-indic digits") << QString::fromUtf8("\u0663\u0664") << 0.0;
        // A keypad with only a comma: between digits, and with no point in the text, it is one.
        QTest::newRow("comma between digits") << "4,7" << 4.7;
        QTest::newRow("comma, negative") << "-2,5" << -2.5;
        QTest::newRow("comma, then a unit") << "4,7V" << 4.7;
        QTest::newRow("comma, second comma ends it") << "1,2,3" << 1.2;
        QTest::newRow("comma first is text") << ",5" << 0.0;
        QTest::newRow("comma last is text") << "4," << 4.0;
        QTest::newRow("comma after a sign is text") << "-,5" << 0.0;
        QTest::newRow("comma before a letter") << "4,a" << 4.0;
        QTest::newRow("comma with a point is a separator") << "1,234.5" << 1.0;
        QTest::newRow("point with a comma after") << "1.5,2" << 1.5;
        QTest::newRow("minus zero") << "-0" << 0.0;
    }
    void read_real() {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(::read_real(text), value);
    }

    // A phone's number keyboard in a language with a decimal comma gives "3,3".
    void read_real_with_decimal_comma_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("comma") << "3,3" << 3.3;
        QTest::newRow("point still reads") << "3.3" << 3.3;
        QTest::newRow("negative") << "-2,5" << -2.5;
        QTest::newRow("comma first") << ",5" << 0.5;
        QTest::newRow("lone comma") << "," << 0.0;
        QTest::newRow("second mark ends it") << "1,2,3" << 1.2;
        QTest::newRow("point then comma") << "1.2,3" << 1.2;
        QTest::newRow("trailing unit") << "4,7V" << 4.7;
        QTest::newRow("space first") << " 4,7" << 0.0;
    }
    void read_real_with_decimal_comma() {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(::read_real(text, true), value);
    }

    void decimal_comma_by_language() {
        for (const char* c : {"pt", "fr_FR", "it_IT", "es_MX", "pl_PL"}) QVERIFY2(decimal_comma(c), c);
        QVERIFY(!decimal_comma("en"));
        QVERIFY(!decimal_comma(""));
        QCOMPARE(::read_real(",5", false), 0.0);
        QCOMPARE(::read_real(",5", true), 0.5);
    }
    // Reading and writing part ways in Mexican Spanish: it takes a comma but writes a point.
    void writes_decimal_comma_by_language_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("writes");
        for (const char* c : {"pt", "fr_FR", "it_IT", "pl_PL"}) QTest::newRow(c) << c << true;
        QTest::newRow("es_MX") << "es_MX" << false;
        QTest::newRow("en") << "en" << false;
        QTest::newRow("unknown") << "" << false;
    }
    void writes_decimal_comma_by_language() {
        QFETCH(QString, code);
        QFETCH(bool, writes);
        QCOMPARE(writes_decimal_comma(code), writes);
        // Whatever a language writes, its fields read what it writes.
        if (writes) QVERIFY(decimal_comma(code));
    }

    void read_real_saturates_instead_of_overflowing() {
        const double v = ::read_real(QString(400, QLatin1Char('9')));
        QCOMPARE(v, std::numeric_limits<double>::max());
        QCOMPARE(::read_real("-" + QString(400, QLatin1Char('9'))), -std::numeric_limits<double>::max());
        QVERIFY(!std::signbit(::read_real("-0")));
    }

    void read_whole_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("value");
        QTest::newRow("empty") << "" << qint64(0);
        QTest::newRow("digits") << "470" << qint64(470);
        QTest::newRow("digits among text") << "1k2" << qint64(12);
        QTest::newRow("negative") << "-15" << qint64(-15);
        QTest::newRow("minus after a digit") << "5-3" << qint64(53);
        QTest::newRow("letters only") << "abc" << qint64(0);
        QTest::newRow("decimals keep their digits") << "4.7" << qint64(47);
        QTest::newRow("arabic-indic digits ignored") << QString::fromUtf8("7\u0663") << qint64(7);
        QTest::newRow("400 digits saturate") << QString(400, QLatin1Char('9'))
                                             << std::numeric_limits<qint64>::max();
        QTest::newRow("negative saturates") << "-" + QString(400, QLatin1Char('9'))
                                            << -std::numeric_limits<qint64>::max();
        QTest::newRow("the limit itself") << "9223372036854775807" << std::numeric_limits<qint64>::max();
    }
    void read_whole() {
        QFETCH(QString, text);
        QFETCH(qint64, value);
        QCOMPARE(::read_whole(text), value);
    }

    // --- Save storage ---
    void save_storage_round_trip_and_atomic_replace() {
        QTemporaryDir dir;
        Save_storage s(dir.filePath("sub/savegame.save"));
        QVERIFY(!s.exists());
        QVERIFY(!s.read());
        QVERIFY(s.write({{"highscore", 7}, {"idioma", "pt"}}));
        const auto back = s.read();
        QVERIFY(back);
        QCOMPARE(back->value("highscore").toInt(), 7);
        QCOMPARE(back->value("idioma").toString(), QString("pt"));
        // No temporary file is left beside the save.
        QCOMPARE(QDir(dir.filePath("sub")).entryList(QDir::Files), QStringList{"savegame.save"});
    }

    // --- Random source ---
    void same_seed_same_draws() {
        Random a(42), b(42);
        for (int i = 0; i < 20; ++i) {
            const double x = a.real(-600, 350);
            QCOMPARE(x, b.real(-600, 350));
            QVERIFY(x >= -600 && x < 350);
            const auto n = a.whole(1, 6);
            QCOMPARE(n, b.whole(1, 6));
            QVERIFY(n >= 1 && n <= 6);
        }
    }
};

QTEST_MAIN(Test_platform)
#include "test_platform.moc"
