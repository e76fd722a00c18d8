#pragma once
#include "screen.h"

// The branded start screen: after its timer, an interstitial and the main menu.
class splash : public Screen {
    Q_OBJECT
public:
    explicit splash(const Context& c);
    void opened() override;

private:
    Timer* timer_;
};

// The start-screen unit that has no behaviour of its own.
class tela_inicial : public Screen {
    Q_OBJECT
public:
    using Screen::Screen;
};
