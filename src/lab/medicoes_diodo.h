#pragma once
// The diode and LED benches, one class for both: on the diode test, red on the anode and black
// on the cathode read the part's forward drop in millivolts; the LED also lights, exactly while
// it reads.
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
    // A silicon rectifier drops about 0.54 V at the diode test's 1 mA or so.
    inline static const QString leitura_diodo = QStringLiteral("541");
    // A red LED (GaAsP/AlGaInP) drops 1.8 to 2.0 V at its rated 20 mA and a little less at the
    // test's 1 mA: about 1.8 V, which the 3 1/2-digit display still holds (it stops at 1999).
    inline static const QString leitura_led = QStringLiteral("1800");
    // The conditions a practice round may give the part; the bench itself shows a good one.
    static constexpr int estado_bom = 0;
    static constexpr int estado_queimado = 1;
    static constexpr int estado_curto = 2;

    medicoes_diodo(const Context& c, Componente componente);

    int lado_esq() const { return flag(esq_); }
    int lado_dir() const { return flag(dir_); }
    int escala_diodo() const { return escala_diodo_; }
    bool led() const { return led_; }
    bool luz_led() const { return luz_led_; }
    // What this bench's part reads forward.
    const QString& leitura_direta() const { return led_ ? leitura_led : leitura_diodo; }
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
    // Two tips on one lead: the short reads and the LED, bypassed, stays dark.
    void mostra_pontas_juntas() override;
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
