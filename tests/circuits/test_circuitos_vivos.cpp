// The live circuits screen through its logic: the frame's probes on the points, the dial, the
// links, the red plug's jacks, the fuse's button and the calculators' hand-off.
#include "calculators/Led_calculos.h"
#include "calculators/diodos_zener_calc.h"
#include "circuits/circuitos_vivos.h"
#include "lab/mult_move.h"
#include "lab/ponteiraP.h"
#include "support/fixture.h"

#include <QTest>

namespace {
const QStringList verm{ponteiraP::grupo_verm};
const QStringList preta{ponteiraP::grupo_preta};
}  // namespace

class Test_circuitos_vivos : public QObject {
    Q_OBJECT

    Fixture* f = nullptr;
    circuitos_vivos* tela() { return f->screen<circuitos_vivos>(); }
    QString visor() { return tela()->multimetro()->valor_leitura(); }
    void toca(const char* ponto, const QStringList& grupo) { tela()->area_entered(QLatin1String(ponto), grupo); }
    void solta(const char* ponto, const QStringList& grupo) { tela()->area_exited(QLatin1String(ponto), grupo); }

private slots:
    void init() {
        f = new Fixture;
        f->open(QStringLiteral("circuitos_vivos"));
        QVERIFY(tela());
    }
    void cleanup() {
        delete f;
        f = nullptr;
    }

    // Which tip is where decides the sign; a tip that leaves ends the reading.
    void pontas() {
        tela()->multimetro()->botao_pressed(QStringLiteral("20_V"));
        QCOMPARE(visor(), QStringLiteral("0.00"));
        toca("ponto_meio", verm);
        QCOMPARE(visor(), QStringLiteral("0.00"));
        toca("ponto_terra", preta);
        QCOMPARE(visor(), QStringLiteral("6.19"));
        QCOMPARE(tela()->contato(QStringLiteral("ponto_meio")), 1);
        // A point of another circuit is no point here.
        toca("ponto_saida", verm);
        QCOMPARE(visor(), QStringLiteral("0.00"));
        solta("ponto_saida", verm);
        // Tips swap places: each leaves its point before it touches the other, as a drag does.
        solta("ponto_meio", verm);
        solta("ponto_terra", preta);
        toca("ponto_meio", preta);
        toca("ponto_terra", verm);
        QCOMPARE(visor(), QStringLiteral("-6.19"));
        solta("ponto_terra", verm);
        QCOMPARE(visor(), QStringLiteral("0.00"));
        QCOMPARE(tela()->contato(QStringLiteral("ponto_terra")), 0);
        // The circuit changed: the tips are on none of the new board's points.
        toca("ponto_terra", verm);
        tela()->circuitos_activated(4);
        QCOMPARE(tela()->circuito(), 4);
        QCOMPARE(visor(), QStringLiteral("0.00"));
        QCOMPARE(tela()->contato(QStringLiteral("ponto_terra")), 0);
    }

    // The red plug goes into the jack it is let go on, anywhere else it stays; its lead follows.
    void plugue() {
        circuitos_vivos* t = tela();
        const QPointF origem = t->multimetro()->pos();
        const QPointF antes = t->cabo_verm_fim();
        t->plugue_solto(origem + t->jack_10A() + QPointF(20, -20));
        QVERIFY(t->plugue_10A());
        f->frames(1);
        QCOMPARE(t->cabo_verm_fim(), origem + t->jack_10A());
        QVERIFY(t->cabo_verm_fim() != antes);
        t->plugue_solto(origem + QPointF(0, -200));
        QVERIFY(t->plugue_10A());
        t->plugue_solto(origem + t->multimetro()->proton());
        QVERIFY(!t->plugue_10A());
        t->plugue_trocar();
        QVERIFY(t->plugue_10A());
        // On a voltage range, 0 and the lesson says why.
        t->multimetro()->botao_pressed(QStringLiteral("20_V"));
        toca("ponto_meio", verm);
        toca("ponto_terra", preta);
        QCOMPARE(visor(), QStringLiteral("0.00"));
        QCOMPARE(t->licao(), QStringLiteral("circuitos_licao_plugue"));
        t->plugue_trocar();
        QCOMPARE(visor(), QStringLiteral("6.19"));
        QCOMPARE(t->licao(), QStringLiteral("circuitos_dica_divisor"));
    }

    // Blown across the battery, then 0 in series on every current range until replaced.
    void fusivel() {
        circuitos_vivos* t = tela();
        t->multimetro()->botao_pressed(QStringLiteral("A_200m"));
        toca("ponto_bateria_mais", verm);
        toca("ponto_terra", preta);
        QVERIFY(!t->fusivel_ok());
        QCOMPARE(t->licao(), QStringLiteral("circuitos_licao_fusivel"));
        solta("ponto_bateria_mais", verm);
        solta("ponto_terra", preta);
        t->ligacao_tapped(QStringLiteral("ligacao_r1"));
        QVERIFY(t->ligacoes().value(QStringLiteral("ligacao_r1")).toBool());
        toca("ponto_mais", verm);
        toca("ponto_r1_topo", preta);
        QCOMPARE(visor(), QStringLiteral("0.0"));
        t->multimetro()->botao_pressed(QStringLiteral("A_20m"));
        QCOMPARE(visor(), QStringLiteral("0.00"));
        t->trocar_fusivel_released();
        QVERIFY(t->fusivel_ok());
        QCOMPARE(visor(), QStringLiteral("2.80"));
        // In series the fuse holds.
        QVERIFY(t->fusivel_ok());
    }

    // Values step through their choices, and an unknown name changes nothing.
    void valores() {
        circuitos_vivos* t = tela();
        t->valor_tapped(QStringLiteral("valor_r1"), 1);
        QCOMPARE(t->estado().valores.at("r1"), 1200.0);
        t->valor_tapped(QStringLiteral("valor_r1"), -1);
        t->valor_tapped(QStringLiteral("valor_r1"), -1);
        QCOMPARE(t->estado().valores.at("r1"), 820.0);
        t->valor_tapped(QStringLiteral("valor_bateria"), 1);
        QCOMPARE(t->estado().bateria, 12.0);
        t->valor_tapped(QStringLiteral("valor_bateria"), 1);
        QCOMPARE(t->estado().bateria, 1.5);
        const auto antes = t->estado().valores;
        t->valor_tapped(QStringLiteral("valor_zener"), 1);
        t->valor_tapped(QStringLiteral("r1"), 1);
        QCOMPARE(t->estado().valores, antes);
        // The 1 M divider's resistors are fixed.
        t->circuitos_activated(4);
        t->valor_tapped(QStringLiteral("valor_r1"), 1);
        QCOMPARE(t->estado().valores.at("r1"), 1e6);
    }

    // The circuit reacts: the LED dims as its resistor grows; the Zener holds its output near
    // 5.1 V from no load down to a 1 k load, and lets go once the load wants more than Rs gives.
    void o_circuito_reage() {
        circuitos_vivos* t = tela();
        t->circuitos_activated(1);
        double antes = t->brilho().value(QStringLiteral("led")).toDouble();
        QVERIFY(antes > 0.4);
        for (int k = 0; k < 4; ++k) {
            t->valor_tapped(QStringLiteral("valor_r1"), 1);
            const double agora = t->brilho().value(QStringLiteral("led")).toDouble();
            QVERIFY2(agora < antes * 0.95 && agora > 0, qPrintable(QString::number(agora)));
            antes = agora;
        }

        t->circuitos_activated(2);
        t->multimetro()->botao_pressed(QStringLiteral("20_V"));
        toca("ponto_saida", verm);
        toca("ponto_terra", preta);
        const auto saida = [&] { return visor().toDouble(); };
        QList<double> lidos;
        for (int k = 0; k < 6; ++k) {
            lidos << saida();
            t->valor_tapped(QStringLiteral("valor_rl"), 1);
        }
        t->chave_tapped(QStringLiteral("chave_carga"));
        lidos << saida();
        for (double v : lidos) QVERIFY2(v >= 5.0 && v <= 5.25, qPrintable(QString::number(v)));
        t->chave_tapped(QStringLiteral("chave_carga"));
        // 330 ohms of load wants 15 mA; 330 ohms from 9 V gives 12 mA: the divider's 4.5 V.
        while (t->estado().valores.at("rl") > 330) t->valor_tapped(QStringLiteral("valor_rl"), -1);
        QVERIFY2(saida() < 4.9, qPrintable(visor()));
    }

    // The calculators leave their values; the screen opens its circuit with them, once.
    void entrega_led() {
        f->open(QStringLiteral("Led_calculos"));
        auto* calc = f->screen<Led_calculos>();
        calc->campo_text_changed(QStringLiteral("vcc"), QStringLiteral("5"));
        calc->montar_released();
        f->nav.apply_pending();
        QVERIFY(tela());
        QCOMPARE(tela()->circuito(), 1);
        QCOMPARE(tela()->estado().bateria, 5.0);
        QCOMPARE(tela()->estado().valores.at("r1"), 300.0);
        f->open(QStringLiteral("circuitos_vivos"));
        QCOMPARE(tela()->circuito(), 0);
        QCOMPARE(tela()->estado().bateria, 9.0);
    }
    void entrega_zener() {
        f->open(QStringLiteral("diodos_zener_calc"));
        auto* calc = f->screen<diodo_zener_calc>();
        calc->campo_text_changed(QStringLiteral("Pz"), QStringLiteral("0.5"));
        calc->campo_text_changed(QStringLiteral("Vz"), QStringLiteral("5.1"));
        calc->campo_text_changed(QStringLiteral("Vcc"), QStringLiteral("12"));
        calc->montar_released();
        f->nav.apply_pending();
        QVERIFY(tela());
        QCOMPARE(tela()->circuito(), 2);
        QCOMPARE(tela()->estado().bateria, 12.0);
        // (6.9 / 0.098 + 6.9 / 0.0098) / 2 = 387.09 ohms.
        QVERIFY(std::abs(tela()->estado().valores.at("rs") - 387.088) < 0.01);
        // Fields that give no resistor: the circuit as it opens.
        f->open(QStringLiteral("diodos_zener_calc"));
        f->screen<diodo_zener_calc>()->montar_released();
        f->nav.apply_pending();
        QCOMPARE(tela()->circuito(), 2);
        QCOMPARE(tela()->estado().valores.at("rs"), 330.0);
    }
};

QTEST_MAIN(Test_circuitos_vivos)
#include "test_circuitos_vivos.moc"
