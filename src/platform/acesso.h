#pragma once
// What layouts share for screen readers and keyboards: the text scale taken from the platform's
// font size, and the press of a button by Enter or by a screen reader's action, which reaches
// the same handlers as a finger's press and release.
#include <QObject>

class Acesso : public QObject {
    Q_OBJECT
    Q_PROPERTY(double escala_texto READ escala_texto WRITE set_escala_texto NOTIFY escala_texto_changed)
    // The learner is using keys: since the last key press, no touch or click.
    Q_PROPERTY(bool teclado READ teclado NOTIFY teclado_changed)
public:
    // Texts are never drawn smaller than designed, nor more than twice as large.
    static constexpr double escala_min = 1.0;
    static constexpr double escala_max = 2.0;

    explicit Acesso(QObject* parent = nullptr) : QObject(parent) {}
    static Acesso& instance();

    // The platform's font size against the size the layouts are designed for.
    static double escala_da_plataforma();

    double escala_texto() const { return escala_; }
    void set_escala_texto(double e);

    bool teclado() const { return teclado_; }
    // Watches the window's input for `teclado`.
    bool eventFilter(QObject* o, QEvent* e) override;

    // pressed, released (a toggle flips: toggled), clicked, as a tap gives them.
    Q_INVOKABLE static void aciona(QObject* botao);

signals:
    void escala_texto_changed();
    void teclado_changed();

private:
    double escala_ = 1.0;
    bool teclado_ = false;
};
