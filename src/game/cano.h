#pragma once
// A pipe: an obstacle with a gap, travelling left. Its body area (above and below the gap) and
// its scoring area `Ponto` (across the gap) report the bodies that enter them.
#include "mundo.h"

#include <QAbstractListModel>
#include <QObject>
#include <QPointF>
#include <memory>
#include <vector>

class cano : public QObject {
    Q_OBJECT
    Q_PROPERTY(double x READ x NOTIFY moved)
    Q_PROPERTY(double y READ y CONSTANT)
    Q_PROPERTY(double vel READ vel WRITE set_vel NOTIFY vel_changed)
    Q_PROPERTY(double gap READ gap CONSTANT)
    Q_PROPERTY(double half_width READ half_width CONSTANT)
    Q_PROPERTY(double ponto_half_width READ ponto_half_width CONSTANT)
public:
    // `at` is the middle of the gap.
    cano(Mundo& mundo, QPointF at, QObject* parent = nullptr);
    ~cano() override;

    // One frame: moves by vel x dt.
    void move(double dt);

    // Area reports.
    void body_entered(const QString& body);
    void Ponto_body_entered(const QString& body);

    double x() const { return pos_.x(); }
    double y() const { return pos_.y(); }
    double vel() const { return vel_; }
    void set_vel(double v);
    double gap() const;
    double half_width() const;
    double ponto_half_width() const;
    b2Body* body() const { return body_; }

signals:
    void moved();
    void vel_changed();
    // The aeroplane touched the pipe / passed through the gap.
    void felpudo_bateu();
    void felpudo_passou();

private:
    Mundo& mundo_;
    QPointF pos_;
    double vel_;
    b2Body* body_;
    Area corpo_{this, Area::Corpo};
    Area ponto_{this, Area::Ponto};
};

// The pipes on the field, in the order they appeared.
class Lista_canos : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY count_changed)
public:
    using QAbstractListModel::QAbstractListModel;
    enum { CanoRole = Qt::UserRole };

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(canos_.size()); }
    cano* at(int i) const { return canos_[std::size_t(i)].get(); }
    cano* add(std::unique_ptr<cano> c);
    void remove(int i);
    void clear();

signals:
    void count_changed();

private:
    std::vector<std::unique_ptr<cano>> canos_;
};
