// Bancada run as people run it: real time, the software renderer, every screen of the catalogue for a
// few seconds, and the mini-game for about twenty seconds of touches. Simulated time hides faults that
// only real frame timing shows (the renderer met a singular scale only when frames landed on it).
#include "app/catalogue.h"
#include "core/screen.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <deque>
#include <memory>

namespace {

struct Run {
    QString name;
    QStringList args;
    std::unique_ptr<QProcess> process;
    QElapsedTimer since;
};

// Longer than any run takes: one still going then has hung.
constexpr qint64 hang_ms = 90'000;

// The lines a machine without a sound device prints; anything else at warning level is a fault.
QStringList environment_warnings() {
    QFile f(QStringLiteral(BANCADA_TESTS_DIR "/environment_warnings.txt"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) qFatal("environment_warnings.txt is missing");
    QStringList out;
    for (const QString& l : QString::fromUtf8(f.readAll()).split(u'\n'))
        if (!l.isEmpty() && !l.startsWith(u'#')) out << l;
    return out;
}

// What went wrong in one finished run, or "" when it was sound.
QString fault(QProcess& p, const QStringList& allowed) {
    QStringList faults;
    if (p.error() == QProcess::FailedToStart)
        faults << QStringLiteral("did not start: ") + p.errorString();
    else if (p.exitStatus() == QProcess::CrashExit)
        faults << QStringLiteral("crashed (%1)").arg(p.error() == QProcess::Crashed ? QStringLiteral("signal")
                                                                                    : p.errorString());
    else if (p.exitCode() != 0)
        faults << QStringLiteral("exit code %1").arg(p.exitCode());
    static const QRegularExpression warning(QStringLiteral("^qt-(warning|critical|fatal): (.*)$"));
    const QString err = QString::fromUtf8(p.readAllStandardError());
    for (const QString& line : err.split(u'\n')) {
        const auto m = warning.match(line);
        if (m.hasMatch() && !allowed.contains(m.captured(2))) faults << line;
    }
    if (faults.isEmpty()) return {};
    const QString out = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    if (!out.isEmpty()) faults << QStringLiteral("stdout: ") + out;
    return faults.join(QStringLiteral("\n    "));
}

}  // namespace

class Test_realtime : public QObject {
    Q_OBJECT

private slots:
    void every_screen_and_a_game_round();
};

void Test_realtime::every_screen_and_a_game_round() {
    QTemporaryDir work;
    QVERIFY(work.isValid());

    // A person's round: a touch about every 0.45 s keeps the aeroplane between the pipes for a while,
    // then the losses and new rounds come as they come.
    QString script = QStringLiteral("expect screen game\n");
    for (int i = 0; i < 44; ++i) script += QStringLiteral("key touch\nwait 0.45\n");
    script += QStringLiteral("expect screen game\n");
    const QString script_file = work.filePath(QStringLiteral("round.script"));
    {
        QFile f(script_file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(script.toUtf8());
    }

    std::deque<Run> waiting;
    auto data_dir = [&](const QString& name) {
        const QString d = work.filePath(name);
        QDir().mkpath(d);
        return d;
    };
    waiting.push_back({QStringLiteral("game round"),
                       {QStringLiteral("--data-dir"), data_dir(QStringLiteral("game-round")), QStringLiteral("--seed"),
                        QStringLiteral("3"), QStringLiteral("--screen"), QStringLiteral("game"),
                        QStringLiteral("--real-time"), QStringLiteral("--script"), script_file},
                       nullptr, {}});
    const Context none;
    for (const Page_kind& k : catalogue(none))
        waiting.push_back({k.id,
                           {QStringLiteral("--data-dir"), data_dir(k.id), QStringLiteral("--screen"), k.id,
                            QStringLiteral("--quit-after"), QStringLiteral("3")},
                           nullptr, {}});
    QVERIFY(waiting.size() > 40);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    env.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("qt-%{type}: %{message}"));
    env.remove(QStringLiteral("QSG_RENDER_LOOP"));

    const QStringList allowed = environment_warnings();
    const int parallel = std::max(2, QThread::idealThreadCount());
    std::deque<Run> running;
    QStringList faults;
    int ran = 0;
    while (!waiting.empty() || !running.empty()) {
        while (!waiting.empty() && int(running.size()) < parallel) {
            Run r = std::move(waiting.front());
            waiting.pop_front();
            r.process = std::make_unique<QProcess>();
            r.process->setProcessEnvironment(env);
            r.process->start(QStringLiteral(BANCADA_APP), r.args);
            r.since.start();
            running.push_back(std::move(r));
        }
        for (auto it = running.begin(); it != running.end();) {
            QProcess& p = *it->process;
            if (p.state() != QProcess::NotRunning && !p.waitForFinished(20)) {
                if (it->since.elapsed() < hang_ms) {
                    ++it;
                    continue;
                }
                p.kill();
                p.waitForFinished();
                faults << it->name + QStringLiteral(": still running after %1 s").arg(hang_ms / 1000);
                it = running.erase(it);
                continue;
            }
            ++ran;
            const QString f = fault(p, allowed);
            if (!f.isEmpty()) faults << it->name + QStringLiteral(": ") + f;
            it = running.erase(it);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("\n  ") + faults.join(QStringLiteral("\n  "))));
    QVERIFY(ran > 40);
}

QTEST_GUILESS_MAIN(Test_realtime)
#include "test_realtime.moc"
