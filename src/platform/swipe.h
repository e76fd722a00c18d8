#pragma once
// A swipe detector: an area that reports where a pointer or a finger started a swipe and where it
// is at each move, once it has travelled past a small threshold (a tap is no swipe).
#include <QPointF>
#include <QQuickItem>

class Swipe_detector : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(double threshold READ threshold WRITE set_threshold NOTIFY threshold_changed)
    Q_PROPERTY(bool swiping READ swiping NOTIFY swiping_changed)
public:
    explicit Swipe_detector(QQuickItem* parent = nullptr);

    double threshold() const { return threshold_; }
    void set_threshold(double t);
    bool swiping() const { return swiping_; }

signals:
    // Positions in the detector's own coordinates. The start is where the press began.
    void swipe_started(QPointF position);
    void swipe_updated(QPointF position);
    void threshold_changed();
    void swiping_changed();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseUngrabEvent() override;
    void touchEvent(QTouchEvent* e) override;
    void touchUngrabEvent() override;

private:
    void press(QPointF p);
    void move(QPointF p);
    void end();

    double threshold_;
    bool tracking_ = false;
    bool swiping_ = false;
    QPointF pressed_at_;
    QPointF last_;  // the last position reported
    int touch_id_ = -1;
};
