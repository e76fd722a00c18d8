#pragma once
#include "screen.h"

// Stands in for a screen that has not been built yet, with working ways back.
class Not_built : public Screen {
    Q_OBJECT
public:
    using Screen::Screen;
};
