#pragma once
// The SCR and the TRIAC benches: one logic, the differences between the two kept as data.
// First the gate junction, then the trigger test: the push-button `disparo` stands for a
// momentary gate trigger, after which the component conducts (latches) until a main
// terminal's probe is lifted.
#include "tela_medicao_analog.h"

#include <QPointF>

class Timer;

// What sets the SCR and the TRIAC benches apart.
struct Tiristor {
    Contagem contagem;
    // On the ranges other than x1, a tip across G and A2 reads as the junction too (the SCR's
    // rule); the TRIAC's gate junction lies between G and MT1 only.
    bool gate_a2_nos_outros;
    const char* licao;        // where `voltar` leads
    const QString* video;     // the tutorial video's address
    const char* condicao[3];  // drop-down keys the screen sets; none: the layout labels it
    bool legendas;            // the tutorial clip carries captions
};

class medicoes_tiristor : public Tela_medicao_analog {
    Q_OBJECT
    Q_PROPERTY(int disparo READ disparo NOTIFY disparo_changed)
    Q_PROPERTY(QPointF chave READ chave NOTIFY chave_changed)
    Q_PROPERTY(QString legenda_scr READ legenda_scr NOTIFY legenda_changed)
    Q_PROPERTY(Timer* timer_legenda READ timer_legenda CONSTANT)
public:
    static const Tiristor& scr();
    static const Tiristor& triac();
    inline static const QPointF chave_solta{640, 422};
    inline static const QPointF chave_apertada{568, 422};

    medicoes_tiristor(const Context& c, const Tiristor& tipo);

    // The caption key of the SCR tutorial at an elapsed time; none between the windows.
    static const char* legenda_em(double decorrido);

    void opened() override;
    void process(double dt) override;

    // The trigger acts when pressed and when released.
    Q_INVOKABLE void disparo_pressed();
    Q_INVOKABLE void disparo_released();

    const Tiristor& tipo() const { return tipo_; }
    int disparo() const { return disparo_; }
    QPointF chave() const { return chave_; }
    QString legenda_scr() const { return legenda_; }
    // Null on a bench without captions.
    Timer* timer_legenda() const { return timer_legenda_; }

signals:
    void disparo_changed();
    void chave_changed();
    void legenda_changed();

protected:
    std::optional<QStringList> textos_condicao() const override;
    void atualiza_disp() override;
    // Lifting a main terminal's probe breaks the circuit: the latch drops.
    void principal_solto() override { set_disparo(0); }

private:
    void set_disparo(int v);
    void set_chave(QPointF p);

    const Tiristor& tipo_;
    int disparo_ = 0;
    QPointF chave_ = chave_solta;
    Timer* timer_legenda_ = nullptr;
    QString legenda_;
};

class medicoes_SCR final : public medicoes_tiristor {
    Q_OBJECT
public:
    explicit medicoes_SCR(const Context& c) : medicoes_tiristor(c, scr()) {}
};

class medicoes_triac final : public medicoes_tiristor {
    Q_OBJECT
public:
    explicit medicoes_triac(const Context& c) : medicoes_tiristor(c, triac()) {}
};
