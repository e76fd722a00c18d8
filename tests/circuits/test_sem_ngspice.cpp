// The live circuits screen in a process whose ngspice path leads nowhere: the meter says that
// the solver is missing, shows no number, and the screen goes on working.
#include "circuits/circuitos_vivos.h"
#include "circuits/solucionador.h"
#include "lab/ponteiraP.h"
#include "support/fixture.h"

#include <QTest>

class Test_sem_ngspice : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Before the process's solver is first made.
        qputenv("BANCADA_NGSPICE", "/nonexistent/libngspice.so.0");
    }
    void mensagem_no_visor() {
        QVERIFY(!circuitos::Solucionador::do_processo().disponivel());
        Fixture f;
        f.open(QStringLiteral("circuitos_vivos"));
        auto* t = f.screen<circuitos_vivos>();
        QVERIFY(t);
        t->multimetro()->botao_pressed(QStringLiteral("20_V"));
        t->area_entered(QStringLiteral("ponto_meio"), {ponteiraP::grupo_verm});
        t->area_entered(QStringLiteral("ponto_terra"), {ponteiraP::grupo_preta});
        QCOMPARE(t->aviso(), QStringLiteral("circuitos_sem_ngspice"));
        QCOMPARE(t->multimetro()->valor_leitura().trimmed(), QString());
        QCOMPARE(t->leitura_falada(), QStringLiteral("circuitos_visor_aviso"));
        // Every circuit, every change: the same message, never a number, never a crash.
        for (int k = 0; k < circuitos::num_circuitos; ++k) {
            t->circuitos_activated(k);
            t->multimetro()->botao_pressed(QStringLiteral("A_200m"));
            QCOMPARE(t->aviso(), QStringLiteral("circuitos_sem_ngspice"));
            QVERIFY(t->brilho().isEmpty());
        }
        f.frames(5);
    }
};

QTEST_MAIN(Test_sem_ngspice)
#include "test_sem_ngspice.moc"
