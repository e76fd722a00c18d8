// Every screen of the catalogue, as the catalogue lists them (new screens join by themselves):
//   bench_screens ids               "screen ID built" or "screen ID not_built"
//   bench_screens change [N [ID]] from the change request to the new screen's first drawn frame,
//                                   median and worst of N: "change ID MEDIAN_MS WORST_MS"; the
//                                   baseline is the one-rectangle screen "(one rectangle)"
//   bench_screens still [ID...]     real time: frames drawn per second once the screen has settled,
//                                   "still ID FPS moving|idle|- CAUSE", the cause naming what keeps
//                                   it drawing ("moving": animations run, or things change place)
//   bench_screens churn [N]         resident memory after 100 and after N screen changes,
//                                   "rss CHANGES KB", as the app holds it a moment after, both
//                                   times on the one-rectangle screen
//   bench_screens leaks [N [ID...]] each screen opened N times: "growth ID KB_PER_OPENING"
//   bench_screens items [ID...]     what a screen is made of: "items ID OBJECTS ITEMS TOP_TYPES", the
//                                   objects its layout creates and the most numerous item types
#include "app/app.h"
#include "app/sim_clock.h"
#include "app/catalogue.h"
#include "platform/fills.h"
#include "platform/stage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHash>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

const QString baseline_id = QStringLiteral("(one rectangle)");

bool is_built(const Navigator& nav, const QString& id) {
    const Page_kind* k = nav.kind(id);
    return k && k->layout != layout_url("src/core/Not_built.qml");
}

QStringList catalogue_ids(const Navigator& nav) {
    QStringList out = nav.ids();
    out.removeAll(baseline_id);
    return out;
}

struct Bench {
    QTemporaryDir dir;
    std::unique_ptr<Sim_clock> clock;
    std::unique_ptr<App> app;
    int swaps = 0;

    explicit Bench(bool simulated) {
        if (simulated) {
            clock = std::make_unique<Sim_clock>();
            clock->install();
        }
        Options o;
        o.data_dir = dir.path();
        o.screen = QStringLiteral("Menu_princ");
        o.simulated = simulated;
        app = std::make_unique<App>(o);
        // The baseline screen goes through the same Navigator as every other.
        app->navigator().add({baseline_id, [] { return new Page; }, QUrl(QStringLiteral("qrc:/bench/Rectangulo.qml")), {}});
        QObject::connect(&app->view(), &QQuickWindow::frameSwapped, [this] { ++swaps; });
        app->view().resize(720, 1280);
        app->view().show();
        app->start();
    }
    ~Bench() {
        app.reset();
        clock.reset();  // while the main thread's event machinery still stands
    }

    Navigator& nav() { return app->navigator(); }

    // Events until the next frame is drawn; false when none comes.
    bool next_frame(int timeout_ms = 2000) {
        const int before = swaps;
        QElapsedTimer t;
        t.start();
        while (swaps == before) {
            QCoreApplication::processEvents();
            if (t.elapsed() > timeout_ms) return false;
        }
        return true;
    }

    // One simulated frame, as the script driver runs it.
    void frame() {
        QCoreApplication::processEvents();
        app->loop().advance(1.0 / 60.0);
        clock->advance_frame();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // as the event loop does
    }
};

void wait_ms(int ms) {
    QEventLoop loop;
    QTimer::singleShot(std::chrono::milliseconds(ms), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// Milliseconds from change_to(id) to the first frame drawn with the new screen.
double change_ms(Bench& b, const QString& id) {
    QElapsedTimer t;
    t.start();
    b.nav().change_to(id);
    const int before = b.swaps;
    while (b.nav().current_id() != id || b.swaps == before) {
        QCoreApplication::processEvents();
        if (t.elapsed() > 5000) return -1;
    }
    return double(t.nsecsElapsed()) / 1e6;
}

int run_ids() {
    Bench b(true);
    for (const QString& id : catalogue_ids(b.nav()))
        std::printf("screen %s %s\n", qPrintable(id), is_built(b.nav(), id) ? "built" : "not_built");
    return 0;
}

int run_change(int samples, QStringList ids) {
    Bench b(true);
    b.next_frame();
    if (ids.isEmpty()) ids = catalogue_ids(b.nav());
    ids.prepend(baseline_id);
    for (const QString& id : ids) {
        std::vector<double> ms;
        for (int i = 0; i < samples; ++i) {
            // Every change starts from the one-rectangle screen, so each pays the same teardown.
            change_ms(b, baseline_id);
            for (int k = 0; k < 3; ++k) QCoreApplication::processEvents();
            ms.push_back(change_ms(b, id));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // as the event loop does
        }
        std::sort(ms.begin(), ms.end());
        const bool failed = ms.front() < 0;
        std::printf("change %s %.3f %.3f%s\n", qPrintable(id), ms[ms.size() / 2], ms.back(),
                    failed ? " no_frame" : "");
        std::fflush(stdout);
    }
    return 0;
}

// Counts every property change of the open screen (its logic and its layout's items), so that a
// screen that keeps drawing can be told what it changes.
class Change_watch : public QObject {
    Q_OBJECT
public:
    void watch(QObject* o, const QString& path) {
        const QMetaObject* mo = o->metaObject();
        const int slot = metaObject()->indexOfSlot("hit()");
        for (int i = 0; i < mo->propertyCount(); ++i) {
            const QMetaProperty p = mo->property(i);
            // A count-down drawn nowhere changes every frame and explains nothing.
            if (!p.hasNotifySignal() || !std::strcmp(p.name(), "time_left")) continue;
            names_.insert({o, p.notifySignalIndex()}, path + QLatin1Char('.') + QString::fromLatin1(p.name()));
            QMetaObject::connect(o, p.notifySignalIndex(), this, slot);
        }
    }
    void watch_tree(QObject* root, const QString& path) {
        if (qobject_cast<Timer*>(root)) return;  // counts down every frame and draws nothing
        watch(root, path);
        QList<QObject*> kids = root->children();
        if (auto* item = qobject_cast<QQuickItem*>(root))
            for (QQuickItem* c : item->childItems())
                if (!kids.contains(c)) kids << c;
        for (QObject* c : kids) {
            const QString name = c->objectName().isEmpty() ? QString::fromLatin1(c->metaObject()->className())
                                                          : c->objectName();
            watch_tree(c, path + QLatin1Char('/') + name);
        }
    }
    // Changes a second of things that move: places, angles, offsets, progress.
    bool moves(double seconds) const {
        static const QStringList motion = {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("rotation"),
                                           QStringLiteral("angle"), QStringLiteral("offset"), QStringLiteral("progresso"),
                                           QStringLiteral("contentX"), QStringLiteral("contentY"), QStringLiteral("scale")};
        for (auto it = counts_.begin(); it != counts_.end(); ++it)
            if (motion.contains(it.key().section(QLatin1Char('.'), -1)) && it.value() >= 10 * seconds) return true;
        return false;
    }
    // The most frequent changes, most frequent first.
    QString top(int n) const {
        std::vector<std::pair<int, QString>> v;
        for (auto it = counts_.begin(); it != counts_.end(); ++it) v.push_back({it.value(), it.key()});
        std::sort(v.begin(), v.end(), [](auto& a, auto& b) { return a.first > b.first; });
        QStringList out;
        for (int i = 0; i < int(v.size()) && i < n; ++i) out << QStringLiteral("%1 x%2").arg(v[i].second).arg(v[i].first);
        return out.join(QStringLiteral(", "));
    }
public slots:
    void hit() {
        auto it = names_.constFind({sender(), senderSignalIndex()});
        if (it != names_.constEnd()) ++counts_[it.value()];
    }

private:
    QHash<std::pair<QObject*, int>, QString> names_;
    QHash<QString, int> counts_;
};

void running_animations(QObject* o, QStringList& out) {
    if ((o->inherits("QQuickAbstractAnimation") && o->property("running").toBool()) ||
        (o->inherits("QQuickAnimatedImage") && o->property("playing").toBool())) {
        QObject* owner = o;
        while (owner && owner->objectName().isEmpty()) owner = owner->parent();
        out << QStringLiteral("%1 in %2").arg(QString::fromLatin1(o->metaObject()->className()),
                                              owner ? owner->objectName() : QStringLiteral("?"));
    }
    for (QObject* c : o->children()) running_animations(c, out);
}

bool timers_running(QObject* page) {
    for (Timer* t : page->findChildren<Timer*>())
        if (t->one_shot() && t->running()) return true;
    return false;
}

int run_still(QStringList ids) {
    Bench b(false);
    wait_ms(500);
    if (ids.isEmpty()) ids = catalogue_ids(b.nav());
    for (const QString& id : ids) {
        b.nav().change_to(id);
        wait_ms(300);
        // A learner who wants the bench closes its tutorial clip; other overlays go by their timers.
        if (Page* p = b.nav().current(); p && p->metaObject()->indexOfMethod("fechar_video_released()") >= 0)
            QMetaObject::invokeMethod(p, "fechar_video_released");
        QElapsedTimer settle;
        settle.start();
        while (b.nav().current() && timers_running(b.nav().current()) && settle.elapsed() < 15000) wait_ms(100);
        wait_ms(1200);  // fades and transitions end
        if (b.nav().current_id() != id) {
            std::printf("still %s - changes to %s by itself\n", qPrintable(id), qPrintable(b.nav().current_id()));
            std::fflush(stdout);
            continue;
        }
        // Watched from the start of the count, so that whatever draws is caught changing.
        Change_watch w;
        w.watch_tree(b.nav().current(), id);
        w.watch_tree(b.nav().current_item(), QStringLiteral("layout"));
        const int before = b.swaps;
        wait_ms(2000);
        const double fps = (b.swaps - before) / 2.0;
        QString cause;
        bool moving = false;
        if (fps > 0) {
            QStringList anims;
            running_animations(b.nav().current_item(), anims);
            wait_ms(3000);
            anims.removeDuplicates();
            moving = !anims.isEmpty() || w.moves(5.0);
            cause = anims.isEmpty() ? QStringLiteral("no animation runs") : QStringLiteral("animations: ") + anims.join(QStringLiteral(", "));
            const QString changes = w.top(4);
            cause += QStringLiteral("; changes in 5 s: ") + (changes.isEmpty() ? QStringLiteral("none") : changes);
        }
        std::printf("still %s %.1f %s %s\n", qPrintable(id), fps, fps > 0 ? (moving ? "moving" : "idle") : "-",
                    qPrintable(cause));
        std::fflush(stdout);
    }
    return 0;
}

// Resident memory as the app holds it a little after its last screen change.
long rss_kb(Bench& b) {
    b.app->view().engine()->collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    wait_ms(1500);
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

int run_churn(int changes) {
    Bench b(true);
    b.next_frame();
    const QStringList ids = catalogue_ids(b.nav());
    for (int i = 1; i <= changes; ++i) {
        b.nav().change_to(ids[i % ids.size()]);
        b.nav().apply_pending();
        b.frame();
        if (i == 100 || i == changes) {
            // Measured on one screen both times: screens differ by several MiB, and the screen
            // open at change N depends on N, which read as growth.
            b.nav().change_to(baseline_id);
            b.nav().apply_pending();
            b.frame();
            std::printf("rss %d %ld\n", i, rss_kb(b));
            std::fflush(stdout);
        }
    }
    return 0;
}

// Each screen opened N times from the one-rectangle screen: resident memory growth per opening.
int run_leaks(int changes, QStringList ids) {
    Bench b(true);
    b.next_frame();
    if (ids.isEmpty()) ids = catalogue_ids(b.nav());
    for (const QString& id : ids) {
        auto go = [&](const QString& to) {
            b.nav().change_to(to);
            b.nav().apply_pending();
            b.frame();
        };
        for (int i = 0; i < 10; ++i) go(i % 2 ? baseline_id : id);  // caches fill first
        const long before = rss_kb(b);
        for (int i = 0; i < changes; ++i) {
            go(id);
            go(baseline_id);
        }
        const long after = rss_kb(b);
        std::printf("growth %s %.2f\n", qPrintable(id), double(after - before) / changes);
        std::fflush(stdout);
    }
    return 0;
}

void count_tree(QObject* o, int& objects, int& items, QHash<QString, int>& types) {
    ++objects;
    if (auto* item = qobject_cast<QQuickItem*>(o)) {
        ++items;
        ++types[QString::fromLatin1(item->metaObject()->className()).section(QLatin1String("_QML"), 0, 0)];
        if (QQmlContext* ctx = qmlContext(item)) ++types[QStringLiteral("in ") + ctx->baseUrl().fileName()];
    }
    // Repeaters' delegates are visual children only.
    QList<QObject*> kids = o->children();
    if (auto* item = qobject_cast<QQuickItem*>(o))
        for (QQuickItem* c : item->childItems())
            if (!kids.contains(c)) kids << c;
    for (QObject* c : kids) count_tree(c, objects, items, types);
}

int run_items(QStringList ids) {
    Bench b(true);
    b.next_frame();
    if (ids.isEmpty()) ids = catalogue_ids(b.nav());
    for (const QString& id : ids) {
        b.nav().change_to(id);
        b.nav().apply_pending();
        b.frame();
        int objects = 0, items = 0;
        QHash<QString, int> types;
        if (QQuickItem* root = b.nav().current_item()) count_tree(root, objects, items, types);
        std::vector<std::pair<int, QString>> v;
        for (auto it = types.begin(); it != types.end(); ++it) v.push_back({it.value(), it.key()});
        std::sort(v.begin(), v.end(), [](auto& a, auto& c) { return a.first > c.first; });
        QStringList top;
        for (int i = 0; i < int(v.size()) && i < 14; ++i) top << QStringLiteral("%1 x%2").arg(v[i].second).arg(v[i].first);
        std::printf("items %s %d %d %s\n", qPrintable(id), objects, items, qPrintable(top.join(QStringLiteral(", "))));
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const QString mode = argc > 1 ? QString::fromLatin1(argv[1]) : QString();
    const bool simulated = mode != QLatin1String("still");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
    if (simulated) qputenv("QSG_RENDER_LOOP", "basic");
    // A frame asked for is drawn at once, not after the platform's default 5 ms idle wait.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    QGuiApplication qapp(argc, argv);
    keep_fills_on_one_thread();  // as the app does
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    register_qml_types();

    auto number = [&](int fallback) { return argc > 2 ? std::max(1, std::atoi(argv[2])) : fallback; };
    if (mode == QLatin1String("ids")) return run_ids();
    QStringList ids;
    for (int i = 3; i < argc; ++i) ids << QString::fromLocal8Bit(argv[i]);
    if (mode == QLatin1String("change")) return run_change(number(20), ids);
    if (mode == QLatin1String("churn")) return run_churn(number(10000));
    if (mode == QLatin1String("leaks")) return run_leaks(number(200), ids);
    if (mode == QLatin1String("items")) {
        if (argc > 2) ids.prepend(QString::fromLocal8Bit(argv[2]));
        return run_items(ids);
    }
    if (mode == QLatin1String("still")) {
        if (argc > 2) ids.prepend(QString::fromLocal8Bit(argv[2]));
        return run_still(ids);
    }
    std::fputs("usage: bench_screens ids | change [N [ID...]] | still [ID...] | churn [N] | leaks [N [ID...]] | items [ID...]\n", stderr);
    return 2;
}

#include "bench_screens.moc"
