#include "overlap.h"

#include <algorithm>

static Overlap_world* g_world = nullptr;

OverlapArea::OverlapArea(QQuickItem* parent) : QQuickItem(parent) {}

OverlapArea::~OverlapArea() {
    if (registered_ && g_world) g_world->remove(this);
}

void OverlapArea::set_groups(const QStringList& g) {
    if (g == groups_) return;
    groups_ = g;
    emit groups_changed();
}

void OverlapArea::set_monitoring(bool m) {
    if (m == monitoring_) return;
    monitoring_ = m;
    emit monitoring_changed();
}

void OverlapArea::componentComplete() {
    QQuickItem::componentComplete();
    if (g_world) {
        g_world->add(this);
        registered_ = true;
    }
}

QRectF OverlapArea::scene_rect() const { return mapRectToScene(QRectF(0, 0, width(), height())); }

bool OverlapArea::takes_part() const {
    return monitoring_ && isVisible() && isEnabled() && width() > 0 && height() > 0;
}

Overlap_world::Overlap_world(QObject* parent) : QObject(parent) { g_world = this; }

Overlap_world::~Overlap_world() {
    if (g_world == this) g_world = nullptr;
}

Overlap_world* Overlap_world::instance() { return g_world; }

void Overlap_world::add(OverlapArea* a) { areas_.push_back(a); }

void Overlap_world::remove(OverlapArea* a) {
    areas_.erase(std::remove(areas_.begin(), areas_.end(), a), areas_.end());
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->a == a || it->b == a)
            it = pairs_.erase(it);
        else
            ++it;
    }
}

bool Overlap_world::overlapping(const OverlapArea* a, const OverlapArea* b) const {
    auto* x = const_cast<OverlapArea*>(a);
    auto* y = const_cast<OverlapArea*>(b);
    return pairs_.contains(Pair{x, y}) || pairs_.contains(Pair{y, x});
}

void Overlap_world::update() {
    const std::size_t n = areas_.size();
    rects_.resize(n);
    std::vector<char> live(n);
    for (std::size_t i = 0; i < n; ++i) {
        live[i] = areas_[i]->takes_part();
        if (live[i]) rects_[i] = areas_[i]->scene_rect();
    }
    QSet<Pair> now;
    std::vector<Pair> entered;
    for (std::size_t i = 0; i < n; ++i) {
        if (!live[i]) continue;
        const QRectF& r = rects_[i];
        for (std::size_t j = i + 1; j < n; ++j) {
            if (!live[j]) continue;
            const QRectF& s = rects_[j];
            if (r.left() < s.right() && s.left() < r.right() && r.top() < s.bottom() && s.top() < r.bottom()) {
                const Pair p{areas_[i], areas_[j]};
                now.insert(p);
                if (!pairs_.contains(p)) entered.push_back(p);
            }
        }
    }
    std::vector<Pair> exited;
    for (const Pair& p : pairs_)
        if (!now.contains(p)) exited.push_back(p);
    // QSet has no order; reports follow creation order.
    auto index = [this](OverlapArea* a) { return std::find(areas_.begin(), areas_.end(), a) - areas_.begin(); };
    std::sort(exited.begin(), exited.end(), [&](const Pair& x, const Pair& y) {
        return std::pair(index(x.a), index(x.b)) < std::pair(index(y.a), index(y.b));
    });
    pairs_ = now;
    // Receivers may destroy areas (a screen change is deferred, but be safe).
    for (const Pair& p : exited) {
        QPointer<OverlapArea> a = p.a, b = p.b;
        if (a && b) emit a->area_exited(b);
        if (a && b) emit b->area_exited(a);
    }
    for (const Pair& p : entered) {
        QPointer<OverlapArea> a = p.a, b = p.b;
        if (a && b) emit a->area_entered(b);
        if (a && b) emit b->area_entered(a);
    }
}
