#pragma once
// Runs scripts: one command a line, input through the real window, one frame after each command.
#include <QElapsedTimer>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <optional>

class App;
class QQuickItem;
class Sim_clock;

class Driver {
public:
    // Without a clock the script runs on real time: a frame is 1/60 s of the wall clock.
    Driver(App& app, Sim_clock* clock);

    // Exit code: 0 when every expect held, 1 at the first failure or error.
    int run_file(const QString& path);
    int run_text(const QString& text);

    // One frame of 1/60 s: events, the Loop, the animation clock, then drawing.
    void frame();
    void frames(int n);
    // Waits (up to `limit_ms` of real time) until every picture of the window that loads on a
    // worker thread has arrived, then runs a frame so the layout takes them in; with none loading
    // it returns at once. True when none is still loading.
    bool wait_for_pictures(int limit_ms = 5000);
    // One command and its frame, as a script line; a refusal (no such element, a bad value) is
    // silent here and only returns false.
    bool command(const QStringList& words);
    App& app() { return app_; }

    // Splits a line into words; quoted words keep spaces; a `#` that starts the line or stands
    // alone after a space ends it.
    static std::optional<QStringList> split(const QString& line, QString* error);
    // Property value as a script compares and prints it.
    static QString value_text(const QVariant& v);
    static bool same(const QVariant& actual, const QString& expected);

private:
    bool run_line(int number, const QStringList& words);
    QQuickItem* find(const QString& path, QString* error);
    QPointF centre_of(QQuickItem* item);
    void scroll_into_view(QQuickItem* item);
    void mouse(int type, QPointF scene, Qt::MouseButton button, Qt::MouseButtons held);
    void key(int type, int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier);
    bool hold(const QString& action, double seconds, QString* error);
    QString save_entry(const QString& key) const;
    bool fail(const QString& message);

    App& app_;
    Sim_clock* clock_;
    QElapsedTimer wall_;  // real-time runs
    qint64 wall_frames_ = 0;
    int line_ = 0;
    bool quiet_ = false;
    QPointF last_pointer_;
    quint64 stamp_ = 1000;
};
