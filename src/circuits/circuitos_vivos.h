#pragma once
// Live circuits: a battery (or a transformer), a switch and one of six circuits on a breadboard,
// measured with the benches' digital meter. Each change (a tip, the dial, a link lifted, a
// value, the red plug) builds the netlist with the meter in it and ngspice solves it.
#include "lab/tela_medicao_digital.h"
#include "rede.h"

#include <QPointF>
#include <QVariantMap>

class circuitos_vivos : public Tela_medicao_digital {
    Q_OBJECT
    Q_PROPERTY(int circuito READ circuito NOTIFY circuito_changed)
    Q_PROPERTY(QString circuito_dica READ circuito_dica NOTIFY circuito_changed)
    Q_PROPERTY(QStringList abas READ abas CONSTANT)
    Q_PROPERTY(QVariantMap ligacoes READ ligacoes NOTIFY estado_changed)
    Q_PROPERTY(QVariantMap chaves READ chaves NOTIFY estado_changed)
    Q_PROPERTY(QVariantMap valores READ valores NOTIFY estado_changed)
    Q_PROPERTY(QVariantMap valores_falados READ valores_falados NOTIFY estado_changed)
    Q_PROPERTY(QString cor_led READ cor_led NOTIFY estado_changed)
    Q_PROPERTY(QVariantMap brilho READ brilho NOTIFY medida_changed)
    Q_PROPERTY(QString aviso READ aviso NOTIFY medida_changed)
    Q_PROPERTY(QString licao READ licao NOTIFY medida_changed)
    Q_PROPERTY(QString leitura_falada READ leitura_falada NOTIFY medida_changed)
    Q_PROPERTY(bool plugue_10A READ plugue_10A NOTIFY medida_changed)
    Q_PROPERTY(bool fusivel_ok READ fusivel_ok NOTIFY medida_changed)
    Q_PROPERTY(QPointF jack_10A READ jack_10A CONSTANT)
public:
    explicit circuitos_vivos(const Context& c);

    // Values left by a calculator ("Build it and measure") open their circuit with them.
    void opened() override;

    Q_INVOKABLE void circuitos_activated(int indice);
    // A tap on a link lifts it, another puts it back.
    Q_INVOKABLE void ligacao_tapped(const QString& nome);
    Q_INVOKABLE void chave_tapped(const QString& nome);
    // `valor_<part>`, `valor_bateria`, `valor_led`: the next choice up (passo 1) or down (-1).
    Q_INVOKABLE void valor_tapped(const QString& nome, int passo);
    // The red plug let go with its centre at `centro` (screen units): it goes into the jack
    // under it, or back where it was.
    Q_INVOKABLE void plugue_solto(QPointF centro);
    // The plug's key: to the other jack.
    Q_INVOKABLE void plugue_trocar();
    Q_INVOKABLE void trocar_fusivel_released();

    int circuito() const { return estado_.circuito; }
    QString circuito_dica() const;
    QStringList abas() const;
    QVariantMap ligacoes() const;
    QVariantMap chaves() const;
    QVariantMap valores() const;
    QVariantMap valores_falados() const;
    QString cor_led() const;
    QVariantMap brilho() const;
    QString aviso() const { return aviso_; }
    QString licao() const { return licao_; }
    QString leitura_falada() const;
    bool plugue_10A() const { return medidor_.plugue == circuitos::Plugue::A10; }
    bool fusivel_ok() const { return medidor_.fusivel; }
    // The 10 A jack, from the meter's origin, left of VΩmA.
    QPointF jack_10A() const { return {-180, 236}; }

    const circuitos::Estado_circuito& estado() const { return estado_; }
    const circuitos::Medida& medida() const { return medida_; }

signals:
    void circuito_changed();
    void estado_changed();
    void medida_changed();

protected:
    void inicio_contato(int terminal, const QStringList& groups) override;
    void fim_contato(int terminal, const QStringList& groups) override;
    // Two tips on one point read what the solver finds there, not the benches' short.
    void mostra_pontas_juntas() override {}
    void ajustes_scala() override;
    QPointF jack_positivo() const override;

private:
    // Solves the circuit with the meter as it stands and shows the result.
    void atualiza();
    void escolhe_circuito(int indice);
    std::string no_do_terminal(int terminal) const;

    circuitos::Estado_circuito estado_;
    circuitos::Estado_medidor medidor_{0};
    circuitos::Medida medida_;
    QStringList nomes_pontos_;  // every point of every circuit, in terminal order
    int verm_ = -1;             // the terminal under each tip, -1 for none
    int preta_ = -1;
    QString aviso_;
    QString licao_;
    QString falada_;  // the warning and position the display last spoke with
    bool aberta_ = false;
};
