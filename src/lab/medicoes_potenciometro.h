#pragma once
// The potentiometer bench: a 10 kilo-ohm track with two ends and a wiper that a slider moves.
// Either probe may touch any of the three terminals; the display is recomputed every frame.
#include "tela_medicao_digital.h"

#include <optional>

class medicoes_potenciometro : public Tela_medicao_digital {
    Q_OBJECT
    Q_PROPERTY(int lado_esq READ lado_esq NOTIFY contatos_changed)
    Q_PROPERTY(int meio READ meio NOTIFY contatos_changed)
    Q_PROPERTY(int lado_dir READ lado_dir NOTIFY contatos_changed)
    Q_PROPERTY(int valor_leitura READ valor_leitura NOTIFY slider_changed)
    Q_PROPERTY(int Multiplicador READ Multiplicador NOTIFY escala_changed)
    Q_PROPERTY(int maximo READ maximo NOTIFY escala_changed)
    Q_PROPERTY(int escala_res READ escala_res NOTIFY escala_changed)
    Q_PROPERTY(double pot_rot READ pot_rot NOTIFY slider_changed)
    Q_PROPERTY(double cent_pot READ cent_pot NOTIFY slider_changed)
    Q_PROPERTY(int resist_porcent READ resist_porcent NOTIFY slider_changed)
    Q_PROPERTY(int resist_porcent1 READ resist_porcent1 NOTIFY slider_changed)
public:
    static constexpr int res_fixa = 10000;

    // Where a practice round may break the track: nowhere, or between it and one end.
    enum class Pista { inteira, aberta_esq, aberta_dir };

    explicit medicoes_potenciometro(const Context& c);
    void set_pista(Pista p) { pista_ = p; }
    Pista pista() const { return pista_; }

    void opened() override;
    // The leads, then the position step.
    void process(double dt) override;

    // The slider moved to v (0 to 100): the knobs turn, the labels and the wiper follow.
    Q_INVOKABLE void slider_value_changed(double v);

    int lado_esq() const { return flag(esq_); }
    int meio() const { return flag(meio_); }
    int lado_dir() const { return flag(dir_); }
    int valor_leitura() const { return valor_leitura_; }
    int Multiplicador() const { return multiplicador_; }
    int maximo() const { return maximo_; }
    int escala_res() const { return escala_res_; }
    double pot_rot() const { return angulo_; }
    double cent_pot() const { return angulo_; }
    int resist_porcent() const { return porcento_; }
    int resist_porcent1() const { return 100 - porcento_; }

signals:
    void slider_changed();
    void escala_changed();

protected:
    void ajustes_scala() override;
    // `mostra_display`.
    void leitura() override;

private:
    // The text the three tests leave, if any writes.
    std::optional<QString> leitura_atual() const;
    void set_escala(int maximo, int multiplicador, int escala_res);

    int esq_;
    int meio_;
    int dir_;
    int valor_leitura_ = 0;
    int multiplicador_ = 0;
    int maximo_ = 0;
    int escala_res_ = 0;
    double angulo_ = 0;
    int porcento_ = 0;
    bool aberta_ = false;
    Pista pista_ = Pista::inteira;
};
