#pragma once
#include "licao.h"
#include "platform/loop.h"

// The AC source lesson: a generator whose two wires carry electrons back and forth while a
// voltmeter's needle swings with them. `Timer`'s time left is the phase, `Timer_sen` the tick.
class fontes : public Licao {
    Q_OBJECT
    Q_PROPERTY(::Timer* Timer READ Timer CONSTANT)
    Q_PROPERTY(::Timer* Timer_sen READ Timer_sen CONSTANT)
    // Vertical offsets of the electrons of `pos_eletr` and `pos_eletr2` from their anchors.
    Q_PROPERTY(double eletron1 READ eletron1 NOTIFY moveu)
    Q_PROPERTY(double eletron2 READ eletron2 NOTIFY moveu)
    // The needle `voltimetro/ponteiro`, in radians.
    Q_PROPERTY(double ponteiro READ ponteiro NOTIFY moveu)
    // What the picture shows, in words.
    Q_PROPERTY(QString legenda READ legenda NOTIFY textos_changed)
public:
    static constexpr double amplitude = 80;   // screen units
    static constexpr double deflexao = 1.5;   // radians

    explicit fontes(const Context& c);

    void opened() override;
    // One tick: places both electrons and the needle from the phase.
    void Timer_sen_timeout();

    ::Timer* Timer() const { return ciclo_; }
    ::Timer* Timer_sen() const { return passo_; }
    double eletron1() const { return eletron1_; }
    double eletron2() const { return eletron2_; }
    double ponteiro() const { return ponteiro_; }
    QString legenda() const { return legenda_; }

signals:
    void moveu();

protected:
    // +1 on the AC lesson, -1 on the DC generator: every sign reversed.
    fontes(const Context& c, const char* id, double sinal, const char* chave_legenda);

private:
    double sinal_;
    const char* chave_legenda_;
    QString legenda_;
    ::Timer* ciclo_;
    ::Timer* passo_;
    double eletron1_ = 0;
    double eletron2_ = 0;
    double ponteiro_ = 0;
};
