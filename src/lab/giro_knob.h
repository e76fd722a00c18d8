#pragma once
// A meter's knob turned by a finger: the pointer's angle about the knob's centre, summed while
// it moves, gives one position for each `passo` turned, to the nearest position.
#include <QPointF>
#include <optional>
#include <vector>

class Giro_knob {
public:
    explicit Giro_knob(double passo) : passo_(passo) {}

    // The press on the knob, from its centre.
    void comeca(QPointF desde_centro);
    // Positions to turn now (positive: clockwise) for the pointer at `desde_centro`.
    int move(QPointF desde_centro);
    void termina() { ativo_ = false; }
    bool ativo() const { return ativo_; }

    // Clockwise angle from straight up, in radians, of a point from the centre.
    static double angulo(QPointF desde_centro);
    // The position next to `atual` (an angle) clockwise (`sentido` > 0) or back, among the
    // positions' angles, around the whole dial.
    static int vizinho(const std::vector<double>& angulos, double atual, int sentido);

private:
    double passo_;
    bool ativo_ = false;
    std::optional<double> ultimo_;
    double soma_ = 0;
    int contados_ = 0;
};
