// The potentiometer, capacitor, transformer, diode and LED benches, through their logic.
#include "lab/medicoes_capacitor.h"
#include "lab/medicoes_diodo.h"
#include "lab/medicoes_indutores.h"
#include "lab/medicoes_potenciometro.h"
#include "lab/mult_move.h"
#include "lab/ponteiraP.h"
#include "platform/settings.h"
#include "support/fixture.h"

#include <QMap>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <set>

// Probe areas entering terminals, in order: (terminal, the area's groups).
using Contatos = QList<std::pair<QString, QStringList>>;
Q_DECLARE_METATYPE(Contatos)

namespace {

const QStringList verm{ponteiraP::grupo_verm};
const QStringList preta{ponteiraP::grupo_preta};
const QStringList outra{QStringLiteral("mao_mouse")};
const QString esq = QStringLiteral("Lado_esq");
const QString dir = QStringLiteral("Lado_dir");
const QString meio = QStringLiteral("meio");
const QString fora = QStringLiteral("1________");
const QString zero = QStringLiteral("0.00");

QStringList botoes() {
    QStringList out;
    for (const Posicao_dial& p : mult_move::posicoes)
        if (p.botao) out << QString::fromLatin1(p.botao);
    return out;
}
int indice(const QString& botao) { return mult_move::posicao_do_botao(botao)->indice; }
bool ohm(int i) { return i >= 3 && i <= 7; }
bool kohm(int i) { return i >= 3 && i <= 5; }

// What a bench that measures nothing at a position shows there.
QString sem_leitura(int i) {
    if (i == -3) return QString("");
    if (i == 12 || ohm(i) || i == 8) return fora;
    return zero;
}

// What a 3 1/2-digit meter shows with both tips on one conductor: zero in the range's format
// on the ohm ranges, nothing to speak of on the diode test; none elsewhere.
std::optional<QString> pontas_juntas(const QString& botao) {
    static const QMap<QString, QString> zero{{"2000k_ohm", "0"}, {"200k_ohm", "0.0"}, {"20k_ohm", "0.00"},
                                             {"2000_ohm", "0"},  {"200_ohm", "0.0"},  {"diodo", "0"}};
    if (!zero.contains(botao)) return std::nullopt;
    return zero.value(botao);
}

// The forward reading of each bench's part: a silicon diode's 0.541 V, a red LED's 1.8 V.
QString direta(const QString& tela) {
    return tela == QLatin1String("medicoes_Led") ? QStringLiteral("1800") : QStringLiteral("541");
}

template <class T>
T* abre(Fixture& f, const char* id) {
    f.open(QString::fromLatin1(id));
    return f.screen<T>();
}

void toca(Tela_medicao* s, const Contatos& contatos) {
    for (const auto& [terminal, grupos] : contatos) s->area_entered(terminal, grupos);
}

// Potentiometer: what the learner reads with the slider at n, by the learner's table.
// `par` is "ends", "left" (left end and wiper) or "right" (right end and wiper).
QString le_potenciometro(int i, const QString& par, int n) {
    if (i == -3 || i == 12 || !(ohm(i) || i == 8)) return sem_leitura(i);
    if (kohm(i)) {
        if (par == "ends") return QStringLiteral("10");
        if (par == "left") return QString::number(n / 10);
        return QString::number(10 - n / 10);
    }
    const int maximo = i == 7 ? 200 : 2000;
    if (par == "ends") return fora;
    const int valor = par == "left" ? 100 * n : 10000 - 100 * n;
    return valor <= maximo ? QString::number(valor) : fora;
}

}  // namespace

class Test_bancadas : public QObject {
    Q_OBJECT

private slots:
    // --- every bench of this family

    void caminhos_data() {
        QTest::addColumn<QString>("tela");
        QTest::addColumn<QString>("volta");
        QTest::addColumn<QString>("video");
        QTest::newRow("potenciometro") << "medicoes_potenciometro" << "Menu_princ" << settings::video_medicoes_potenciometro;
        QTest::newRow("capacitor") << "medicoes_capacitor" << "Menu_princ" << settings::video_medicoes_capacitor;
        QTest::newRow("indutores") << "medicoes_indutores" << "Menu_princ" << settings::video_medicoes_indutores;
        QTest::newRow("diodo") << "medicoes_diodo" << "Menu_princ" << settings::video_medicoes_diodo;
        QTest::newRow("Led") << "medicoes_Led" << "Menu_2" << settings::video_medicoes_Led;
    }
    // The opening state, each bench's own video, the menu button and the device back key.
    void caminhos() {
        QFETCH(QString, tela);
        QFETCH(QString, volta);
        QFETCH(QString, video);
        Fixture f;
        f.nav.set_auto_quit(false);
        f.open(tela);
        auto* s = f.screen<Tela_medicao_digital>();
        QVERIFY(s);
        QCOMPARE(f.ads.banners, 1);
        QCOMPARE(s->display(), QStringLiteral(" "));
        QCOMPARE(s->multimetro()->angle(), -0.99);
        QCOMPARE(s->scala(), -0.99);
        for (const QVariant& v : s->contatos()) QCOMPARE(v.toInt(), 0);
        QVERIFY(s->timer_video()->running());
        s->link_video_released();
        QCOMPARE(f.browser.opened, QList<QUrl>{QUrl(video)});
        s->menu_released();
        f.nav.apply_pending();
        QCOMPARE(f.nav.current_id(), QStringLiteral("Menu_princ"));
        f.open(tela);
        f.nav.back_key();
        f.nav.apply_pending();
        QCOMPARE(f.nav.current_id(), volta);
    }

    void videos_distintos() {
        const std::set<QString> todos{settings::video_medicoes,         settings::video_medicoes_potenciometro,
                                      settings::video_medicoes_capacitor, settings::video_medicoes_indutores,
                                      settings::video_medicoes_diodo,    settings::video_medicoes_Led};
        QCOMPARE(todos.size(), std::size_t(6));
    }

    // --- potentiometer

    void potenciometro_data() {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("par");
        QTest::addColumn<Contatos>("contatos");
        QTest::addColumn<double>("slider");
        const QList<std::tuple<const char*, Contatos>> pares = {
            {"ends", {{esq, verm}, {dir, preta}}},
            {"left", {{esq, preta}, {meio, verm}}},
            {"right", {{meio, verm}, {dir, preta}}},
        };
        const QList<double> valores = {0, 1, 2, 3, 10, 20, 20.7, 21, 55, 59, 60, 79, 80, 97, 98, 99, 100};
        for (const QString& b : botoes())
            for (const auto& [par, contatos] : pares)
                for (double v : valores)
                    QTest::addRow("%s/%s/%g", qPrintable(b), par, v) << b << QString::fromLatin1(par) << contatos << v;
    }
    // The reading of the learner's table at every position, pair of terminals and slider value,
    // shown by the next frame whatever order dial, probes and slider came in.
    void potenciometro() {
        QFETCH(QString, botao);
        QFETCH(QString, par);
        QFETCH(Contatos, contatos);
        QFETCH(double, slider);
        const QString esperado = le_potenciometro(indice(botao), par, int(slider));
        // Three orders of dial, slider and probes; the fourth has the probes exchanged.
        for (int ordem = 0; ordem < 4; ++ordem) {
            Fixture f;
            auto* s = abre<medicoes_potenciometro>(f, "medicoes_potenciometro");
            if (ordem == 0) s->multimetro()->botao_pressed(botao);
            if (ordem != 2) s->slider_value_changed(slider);
            for (const auto& [terminal, grupos] : contatos)
                s->area_entered(terminal, ordem == 3 ? (grupos == verm ? preta : verm) : grupos);
            if (ordem != 0) s->multimetro()->botao_pressed(botao);
            if (ordem == 2) s->slider_value_changed(slider);
            f.frames(1);
            QCOMPARE(s->display(), esperado);
        }
    }

    void potenciometro_sem_par_data() {
        QTest::addColumn<Contatos>("contatos");
        QTest::addColumn<bool>("juntas");  // both tips on one terminal
        QTest::newRow("nothing") << Contatos{} << false;
        QTest::newRow("left only") << Contatos{{esq, verm}} << false;
        QTest::newRow("wiper only") << Contatos{{meio, preta}} << false;
        QTest::newRow("both on the wiper") << Contatos{{meio, verm}, {meio, preta}} << true;
        QTest::newRow("both on the right end") << Contatos{{dir, verm}, {dir, preta}} << true;
        QTest::newRow("other areas") << Contatos{{esq, outra}, {meio, outra}, {dir, outra}} << false;
    }
    // Fewer than two terminals touched: no reading on any position or slider value; both tips
    // on one terminal read the short on the ohm ranges and the diode test, every frame.
    void potenciometro_sem_par() {
        QFETCH(Contatos, contatos);
        QFETCH(bool, juntas);
        for (const QString& b : botoes()) {
            for (double v : {0.0, 10.0, 50.0, 100.0}) {
                Fixture f;
                auto* s = abre<medicoes_potenciometro>(f, "medicoes_potenciometro");
                s->slider_value_changed(v);
                toca(s, contatos);
                s->multimetro()->botao_pressed(b);
                f.frames(1);
                const auto curto = juntas ? pontas_juntas(b) : std::nullopt;
                QCOMPARE(s->display(), curto.value_or(sem_leitura(indice(b))));
            }
        }
    }

    void potenciometro_tres_data() {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("esperado");
        // The right end and wiper wins when it fits; else the left end and wiper; else the ends.
        QTest::newRow("20k n=30") << "20k_ohm" << 30 << "7";
        QTest::newRow("2000 n=85") << "2000_ohm" << 85 << "1500";
        QTest::newRow("2000 n=10") << "2000_ohm" << 10 << "1000";
        QTest::newRow("2000 n=50") << "2000_ohm" << 50 << fora;
        QTest::newRow("200 n=99") << "200_ohm" << 99 << "100";
        QTest::newRow("200 n=1") << "200_ohm" << 1 << "100";
        QTest::newRow("diodo n=100") << "diodo" << 100 << "0";
    }
    // A probe overlapping two terminals: three flags at once, the last test that writes wins.
    void potenciometro_tres() {
        QFETCH(QString, botao);
        QFETCH(int, n);
        QFETCH(QString, esperado);
        Fixture f;
        auto* s = abre<medicoes_potenciometro>(f, "medicoes_potenciometro");
        s->slider_value_changed(n);
        toca(s, {{esq, verm}, {meio, verm}, {dir, preta}});
        s->multimetro()->botao_pressed(botao);
        f.frames(1);
        QCOMPARE(s->display(), esperado);
    }

    // The slider turns both knobs, sets the labels and the wiper resistance, writes no text.
    void potenciometro_slider() {
        Fixture f;
        auto* s = abre<medicoes_potenciometro>(f, "medicoes_potenciometro");
        QCOMPARE(s->valor_leitura(), 0);
        QCOMPARE(s->Multiplicador(), 0);
        QCOMPARE(s->maximo(), 0);
        QCOMPARE(s->escala_res(), 0);
        QCOMPARE(s->display(), QStringLiteral(" "));
        s->slider_value_changed(37.9);
        QCOMPARE(s->pot_rot(), -37.9 / 20);
        QCOMPARE(s->cent_pot(), -37.9 / 20);
        QCOMPARE(s->resist_porcent(), 37);
        QCOMPARE(s->resist_porcent1(), 63);
        QCOMPARE(s->valor_leitura(), 3700);
        QCOMPARE(s->display(), QStringLiteral(" "));
        s->slider_value_changed(100);
        QCOMPARE(s->pot_rot(), -5.0);
        QCOMPARE(s->resist_porcent1(), 0);
        QCOMPARE(s->valor_leitura(), 10000);
        // The first frame finds the stored angle of off.
        f.frames(1);
        QCOMPARE(s->display(), QString(""));
    }

    // The reading follows the slider frame by frame while the probes rest.
    void potenciometro_segue_o_slider() {
        Fixture f;
        auto* s = abre<medicoes_potenciometro>(f, "medicoes_potenciometro");
        s->multimetro()->botao_pressed(QStringLiteral("200_V"));
        s->multimetro()->botao_pressed(QStringLiteral("2000_ohm"));
        QCOMPARE(s->escala_res(), 1);
        QCOMPARE(s->maximo(), 2000);
        QCOMPARE(s->Multiplicador(), 1);
        toca(s, {{esq, verm}, {meio, preta}});
        for (const auto& [n, texto] : QList<std::pair<int, QString>>{{10, "1000"}, {20, "2000"}, {21, fora}, {5, "500"}}) {
            s->slider_value_changed(n);
            f.frames(1);
            QCOMPARE(s->display(), texto);
        }
        // Fields of a measuring row are kept on the rows that do not measure.
        s->multimetro()->botao_pressed(QStringLiteral("20k_ohm"));
        QCOMPARE(s->Multiplicador(), 1000);
        s->multimetro()->botao_pressed(QStringLiteral("A_20m"));
        f.frames(2);
        QCOMPARE(s->escala_res(), 0);
        QCOMPARE(s->Multiplicador(), 1000);
        QCOMPARE(s->maximo(), 20);
        QCOMPARE(s->display(), fora);
        s->area_exited(meio, preta);
        QCOMPARE(s->meio(), 0);
        s->multimetro()->botao_pressed(QStringLiteral("20k_ohm"));
        f.frames(1);
        QCOMPARE(s->display(), fora);
    }

    // --- capacitor

    void capacitor_data() {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<Contatos>("contatos");
        QTest::addColumn<bool>("carrega");
        const QList<std::tuple<const char*, Contatos, bool>> estados = {
            {"in place", {{esq, verm}, {dir, preta}}, true},
            {"exchanged", {{esq, preta}, {dir, verm}}, false},
            {"red only", {{esq, verm}}, false},
            {"black only", {{dir, preta}}, false},
            {"both on plus", {{esq, verm}, {esq, preta}}, false},
            {"other areas", {{esq, outra}, {dir, outra}}, false},
        };
        for (const QString& b : botoes()) {
            if (b == "diodo") continue;  // its own test: it charges only after a resistance range
            for (const auto& [nome, contatos, carrega] : estados)
                QTest::addRow("%s/%s", qPrintable(b), nome) << b << contatos << (carrega && ohm(indice(b)));
        }
    }
    // Ten ticks at every position with every placement: the count climbs by the drawn step and
    // shows only while the display holds it (below the range's limit), then over range; without
    // charging the position's text stays, and both tips on one lead read the short.
    void capacitor() {
        QFETCH(QString, botao);
        QFETCH(Contatos, contatos);
        QFETCH(bool, carrega);
        Fixture f;
        auto* s = abre<medicoes_capacitor>(f, "medicoes_capacitor");
        toca(s, contatos);
        const bool juntas = contatos.size() == 2 && contatos[0].first == contatos[1].first;
        const QString parado = juntas ? pontas_juntas(botao).value_or(sem_leitura(indice(botao))) : sem_leitura(indice(botao));
        s->multimetro()->botao_pressed(botao);
        const int i = indice(botao);
        const int limites[] = {2000, 200, 20, 2000, 200};
        const int fatores[] = {122, 13, 6, 133, 12};
        if (ohm(i)) {
            QCOMPARE(s->limite_carreg(), std::optional<int>(limites[i - 3]));
            QCOMPARE(s->Multiplicador() % fatores[i - 3], 0);
            QVERIFY(s->Multiplicador() >= fatores[i - 3] && s->Multiplicador() <= 11 * fatores[i - 3]);
        } else {
            QCOMPARE(s->limite_carreg(), std::nullopt);
        }
        QCOMPARE(s->escala_res(), ohm(i) ? 1 : 0);
        QCOMPARE(s->timer_carga()->running(), carrega);
        QCOMPARE(s->display(), parado);
        const int passo = s->Multiplicador();
        int contagem = 0;
        for (int tick = 0; tick < 10; ++tick) {
            f.seconds(0.5);
            if (!carrega) {
                QCOMPARE(s->display(), parado);
                QCOMPARE(s->valor_leitura(), 0);
                continue;
            }
            if (contagem < limites[i - 3]) contagem += passo;
            QCOMPARE(s->display(), contagem < limites[i - 3] ? QString::number(contagem) : fora);
            QCOMPARE(s->valor_leitura(), contagem);
            QVERIFY(s->timer_carga()->running());
        }
    }

    void capacitor_exemplos_data() {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<int>("r");
        QTest::addColumn<QStringList>("textos");
        // A 3 1/2-digit display stops at 1999 (199.9, 19.99): past it, over range, never "2394".
        QTest::newRow("2000 r=3") << "2000_ohm" << 3 << QStringList{"399", "798", "1197", "1596", "1995", fora, fora};
        QTest::newRow("20k r=1") << "20k_ohm" << 1 << QStringList{"6", "12", "18", fora, fora};
        QTest::newRow("20k r=11") << "20k_ohm" << 11 << QStringList{fora, fora};
        QTest::newRow("200 r=11") << "200_ohm" << 11 << QStringList{"132", fora, fora};
        QTest::newRow("2000k r=11") << "2000k_ohm" << 11 << QStringList{"1342", fora};
    }
    // The worked examples, with a seed whose first draw is r. The tick is half a second.
    void capacitor_exemplos() {
        QFETCH(QString, botao);
        QFETCH(int, r);
        QFETCH(QStringList, textos);
        std::uint64_t seed = 1;
        while (Random(seed).whole(medicoes_capacitor::r_min, medicoes_capacitor::r_max) != r) ++seed;
        Fixture f;
        f.random = Random(seed);
        auto* s = abre<medicoes_capacitor>(f, "medicoes_capacitor");
        toca(s, {{esq, verm}, {dir, preta}});
        s->multimetro()->botao_pressed(botao);
        QString antes = fora;
        for (const QString& t : textos) {
            f.seconds(0.49);
            QCOMPARE(s->display(), antes);
            f.seconds(0.01);
            QCOMPARE(s->display(), t);
            antes = t;
        }
    }

    // A fixed seed repeats a run exactly; another seed draws other steps.
    void capacitor_semente() {
        auto corrida = [](std::uint64_t seed) {
            Fixture f;
            f.random = Random(seed);
            auto* s = abre<medicoes_capacitor>(f, "medicoes_capacitor");
            toca(s, {{esq, verm}, {dir, preta}});
            QStringList visto;
            for (int vez = 0; vez < 12; ++vez) {
                s->multimetro()->botao_pressed(QStringLiteral("2000k_ohm"));
                f.seconds(1.0);
                visto << s->display();
                s->area_exited(dir, preta);
                s->area_entered(dir, preta);
            }
            return visto;
        };
        QCOMPARE(corrida(7), corrida(7));
        QVERIFY(corrida(7) != corrida(8));
    }

    // Lifting a probe: the count empties, the tick stops, a new step is drawn; touching again
    // starts from 0. Lifting the other probe works the same.
    void capacitor_levanta() {
        for (const auto& [terminal, grupos] : {std::pair{esq, verm}, std::pair{dir, preta}}) {
            Fixture f;
            auto* s = abre<medicoes_capacitor>(f, "medicoes_capacitor");
            toca(s, {{esq, verm}, {dir, preta}});
            s->multimetro()->botao_pressed(QStringLiteral("2000k_ohm"));
            f.seconds(1.0);
            QCOMPARE(s->valor_leitura(), 2 * s->Multiplicador());
            Random espelho = f.random;
            s->area_exited(terminal, grupos);
            QCOMPARE(s->contato(terminal), 0);
            QCOMPARE(s->valor_leitura(), 0);
            QVERIFY(!s->timer_carga()->running());
            QCOMPARE(s->display(), fora);
            QCOMPARE(s->Multiplicador(), int(espelho.whole(1, 11)) * 122);
            f.seconds(2);
            QCOMPARE(s->display(), fora);
            s->area_entered(terminal, grupos);
            QVERIFY(s->timer_carga()->running());
            f.seconds(0.5);
            QCOMPARE(s->display(), QString::number(s->Multiplicador()));
            // An area of no probe leaving takes no probe's contact away; the other probe
            // crossing onto this lead too sets no flag but bridges the part: the short reads.
            s->area_exited(terminal, outra);
            QCOMPARE(s->contato(terminal), 1);
            s->area_entered(terminal, grupos == verm ? preta : verm);
            QCOMPARE(s->contato(terminal), 1);
            f.seconds(1);
            QCOMPARE(s->display(), QStringLiteral("0"));
            // Any end of contact starts the charge again, from 0 with a new step.
            s->area_exited(terminal, grupos == verm ? preta : verm);
            f.seconds(0.5);
            QCOMPARE(s->valor_leitura(), s->Multiplicador());
            QCOMPARE(s->display(), QString::number(s->Multiplicador()));
        }
    }

    // Changing from one charging range to another keeps the count; the next tick, a full
    // interval later, applies the new limit and step. A range without charging keeps the count too.
    void capacitor_troca_de_faixa() {
        Fixture f;
        auto* s = abre<medicoes_capacitor>(f, "medicoes_capacitor");
        toca(s, {{esq, verm}, {dir, preta}});
        s->multimetro()->botao_pressed(QStringLiteral("2000k_ohm"));
        f.seconds(0.5);
        const int contagem = s->valor_leitura();
        QCOMPARE(contagem, s->Multiplicador());
        f.seconds(0.3);
        s->multimetro()->botao_pressed(QStringLiteral("20k_ohm"));
        QCOMPARE(s->valor_leitura(), contagem);
        QCOMPARE(s->display(), fora);
        f.seconds(0.49);
        QCOMPARE(s->display(), fora);
        f.seconds(0.01);
        // 122 or more is past the 20 limit: over range, the count kept.
        QCOMPARE(s->display(), fora);
        QCOMPARE(s->valor_leitura(), contagem);

        s->multimetro()->botao_pressed(QStringLiteral("200_mv"));
        QCOMPARE(s->display(), zero);
        QVERIFY(!s->timer_carga()->running());
        f.seconds(2);
        QCOMPARE(s->display(), zero);
        s->multimetro()->botao_pressed(QStringLiteral("2000k_ohm"));
        f.seconds(0.5);
        QCOMPARE(s->valor_leitura(), contagem + s->Multiplicador());
        QCOMPARE(s->display(), QString::number(contagem + s->Multiplicador()));
        // Off shows empty at once and no count afterwards.
        s->multimetro()->botao_pressed(QStringLiteral("off"));
        QCOMPARE(s->display(), QString(""));
        f.seconds(2);
        QCOMPARE(s->display(), QString(""));
    }

    // The diode test charges with the last resistance range's limit and step; before any
    // resistance range it has no limit: the first tick writes nothing and the tick stops.
    void capacitor_diodo() {
        Fixture f;
        auto* s = abre<medicoes_capacitor>(f, "medicoes_capacitor");
        toca(s, {{esq, verm}, {dir, preta}});
        s->multimetro()->botao_pressed(QStringLiteral("diodo"));
        QCOMPARE(s->escala_res(), 1);
        QVERIFY(s->timer_carga()->running());
        f.seconds(0.5);
        QCOMPARE(s->display(), fora);
        QVERIFY(!s->timer_carga()->running());
        f.seconds(2);
        QCOMPARE(s->display(), fora);
        QCOMPARE(s->valor_leitura(), 0);

        s->multimetro()->botao_pressed(QStringLiteral("2000_ohm"));
        const int passo = s->Multiplicador();
        s->multimetro()->botao_pressed(QStringLiteral("diodo"));
        QCOMPARE(s->Multiplicador(), passo);
        QCOMPARE(s->limite_carreg(), std::optional<int>(2000));
        f.seconds(0.5);
        QCOMPARE(s->display(), QString::number(passo));
        // Lifting a probe at the diode test keeps the step.
        s->area_exited(esq, verm);
        s->area_entered(esq, verm);
        QCOMPARE(s->Multiplicador(), passo);
        f.seconds(0.5);
        QCOMPARE(s->display(), QString::number(passo));
    }

    // The condition decides the reading as a real part would, on every range and diode test:
    // a good capacitor climbs by its step, a dried-out one (a tenth of its capacitance left)
    // ten times as fast, so it reaches over range sooner; a shorted one reads zero at once,
    // either way round, and stays. No count ever shows what the display cannot hold.
    void capacitor_condicoes_data() {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<int>("condicao");
        QTest::addColumn<int>("r");
        for (const char* b : {"2000k_ohm", "200k_ohm", "20k_ohm", "2000_ohm", "200_ohm", "diodo"})
            for (int c = 0; c < 3; ++c)
                for (int r : {1, 6, 11})
                    QTest::addRow("%s/%s/r=%d", b, c == 0 ? "good" : c == 1 ? "dried out" : "shorted", r)
                        << QString::fromLatin1(b) << c << r;
    }
    void capacitor_condicoes() {
        QFETCH(QString, botao);
        QFETCH(int, condicao);
        QFETCH(int, r);
        const QMap<QString, std::pair<int, int>> faixas{{"2000k_ohm", {2000, 122}}, {"200k_ohm", {200, 13}},
                                                        {"20k_ohm", {20, 6}},       {"2000_ohm", {2000, 133}},
                                                        {"200_ohm", {200, 12}},     {"diodo", {2000, 133}}};
        const auto [limite, fator] = faixas.value(botao);
        std::uint64_t seed = 1;
        while (Random(seed).whole(medicoes_capacitor::r_min, medicoes_capacitor::r_max) != r) ++seed;
        // Good and dried out: the ticks until over range; the dried-out part's step is 10 times.
        auto ticks = [&](int passo) { return (limite + passo - 1) / passo; };
        const int passo = r * fator * (condicao == medicoes_capacitor::seco ? medicoes_capacitor::fator_seco : 1);
        if (condicao == medicoes_capacitor::seco) QVERIFY(ticks(passo) <= std::max(1, ticks(r * fator) / 2));
        for (const bool invertidas : {false, true}) {
            Fixture f;
            f.random = Random(seed);
            auto* s = abre<medicoes_capacitor>(f, "medicoes_capacitor");
            s->condicao_activated(condicao);
            QCOMPARE(s->estado_capacitor(), condicao);
            // The diode test charges with the step of the 2000 range chosen before it.
            if (botao == "diodo") s->multimetro()->botao_pressed(QStringLiteral("2000_ohm"));
            s->multimetro()->botao_pressed(botao);
            toca(s, invertidas ? Contatos{{esq, preta}, {dir, verm}} : Contatos{{esq, verm}, {dir, preta}});
            if (condicao == medicoes_capacitor::em_curto) {
                for (int tick = 0; tick < 12; ++tick) {
                    QCOMPARE(s->display(), *pontas_juntas(botao));
                    QVERIFY(!s->timer_carga()->running());
                    f.seconds(0.5);
                }
                QCOMPARE(s->valor_leitura(), 0);
                continue;
            }
            // Reversed, a good or dried-out part charges nothing.
            if (invertidas) {
                f.seconds(3);
                QCOMPARE(s->display(), fora);
                continue;
            }
            int contagem = 0;
            for (int tick = 1; tick <= 12; ++tick) {
                f.seconds(0.5);
                if (contagem < limite) contagem += passo;
                QCOMPARE(s->display(), tick < ticks(passo) ? QString::number(contagem) : fora);
                if (s->display() != fora) QVERIFY(s->display().toInt() < limite);
            }
        }
    }

    // Choosing another condition while the probes rest: the charge starts again from nothing
    // under the new condition; the layout labels the entries and shows what each one reads.
    void capacitor_troca_de_condicao() {
        Fixture f;
        auto* s = abre<medicoes_capacitor>(f, "medicoes_capacitor");
        QVERIFY(s->condicao_textos().isEmpty());  // the layout labels it
        QSet<QString> explicacoes{s->explicacao_condicao()};
        toca(s, {{esq, verm}, {dir, preta}});
        s->multimetro()->botao_pressed(QStringLiteral("2000k_ohm"));
        f.seconds(0.5);
        QCOMPARE(s->valor_leitura(), s->Multiplicador());
        s->condicao_activated(medicoes_capacitor::em_curto);
        explicacoes << s->explicacao_condicao();
        QCOMPARE(s->display(), QStringLiteral("0"));
        QCOMPARE(s->valor_leitura(), 0);
        f.seconds(2);
        QCOMPARE(s->display(), QStringLiteral("0"));
        s->condicao_activated(medicoes_capacitor::seco);
        explicacoes << s->explicacao_condicao();
        QCOMPARE(s->display(), fora);
        QVERIFY(s->timer_carga()->running());
        f.seconds(0.5);
        const int passo = s->Multiplicador() * medicoes_capacitor::fator_seco;
        QCOMPARE(s->display(), passo < 2000 ? QString::number(passo) : fora);
        s->condicao_activated(medicoes_capacitor::bom);
        f.seconds(0.5);
        QCOMPARE(s->valor_leitura(), s->Multiplicador());
        // Each condition says what it shows.
        QCOMPARE(explicacoes, (QSet<QString>{qtTrId("medicoes_capacitor_mostra_bom"), qtTrId("medicoes_capacitor_mostra_seco"),
                                             qtTrId("medicoes_capacitor_mostra_curto")}));
    }

    // --- transformer

    void transformador_data() {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("leitura");
        // Each winding's copper: 72 end to end and 36 to the tap on the primary, 6 and 3 on the
        // secondary; nothing from one winding to the other.
        const QStringList terminais{"547_E", "547_B", "547_C", "557_E", "557_B", "557_C"};
        auto resistencia = [](const QString& a, const QString& b) -> QString {
            if (a.left(3) != b.left(3)) return fora;
            const bool pontas = !a.endsWith('B') && !b.endsWith('B');
            if (a.startsWith("547")) return pontas ? "72" : "36";
            return pontas ? "6" : "3";
        };
        for (const QString& botao : botoes())
            for (const QString& a : terminais)
                for (const QString& b : terminais) {
                    if (a == b) continue;
                    const int i = indice(botao);
                    QTest::addRow("%s/%s-%s", qPrintable(botao), qPrintable(a), qPrintable(b))
                        << botao << a << b << (ohm(i) ? resistencia(a, b) : sem_leitura(i));
                }
    }
    // Every pair of terminals, in both directions, at every position; the range does not scale
    // the texts. Dial before and after the probes alike.
    void transformador() {
        QFETCH(QString, botao);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, leitura);
        for (const bool dial_primeiro : {true, false}) {
            Fixture f;
            auto* s = abre<medicoes_indutores>(f, "medicoes_indutores");
            if (dial_primeiro) s->multimetro()->botao_pressed(botao);
            toca(s, {{a, verm}, {b, preta}});
            if (!dial_primeiro) s->multimetro()->botao_pressed(botao);
            QCOMPARE(s->display(), leitura);
            QCOMPARE(s->escala_diodo(), ohm(indice(botao)) ? 1 : 0);
            // Lifting one probe brings back the position's own text.
            s->area_exited(b, preta);
            QCOMPARE(s->display(), sem_leitura(indice(botao)));
        }
    }

    void transformador_sobreposto_data() {
        QTest::addColumn<Contatos>("contatos");
        QTest::addColumn<QString>("leitura");
        QTest::newRow("E, B and C of the primary") << Contatos{{"547_E", verm}, {"547_B", verm}, {"547_C", preta}} << "36";
        QTest::newRow("E and C, then B") << Contatos{{"547_E", verm}, {"547_C", preta}, {"547_B", preta}} << "36";
        QTest::newRow("primary ends and secondary ends") << Contatos{{"547_E", verm}, {"547_C", verm}, {"557_E", preta}, {"557_C", preta}} << "6";
        QTest::newRow("secondary end, tap, other end") << Contatos{{"557_C", verm}, {"557_B", verm}, {"557_E", preta}} << "3";
        QTest::newRow("one terminal") << Contatos{{"547_B", verm}} << fora;
        QTest::newRow("both on one terminal") << Contatos{{"557_B", verm}, {"557_B", preta}} << "short";
        QTest::newRow("other areas") << Contatos{{"547_E", outra}, {"547_C", outra}} << fora;
    }
    // More than two flags at once: the last of the six tests that holds wins.
    void transformador_sobreposto() {
        QFETCH(Contatos, contatos);
        QFETCH(QString, leitura);
        for (const QString& faixa : {"2000k_ohm", "200_ohm"}) {
            Fixture f;
            auto* s = abre<medicoes_indutores>(f, "medicoes_indutores");
            s->multimetro()->botao_pressed(faixa);
            toca(s, contatos);
            QCOMPARE(s->display(), leitura == "short" ? *pontas_juntas(faixa) : leitura);
        }
    }

    // --- diode and LED

    void diodo_data() {
        QTest::addColumn<QString>("tela");
        QTest::addColumn<QString>("botao");
        QTest::addColumn<Contatos>("contatos");
        QTest::addColumn<QString>("leitura");
        const QList<std::tuple<const char*, Contatos, bool>> estados = {
            {"forward", {{esq, verm}, {dir, preta}}, true},
            {"reversed", {{esq, preta}, {dir, verm}}, false},
            {"red on the anode only", {{esq, verm}}, false},
            {"black on the cathode only", {{dir, preta}}, false},
            {"both on the anode", {{esq, verm}, {esq, preta}}, false},
            {"other areas", {{esq, outra}, {dir, outra}}, false},
        };
        for (const char* tela : {"medicoes_diodo", "medicoes_Led"})
            for (const QString& b : botoes())
                for (const auto& [nome, contatos, direto] : estados) {
                    // Both tips on one lead: the short, and the LED stays dark.
                    const auto curto = contatos.size() == 2 && contatos[0].first == contatos[1].first
                                           ? pontas_juntas(b) : std::nullopt;
                    QTest::addRow("%s/%s/%s", tela, qPrintable(b), nome)
                        << QString::fromLatin1(tela) << b << contatos
                        << (direto && b == "diodo" ? direta(tela) : curto.value_or(sem_leitura(indice(b))));
                }
    }
    // What the learner reads, at every position and placement, on both screens; the LED lights
    // exactly while its forward reading shows.
    void diodo() {
        QFETCH(QString, tela);
        QFETCH(QString, botao);
        QFETCH(Contatos, contatos);
        QFETCH(QString, leitura);
        for (const bool dial_primeiro : {true, false}) {
            Fixture f;
            f.open(tela);
            auto* s = f.screen<medicoes_diodo>();
            QCOMPARE(s->led(), tela == "medicoes_Led");
            if (dial_primeiro) s->multimetro()->botao_pressed(botao);
            toca(s, contatos);
            if (!dial_primeiro) s->multimetro()->botao_pressed(botao);
            QCOMPARE(s->display(), leitura);
            QCOMPARE(s->escala_diodo(), botao == "diodo" ? 1 : 0);
            QCOMPARE(s->luz_led(), s->led() && leitura == direta(tela));
        }
    }

    // Each part reads its own forward drop in millivolts, within what the display holds: a
    // silicon rectifier 0.5 to 0.7 V, a red LED 1.6 to 2.0 V (never the rectifier's 541).
    void leitura_direta_da_peca_data() {
        QTest::addColumn<QString>("tela");
        QTest::addColumn<int>("minimo");
        QTest::addColumn<int>("maximo");
        QTest::newRow("diode") << "medicoes_diodo" << 500 << 700;
        QTest::newRow("red LED") << "medicoes_Led" << 1600 << 1999;
    }
    void leitura_direta_da_peca() {
        QFETCH(QString, tela);
        QFETCH(int, minimo);
        QFETCH(int, maximo);
        Fixture f;
        f.open(tela);
        auto* s = f.screen<medicoes_diodo>();
        s->multimetro()->botao_pressed(QStringLiteral("diodo"));
        toca(s, {{esq, verm}, {dir, preta}});
        bool numero = false;
        const int mv = s->display().toInt(&numero);
        QVERIFY2(numero, qPrintable(s->display()));
        QVERIFY2(mv >= minimo && mv <= maximo, qPrintable(s->display()));
        QCOMPARE(s->display(), s->leitura_direta());
        QCOMPARE(s->luz_led(), s->led());
        if (s->led()) QVERIFY(s->display() != medicoes_diodo::leitura_diodo);
    }

    void diodo_luz_data() {
        QTest::addColumn<QString>("tela");
        QTest::newRow("diode") << "medicoes_diodo";
        QTest::newRow("LED") << "medicoes_Led";
    }
    // Turning away from the diode test and back, lifting either probe, and the black probe
    // passing over the anode while the red one rests there.
    void diodo_luz() {
        QFETCH(QString, tela);
        Fixture f;
        f.open(tela);
        auto* s = f.screen<medicoes_diodo>();
        const bool led = s->led();
        const QString le = direta(tela);
        QSignalSpy luz(s, &medicoes_diodo::luz_led_changed);
        toca(s, {{esq, verm}, {dir, preta}});
        s->multimetro()->botao_pressed(QStringLiteral("diodo"));
        QCOMPARE(s->display(), le);
        QCOMPARE(s->luz_led(), led);
        s->multimetro()->botao_pressed(QStringLiteral("2000_ohm"));
        QCOMPARE(s->display(), fora);
        QVERIFY(!s->luz_led());
        s->multimetro()->botao_pressed(QStringLiteral("diodo"));
        QCOMPARE(s->display(), le);
        QCOMPARE(s->luz_led(), led);
        s->area_exited(dir, preta);
        QCOMPARE(s->display(), fora);
        QVERIFY(!s->luz_led());
        s->area_entered(dir, preta);
        QCOMPARE(s->luz_led(), led);
        s->area_exited(esq, verm);
        QCOMPARE(s->display(), fora);
        QVERIFY(!s->luz_led());
        s->area_entered(esq, verm);
        QCOMPARE(s->display(), le);
        // The black probe, still on the cathode, crossing the anode bridges the part: the short
        // reads and the LED goes dark; once it leaves, the red probe still counts.
        s->area_entered(esq, preta);
        QCOMPARE(s->display(), QStringLiteral("0"));
        QVERIFY(!s->luz_led());
        s->area_exited(esq, preta);
        QCOMPARE(s->lado_esq(), 1);
        QCOMPARE(s->display(), le);
        QCOMPARE(s->luz_led(), led);
        s->multimetro()->botao_pressed(QStringLiteral("diodo"));
        QCOMPARE(s->display(), le);
        s->area_exited(esq, verm);
        s->area_entered(esq, verm);
        QCOMPARE(s->display(), le);
        s->multimetro()->botao_pressed(QStringLiteral("off"));
        QCOMPARE(s->display(), QString(""));
        QVERIFY(!s->luz_led());
        QCOMPARE(luz.count(), led ? 12 : 0);
    }
};

QTEST_GUILESS_MAIN(Test_bancadas)
#include "test_bancadas.moc"
