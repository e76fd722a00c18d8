#pragma once
// The frame of the benches with the analog multimeter: a three-legged semiconductor whose legs
// `gate`, `a1` and `a2` count the probes by the bench's own rule, the stored dial position
// `scala` with its range code, the chosen condition, the needle's state, the information
// panel and the way back to the component's lesson.
#include "lab/tela_medicao.h"
#include "mult_move_analog.h"

#include <utility>
#include <vector>

// Which probe groups set each leg's flag; in the shorted condition the gate takes its own.
struct Contagem {
    QStringList gate;
    QStringList gate_em_curto;
    QStringList a1;
    QStringList a2;
};

// Range code of each dial position by number; positions not listed give code 0.
using Codigos = std::vector<std::pair<int, int>>;

class Tela_medicao_analog : public Tela_medicao {
    Q_OBJECT
    Q_PROPERTY(mult_move_analog* mult_analog READ mult_analog CONSTANT)
    Q_PROPERTY(int scala READ scala NOTIFY estado_changed)
    Q_PROPERTY(int escala_correta READ escala_correta NOTIFY estado_changed)
    Q_PROPERTY(int estado_comp READ estado_comp NOTIFY estado_changed)
    Q_PROPERTY(int anim_status READ anim_status NOTIFY estado_changed)
    Q_PROPERTY(int gate READ gate NOTIFY contatos_changed)
    Q_PROPERTY(int a1 READ a1 NOTIFY contatos_changed)
    Q_PROPERTY(int a2 READ a2 NOTIFY contatos_changed)
    Q_PROPERTY(AnimationPlayer* anim_inf READ anim_inf CONSTANT)
public:
    static constexpr int bom = 0;
    static constexpr int queimado = 1;
    static constexpr int em_curto = 2;

    Tela_medicao_analog(const Context& c, const Arranjo& arranjo, const QString& video_url,
                        const QString& licao, const Contagem& contagem, const Codigos& codigos);

    // The information panel comes in with "inform" and goes with "inform_out".
    Q_INVOKABLE void informacao_released();
    Q_INVOKABLE void fechar_inf_released();
    // Back to the component's lesson.
    Q_INVOKABLE void voltar_released();

    mult_move_analog* mult_analog() { return &mult_; }
    const mult_move_analog* mult_analog() const { return &mult_; }
    // The stored position number; 0 until the learner first picks one.
    int scala() const { return scala_; }
    int escala_correta() const { return escala_correta_; }
    int estado_comp() const { return estado_comp_; }
    int anim_status() const { return anim_status_; }
    int gate() const { return flag(gate_); }
    int a1() const { return flag(a1_); }
    int a2() const { return flag(a2_); }
    AnimationPlayer* anim_inf() { return &anim_inf_; }
    QString licao() const { return licao_; }
    // The code that the bench's table gives a position.
    int codigo_de(int posicao) const;

signals:
    void estado_changed();

protected:
    // A probe that counts for the leg (under the condition in force) sets its flag and the
    // reading is re-evaluated; any other probe does nothing at all.
    void inicio_contato(int terminal, const QStringList& groups) override;
    // A main leg tells `principal_solto` whatever left; then the reading.
    void fim_contato(int terminal, const QStringList& groups) override;
    // The code from the stored position, then the reading.
    void ajustes_scala() override;
    void leitura() override { atualiza_disp(); }
    void condicao_escolhida(int entrada) override;

    // The bench's rules, tried in order; each rule that holds starts its needle animation.
    virtual void atualiza_disp() = 0;
    // A probe has left `a1` or `a2`.
    virtual void principal_solto() {}
    // The needle at 0 with the lamp lit, on any resistance range.
    void mostra_pontas_juntas() override;
    // What `anim_status` says while the needle stands at 0.
    virtual int status_no_zero() const { return 1; }

    bool bom_estado() const { return estado_comp_ == bom; }
    bool curto() const { return estado_comp_ == em_curto; }
    void anima(const QString& nome) { mult_.anima(nome); }
    void mostra_led(bool aceso) { mult_.set_led(aceso); }
    void set_anim_status(int v);

    // The knob is not turned and nothing is written: no position is stored yet.
    void abre_medidor() override {}
    void move_medidor() override { mult_.process(); }
    QPointF jack_positivo() const override { return mult_.pos() + mult_.positivo(); }
    QPointF jack_negativo() const override { return mult_.pos() + mult_.negativo(); }

private:
    void reacao_scala();

    mult_move_analog mult_;
    QString licao_;
    Contagem contagem_;
    Codigos codigos_;
    AnimationPlayer anim_inf_;
    int gate_, a1_, a2_;
    int scala_ = 0;
    int escala_correta_ = 0;
    int estado_comp_ = bom;
    int anim_status_ = 0;
};
