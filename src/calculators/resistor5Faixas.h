#pragma once
#include "resistor4faixas.h"

// The five-band resistor screen: the same calculator under its own name; only its layout differs.
class resistor_5faixas final : public resistor {
    Q_OBJECT
public:
    using resistor::resistor;
};
