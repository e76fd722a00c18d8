#pragma once
// A test probe: dragged by "left_click", its origin (the metal tip) follows the pointer.
// Terminals tell the red probe from the black one by the group of its contact area.
#include "arrastavel.h"

#include <QString>

class ponteiraP : public Arrastavel {
    Q_OBJECT
    Q_PROPERTY(QString grupo READ grupo CONSTANT)
    Q_PROPERTY(QPointF ponta READ ponta CONSTANT)
public:
    // Inline, so that constants of other files built from them are made after them.
    inline static const QString grupo_verm = QStringLiteral("ponteira_Verm");
    inline static const QString grupo_preta = QStringLiteral("ponteira_Preta");

    ponteiraP(Input& input, const QString& grupo, QObject* parent);

    // The probe's area: "left_click" pressed on it starts a drag, released on it ends it.
    Q_INVOKABLE void area_pressed() { comeca_arrasto(); }
    Q_INVOKABLE void area_released() { termina_arrasto(); }

    QString grupo() const { return grupo_; }
    // Where the lead leaves the probe (`pontaV` / `pontaP`), from the tip.
    QPointF ponta() const { return {0, 210}; }
    QPointF ponta_na_tela() const { return pos() + ponta(); }
    // The handle, from the tip: the whole probe, a finger wide.
    QRectF pega() const override { return {-32, -30, 64, 246}; }


private:
    QString grupo_;
};
