#include "felpudo.h"

#include "game_settings.h"
#include "mundo.h"

#include <algorithm>

namespace gs = game_settings;

felpudo::felpudo(Mundo& mundo, std::function<bool()> may_fly, QObject* parent)
    : QObject(parent), mundo_(mundo), may_fly_(std::move(may_fly)), pos_(gs::felpudo_start) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = Mundo::metres(pos_);
    def.fixedRotation = true;  // the tilt is drawn from the speed, the body stays level
    def.linearDamping = float(gs::felpudo_damping);
    def.bullet = true;
    body_ = mundo_.world().CreateBody(&def);

    b2PolygonShape box;
    box.SetAsBox(Mundo::metres(gs::felpudo_half_width), Mundo::metres(gs::felpudo_half_height));
    b2FixtureDef fix;
    fix.shape = &box;
    fix.density = 1;
    fix.friction = 0.4f;
    body_->CreateFixture(&fix);

    b2MassData mass;
    mass.mass = float(gs::felpudo_mass);
    mass.center = b2Vec2(0, 0);
    mass.I = 1;
    body_->SetMassData(&mass);
    mundo_.set_name(body_, QStringLiteral("Felpudo"));
}

felpudo::~felpudo() { mundo_.destroy(body_); }

void felpudo::touch_pressed() {
    if (!may_fly_()) return;
    apply_impulse(QPointF(0, -gs::flap_impulse));
    emit play_sound(QStringLiteral("SomVoa1"));
    emit flapped();
}

void felpudo::apply_impulse(QPointF impulse) {
    body_->ApplyLinearImpulseToCenter(Mundo::metres(impulse), true);
}

void felpudo::stop_sounds() {
    emit stop_sound(QStringLiteral("SomVoa"));
    emit stop_sound(QStringLiteral("SomVoa1"));
}

QPointF felpudo::velocity() const { return Mundo::units(body_->GetLinearVelocity()); }

double felpudo::mass() const { return double(body_->GetMass()); }

void felpudo::sync() {
    pos_ = Mundo::units(body_->GetPosition());
    angle_ = std::clamp(velocity().y() / 1500.0, -0.4, 0.8);
    emit moved();
}
