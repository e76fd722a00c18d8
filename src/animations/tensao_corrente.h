#pragma once
#include "eletron_percurso.h"

// An electron going round a closed circuit: 0.3 of the circuit per second, backwards, from the
// source's minus terminal through the load to its plus terminal. Whatever screen holds it,
// the device back key leads to the main menu.
class tensao_corrente : public Eletron_percurso {
    Q_OBJECT
public:
    static constexpr double taxa_circuito = -0.3;
    explicit tensao_corrente(QQuickItem* parent = nullptr) : Eletron_percurso(taxa_circuito, parent) {}

protected:
    void ligado(Screen& screen) override;
};
