#pragma once
// The diode and LED benches, one class for both: on the diode test, red on the anode and black
// on the cathode read the forward drop "541"; the LED also lights, exactly while it reads.
#include "tela_medicao_digital.h"

class medicoes_diodo : public Tela_medicao_digital {
    Q_OBJECT
    Q_PROPERTY(int lado_esq READ lado_esq NOTIFY contatos_changed)
    Q_PROPERTY(int lado_dir READ lado_dir NOTIFY contatos_changed)
    Q_PROPERTY(int escala_diodo READ escala_diodo NOTIFY escala_changed)
    Q_PROPERTY(bool led READ led CONSTANT)
    Q_PROPERTY(bool luz_led READ luz_led NOTIFY luz_led_changed)
public:
    enum class Componente { diodo, led };
    // The conditions a practice round may give the part; the bench itself shows a good one.
    static constexpr int estado_bom = 0;
    static constexpr int estado_queimado = 1;
    static constexpr int estado_curto = 2;
    inline static const QString leitura_direta = QStringLiteral("541");

    medicoes_diodo(const Context& c, Componente componente);

    int lado_esq() const { return flag(esq_); }
    int lado_dir() const { return flag(dir_); }
    int escala_diodo() const { return escala_diodo_; }
    bool led() const { return led_; }
    bool luz_led() const { return luz_led_; }
    int estado() const { return estado_; }

signals:
    void escala_changed();
    void luz_led_changed();

protected:
    // Lifting a probe darkens the LED before the step.
    void fim_contato(int terminal, const QStringList& groups) override;
    void ajustes_scala() override;
    // `mostra_display`.
    void leitura() override;
    void condicao_escolhida(int entrada) override;

private:
    void set_luz(bool acesa);

    bool led_;
    int esq_;
    int dir_;
    int escala_diodo_ = 0;
    bool luz_led_ = false;
    int estado_ = estado_bom;
};
