#include "arrastavel.h"

#include "platform/input.h"

Arrastavel::Arrastavel(Input& input, QObject* parent) : QObject(parent), input_(input) {}

void Arrastavel::comeca_arrasto() {
    if (input_.is_pressed(QStringLiteral("left_click"))) set_arrastando(true);
}

void Arrastavel::process() {
    if (arrastando_) set_pos(input_.pointer());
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
