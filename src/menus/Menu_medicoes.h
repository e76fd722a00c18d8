#pragma once
#include "menu_page.h"

// The measurements menu: one bench per component.
class Menu_medicoes : public Menu_page {
    Q_OBJECT
public:
    explicit Menu_medicoes(const Context& c);
};
