#pragma once
// The digital multimeter: a draggable meter with a 19-detent knob, 18 position buttons and a
// display that only its screen writes. It keeps no position number: screens read the knob angle.
#include "arrastavel.h"
#include "giro_knob.h"

#include <QPointF>
#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>


// One detent of the dial. Screens recognise a position by its window on the knob angle,
// both ends included; a detent without a window is recognised by no screen.
struct Posicao_dial {
    int indice;
    const char* botao;   // nullptr: the detent has no button
    const char* rotulo;  // printed on the dial face
    const char* grupo;   // off, dcv, ohm, diodo, dca, acv (none for index 9)
    bool janela;
    double de, ate;
};

class mult_move : public Arrastavel {
    Q_OBJECT
    Q_PROPERTY(double angle READ angle NOTIFY angle_changed)
    Q_PROPERTY(int detente READ detente NOTIFY angle_changed)
    Q_PROPERTY(QString valor_leitura READ valor_leitura NOTIFY valor_leitura_changed)
    Q_PROPERTY(QVariantList visor READ visor NOTIFY valor_leitura_changed)
    // The display as a screen reader says it.
    Q_PROPERTY(QString leitura_falada READ leitura_falada NOTIFY valor_leitura_changed)
    Q_PROPERTY(QPointF proton READ proton CONSTANT)
    Q_PROPERTY(QPointF negativo READ negativo CONSTANT)
    Q_PROPERTY(QVariantList botoes READ botoes CONSTANT)
    Q_PROPERTY(int celulas READ celulas CONSTANT)
    Q_PROPERTY(double raio_knob READ raio_knob CONSTANT)
public:
    static constexpr double passo = 0.33;
    static constexpr int indice_off = -3;
    static constexpr int indice_20_V = 0;
    static constexpr int num_celulas = 9;

    // The dial, detent by detent from `off` (-3) to `AC_750` (15).
    static const Posicao_dial posicoes[19];

    // Conventional display texts of every digital bench.
    inline static const QString visor_inicial = QStringLiteral(" ");    // when a screen opens
    inline static const QString visor_desligado = QStringLiteral("");   // at off
    inline static const QString visor_fora = QStringLiteral("1________");  // over range, no reading
    inline static const QString visor_zero = QStringLiteral("0.00");    // no voltage or current here

    mult_move(Input& input, QObject* parent);

    // Knob angle of a detent: index times `passo`, in double precision.
    static double angulo_de(int indice) { return indice * passo; }
    // The position whose window holds the angle; none at A_20m, index 9 or between windows.
    static std::optional<int> posicao_de(double angle);
    static const Posicao_dial* posicao_do_botao(const QString& botao);
    // Segments lit in each display cell (bits a..g, then the point), right-aligned.
    static QVariantList segmentos(const QString& texto, int cells = num_celulas);
    Q_INVOKABLE QVariantList segmentos_de(const QString& texto) const { return segmentos(texto); }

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
    double raio_knob() const { return 96; }
    // The meter's body: "left_click" pressed on it starts a drag, released on it ends it.
    Q_INVOKABLE void area_arrasto_pressed() { comeca_arrasto(); }
    Q_INVOKABLE void area_arrasto_released() { termina_arrasto(); }

    double angle() const { return angle_; }
    void set_angle(double a);
    int detente() const;
    QString valor_leitura() const { return valor_leitura_; }
    void set_valor_leitura(const QString& texto);
    QVariantList visor() const { return segmentos(valor_leitura_); }
    QString leitura_falada() const;
    // A screen whose ranges carry units says the display its own way ("Display: 4.52 volts");
    // it tells when that text changes without the display's.
    void fala_com(std::function<QString(const QString&)> f) { falador_ = std::move(f); }
    void fala_mudou() { emit valor_leitura_changed(); }
    // The jacks' points, from the meter's origin (the centre of the knob).
    QPointF proton() const { return {-70, 268}; }
    QPointF negativo() const { return {70, 268}; }
    QVariantList botoes() const;
    // The case, from the knob's centre.
    QRectF pega() const override { return {-250, -352, 500, 697}; }
    int celulas() const { return num_celulas; }

signals:
    // The knob has turned (or was set again to where it stood).
    void scala();
    void angle_changed();
    void valor_leitura_changed();

private:
    double angle_ = 0;
    QString valor_leitura_;
    Giro_knob giro_{passo};
    std::function<QString(const QString&)> falador_;
};
