#pragma once
// The SMD pin-out pages: the same chips, pages and names, each drawn as its SOIC package.
#include "circuitos_integ.h"

class circuitos_integ_smd : public circuitos_integ {
    Q_OBJECT
public:
    using circuitos_integ::circuitos_integ;

    // The same file names as the DIP pictures, in their own folder.
    QString pasta() const override { return QStringLiteral("qrc:/assets/CI/SOIC/"); }
};
