#pragma once
// One electron on one closed path drawn in a layout: the layout follows `progresso`, the
// fraction of the path's length, which moves on the Loop's 60 Hz steps and wraps around.
#include <QPointer>
#include <QQuickItem>

class Screen;

class Eletron_percurso : public QQuickItem {
    Q_OBJECT
    // 0 to 1 along the path; the layout sets where the electron starts.
    Q_PROPERTY(double progresso READ progresso WRITE set_progresso NOTIFY progresso_changed)
    // The logic of the screen that holds the element: its Loop drives the motion.
    Q_PROPERTY(QObject* tela READ tela WRITE set_tela NOTIFY tela_changed)
public:
    // `taxa`: fraction of the path per second; negative runs backwards.
    Eletron_percurso(double taxa, QQuickItem* parent);

    double progresso() const { return progresso_; }
    void set_progresso(double p);
    QObject* tela() const { return tela_; }
    void set_tela(QObject* tela);
    double taxa() const { return taxa_; }

    // Any progress, wrapped into [0, 1).
    static double dentro(double p);

signals:
    void progresso_changed();
    void tela_changed();

protected:
    // Called once the element knows its screen.
    virtual void ligado(Screen&) {}

private:
    void passo(double dt);

    double taxa_;
    double inicio_ = 0;
    double tempo_ = 0;
    double progresso_ = 0;
    QPointer<QObject> tela_;
    bool ligado_ = false;
};
