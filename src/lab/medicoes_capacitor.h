#pragma once
// The capacitor bench: an electrolytic capacitor that an ohmmeter charges. With the red probe
// on the plus lead, the black on the minus lead and a charging position on the dial, the count
// climbs by a randomly drawn step every tick until it passes the range. Its condition decides
// as a real part would: a dried-out one charges much faster, a shorted one reads zero and stays.
#include "tela_medicao_digital.h"

#include <optional>

class medicoes_capacitor : public Tela_medicao_digital {
    Q_OBJECT
    Q_PROPERTY(int lado_esq READ lado_esq NOTIFY contatos_changed)
    Q_PROPERTY(int lado_dir READ lado_dir NOTIFY contatos_changed)
    Q_PROPERTY(int escala_res READ escala_res NOTIFY carga_changed)
    Q_PROPERTY(int limite_carreg READ limite_carreg_ou_zero NOTIFY carga_changed)
    Q_PROPERTY(int Multiplicador READ Multiplicador NOTIFY carga_changed)
    Q_PROPERTY(int valor_leitura READ valor_leitura NOTIFY carga_changed)
    Q_PROPERTY(int estado_capacitor READ estado_capacitor NOTIFY carga_changed)
    Q_PROPERTY(Timer* timer_carga READ timer_carga CONSTANT)
    // What the chosen condition shows on the meter, in the learner's language.
    Q_PROPERTY(QString explicacao_condicao READ explicacao_condicao NOTIFY carga_changed)
public:
    // r, the draw of every resistance row, runs from 1 to 11.
    static constexpr int r_min = 1;
    static constexpr int r_max = 11;
    // The drop-down's entries.
    static constexpr int bom = 0;
    static constexpr int seco = 1;
    static constexpr int em_curto = 2;
    // A dried-out capacitor keeps a tenth of its capacitance: RC is a tenth, so it charges ten
    // times as fast.
    static constexpr int fator_seco = 10;

    explicit medicoes_capacitor(const Context& c);

    int lado_esq() const { return flag(esq_); }
    int lado_dir() const { return flag(dir_); }
    int escala_res() const { return escala_res_; }
    std::optional<int> limite_carreg() const { return limite_; }
    int limite_carreg_ou_zero() const { return limite_.value_or(0); }
    int Multiplicador() const { return multiplicador_; }
    int valor_leitura() const { return contagem_; }
    int estado_capacitor() const { return estado_; }
    Timer* timer_carga() const { return timer_; }
    QString explicacao_condicao() const;

signals:
    void carga_changed();

protected:
    // Lifting either probe empties the count and stops the charge before the step.
    void fim_contato(int terminal, const QStringList& groups) override;
    void ajustes_scala() override;
    // A start of contact runs the charge check; on a shorted part either probe on either
    // lead conducts.
    void inicio_contato(int terminal, const QStringList& groups) override;
    void leitura() override { carrega_cap(); }
    void condicao_escolhida(int entrada) override;

private:
    // `carrega_cap`: (re)starts the tick while both leads are touched on a charging position;
    // a shorted part shows zero instead.
    void carrega_cap();
    bool uma_ponta_em_cada_lado() const;
    void tick();

    int esq_;
    int dir_;
    int escala_res_ = 0;
    std::optional<int> limite_;
    int multiplicador_ = 0;
    int contagem_ = 0;
    int estado_ = 0;
    Timer* timer_;
};
