#pragma once
// The drag shared by the meter and the probes: "left_click" pressed on the element starts it,
// released ends it, and every frame in between the element's origin sits on the pointer.
#include <QObject>
#include <QPointF>
#include <QRectF>

class Input;

class Arrastavel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QPointF pos READ pos WRITE set_pos NOTIFY pos_changed)
    Q_PROPERTY(bool arrastando READ arrastando NOTIFY arrastando_changed)
    // The area that takes the press, from the origin.
    Q_PROPERTY(QRectF pega READ pega CONSTANT)
public:
    // The bench in view, below the header, in design units: a dragged part's grab area stays in
    // it, so that nothing dropped past the window's edge or under the header is lost.
    inline static const QRectF bancada{0, 140, 720, 1140};

    Arrastavel(Input& input, QObject* parent);

    // Per-frame work: while dragged, the origin follows the pointer with no grab offset, as far
    // as the grab area stays on the bench.
    void process();
    virtual QRectF pega() const = 0;
    // The nearest origin that keeps the grab area on the bench.
    QPointF na_bancada(QPointF p) const;

    QPointF pos() const { return pos_; }
    void set_pos(QPointF p);
    bool arrastando() const { return arrastando_; }

signals:
    void pos_changed();
    void arrastando_changed();

protected:
    void comeca_arrasto();
    void termina_arrasto();
    Input& input_;

private:
    void set_arrastando(bool v);
    QPointF pos_;
    bool arrastando_ = false;
};
