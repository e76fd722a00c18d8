#pragma once
// The TRIAC dimmer: a potentiometer turned by a slider sets how late in each half-cycle the
// TRIAC fires, which the lamp's glow and five drawn waves follow.
#include "core/screen.h"

#include <QPointF>
#include <QVariantList>
#include <vector>

class Triacs_anim : public Screen {
    Q_OBJECT
    Q_PROPERTY(double seta_y READ seta_y NOTIFY changed)
    Q_PROPERTY(QString resit_pot READ resit_pot NOTIFY changed)
    Q_PROPERTY(double luz READ luz NOTIFY changed)
    Q_PROPERTY(int frame READ frame NOTIFY changed)
public:
    static constexpr double maximo = 250;   // the slider's end, and the pot's resistance in kilohms
    static constexpr double passo_quadro = 22.72;
    static constexpr int quadros = 12;      // frames of each wave picture
    static constexpr int ondas = 5;

    explicit Triacs_anim(const Context& c);

    // Banner only: the picture stays as laid out until the slider first moves.
    void opened() override;

    Q_INVOKABLE void slider_value_changed(double v);
    Q_INVOKABLE void voltar_released();

    double seta_y() const { return seta_y_; }
    QString resit_pot() const { return resit_pot_; }
    double luz() const { return luz_; }
    int frame() const { return frame_; }

    // The firing angle of a frame, in radians into the half-cycle: later as the resistance grows.
    static double angulo_disparo(int frame);
    // Wave `onda` of frame `frame` as a line across a box of `largura` x `altura` (zero in the
    // middle): 0 the mains, 1 the gate pulses, 2 the voltage across the TRIAC, 3 the lamp's
    // voltage, 4 the lamp's power.
    static std::vector<QPointF> onda(int onda, int frame, double largura, double altura);
    Q_INVOKABLE QVariantList linha(int onda, int frame, double largura, double altura) const;

signals:
    void changed();

private:
    // As laid out: the arrow at the top of the track, the full 250K, the lamp dark, frame 0.
    double seta_y_ = 30;
    QString resit_pot_ = QStringLiteral("250K");
    double luz_ = 0;
    int frame_ = 0;
};
