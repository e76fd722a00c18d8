#include "swip_cam.h"

#include <algorithm>
#include <cmath>

namespace {

// The centre of a span of `size` on [lo, hi]: as near `want` as the span allows.
double inside(double want, double size, double lo, double hi) {
    if (hi - lo <= size) return (lo + hi) / 2;
    return std::clamp(want, lo + size / 2, hi - size / 2);
}

// Repeated steps of 0.1 do not sum exactly; a level is a whole number of tenths.
double tenths(double z) {
    const double t = std::round(z * 10) / 10;
    return std::fabs(t - z) < 1e-6 ? t : z;
}

constexpr double folga = 1e-9;

}  // namespace

void camera::set_position(QPointF p) {
    if (p == pos_) return;
    pos_ = p;
    emit moved();
}

void camera::set_zoom(double z) {
    if (z == zoom_) return;
    zoom_ = z;
    emit moved();
}

void camera::set_frame(QSizeF view, QRectF limits) {
    view_ = view;
    limits_ = limits;
    emit limits_changed();
    emit moved();
}

QRectF camera::visible() const {
    const double w = view_.width() * zoom_, h = view_.height() * zoom_;
    const double cx = inside(pos_.x(), w, limits_.left(), limits_.right());
    const double cy = inside(pos_.y(), h, limits_.top(), limits_.bottom());
    return {cx - w / 2, cy - h / 2, w, h};
}

QPointF camera::to_page(QPointF view_point) const {
    const QRectF v = visible();
    return v.topLeft() + view_point * zoom_;
}

swip_cam::swip_cam(QObject* parent) : QObject(parent) {
    connect(&camera_, &camera::moved, this, &swip_cam::botoes_changed);
    connect(this, &swip_cam::habilita_zomm_changed, this, &swip_cam::botoes_changed);
}

bool swip_cam::pode_ampliar() const { return !habilita_zomm_ && camera_.zoom() > zoom_maximo + folga; }

bool swip_cam::pode_reduzir() const { return !habilita_zomm_ && camera_.zoom() < 1 - folga; }

void swip_cam::abrir() {
    pos_miny = camera_.limit_top();
    pos_maxy = camera_.limit_bottom();
    pos_minx = camera_.limit_left();
    pos_maxx = camera_.limit_right();
    if (habilita_zomm_) {
        habilita_zomm_ = false;
        emit habilita_zomm_changed();
    }
}

void swip_cam::swipe_started(QPointF ponto_vista) { inicio_na_pagina(camera_.to_page(ponto_vista)); }

void swip_cam::swipe_updated(QPointF ponto_vista) { atualiza_na_pagina(camera_.to_page(ponto_vista)); }

void swip_cam::inicio_na_pagina(QPointF ponto) {
    ponto_inicialy = ponto.y();
    ponto_inicialxy = ponto;
}

void swip_cam::atualiza_na_pagina(QPointF ponto) {
    if (habilita_zomm_) return;
    const QPointF P = camera_.position();
    if (camera_.zoom() >= 1) {
        // Unmagnified: up and down only. The tests look at where the camera stood before the move.
        const double d = ponto_inicialy - ponto.y();
        const double p = P.y();
        QPointF para(0, p + d);
        if (p < pos_miny) para = QPointF(0, pos_miny);
        if (p > pos_maxy) para = QPointF(0, pos_maxy);
        camera_.set_position(para);
        return;
    }
    // Magnified: every direction; when several tests hold, the last decides.
    QPointF para = P + (ponto_inicialxy - ponto);
    if (P.y() < pos_miny) para = QPointF(P.x(), pos_miny);
    if (P.y() > pos_maxy) para = QPointF(P.x(), pos_maxy);
    if (P.x() < pos_minx) para = QPointF(pos_minx, P.y());
    if (P.x() > pos_maxx) para = QPointF(pos_maxx, P.y());
    camera_.set_position(para);
}

void swip_cam::Lupa_zoom_mais_released() {
    if (pode_ampliar()) camera_.set_zoom(tenths(camera_.zoom() - passo_zoom));
}

void swip_cam::Lupa_zoom_menos_released() {
    if (pode_reduzir()) camera_.set_zoom(tenths(camera_.zoom() + passo_zoom));
}

void swip_cam::trava_zoom_toggled(bool pressionado) {
    if (pressionado == habilita_zomm_) return;
    habilita_zomm_ = pressionado;
    emit habilita_zomm_changed();
}
