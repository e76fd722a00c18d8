// The rectifier, SCR, TRIAC and capacitor demonstrations, through their logic on simulated time.
#include "animations/SCR_anim.h"
#include "animations/Triacs_anim.h"
#include "animations/capacitor_anim.h"
#include "animations/diodo_anim.h"
#include "platform/settings.h"
#include "support/fixture.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <cmath>

namespace {

using Eletrons = QList<QPointer<eletron>>;

Eletrons vivos(diodo_anim* d) {
    Eletrons out;
    for (int i = 0; i < d->eletrons()->count(); ++i) out << d->eletrons()->at(i);
    return out;
}

bool todos_destruidos(const Eletrons& es) {
    for (const auto& e : es)
        if (e) return false;
    return true;
}

// Frames until the SCR's offset reaches `pos` (at most two cycles).
void ate_pos(Fixture& f, SCR_anim* s, int pos) {
    for (int i = 0; i < 2 * 48 * 3 && s->pos() != pos; ++i) f.frames(1);
    QCOMPARE(s->pos(), pos);
}

// One tick of Timer_senoide: three frames of 1/60 s.
void tick(Fixture& f) { f.frames(3); }

}  // namespace

class Test_animations_demos : public QObject {
    Q_OBJECT
private slots:
    // ---- diodo_anim ----

    void diodo_spawn_motion_and_removal() {
        Fixture f;
        f.open(QStringLiteral("diodo_anim"));
        auto* d = f.screen<diodo_anim>();
        QVERIFY(d);
        f.frames(29);
        QCOMPARE(d->eletrons()->count(), 0);  // nothing before the first tick
        f.frames(1);
        QCOMPARE(d->eletrons()->count(), 3);
        const Eletrons primeiros = vivos(d);
        QCOMPARE(primeiros[0]->tipo(), QStringLiteral("eletron_seno"));
        QCOMPARE(primeiros[1]->tipo(), QStringLiteral("eletron_meia_onda_pos"));
        QCOMPARE(primeiros[2]->tipo(), QStringLiteral("eletron_meia_onda_neg"));
        // Each starts on its own marker, at progress 0.
        QCOMPARE(QPointF(primeiros[0]->x(), primeiros[0]->y()), d->eletron_seno());
        QCOMPARE(QPointF(primeiros[1]->x(), primeiros[1]->y()), d->eletron_pos());
        QCOMPARE(QPointF(primeiros[2]->x(), primeiros[2]->y()), d->eletron_neg());
        for (const auto& e : primeiros) QCOMPARE(e->progresso(), 0.0);

        f.frames(1);
        QCOMPARE(primeiros[0]->progresso(), 0.005);
        f.frames(198);
        for (const auto& e : primeiros) {
            QVERIFY(e);
            QVERIFY(std::fabs(e->progresso() - 0.995) < 1e-9);
        }
        f.frames(1);  // the 200th step after the tick that made them
        QVERIFY(todos_destruidos(primeiros));
    }

    // Made three at a time every half second, gone after 3 1/3 s: never more than 7 ticks' worth.
    void diodo_holds_at_most_seven_ticks_of_electrons() {
        Fixture f;
        f.open(QStringLiteral("diodo_anim"));
        auto* d = f.screen<diodo_anim>();
        int maior = 0;
        for (int i = 0; i < 60 * 20; ++i) {
            f.frames(1);
            maior = std::max(maior, d->eletrons()->count());
            QCOMPARE(d->eletrons()->count() % 3, 0);
        }
        QCOMPARE(maior, 21);
    }

    // Walked by length, not by x: on the positive half-wave the first lobe is longer than the
    // flat stretch after it, and every step covers the same distance along the path.
    void diodo_paths_are_walked_by_length() {
        const Trajeto& pos = diodo_anim::trajeto_meia_onda_pos();
        const QPointF quarto = pos.ponto(0.25);
        QVERIFY(quarto.x() < diodo_anim::largura / 4);
        QVERIFY(quarto.y() < -1);  // still on the lobe
        const QPointF fim = pos.ponto(1);
        QCOMPARE(fim.x(), diodo_anim::largura);
        QVERIFY(std::fabs(fim.y()) < 1e-6);
        const double passo = pos.comprimento() * 0.005;
        for (double t : {0.05, 0.2, 0.4, 0.6, 0.9}) {
            const QPointF a = pos.ponto(t), b = pos.ponto(t + 0.005);
            QVERIFY2(std::fabs(std::hypot(b.x() - a.x(), b.y() - a.y()) - passo) < passo * 0.02,
                     qPrintable(QString::number(t)));
        }
        // The sine's middle is its crossing at half the width; the negative half-wave dips below.
        const QPointF meio = diodo_anim::trajeto_seno().ponto(0.5);
        QVERIFY(std::fabs(meio.x() - diodo_anim::largura / 2) < 1e-6);
        QVERIFY(std::fabs(meio.y()) < 1e-6);
        QVERIFY(diodo_anim::trajeto_meia_onda_neg().ponto(0.3).y() > 1);
    }

    void diodo_every_way_out_takes_the_electrons_data() {
        QTest::addColumn<QString>("saida");
        QTest::addColumn<QString>("destino");
        QTest::newRow("device back key") << "back_key" << "Menu_princ";
        QTest::newRow("menu") << "menu" << "Menu_princ";
        QTest::newRow("voltar") << "voltar" << "diodos";
        QTest::newRow("action voltar") << "acao_voltar" << "Menu_princ";
    }
    void diodo_every_way_out_takes_the_electrons() {
        QFETCH(QString, saida);
        QFETCH(QString, destino);
        Fixture f;
        f.state.start();
        f.nav.set_auto_quit(false);
        f.open(QStringLiteral("diodo_anim"));
        auto* d = f.screen<diodo_anim>();
        f.frames(100);
        const Eletrons antes = vivos(d);
        QVERIFY(antes.size() >= 9);
        // They go while the screen is still the open one, before the change.
        QString aberta_quando_sairam;
        connect(d->eletrons(), &Lista_eletrons::count_changed, this, [&] {
            if (d->eletrons()->count() == 0) aberta_quando_sairam = f.nav.current_id();
        });
        if (saida == QLatin1String("back_key")) {
            f.nav.back_key();
        } else if (saida == QLatin1String("menu")) {
            d->menu_released();
        } else if (saida == QLatin1String("voltar")) {
            d->voltar_released();
        } else {
            f.input.press_key(Qt::Key_Home);
            f.frames(1);
            f.input.release_key(Qt::Key_Home);
        }
        f.frames(1);
        QCOMPARE(f.nav.current_id(), destino);
        QCOMPARE(aberta_quando_sairam, QStringLiteral("diodo_anim"));
        QVERIFY(todos_destruidos(antes));
        f.frames(300);  // and nothing comes back on the next screen
        QCOMPARE(f.nav.current_id(), destino);
    }

    void diodo_banner_through_its_own_units() {
        Fixture f;
        f.open(QStringLiteral("diodo_anim"));
        QCOMPARE(f.ads.banners, 1);
        QCOMPARE(f.ads.interstitials, 0);
        QCOMPARE(f.ads.last_banner_unit, settings::ads_banner_unit_diodo_anim);
        QCOMPARE(f.ads.last_interstitial_unit, settings::ads_interstitial_unit_diodo_anim);
        QVERIFY(settings::ads_banner_unit_diodo_anim != settings::ads_banner_unit);
    }

    // ---- SCR_anim ----

    // 34, 44 ... 494, 494 held for the tick that puts pos back to 24, then 34 again.
    void scr_cycle_of_48_ticks() {
        Fixture f;
        f.open(QStringLiteral("SCR_anim"));
        auto* s = f.screen<SCR_anim>();
        QCOMPARE(s->pos(), 24);
        QCOMPARE(s->janela(), 24);
        QCOMPARE(s->desligar_scr(), 0);
        QList<int> janelas, posicoes;
        for (int i = 0; i < 49; ++i) {
            tick(f);
            janelas << s->janela();
            posicoes << s->pos();
        }
        QList<int> esperadas;
        for (int p = 34; p <= 494; p += 10) esperadas << p;
        QCOMPARE(esperadas.size(), 47);
        esperadas << 494 << 34;
        QCOMPARE(janelas, esperadas);
        QCOMPARE(posicoes[46], 494);
        QCOMPARE(posicoes[47], 24);
        QCOMPARE(posicoes[48], 34);
    }

    void scr_turn_off() {
        Fixture f;
        f.open(QStringLiteral("SCR_anim"));
        auto* s = f.screen<SCR_anim>();
        QCOMPARE(s->luz(), false);

        // A release at 270 or less turns the lamp off at once.
        ate_pos(f, s, 204);
        s->disparo_pressed();
        QVERIFY(s->luz() && s->senoide2());
        tick(f);
        QVERIFY(s->luz());  // held: no turn-off requested
        s->disparo_released();
        QVERIFY(!s->luz() && !s->senoide2());
        QCOMPARE(s->desligar_scr(), 0);

        // A release above 270 leaves it lit until the tick after pos goes back to 24.
        ate_pos(f, s, 304);
        s->disparo_pressed();
        s->disparo_released();
        QVERIFY(s->luz());
        QCOMPARE(s->desligar_scr(), 1);
        ate_pos(f, s, 24);
        QVERIFY(s->luz());  // the check ran before pos went back
        tick(f);
        QCOMPARE(s->pos(), 34);
        QVERIFY(!s->luz() && !s->senoide2());
        QCOMPARE(s->desligar_scr(), 0);
    }

    // Pressing again while a turn-off is pending does not cancel it: the lamp goes out at the
    // next check that finds pos at 270 or less, button held or not, and stays out.
    void scr_press_during_pending_turn_off() {
        Fixture f;
        f.open(QStringLiteral("SCR_anim"));
        auto* s = f.screen<SCR_anim>();
        ate_pos(f, s, 304);
        s->disparo_pressed();
        s->disparo_released();
        tick(f);
        s->disparo_pressed();
        QVERIFY(s->luz());
        QCOMPARE(s->desligar_scr(), 1);
        ate_pos(f, s, 24);
        tick(f);
        QVERIFY(!s->luz());
        QCOMPARE(s->desligar_scr(), 0);
        for (int i = 0; i < 60; ++i) tick(f);
        QVERIFY(!s->luz());  // still held, still out
        s->disparo_pressed();
        QVERIFY(s->luz());
    }

    // At the tick where pos has just gone back to 24, a release turns the lamp off at once.
    void scr_release_when_pos_is_back_at_24() {
        Fixture f;
        f.open(QStringLiteral("SCR_anim"));
        auto* s = f.screen<SCR_anim>();
        ate_pos(f, s, 484);
        s->disparo_pressed();
        ate_pos(f, s, 24);
        QVERIFY(s->luz());
        s->disparo_released();
        QVERIFY(!s->luz());
        QCOMPARE(s->janela(), 494);
    }

    void scr_ways_back() {
        Fixture f;
        f.open(QStringLiteral("SCR_anim"));
        QCOMPARE(f.ads.banners, 1);
        f.screen<SCR_anim>()->voltar_released();
        f.nav.apply_pending();
        QCOMPARE(f.nav.current_id(), QStringLiteral("SCR"));
        f.open(QStringLiteral("SCR_anim"));
        f.nav.set_auto_quit(false);
        f.nav.back_key();
        f.nav.apply_pending();
        QCOMPARE(f.nav.current_id(), QStringLiteral("Menu_2"));
    }

    // ---- Triacs_anim ----

    void triac_slider_data() {
        QTest::addColumn<double>("v");
        QTest::addColumn<double>("seta");
        QTest::addColumn<QString>("rotulo");
        QTest::addColumn<double>("luz");
        QTest::addColumn<int>("frame");
        QTest::newRow("0") << 0.0 << 30.0 << "250K" << 0.0 << 0;
        QTest::newRow("22.71") << 22.71 << 22.71 / 4.16 + 30 << "227K" << 22.71 / 250 << 0;
        QTest::newRow("22.72") << 22.72 << 22.72 / 4.16 + 30 << "227K" << 22.72 / 250 << 1;
        QTest::newRow("125") << 125.0 << 125 / 4.16 + 30 << "125K" << 0.5 << 5;
        QTest::newRow("249.9") << 249.9 << 249.9 / 4.16 + 30 << "0K" << 249.9 / 250 << 10;
        QTest::newRow("249.92") << 249.92 << 249.92 / 4.16 + 30 << "0K" << 249.92 / 250 << 11;
        QTest::newRow("250") << 250.0 << 250 / 4.16 + 30 << "0K" << 1.0 << 11;
    }
    void triac_slider() {
        QFETCH(double, v);
        QFETCH(double, seta);
        QFETCH(QString, rotulo);
        QFETCH(double, luz);
        QFETCH(int, frame);
        Fixture f;
        f.open(QStringLiteral("Triacs_anim"));
        auto* t = f.screen<Triacs_anim>();
        t->slider_value_changed(v);
        QCOMPARE(t->seta_y(), seta);
        QCOMPARE(t->resit_pot(), rotulo);
        QVERIFY(std::fabs(t->luz() - luz) < 1e-12);
        QCOMPARE(t->frame(), frame);
    }

    void triac_opens_as_laid_out() {
        Fixture f;
        f.open(QStringLiteral("Triacs_anim"));
        auto* t = f.screen<Triacs_anim>();
        QCOMPARE(f.ads.banners, 1);
        QCOMPARE(t->seta_y(), 30.0);
        QCOMPARE(t->resit_pot(), QStringLiteral("250K"));
        QCOMPARE(t->frame(), 0);
    }

    // The lamp's wave of each frame: nothing before the firing instant of each half-cycle, the
    // mains after it; a later frame (less resistance) fires earlier and passes more of the wave.
    void triac_wave_frames() {
        double antes = -1;
        for (int k = 0; k < Triacs_anim::quadros; ++k) {
            const double alfa = Triacs_anim::angulo_disparo(k);
            QVERIFY(alfa > 0 && alfa < M_PI);
            const auto lampada = Triacs_anim::onda(3, k, 400, 100);
            const auto triac = Triacs_anim::onda(2, k, 400, 100);
            const auto rede = Triacs_anim::onda(0, k, 400, 100);
            QCOMPARE(lampada.size(), rede.size());
            double area = 0;
            for (std::size_t i = 0; i < rede.size(); ++i) {
                const double theta = lampada[i].x() / 400 * 4 * M_PI;
                const double fase = std::fmod(theta, M_PI);
                const double l = 50 - lampada[i].y(), tr = 50 - triac[i].y(), r = 50 - rede[i].y();
                // The lamp and the TRIAC share the mains between them.
                QVERIFY(std::fabs(l + tr - r) < 1e-9);
                if (fase < alfa - 1e-9) QVERIFY(std::fabs(l) < 1e-9);
                if (fase > alfa + 1e-9 && fase < M_PI - 1e-9) QVERIFY(std::fabs(l - r) < 1e-9);
                area += std::fabs(l);
            }
            QVERIFY2(area > antes, qPrintable(QString::number(k)));
            antes = area;
        }
    }

    // ---- capacitor_anim ----

    void capacitor_opens_on_the_first_frame() {
        Fixture f;
        f.open(QStringLiteral("capacitor_anim"));
        auto* c = f.screen<capacitor_anim>();
        QCOMPARE(f.ads.banners, 1);
        QCOMPARE(c->anim()->animation_log(), QStringLiteral("elet1"));
        QCOMPARE(c->anim()->playing(), false);
        QCOMPARE(c->barra_liga(), capacitor_anim::repouso);
    }

    // Pressed: the bar closes and "elet1" plays from its start. Released halfway: the bar goes
    // back and "elet1" is put to its start, then stopped; the next press starts afresh.
    void capacitor_release_halfway() {
        Fixture f;
        f.open(QStringLiteral("capacitor_anim"));
        auto* c = f.screen<capacitor_anim>();
        QStringList ordem;
        connect(c->anim(), &AnimationPlayer::started, this, [&](const QString& n) { ordem << "play " + n; });
        connect(c->anim(), &AnimationPlayer::seeked, this, [&] { ordem << "seek"; });
        connect(c->anim(), &AnimationPlayer::stopped, this, [&] { ordem << "stop"; });
        c->liga_pressed();
        QCOMPARE(c->barra_liga(), QPointF(0, 55));
        QVERIFY(c->anim()->playing());
        f.seconds(2.5);
        c->liga_released();
        QCOMPARE(c->barra_liga(), capacitor_anim::repouso);
        QVERIFY(!c->anim()->playing());
        QCOMPARE(ordem, (QStringList{"play elet1", "seek", "stop"}));
        c->liga_pressed();
        QCOMPARE(c->anim()->animation_log(), QStringLiteral("elet1,elet1,elet1"));
        QCOMPARE(c->barra_liga(), QPointF(0, 55));
    }

    // The charge's curves: voltage from 0 rising towards the top, current from the top falling,
    // 63 % after one time constant.
    void capacitor_curves() {
        Fixture f;
        f.open(QStringLiteral("capacitor_anim"));
        auto* c = f.screen<capacitor_anim>();
        QCOMPARE(c->tensao(0), 0.0);
        QCOMPARE(c->corrente(0), 1.0);
        QVERIFY(std::fabs(c->tensao(capacitor_anim::tau) - (1 - std::exp(-1.0))) < 1e-12);
        QVERIFY(c->tensao(1) > 0.99);
        for (double t = 0; t <= 1; t += 0.1) QVERIFY(std::fabs(c->tensao(t) + c->corrente(t) - 1) < 1e-12);
    }
};

QTEST_GUILESS_MAIN(Test_animations_demos)
#include "test_animations_demos.moc"
