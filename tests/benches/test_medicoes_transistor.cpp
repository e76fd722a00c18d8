// The bipolar transistor bench and the FET bench built on it, through their logic.
#include "benches/medicoes_FET.h"
#include "benches/medicoes_transistor.h"
#include "lab/mult_move.h"
#include "lab/ponteiraP.h"
#include "platform/settings.h"
#include "support/fixture.h"

#include <QMap>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {

const QStringList verm{ponteiraP::grupo_verm};
const QStringList preta{ponteiraP::grupo_preta};
const QStringList outra{QStringLiteral("mao_mouse")};
const QString fora = QStringLiteral("1________");
const QString zero = QStringLiteral("0.00");
const QString nenhuma;  // a tip left in its holder

const QStringList pernas_bjt{"547_B", "547_C", "547_E", "557_B", "557_C", "557_E"};
const QStringList pernas_fet{"557_B", "557_C", "557_E"};

// The ways a learner can come to a reading: the condition chosen first and the dial turned
// before or after the tips are placed, or the condition chosen last.
enum Ordem { escolha_escala_pontas, escolha_pontas_escala, escala_pontas_escolha };
const Ordem ordens[] = {escolha_escala_pontas, escolha_pontas_escala, escala_pontas_escolha};
const char* const nomes_ordem[] = {"escolha-escala-pontas", "escolha-pontas-escala", "escala-pontas-escolha"};

QStringList botoes() {
    QStringList out;
    for (const Posicao_dial& p : mult_move::posicoes)
        if (p.botao) out << QString::fromLatin1(p.botao);
    return out;
}

// What a position shows with nothing to read: blank at off, zero on the voltage and current
// ranges, over range on resistance and the diode test, and over range where no window is.
QString texto_da_posicao(const QString& botao) {
    const Posicao_dial* p = mult_move::posicao_do_botao(botao);
    const QString grupo = QString::fromLatin1(p->grupo);
    if (!p->janela) return fora;
    if (grupo == QLatin1String("off")) return QString("");
    if (grupo == QLatin1String("ohm") || grupo == QLatin1String("diodo")) return fora;
    return zero;
}

QString parte(const QString& perna) { return perna.left(3); }

// Both tips on one leg: whatever the part, the meter reads its own short, zero in the range's
// format on the ohm ranges and about nothing on the diode test.
std::optional<QString> pontas_juntas(const QString& botao) {
    static const QMap<QString, QString> zero{{"2000k_ohm", "0"}, {"200k_ohm", "0.0"}, {"20k_ohm", "0.00"},
                                             {"2000_ohm", "0"},  {"200_ohm", "0.0"},  {"diodo", "0"}};
    if (!zero.contains(botao)) return std::nullopt;
    return zero.value(botao);
}

// The readings of a good part on the diode test, by the leg under the red and the black tip.
QString par_bom_bjt(const QString& v, const QString& p) {
    if (v == "547_B" && (p == "547_C" || p == "547_E")) return QStringLiteral("546");
    if (p == "557_B" && (v == "557_C" || v == "557_E")) return QStringLiteral("548");
    return {};
}
QString par_bom_fet(const QString& v, const QString& p) {
    if (v == "557_B" && (p == "557_C" || p == "557_E")) return QStringLiteral("687");
    const QSet<QString> ds{QStringLiteral("557_C"), QStringLiteral("557_E")};
    if (v != p && ds.contains(v) && ds.contains(p)) return QStringLiteral("110");
    return {};
}

// What the learner reads once the dial is turned and the tips placed: burned reads nothing
// anywhere; good reads its pairs on the diode test; shorted reads zero on the diode test with
// both tips on one part, written by a contact or by the choice, never by the dial.
QString esperado(bool fet, const QString& botao, const QString& v, const QString& p, int estado, Ordem ordem) {
    const QString texto = texto_da_posicao(botao);
    const bool diodo = botao == QLatin1String("diodo");
    if (!v.isEmpty() && v == p)
        if (const auto curto = pontas_juntas(botao)) return *curto;
    if (estado == medicoes_transistor::estado_queimado) return fora;
    if (estado == medicoes_transistor::estado_bom) {
        const QString par = fet ? par_bom_fet(v, p) : par_bom_bjt(v, p);
        return diodo && !par.isEmpty() ? par : texto;
    }
    const bool mesma_parte = !v.isEmpty() && !p.isEmpty() && parte(v) == parte(p);
    return diodo && mesma_parte && ordem != escolha_pontas_escala ? zero : texto;
}

// Places the tips, turns the dial and chooses the condition in the given order.
void monta(medicoes_transistor* s, const QString& botao, const QString& v, const QString& p, int estado, Ordem ordem) {
    auto pontas = [&] {
        if (!v.isEmpty()) s->area_entered(v, verm);
        if (!p.isEmpty()) s->area_entered(p, preta);
    };
    auto escala = [&] { s->multimetro()->botao_pressed(botao); };
    switch (ordem) {
    case escolha_escala_pontas:
        s->condicao_activated(estado);
        escala();
        pontas();
        break;
    case escolha_pontas_escala:
        s->condicao_activated(estado);
        pontas();
        escala();
        break;
    case escala_pontas_escolha:
        escala();
        pontas();
        s->condicao_activated(estado);
        break;
    }
}

void tabela(bool fet) {
    QTest::addColumn<QString>("botao");
    QTest::addColumn<QString>("v");
    QTest::addColumn<QString>("p");
    QTest::addColumn<int>("estado");
    const QStringList pernas = QStringList{nenhuma} + (fet ? pernas_fet : pernas_bjt);
    const char* const estados[] = {"bom", "queimado", "curto"};
    for (const QString& b : botoes())
        for (const QString& v : pernas)
            for (const QString& p : pernas)
                for (int e = 0; e < 3; ++e)
                    QTest::addRow("%s/v=%s/p=%s/%s", qPrintable(b), v.isEmpty() ? "-" : qPrintable(v),
                                  p.isEmpty() ? "-" : qPrintable(p), estados[e])
                        << b << v << p << e;
}

// Every contact, position and condition, in each order.
template <class Bancada>
void confere(Fixture& f, const char* id, bool fet) {
    QFETCH(QString, botao);
    QFETCH(QString, v);
    QFETCH(QString, p);
    QFETCH(int, estado);
    for (const Ordem ordem : ordens) {
        f.open(QString::fromLatin1(id));
        auto* s = f.screen<Bancada>();
        QVERIFY(s);
        monta(s, botao, v, p, estado, ordem);
        const QString lido = s->display();
        const QString quero = esperado(fet, botao, v, p, estado, ordem);
        QVERIFY2(lido == quero, qPrintable(QStringLiteral("%1: read \"%2\", expected \"%3\"")
                                               .arg(QLatin1String(nomes_ordem[ordem]), lido, quero)));
        QCOMPARE(s->estado_transistor(), estado);
        QCOMPARE(s->escala_diodo(), botao == QLatin1String("diodo") ? 1 : 0);
        const int em_547 = int(!v.isEmpty() && parte(v) == "547") + int(!p.isEmpty() && parte(p) == "547");
        const int em_557 = int(!v.isEmpty() && parte(v) == "557") + int(!p.isEmpty() && parte(p) == "557");
        QCOMPARE(s->contato_547(), em_547);
        QCOMPARE(s->contato_557(), em_557);
    }
}

}  // namespace

class Test_medicoes_transistor : public QObject {
    Q_OBJECT
    std::unique_ptr<Fixture> app_;

private slots:
    void abertura_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("pernas");
        QTest::addColumn<QString>("video");
        QTest::newRow("transistor") << "medicoes_transistor" << pernas_bjt << settings::video_medicoes_transistor;
        QTest::newRow("FET") << "medicoes_FET" << pernas_fet << settings::video_medicoes_FET;
    }
    // The frame's opening, the drop-down's texts, every flag and counter at 0, the bench's own video.
    void abertura() {
        QFETCH(QString, id);
        QFETCH(QStringList, pernas);
        QFETCH(QString, video);
        Fixture f;
        f.open(id);
        auto* s = f.screen<medicoes_transistor>();
        QVERIFY(s);
        QCOMPARE(f.ads.banners, 1);
        QCOMPARE(s->display(), QStringLiteral(" "));
        QCOMPARE(s->multimetro()->angle(), -0.99);
        QCOMPARE(s->scala(), -0.99);
        QCOMPARE(s->estado_transistor(), 0);
        QCOMPARE(s->escala_diodo(), 0);
        QCOMPARE(s->contato_547(), 0);
        QCOMPARE(s->contato_557(), 0);
        QCOMPARE(s->contatos().keys(), [&] { auto k = pernas; k.sort(); return k; }());
        for (const QString& p : pernas) QCOMPARE(s->contato(p), 0);
        QCOMPARE(s->condicao_textos(), (QStringList{qtTrId("Transistor_good_condition"), qtTrId("Transistor_burned"),
                                                    qtTrId("Short_transistor")}));
        QCOMPARE(s->condicao_titulo(), qtTrId("Transistor_good_condition"));
        f.frames(5);
        QCOMPARE(s->display(), QStringLiteral(" "));  // no step runs by itself
        QVERIFY(s->timer_video()->running());
        s->link_video_released();
        QCOMPARE(f.browser.opened, QList<QUrl>{QUrl(video)});
        QVERIFY(settings::video_medicoes_transistor != settings::video_medicoes_FET);
        QVERIFY(settings::video_medicoes_transistor != settings::video_medicoes);
    }

    void caminhos_de_volta_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("volta");
        QTest::newRow("transistor") << "medicoes_transistor" << "Menu_princ";
        QTest::newRow("FET") << "medicoes_FET" << "Menu_2";
    }
    void caminhos_de_volta() {
        QFETCH(QString, id);
        QFETCH(QString, volta);
        Fixture f;
        f.nav.set_auto_quit(false);
        f.open(id);
        f.screen<medicoes_transistor>()->menu_released();
        f.nav.apply_pending();
        QCOMPARE(f.nav.current_id(), QStringLiteral("Menu_princ"));
        f.open(id);
        f.nav.back_key();
        f.nav.apply_pending();
        QCOMPARE(f.nav.current_id(), volta);
        QVERIFY(!f.nav.quit_requested());
    }

    // --- the bipolar bench

    // One app for the large tables: every case opens its bench afresh.
    void initTestCase() { app_ = std::make_unique<Fixture>(); }
    void cleanupTestCase() { app_.reset(); }

    void leituras_transistor_data() { tabela(false); }
    void leituras_transistor() { confere<medicoes_transistor>(*app_, "medicoes_transistor", false); }

    // Shorted: neither a dial change nor an end of contact runs the shorted rule; a start of
    // contact on the diode test does.
    void curto_so_no_inicio_de_contato() {
        Fixture f;
        f.open(QStringLiteral("medicoes_transistor"));
        auto* s = f.screen<medicoes_transistor>();
        s->condicao_activated(medicoes_transistor::estado_curto);
        s->area_entered("547_B", verm);
        s->area_entered("547_C", preta);
        s->multimetro()->botao_pressed("diodo");
        QCOMPARE(s->display(), fora);
        // A third area on the part: two contacts remain after it leaves, yet the end reads nothing.
        s->area_entered("547_E", outra);
        QCOMPARE(s->display(), zero);
        QCOMPARE(s->contato_547(), 3);
        s->area_exited("547_E", outra);
        QCOMPARE(s->contato_547(), 2);
        QCOMPARE(s->display(), fora);
        // Lifting a tip and touching again on the same part.
        s->area_exited("547_C", preta);
        QCOMPARE(s->display(), fora);
        s->area_entered("547_E", preta);
        QCOMPARE(s->display(), zero);
        // The dial turned away and back: over range until a contact starts.
        s->multimetro()->botao_pressed("20_V");
        QCOMPARE(s->display(), zero);  // the voltage range's own text
        s->multimetro()->botao_pressed("diodo");
        QCOMPARE(s->display(), fora);
    }

    // Shorted: both tips on one leg are two contacts; one tip on each part reads nothing.
    void curto_conta_contatos() {
        Fixture f;
        f.open(QStringLiteral("medicoes_transistor"));
        auto* s = f.screen<medicoes_transistor>();
        s->multimetro()->botao_pressed("diodo");
        s->condicao_activated(medicoes_transistor::estado_curto);
        s->area_entered("557_C", verm);
        s->area_entered("547_C", preta);
        QCOMPARE(s->display(), fora);
        s->area_exited("547_C", preta);
        s->area_entered("557_C", preta);
        QCOMPARE(s->contato_557(), 2);
        QCOMPARE(s->contato(QStringLiteral("557_C")), 0);  // the black tip clears a red leg
        // Both tips on one leg: the meter's own short, near nothing on the diode test.
        QCOMPARE(s->display(), QStringLiteral("0"));
    }

    // Choosing a condition does not reset the display first.
    void escolha_nao_limpa_o_visor() {
        Fixture f;
        f.open(QStringLiteral("medicoes_transistor"));
        auto* s = f.screen<medicoes_transistor>();
        s->multimetro()->botao_pressed("20_V");
        QCOMPARE(s->display(), zero);
        s->condicao_activated(medicoes_transistor::estado_queimado);
        QCOMPARE(s->display(), fora);
        s->condicao_activated(medicoes_transistor::estado_bom);
        QCOMPARE(s->display(), fora);
        s->multimetro()->botao_pressed("20_V");
        QCOMPARE(s->display(), zero);
        // Burned again, then an end of contact: the step rewrites the range, then burned.
        s->area_entered("547_B", verm);
        s->condicao_activated(medicoes_transistor::estado_queimado);
        s->condicao_activated(medicoes_transistor::estado_bom);
        s->area_exited("547_B", verm);
        QCOMPARE(s->display(), zero);
        // Entries outside the drop-down change nothing.
        s->condicao_activated(3);
        s->condicao_activated(-1);
        QCOMPARE(s->estado_transistor(), medicoes_transistor::estado_bom);
        QCOMPARE(s->display(), zero);
    }

    // Burned: off, the voltage ranges and every event read over range.
    void queimado_em_toda_parte() {
        Fixture f;
        f.open(QStringLiteral("medicoes_transistor"));
        auto* s = f.screen<medicoes_transistor>();
        s->condicao_activated(medicoes_transistor::estado_queimado);
        QCOMPARE(s->display(), fora);
        for (const QString& b : botoes()) {
            s->multimetro()->botao_pressed(b);
            QCOMPARE(s->display(), fora);
        }
        s->multimetro()->botao_pressed("off");
        s->area_entered("547_B", verm);
        QCOMPARE(s->display(), fora);
        s->area_exited("547_B", verm);
        QCOMPARE(s->display(), fora);
    }

    // A tip of the other colour clears a leg's flag while it touches, even with the right tip
    // still on it; both tips on one leg read the short; once the other tip leaves, the right
    // tip that still rests there counts again.
    void cor_errada_e_fim_limpam_a_perna() {
        Fixture f;
        f.open(QStringLiteral("medicoes_transistor"));
        auto* s = f.screen<medicoes_transistor>();
        s->multimetro()->botao_pressed("diodo");
        s->area_entered("547_B", verm);
        s->area_entered("547_C", preta);
        QCOMPARE(s->display(), QStringLiteral("546"));
        // The black tip slides onto the base too, touching both legs.
        s->area_entered("547_B", preta);
        QCOMPARE(s->contato(QStringLiteral("547_B")), 0);
        QCOMPARE(s->display(), QStringLiteral("0"));
        s->area_exited("547_B", preta);
        QCOMPARE(s->contato(QStringLiteral("547_B")), 1);
        QCOMPARE(s->display(), QStringLiteral("546"));
        s->area_exited("547_B", verm);
        QCOMPARE(s->display(), fora);
        s->area_entered("547_B", verm);
        QCOMPARE(s->display(), QStringLiteral("546"));
        // Both tips on the collector, the red one lifted: the black tip still counts there.
        s->area_entered("547_C", verm);
        QCOMPARE(s->contato(QStringLiteral("547_C")), 0);
        QCOMPARE(s->display(), QStringLiteral("0"));
        s->area_exited("547_C", verm);
        QCOMPARE(s->contato(QStringLiteral("547_C")), 1);
        QCOMPARE(s->display(), QStringLiteral("546"));
        QCOMPARE(s->contato_547(), 2);
        // An area of no probe blocks the leg while it touches, and only then.
        s->area_entered("547_C", outra);
        QCOMPARE(s->contato(QStringLiteral("547_C")), 0);
        s->area_exited("547_C", outra);
        QCOMPARE(s->contato(QStringLiteral("547_C")), 1);
        QCOMPARE(s->display(), QStringLiteral("546"));
    }

    void deixa_o_diodo_data() {
        QTest::addColumn<QString>("botao");
        QTest::newRow("200_ohm") << "200_ohm";
        QTest::newRow("A_20m") << "A_20m";
        QTest::newRow("2000_ohm") << "2000_ohm";
    }
    // Leaving the diode test with a good pair touched: over range, never the reading; the
    // diode-test flag drops also where no window is.
    void deixa_o_diodo() {
        QFETCH(QString, botao);
        Fixture f;
        f.open(QStringLiteral("medicoes_transistor"));
        auto* s = f.screen<medicoes_transistor>();
        s->area_entered("547_B", verm);
        s->area_entered("547_C", preta);
        s->multimetro()->botao_pressed("diodo");
        QCOMPARE(s->display(), QStringLiteral("546"));
        QStringList textos;
        connect(s->multimetro(), &mult_move::valor_leitura_changed, s,
                [&] { textos << s->multimetro()->valor_leitura(); });
        s->multimetro()->botao_pressed(botao);
        QCOMPARE(textos, QStringList{fora});
        QCOMPARE(s->escala_diodo(), 0);
        // An end of contact there keeps it so.
        s->area_exited("547_C", preta);
        s->area_entered("547_C", preta);
        QCOMPARE(s->display(), fora);
    }

    // An end of contact runs the step without writing over range first.
    void fim_de_contato_sem_fora() {
        Fixture f;
        f.open(QStringLiteral("medicoes_transistor"));
        auto* s = f.screen<medicoes_transistor>();
        s->multimetro()->botao_pressed("20_V");
        s->area_entered("557_B", preta);
        QStringList textos;
        connect(s->multimetro(), &mult_move::valor_leitura_changed, s,
                [&] { textos << s->multimetro()->valor_leitura(); });
        s->area_exited("557_B", preta);
        QVERIFY(textos.isEmpty());
        QCOMPARE(s->display(), zero);
        // At A_20m the step writes nothing, so the display keeps its text.
        s->multimetro()->botao_pressed("diodo");
        s->area_entered("557_C", verm);
        s->area_entered("557_B", preta);
        QCOMPARE(s->display(), QStringLiteral("548"));
        s->multimetro()->botao_pressed("A_20m");
        s->condicao_activated(medicoes_transistor::estado_bom);
        QCOMPARE(s->display(), fora);
        s->area_exited("557_B", preta);
        QCOMPARE(s->display(), fora);
        // The first end of contact at off turns the opening blank into empty.
        f.open(QStringLiteral("medicoes_transistor"));
        s = f.screen<medicoes_transistor>();
        s->area_entered("547_E", preta);
        QCOMPARE(s->display(), QStringLiteral(" "));
        s->area_exited("547_E", preta);
        QCOMPARE(s->display(), QString(""));
    }

    // The counters count every area on each part's legs, overlapping ones included, and go
    // back to zero when all have left.
    void contadores() {
        Fixture f;
        f.open(QStringLiteral("medicoes_transistor"));
        auto* s = f.screen<medicoes_transistor>();
        QSignalSpy mudou(s, &medicoes_transistor::contadores_changed);
        // One tip across two legs, the other tip and a foreign area on a third.
        s->area_entered("547_B", verm);
        s->area_entered("547_C", verm);
        s->area_entered("547_E", preta);
        s->area_entered("547_E", outra);
        s->area_entered("557_E", outra);
        QCOMPARE(s->contato_547(), 4);
        QCOMPARE(s->contato_557(), 1);
        QCOMPARE(s->contato(QStringLiteral("547_E")), 0);  // the foreign area came last
        QCOMPARE(s->contato(QStringLiteral("557_E")), 0);
        QCOMPARE(mudou.count(), 5);
        s->area_exited("547_C", verm);
        s->area_exited("547_E", outra);
        QCOMPARE(s->contato_547(), 2);
        s->area_exited("547_B", verm);
        s->area_exited("547_E", preta);
        s->area_exited("557_E", outra);
        QCOMPARE(s->contato_547(), 0);
        QCOMPARE(s->contato_557(), 0);
        for (const QString& p : pernas_bjt) QCOMPARE(s->contato(p), 0);
        // Areas of no leg of this bench count nowhere.
        s->area_entered("Lado_esq", verm);
        QCOMPARE(s->contato_547() + s->contato_557(), 0);
    }

    // --- the FET bench

    void leituras_FET_data() { tabela(true); }
    void leituras_FET() { confere<medicoes_FET>(*app_, "medicoes_FET", true); }

    // Drain and source read each other either way; the dial moved off the diode test from a
    // gate reading shows over range.
    void FET_dreno_e_fonte() {
        Fixture f;
        for (const auto& [v, p] : {std::pair{"557_C", "557_E"}, std::pair{"557_E", "557_C"}}) {
            f.open(QStringLiteral("medicoes_FET"));
            auto* s = f.screen<medicoes_FET>();
            s->multimetro()->botao_pressed("diodo");
            s->area_entered(v, verm);
            s->area_entered(p, preta);
            QCOMPARE(s->display(), QStringLiteral("110"));
            QCOMPARE(s->contato_557(), 2);
            QCOMPARE(s->contato_547(), 0);
        }
        f.open(QStringLiteral("medicoes_FET"));
        auto* s = f.screen<medicoes_FET>();
        s->multimetro()->botao_pressed("diodo");
        s->area_entered("557_B", verm);
        s->area_entered("557_C", preta);
        QCOMPARE(s->display(), QStringLiteral("687"));
        s->multimetro()->botao_pressed("200_ohm");
        QCOMPARE(s->display(), fora);
        // With all three legs touched the drain-source reading, tried second, wins.
        s->multimetro()->botao_pressed("diodo");
        s->area_entered("557_E", outra);
        s->area_exited("557_E", outra);
        s->area_entered("557_E", verm);  // one tip across gate and source
        QCOMPARE(s->display(), QStringLiteral("110"));
        QCOMPARE(s->contato_557(), 3);
    }
};

QTEST_GUILESS_MAIN(Test_medicoes_transistor)
#include "test_medicoes_transistor.moc"
