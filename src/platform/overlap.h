#pragma once
// Areas that report which other areas they overlap, compared once a frame in scene space.
#include <QPointer>
#include <QQuickItem>
#include <QSet>
#include <QStringList>
#include <vector>

class Overlap_world;

class OverlapArea : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QStringList groups READ groups WRITE set_groups NOTIFY groups_changed)
    Q_PROPERTY(bool monitoring READ monitoring WRITE set_monitoring NOTIFY monitoring_changed)
public:
    explicit OverlapArea(QQuickItem* parent = nullptr);
    ~OverlapArea() override;

    QStringList groups() const { return groups_; }
    void set_groups(const QStringList& g);
    bool monitoring() const { return monitoring_; }
    void set_monitoring(bool m);
    Q_INVOKABLE bool in_group(const QString& group) const { return groups_.contains(group); }
    // The area's rectangle in scene coordinates.
    QRectF scene_rect() const;
    bool takes_part() const;

signals:
    void area_entered(OverlapArea* other);
    void area_exited(OverlapArea* other);
    void groups_changed();
    void monitoring_changed();

protected:
    void componentComplete() override;

private:
    QStringList groups_;
    bool monitoring_ = true;
    bool registered_ = false;
};

class Overlap_world : public QObject {
    Q_OBJECT
public:
    explicit Overlap_world(QObject* parent = nullptr);
    ~Overlap_world() override;
    static Overlap_world* instance();

    void add(OverlapArea* a);
    void remove(OverlapArea* a);
    // Compares all areas; reports every ended overlap of the frame before every new one.
    void update();
    bool overlapping(const OverlapArea* a, const OverlapArea* b) const;
    std::size_t area_count() const { return areas_.size(); }

private:
    struct Pair {
        OverlapArea* a;
        OverlapArea* b;
        bool operator==(const Pair& o) const { return a == o.a && b == o.b; }
    };
    friend size_t qHash(const Pair& p, size_t seed) { return qHashMulti(seed, p.a, p.b); }
    std::vector<OverlapArea*> areas_;  // in creation order: the order of reports
    QSet<Pair> pairs_;
    std::vector<QRectF> rects_;
};
