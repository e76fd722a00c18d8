#pragma once
// A test probe: dragged by "left_click", its origin (the metal tip) follows the pointer.
// Terminals tell the red probe from the black one by the group of its contact area.
#include <QObject>
#include <QPointF>
#include <QString>

class Input;

class ponteiraP : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString grupo READ grupo CONSTANT)
    Q_PROPERTY(QPointF pos READ pos WRITE set_pos NOTIFY pos_changed)
    Q_PROPERTY(bool arrastando READ arrastando NOTIFY arrastando_changed)
    Q_PROPERTY(QPointF ponta READ ponta CONSTANT)
public:
    // Inline, so that constants of other files built from them are made after them.
    inline static const QString grupo_verm = QStringLiteral("ponteira_Verm");
    inline static const QString grupo_preta = QStringLiteral("ponteira_Preta");

    ponteiraP(Input& input, const QString& grupo, QObject* parent);

    // The probe's area: "left_click" pressed on it starts a drag, released on it ends it.
    Q_INVOKABLE void area_pressed();
    Q_INVOKABLE void area_released();
    // Per-frame work: while dragged, the tip sits on the pointer, with no grab offset.
    void process();

    QString grupo() const { return grupo_; }
    QPointF pos() const { return pos_; }
    void set_pos(QPointF p);
    bool arrastando() const { return arrastando_; }
    // Where the lead leaves the probe (`pontaV` / `pontaP`), from the tip.
    QPointF ponta() const { return {0, 210}; }
    QPointF ponta_na_tela() const { return pos_ + ponta(); }

signals:
    void pos_changed();
    void arrastando_changed();

private:
    void set_arrastando(bool v);
    Input& input_;
    QString grupo_;
    QPointF pos_;
    bool arrastando_ = false;
};
