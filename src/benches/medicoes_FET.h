#pragma once
// The FET bench: the transistor bench with one part, whose gate counts the red probe and
// whose drain and source count either; only the good-condition reading differs.
#include "medicoes_transistor.h"

class medicoes_FET : public medicoes_transistor {
    Q_OBJECT
public:
    explicit medicoes_FET(const Context& c);

protected:
    void bom_estado() override;
};
