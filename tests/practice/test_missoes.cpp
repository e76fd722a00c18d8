// The practice missions through their logic: for each mission and each hidden state (found by
// seed), what the bench reads when the learner measures, the right and the wrong answers and the
// explanation shown; then a round's life: left, started again, the back key, the progress.
#include "benches/medicoes_transistor.h"
#include "benches/mult_move_analog.h"
#include "benches/tela_medicao_analog.h"
#include "lab/medicoes.h"
#include "lab/medicoes_capacitor.h"
#include "lab/medicoes_diodo.h"
#include "lab/medicoes_potenciometro.h"
#include "lab/mult_move.h"
#include "lab/ponteiraP.h"
#include "lab/tela_medicao_digital.h"
#include "practice/Praticar.h"
#include "platform/numbers.h"
#include "support/fixture.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <cmath>

namespace {

const QStringList verm{ponteiraP::grupo_verm};
const QStringList preta{ponteiraP::grupo_preta};

// A measurement as the learner makes it: the dial's button, then the red and the black tip.
struct Medida {
    QString botao;
    QString vermelha;
    QString preta;
};

// Opens the practice screen with a random source from `seed` and starts the mission.
Praticar* abre_rodada(Fixture& f, quint64 seed, const QString& bancada) {
    f.translator.set_locale(QStringLiteral("en"));
    f.random = Random(seed);
    f.open(QStringLiteral("Praticar"));
    auto* p = f.screen<Praticar>();
    p->missao_released(QStringLiteral("missao_") + bancada);
    return p;
}

// The first seed whose round on `bancada` hides `estado`.
quint64 semente_para(const QString& bancada, int estado) {
    for (quint64 s = 1; s < 200; ++s) {
        Fixture f;
        if (abre_rodada(f, s, bancada)->oculto().estado == estado) return s;
    }
    return 0;
}

// What the bench shows after the measurement: the digital display, or the needle's animation.
QString mede(Fixture& f, Tela_medicao* t, const Medida& m) {
    auto* digital = qobject_cast<Tela_medicao_digital*>(t);
    auto* analog = qobject_cast<Tela_medicao_analog*>(t);
    if (digital) digital->multimetro()->botao_pressed(m.botao);
    if (analog) analog->mult_analog()->botao_pressed(m.botao);
    t->area_entered(m.vermelha, verm);
    t->area_entered(m.preta, preta);
    f.frames(3);
    const QString lido = digital ? digital->display() : analog->mult_analog()->ponteiro()->current();
    t->area_exited(m.vermelha, verm);
    t->area_exited(m.preta, preta);
    f.frames(1);
    return lido;
}

QJsonObject le_json(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()).object() : QJsonObject();
}

const QString fora = QStringLiteral("1________");
const QString zero = QStringLiteral("0.00");

}  // namespace

Q_DECLARE_METATYPE(Medida)

class Test_missoes : public QObject {
    Q_OBJECT

private slots:
    void rodada_data() {
        QTest::addColumn<QString>("bancada");
        QTest::addColumn<int>("estado");
        QTest::addColumn<Medida>("medida");
        QTest::addColumn<QString>("leitura");  // "-": this bench's readings do not follow the state yet
        QTest::addColumn<QString>("certa");
        QTest::addColumn<QString>("explicacao");

        const Medida diodo{"diodo", "Lado_esq", "Lado_dir"};
        const Medida bc547{"diodo", "547_B", "547_E"};
        const Medida fet{"diodo", "557_B", "557_E"};
        const Medida scr{"2000_ohm", "a1", "gate"};       // x1: red on the cathode, black on the gate
        const Medida triac{"2000_ohm", "gate", "a1"};     // x1: red on the gate, black on MT1
        const Medida ujt{"diodo", "a1", "a2"};            // x100: between the bases
        const Medida cap{"2000_ohm", "Lado_esq", "Lado_dir"};
        const char* nomes[] = {"resposta_bom", "resposta_queimado", "resposta_curto"};
        struct Linha {
            const char* bancada;
            Medida medida;
            QString leituras[3];
            const char* exp;
        };
        const Linha linhas[] = {
            {"medicoes_diodo", diodo, {"541", fora, "0"}, "diodo"},
            {"medicoes_Led", diodo, {"1800", fora, "0"}, "led"},
            {"medicoes_transistor_condicao", bc547, {"546", fora, zero}, "transistor"},
            {"medicoes_FET", fet, {"687", fora, zero}, "fet"},
            {"medicoes_SCR", scr, {"10ohm", "", "0ohm"}, "scr"},
            {"medicoes_triac", triac, {"10ohm", "", "0ohm"}, "triac"},
            {"medicoes_tju", ujt, {"50ohm", "", "0ohm"}, "ujt"},
            {"medicoes_capacitor", cap, {"-", "-", "0"}, "capacitor"},
        };
        const char* estados[] = {"bom", "queimado", "curto"};
        for (const Linha& l : linhas) {
            for (int e = 0; e < 3; ++e) {
                const QString sufixo = QString::fromLatin1(l.exp) == "capacitor" && e == 1 ? "seco" : estados[e];
                QTest::addRow("%s %s", l.bancada, estados[e])
                    << l.bancada << e << l.medida << l.leituras[e] << nomes[e]
                    << QStringLiteral("pratica_exp_%1_%2").arg(l.exp, sufixo);
            }
        }
    }
    // A round that hides each state: the bench is in practice mode with that state, reads what it
    // reads for it, nothing is told before the answer, the right answer is taken and explained.
    void rodada() {
        QFETCH(QString, bancada);
        QFETCH(int, estado);
        QFETCH(Medida, medida);
        QFETCH(QString, leitura);
        QFETCH(QString, certa);
        QFETCH(QString, explicacao);
        const quint64 seed = semente_para(bancada, estado);
        QVERIFY2(seed, "no seed below 200 hides this state");
        Fixture f;
        f.state.start();
        Praticar* p = abre_rodada(f, seed, bancada);
        QCOMPARE(p->oculto().estado, estado);
        Tela_medicao* t = p->tela();
        QVERIFY(t);
        const std::unique_ptr<Page> propria(f.nav.kind(missoes::por_id(bancada)->bancada)->make());
        QCOMPARE(t->metaObject()->className(), propria->metaObject()->className());
        QVERIFY(t->pratica());
        QVERIFY(!t->timer_video()->running());
        // Nothing on the screen tells the state before the answer.
        QVERIFY(!p->respondida());
        QCOMPARE(p->resultado(), QString());
        QCOMPARE(p->respostas().size(), 3);
        // The drop-down cannot choose another state.
        t->condicao_activated((estado + 1) % 3);
        QCOMPARE(p->oculto().estado, estado);

        const QString lido = mede(f, t, medida);
        if (leitura != "-") QCOMPARE(lido, leitura);
        if (auto* cap = qobject_cast<medicoes_capacitor*>(t)) QCOMPARE(cap->estado_capacitor(), estado);
        if (auto* led = qobject_cast<medicoes_diodo*>(t)) {
            led->multimetro()->botao_pressed("diodo");
            t->area_entered("Lado_esq", verm);
            t->area_entered("Lado_dir", preta);
            QCOMPARE(led->luz_led(), led->led() && estado == 0);
        }

        // A wrong answer first, in a round of its own with the same seed: not done, streak 0.
        {
            Fixture g;
            g.state.start();
            Praticar* q = abre_rodada(g, seed, bancada);
            const QString errada = certa == "resposta_bom" ? "resposta_curto" : "resposta_bom";
            q->resposta_released(errada);
            QVERIFY(q->respondida());
            QVERIFY(!q->certa());
            QCOMPARE(q->sequencia(), 0);
            QVERIFY(q->resultado().startsWith(qtTrId("pratica_errado")));
            QVERIFY(q->resultado().contains(qtTrId(qPrintable(explicacao))));
            QVERIFY(!q->progresso().de(bancada).feita);
            QCOMPARE(g.state.fase_completada(), 0);
            // Once answered, the round takes no other answer.
            q->resposta_released(certa);
            QVERIFY(!q->certa());
        }

        p->resposta_released(certa);
        QVERIFY(p->respondida());
        QVERIFY(p->certa());
        QCOMPARE(p->sequencia(), 1);
        QCOMPARE(p->resultado(), qtTrId("pratica_certo") + " " + qtTrId(qPrintable(explicacao)));
        QVERIFY(p->progresso().de(bancada).feita);
        QCOMPARE(f.state.fase_completada(), 1);
        QCOMPARE(le_json(f.save_path()).value("fase").toInt(), 1);
    }

    void potenciometro_data() {
        QTest::addColumn<int>("estado");
        QTest::addColumn<QString>("esquerda");  // left end and wiper, wiper at 50 on 20k
        QTest::addColumn<QString>("direita");   // right end and wiper
        QTest::addColumn<QString>("pontas");    // both ends
        QTest::addColumn<QString>("certa");
        QTest::addColumn<QString>("explicacao");
        QTest::newRow("whole") << 0 << "5" << "5" << "10" << "resposta_bom" << "pratica_exp_pot_bom";
        QTest::newRow("open at the left") << 1 << fora << "5" << fora << "resposta_queimado"
                                          << "pratica_exp_pot_aberta_esq";
        QTest::newRow("open at the right") << 2 << "5" << fora << fora << "resposta_queimado"
                                           << "pratica_exp_pot_aberta_dir";
    }
    // Does it still work: the track as drawn, read on the wiper by the bench's own rule.
    void potenciometro() {
        QFETCH(int, estado);
        QFETCH(QString, esquerda);
        QFETCH(QString, direita);
        QFETCH(QString, pontas);
        QFETCH(QString, certa);
        QFETCH(QString, explicacao);
        const QString bancada = QStringLiteral("medicoes_potenciometro");
        const quint64 seed = semente_para(bancada, estado);
        QVERIFY(seed);
        Fixture f;
        f.state.start();
        Praticar* p = abre_rodada(f, seed, bancada);
        auto* pot = qobject_cast<medicoes_potenciometro*>(p->tela());
        QVERIFY(pot);
        QCOMPARE(p->respostas().size(), 2);
        pot->slider_value_changed(50);
        QCOMPARE(mede(f, pot, {"20k_ohm", "Lado_esq", "meio"}), esquerda);
        QCOMPARE(mede(f, pot, {"20k_ohm", "Lado_dir", "meio"}), direita);
        QCOMPARE(mede(f, pot, {"20k_ohm", "Lado_esq", "Lado_dir"}), pontas);
        // Turning the shaft moves a reading only on a path that is whole.
        pot->area_entered("Lado_esq", verm);
        pot->area_entered("meio", preta);
        pot->slider_value_changed(20);
        f.frames(2);
        QCOMPARE(pot->display(), estado == 1 ? fora : QStringLiteral("2"));
        pot->area_exited("Lado_esq", verm);
        pot->area_exited("meio", preta);
        p->resposta_released("resposta_curto");  // not an answer of this mission
        QVERIFY(!p->respondida());
        p->resposta_released(certa);
        QVERIFY(p->certa());
        QVERIFY(p->resultado().endsWith(qtTrId(qPrintable(explicacao))));
        QCOMPARE(p->sequencia(), 1);
        // Another round: the wrong one of the two answers ends the streak.
        p->de_novo_released();
        QVERIFY(!p->respondida());
        QVERIFY(p->tela() != pot);
        p->resposta_released(p->oculto().estado == 0 ? "resposta_queimado" : "resposta_bom");
        QVERIFY(!p->certa());
        QCOMPARE(p->sequencia(), 0);
    }

    void resistor_data() {
        QTest::addColumn<quint64>("seed");
        for (quint64 s = 1; s <= 16; ++s) QTest::addRow("seed %llu", s) << s;
    }
    // Decode, predict, measure: the bands decode to the drawn E12 or E24 value, the tolerance band
    // to its tolerance; the bench reads the drawn value on every range by its own display rule; the
    // answer is right exactly when the reading's distance from the value says so.
    void resistor() {
        QFETCH(quint64, seed);
        Fixture f;
        f.state.start();
        Praticar* p = abre_rodada(f, seed, "medicoes");
        auto* r = qobject_cast<medicoes*>(p->tela());
        QVERIFY(r);
        const missoes::Oculto o = p->oculto();
        QVERIFY(p->com_codigo());
        QCOMPARE(p->respostas().size(), 2);
        // The bands as the learner decodes them with the colour code.
        QCOMPARE(r->faixas(), o.faixas);
        QCOMPARE(r->faixas().size(), 3);
        auto cor = [](const QString& c) -> const missoes::Cor* {
            for (const missoes::Cor& k : missoes::cores())
                if (c == QLatin1String(k.cor)) return &k;
            return nullptr;
        };
        const missoes::Cor *a = cor(o.faixas[0]), *b = cor(o.faixas[1]), *m = cor(o.faixas[2]), *t = cor(r->tolerancia_cor());
        QVERIFY(a && b && m && t);
        const int base = a->digito * 10 + b->digito;
        const QList<int> e24{10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30, 33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
        QVERIFY2(e24.contains(base), qPrintable(QString::number(base)));
        QCOMPARE(base * std::pow(10.0, m->potencia), o.nominal);
        QCOMPARE(t->tolerancia, o.tolerancia);
        QVERIFY(o.nominal >= 10 && o.nominal < 1e6);
        const double desvio = std::abs(o.medido / o.nominal - 1) * 100;
        QCOMPARE(desvio <= o.tolerancia, o.estado == 0);

        // Every ohm range reads the value by the bench's rule; the best range holds it.
        r->area_entered("Lado_esq", verm);
        r->area_entered("Lado_dir", preta);
        for (const char* botao : {"200_ohm", "2000_ohm", "20k_ohm", "200k_ohm", "2000k_ohm"}) {
            r->multimetro()->botao_pressed(botao);
            const int i = *r->posicao();
            QCOMPARE(r->display(), *medicoes::texto_na_faixa(o.medido, i));
        }
        const int melhor = missoes::melhor_faixa(o.medido);
        QVERIFY(*medicoes::texto_na_faixa(o.medido, melhor) != QStringLiteral("1________"));
        if (melhor < 7) QCOMPARE(*medicoes::texto_na_faixa(o.medido, melhor + 1), QStringLiteral("1________"));

        const QString certa = o.estado == 0 ? "resposta_dentro" : "resposta_fora";
        p->resposta_released(o.estado == 0 ? "resposta_bom" : "resposta_curto");  // not this mission's
        QVERIFY(!p->respondida());
        p->resposta_released(certa);
        QVERIFY(p->certa());
        // The explanation names the bands' value and tolerance, the best range and its reading.
        const QString res = p->resultado();
        QVERIFY2(res.startsWith("Right! The bands say "), qPrintable(res));
        QVERIFY2(res.contains(QStringLiteral(" \u00B1 %1 %").arg(num_text(o.tolerancia))), qPrintable(res));
        QVERIFY2(res.contains(QStringLiteral("the %1 range the meter read %2,")
                                  .arg(QString::fromUtf8(mult_move::posicoes[melhor + 3].rotulo),
                                       *medicoes::texto_na_faixa(o.medido, melhor))),
                 qPrintable(res));
        QVERIFY2(res.endsWith(o.estado == 0 ? "within its tolerance." : "more than its tolerance allows."), qPrintable(res));
        p->de_novo_released();
        p->resposta_released(p->oculto().estado == 0 ? "resposta_fora" : "resposta_dentro");
        QVERIFY(!p->certa());
    }

    void pernas_data() {
        QTest::addColumn<quint64>("seed");
        for (quint64 s = 1; s <= 12; ++s) QTest::addRow("seed %llu", s) << s;
    }
    // Name the legs: one part alone and unmarked, its legs in the drawn order; the diode test finds
    // the base as the leg that reads a junction to both others, red on it for an NPN, black for a
    // PNP; the answer is right only with both the base and the type.
    void pernas() {
        QFETCH(quint64, seed);
        Fixture f;
        f.state.start();
        Praticar* p = abre_rodada(f, seed, "medicoes_transistor");
        auto* t = qobject_cast<medicoes_transistor*>(p->tela());
        QVERIFY(t);
        const missoes::Oculto o = p->oculto();
        const QString parte = o.estado == 0 ? "547" : "557";
        QCOMPARE(t->transistores(), QStringList{parte});
        QVERIFY(!t->marcados());
        QCOMPARE(t->rotulos_pernas(), (QStringList{"", "", ""}));
        QStringList ordenada = o.ordem;
        ordenada.sort();
        QCOMPARE(ordenada, (QStringList{"B", "C", "E"}));
        QCOMPARE(t->ordem_pernas(), o.ordem);
        QVERIFY(p->com_pernas());
        QCOMPARE(p->respostas().size(), 2);

        // Every ordered pair of legs on the diode test, as the learner tries them.
        t->multimetro()->botao_pressed("diodo");
        auto perna = [&](int i) { return parte + "_" + o.ordem[i]; };
        QList<int> conduz_verm, conduz_preta;  // legs that read a junction to both others, by the probe on them
        for (int a = 0; a < 3; ++a) {
            int leituras_verm = 0, leituras_preta = 0;
            for (int b = 0; b < 3; ++b) {
                if (a == b) continue;
                leituras_verm += mede(f, t, {"diodo", perna(a), perna(b)}) != fora;
                leituras_preta += mede(f, t, {"diodo", perna(b), perna(a)}) != fora;
            }
            if (leituras_verm == 2) conduz_verm << a;
            if (leituras_preta == 2) conduz_preta << a;
        }
        const int base = missoes::base(o);
        QCOMPARE(o.ordem[base], QStringLiteral("B"));
        QCOMPARE(conduz_verm, o.estado == 0 ? QList<int>{base} : QList<int>{});
        QCOMPARE(conduz_preta, o.estado == 1 ? QList<int>{base} : QList<int>{});

        // No answer before a leg is chosen; a wrong leg with the right type is wrong.
        const QString tipo = o.estado == 0 ? "resposta_npn" : "resposta_pnp";
        QVERIFY(!p->pode_responder());
        p->resposta_released(tipo);
        QVERIFY(!p->respondida());
        p->perna_released("perna_4");
        QCOMPARE(p->base_escolhida(), -1);
        {
            Fixture g;
            g.state.start();
            Praticar* q = abre_rodada(g, seed, "medicoes_transistor");
            q->perna_released(QStringLiteral("perna_%1").arg((base + 1) % 3 + 1));
            q->resposta_released(tipo);
            QVERIFY(q->respondida());
            QVERIFY(!q->certa());
            QCOMPARE(g.state.fase_completada(), 0);
        }
        // A finger on the bench's leg chooses it, as the leg's button does.
        t->perna_tocada(base);
        QCOMPARE(p->base_escolhida(), base);
        p->resposta_released(tipo == "resposta_npn" ? "resposta_pnp" : "resposta_npn");
        QVERIFY(!p->certa());
        // A new round of the same part: both right.
        Fixture h;
        h.state.start();
        Praticar* r = abre_rodada(h, seed, "medicoes_transistor");
        r->perna_released(QStringLiteral("perna_%1").arg(base + 1));
        r->resposta_released(tipo);
        QVERIFY(r->certa());
        QVERIFY2(r->resultado().contains(QStringLiteral("leg %1 is the base").arg(base + 1)), qPrintable(r->resultado()));
        QVERIFY(r->resultado().endsWith(o.estado == 0 ? "belongs to an NPN." : "belongs to a PNP."));
        QCOMPARE(h.state.fase_completada(), 1);
    }

    // A language that writes a decimal comma gets one in the explanation's numbers; the display's
    // reading is quoted as the display shows it.
    void resistor_virgula() {
        Fixture f;
        f.state.start();
        Praticar* p = abre_rodada(f, semente_para("medicoes", 1), "medicoes");
        missoes::Oculto o = p->oculto();
        o.nominal = 1500;
        o.tolerancia = 2;
        o.medido = 1420;
        o.estado = 1;
        const QString ponto = missoes::texto_explicacao(*p->missao(), o, false);
        const QString virgula = missoes::texto_explicacao(*p->missao(), o, true);
        QCOMPARE(ponto, QStringLiteral("The bands say 1.5 k\u03A9 \u00B1 2 %. On the 2000 range the meter read 1420, 5.3 % "
                                       "from that value: more than its tolerance allows."));
        QCOMPARE(virgula, QString(ponto).replace("1.5", "1,5").replace("5.3", "5,3"));
        o.medido = 1.42e5;
        QVERIFY(missoes::texto_explicacao(*p->missao(), o, true).contains("the 200k range the meter read 142,"));
    }

    // The rule for any value gives the bench's own readings for its own 339 ohms.
    void resistor_339() {
        Fixture f;
        f.open("medicoes");
        auto* r = f.screen<medicoes>();
        r->area_entered("Lado_esq", verm);
        r->area_entered("Lado_dir", preta);
        for (const char* botao : {"200_ohm", "2000_ohm", "20k_ohm", "200k_ohm", "2000k_ohm"}) {
            r->multimetro()->botao_pressed(botao);
            QCOMPARE(r->display(), *medicoes::texto_na_faixa(medicoes::resistencia, *r->posicao()));
        }
        QCOMPARE(*medicoes::texto_na_faixa(4700, 5), QStringLiteral("4.7"));
        QCOMPARE(*medicoes::texto_na_faixa(150, 7), QStringLiteral("150"));
        QCOMPARE(*medicoes::texto_na_faixa(2200, 6), QStringLiteral("1________"));
        QVERIFY(!medicoes::texto_na_faixa(100, 8));
    }

    // A seed repeats a round exactly; over seeds every state comes.
    void sementes() {
        for (const missoes::Missao& m : missoes::todas()) {
            const QString b = QString::fromLatin1(m.id);
            QList<int> a, c;
            QSet<int> vistos;
            for (quint64 s = 1; s <= 30; ++s) {
                Fixture f1, f2;
                Praticar* p1 = abre_rodada(f1, s, b);
                Praticar* p2 = abre_rodada(f2, s, b);
                QVERIFY(p1->tela());
                QCOMPARE(p1->oculto().estado, p2->oculto().estado);
                // Two rounds in a row draw on from the same source.
                p1->resposta_released("resposta_bom");
                p2->resposta_released("resposta_bom");
                p1->de_novo_released();
                p2->de_novo_released();
                QCOMPARE(p1->oculto().estado, p2->oculto().estado);
                vistos.insert(p1->oculto().estado);
            }
            QCOMPARE(vistos.size(), m.tipo == missoes::Tipo::tolerancia || m.tipo == missoes::Tipo::pernas ? 2 : 3);
        }
    }

    // Left and started again, the back key, the streak over rounds, the progress on the list.
    void vida_da_rodada() {
        Fixture f;
        f.nav.set_auto_quit(false);
        f.state.start();
        f.open("Praticar");
        auto* p = f.screen<Praticar>();
        QCOMPARE(p->bancada(), nullptr);
        QCOMPARE(p->missoes().size(), int(missoes::todas().size()));
        p->missao_released("missao_nenhuma");
        QCOMPARE(p->bancada(), nullptr);
        p->missao_released("missao_medicoes_diodo");
        QVERIFY(p->tela());
        // Left before answering: nothing is kept, and it can be started again.
        p->sair_released();
        QCOMPARE(p->bancada(), nullptr);
        QVERIFY(!p->progresso().de("medicoes_diodo").feita);
        p->missao_released("missao_medicoes_diodo");
        QVERIFY(p->tela());
        // The back key leaves the round for the list, then the list for the measurements menu.
        f.nav.back_key();
        f.nav.apply_pending();
        QCOMPARE(f.nav.current_id(), QStringLiteral("Praticar"));
        QCOMPARE(p->bancada(), nullptr);
        f.nav.back_key();
        f.nav.apply_pending();
        QCOMPARE(f.nav.current_id(), QStringLiteral("Menu_medicoes"));

        // Three right answers in a row, one wrong, one right: best streak 3, shown on the list.
        f.open("Praticar");
        p = f.screen<Praticar>();
        p->missao_released("missao_medicoes_transistor_condicao");
        const QStringList nomes{"resposta_bom", "resposta_queimado", "resposta_curto"};
        for (int i = 0; i < 5; ++i) {
            const QString certa = nomes[p->oculto().estado];
            p->resposta_released(i == 3 ? nomes[(p->oculto().estado + 1) % 3] : certa);
            QCOMPARE(p->sequencia(), i < 3 ? i + 1 : i == 3 ? 0 : 1);
            p->de_novo_released();
        }
        p->missao_released("missao_medicoes_tju");
        QCOMPARE(p->sequencia(), 0);
        p->resposta_released(nomes[p->oculto().estado]);
        p->sair_released();
        QVariantMap transistor, tju, diodo;
        for (const QVariant& v : p->missoes()) {
            const QVariantMap m = v.toMap();
            if (m["nome"] == "missao_medicoes_transistor_condicao") transistor = m;
            if (m["nome"] == "missao_medicoes_tju") tju = m;
            if (m["nome"] == "missao_medicoes_diodo") diodo = m;
        }
        QCOMPARE(transistor["feita"].toBool(), true);
        QCOMPARE(transistor["melhor"].toInt(), 3);
        QCOMPARE(tju["feita"].toBool(), true);
        QCOMPARE(diodo["feita"].toBool(), false);
        QCOMPARE(p->feitas(), 2);
        QCOMPARE(f.state.fase_completada(), 2);
        QCOMPARE(le_json(f.save_path()).value("fase").toInt(), 2);
        // A new opening reads the same progress.
        f.open("Praticar");
        QCOMPARE(f.screen<Praticar>()->feitas(), 2);
    }

    // The benches themselves, outside practice, are as they were: the drop-down chooses, and the
    // diode and LED have only their good condition to show.
    void bancadas_fora_da_pratica() {
        Fixture f;
        f.open("medicoes_transistor");
        auto* t = f.screen<Tela_medicao>();
        QVERIFY(!t->pratica());
        t->condicao_activated(1);
        QCOMPARE(t->property("estado_transistor").toInt(), 1);
        QCOMPARE(t->property("estado_desenhado").toInt(), 1);
        t->set_pratica(true);
        QCOMPARE(t->property("estado_desenhado").toInt(), 0);
        // On the bench itself a tap on a leg names nothing.
        auto* tr = qobject_cast<medicoes_transistor*>(t);
        QSignalSpy tocadas(tr, &medicoes_transistor::perna_escolhida);
        tr->perna_tocada(1);
        QCOMPARE(tocadas.count(), 0);
        f.open("medicoes_Led");
        auto* led = f.screen<medicoes_diodo>();
        QCOMPARE(led->estado(), medicoes_diodo::estado_bom);
    }
};

QTEST_GUILESS_MAIN(Test_missoes)
#include "test_missoes.moc"
