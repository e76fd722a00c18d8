#pragma once
// The SCR lamp: a push-button triggers the SCR, which keeps the lamp lit after the button is
// let go until the scrolling wave reaches the stretch where it turns off.
#include "core/screen.h"

#include "platform/loop.h"

class SCR_anim : public Screen {
    Q_OBJECT
    Q_PROPERTY(int pos READ pos NOTIFY changed)
    Q_PROPERTY(int janela READ janela NOTIFY changed)
    Q_PROPERTY(int desligar_scr READ desligar_scr NOTIFY changed)
    Q_PROPERTY(bool luz READ luz NOTIFY changed)
    Q_PROPERTY(bool senoide2 READ senoide2 NOTIFY changed)
    Q_PROPERTY(Timer* Timer_senoide READ Timer_senoide CONSTANT)
public:
    static constexpr int inicio = 24;       // the windows' offset when the screen opens
    static constexpr int passo = 10;        // one tick's scroll
    static constexpr int ultimo = 490;      // below this the wave scrolls on
    static constexpr int limite_desliga = 270;  // the SCR turns off at this offset or less

    explicit SCR_anim(const Context& c);

    // Banner; the wave scrolls from the opening.
    void opened() override;

    Q_INVOKABLE void disparo_pressed();
    Q_INVOKABLE void disparo_released();
    Q_INVOKABLE void voltar_released();
    // The turn-off check.
    void desliga_scr();

    int pos() const { return pos_; }
    // Where the three windows stand: the offset of the last tick that moved them.
    int janela() const { return janela_; }
    int desligar_scr() const { return desligar_scr_; }
    bool luz() const { return luz_; }
    bool senoide2() const { return senoide2_; }
    Timer* Timer_senoide() const { return timer_; }

signals:
    void changed();

private:
    void tick();

    int pos_ = inicio;
    int janela_ = inicio;
    int desligar_scr_ = 0;
    bool luz_ = false;
    bool senoide2_ = false;
    Timer* timer_;
};
