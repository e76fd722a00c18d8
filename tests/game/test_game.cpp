// The aeroplane game on simulated time: flaps, pipes, scoring, losing, the best score, the restart.
#include "game/game.h"
#include "game/game_settings.h"
#include "support/fixture.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QtTest>

#include <cstdio>
#include <unistd.h>

namespace gs = game_settings;

namespace {

int saved_best(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    return QJsonDocument::fromJson(f.readAll()).object().value("highscore").toInt(-1);
}

void touch(Fixture& f) {
    f.input.press_key(Qt::Key_Space);
    f.input.release_key(Qt::Key_Space);
}

// What the process writes on the console while it is alive.
class Console {
public:
    Console() {
        file_.open();
        std::fflush(stdout);
        saved_ = dup(1);
        dup2(file_.handle(), 1);
    }
    ~Console() { restore(); }
    QString text() {
        restore();
        file_.seek(0);
        return QString::fromUtf8(file_.readAll());
    }

private:
    void restore() {
        if (saved_ < 0) return;
        std::fflush(stdout);
        dup2(saved_, 1);
        close(saved_);
        saved_ = -1;
    }
    QTemporaryFile file_;
    int saved_ = -1;
};

// A game opened on a fixture whose save file holds `best` as the best score.
game* open_game(Fixture& f, int best = 0) {
    f.state.start();
    f.state.set_pontuacao(best);
    f.state.save();
    f.open("game");
    return f.screen<game>();
}

// A dynamic body of the tests' own, with a name of their choosing.
b2Body* add_ball(game* g, QPointF at, const QString& name) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = Mundo::metres(at);
    b2Body* b = g->mundo().world().CreateBody(&def);
    b2CircleShape shape;
    shape.m_radius = Mundo::metres(20.0);
    b->CreateFixture(&shape, 1);
    g->mundo().set_name(b, name);
    return b;
}

}  // namespace

class Test_game : public QObject {
    Q_OBJECT
private slots:
    void opening_shows_the_stored_best_and_starts_playing() {
        Fixture f;
        game* g = open_game(f, 7);
        QVERIFY(g);
        QCOMPARE(f.ads.banners, 1);
        QCOMPARE(g->estado(), game::JOGANDO);
        QCOMPARE(g->pontos(), 0);
        QCOMPARE(g->pontuacao_max(), 7);
        QCOMPARE(g->highscore(), QString("7"));
        QCOMPARE(g->Felpudo()->anim()->animation_log(), QString("default"));
        QVERIFY(g->BackAnim()->playing());
        QVERIFY(g->dica());
        QVERIFY(!g->novo_recorde());
        QCOMPARE(g->canos()->count(), 0);
        QCOMPARE(g->Felpudo()->mass(), gs::felpudo_mass);
    }

    void the_device_back_key_does_nothing_and_voltar_leads_to_Menu_4() {
        Fixture f;
        QPointer<game> g = open_game(f);
        f.nav.set_auto_quit(false);
        f.nav.back_key();
        f.frames(2);
        QVERIFY(g);
        QCOMPARE(f.nav.current_id(), QString("game"));
        QVERIFY(!f.nav.quit_requested());
        g->voltar_released();
        f.frames(1);
        QVERIFY(!g);
        QCOMPARE(f.nav.current_id(), QString("Menu_4"));
    }

    void a_flap_adds_to_the_vertical_speed_data() {
        QTest::addColumn<int>("frames_before");
        QTest::addColumn<int>("taps_before");
        QTest::addColumn<int>("taps");
        QTest::newRow("at rest") << 0 << 0 << 1;
        QTest::newRow("falling") << 30 << 0 << 1;
        QTest::newRow("falling fast") << 50 << 0 << 1;
        QTest::newRow("rising") << 3 << 1 << 1;
        QTest::newRow("two in one frame") << 20 << 0 << 2;
    }
    void a_flap_adds_to_the_vertical_speed() {
        QFETCH(int, frames_before);
        QFETCH(int, taps_before);
        QFETCH(int, taps);
        Fixture f;
        game* g = open_game(f);
        felpudo* p = g->Felpudo();
        for (int i = 0; i < taps_before; ++i) touch(f);
        f.frames(frames_before);
        QSignalSpy sounds(p, &felpudo::play_sound);
        const QPointF before = p->velocity();
        for (int i = 0; i < taps; ++i) touch(f);
        const QPointF after = p->velocity();
        QVERIFY(std::fabs(after.y() - before.y() + taps * gs::flap_impulse / p->mass()) < 1e-3);
        QCOMPARE(after.x(), before.x());
        QCOMPARE(sounds.count(), taps);
        QCOMPARE(sounds.at(0).at(0).toString(), QString("SomVoa1"));
        QVERIFY(!g->dica());
        // Gravity keeps working on what the flap left.
        f.frames(10);
        QVERIFY(p->velocity().y() > after.y());
    }

    void no_flap_while_losing() {
        Fixture f;
        game* g = open_game(f);
        f.frames(10);
        g->kill();
        QSignalSpy sounds(g->Felpudo(), &felpudo::play_sound);
        const QPointF before = g->Felpudo()->velocity();
        touch(f);
        QCOMPARE(g->Felpudo()->velocity(), before);
        QCOMPARE(sounds.count(), 0);
    }

    void the_generator_spawns_pipes_at_random_heights_in_either_state() {
        Fixture f;
        game* g = open_game(f);
        // Each new pipe is held where it appeared, away from the aeroplane.
        connect(g->canos(), &Lista_canos::count_changed, this, [g] {
            if (g->canos()->count() > 0) g->canos()->at(g->canos()->count() - 1)->set_vel(0);
        });
        const int per_interval = int(std::lround(gs::gerador_interval * 60));
        // The first pipe waits longer, for the hint to be read.
        const int first = int(std::ceil(gs::first_pipe_seconds * 60 - 1e-6));
        QVERIFY(first > per_interval);
        f.frames(first - 1);
        QCOMPARE(g->canos()->count(), 0);
        f.frames(1);
        QCOMPARE(g->canos()->count(), 1);
        QCOMPARE(g->canos()->at(0)->x(), gs::gerador_pos.x());
        f.frames(per_interval);
        QCOMPARE(g->canos()->count(), 2);
        // A loss late in an interval, so that the next pipe comes before the restart.
        f.frames(per_interval - 10);
        QCOMPARE(g->canos()->count(), 2);
        g->kill();
        f.frames(10);
        QCOMPARE(g->canos()->count(), 3);
        for (int i = 0; i < 3; ++i) {
            const double y = g->canos()->at(i)->y();
            QVERIFY(y >= gs::gerador_pos.y() + gs::offset_min && y < gs::gerador_pos.y() + gs::offset_max);
        }
    }

    // Never touched, the aeroplane falls to the grass under the hint; the first pipe reaches it only
    // once the hint has been up for hint_seconds, whatever the pipe's height, and then it bumps.
    void the_first_pipe_comes_after_the_hint_has_been_read_data() {
        QTest::addColumn<quint64>("seed");
        for (quint64 s = 1; s <= 8; ++s) QTest::newRow(qPrintable(QString("seed %1").arg(s))) << s;
    }
    void the_first_pipe_comes_after_the_hint_has_been_read() {
        QFETCH(quint64, seed);
        Fixture f;
        f.random = Random(seed);
        game* g = open_game(f);
        QVERIFY(gs::hint_seconds >= 5);
        int frame = 0;
        for (; frame < 60 * 20 && g->estado() == game::JOGANDO; ++frame) {
            QVERIFY(g->dica());
            f.frames(1);
        }
        QCOMPARE(g->estado(), game::PERDENDO);
        QVERIFY2(frame >= int(gs::hint_seconds * 60) - 1, qPrintable(QString("bumped at frame %1").arg(frame)));
        QCOMPARE(g->pontos(), 0);
        // The loss takes the hint away: a touch does nothing now.
        QVERIFY(!g->dica());
    }

    void the_hint_goes_at_the_first_touch() {
        Fixture f;
        game* g = open_game(f);
        QSignalSpy changes(g, &game::dica_changed);
        f.seconds(2);
        QVERIFY(g->dica());
        QVERIFY(g->Felpudo()->y() > gs::felpudo_start.y());  // the game plays at once
        touch(f);
        QVERIFY(!g->dica());
        touch(f);
        f.seconds(1);
        QVERIFY(!g->dica());
        QCOMPARE(changes.count(), 1);
    }

    void the_pipe_heights_repeat_with_the_seed() {
        auto heights = [](std::uint64_t seed) {
            Fixture f;
            f.random = Random(seed);
            game* g = open_game(f);
            QList<double> ys;
            g->Gerador()->timer()->start(0.001);
            for (int i = 0; i < 20; ++i) {
                g->Gerador()->timer()->start(0.001);
                f.frames(1);
            }
            for (int i = 0; i < g->canos()->count(); ++i) ys << g->canos()->at(i)->y();
            return ys;
        };
        const QList<double> a = heights(11), b = heights(11), c = heights(12);
        QCOMPARE(a.size(), 20);
        QCOMPARE(a, b);
        QVERIFY(a != c);
        // Uniform over the whole range: both ends are reached, neither crossed.
        const auto [lo, hi] = std::minmax_element(a.begin(), a.end());
        QVERIFY(*lo >= gs::gerador_pos.y() - 600 && *lo < gs::gerador_pos.y() - 300);
        QVERIFY(*hi < gs::gerador_pos.y() + 350 && *hi > gs::gerador_pos.y() + 50);
    }

    void pipes_move_at_vel_only_while_playing() {
        Fixture f;
        game* g = open_game(f);
        cano* c = g->add_cano({2000, 500});  // far from the aeroplane
        QCOMPARE(c->vel(), -300.0);
        f.frames(60);
        QVERIFY(std::fabs(c->x() - 1700) < 1e-6);
        c->set_vel(-600);
        f.frames(30);
        QVERIFY(std::fabs(c->x() - 1400) < 1e-6);
        g->kill();
        f.frames(60);
        QVERIFY(std::fabs(c->x() - 1400) < 1e-6);
        QCOMPARE(c->y(), 500.0);
    }

    void a_pipe_left_of_minus_100_is_removed_in_either_state() {
        Fixture f;
        game* g = open_game(f);
        QPointer<cano> c = g->add_cano({-95, 300});
        Console console;
        f.frames(1);  // exactly at -100: still there
        QVERIFY(c);
        QCOMPARE(c->x(), -100.0);
        f.frames(1);
        QVERIFY(!c);
        QCOMPARE(g->canos()->count(), 0);
        QCOMPARE(console.text(), QString("Destruido!\n"));

        g->kill();
        QPointer<cano> stuck = g->add_cano({-99, 300});
        QPointer<cano> gone = g->add_cano({-101, 300});
        Console console2;
        f.frames(1);
        QVERIFY(stuck);
        QVERIFY(!gone);
        QVERIFY(console2.text().startsWith("Destruido!\n"));
    }

    void a_loss_runs_its_steps_in_order() {
        Fixture f;
        game* g = open_game(f, 3);
        g->pontuar();
        g->pontuar();
        g->pontuar();
        g->pontuar();  // a new best, 4, not yet saved
        QCOMPARE(saved_best(f.save_path()), 3);
        felpudo* p = g->Felpudo();
        f.frames(5);
        QStringList steps;
        connect(p->anim(), &AnimationPlayer::started, this, [&](const QString& name) {
            QCOMPARE(saved_best(f.save_path()), 4);
            QCOMPARE(f.state.pontuacao(), 4);
            QCOMPARE(g->estado(), game::JOGANDO);
            steps << "anim " + name;
        });
        connect(p, &felpudo::stop_sound, this, [&](const QString& name) {
            QCOMPARE(p->velocity().x(), 0.0);
            steps << "stop " + name;
        });
        connect(g->BackAnim(), &AnimationPlayer::stopped, this, [&] {
            QVERIFY(std::fabs(p->velocity().x() + gs::kill_impulse / p->mass()) < 1e-3);
            QCOMPARE(g->estado(), game::JOGANDO);
            steps << "BackAnim stopped";
        });
        connect(g, &game::estado_changed, this, [&] {
            QVERIFY(!g->TimeToReplay()->running());
            steps << "estado " + QString::number(g->estado());
        });
        connect(g, &game::play_sound, this, [&](const QString& name) {
            QCOMPARE(g->TimeToReplay()->time_left(), gs::replay_seconds);
            steps << "play " + name;
        });
        g->kill();
        QCOMPARE(steps, QStringList({"anim morre", "stop SomVoa", "stop SomVoa1", "BackAnim stopped",
                                     "estado 2", "play SomHit"}));
        QCOMPARE(g->Felpudo()->anim()->animation_log(), QString("default,morre"));
        QVERIFY(!g->BackAnim()->playing());
    }

    void every_further_contact_repeats_the_loss() {
        Fixture f;
        QPointer<game> g = open_game(f, 0);
        QSignalSpy hits(g.data(), &game::play_sound);
        g->kill();
        f.seconds(1.5);
        QFile::remove(f.save_path());
        const double vx = g->Felpudo()->velocity().x();
        g->kill();
        QCOMPARE(saved_best(f.save_path()), 0);  // saved again
        QVERIFY(std::fabs(g->Felpudo()->velocity().x() - (vx - gs::kill_impulse / g->Felpudo()->mass())) < 1e-3);
        QCOMPARE(hits.count(), 2);
        QCOMPARE(g->Felpudo()->anim()->animation_log(), QString("default,morre,morre"));
        QCOMPARE(g->TimeToReplay()->time_left(), gs::replay_seconds);
        // The restart comes one full interval after the last contact.
        f.seconds(gs::replay_seconds - 0.05);
        QVERIFY(g);
        f.seconds(0.05);
        QVERIFY(!g);
        QCOMPARE(f.nav.current_id(), QString("game"));
    }

    void the_replay_timer_starts_a_new_game() {
        Fixture f;
        QPointer<game> g = open_game(f, 1);
        g->pontuar();
        g->pontuar();
        g->kill();
        f.seconds(1);
        g->pontuar();  // scored while losing: shown, not yet saved
        QCOMPARE(g->pontuacao_max(), 3);
        f.seconds(gs::replay_seconds - 1 - 1.0 / 60);
        QVERIFY(g);
        QCOMPARE(g->estado(), game::PERDENDO);
        f.frames(1);
        QVERIFY(!g);
        game* fresh = f.screen<game>();
        QVERIFY(fresh);
        QCOMPARE(fresh->estado(), game::JOGANDO);
        QCOMPARE(fresh->pontos(), 0);
        QCOMPARE(fresh->pontuacao_max(), 2);  // the point scored while losing was never saved
        QCOMPARE(fresh->canos()->count(), 0);
        QCOMPARE(fresh->Felpudo()->y(), gs::felpudo_start.y());
        QCOMPARE(f.ads.banners, 2);
        QCOMPARE(saved_best(f.save_path()), 2);
    }

    void scoring_raises_the_best_at_once_but_saves_it_only_at_the_next_loss_data() {
        QTest::addColumn<int>("best");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("losing");
        QTest::newRow("below the best") << 5 << 3 << false;
        QTest::newRow("equal to the best") << 3 << 3 << false;
        QTest::newRow("beyond the best") << 2 << 4 << false;
        QTest::newRow("beyond the best while losing") << 2 << 4 << true;
    }
    void scoring_raises_the_best_at_once_but_saves_it_only_at_the_next_loss() {
        QFETCH(int, best);
        QFETCH(int, points);
        QFETCH(bool, losing);
        Fixture f;
        QPointer<game> g = open_game(f, best);
        if (losing) g->kill();
        QSignalSpy sounds(g.data(), &game::play_sound);
        for (int i = 1; i <= points; ++i) {
            g->pontuar();
            QCOMPARE(g->pontos(), i);
            QCOMPARE(g->pontos_texto(), QString::number(i));
            QCOMPARE(g->pontuacao_max(), std::max(best, i));
        }
        QCOMPARE(sounds.count(), points);
        QCOMPARE(sounds.at(0).at(0).toString(), QString("SomScore"));
        QCOMPARE(g->highscore(), QString::number(std::max(best, points)));
        QCOMPARE(g->novo_recorde(), points > best);
        QCOMPARE(f.state.pontuacao(), best);
        QCOMPARE(saved_best(f.save_path()), best);
        // Leaving now keeps the old best, in App_State and on disk.
        g->voltar_released();
        f.frames(1);
        QVERIFY(!g);
        QCOMPARE(f.state.pontuacao(), best);
        QCOMPARE(saved_best(f.save_path()), best);
    }

    void a_loss_saves_the_best_so_that_it_survives_a_restart() {
        QTemporaryDir keep;
        {
            Fixture f;
            game* g = open_game(f, 2);
            for (int i = 0; i < 5; ++i) g->pontuar();
            g->kill();
            QCOMPARE(f.state.pontuacao(), 5);
            QCOMPARE(saved_best(f.save_path()), 5);
            QVERIFY(QFile::copy(f.save_path(), keep.filePath("savegame.save")));
        }
        Fixture next;
        QFile::copy(keep.filePath("savegame.save"), next.save_path());
        next.state.start();
        next.open("game");
        QCOMPARE(next.screen<game>()->pontuacao_max(), 5);
    }

    void only_the_body_named_Felpudo_scores_or_loses() {
        Fixture f;
        game* g = open_game(f);
        cano* c = g->add_cano({500, 300});
        c->set_vel(0);
        // Reports with another body's name are ignored.
        c->body_entered("Bola");
        c->Ponto_body_entered("felpudo");
        c->Ponto_body_entered("");
        QCOMPARE(g->pontos(), 0);
        QCOMPARE(g->estado(), game::JOGANDO);

        // Through the physics: a ball drops through the gap's scoring strip into the lower half.
        b2Body* ball = add_ball(g, {500, 260}, "Bola");
        f.seconds(1);
        QVERIFY(Mundo::units(ball->GetPosition()).y() > 300 + gs::cano_gap / 2 + 100);
        QCOMPARE(g->pontos(), 0);
        QCOMPARE(g->estado(), game::JOGANDO);

        // The aeroplane, put back where it started, scores, then loses as it falls onto the lower half.
        g->Felpudo()->body()->SetTransform(Mundo::metres(gs::felpudo_start), 0);
        g->Felpudo()->body()->SetLinearVelocity(b2Vec2(0, 0));
        cano* here = g->add_cano({gs::felpudo_start.x(), gs::felpudo_start.y()});
        here->set_vel(0);
        f.frames(1);
        QCOMPARE(g->pontos(), 1);
        QCOMPARE(g->estado(), game::JOGANDO);
        f.seconds(1);
        QCOMPARE(g->pontos(), 1);
        QCOMPARE(g->estado(), game::PERDENDO);
    }

    void reports_come_once_per_entry_and_again_after_leaving() {
        Fixture f;
        game* g = open_game(f);
        cano* c = g->add_cano({gs::felpudo_start.x(), gs::felpudo_start.y()});
        c->set_vel(0);
        f.frames(1);
        QCOMPARE(g->pontos(), 1);
        f.frames(5);  // still inside the strip
        QCOMPARE(g->pontos(), 1);
        // Moved sideways off the strip (still in the gap) and back: a new entry.
        b2Body* b = g->Felpudo()->body();
        b->SetTransform(Mundo::metres(gs::felpudo_start + QPointF(100, 0)), 0);
        f.frames(1);
        QCOMPARE(g->pontos(), 1);
        b->SetTransform(Mundo::metres(gs::felpudo_start), 0);
        f.frames(1);
        QCOMPARE(g->pontos(), 2);
        QCOMPARE(g->estado(), game::JOGANDO);
    }

    void a_body_across_both_halves_enters_the_body_area_once() {
        Fixture f;
        game* g = open_game(f);
        cano* c = g->add_cano({500, 500});
        c->set_vel(0);
        // A pole taller than the gap, touching the upper and the lower half at the same time.
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.gravityScale = 0;
        def.position = Mundo::metres(QPointF(500, 500));
        b2Body* pole = g->mundo().world().CreateBody(&def);
        b2PolygonShape shape;
        shape.SetAsBox(Mundo::metres(5.0), Mundo::metres(gs::cano_gap));
        pole->CreateFixture(&shape, 1);
        g->mundo().set_name(pole, "Felpudo");
        QSignalSpy sounds(g, &game::play_sound);
        f.frames(2);
        QCOMPARE(g->estado(), game::PERDENDO);
        // One bump (the body area) and one point (the strip), whichever Box2D found first.
        QStringList heard;
        for (const auto& s : sounds) heard << s.at(0).toString();
        heard.sort();
        QCOMPARE(heard, QStringList({"SomHit", "SomScore"}));
    }

    void a_pipe_contact_through_the_physics_loses() {
        Fixture f;
        game* g = open_game(f);
        // A pipe whose gap is far above: the aeroplane flies into its lower half.
        g->add_cano({gs::felpudo_start.x() + 200, gs::felpudo_start.y() - 400});
        f.frames(10);
        QCOMPARE(g->estado(), game::JOGANDO);
        f.seconds(0.5);
        QCOMPARE(g->estado(), game::PERDENDO);
        QCOMPARE(g->pontos(), 0);
        QCOMPARE(g->Felpudo()->anim()->current(), QString("morre"));
        QVERIFY(g->Felpudo()->velocity().x() < 0);
    }


    // A player who taps at most 3.3 times a second, aiming at the middle of the next gap, gets
    // through the first five pipes of a game: the tuning leaves room for a beginner.
    void a_careful_beginner_passes_the_first_pipes_data() {
        QTest::addColumn<quint64>("seed");
        for (quint64 s = 1; s <= 12; ++s) QTest::newRow(qPrintable(QString("seed %1").arg(s))) << s;
    }
    void a_careful_beginner_passes_the_first_pipes() {
        QFETCH(quint64, seed);
        Fixture f;
        f.random = Random(seed);
        game* g = open_game(f);
        felpudo* p = g->Felpudo();
        int since_tap = 100;
        const int frames = int(60 * (gs::first_pipe_seconds + 5 * gs::gerador_interval + 3));
        for (int frame = 0; frame < frames && g->estado() == game::JOGANDO; ++frame) {
            double target = 600;
            for (int i = 0; i < g->canos()->count(); ++i) {
                const cano* c = g->canos()->at(i);
                if (c->x() + gs::cano_half_width + gs::felpudo_half_width > p->x()) {
                    target = c->y();
                    break;
                }
            }
            // Where the aeroplane will be in a moment, without and with a flap: tap if that is closer.
            const double t = 0.35, v = p->velocity().y();
            const double drift = p->y() + v * t + 0.5 * gs::gravity * t * t;
            const double lifted = drift - gs::flap_impulse / gs::felpudo_mass * t;
            if (++since_tap >= 18 && std::fabs(lifted - target) < std::fabs(drift - target)) {
                touch(f);
                since_tap = 0;
            }
            f.frames(1);
        }
        QVERIFY2(g->pontos() >= 5, qPrintable(QString("passed %1").arg(g->pontos())));
    }
};

QTEST_GUILESS_MAIN(Test_game)
#include "test_game.moc"
