#pragma once
#include "eletron_percurso.h"

// An electron orbiting an atom: 0.4 of its orbit per second, backwards, one lap in 2.5 s.
class atomo : public Eletron_percurso {
    Q_OBJECT
public:
    static constexpr double taxa_orbita = -0.4;
    explicit atomo(QQuickItem* parent = nullptr) : Eletron_percurso(taxa_orbita, parent) {}
};
