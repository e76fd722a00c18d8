#include "mundo.h"

Mundo::Mundo(double gravity_units) : world_(std::make_unique<b2World>(b2Vec2(0, metres(gravity_units)))) {
    world_->SetContactListener(&listener_);
    // Pipes are moved by hand, so nothing may fall asleep and miss them.
    world_->SetAllowSleeping(false);
}

Mundo::~Mundo() { world_->SetContactListener(nullptr); }

void Mundo::destroy(b2Body* body) {
    names_.remove(body);
    world_->DestroyBody(body);
}

std::vector<Mundo::Entrada> Mundo::step(double dt) {
    world_->Step(float(dt), 8, 3);
    return std::exchange(listener_.entradas, {});
}

static const Area* area_of(b2Fixture* f) {
    return f->IsSensor() ? reinterpret_cast<const Area*>(f->GetUserData().pointer) : nullptr;
}

void Mundo::Listener::count(b2Fixture* sensor, b2Fixture* other, int d) {
    const Area* area = area_of(sensor);
    if (!area || other->IsSensor()) return;
    const auto key = std::make_pair(area, static_cast<const b2Body*>(other->GetBody()));
    int& n = overlaps_[key];
    n += d;
    if (d > 0 && n == 1) entradas.push_back({area, other->GetBody()});
    if (n <= 0) overlaps_.remove(key);
}

void Mundo::Listener::BeginContact(b2Contact* c) {
    count(c->GetFixtureA(), c->GetFixtureB(), 1);
    count(c->GetFixtureB(), c->GetFixtureA(), 1);
}

void Mundo::Listener::EndContact(b2Contact* c) {
    count(c->GetFixtureA(), c->GetFixtureB(), -1);
    count(c->GetFixtureB(), c->GetFixtureA(), -1);
}
