// The analog multimeter and the SCR, TRIAC and UJT benches, through their logic.
#include "benches/benches_settings.h"
#include "benches/medicoes_tiristor.h"
#include "benches/medicoes_tju.h"
#include "benches/mult_move_analog.h"
#include "lab/ponteiraP.h"
#include "support/fixture.h"

#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <cmath>

namespace {

const QStringList verm{ponteiraP::grupo_verm};
const QStringList preta{ponteiraP::grupo_preta};
const QStringList outra{QStringLiteral("mao_mouse")};

// A placement of the tips: (leg, probe group) pairs, touched in this order.
using Pontas = QList<std::pair<QString, QStringList>>;

// What the needle shows: the last animation started, "" for rest.
struct Leitura {
    QString animacao;
    bool lampada;
};

QString botao_de(int pos) { return QString::fromLatin1(mult_move_analog::posicoes[pos - 1].botao); }

template <class T>
T* abre(Fixture& f, const char* id) {
    f.open(QString::fromLatin1(id));
    T* s = f.screen<T>();
    Q_ASSERT(s);
    return s;
}

void coloca(Tela_medicao_analog* s, const Pontas& pontas) {
    for (const auto& [perna, grupos] : pontas) s->area_entered(perna, grupos);
}

// The placements that both thyristor tables run over.
const QList<std::pair<const char*, Pontas>>& colocacoes() {
    static const QList<std::pair<const char*, Pontas>> c = {
        {"nenhuma", {}},
        {"preta_gate_verm_a1", {{"gate", preta}, {"a1", verm}}},
        {"verm_gate_preta_a1", {{"gate", verm}, {"a1", preta}}},
        {"verm_gate_preta_a2", {{"gate", verm}, {"a2", preta}}},
        {"preta_gate_verm_a2", {{"gate", preta}, {"a2", verm}}},
        {"verm_a1_preta_a2", {{"a1", verm}, {"a2", preta}}},
        {"preta_a1_verm_a2", {{"a1", preta}, {"a2", verm}}},
        {"ambas_no_gate", {{"gate", verm}, {"gate", preta}}},
        {"ambas_no_a1", {{"a1", verm}, {"a1", preta}}},
        {"so_a1", {{"a1", verm}}},
        {"outra_area", {{"gate", outra}, {"a1", outra}, {"a2", outra}}},
    };
    return c;
}

// The readings of the SCR and TRIAC benches by placement, position, condition and latch,
// as a learner would see them on a real component.
Leitura esperado_tiristor(bool triac, const QString& colocacao, int pos, int condicao, bool trava) {
    const bool resistencia = pos >= 5 && pos <= 10;
    // Both tips on one leg: the meter's own short, the needle at 0 whatever the part.
    if (resistencia && colocacao.startsWith(QLatin1String("ambas_"))) return {QStringLiteral("0ohm"), true};
    if (!resistencia || condicao == 1) return {"", false};
    const QString leitura_curta = pos == 10 ? QStringLiteral("10ohm") : QStringLiteral("0ohm");
    const bool luz_juncao = pos != 10;  // on x1 the lamp stays as it was (off)
    if (condicao == 0) {
        // The TRIAC's gate junction lies between G and MT1 only: G to MT2 reads open.
        const bool juncao = triac ? colocacao == "verm_gate_preta_a1" : colocacao == "preta_gate_verm_a1";
        if (juncao) return {leitura_curta, luz_juncao};
        const bool principal =
            colocacao == "verm_a1_preta_a2" || (triac && colocacao == "preta_a1_verm_a2");
        if (principal && trava) return {pos == 10 ? QStringLiteral("4ohm") : QStringLiteral("0ohm"), true};
        return {"", false};
    }
    // Shorted: any counted pair conducts. The gate takes either probe; on the SCR the
    // main terminals keep their colours.
    static const QStringList scr{"preta_gate_verm_a1", "verm_gate_preta_a2", "verm_a1_preta_a2"};
    static const QStringList triac_{"preta_gate_verm_a1", "verm_gate_preta_a1", "verm_gate_preta_a2",
                                    "preta_gate_verm_a2", "verm_a1_preta_a2",  "preta_a1_verm_a2"};
    if ((triac ? triac_ : scr).contains(colocacao)) return {QStringLiteral("0ohm"), true};
    return {"", false};
}

const QList<std::pair<const char*, Pontas>>& colocacoes_tju() {
    static const QList<std::pair<const char*, Pontas>> c = {
        {"nenhuma", {}},
        {"verm_e_preta_b1", {{"gate", verm}, {"a1", preta}}},
        {"preta_e_verm_b1", {{"gate", preta}, {"a1", verm}}},
        {"preta_e_verm_b2", {{"gate", preta}, {"a2", verm}}},
        {"bases", {{"a1", verm}, {"a2", preta}}},
        {"bases_trocadas", {{"a1", preta}, {"a2", verm}}},
        {"so_e", {{"gate", preta}}},
        {"ambas_em_b1", {{"a1", verm}, {"a1", preta}}},
    };
    return c;
}

// The UJT's readings by placement, position and condition.
Leitura esperado_tju(const QString& colocacao, int pos, int condicao) {
    if (pos < 5 || pos > 10) return {"", false};
    if (colocacao.startsWith(QLatin1String("ambas_"))) return {QStringLiteral("0ohm"), true};
    if (condicao == 1) return {"", false};
    // The black lead carries the battery's plus: black on the emitter drives the junction.
    const bool juncao = colocacao == "preta_e_verm_b1" || colocacao == "preta_e_verm_b2";
    const bool bases = colocacao == "bases" || colocacao == "bases_trocadas";
    if (condicao == 2) {
        if (juncao || bases || colocacao == "verm_e_preta_b1") return {QStringLiteral("0ohm"), true};
        return {"", false};
    }
    if (juncao && pos == 7) return {QStringLiteral("50ohm"), false};
    if (juncao && pos == 6) return {QStringLiteral("4ohm"), false};
    if (bases && pos == 8) return {QStringLiteral("50ohm"), false};
    if (bases && pos == 7) return {QStringLiteral("4ohm"), true};
    if (bases && pos == 6) return {QStringLiteral("0ohm"), true};
    return {"", false};
}

}  // namespace

class Test_benches_analog : public QObject {
    Q_OBJECT

private slots:
    // --- the meter

    // Arrow keys walk the twenty positions in number order, from off before any press.
    void gira_data() {
        QTest::addColumn<QString>("de");  // "" : no press yet
        QTest::addColumn<int>("passos");
        QTest::addColumn<int>("pos");
        QTest::newRow("first step") << "" << 1 << 2;
        QTest::newRow("back from off") << "" << -1 << 1;
        QTest::newRow("x1") << "diodo" << 2 << 10;
        QTest::newRow("down") << "2000_ohm" << -1 << 9;
        QTest::newRow("last") << "1000_V" << 3 << 20;
    }
    void gira() {
        QFETCH(QString, de);
        QFETCH(int, passos);
        QFETCH(int, pos);
        Input input;
        mult_move_analog m(input, nullptr);
        if (!de.isEmpty()) m.botao_pressed(de);
        QSignalSpy scala(&m, &mult_move_analog::scala);
        m.gira(passos);
        QCOMPARE(m.pos_scala(), std::optional<int>(pos));
        QCOMPARE(m.angle(), mult_move_analog::angulo_de(pos));
        QCOMPARE(scala.count(), 1);
    }

    // A finger on the needle meter's knob: each step of angle (clockwise positive) chooses the
    // position next to it round the dial, whose numbers run the other way; off sits between
    // 1000 V and 750 V AC. Each step notifies the bench as the button's press does.
    void knob_data() {
        QTest::addColumn<int>("de");
        QTest::addColumn<double>("giro");  // turned from the press, in steps of `passo`
        QTest::addColumn<QList<int>>("passos");
        QTest::newRow("off, clockwise to 1000 V") << 1 << 1.0 << QList<int>{20};
        QTest::newRow("off, back to 750 V AC") << 1 << -1.0 << QList<int>{2};
        QTest::newRow("x1 on to x10k") << 10 << 3.0 << QList<int>{9, 8, 7};
        QTest::newRow("x10 back to x1") << 9 << -1.0 << QList<int>{10};
        QTest::newRow("a third of a step") << 9 << 0.3 << QList<int>{};
    }
    void knob() {
        QFETCH(int, de);
        QFETCH(double, giro);
        QFETCH(QList<int>, passos);
        Input input;
        mult_move_analog m(input, nullptr);
        m.botao_pressed(botao_de(de));
        QList<int> vistos;
        connect(&m, &mult_move_analog::scala, this, [&] { vistos << m.pos_scala().value_or(0); });
        const auto ponto = [](double a) { return QPointF(90 * std::sin(a), -90 * std::cos(a)); };
        QVERIFY(!m.knob_pressed(QPointF(m.raio_knob() + 1, 0)));
        QVERIFY(m.knob_pressed(ponto(0.2)));
        m.knob_moved(ponto(0.2 + giro * mult_move_analog::passo));
        QCOMPARE(vistos, passos);
        if (!passos.isEmpty()) QCOMPARE(m.angle(), mult_move_analog::angulo_de(passos.last()));
        m.knob_released();
    }

    void posicoes_data() {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<int>("numero");
        QTest::addColumn<double>("multiplicador");
        const QList<std::tuple<const char*, int, double>> tabela = {
            {"off", 1, -3.4},       {"AC_750", 2, 14.7},    {"AC_200", 3, 13.7},   {"A_2000u", 4, 12.7},
            {"A_20m", 5, 11.8},     {"A_200m", 6, 10.8},    {"A_10", 7, 9.9},      {"diodo", 8, 8.9},
            {"200_ohm", 9, 8.0},    {"2000_ohm", 10, 7.0},  {"025mA", 11, 6.2},    {"25mA", 12, 5.2},
            {"20k_ohm", 13, 4.3},   {"200k_ohm", 14, 3.3},  {"2000k_ohm", 15, 2.4}, {"200_mv", 16, 1.4},
            {"2000_mv", 17, 0.4},   {"20_V", 18, -0.4},     {"200_V", 19, -1.4},   {"1000_V", 20, -2.4},
        };
        for (const auto& [b, n, m] : tabela) QTest::newRow(b) << QString::fromLatin1(b) << n << m;
    }
    // Each button turns the knob to its multiple of 0.33 rad, sets its number and emits
    // `scala`, again when pressed again.
    void posicoes() {
        QFETCH(QString, botao);
        QFETCH(int, numero);
        QFETCH(double, multiplicador);
        Input input;
        mult_move_analog m(input, nullptr);
        QSignalSpy scala(&m, &mult_move_analog::scala);
        QCOMPARE(m.pos_scala(), std::nullopt);
        QVERIFY(!m.pos_scala_valor().isValid());
        // The knob has turned and the number is set by the time the screen hears of it.
        std::optional<int> visto;
        double angulo_visto = 0;
        connect(&m, &mult_move_analog::scala, &m, [&] {
            visto = m.pos_scala();
            angulo_visto = m.angle();
        });
        m.botao_pressed(botao);
        QCOMPARE(scala.count(), 1);
        QCOMPARE(visto, std::optional<int>(numero));
        QCOMPARE(angulo_visto, multiplicador * 0.33);
        QCOMPARE(m.pos_scala_valor().toInt(), numero);
        m.botao_pressed(botao);
        QCOMPARE(scala.count(), 2);
        QCOMPARE(m.pos_scala(), std::optional<int>(numero));
        QCOMPARE(mult_move_analog::angulo_de(numero), multiplicador * 0.33);
    }

    void dial() {
        Input input;
        mult_move_analog m(input, nullptr);
        QCOMPARE(m.botoes().size(), 20);
        QSignalSpy scala(&m, &mult_move_analog::scala);
        m.botao_pressed(QStringLiteral("A_2000m"));  // no such button
        QCOMPARE(scala.count(), 0);
        QCOMPARE(m.pos_scala(), std::nullopt);
        m.botao_pressed(QStringLiteral("200_V"));
        m.botao_pressed(QStringLiteral("off"));
        QCOMPARE(m.angle(), -1.122);
        QCOMPARE(m.pos_scala(), std::optional<int>(1));
        QCOMPARE(scala.count(), 2);
        // 17 and 18 lie either side of 0; no position stands at 0.
        QCOMPARE(mult_move_analog::angulo_de(17), -mult_move_analog::angulo_de(18));
        QVERIFY(std::abs(mult_move_analog::angulo_de(17) - 0.132) < 1e-12);
        for (int n = 1; n <= 20; ++n) QVERIFY(mult_move_analog::angulo_de(n) != 0);
        // The steps between neighbours are 0.8 to 1.0 of a unit.
        for (int n = 2; n < 20; ++n) {
            const double passo = (mult_move_analog::posicoes[n - 1].multiplicador -
                                  mult_move_analog::posicoes[n].multiplicador);
            QVERIFY2(passo >= 0.8 - 1e-9 && passo <= 1.0 + 1e-9, qPrintable(QString::number(n)));
        }
    }

    // Pressed while "left_click" is held, the meter's origin jumps to the pointer and follows
    // it; the leads' ends at the jacks follow in the same frame.
    void arrasto() {
        Fixture f;
        auto* s = abre<medicoes_tju>(f, "medicoes_tju");
        mult_move_analog* m = s->mult_analog();
        const QPointF antes = m->pos();
        QCOMPARE(s->cabo_verm_fim(), antes + m->positivo());
        QCOMPARE(s->cabo_preto_fim(), antes + m->negativo());
        m->area_arrasto_pressed();  // without "left_click", nothing
        f.input.move_pointer_scene({320, 900});
        f.frames(1);
        QCOMPARE(m->pos(), antes);
        f.input.press_button(Qt::LeftButton);
        m->area_arrasto_pressed();
        f.frames(1);
        QCOMPARE(m->pos(), QPointF(320, 900));
        QCOMPARE(s->cabo_verm_fim(), QPointF(320, 900) + m->positivo());
        QCOMPARE(s->cabo_preto_fim(), QPointF(320, 900) + m->negativo());
        f.input.release_button(Qt::LeftButton);
        m->area_arrasto_released();
        f.input.move_pointer_scene({500, 1000});
        f.frames(1);
        QCOMPARE(m->pos(), QPointF(320, 900));
        // Its case stays on the bench: pulled past the left edge, it stops there.
        f.input.press_button(Qt::LeftButton);
        m->area_arrasto_pressed();
        f.input.move_pointer_scene({100, 900});
        f.frames(1);
        QCOMPARE(m->pos(), QPointF(290, 900));
        f.input.release_button(Qt::LeftButton);
        m->area_arrasto_released();
    }

    // --- the frame of the analog benches

    void abertura_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("textos");
        QTest::newRow("SCR") << "medicoes_SCR" << QStringList{};
        QTest::newRow("triac") << "medicoes_triac"
                               << QStringList{qtTrId("Triac_good_condition"), qtTrId("Triac_burned"),
                                              qtTrId("Short_Triac")};
        QTest::newRow("tju") << "medicoes_tju"
                             << QStringList{qtTrId("TJU_good_condition"), qtTrId("TJU_burned"),
                                            qtTrId("Short_TJU")};
    }
    // Banner, no position, every field 0, the needle untouched, the overlay up; the screens
    // that label their drop-down do so.
    void abertura() {
        QFETCH(QString, id);
        QFETCH(QStringList, textos);
        Fixture f;
        f.open(id);
        auto* s = qobject_cast<Tela_medicao_analog*>(f.nav.current());
        QVERIFY(s);
        QCOMPARE(f.ads.banners, 1);
        QCOMPARE(s->mult_analog()->pos_scala(), std::nullopt);
        QCOMPARE(s->mult_analog()->angle(), -1.122);
        QCOMPARE(s->scala(), 0);
        QCOMPARE(s->escala_correta(), 0);
        QCOMPARE(s->estado_comp(), 0);
        QCOMPARE(s->anim_status(), 0);
        QCOMPARE(s->gate() + s->a1() + s->a2(), 0);
        QCOMPARE(s->mult_analog()->ponteiro()->animation_log(), QString());
        QVERIFY(!s->mult_analog()->led());
        QVERIFY(s->timer_video()->running());
        QCOMPARE(s->condicao_textos(), textos);
        QCOMPARE(s->condicao_titulo(), textos.value(0));
        f.frames(10);
        QCOMPARE(s->mult_analog()->ponteiro()->animation_log(), QString());
        // Without a position nothing reads, whatever the tips touch.
        coloca(s, {{"gate", verm}, {"a1", preta}, {"a2", preta}});
        s->condicao_activated(2);
        QCOMPARE(s->mult_analog()->ponteiro()->animation_log(), QString());
    }

    void caminhos_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("licao");
        QTest::addColumn<QString>("video");
        QTest::newRow("SCR") << "medicoes_SCR" << "SCR" << benches_settings::video_SCR;
        QTest::newRow("triac") << "medicoes_triac" << "Triacs" << benches_settings::video_triac;
        QTest::newRow("tju") << "medicoes_tju" << "TJU" << benches_settings::video_tju;
    }
    void caminhos() {
        QFETCH(QString, id);
        QFETCH(QString, licao);
        QFETCH(QString, video);
        Fixture f;
        f.nav.set_auto_quit(false);
        f.open(id);
        auto* s = qobject_cast<Tela_medicao_analog*>(f.nav.current());
        s->link_video_released();
        QCOMPARE(f.browser.opened, QList<QUrl>{QUrl(video)});
        s->informacao_released();
        s->fechar_inf_released();
        QCOMPARE(s->anim_inf()->animation_log(), QStringLiteral("inform,inform_out"));
        s->voltar_released();
        f.nav.apply_pending();
        QCOMPARE(f.nav.current_id(), licao);
        f.open(id);
        f.nav.back_key();
        f.nav.apply_pending();
        QCOMPARE(f.nav.current_id(), QStringLiteral("Menu_2"));
        f.open(id);
        qobject_cast<Tela_medicao_analog*>(f.nav.current())->menu_released();
        f.nav.apply_pending();
        QCOMPARE(f.nav.current_id(), QStringLiteral("Menu_princ"));
        QVERIFY(!f.nav.quit_requested());
        // Each bench has its own video.
        const QSet<QString> enderecos{benches_settings::video_SCR, benches_settings::video_triac,
                                      benches_settings::video_tju, settings::video_medicoes};
        QCOMPARE(enderecos.size(), 4);
    }

    // --- the SCR and TRIAC benches

    void tiristor_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("colocacao");
        QTest::addColumn<Pontas>("pontas");
        QTest::addColumn<int>("pos");
        QTest::addColumn<int>("condicao");
        QTest::addColumn<bool>("trava");
        for (const char* id : {"medicoes_SCR", "medicoes_triac"})
            for (const auto& [nome, pontas] : colocacoes())
                for (int pos = 1; pos <= 20; ++pos)
                    for (int cond = 0; cond < 3; ++cond)
                        for (bool trava : {false, true})
                            QTest::addRow("%s/%s/%d/%d/%d", id + 9, nome, pos, cond, int(trava))
                                << QString::fromLatin1(id) << QString::fromLatin1(nome) << pontas << pos << cond
                                << trava;
    }
    // Contacts by placement x position x condition x latch, the tips placed before and after
    // the dial: exactly one reading animation is started, or none, and the lamp follows.
    void tiristor() {
        QFETCH(QString, id);
        QFETCH(QString, colocacao);
        QFETCH(Pontas, pontas);
        QFETCH(int, pos);
        QFETCH(int, condicao);
        QFETCH(bool, trava);
        const Leitura e = esperado_tiristor(id == "medicoes_triac", colocacao, pos, condicao, trava);
        for (const bool pontas_primeiro : {true, false}) {
            Fixture f;
            f.open(id);
            auto* s = f.screen<medicoes_tiristor>();
            s->condicao_activated(condicao);
            if (trava) {
                s->disparo_pressed();
                s->disparo_released();
                QCOMPARE(s->disparo(), 1);
            }
            if (!pontas_primeiro) s->mult_analog()->botao_pressed(botao_de(pos));
            coloca(s, pontas);
            if (pontas_primeiro) s->mult_analog()->botao_pressed(botao_de(pos));
            QCOMPARE(s->scala(), pos);
            QCOMPARE(s->mult_analog()->ponteiro()->animation_log(), e.animacao);
            QCOMPARE(s->mult_analog()->led(), e.lampada);
            QCOMPARE(s->anim_status(), e.animacao.isEmpty() ? 0 : 1);
            QCOMPARE(s->disparo(), trava ? 1 : 0);
        }
    }

    void codigos_tiristor() {
        Fixture f;
        auto* s = abre<medicoes_tiristor>(f, "medicoes_SCR");
        for (int pos = 1; pos <= 20; ++pos) {
            s->mult_analog()->botao_pressed(botao_de(pos));
            QCOMPARE(s->escala_correta(), pos == 10 ? 1 : (pos >= 5 && pos <= 9 ? 2 : 0));
        }
    }

    // From "0ohm" with the lamp lit on 9, position 10 shows "10ohm" and keeps the lamp lit;
    // back to 9 the needle returns first.
    void juncao_entre_escalas() {
        Fixture f;
        auto* s = abre<medicoes_tiristor>(f, "medicoes_SCR");
        AnimationPlayer* p = s->mult_analog()->ponteiro();
        coloca(s, {{"gate", preta}, {"a1", verm}});
        s->mult_analog()->botao_pressed(QStringLiteral("200_ohm"));
        QCOMPARE(p->animation_log(), QStringLiteral("0ohm"));
        QVERIFY(s->mult_analog()->led());
        s->mult_analog()->botao_pressed(QStringLiteral("2000_ohm"));
        QCOMPARE(p->animation_log(), QStringLiteral("0ohm,10ohm"));
        QVERIFY(s->mult_analog()->led());
        s->mult_analog()->botao_pressed(QStringLiteral("200_ohm"));
        QCOMPARE(p->animation_log(), QStringLiteral("0ohm,10ohm,infinito,0ohm"));
        QVERIFY(s->mult_analog()->led());
        // The same position again re-evaluates.
        s->mult_analog()->botao_pressed(QStringLiteral("200_ohm"));
        QCOMPARE(p->animation_log(), QStringLiteral("0ohm,10ohm,infinito,0ohm,infinito,0ohm"));
        // Lifting the gate's probe: back to rest, lamp off.
        s->area_exited(QStringLiteral("gate"), preta);
        QCOMPARE(p->current(), mult_move_analog::infinito);
        QVERIFY(!s->mult_analog()->led());
        QCOMPARE(s->anim_status(), 0);
    }

    // A probe of the wrong colour on an SCR leg does nothing, not even a re-evaluation, and
    // lifting it takes nothing from the counted probe still there; two tips on one leg read
    // the meter's short.
    void cor_errada_no_scr() {
        Fixture f;
        auto* s = abre<medicoes_tiristor>(f, "medicoes_SCR");
        AnimationPlayer* p = s->mult_analog()->ponteiro();
        s->mult_analog()->botao_pressed(QStringLiteral("2000_ohm"));
        coloca(s, {{"gate", preta}, {"a1", verm}});
        QCOMPARE(p->animation_log(), QStringLiteral("10ohm"));
        // The red tip across the cathode and the anode: the anode counts only black.
        s->area_entered(QStringLiteral("a2"), verm);
        QCOMPARE(s->a2(), 0);
        QCOMPARE(p->animation_log(), QStringLiteral("10ohm"));
        s->area_exited(QStringLiteral("a2"), verm);
        QCOMPARE(s->a1(), 1);
        QCOMPARE(p->animation_log(), QStringLiteral("10ohm,10ohm"));
        // The red tip onto the gate too: both tips on one leg, the needle at 0.
        s->area_entered(QStringLiteral("gate"), verm);
        QCOMPARE(s->gate(), 1);
        QCOMPARE(p->animation_log(), QStringLiteral("10ohm,10ohm,0ohm"));
        QVERIFY(s->mult_analog()->led());
        // Lifted again: the black tip that still rests on the gate counts, the junction reads.
        s->area_exited(QStringLiteral("gate"), verm);
        QCOMPARE(s->gate(), 1);
        QCOMPARE(p->animation_log(), QStringLiteral("10ohm,10ohm,0ohm,10ohm"));
    }

    // The latch: set only by the trigger with no counted probe on the gate; it survives the
    // release, the gate, the dial and the condition; a lifted main terminal clears it.
    void trava() {
        Fixture f;
        auto* s = abre<medicoes_tiristor>(f, "medicoes_SCR");
        AnimationPlayer* p = s->mult_analog()->ponteiro();
        QSignalSpy chave(s, &medicoes_tiristor::chave_changed);
        s->mult_analog()->botao_pressed(QStringLiteral("2000_ohm"));
        coloca(s, {{"a1", verm}, {"a2", preta}});
        QCOMPARE(p->animation_log(), QString());
        // A counted probe on the gate holds the trigger back; only the switch moves.
        s->area_entered(QStringLiteral("gate"), preta);
        s->disparo_pressed();
        QCOMPARE(s->chave(), QPointF(568, 422));
        QCOMPARE(s->disparo(), 0);
        s->disparo_released();
        QCOMPARE(s->chave(), QPointF(640, 422));
        QCOMPARE(chave.count(), 2);
        s->area_exited(QStringLiteral("gate"), preta);
        // An uncounted probe on the gate does not.
        s->area_entered(QStringLiteral("gate"), verm);
        s->disparo_pressed();
        QCOMPARE(s->disparo(), 1);
        QCOMPARE(p->current(), QStringLiteral("4ohm"));
        QVERIFY(s->mult_analog()->led());
        s->disparo_released();
        s->area_exited(QStringLiteral("gate"), verm);
        QCOMPARE(s->disparo(), 1);
        QCOMPARE(p->current(), QStringLiteral("4ohm"));
        const QString antes = p->animation_log();
        s->disparo_pressed();  // already latched: nothing new
        s->disparo_released();
        QCOMPARE(p->animation_log(), antes);
        // Follows the dial; code 0 rests, back on x1 it reads again.
        s->mult_analog()->botao_pressed(QStringLiteral("A_200m"));
        QCOMPARE(p->current(), QStringLiteral("0ohm"));
        s->mult_analog()->botao_pressed(QStringLiteral("25mA"));
        QCOMPARE(p->current(), mult_move_analog::infinito);
        QVERIFY(!s->mult_analog()->led());
        s->mult_analog()->botao_pressed(QStringLiteral("2000_ohm"));
        QCOMPARE(p->current(), QStringLiteral("4ohm"));
        // Burned and back to good: still latched.
        s->condicao_activated(1);
        QCOMPARE(p->current(), mult_move_analog::infinito);
        s->condicao_activated(0);
        QCOMPARE(p->current(), QStringLiteral("4ohm"));
        // Lifting a main probe breaks the circuit; putting it back shows nothing.
        s->area_exited(QStringLiteral("a2"), preta);
        QCOMPARE(s->disparo(), 0);
        QCOMPARE(p->current(), mult_move_analog::infinito);
        s->area_entered(QStringLiteral("a2"), preta);
        QCOMPARE(p->current(), mult_move_analog::infinito);
        QCOMPARE(s->anim_status(), 0);
        // Lifting the gate never clears it.
        s->disparo_pressed();
        s->area_entered(QStringLiteral("gate"), preta);
        s->area_exited(QStringLiteral("gate"), preta);
        QCOMPARE(s->disparo(), 1);
        // Nor any probe leaving a main leg does less: an area of no probe clears it too, though
        // the red tip still resting on a1 keeps counting.
        s->area_exited(QStringLiteral("a1"), outra);
        QCOMPARE(s->disparo(), 0);
        QCOMPARE(s->a1(), 1);
    }

    // Both tips on one leg of any needle bench: the needle goes to 0 with the lamp lit on every
    // resistance range (5 to 10) and in every condition, and rests elsewhere; lifting one tip
    // returns it to rest, and the tip left on the leg keeps the leg counted if it counts there.
    void pontas_juntas_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("perna");
        QTest::addColumn<int>("pos");
        QTest::addColumn<int>("condicao");
        for (const char* id : {"medicoes_SCR", "medicoes_triac", "medicoes_tju"})
            for (const char* perna : {"gate", "a1", "a2"})
                for (int pos : {1, 4, 5, 7, 9, 10, 11, 20})  // both ends of the ohm ranges and their neighbours
                    for (int c = 0; c < 3; ++c)
                        QTest::addRow("%s/%s/%d/%d", id, perna, pos, c)
                            << QString::fromLatin1(id) << QString::fromLatin1(perna) << pos << c;
    }
    void pontas_juntas() {
        QFETCH(QString, id);
        QFETCH(QString, perna);
        QFETCH(int, pos);
        QFETCH(int, condicao);
        const bool resistencia = pos >= 5 && pos <= 10;
        for (const bool dial_primeiro : {true, false}) {
            Fixture f;
            f.open(id);
            auto* s = f.screen<Tela_medicao_analog>();
            QVERIFY(s);
            AnimationPlayer* p = s->mult_analog()->ponteiro();
            s->condicao_activated(condicao);
            if (dial_primeiro) s->mult_analog()->botao_pressed(botao_de(pos));
            coloca(s, {{perna, verm}, {perna, preta}});
            if (!dial_primeiro) s->mult_analog()->botao_pressed(botao_de(pos));
            QVERIFY(s->pontas_juntas());
            QCOMPARE(p->current(), resistencia ? mult_move_analog::zero_ohm : QString());
            QCOMPARE(s->mult_analog()->led(), resistencia);
            // Who counts on the leg, by each bench's own rule (shorted: the gate takes either).
            const bool scr = id == "medicoes_SCR", tju = id == "medicoes_tju";
            const bool curto = condicao == 2;
            const bool conta_verm = perna == "gate" ? (curto || (!scr && !tju)) : !(scr && perna == "a2");
            const bool conta_preta = perna == "gate" ? (curto || scr || tju) : !(scr && perna == "a1");
            QCOMPARE(s->contato(perna), int(conta_verm || conta_preta));
            // Lifting the black tip: the red one stays, and so does its count.
            s->area_exited(perna, preta);
            QVERIFY(!s->pontas_juntas());
            QCOMPARE(s->contato(perna), int(conta_verm));
            if (resistencia) {
                QCOMPARE(p->current(), mult_move_analog::infinito);
                QVERIFY(!s->mult_analog()->led());
                QCOMPARE(s->anim_status(), 0);
            }
        }
    }

    // A good TRIAC's gate junction lies between G and MT1 only: G to MT2, and MT1 to MT2
    // before the trigger, read open on every resistance range, either way round.
    void triac_juncao_so_com_mt1() {
        for (int pos = 5; pos <= 10; ++pos) {
            const QString esperado = pos == 10 ? QStringLiteral("10ohm") : QStringLiteral("0ohm");
            for (const auto& [pontas, leitura] :
                 {std::pair{Pontas{{"gate", verm}, {"a1", preta}}, esperado},
                  std::pair{Pontas{{"gate", verm}, {"a2", preta}}, QString()},
                  std::pair{Pontas{{"a2", verm}, {"gate", preta}}, QString()},
                  std::pair{Pontas{{"a1", verm}, {"a2", preta}}, QString()},
                  std::pair{Pontas{{"a2", verm}, {"a1", preta}}, QString()}}) {
                Fixture f;
                auto* s = abre<medicoes_tiristor>(f, "medicoes_triac");
                s->mult_analog()->botao_pressed(botao_de(pos));
                coloca(s, pontas);
                QCOMPARE(s->mult_analog()->ponteiro()->animation_log(), leitura);
                QCOMPARE(s->anim_status(), leitura.isEmpty() ? 0 : 1);
            }
        }
    }

    // On the UJT the black lead (the battery's plus on the ohm ranges) on the emitter drives
    // the junction: black on E reads towards either base, red on E reads nothing.
    void tju_preta_no_emissor() {
        const std::pair<int, const char*> faixas[] = {{7, "50ohm"}, {6, "4ohm"}};
        for (const auto& [pos, leitura] : faixas) {
            for (const char* base : {"a1", "a2"}) {
                Fixture f;
                auto* s = abre<medicoes_tju>(f, "medicoes_tju");
                s->mult_analog()->botao_pressed(botao_de(pos));
                coloca(s, {{"gate", preta}, {QLatin1String(base), verm}});
                QCOMPARE(s->gate(), 1);
                QCOMPARE(s->mult_analog()->ponteiro()->animation_log(), QLatin1String(leitura));
                s->area_exited(QStringLiteral("gate"), preta);
                s->area_exited(QLatin1String(base), verm);
                coloca(s, {{"gate", verm}, {QLatin1String(base), preta}});
                QCOMPARE(s->gate(), 0);
                QVERIFY(s->mult_analog()->ponteiro()->current() != QLatin1String(leitura));
            }
        }
    }

    // Pressing the trigger while burned sets the latch; choosing good shows the latched reading.
    void trava_queimado() {
        Fixture f;
        auto* s = abre<medicoes_tiristor>(f, "medicoes_triac");
        s->condicao_activated(1);
        s->mult_analog()->botao_pressed(QStringLiteral("2000_ohm"));
        coloca(s, {{"a1", preta}, {"a2", verm}});
        s->disparo_pressed();
        s->disparo_released();
        QCOMPARE(s->disparo(), 1);
        QCOMPARE(s->mult_analog()->ponteiro()->animation_log(), QString());
        s->condicao_activated(0);
        QCOMPARE(s->mult_analog()->ponteiro()->animation_log(), QStringLiteral("4ohm"));
        QVERIFY(s->mult_analog()->led());
    }

    // Whether a probe counts on the gate is judged when it touches: one that touched in the
    // good condition is not counted later under shorted.
    void curto_julgado_no_toque() {
        Fixture f;
        auto* s = abre<medicoes_tiristor>(f, "medicoes_SCR");
        AnimationPlayer* p = s->mult_analog()->ponteiro();
        s->mult_analog()->botao_pressed(QStringLiteral("2000_ohm"));
        coloca(s, {{"gate", verm}, {"a2", preta}});
        QCOMPARE(s->gate(), 0);
        s->condicao_activated(2);
        QCOMPARE(s->gate(), 0);
        QCOMPARE(p->animation_log(), QString());
        s->area_exited(QStringLiteral("gate"), verm);
        s->area_entered(QStringLiteral("gate"), verm);
        QCOMPARE(s->gate(), 1);
        QCOMPARE(p->animation_log(), QStringLiteral("0ohm"));
        // Counted under shorted, it still counts once good again: the junction rules apply.
        s->condicao_activated(0);
        QCOMPARE(p->animation_log(), QStringLiteral("0ohm,infinito"));
        QVERIFY(!s->mult_analog()->led());
    }

    // --- the SCR tutorial's captions

    void legendas_data() {
        QTest::addColumn<double>("decorrido");
        QTest::addColumn<QString>("chave");
        const QList<std::pair<double, const char*>> casos = {
            {0, "teste_scr_mult_analog"},     {1, "teste_scr_mult_analog"},  {1.001, nullptr},
            {2.999, nullptr},                 {3, "Selecione_scala_x1"},     {4, "Selecione_scala_x1"},
            {4.001, nullptr},                 {6, "Pegue_ponteiras"},        {7, "Pegue_ponteiras"},
            {7.5, nullptr},                   {8, "Coloque_ponteira"},       {9, "Coloque_ponteira"},
            {9.001, nullptr},                 {17.999, nullptr},             {18, "Se_inverter_ponteiras"},
            {19, "Se_inverter_ponteiras"},    {19.001, nullptr},             {30, "Colocando_ponteira_preta"},
            {31, "Colocando_ponteira_preta"}, {31.001, nullptr},             {40, "Nas_outras_posicoes"},
            {41, "Nas_outras_posicoes"},      {41.001, nullptr},             {59, nullptr},
            {-0.001, nullptr},
        };
        for (const auto& [t, k] : casos) QTest::addRow("%g", t) << t << QString::fromLatin1(k);
    }
    void legendas() {
        QFETCH(double, decorrido);
        QFETCH(QString, chave);
        const char* k = medicoes_tiristor::legenda_em(decorrido);
        QCOMPARE(QString::fromLatin1(k), chave);
    }

    // The caption follows the timer, keeps its text between the windows, and starts over
    // whenever the overlay's player starts an animation.
    void legendas_no_tempo() {
        Fixture f;
        auto* s = abre<medicoes_tiristor>(f, "medicoes_SCR");
        Timer* t = s->timer_legenda();
        QVERIFY(t);
        QCOMPARE(t->wait_time(), 59.0);
        QVERIFY(t->running());  // the clip started with the screen
        QCOMPARE(s->anim()->current(), QStringLiteral("video"));
        f.frames(1);
        QCOMPARE(s->legenda_scr(), qtTrId("teste_scr_mult_analog"));
        f.seconds(2);
        QCOMPARE(s->legenda_scr(), qtTrId("teste_scr_mult_analog"));
        f.seconds(1.5);
        QCOMPARE(s->legenda_scr(), qtTrId("Selecione_scala_x1"));
        f.seconds(5);  // 8.5 s
        QCOMPARE(s->legenda_scr(), qtTrId("Coloque_ponteira"));
        f.seconds(10);  // 18.5 s
        QCOMPARE(s->legenda_scr(), qtTrId("Se_inverter_ponteiras"));
        s->fechar_video_released();
        QCOMPARE(s->anim()->current(), QStringLiteral("video_out"));
        QVERIFY(t->running());
        f.frames(1);
        QCOMPARE(s->legenda_scr(), qtTrId("teste_scr_mult_analog"));
        f.seconds(40.5);
        QCOMPARE(s->legenda_scr(), qtTrId("Nas_outras_posicoes"));
        // Run out: the time left reads 0, the elapsed time 59, and the caption stays.
        f.seconds(20);
        QVERIFY(!t->running());
        QCOMPARE(s->legenda_scr(), qtTrId("Nas_outras_posicoes"));
        // The TRIAC's clip has no captions.
        auto* tr = abre<medicoes_tiristor>(f, "medicoes_triac");
        QCOMPARE(tr->timer_legenda(), nullptr);
        f.seconds(2);
        QCOMPARE(tr->legenda_scr(), QString());
        QCOMPARE(tr->anim()->animation_log(), QString());
    }

    // --- the UJT bench

    void tju_data() {
        QTest::addColumn<QString>("colocacao");
        QTest::addColumn<Pontas>("pontas");
        QTest::addColumn<int>("pos");
        QTest::addColumn<int>("condicao");
        for (const auto& [nome, pontas] : colocacoes_tju())
            for (int pos = 1; pos <= 20; ++pos)
                for (int cond = 0; cond < 3; ++cond)
                    QTest::addRow("%s/%d/%d", nome, pos, cond) << QString::fromLatin1(nome) << pontas << pos << cond;
    }
    void tju() {
        QFETCH(QString, colocacao);
        QFETCH(Pontas, pontas);
        QFETCH(int, pos);
        QFETCH(int, condicao);
        const Leitura e = esperado_tju(colocacao, pos, condicao);
        for (const bool pontas_primeiro : {true, false}) {
            Fixture f;
            auto* s = abre<medicoes_tju>(f, "medicoes_tju");
            s->condicao_activated(condicao);
            if (!pontas_primeiro) s->mult_analog()->botao_pressed(botao_de(pos));
            coloca(s, pontas);
            if (pontas_primeiro) s->mult_analog()->botao_pressed(botao_de(pos));
            QCOMPARE(s->mult_analog()->ponteiro()->animation_log(), e.animacao);
            QCOMPARE(s->mult_analog()->led(), e.lampada);
            const int status = e.animacao.isEmpty() ? 0 : (e.animacao == "50ohm" ? 1 : 2);
            QCOMPARE(s->anim_status(), status);
            QCOMPARE(s->escala_resist(), pos >= 5 && pos <= 10 ? 1 : 0);
        }
    }

    void codigos_tju() {
        Fixture f;
        auto* s = abre<medicoes_tju>(f, "medicoes_tju");
        const int codigos[21] = {0, 0, 0, 0, 0, 4, 3, 2, 1, 4, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        for (int pos = 1; pos <= 20; ++pos) {
            s->mult_analog()->botao_pressed(botao_de(pos));
            QCOMPARE(s->escala_correta(), codigos[pos]);
        }
    }

    // Each reading goes back to rest by its own way before the next one shows.
    void tju_retornos() {
        Fixture f;
        auto* s = abre<medicoes_tju>(f, "medicoes_tju");
        AnimationPlayer* p = s->mult_analog()->ponteiro();
        mult_move_analog* m = s->mult_analog();
        coloca(s, {{"a1", verm}, {"a2", preta}});
        m->botao_pressed(QStringLiteral("A_10"));  // 7
        QCOMPARE(p->animation_log(), QStringLiteral("4ohm"));
        QVERIFY(m->led());
        m->botao_pressed(QStringLiteral("diodo"));  // 8
        QCOMPARE(p->animation_log(), QStringLiteral("4ohm,infinito,50ohm"));
        QVERIFY(!m->led());
        m->botao_pressed(QStringLiteral("A_200m"));  // 6
        QCOMPARE(p->animation_log(), QStringLiteral("4ohm,infinito,50ohm,50_a_0ohm,0ohm"));
        QVERIFY(m->led());
        // The junction on code 3 leaves the lamp as it was.
        s->area_exited(QStringLiteral("a2"), preta);
        QCOMPARE(p->current(), mult_move_analog::infinito);
        QVERIFY(!m->led());
        s->area_exited(QStringLiteral("a1"), verm);
        coloca(s, {{"a1", verm}, {"a2", preta}});
        QVERIFY(m->led());
        s->area_exited(QStringLiteral("a1"), verm);
        s->area_exited(QStringLiteral("a2"), preta);
        coloca(s, {{"gate", preta}, {"a1", verm}});
        QCOMPARE(p->current(), QStringLiteral("4ohm"));
        QVERIFY(!m->led());
        // Burned: back to rest with the lamp off, and nothing more.
        s->condicao_activated(1);
        QCOMPARE(p->current(), mult_move_analog::infinito);
        const QString log = p->animation_log();
        m->botao_pressed(QStringLiteral("A_10"));
        QCOMPARE(p->animation_log(), log);
        // Shorted: the red probe on the emitter counts when it touches.
        s->area_exited(QStringLiteral("gate"), preta);
        s->condicao_activated(2);
        s->area_entered(QStringLiteral("gate"), verm);
        QCOMPARE(p->current(), QStringLiteral("0ohm"));
        QVERIFY(m->led());
        QCOMPARE(s->anim_status(), 2);
    }
};

QTEST_GUILESS_MAIN(Test_benches_analog)
#include "test_benches_analog.moc"
