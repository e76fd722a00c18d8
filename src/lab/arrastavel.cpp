#include "arrastavel.h"

#include "platform/input.h"

Arrastavel::Arrastavel(Input& input, QObject* parent) : QObject(parent), input_(input) {}

void Arrastavel::comeca_arrasto() {
    if (input_.is_pressed(QStringLiteral("left_click"))) set_arrastando(true);
}

#include <algorithm>

void Arrastavel::termina_arrasto() {
    if (arrastando_) set_pos(na_bancada(pos_));
    set_arrastando(false);
}

void Arrastavel::process() {
    if (arrastando_) set_pos(na_bancada(input_.pointer()));
}

QPointF Arrastavel::na_bancada(QPointF p) const {
    const QRectF g = pega();
    const double x = std::clamp(p.x(), bancada.left() - g.left(), bancada.right() - g.right());
    const double y = std::clamp(p.y(), bancada.top() - g.top(), bancada.bottom() - g.bottom());
    return {x, y};
}

void Arrastavel::set_pos(QPointF p) {
    if (p == pos_) return;
    pos_ = p;
    emit pos_changed();
}

void Arrastavel::set_arrastando(bool v) {
    if (v == arrastando_) return;
    arrastando_ = v;
    emit arrastando_changed();
}
