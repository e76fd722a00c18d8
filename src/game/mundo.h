#pragma once
// The game's physics world: Box2D in metres outside, screen units inside the game.
// Bodies entering the pipes' sensor areas are collected during a step and handed out after it,
// when the world may be changed again.
#include "game_settings.h"

#include <box2d/box2d.h>

#include <QHash>
#include <QPointF>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

class cano;

// One overlap area of a pipe; a sensor fixture's user data points to it.
struct Area {
    enum Kind { Corpo, Ponto };
    cano* owner;
    Kind kind;
};

class Mundo {
public:
    struct Entrada {
        const Area* area;
        b2Body* body;
    };

    explicit Mundo(double gravity_units);
    ~Mundo();
    Mundo(const Mundo&) = delete;
    Mundo& operator=(const Mundo&) = delete;

    b2World& world() { return *world_; }

    // Bodies are told apart by name ("Felpudo"); a body without one has an empty name.
    void set_name(b2Body* body, const QString& name) { names_.insert(body, name); }
    QString name_of(const b2Body* body) const { return names_.value(body); }
    void destroy(b2Body* body);

    // One fixed step; returns the bodies that entered an area, in the order Box2D found them.
    std::vector<Entrada> step(double dt);

    static b2Vec2 metres(QPointF units) {
        return b2Vec2(float(units.x() / game_settings::units_per_metre),
                      float(units.y() / game_settings::units_per_metre));
    }
    static float metres(double units) { return float(units / game_settings::units_per_metre); }
    static QPointF units(const b2Vec2& m) {
        return QPointF(double(m.x) * game_settings::units_per_metre, double(m.y) * game_settings::units_per_metre);
    }

private:
    class Listener : public b2ContactListener {
    public:
        void BeginContact(b2Contact* contact) override;
        void EndContact(b2Contact* contact) override;
        std::vector<Entrada> entradas;

    private:
        void count(b2Fixture* a, b2Fixture* b, int d);
        // A body with several fixtures enters an area once, on its first overlapping fixture.
        QHash<std::pair<const Area*, const b2Body*>, int> overlaps_;
    };

    Listener listener_;  // outlives the world: destroying bodies ends their contacts
    std::unique_ptr<b2World> world_;
    QHash<const b2Body*, QString> names_;
};
