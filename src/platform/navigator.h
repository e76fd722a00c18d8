#pragma once
// Changes screens by identifier through the factories it is given; knows no screen itself.
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <functional>
#include <memory>

class Loop;
class Stage;
class QQuickItem;

// The logic half of a screen, as the navigator sees it.
class Page : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString screen_id READ screen_id CONSTANT)
public:
    using QObject::QObject;
    virtual void opened() {}
    virtual void leaving() {}
    // Device back key once the platform's automatic quit is off.
    virtual void back_key();
    // Per-frame and 60 Hz work. The bases do nothing and say so: while a page's frames come only
    // to them, the Loop may sleep in real time. An override that has nothing to do in a frame may
    // call the base to say so; one that has work does not.
    virtual void process(double) { rests_ |= rests_process; }
    virtual void physics_process(double) { rests_ |= rests_physics; }
    // False once both of the page's last per-frame calls came to the bases.
    bool wants_frames() const { return rests_ != (rests_process | rests_physics); }

    QString screen_id() const { return id_; }
    QString back_target() const { return back_target_; }

protected:
    class Navigator* navigator_ = nullptr;

private:
    friend class Navigator;
    static constexpr int rests_process = 1, rests_physics = 2;
    int rests_ = 0;
    QString id_;
    QString back_target_;
};

struct Page_kind {
    QString id;
    std::function<Page*()> make;
    QUrl layout;
    QString back_target;  // empty: the device back key is ignored
};

class Navigator : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString current_id READ current_id NOTIFY changed)
public:
    Navigator(Loop& loop, Stage* stage, QObject* parent = nullptr);
    ~Navigator() override;

    void add(Page_kind kind);
    bool has(const QString& id) const { return kinds_.contains(id); }
    QStringList ids() const { return order_; }
    const Page_kind* kind(const QString& id) const;

    // Deferred until the current event has been handled; the last request wins.
    Q_INVOKABLE void change_to(const QString& id);
    Q_INVOKABLE void reload();
    // Applies a pending change now (the event loop and the end of each frame call it).
    void apply_pending();
    bool pending() const { return !pending_.isEmpty(); }

    // Device back key: quits while the automatic quit is on, else asks the open screen.
    Q_INVOKABLE void back_key();
    void set_auto_quit(bool on) { auto_quit_ = on; }
    bool auto_quit() const { return auto_quit_; }
    Q_INVOKABLE void quit();
    bool quit_requested() const { return quit_requested_; }
    // In scripts quitting is only recorded.
    void set_record_quit(bool v) { record_quit_ = v; }

    Page* current() const { return current_.get(); }
    QString current_id() const { return current_ ? current_->screen_id() : QString(); }
    QQuickItem* current_item() const;
    Stage* stage() const { return stage_; }

signals:
    void changed(const QString& id);
    void quitting();

private:
    Loop& loop_;
    Stage* stage_;
    QHash<QString, Page_kind> kinds_;
    QStringList order_;
    std::unique_ptr<Page> current_;
    QPointer<QQuickItem> item_;
    QString pending_;
    bool posted_ = false;
    bool auto_quit_ = true;
    bool quit_requested_ = false;
    bool record_quit_ = false;
};
