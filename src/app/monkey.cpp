#include "monkey.h"

#include "app.h"
#include "driver.h"

#include <QCoreApplication>
#include <QFile>
#include <QQmlEngine>
#include <QQuickView>
#include <QQuickItem>
#include <QRandomGenerator>
#include <algorithm>
#include <cstdio>
#include <deque>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <unistd.h>

namespace {

// Resident memory of this process in KiB (Linux), 0 where it cannot be read.
long resident_kib() {
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = f.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

// Memory measured the same way each time: on the main menu, after the JavaScript heap has been
// collected and the allocator has handed back what it holds free, so that what differs is what
// the app keeps, not which screen happened to be open or how the heap was cut up.
long settled_kib(Driver& driver) {
    driver.command({QStringLiteral("open"), QStringLiteral("Menu_princ")});
    driver.frames(30);
    driver.app().view().engine()->collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    return resident_kib();
}

// The named, visible elements of the open screen: what a finger could aim at.
std::vector<QQuickItem*> targets(QQuickItem* root) {
    std::vector<QQuickItem*> out;
    std::deque<QQuickItem*> queue{root};
    while (!queue.empty()) {
        QQuickItem* it = queue.front();
        queue.pop_front();
        if (!it->isVisible()) continue;
        if (it != root && !it->objectName().isEmpty() && it->width() > 0 && it->height() > 0) out.push_back(it);
        for (QQuickItem* c : it->childItems()) queue.push_back(c);
    }
    return out;
}

const char* const texts[] = {"12", "3,3", "4.7", "", " ", "-5", "0", "abc", "999999999999999", "0.0001",
                             "1e308", "--1", "٣", "12 V", "0,5k"};

}  // namespace

int run_monkey(Driver& driver, std::uint64_t seed, int events) {
    QRandomGenerator random(quint32(seed ^ (seed >> 32)));
    Navigator& nav = driver.app().navigator();
    const QStringList ids = nav.ids();
    // At least two rounds, so that memory after the first can be held against the end.
    const int rounds = std::max(2, events / int(ids.size() * 40));
    const int per_screen = std::clamp(events / int(ids.size() * rounds), 5, 40);
    auto pick = [&](int n) { return int(random.bounded(n)); };
    auto run = [&](QStringList words) { driver.command(words); };

    long first_round_kib = 0;
    int done = 0;
    for (int round = 0; round < rounds; ++round) {
        for (const QString& id : ids) {
            run({QStringLiteral("open"), id});
            for (int k = 0; k < per_screen; ++k, ++done) {
                const int roll = pick(100);
                if (roll < 3) {
                    run({QStringLiteral("key"), QStringLiteral("back")});
                    continue;
                }
                if (roll < 4) {
                    run({QStringLiteral("hold"), QStringLiteral("voltar"), QStringLiteral("0.1")});
                    continue;
                }
                if (roll < 9) {
                    run({QStringLiteral("key"), QStringLiteral("touch")});
                    continue;
                }
                if (roll < 13) {
                    run({QStringLiteral("wait"), QString::number(pick(60) / 60.0, 'f', 3)});
                    continue;
                }
                QQuickItem* screen = nav.current_item();
                if (!screen) continue;
                const std::vector<QQuickItem*> all = targets(screen);
                if (all.empty()) continue;
                QQuickItem* item = all[size_t(pick(int(all.size())))];
                const QString name = item->objectName();
                if (item->property("from").isValid() && item->property("to").isValid() &&
                    item->property("handle").isValid()) {
                    const double from = item->property("from").toDouble(), to = item->property("to").toDouble();
                    run({QStringLiteral("slide"), name, QString::number(from + (to - from) * random.generateDouble())});
                } else if (item->property("currentIndex").isValid() && item->property("count").isValid() &&
                           item->property("count").toInt() > 0 && pick(2)) {
                    run({QStringLiteral("select"), name, QString::number(pick(item->property("count").toInt()))});
                } else if (item->property("text").isValid() && item->property("cursorPosition").isValid()) {
                    run({QStringLiteral("type"), name, QString::fromUtf8(texts[pick(std::size(texts))])});
                } else {
                    const int how = pick(10);
                    QQuickItem* other = all[size_t(pick(int(all.size())))];
                    if (how < 5)
                        run({QStringLiteral("tap"), name});
                    else if (how < 6)
                        run({QStringLiteral("press"), name});
                    else if (how < 7)
                        run({QStringLiteral("release"), name});
                    else if (how < 8)
                        run({QStringLiteral("drag"), name, QStringLiteral("to"), other->objectName()});
                    else if (how < 9)
                        run({QStringLiteral("drag"), name, QStringLiteral("to"), QString::number(pick(720)),
                             QString::number(pick(1280))});
                    else
                        run({QStringLiteral("sweep"), name, QStringLiteral("to"), other->objectName()});
                }
            }
        }
        const long kib = settled_kib(driver);
        if (round == 0) first_round_kib = kib;
        std::printf("monkey: round %d of %d, resident memory %ld KiB\n", round + 1, rounds, kib);
        std::fflush(stdout);
        if (qEnvironmentVariableIsSet("BANCADA_MONKEY_TRACE")) std::printf("round %d: %ld KiB\n", round, resident_kib());
    }
    const long end_kib = rounds > 1 ? settled_kib(driver) : first_round_kib;
    // Caches fill in the first round; after it the screens come and go without growing. Under
    // AddressSanitizer freed memory waits in quarantine, so resident memory says nothing there.
#if defined(__SANITIZE_ADDRESS__)
    constexpr bool measured = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    constexpr bool measured = false;
#else
    constexpr bool measured = true;
#endif
#else
    constexpr bool measured = true;
#endif
    const bool grew = measured && first_round_kib > 0 && end_kib > first_round_kib + first_round_kib / 20;
    std::printf("monkey: seed %llu, %d events on %lld screens in %d rounds; resident memory after the first "
                "round %ld KiB, at the end %ld KiB%s\n",
                static_cast<unsigned long long>(seed), done, static_cast<long long>(ids.size()), rounds,
                first_round_kib, end_kib, grew ? " (grew more than 5 %)" : measured ? "" : " (not held to a limit under AddressSanitizer)");
    std::fflush(stdout);
    return grew ? 1 : 0;
}
