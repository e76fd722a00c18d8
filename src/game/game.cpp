#include "game.h"

#include "core/app_state.h"
#include "game_settings.h"
#include "platform/input.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "platform/services.h"

namespace gs = game_settings;

// The ceiling and the ground: the aeroplane stays in sight, but only a pipe loses.
static void add_edges(Mundo& mundo) {
    b2BodyDef def;
    b2Body* edges = mundo.world().CreateBody(&def);
    auto wall = [edges](double y_top, double y_bottom) {
        b2PolygonShape box;
        const double h = (y_bottom - y_top) / 2;
        box.SetAsBox(Mundo::metres(5000.0), Mundo::metres(h), Mundo::metres(QPointF(0, y_top + h)), 0);
        edges->CreateFixture(&box, 0);
    };
    wall(gs::ceiling_y - 200, gs::ceiling_y);
    wall(gs::ground_y, gs::ground_y + 200);
}

game::game(const Context& c)
    : Screen(c), replay_(make_timer(gs::replay_seconds, true)), mundo_(gs::gravity) {
    add_edges(mundo_);
    // Parented as well as owned, so that QML never takes them for its own.
    felpudo_ = std::make_unique<felpudo>(mundo_, [this] { return estado_ == JOGANDO; }, this);
    gerador_ = std::make_unique<gerador>(loop(), random().next_seed(), this);
    connect(gerador_.get(), &gerador::criar, this, [this](QPointF at) { add_cano(at); });
    connect(&input(), &Input::action_pressed, this, [this](const QString& action) {
        if (action == QLatin1String("touch")) felpudo_->touch_pressed();
    });
    connect(felpudo_.get(), &felpudo::flapped, this, &game::esconde_dica);
    connect(replay_, &Timer::timeout, this, [this] { nav().reload(); });
}

game::~game() {
    // Pipes and the aeroplane before the world they live in.
    canos_.clear();
    gerador_.reset();
    felpudo_.reset();
}

void game::opened() {
    app().banne_inf();
    felpudo_->anim()->play(QStringLiteral("default"));
    pontuacao_max_ = recorde_anterior_ = app().pontuacao();
    emit pontuacao_max_changed();
    // The background scrolls from the start.
    back_anim_.play(QStringLiteral("BackAnim"));
}

cano* game::add_cano(QPointF at) {
    cano* c = canos_.add(std::make_unique<cano>(mundo_, at, this));
    connect(c, &cano::felpudo_bateu, this, &game::kill);
    connect(c, &cano::felpudo_passou, this, &game::pontuar);
    return c;
}

void game::process(double dt) {
    for (int i = 0; i < canos_.count();) {
        cano* c = canos_.at(i);
        if (estado_ == JOGANDO) c->move(dt);
        if (c->x() < gs::cano_removal_x) {
            console_line(QStringLiteral("Destruido!"));
            canos_.remove(i);
            continue;
        }
        ++i;
    }
}

void game::physics_process(double dt) {
    const auto entradas = mundo_.step(dt);
    felpudo_->sync();
    for (const Mundo::Entrada& e : entradas) {
        const QString name = mundo_.name_of(e.body);
        if (e.area->kind == Area::Corpo)
            e.area->owner->body_entered(name);
        else
            e.area->owner->Ponto_body_entered(name);
    }
}

void game::voltar_released() { nav().change_to(QStringLiteral("Menu_4")); }

void game::pontuar() {
    ++pontos_;
    emit pontos_changed();
    emit play_sound(QStringLiteral("SomScore"));
    if (pontos_ > pontuacao_max_) {
        pontuacao_max_ = pontos_;
        emit pontuacao_max_changed();
    }
}

void game::esconde_dica() {
    if (!dica_) return;
    dica_ = false;
    emit dica_changed();
}

void game::kill() {
    // "Tap to fly!" no longer holds once a touch does nothing.
    esconde_dica();
    app().set_pontuacao(pontuacao_max_);
    app().save();
    felpudo_->anim()->play(QStringLiteral("morre"));
    felpudo_->stop_sounds();
    felpudo_->apply_impulse(QPointF(-gs::kill_impulse, 0));
    back_anim_.stop();
    set_estado(PERDENDO);
    replay_->start();
    emit play_sound(QStringLiteral("SomHit"));
}

QString game::pontos_texto() const { return num_text(pontos_); }

QString game::highscore() const { return num_text(pontuacao_max_); }

void game::set_estado(int e) {
    if (e == estado_) return;
    estado_ = e;
    emit estado_changed();
}
