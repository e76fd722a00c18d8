#pragma once
#include "menu_page.h"

// The fourth menu: the mini-game, the Arduino project pages again and the credits.
class Menu_4 : public Video_menu {
    Q_OBJECT
public:
    explicit Menu_4(const Context& c);
};
