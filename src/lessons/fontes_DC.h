#pragma once
#include "fontes.h"

// The DC generator lesson: the AC lesson's picture with every sign reversed.
class fontes_DC final : public fontes {
    Q_OBJECT
public:
    explicit fontes_DC(const Context& c) : fontes(c, "fontes_DC", -1, "gerador_dc_legenda") {}
};
