#pragma once
#include "menu_page.h"

// The second menu: further components.
class Menu_2 : public Video_menu {
    Q_OBJECT
public:
    explicit Menu_2(const Context& c);
};
