#pragma once
// The second viewer of the pin-out pages: the same pictures, shown the same way.
#include "circuitos_integ.h"

class circuitos_integ_smd : public circuitos_integ {
    Q_OBJECT
public:
    using circuitos_integ::circuitos_integ;
};
