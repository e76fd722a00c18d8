/*
 * Moves a pipe as one kinematic body with three sensor boxes, and keeps the pipes in a list model
 * for the view. The boxes detect overlap without pushing anything; entries by "Felpudo" become hit
 * or pass signals. The list owns its pipes, so removing one also destroys its body.
 */
#include "cano.h"

#include "game_settings.h"

namespace gs = game_settings;

cano::cano(Mundo& mundo, QPointF at, QObject* parent)
    : QObject(parent), mundo_(mundo), pos_(at), vel_(gs::cano_vel) {
    b2BodyDef def;
    def.type = b2_kinematicBody;  // placed by hand every frame
    def.position = Mundo::metres(pos_);
    body_ = mundo_.world().CreateBody(&def);

    auto sensor = [this](double cx, double cy, double hw, double hh, Area* area) {
        b2PolygonShape box;
        box.SetAsBox(Mundo::metres(hw), Mundo::metres(hh), Mundo::metres(QPointF(cx, cy)), 0);
        b2FixtureDef fix;
        fix.shape = &box;
        fix.isSensor = true;
        // The fixture keeps a raw pointer to an Area member of this pipe, so the pipe must outlive
        // its fixtures.
        fix.userData.pointer = reinterpret_cast<uintptr_t>(area);
        body_->CreateFixture(&fix);
    };
    // SetAsBox takes half sizes. With a gap of 200 and a length of 600, the first box is centred
    // at -400 and spans -700 to -100, ending at the gap's edge.
    const double half_gap = gs::cano_gap / 2, half_len = gs::cano_length / 2;
    sensor(0, -half_gap - half_len, gs::cano_half_width, half_len, &corpo_);
    sensor(0, half_gap + half_len, gs::cano_half_width, half_len, &corpo_);
    sensor(0, 0, gs::ponto_half_width, half_gap, &ponto_);
}

// Runs before the Area members are destroyed; the world must still exist here.
cano::~cano() { mundo_.destroy(body_); }

void cano::move(double dt) {
    pos_.rx() += vel_ * dt;
    body_->SetTransform(Mundo::metres(pos_), 0);
    emit moved();
}

void cano::body_entered(const QString& body) {
    if (body == QLatin1String("Felpudo")) emit felpudo_bateu();
}

void cano::Ponto_body_entered(const QString& body) {
    if (body == QLatin1String("Felpudo")) emit felpudo_passou();
}

void cano::set_vel(double v) {
    if (v == vel_) return;
    vel_ = v;
    emit vel_changed();
}

double cano::gap() const { return gs::cano_gap; }
double cano::half_width() const { return gs::cano_half_width; }
double cano::ponto_half_width() const { return gs::ponto_half_width; }

int Lista_canos::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant Lista_canos::data(const QModelIndex& index, int role) const {
    if (role != CanoRole || !index.isValid() || index.row() >= count()) return {};
    return QVariant::fromValue<QObject*>(at(index.row()));
}

QHash<int, QByteArray> Lista_canos::roleNames() const { return {{CanoRole, "cano"}}; }

// The returned pointer stays owned by the list and is valid until remove or clear drops that pipe.
cano* Lista_canos::add(std::unique_ptr<cano> c) {
    const int row = count();
    beginInsertRows({}, row, row);
    canos_.push_back(std::move(c));
    endInsertRows();
    emit count_changed();
    return canos_.back().get();
}

// The index is used unchecked, so it must lie from 0 to count() - 1. The pipe itself is destroyed
// on return, after count_changed.
void Lista_canos::remove(int i) {
    beginRemoveRows({}, i, i);
    // Out of the list first, so that the view lets go of it before it goes.
    std::unique_ptr<cano> gone = std::move(canos_[std::size_t(i)]);
    canos_.erase(canos_.begin() + i);
    endRemoveRows();
    emit count_changed();
}

void Lista_canos::clear() {
    if (canos_.empty()) return;
    beginResetModel();
    canos_.clear();
    endResetModel();
    emit count_changed();
}
