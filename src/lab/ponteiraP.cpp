#include "ponteiraP.h"

#include "platform/input.h"

ponteiraP::ponteiraP(Input& input, const QString& grupo, QObject* parent)
    : QObject(parent), input_(input), grupo_(grupo) {}

void ponteiraP::area_pressed() {
    if (input_.is_pressed(QStringLiteral("left_click"))) set_arrastando(true);
}

void ponteiraP::area_released() { set_arrastando(false); }

void ponteiraP::process() {
    if (arrastando_) set_pos(input_.pointer());
}

void ponteiraP::set_pos(QPointF p) {
    if (p == pos_) return;
    pos_ = p;
    emit pos_changed();
}

void ponteiraP::set_arrastando(bool v) {
    if (v == arrastando_) return;
    arrastando_ = v;
    emit arrastando_changed();
}
