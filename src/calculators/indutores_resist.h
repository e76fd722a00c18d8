#pragma once
#include "resistor4faixas.h"

// The inductor colour code, in microhenries: the resistor calculator with gold and silver
// multipliers, the inductor tolerances, the " u" / " m" / " " prefixes and no way back but the menu.
class indutor_resist final : public resistor {
    Q_OBJECT
public:
    explicit indutor_resist(const Context& c);
};
