#pragma once
// The zoom-and-pan viewer: a camera over a page larger than the screen, moved by swipes and
// magnified in six steps by two magnifier buttons; a toggle holds everything still.
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

// The point the screen looks at, in page coordinates, with its zoom factor (the visible area
// relative to the view: 1 unmagnified, 0.5 twice as large) and its four limits. Whatever its
// position, it shows nothing beyond the limits: the visible area is pushed back inside them.
class camera : public QObject {
    Q_OBJECT
    Q_PROPERTY(double x READ x NOTIFY moved)
    Q_PROPERTY(double y READ y NOTIFY moved)
    Q_PROPERTY(double zoom READ zoom NOTIFY moved)
    Q_PROPERTY(double limit_top READ limit_top NOTIFY limits_changed)
    Q_PROPERTY(double limit_bottom READ limit_bottom NOTIFY limits_changed)
    Q_PROPERTY(double limit_left READ limit_left NOTIFY limits_changed)
    Q_PROPERTY(double limit_right READ limit_right NOTIFY limits_changed)
    Q_PROPERTY(double view_width READ view_width NOTIFY limits_changed)
    Q_PROPERTY(double view_height READ view_height NOTIFY limits_changed)
    // The page rectangle on show, for the layout to draw.
    Q_PROPERTY(QRectF visible READ visible NOTIFY moved)
public:
    explicit camera(QObject* parent = nullptr) : QObject(parent) {}

    double x() const { return pos_.x(); }
    double y() const { return pos_.y(); }
    QPointF position() const { return pos_; }
    double zoom() const { return zoom_; }
    double limit_top() const { return limits_.top(); }
    double limit_bottom() const { return limits_.bottom(); }
    double limit_left() const { return limits_.left(); }
    double limit_right() const { return limits_.right(); }
    QRectF limits() const { return limits_; }
    double view_width() const { return view_.width(); }
    double view_height() const { return view_.height(); }

    void set_position(QPointF p);
    void set_zoom(double z);
    // The view's size on the screen and the page rectangle it may show.
    void set_frame(QSizeF view, QRectF limits);

    QRectF visible() const;
    // A point of the view (0,0 its top-left corner) in page coordinates, as the view now stands.
    QPointF to_page(QPointF view_point) const;

signals:
    void moved();
    void limits_changed();

private:
    QPointF pos_;
    double zoom_ = 1.0;
    QRectF limits_;
    QSizeF view_;
};

class swip_cam : public QObject {
    Q_OBJECT
    Q_PROPERTY(camera* camera READ cam CONSTANT)
    Q_PROPERTY(bool habilita_zomm READ habilita_zomm NOTIFY habilita_zomm_changed)
    // Whether a magnifier would change anything now, so that the layout can grey it out.
    Q_PROPERTY(bool pode_ampliar READ pode_ampliar NOTIFY botoes_changed)
    Q_PROPERTY(bool pode_reduzir READ pode_reduzir NOTIFY botoes_changed)
public:
    static constexpr double zoom_maximo = 0.5;  // the most magnified level
    static constexpr double passo_zoom = 0.1;

    explicit swip_cam(QObject* parent = nullptr);

    camera* cam() { return &camera_; }
    const camera& cam() const { return camera_; }
    bool habilita_zomm() const { return habilita_zomm_; }
    bool pode_ampliar() const;
    bool pode_reduzir() const;

    // The screen's opening: the limits are read into pos_miny, pos_maxy, pos_minx, pos_maxx.
    void abrir();

    // From the swipe detector, in the view's coordinates.
    Q_INVOKABLE void swipe_started(QPointF ponto_vista);
    Q_INVOKABLE void swipe_updated(QPointF ponto_vista);
    // Page coordinates, as the rules read them.
    void inicio_na_pagina(QPointF ponto);
    void atualiza_na_pagina(QPointF ponto);

    Q_INVOKABLE void Lupa_zoom_mais_released();
    Q_INVOKABLE void Lupa_zoom_menos_released();
    Q_INVOKABLE void trava_zoom_toggled(bool pressionado);

    double pos_miny = 0, pos_maxy = 0, pos_minx = 0, pos_maxx = 0;
    double ponto_inicialy = 0;
    QPointF ponto_inicialxy;

signals:
    void habilita_zomm_changed();
    void botoes_changed();

private:
    camera camera_;
    bool habilita_zomm_ = false;
};
