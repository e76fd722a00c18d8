// The live circuits below their screen: ngspice through the one solver, the netlists built from
// the circuit tables and the meter's state, and the display each range shows.
#include "circuits/circuitos.h"
#include "circuits/rede.h"
#include "circuits/solucionador.h"
#include "circuits/visor_faixa.h"
#include "lab/mult_move.h"

#include <QTest>
#include <cmath>

using namespace circuitos;

namespace {

const QString fora = QStringLiteral("1________");

// Dial positions by their button names, as a learner picks them.
int d(const char* botao) { return mult_move::posicao_do_botao(QLatin1String(botao))->indice; }

int indice_de(const char* nome) {
    for (int i = 0; i < num_circuitos; ++i)
        if (tabela()[std::size_t(i)].nome == nome) return i;
    return -1;
}

std::string no(const Estado_circuito& c, const char* ponto) {
    for (const Ponto& p : c.circuito_atual().pontos)
        if (p.nome == ponto) return p.no;
    qFatal("no point %s", ponto);
}

Estado_medidor medidor(const Estado_circuito& c, const char* botao, const char* verm, const char* preta) {
    Estado_medidor m{d(botao)};
    m.no_verm = no(c, verm);
    m.no_preta = no(c, preta);
    return m;
}

Solucionador& ng() { return Solucionador::do_processo(); }

// The display's number, for readings checked within a tolerance.
double numero(const QString& visor) {
    bool ok = false;
    const double v = visor.toDouble(&ok);
    if (!ok) qWarning("not a number: %s", qPrintable(visor));
    return v;
}

}  // namespace

class Test_circuitos : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(ng().disponivel(), qPrintable(ng().erro_carga())); }

    // The divider, 1 k over 2.2 k from a 9 V battery of 1 ohm: by hand, the middle is
    // 9 x (2.2k || 10M) / (1 + 1k + 2.2k || 10M) = 6.18514 V with the meter across R2, and
    // the battery's terminals 9 - 2.812 mA x 1 ohm = 8.99719 V.
    void divisor_data() {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("verm");
        QTest::addColumn<QString>("preta");
        QTest::addColumn<QString>("visor");
        QTest::newRow("20 V middle") << "20_V" << "ponto_meio" << "ponto_terra" << "6.19";
        QTest::newRow("200 V middle") << "200_V" << "ponto_meio" << "ponto_terra" << "6.2";
        QTest::newRow("1000 V middle") << "1000_V" << "ponto_meio" << "ponto_terra" << "6";
        QTest::newRow("2000 mV middle: over range") << "2000_mv" << "ponto_meio" << "ponto_terra" << fora;
        QTest::newRow("200 mV middle: over range") << "200_mv" << "ponto_meio" << "ponto_terra" << fora;
        QTest::newRow("20 V reversed tips") << "20_V" << "ponto_terra" << "ponto_meio" << "-6.19";
        QTest::newRow("20 V battery") << "20_V" << "ponto_bateria_mais" << "ponto_terra" << "9.00";
        // Across R1: 1000 x 2.81205 mA = 2.81205 V.
        QTest::newRow("20 V across R1") << "20_V" << "ponto_r1_topo" << "ponto_meio" << "2.81";
        QTest::newRow("2000 mV across the closed link") << "2000_mv" << "ponto_mais" << "ponto_r1_topo" << "0";
        QTest::newRow("AC 200 on a DC circuit") << "AC_200" << "ponto_meio" << "ponto_terra" << "0.0";
    }
    void divisor() {
        QFETCH(QString, botao);
        QFETCH(QString, verm);
        QFETCH(QString, preta);
        QFETCH(QString, visor);
        const Estado_circuito c = Estado_circuito::inicial(indice_de("divisor"));
        Estado_medidor m = medidor(c, botao.toLatin1().constData(), verm.toLatin1().constData(), preta.toLatin1().constData());
        const Medida r = mede(ng(), c, m);
        QCOMPARE(r.aviso, QString());
        QCOMPARE(r.visor, visor);
    }

    // In series at the opened link: 9 V over 1 + shunt + 3200 ohms.
    void divisor_corrente_data() {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("visor");
        QTest::newRow("20 mA: 9 / 3211") << "A_20m" << "2.80";
        QTest::newRow("200 mA: 9 / 3202") << "A_200m" << "2.8";
        QTest::newRow("2000 uA: 9 / 3301 = 2726 uA, over range") << "A_2000u" << fora;
    }
    void divisor_corrente() {
        QFETCH(QString, botao);
        QFETCH(QString, visor);
        Estado_circuito c = Estado_circuito::inicial(indice_de("divisor"));
        c.abertas.insert("ligacao_r1");
        Estado_medidor m = medidor(c, botao.toLatin1().constData(), "ponto_mais", "ponto_r1_topo");
        QCOMPARE(mede(ng(), c, m).visor, visor);
        QVERIFY(m.fusivel);
        // The link open and no meter in its place: nothing flows, R1's top sits at the middle.
        Estado_medidor solto{d("20_V")};
        const Medida aberta = mede(ng(), c, solto);
        QVERIFY(aberta.op.ok());
        QCOMPARE(aberta.op.tensao("meio"), 0.0);
    }

    // 1 M over 1 M: 4.5 V alone, 9 x (1M || 10M) / (1M + 1M || 10M) = 4.2857 V under the meter.
    void alta_impedancia() {
        const Estado_circuito c = Estado_circuito::inicial(indice_de("alta"));
        Estado_medidor sem{d("20_V")};
        const Medida livre = mede(ng(), c, sem);
        QVERIFY(livre.op.ok());
        QVERIFY(std::abs(livre.op.tensao("meio") - 4.5) < 1e-4);
        Estado_medidor m = medidor(c, "20_V", "ponto_meio", "ponto_terra");
        QCOMPARE(mede(ng(), c, m).visor, QStringLiteral("4.29"));
        // Across R1 the meter loads the other half: 4.29 V too, not 4.50.
        m = medidor(c, "20_V", "ponto_r1_topo", "ponto_meio");
        QCOMPARE(mede(ng(), c, m).visor, QStringLiteral("4.29"));
        m = medidor(c, "20_V", "ponto_bateria_mais", "ponto_terra");
        QCOMPARE(mede(ng(), c, m).visor, QStringLiteral("9.00"));
    }

    // Each LED with the resistor that gives it 10 mA by its datasheet voltage: the meter reads
    // that voltage and that current within 3 %.
    void led_data() {
        QTest::addColumn<int>("cor");
        QTest::newRow("red") << int(Cor::vermelho);
        QTest::newRow("green") << int(Cor::verde);
        QTest::newRow("blue") << int(Cor::azul);
    }
    void led() {
        QFETCH(int, cor);
        Estado_circuito c = Estado_circuito::inicial(indice_de("led"));
        c.cor = Cor(cor);
        const double vf = tensao_led(c.cor);
        c.valores["r1"] = (9 - vf) / 0.01 - bateria_resistencia;
        Estado_medidor v = medidor(c, "20_V", "ponto_led_anodo", "ponto_terra");
        const Medida mv = mede(ng(), c, v);
        QVERIFY2(std::abs(numero(mv.visor) - vf) <= 0.03 * vf, qPrintable(mv.visor));
        QVERIFY(mv.brilho.at("led") > 0.4);
        c.abertas.insert("ligacao_led");
        Estado_medidor a = medidor(c, "A_20m", "ponto_mais", "ponto_r1_topo");
        const Medida ma = mede(ng(), c, a);
        QVERIFY2(std::abs(numero(ma.visor) - 10) <= 0.3, qPrintable(ma.visor));
        // The link open, nothing in its place: the LED is dark.
        Estado_medidor nada{d("off")};
        QVERIFY(mede(ng(), c, nada).brilho.at("led") < 1e-6);
    }

    // The BZX55C5V1 holds its output within its 4.8 to 5.4 V tolerance, with and without the
    // 1 k load, and moves far less than the load would move a divider.
    void zener() {
        Estado_circuito c = Estado_circuito::inicial(indice_de("zener"));
        Estado_medidor m = medidor(c, "20_V", "ponto_saida", "ponto_terra");
        const double com_carga = numero(mede(ng(), c, m).visor);
        c.chaves["chave_carga"] = false;
        const double sem_carga = numero(mede(ng(), c, m).visor);
        QVERIFY2(com_carga >= 4.8 && com_carga <= 5.4, qPrintable(QString::number(com_carga)));
        QVERIFY2(sem_carga >= 4.8 && sem_carga <= 5.4, qPrintable(QString::number(sem_carga)));
        QVERIFY(sem_carga > com_carga);
        QVERIFY(sem_carga - com_carga < 0.2);
        // The load's current, in series at its link: about 5.1 V / 1 k.
        c.chaves["chave_carga"] = true;
        c.abertas.insert("ligacao_carga");
        Estado_medidor a = medidor(c, "A_20m", "ponto_saida", "ponto_carga");
        const double ma = numero(mede(ng(), c, a).visor);
        QVERIFY2(ma > 4.7 && ma < 5.4, qPrintable(QString::number(ma)));
    }

    // The base switch open: the BC547 is off, the LED dark; closed: saturated, the LED lit.
    void transistor() {
        Estado_circuito c = Estado_circuito::inicial(indice_de("transistor"));
        Estado_medidor vce = medidor(c, "20_V", "ponto_coletor", "ponto_terra");
        const Medida off = mede(ng(), c, vce);
        QVERIFY(off.brilho.at("led") < 1e-3);
        QVERIFY2(numero(off.visor) > 5, qPrintable(off.visor));
        c.chaves["chave_base"] = true;
        const Medida on = mede(ng(), c, vce);
        QVERIFY2(numero(on.visor) < 0.3, qPrintable(on.visor));
        QVERIFY(on.brilho.at("led") > 0.5);
        Estado_medidor vbe = medidor(c, "2000_mv", "ponto_base", "ponto_terra");
        const double mv = numero(mede(ng(), c, vbe).visor);
        QVERIFY2(mv > 600 && mv < 800, qPrintable(QString::number(mv)));
        // The collector current through the opened link: (9 - Vled - Vce) / 470, about 14 mA.
        c.abertas.insert("ligacao_coletor");
        Estado_medidor ic = medidor(c, "A_200m", "ponto_led_catodo", "ponto_coletor");
        const double ma = numero(mede(ng(), c, ic).visor);
        QVERIFY2(ma > 12 && ma < 16, qPrintable(QString::number(ma)));
    }

    // 12 V RMS behind 0.5 ohm into the 120 ohm lamp: 12 x 120 / 120.5 = 11.95 V RMS.
    void transformador_data() {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("visor");
        QTest::newRow("AC 200") << "AC_200" << "12.0";
        QTest::newRow("AC 750") << "AC_750" << "12";
        QTest::newRow("DC 20 V sees no DC") << "20_V" << "0.00";
    }
    void transformador() {
        QFETCH(QString, botao);
        QFETCH(QString, visor);
        const Estado_circuito c = Estado_circuito::inicial(indice_de("transformador"));
        Estado_medidor m = medidor(c, botao.toLatin1().constData(), "ponto_secundario_a", "ponto_secundario_b");
        const Medida r = mede(ng(), c, m);
        QCOMPARE(r.visor, visor);
        QVERIFY(r.brilho.at("lampada") > 0.95);
        QVERIFY(std::abs(r.ac.tensao_ac("sec", "0") - 12 * 120 / 120.5) < 0.01 || botao == "20_V");
    }

    // A current range across the battery blows the fuse: every current position then reads 0
    // in series, until the fuse is replaced.
    void fusivel() {
        Estado_circuito c = Estado_circuito::inicial(indice_de("divisor"));
        Estado_medidor m = medidor(c, "A_200m", "ponto_bateria_mais", "ponto_terra");
        const Medida curto = mede(ng(), c, m);
        QVERIFY(curto.fusivel_queimou);
        QVERIFY(!m.fusivel);
        QCOMPARE(curto.visor, QStringLiteral("0.0"));
        c.abertas.insert("ligacao_r1");
        for (const char* b : {"A_2000u", "A_20m", "A_200m"}) {
            Estado_medidor s = medidor(c, b, "ponto_mais", "ponto_r1_topo");
            s.fusivel = false;
            const Medida r = mede(ng(), c, s);
            QCOMPARE(numero(r.visor), 0.0);
            QVERIFY(!r.fusivel_queimou);
            // Nothing flows through an open fuse: R1's top is cut off.
            QCOMPARE(r.op.tensao("meio"), 0.0);
        }
        Estado_medidor novo = medidor(c, "A_20m", "ponto_mais", "ponto_r1_topo");
        QVERIFY(novo.fusivel);
        QCOMPARE(mede(ng(), c, novo).visor, QStringLiteral("2.80"));
        // A current in range does not blow it; the 10 A jack has no fuse to blow.
        QVERIFY(novo.fusivel);
        Estado_medidor dez = medidor(c, "A_10", "ponto_bateria_mais", "ponto_terra");
        dez.plugue = Plugue::A10;
        const Medida r10 = mede(ng(), c, dez);
        QVERIFY(dez.fusivel);
        // 9 V over 1 + 0.01 ohm, about 8.9 A, through the closed switch from the battery.
        QVERIFY2(numero(r10.visor) > 8.5 && numero(r10.visor) < 9.0, qPrintable(r10.visor));
    }

    // The red plug in 10 A on a voltage position reads 0; the 10 A shunt shorts what it spans.
    void plugue_errado() {
        const Estado_circuito c = Estado_circuito::inicial(indice_de("led"));
        Estado_medidor m = medidor(c, "20_V", "ponto_led_anodo", "ponto_terra");
        m.plugue = Plugue::A10;
        const Medida r = mede(ng(), c, m);
        QCOMPARE(r.visor, QStringLiteral("0.00"));
        QVERIFY(r.brilho.at("led") < 1e-3);
    }

    // A resistance position on a powered circuit: a warning and no number; with the switch
    // open, R2 alone reads (R1 leads to the open switch).
    void ohms() {
        Estado_circuito c = Estado_circuito::inicial(indice_de("divisor"));
        Estado_medidor m = medidor(c, "20k_ohm", "ponto_meio", "ponto_terra");
        Medida r = mede(ng(), c, m);
        QCOMPARE(r.aviso, QStringLiteral("circuitos_ohm_energizado"));
        QCOMPARE(r.visor.trimmed(), QString());
        c.chaves["chave"] = false;
        r = mede(ng(), c, m);
        QCOMPARE(r.aviso, QString());
        QCOMPARE(r.visor, QStringLiteral("2.20"));
        m = medidor(c, "2000_ohm", "ponto_r1_topo", "ponto_terra");
        QCOMPARE(mede(ng(), c, m).visor, fora);  // 3200 ohms on the 2000 range
        // The battery itself, switch open: still a voltage between the tips.
        m = medidor(c, "200_ohm", "ponto_bateria_mais", "ponto_terra");
        QCOMPARE(mede(ng(), c, m).aviso, QStringLiteral("circuitos_ohm_energizado"));
    }

    // The display of each range, to its last digit, and the spoken reading.
    void visor_data() {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("texto");
        QTest::newRow("20 V") << "20_V" << 4.5249 << "4.52";
        QTest::newRow("20 V half up") << "20_V" << 4.525 << "4.53";
        QTest::newRow("20 V negative") << "20_V" << -0.004 << "0.00";
        QTest::newRow("20 V top") << "20_V" << 19.994 << "19.99";
        QTest::newRow("20 V beyond") << "20_V" << 19.996 << fora;
        QTest::newRow("1000 V top") << "1000_V" << 1000.0 << "1000";
        QTest::newRow("1000 V beyond") << "1000_V" << 1001.0 << fora;
        QTest::newRow("200 mV") << "200_mv" << -0.1234 << "-123.4";
        QTest::newRow("2000 uA") << "A_2000u" << 1.5e-3 << "1500";
        QTest::newRow("20 mA") << "A_20m" << 0.01 << "10.00";
        QTest::newRow("10 A") << "A_10" << 2.345 << "2.35";
        QTest::newRow("200 ohm") << "200_ohm" << 47.0 << "47.0";
        QTest::newRow("2000 k") << "2000k_ohm" << 1e6 << "1000";
        QTest::newRow("AC 750 top") << "AC_750" << 750.0 << "750";
        QTest::newRow("AC 750 beyond") << "AC_750" << 751.0 << fora;
    }
    void visor() {
        QFETCH(QString, botao);
        QFETCH(double, valor);
        QFETCH(QString, texto);
        QCOMPARE(visor_faixa::texto(d(botao.toLatin1().constData()), valor).value_or("none"), texto);
    }
    void visor_sem_numero() {
        QVERIFY(!visor_faixa::texto(d("off"), 1).has_value());
        // At rest the benches' texts: off blank, "0.00" on voltage, over range on ohms.
        QCOMPARE(visor_faixa::em_repouso(d("off")), QString());
        QCOMPARE(visor_faixa::em_repouso(d("200_mv")), QStringLiteral("0.00"));
        QCOMPARE(visor_faixa::em_repouso(d("20k_ohm")), fora);
        QCOMPARE(visor_faixa::em_repouso(d("A_20m")), QStringLiteral("0.00"));
        QCOMPARE(visor_faixa::falado(d("20_V"), fora), QStringLiteral("visor_fora"));
    }

    // The solver's failures, each with its own message and no number.
    void no_solto() {
        const Resultado r = ng().resolve({"* t", "V1 1 0 9", "R1 1 0 1k", "R2 2 3 2.2k", ".end"}, Analise::op);
        QCOMPARE(r.estado, Resultado::Estado::no_solto);
        QCOMPARE(r.mensagem(), QStringLiteral("circuitos_no_solto"));
        QVERIFY(r.vetores.empty());
    }
    void nao_converge() {
        // 1 mA/V² of current into node 1 against 1 k: V/1000 = V² + 1 has no real solution.
        const Resultado r = ng().resolve({"* t", "R1 1 0 1k", "B1 0 1 I=V(1)*V(1)+1", ".end"}, Analise::op);
        QCOMPARE(r.estado, Resultado::Estado::nao_converge);
        QCOMPARE(r.mensagem(), QStringLiteral("circuitos_nao_converge"));
        QVERIFY(r.vetores.empty());
        // ngspice is still fit for the next circuit.
        const Resultado bom = ng().resolve({"* t", "V1 1 0 9", "R1 1 2 1k", "R2 2 0 2k", ".end"}, Analise::op);
        QVERIFY(bom.ok());
        QVERIFY(std::abs(bom.tensao("2") - 6) < 1e-9);
    }
    void sem_biblioteca() {
        Solucionador falso("/nonexistent/libngspice.so.0");
        QVERIFY(!falso.disponivel());
        QVERIFY(!falso.erro_carga().isEmpty());
        const Resultado r = falso.resolve({"* t", "V1 1 0 9", "R1 1 0 1k", ".end"}, Analise::op);
        QCOMPARE(r.estado, Resultado::Estado::sem_biblioteca);
        QCOMPARE(r.mensagem(), QStringLiteral("circuitos_sem_ngspice"));
        // Through the meter: a message over a blank display.
        const Estado_circuito c = Estado_circuito::inicial(0);
        Estado_medidor m = medidor(c, "20_V", "ponto_meio", "ponto_terra");
        const Medida med = mede(falso, c, m);
        QCOMPARE(med.aviso, QStringLiteral("circuitos_sem_ngspice"));
        QCOMPARE(med.visor.trimmed(), QString());
    }
    // A second owner of ngspice is refused: the library keeps one global state.
    void um_dono() {
        Solucionador outro(Solucionador::caminho_padrao());
        QVERIFY(!outro.disponivel());
        QVERIFY(ng().resolve({"* t", "V1 1 0 1", "R1 1 0 1", ".end"}, Analise::op).ok());
    }

    void e12() {
        QCOMPARE(e12_vizinho(1000, 1), 1200.0);
        QCOMPARE(e12_vizinho(1000, -1), 820.0);
        QCOMPARE(e12_vizinho(1e6, 1), 10.0);
        QCOMPARE(e12_vizinho(10, -1), 1e6);
        QCOMPARE(int(circuitos::e12().size()), 12 * 5 + 1);
    }
};

QTEST_GUILESS_MAIN(Test_circuitos)
#include "test_circuitos.moc"
