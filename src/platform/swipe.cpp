#include "swipe.h"

#include "settings.h"

#include <QMouseEvent>
#include <QTouchEvent>
#include <cmath>

Swipe_detector::Swipe_detector(QQuickItem* parent) : QQuickItem(parent), threshold_(settings::swipe_threshold) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
}

void Swipe_detector::set_threshold(double t) {
    if (t == threshold_) return;
    threshold_ = t;
    emit threshold_changed();
}

void Swipe_detector::press(QPointF p) {
    tracking_ = true;
    pressed_at_ = last_ = p;
    if (swiping_) {
        swiping_ = false;
        emit swiping_changed();
    }
}

void Swipe_detector::move(QPointF p) {
    if (!tracking_ || (swiping_ && p == last_)) return;
    last_ = p;
    if (!swiping_) {
        if (std::hypot(p.x() - pressed_at_.x(), p.y() - pressed_at_.y()) < threshold_) return;
        swiping_ = true;
        // Keep the pointer from a flickable or a button underneath once it is a swipe.
        setKeepMouseGrab(true);
        setKeepTouchGrab(true);
        emit swiping_changed();
        emit swipe_started(pressed_at_);
    }
    emit swipe_updated(p);
}

void Swipe_detector::end() {
    tracking_ = false;
    touch_id_ = -1;
    setKeepMouseGrab(false);
    setKeepTouchGrab(false);
    if (swiping_) {
        swiping_ = false;
        emit swiping_changed();
    }
}

void Swipe_detector::mousePressEvent(QMouseEvent* e) {
    press(e->position());
    e->accept();
}

void Swipe_detector::mouseMoveEvent(QMouseEvent* e) {
    move(e->position());
    e->accept();
}

void Swipe_detector::mouseReleaseEvent(QMouseEvent* e) {
    move(e->position());
    end();
    e->accept();
}

void Swipe_detector::mouseUngrabEvent() { end(); }

void Swipe_detector::touchEvent(QTouchEvent* e) {
    // One finger swipes; further fingers are ignored until it lifts.
    for (const QEventPoint& point : e->points()) {
        if (point.state() == QEventPoint::Pressed && touch_id_ < 0) {
            touch_id_ = point.id();
            press(point.position());
        } else if (point.id() == touch_id_) {
            if (point.state() == QEventPoint::Updated) {
                move(point.position());
            } else if (point.state() == QEventPoint::Released) {
                move(point.position());
                end();
            }
        }
    }
    e->accept();
}

void Swipe_detector::touchUngrabEvent() { end(); }
