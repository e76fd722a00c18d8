#pragma once
#include "menu_page.h"

// The third menu: the Arduino project pages.
class Menu_3 : public Video_menu {
    Q_OBJECT
public:
    explicit Menu_3(const Context& c);
};
