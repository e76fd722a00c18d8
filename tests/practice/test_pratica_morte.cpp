// The practice file and the save when the app is killed while a learner answers round after round:
// each start finds both whole, and none finds a file to keep aside.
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

namespace {

const QString app = QStringLiteral(BANCADA_APP);

// "" when `bytes` is a whole practice file, else what is wrong.
QString whole_practice(const QByteArray& bytes) {
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject()) return QStringLiteral("not one JSON object");
    const QJsonValue m = doc.object().value(QStringLiteral("missoes"));
    if (!m.isObject()) return QStringLiteral("no missions");
    for (const QJsonValue& r : m.toObject())
        if (!r.toObject().value(QStringLiteral("feita")).isBool()) return QStringLiteral("a mission without its entry");
    return {};
}

QString whole_save(const QByteArray& bytes) {
    const QJsonObject o = QJsonDocument::fromJson(bytes).object();
    if (!o.value(QStringLiteral("fase")).isDouble() || !o.value(QStringLiteral("highscore")).isDouble() ||
        !o.value(QStringLiteral("idioma")).isString())
        return QStringLiteral("entries missing");
    return {};
}

}  // namespace

class Test_pratica_morte : public QObject {
    Q_OBJECT

private slots:
    void killed_while_answering() {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        // Round after round on three benches, an answer in each: a write of the practice file at
        // every answer, of the save whenever a mission is done for the first time.
        QString s = QStringLiteral("open Praticar\n");
        const char* missoes[] = {"medicoes_diodo", "medicoes_Led", "medicoes_transistor_condicao"};
        const char* respostas[] = {"resposta_bom", "resposta_queimado", "resposta_curto"};
        for (int i = 0; i < 300; ++i)
            s += QStringLiteral("tap missao_%1\ntap %2\ntap sair\n").arg(missoes[i % 3], respostas[(i / 3) % 3]);
        const QString script = work.filePath(QStringLiteral("rounds.script"));
        {
            QFile f(script);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(s.toUtf8());
        }
        const quint32 seed = QRandomGenerator::global()->generate();
        qInfo("kill moments drawn from seed %u", seed);
        QRandomGenerator random(seed);
        const QString dir = work.filePath(QStringLiteral("data"));
        const QString practice = QDir(dir).filePath(QStringLiteral("practice.json"));
        const QString save = QDir(dir).filePath(QStringLiteral("savegame.save"));
        int kills = 0, whole_seen = 0;
        for (int run = 0; run < 60; ++run) {
            QProcess p;
            p.setProcessEnvironment(environment());
            p.start(app, {QStringLiteral("--data-dir"), dir, QStringLiteral("--seed"), QString::number(run),
                          QStringLiteral("--screen"), QStringLiteral("Menu_princ"), QStringLiteral("--script"), script});
            QVERIFY(p.waitForStarted());
            QTest::qWait(int(random.bounded(150, 900)));
            if (p.state() == QProcess::NotRunning) QFAIL("the child ended by itself");
            ::kill(pid_t(p.processId()), SIGKILL);
            QVERIFY(p.waitForFinished());
            ++kills;
            QVERIFY2(!QFile::exists(practice + QStringLiteral(".bad")), "a start found the practice file broken");
            QVERIFY2(!QFile::exists(save + QStringLiteral(".bad")), "a start found the save broken");
            if (QFile::exists(practice)) {
                const QString fault = whole_practice(read_all(practice));
                QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("after kill %1: %2").arg(kills).arg(fault)));
                ++whole_seen;
            }
            if (QFile::exists(save)) QVERIFY2(whole_save(read_all(save)).isEmpty(), "the save is not whole");
        }
        QVERIFY2(whole_seen > 40, "too few runs got as far as an answer");
        // The last start reads what the last kill left, and its fase is the number done there.
        const QJsonObject m = QJsonDocument::fromJson(read_all(practice)).object().value("missoes").toObject();
        int feitas = 0;
        for (const QJsonValue& r : m) feitas += r.toObject().value("feita").toBool() ? 1 : 0;
        QVERIFY(feitas >= 1 && feitas <= 3);
        const int fase = QJsonDocument::fromJson(read_all(save)).object().value("fase").toInt(-1);
        // A kill between the two writes may leave fase one mission behind, never ahead.
        QVERIFY2(fase <= feitas && fase >= feitas - 1, qPrintable(QStringLiteral("fase %1, done %2").arg(fase).arg(feitas)));
    }
};

QTEST_GUILESS_MAIN(Test_pratica_morte)
#include "test_pratica_morte.moc"
