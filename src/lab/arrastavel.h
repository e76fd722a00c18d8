#pragma once
// The drag shared by the meter and the probes: "left_click" pressed on the element starts it,
// released ends it, and every frame in between the element's origin sits on the pointer.
#include <QObject>
#include <QPointF>

class Input;

class Arrastavel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QPointF pos READ pos WRITE set_pos NOTIFY pos_changed)
    Q_PROPERTY(bool arrastando READ arrastando NOTIFY arrastando_changed)
public:
    Arrastavel(Input& input, QObject* parent);

    // Per-frame work: while dragged, the origin follows the pointer with no grab offset.
    void process();

    QPointF pos() const { return pos_; }
    void set_pos(QPointF p);
    bool arrastando() const { return arrastando_; }

signals:
    void pos_changed();
    void arrastando_changed();

protected:
    void comeca_arrasto();
    void termina_arrasto() { set_arrastando(false); }
    Input& input_;

private:
    void set_arrastando(bool v);
    QPointF pos_;
    bool arrastando_ = false;
};
