// What the practice keeps: the missions done and their best streaks in practice.json, and the
// save's "fase" as the number of missions done at least once, beside the save's other entries.
#include "practice/progresso.h"
#include "support/fixture.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

// (mission, answered right, streak at that answer)
using Rodadas = QList<std::tuple<QString, bool, int>>;

QJsonObject le_json(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

void escreve(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(caminho));
    f.write(bytes);
}

}  // namespace

Q_DECLARE_METATYPE(Rodadas)

class Test_progresso : public QObject {
    Q_OBJECT

private slots:
    void fase_data() {
        QTest::addColumn<Rodadas>("rodadas");
        QTest::addColumn<int>("fase");
        QTest::addColumn<QStringList>("feitas");
        QTest::addColumn<int>("melhor_capacitor");
        const QString cap = QStringLiteral("medicoes_capacitor");
        const QString tr = QStringLiteral("medicoes_transistor");
        QTest::newRow("one mission") << Rodadas{{cap, true, 1}} << 1 << QStringList{cap} << 1;
        QTest::newRow("two missions") << Rodadas{{cap, true, 1}, {tr, true, 1}} << 2 << QStringList{cap, tr} << 1;
        QTest::newRow("the same twice") << Rodadas{{cap, true, 1}, {cap, true, 2}} << 1 << QStringList{cap} << 2;
        QTest::newRow("only wrong answers") << Rodadas{{cap, false, 0}, {tr, false, 0}} << 0 << QStringList{} << 0;
        QTest::newRow("a wrong answer after a right one keeps the streak")
            << Rodadas{{cap, true, 1}, {cap, true, 2}, {cap, true, 3}, {cap, false, 0}, {cap, true, 1}} << 1
            << QStringList{cap} << 3;
    }
    // Each round through the App_State of a whole app: the save file on disk follows, keeps its
    // three entries, and a new run reads the same progress back.
    void fase() {
        QFETCH(Rodadas, rodadas);
        QFETCH(int, fase);
        QFETCH(QStringList, feitas);
        QFETCH(int, melhor_capacitor);
        Fixture f;
        f.state.start();
        f.state.set_pontuacao(12);
        f.state.save();
        const QString caminho = Progresso::ao_lado_de(f.save_path());
        QCOMPARE(QFileInfo(caminho).dir(), QFileInfo(f.save_path()).dir());
        Progresso p(caminho);
        p.carrega();
        for (const auto& [missao, certa, seq] : rodadas) p.guarda(missao, certa, seq, f.state);
        QCOMPARE(f.state.fase_completada(), fase);
        const QJsonObject save = le_json(f.save_path());
        QCOMPARE(save.keys(), (QStringList{"fase", "highscore", "idioma"}));
        QCOMPARE(save.value("fase").toInt(-1), fase);
        QCOMPARE(save.value("highscore").toInt(), 12);

        // A new run: the save's "fase" and the practice file agree.
        Fixture g;
        QVERIFY(QFile::copy(f.save_path(), g.save_path()));
        if (QFile::exists(caminho)) QVERIFY(QFile::copy(caminho, Progresso::ao_lado_de(g.save_path())));
        g.state.start();
        QCOMPARE(g.state.fase_completada(), fase);
        Progresso q(Progresso::ao_lado_de(g.save_path()));
        q.carrega();
        QCOMPARE(q.feitas(), fase);
        for (const QString& m : feitas) QVERIFY2(q.de(m).feita, qPrintable(m));
        QCOMPARE(q.de(QStringLiteral("medicoes_capacitor")).melhor_sequencia, melhor_capacitor);
        QVERIFY(!q.de(QStringLiteral("medicoes_tju")).feita);
    }

    // A save from before the practice existed: it loads as before, nothing is done, and the first
    // mission done writes "fase" 1 beside the old entries.
    void save_antigo() {
        Fixture f;
        escreve(f.save_path(), R"({"fase": 0, "highscore": 37, "idioma": "pt"})");
        f.state.start();
        QCOMPARE(f.state.pontuacao(), 37);
        QCOMPARE(f.state.idioma_ativo(), QStringLiteral("pt"));
        Progresso p(Progresso::ao_lado_de(f.save_path()));
        p.carrega();
        QCOMPARE(p.feitas(), 0);
        QVERIFY(!QFile::exists(p.arquivo().path()));
        p.guarda(QStringLiteral("medicoes_diodo"), true, 1, f.state);
        const QJsonObject save = le_json(f.save_path());
        QCOMPARE(save.value("fase").toInt(), 1);
        QCOMPARE(save.value("highscore").toInt(), 37);
        QCOMPARE(save.value("idioma").toString(), QStringLiteral("pt"));
        QVERIFY(QFile::exists(p.arquivo().path()));
    }

    void fase_ruim_data() {
        QTest::addColumn<QByteArray>("save");
        QTest::addColumn<int>("fase");
        QTest::newRow("a number") << QByteArray(R"({"fase": 3, "highscore": 0, "idioma": "en"})") << 3;
        QTest::newRow("a text") << QByteArray(R"({"fase": "3", "highscore": 0, "idioma": "en"})") << 0;
        QTest::newRow("negative") << QByteArray(R"({"fase": -2, "highscore": 0, "idioma": "en"})") << 0;
        QTest::newRow("not whole") << QByteArray(R"({"fase": 1.5, "highscore": 0, "idioma": "en"})") << 0;
        QTest::newRow("missing") << QByteArray(R"({"highscore": 0, "idioma": "en"})") << 0;
        QTest::newRow("a list") << QByteArray(R"({"fase": [1], "highscore": 0, "idioma": "en"})") << 0;
    }
    // A "fase" that is not a whole number from 0 reads as 0; a mission done then makes it 1.
    void fase_ruim() {
        QFETCH(QByteArray, save);
        QFETCH(int, fase);
        Fixture f;
        escreve(f.save_path(), save);
        f.state.start();
        QCOMPARE(f.state.fase_completada(), fase);
        Progresso p(Progresso::ao_lado_de(f.save_path()));
        p.carrega();
        p.guarda(QStringLiteral("medicoes_SCR"), true, 1, f.state);
        QCOMPARE(le_json(f.save_path()).value("fase").toInt(-1), 1);
    }

    void arquivo_quebrado_data() {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::newRow("cut short") << QByteArray(R"({"missoes": {"medicoes_SCR": {"feita": tr)");
        QTest::newRow("not JSON") << QByteArray("\x01\x02garbage");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("a list") << QByteArray(R"([{"feita": true}])");
        QTest::newRow("missions not a dictionary") << QByteArray(R"({"missoes": [1, 2]})");
    }
    // A broken practice file is kept aside as it was, nothing counts as done, and the next round
    // writes a whole new file.
    void arquivo_quebrado() {
        QFETCH(QByteArray, conteudo);
        Fixture f;
        f.state.start();
        const QString caminho = Progresso::ao_lado_de(f.save_path());
        escreve(caminho, conteudo);
        Progresso p(caminho);
        p.carrega();
        QCOMPARE(p.feitas(), 0);
        QVERIFY(!p.de(QStringLiteral("medicoes_SCR")).feita);
        QFile bad(caminho + QStringLiteral(".bad"));
        QVERIFY(bad.open(QIODevice::ReadOnly));
        QCOMPARE(bad.readAll(), conteudo);
        QVERIFY(!QFile::exists(caminho));
        p.guarda(QStringLiteral("medicoes_triac"), true, 1, f.state);
        const QJsonObject o = le_json(caminho);
        QVERIFY(o.value("missoes").toObject().value("medicoes_triac").toObject().value("feita").toBool());
        QCOMPARE(f.state.fase_completada(), 1);
    }

    // A folder that cannot hold the practice file costs only the file: the round counts in this run,
    // the save's fase follows, and nothing else is touched.
    void pasta_sem_escrita() {
        Fixture f;
        f.state.start();
        QFile plain(f.dir.filePath("plain"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        Progresso p(f.dir.filePath("plain/practice.json"));
        p.carrega();
        QVERIFY(!p.grava());
        p.guarda(QStringLiteral("medicoes_tju"), true, 1, f.state);
        QVERIFY(p.de("medicoes_tju").feita);
        QCOMPARE(f.state.fase_completada(), 1);
        QCOMPARE(le_json(f.save_path()).value("fase").toInt(), 1);
        QVERIFY(QFileInfo(f.dir.filePath("plain")).isFile());
    }

    // Entries of the wrong kind inside a whole file count as not done; the others stay.
    void entradas_estranhas() {
        Fixture f;
        const QString caminho = Progresso::ao_lado_de(f.save_path());
        escreve(caminho, R"({"missoes": {"a": {"feita": "yes", "melhor_sequencia": 2},
                                         "b": {"feita": true, "melhor_sequencia": -4},
                                         "c": 7, "d": {"feita": true, "melhor_sequencia": 5}}})");
        Progresso p(caminho);
        p.carrega();
        QVERIFY(!QFile::exists(caminho + QStringLiteral(".bad")));
        QCOMPARE(p.feitas(), 2);
        QVERIFY(!p.de("a").feita);
        QCOMPARE(p.de("a").melhor_sequencia, 2);
        QVERIFY(p.de("b").feita);
        QCOMPARE(p.de("b").melhor_sequencia, 0);
        QVERIFY(!p.de("c").feita);
        QCOMPARE(p.de("d").melhor_sequencia, 5);
    }
};

QTEST_GUILESS_MAIN(Test_progresso)
#include "test_progresso.moc"
