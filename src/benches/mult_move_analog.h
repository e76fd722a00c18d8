#pragma once
// The analog multimeter: a draggable needle meter with a 20-position selector. It keeps the
// chosen position and tells its screen when it changes; the screen moves the needle (by
// starting its animations) and lights its lamp. The meter never works out a reading.
#include "lab/arrastavel.h"
#include "lab/giro_knob.h"
#include "platform/animation_player.h"

#include <QPointF>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <optional>

// One position of the selector: its number, its button, and the knob angle as a multiple of
// `passo`. The steps are not all equal, so the multipliers are kept exactly.
struct Posicao_analog {
    int numero;
    const char* botao;
    double multiplicador;
    const char* rotulo;  // printed on the dial face
    const char* grupo;   // off, acv, ohm, dca, dcv
};

class mult_move_analog : public Arrastavel {
    Q_OBJECT
    Q_PROPERTY(double angle READ angle NOTIFY angle_changed)
    // No value (undefined in the layout) until the first press of a position button.
    Q_PROPERTY(QVariant pos_scala READ pos_scala_valor NOTIFY pos_scala_changed)
    Q_PROPERTY(bool led READ led NOTIFY led_changed)
    Q_PROPERTY(AnimationPlayer* ponteiro READ ponteiro CONSTANT)
    Q_PROPERTY(QPointF positivo READ positivo CONSTANT)
    Q_PROPERTY(QPointF negativo READ negativo CONSTANT)
    Q_PROPERTY(QVariantList botoes READ botoes CONSTANT)
    // The needle as a screen reader says it: the mark it goes to.
    Q_PROPERTY(QString leitura_falada READ leitura_falada NOTIFY leitura_falada_changed)
    Q_PROPERTY(double raio_knob READ raio_knob CONSTANT)
public:
    static constexpr double passo = 0.33;
    static constexpr int num_posicoes = 20;
    static constexpr int posicao_off = 1;
    static const Posicao_analog posicoes[num_posicoes];

    // The needle animations.
    inline static const QString zero_ohm = QStringLiteral("0ohm");
    inline static const QString quatro_ohm = QStringLiteral("4ohm");
    inline static const QString dez_ohm = QStringLiteral("10ohm");
    inline static const QString cinquenta_ohm = QStringLiteral("50ohm");
    inline static const QString infinito = QStringLiteral("infinito");
    inline static const QString cinquenta_a_zero = QStringLiteral("50_a_0ohm");

    mult_move_analog(Input& input, QObject* parent);

    // Knob angle of a position: its multiplier times `passo`, in radians.
    static double angulo_de(int numero);
    static const Posicao_analog* posicao_do_botao(const QString& botao);

    // A position button, by its name; acts on press, also when already selected.
    Q_INVOKABLE void botao_pressed(const QString& nome);
    // The knob turned by keys, `passos` positions clockwise (negative: back), stopping at both
    // ends; the position is chosen as its button's press would. Gives that button's name.
    Q_INVOKABLE QString gira(int passos);
    // A finger on the knob, from its centre: a press on it (true) starts a turn, and each `passo`
    // turned while it moves chooses the next position round the dial, as its button's press would.
    // A press off the knob (false) is the case's.
    Q_INVOKABLE bool knob_pressed(QPointF desde_centro);
    Q_INVOKABLE void knob_moved(QPointF desde_centro);
    Q_INVOKABLE void knob_released() { giro_.termina(); }
    double raio_knob() const { return 104; }
    // The meter's body: "left_click" pressed on it starts a drag, released on it ends it.
    Q_INVOKABLE void area_arrasto_pressed() { comeca_arrasto(); }
    Q_INVOKABLE void area_arrasto_released() { termina_arrasto(); }

    double angle() const { return angle_; }
    std::optional<int> pos_scala() const { return pos_scala_; }
    QVariant pos_scala_valor() const { return pos_scala_ ? QVariant(*pos_scala_) : QVariant(); }
    bool led() const { return led_; }
    void set_led(bool aceso);
    // Starts a needle animation; it replaces whatever the needle was doing.
    void anima(const QString& nome) { ponteiro_.play(nome); }
    AnimationPlayer* ponteiro() { return &ponteiro_; }
    const AnimationPlayer* ponteiro() const { return &ponteiro_; }
    // Where the red and the black lead end, from the meter's origin (the knob's centre).
    QPointF positivo() const { return {-232, 250}; }
    QPointF negativo() const { return {232, 250}; }
    QVariantList botoes() const;
    QString leitura_falada() const;
    // The case, from the knob's centre.
    QRectF pega() const override { return {-290, -480, 580, 790}; }

signals:
    // A position was chosen (again, maybe): `pos_scala` and the knob are already set.
    void scala();
    void angle_changed();
    void pos_scala_changed();
    void led_changed();
    void leitura_falada_changed();

private:
    double angle_;
    std::optional<int> pos_scala_;
    bool led_ = false;
    Giro_knob giro_{passo};
    AnimationPlayer ponteiro_;
};
