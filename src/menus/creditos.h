#pragma once
#include "menu_page.h"

// The credits: the app, its authors, its libraries and fonts with their licences.
class creditos : public Menu_page {
    Q_OBJECT
public:
    explicit creditos(const Context& c);
};
