// The save file under the faults a phone and a school computer bring: the app killed while it
// saves, a folder it may not write, a folder where the file should be. The best score and the
// language are never lost or corrupted, and the app plays on.
#include "support/processo.h"
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <memory>
#include <unistd.h>

namespace {

const QString app = QStringLiteral(BANCADA_APP);

QString write_script(const QTemporaryDir& dir, const QString& name, const QString& text) {
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
    f.write(text.toUtf8());
    return path;
}

// Chooses Polish, then English, again and again: a save at every choice.
QString language_loop(int rounds) {
    QString s;
    for (int i = 0; i < rounds; ++i)
        s += QStringLiteral("tap Config\nwait 0.5\ntap Configuracao/Set_polones\nwait 0.5\ntap Config\nwait 0.5\n"
                            "tap Configuracao/Set_ingles\nwait 0.5\n");
    return s;
}

// "" when `bytes` is a whole save file of this test (one of the two languages), else what is wrong.
QString whole_save(const QByteArray& bytes) {
    if (bytes.isEmpty()) return QStringLiteral("empty");
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        return QStringLiteral("not one JSON object: ") + err.errorString();
    const QJsonObject o = doc.object();
    const QString lang = o.value(QStringLiteral("idioma")).toString();
    if (lang != QLatin1String("en") && lang != QLatin1String("pl_PL"))
        return QStringLiteral("language \"%1\"").arg(lang);
    if (!o.value(QStringLiteral("highscore")).isDouble() || !o.value(QStringLiteral("fase")).isDouble())
        return QStringLiteral("entries missing");
    return {};
}

}  // namespace

class Test_storage : public QObject {
    Q_OBJECT

private slots:
    void killed_while_saving();
    void storage_faults_data();
    void storage_faults();
};

void Test_storage::killed_while_saving() {
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString script = write_script(work, QStringLiteral("loop.script"), language_loop(400));
    constexpr int lanes = 4;
    constexpr int kills_per_lane = 55;
    const quint32 seed = QRandomGenerator::global()->generate();
    qInfo("kill moments drawn from seed %u", seed);
    QRandomGenerator random(seed);

    struct Lane {
        QString dir;
        std::unique_ptr<QProcess> child;
        int kills = 0;
        bool first = true;
    };
    std::vector<Lane> lane(lanes);
    for (int i = 0; i < lanes; ++i) lane[i].dir = work.filePath(QStringLiteral("data%1").arg(i));

    auto start = [&](Lane& l) {
        l.child = std::make_unique<QProcess>();
        l.child->setProcessEnvironment(environment());
        l.child->start(app, {QStringLiteral("--data-dir"), l.dir, QStringLiteral("--screen"),
                             QStringLiteral("Menu_princ"), QStringLiteral("--script"), script});
        QVERIFY2(l.child->waitForStarted(), qPrintable(l.child->errorString()));
    };
    int survived = 0;
    for (Lane& l : lane) start(l);
    while (survived < lanes * kills_per_lane) {
        // Each lane is killed at a moment of its own, from its start-up to deep in its saves.
        QTest::qWait(int(random.bounded(20, 120)));
        for (Lane& l : lane) {
            if (l.kills >= kills_per_lane || random.bounded(2) == 0) continue;
            if (l.child->state() == QProcess::NotRunning)
                QFAIL(qPrintable(QStringLiteral("the child ended by itself: ") + l.child->readAllStandardOutput()));
            ::kill(pid_t(l.child->processId()), SIGKILL);
            QVERIFY(l.child->waitForFinished());
            const QString out = QString::fromUtf8(l.child->readAllStandardOutput());
            // Every start after the first reads the file; none finds it broken.
            if (!out.isEmpty()) {
                const QString expected = l.first ? QStringLiteral("criou file") : QStringLiteral("leu file");
                QVERIFY2(out.startsWith(expected), qPrintable(l.dir + QStringLiteral(": ") + out.left(200)));
                l.first = false;
            }
            const QString save = QDir(l.dir).filePath(QStringLiteral("savegame.save"));
            if (!l.first) {
                const QString fault = whole_save(read_all(save));
                QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("after kill %1: %2").arg(l.kills).arg(fault)));
            }
            QVERIFY2(!QFile::exists(save + QStringLiteral(".bad")), "the next start found the file broken");
            ++l.kills;
            ++survived;
            if (l.kills < kills_per_lane) start(l);
        }
    }
    QVERIFY(survived >= 200);
    // And after the last kill a start reads what the last one left.
    for (Lane& l : lane) {
        QProcess p;
        p.setProcessEnvironment(environment());
        p.start(app, {QStringLiteral("--data-dir"), l.dir, QStringLiteral("--screen"), QStringLiteral("Menu_princ"),
                      QStringLiteral("--quit-after"), QStringLiteral("0")});
        QVERIFY(p.waitForFinished());
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(p.readAllStandardOutput().startsWith("leu file"));
        QVERIFY(!QFile::exists(QDir(l.dir).filePath(QStringLiteral("savegame.save.bad"))));
    }
}

void Test_storage::storage_faults_data() {
    QTest::addColumn<QString>("fault");
    QTest::newRow("read-only folder holding a save") << "read-only";
    QTest::newRow("read-only folder, no save yet") << "read-only-empty";
    QTest::newRow("a folder where the save file goes") << "folder";
    QTest::newRow("data folder below a plain file") << "under-a-file";
}

void Test_storage::storage_faults() {
    QFETCH(QString, fault);
    QTemporaryDir work;
    QVERIFY(work.isValid());
    QString data = work.filePath(QStringLiteral("data"));
    const QString save = data + QStringLiteral("/savegame.save");
    const QByteArray old_save = R"({"fase": 0, "highscore": 37, "idioma": "pt"})";
    QDir().mkpath(data);
    QStringList wrap;  // how the child is started: read-only folders need a mount of their own as root
    if (fault.startsWith(QLatin1String("read-only"))) {
        if (fault == QLatin1String("read-only")) {
            QFile f(save);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(old_save);
        }
        if (::geteuid() == 0) {
            // Root writes through permissions; a read-only bind mount stops even root.
            QProcess probe;
            probe.start(QStringLiteral("unshare"), {QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"),
                                                    QStringLiteral("mount --bind \"$0\" \"$0\" && mount -o remount,bind,ro \"$0\""),
                                                    data});
            if (!probe.waitForFinished() || probe.exitCode() != 0)
                QSKIP("running as root without the right to make a read-only mount");
            wrap = {QStringLiteral("unshare"), QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"),
                    QStringLiteral("mount --bind \"$0\" \"$0\" && mount -o remount,bind,ro \"$0\" && exec \"$@\""),
                    data};
        } else {
            QVERIFY(QFile::setPermissions(data, QFile::ReadOwner | QFile::ExeOwner));
        }
    } else if (fault == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(save));
        QVERIFY(QFile::copy(QStringLiteral(BANCADA_TESTS_DIR "/environment_warnings.txt"), save + "/keep.txt"));
    } else {
        QFile f(work.filePath(QStringLiteral("plain")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        data = work.filePath(QStringLiteral("plain/data"));
    }
    const QStringList before = QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    auto run = [&](const QStringList& args) {
        QProcess p;
        p.setProcessEnvironment(environment());
        QStringList all = wrap;
        all << app << QStringLiteral("--data-dir") << data << args;
        p.start(all.takeFirst(), all);
        if (!p.waitForFinished(120'000)) p.kill();
        return std::pair{p.exitCode(), QString::fromUtf8(p.readAllStandardOutput())};
    };
    // Two language choices: two saves that cannot be written, each said once; the run goes on.
    const QString script = write_script(work, QStringLiteral("choose.script"),
                                        language_loop(1) + QStringLiteral("expect app idioma_ativo en\nopen game\n"
                                                                          "key touch\nwait 1\n"));
    const auto [rc, out] = run({QStringLiteral("--screen"), QStringLiteral("Menu_princ"), QStringLiteral("--script"), script});
    QVERIFY2(rc == 0, qPrintable(out));
    // No save claims success; each failed one says so once, with its reason.
    QStringList save_lines;
    for (const QString& line : out.split(u'\n'))
        if (line.contains(QLatin1String("salvou file")) || line.contains(QLatin1String("criou file"))) save_lines << line;
    QVERIFY2(save_lines.size() >= 2, qPrintable(out));
    for (const QString& line : save_lines)
        QVERIFY2(line.startsWith(QLatin1String("nao salvou file: ")) && line.size() > 17, qPrintable(line));

    // Every screen still opens.
    const auto [tour_rc, tour_out] = run({QStringLiteral("--tour"), work.filePath(QStringLiteral("tour"))});
    QVERIFY2(tour_rc == 0 && !tour_out.contains(QStringLiteral("FAILED")), qPrintable(tour_out));

    // Nothing was replaced, moved or deleted.
    if (fault == QLatin1String("read-only")) QCOMPARE(read_all(save), old_save);
    if (fault == QLatin1String("folder")) QVERIFY(QFileInfo(save + "/keep.txt").isFile());
    QVERIFY(!QFile::exists(save + QStringLiteral(".bad")));
    QStringList after = QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    after.removeAll(QStringLiteral("tour"));
    after.removeAll(QStringLiteral("choose.script"));
    QStringList expected = before;
    expected.removeAll(QStringLiteral("choose.script"));
    QCOMPARE(after, expected);
    if (::geteuid() != 0) QFile::setPermissions(data, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QTEST_GUILESS_MAIN(Test_storage)
#include "test_storage.moc"
