// Electrons on closed paths: their pace and direction on the Loop's 60 Hz steps, the wrap
// round the end of the path, and the back key that a circulating electron carries with it.
#include "animations/atomo.h"
#include "animations/tensao_corrente.h"
#include "support/fixture.h"

#include <QtTest>
#include <cmath>
#include <memory>

namespace {

// The same point of a closed path: progress values that differ by a whole number of laps.
bool mesmo_ponto(double a, double b) {
    const double d = std::fabs(a - b);
    return std::fabs(d - std::round(d)) < 1e-9;
}

// A screen whose own back key leads to Menu_2, with the back key wired as the app wires it.
void no_diac(Fixture& f) {
    QObject::connect(&f.input, &Input::back_key, &f.nav, &Navigator::back_key);
    f.open(QStringLiteral("Menu_princ"));
    f.open(QStringLiteral("Diac"));
}

}  // namespace

class Test_eletrons : public QObject {
    Q_OBJECT
private slots:
    void atom_lap_data() {
        QTest::addColumn<double>("inicio");
        QTest::addColumn<double>("segundos");
        QTest::addColumn<double>("depois");
        QTest::newRow("half a lap back from 0") << 0.0 << 1.25 << 0.5;
        QTest::newRow("a whole lap from 0") << 0.0 << 2.5 << 0.0;
        QTest::newRow("half a lap back from 0.2") << 0.2 << 1.25 << 0.7;
        QTest::newRow("a whole lap from 0.2") << 0.2 << 2.5 << 0.2;
        QTest::newRow("a tenth back from 0.75") << 0.75 << 0.25 << 0.65;
        QTest::newRow("four laps from 0.9") << 0.9 << 10.0 << 0.9;
    }
    void atom_lap() {
        QFETCH(double, inicio);
        QFETCH(double, segundos);
        QFETCH(double, depois);
        Fixture f;
        f.open(QStringLiteral("conceitos"));
        atomo e;
        e.set_progresso(inicio);
        e.set_tela(f.nav.current());
        f.seconds(segundos);
        QVERIFY2(mesmo_ponto(e.progresso(), depois), qPrintable(QString::number(e.progresso(), 'g', 17)));
        QVERIFY(e.progresso() >= 0 && e.progresso() < 1);
    }

    // Each step moves back by the rate times 1/60 s, and wraps below 0 to the end of the path.
    void steps_backwards_and_wraps() {
        Fixture f;
        f.open(QStringLiteral("conceitos"));
        atomo a;
        tensao_corrente t;
        a.set_tela(f.nav.current());
        t.set_tela(f.nav.current());
        f.frames(1);
        QVERIFY(std::fabs(a.progresso() - (1 - 0.4 / 60)) < 1e-12);
        QVERIFY(std::fabs(t.progresso() - (1 - 0.3 / 60)) < 1e-12);
        f.seconds(1);  // 61 steps in all
        QVERIFY(std::fabs(t.progresso() - (1 - 0.3 * 61 / 60)) < 1e-9);
        f.seconds(10.0 / 3 - 61.0 / 60);  // one lap of the circuit: 200 steps
        QVERIFY(mesmo_ponto(t.progresso(), 0));
    }

    // Without a screen it stays where the layout put it.
    void needs_its_screen_to_move() {
        Fixture f;
        f.open(QStringLiteral("conceitos"));
        atomo e;
        e.set_progresso(0.3);
        f.seconds(1);
        QCOMPARE(e.progresso(), 0.3);
    }

    // An electron removed with its picture stops, and the loop goes on without it.
    void removed_with_its_picture() {
        Fixture f;
        f.open(QStringLiteral("conceitos"));
        auto e = std::make_unique<atomo>();
        e->set_tela(f.nav.current());
        f.frames(3);
        e.reset();
        f.frames(3);
        f.open(QStringLiteral("Menu_princ"));
        QCOMPARE(f.nav.current_id(), QStringLiteral("Menu_princ"));
    }

    void back_key_on_the_screen_that_holds_it_data() {
        QTest::addColumn<bool>("com_circuito");
        QTest::addColumn<QString>("destino");
        QTest::newRow("screen alone") << false << "Menu_2";
        QTest::newRow("with a circulating electron") << true << "Menu_princ";
    }
    void back_key_on_the_screen_that_holds_it() {
        QFETCH(bool, com_circuito);
        QFETCH(QString, destino);
        Fixture f;
        no_diac(f);
        atomo orbita;  // an orbiting electron carries no back key of its own
        orbita.set_tela(f.nav.current());
        std::unique_ptr<tensao_corrente> t;
        if (com_circuito) {
            t = std::make_unique<tensao_corrente>();
            t->set_tela(f.nav.current());
        }
        f.input.press_key(Qt::Key_Back);
        f.input.release_key(Qt::Key_Back);
        f.nav.apply_pending();
        QCOMPARE(f.nav.current_id(), destino);
    }

    // Before the main menu has opened the back key quits, and the electron asks for nothing.
    void back_key_before_the_main_menu() {
        Fixture f;
        QObject::connect(&f.input, &Input::back_key, &f.nav, &Navigator::back_key);
        f.open(QStringLiteral("Diac"));
        tensao_corrente t;
        t.set_tela(f.nav.current());
        f.input.press_key(Qt::Key_Back);
        QVERIFY(f.nav.quit_requested());
        QVERIFY(!f.nav.pending());
    }
};

QTEST_MAIN(Test_eletrons)
#include "test_eletrons.moc"
