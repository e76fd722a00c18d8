#include "driver.h"

#include "app.h"
#include "core/app_state.h"
#include "platform/stage.h"
#include "script_words.h"
#include "sim_clock.h"

#include <QColor>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <cmath>
#include <cstdio>
#include <deque>

Driver::Driver(App& app, Sim_clock* clock) : app_(app), clock_(clock) {}

void Driver::frame() {
    if (!clock_) {
        // The Loop and the animations run on their own clocks; this only lets the time pass,
        // against the wall clock so that waits do not drift.
        if (!wall_.isValid()) wall_.start();
        ++wall_frames_;
        const qint64 left = wall_frames_ * 1000 / 60 - wall_.elapsed();
        QEventLoop wait;
        QTimer::singleShot(std::chrono::milliseconds(std::max<qint64>(0, left)), Qt::PreciseTimer, &wait,
                           &QEventLoop::quit);
        wait.exec();
        return;
    }
    QCoreApplication::processEvents();
    app_.loop().advance(1.0 / 60.0);
    clock_->advance_frame();
    QCoreApplication::processEvents();
    // What was left for deletion goes now, as the event loop would let it go; outside the event
    // loop nothing else deletes it, and a long script or a tour would pile it up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Driver::frames(int n) {
    for (int i = 0; i < n; ++i) frame();
}

namespace {
bool loading(QQuickItem* item) {
    constexpr int image_loading = 2;  // Image.Loading
    if (item->inherits("QQuickImageBase") && item->property("status").toInt() == image_loading) return true;
    const QList<QQuickItem*> kids = item->childItems();
    return std::any_of(kids.begin(), kids.end(), loading);
}
}  // namespace

bool Driver::wait_for_pictures(int limit_ms) {
    QElapsedTimer t;
    t.start();
    bool waiting = loading(app_.view().contentItem());
    if (!waiting) return true;  // nothing to wait for: no frame, so a script's time stays as it was
    while (waiting && t.elapsed() < limit_ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        waiting = loading(app_.view().contentItem());
    }
    frame();
    return !waiting;
}

std::optional<QStringList> Driver::split(const QString& line, QString* error) { return script_words(line, error); }

QString Driver::value_text(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Double:
    case QMetaType::Float: return QString::number(v.toDouble(), 'g', 12);
    case QMetaType::QColor: return v.value<QColor>().name(QColor::HexRgb);
    case QMetaType::QUrl: return v.toUrl().toString();
    case QMetaType::QStringList: return v.toStringList().join(',');
    default: break;
    }
    if (v.canConvert<QObject*>() && v.value<QObject*>()) return v.value<QObject*>()->objectName();
    return v.toString();
}

bool Driver::same(const QVariant& actual, const QString& expected) {
    const int t = actual.typeId();
    if (t == QMetaType::Double || t == QMetaType::Float || t == QMetaType::Int || t == QMetaType::LongLong ||
        t == QMetaType::UInt || t == QMetaType::ULongLong) {
        bool ok = false;
        const double e = expected.toDouble(&ok);
        if (ok) return std::fabs(actual.toDouble() - e) <= 1e-6;
    }
    if (t == QMetaType::QColor) return actual.value<QColor>().name() == expected.toLower();
    return value_text(actual) == expected;
}

int Driver::run_file(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read script %s\n", qPrintable(path));
        return 1;
    }
    return run_text(QString::fromUtf8(f.readAll()));
}

int Driver::run_text(const QString& text) {
    frame();  // the first screen settles
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        line_ = i + 1;
        QString error;
        const auto words = split(lines[i], &error);
        if (!words) return fail(error), 1;
        if (words->isEmpty()) continue;
        if (!run_line(line_, *words)) return 1;
        frame();
    }
    return 0;
}

bool Driver::command(const QStringList& words) {
    quiet_ = true;
    const bool ok = !words.isEmpty() && run_line(0, words);
    quiet_ = false;
    frame();
    return ok;
}

bool Driver::fail(const QString& message) {
    if (quiet_) return false;
    std::fprintf(stdout, "line %d: %s\n", line_, qPrintable(message));
    std::fflush(stdout);
    return false;
}

QQuickItem* Driver::find(const QString& path, QString* error) {
    QObject* at = app_.navigator().current_item();
    if (!at) {
        *error = QStringLiteral("the open screen has no layout");
        return nullptr;
    }
    for (const QString& name : path.split(QLatin1Char('/'))) {
        // Breadth first through visual and object children, nearest match first.
        std::deque<QObject*> queue;
        QObject* found = nullptr;
        auto push_children = [&queue](QObject* o) {
            if (auto* item = qobject_cast<QQuickItem*>(o))
                for (QQuickItem* c : item->childItems()) queue.push_back(c);
            for (QObject* c : o->children())
                if (!qobject_cast<QQuickItem*>(c)) queue.push_back(c);
        };
        push_children(at);
        QSet<QObject*> seen;
        while (!queue.empty() && !found) {
            QObject* o = queue.front();
            queue.pop_front();
            if (seen.contains(o)) continue;
            seen.insert(o);
            if (o->objectName() == name) {
                found = o;
                break;
            }
            push_children(o);
        }
        if (!found) {
            *error = QStringLiteral("no element %1 on %2").arg(path, app_.navigator().current_id());
            return nullptr;
        }
        at = found;
    }
    auto* item = qobject_cast<QQuickItem*>(at);
    if (!item) *error = QStringLiteral("%1 is not a visual element").arg(path);
    return item;
}

void Driver::scroll_into_view(QQuickItem* item) {
    for (QQuickItem* p = item->parentItem(); p; p = p->parentItem()) {
        if (!p->property("contentY").isValid() || !p->property("contentHeight").isValid()) continue;
        // A Flickable: bring the element's centre to the middle of the view, within its bounds.
        QQuickItem* content = qvariant_cast<QQuickItem*>(p->property("contentItem"));
        if (!content) continue;
        const QPointF c = item->mapToItem(content, QPointF(item->width() / 2, item->height() / 2));
        const double max_y = std::max(0.0, p->property("contentHeight").toDouble() - p->height());
        const double max_x = std::max(0.0, p->property("contentWidth").toDouble() - p->width());
        p->setProperty("contentY", std::clamp(c.y() - p->height() / 2, 0.0, max_y));
        if (p->property("contentWidth").toDouble() > p->width())
            p->setProperty("contentX", std::clamp(c.x() - p->width() / 2, 0.0, max_x));
    }
}

QPointF Driver::centre_of(QQuickItem* item) {
    scroll_into_view(item);
    QCoreApplication::processEvents();
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

void Driver::mouse(int type, QPointF scene, Qt::MouseButton button, Qt::MouseButtons held) {
    QQuickWindow* w = &app_.view();
    QMouseEvent e(QEvent::Type(type), scene, scene, w->mapToGlobal(scene), button, held, Qt::NoModifier,
                  QPointingDevice::primaryPointingDevice());
    e.setTimestamp(stamp_ += 500);  // far apart: never a double click
    QCoreApplication::sendEvent(w, &e);
    last_pointer_ = scene;
}

void Driver::key(int type, int k, const QString& text, Qt::KeyboardModifiers mods) {
    QKeyEvent e(QEvent::Type(type), k, mods, text);
    QCoreApplication::sendEvent(&app_.view(), &e);
}

bool Driver::hold(const QString& action, double seconds, QString* error) {
    const Action_binding b = app_.input().binding(action);
    const int n = int(std::lround(seconds * 60));
    if (!b.keys.isEmpty()) {
        key(QEvent::KeyPress, b.keys.first());
        frames(n);
        key(QEvent::KeyRelease, b.keys.first());
        return true;
    }
    if (b.buttons & Qt::LeftButton) {
        mouse(QEvent::MouseButtonPress, last_pointer_, Qt::LeftButton, Qt::LeftButton);
        frames(n);
        mouse(QEvent::MouseButtonRelease, last_pointer_, Qt::LeftButton, Qt::NoButton);
        return true;
    }
    *error = QStringLiteral("no input action %1").arg(action);
    return false;
}

QString Driver::save_entry(const QString& k) const {
    QFile f(app_.state().storage().path());
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("(no save file)");
    const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
    if (!o.contains(k)) return QStringLiteral("(no entry)");
    const QVariant v = o.value(k).toVariant();
    if (v.typeId() == QMetaType::Double && v.toDouble() == std::floor(v.toDouble()))
        return QString::number(qint64(v.toDouble()));
    return value_text(v);
}

static bool whole(const QString& s, int* out) {
    bool ok = false;
    *out = s.toInt(&ok);
    return ok;
}

bool Driver::run_line(int, const QStringList& w) {
    const QString& cmd = w[0];
    const int n = int(w.size());
    QString error;
    auto expect = [&](const QString& what, const QVariant& actual, const QString& wanted) {
        if (same(actual, wanted)) return true;
        return fail(QStringLiteral("%1: expected \"%2\", got \"%3\"").arg(what, wanted, value_text(actual)));
    };
    auto bad = [&] { return fail(QStringLiteral("cannot read the command: %1").arg(w.join(' '))); };

    if (cmd == QLatin1String("open") && n == 2) {
        if (!app_.navigator().has(w[1])) return fail(QStringLiteral("no screen %1").arg(w[1]));
        app_.navigator().change_to(w[1]);
        return true;
    }
    if ((cmd == QLatin1String("tap") || cmd == QLatin1String("press") || cmd == QLatin1String("release") ||
         cmd == QLatin1String("toggle")) &&
        n == 2) {
        QQuickItem* item = find(w[1], &error);
        if (!item) return fail(error);
        const QPointF c = centre_of(item);
        if (cmd != QLatin1String("release")) mouse(QEvent::MouseButtonPress, c, Qt::LeftButton, Qt::LeftButton);
        if (cmd == QLatin1String("tap") || cmd == QLatin1String("toggle")) frame();
        if (cmd != QLatin1String("press")) mouse(QEvent::MouseButtonRelease, c, Qt::LeftButton, Qt::NoButton);
        return true;
    }
    if ((cmd == QLatin1String("drag") || cmd == QLatin1String("sweep")) && (n == 4 || n == 5) &&
        w[2] == QLatin1String("to")) {
        QQuickItem* from = find(w[1], &error);
        if (!from) return fail(error);
        QPointF to;
        if (n == 5) {
            bool okx = false, oky = false;
            const QPointF design(w[3].toDouble(&okx), w[4].toDouble(&oky));
            if (!okx || !oky) return bad();
            to = app_.stage().root()->mapToScene(design);
        } else {
            QQuickItem* target = find(w[3], &error);
            if (!target) return fail(error);
            to = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        }
        const QPointF start = centre_of(from);
        mouse(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        if (cmd == QLatin1String("sweep")) {
            const QPointF d = to - start;
            const int steps = std::max(1, int(std::ceil(std::hypot(d.x(), d.y()) / 8.0)));
            for (int i = 1; i <= steps; ++i) {
                mouse(QEvent::MouseMove, start + d * (double(i) / steps), Qt::NoButton, Qt::LeftButton);
                frame();
            }
        } else {
            mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
            frame();
        }
        mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        return true;
    }
    if (cmd == QLatin1String("type") && n == 3) {
        QQuickItem* item = find(w[1], &error);
        if (!item) return fail(error);
        if (!item->property("text").isValid()) return fail(QStringLiteral("%1 is not a text field").arg(w[1]));
        // A finger taps the field before typing: a hidden or covered field never gets the keys,
        // not even one that held the focus before something came over it.
        const QPointF c = centre_of(item);
        item->setFocus(false);
        mouse(QEvent::MouseButtonPress, c, Qt::LeftButton, Qt::LeftButton);
        frame();
        mouse(QEvent::MouseButtonRelease, c, Qt::LeftButton, Qt::NoButton);
        if (!item->hasActiveFocus())
            return fail(QStringLiteral("%1 does not take the typing: the tap at its centre did not reach it").arg(w[1]));
        QMetaObject::invokeMethod(item, "selectAll");
        key(QEvent::KeyPress, Qt::Key_Backspace);
        key(QEvent::KeyRelease, Qt::Key_Backspace);
        for (QChar c : w[2]) {
            key(QEvent::KeyPress, 0, QString(c));
            key(QEvent::KeyRelease, 0, QString(c));
        }
        return true;
    }
    if (cmd == QLatin1String("select") && n == 3) {
        QQuickItem* item = find(w[1], &error);
        if (!item) return fail(error);
        int index = 0;
        if (!whole(w[2], &index)) return bad();
        const int count = item->property("count").toInt();
        if (index < 0 || (item->property("count").isValid() && index >= count))
            return fail(QStringLiteral("%1 has no entry %2").arg(w[1], w[2]));
        item->setProperty("currentIndex", index);
        // A drop-down reports the learner's choice as `activated`.
        if (item->metaObject()->indexOfSignal("activated(int)") >= 0)
            QMetaObject::invokeMethod(item, "activated", Q_ARG(int, index));
        return true;
    }
    if (cmd == QLatin1String("slide") && n == 3) {
        QQuickItem* item = find(w[1], &error);
        if (!item) return fail(error);
        bool ok = false;
        const double v = w[2].toDouble(&ok);
        if (!ok || !item->property("from").isValid()) return bad();
        const double from = item->property("from").toDouble(), to = item->property("to").toDouble();
        const double pos = to == from ? 0 : std::clamp((v - from) / (to - from), 0.0, 1.0);
        QQuickItem* handle = qvariant_cast<QQuickItem*>(item->property("handle"));
        const QPointF start = handle ? centre_of(handle) : centre_of(item);
        const double left = item->property("leftPadding").toDouble();
        const double avail = item->property("availableWidth").toDouble();
        const double hw = handle ? handle->width() : 0;
        const QPointF target = item->mapToScene(QPointF(left + hw / 2 + pos * (avail - hw), item->height() / 2));
        mouse(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        frame();
        mouse(QEvent::MouseMove, target, Qt::NoButton, Qt::LeftButton);
        frame();
        mouse(QEvent::MouseButtonRelease, target, Qt::LeftButton, Qt::NoButton);
        return true;
    }
    if (cmd == QLatin1String("key") && n == 2) {
        if (w[1] == QLatin1String("back")) {
            key(QEvent::KeyPress, Qt::Key_Back);
            key(QEvent::KeyRelease, Qt::Key_Back);
            return true;
        }
        if (w[1] == QLatin1String("touch")) return hold(QStringLiteral("touch"), 0, &error) || fail(error);
        // A keyboard's keys, pressed and released on whatever holds the focus.
        static const QHash<QString, std::pair<int, Qt::KeyboardModifiers>> teclas = {
            {QStringLiteral("tab"), {Qt::Key_Tab, Qt::NoModifier}},
            {QStringLiteral("backtab"), {Qt::Key_Backtab, Qt::ShiftModifier}},
            {QStringLiteral("enter"), {Qt::Key_Return, Qt::NoModifier}},
            {QStringLiteral("space"), {Qt::Key_Space, Qt::NoModifier}},
            {QStringLiteral("escape"), {Qt::Key_Escape, Qt::NoModifier}},
            {QStringLiteral("left"), {Qt::Key_Left, Qt::NoModifier}},
            {QStringLiteral("right"), {Qt::Key_Right, Qt::NoModifier}},
            {QStringLiteral("up"), {Qt::Key_Up, Qt::NoModifier}},
            {QStringLiteral("down"), {Qt::Key_Down, Qt::NoModifier}},
        };
        const auto t = teclas.constFind(w[1]);
        if (t == teclas.constEnd()) return bad();
        const QString texto = t->first == Qt::Key_Space ? QStringLiteral(" ")
                              : t->first == Qt::Key_Return ? QStringLiteral("\r") : QString();
        key(QEvent::KeyPress, t->first, texto, t->second);
        key(QEvent::KeyRelease, t->first, texto, t->second);
        return true;
    }
    if (cmd == QLatin1String("hold") && n == 3) {
        bool ok = false;
        const double s = w[2].toDouble(&ok);
        if (!ok || s < 0) return bad();
        return hold(w[1], s, &error) || fail(error);
    }
    if (cmd == QLatin1String("wait") && n == 2) {
        bool ok = false;
        const double s = w[1].toDouble(&ok);
        if (!ok || s < 0) return bad();
        frames(int(std::lround(s * 60)) - 1);  // the command's own frame follows
        return true;
    }
    if (cmd == QLatin1String("expect") && n >= 2) {
        if (w[1] == QLatin1String("screen") && n == 3)
            return expect(QStringLiteral("screen"), app_.navigator().current_id(), w[2]);
        if (w[1] == QLatin1String("focus") && n == 3) {
            // The named element that holds the keyboard's focus, or holds the element that does.
            QString nome;
            for (QQuickItem* f = app_.view().activeFocusItem(); f && nome.isEmpty(); f = f->parentItem())
                nome = f->objectName();
            return expect(QStringLiteral("focus"), nome, w[2]);
        }
        if (w[1] == QLatin1String("quit") && n == 2)
            return app_.navigator().quit_requested() || fail(QStringLiteral("quit: expected a request to quit"));
        if (w[1] == QLatin1String("app") && n == 4) {
            const QVariant v = app_.state().property(w[2].toLatin1().constData());
            if (!v.isValid()) return fail(QStringLiteral("App_State has no field %1").arg(w[2]));
            return expect(QStringLiteral("app %1").arg(w[2]), v, w[3]);
        }
        if (w[1] == QLatin1String("save") && n == 4)
            return expect(QStringLiteral("save %1").arg(w[2]), save_entry(w[2]), w[3]);
        if (w[1] == QLatin1String("ads") && n == 4) {
            int want = 0;
            if (!whole(w[3], &want)) return bad();
            Recording_ads* ads = app_.ads_recorder();
            if (w[2] == QLatin1String("banner")) return expect(QStringLiteral("ads banner"), ads->banners, w[3]);
            if (w[2] == QLatin1String("interstitial"))
                return expect(QStringLiteral("ads interstitial"), ads->interstitials, w[3]);
            return bad();
        }
        if (w[1] == QLatin1String("browser") && n == 3)
            return expect(QStringLiteral("browser"), int(app_.browser_recorder()->opened.size()), w[2]);
        if (n == 4) {
            QQuickItem* item = find(w[1], &error);
            if (!item) return fail(error);
            const QVariant v = item->property(w[2].toLatin1().constData());
            if (!v.isValid()) return fail(QStringLiteral("%1 has no property %2").arg(w[1], w[2]));
            return expect(QStringLiteral("%1 %2").arg(w[1], w[2]), v, w[3]);
        }
        return bad();
    }
    if (cmd == QLatin1String("print") && n == 3) {
        QQuickItem* item = find(w[1], &error);
        if (!item) return fail(error);
        const QVariant v = item->property(w[2].toLatin1().constData());
        if (!v.isValid()) return fail(QStringLiteral("%1 has no property %2").arg(w[1], w[2]));
        std::fprintf(stdout, "%s\n", qPrintable(value_text(v)));
        std::fflush(stdout);
        return true;
    }
    if (cmd == QLatin1String("screenshot") && n == 2) {
        wait_for_pictures();
        const QImage img = app_.view().grabWindow();
        if (img.isNull() || !img.save(w[1])) return fail(QStringLiteral("cannot write %1").arg(w[1]));
        return true;
    }
    return bad();
}
