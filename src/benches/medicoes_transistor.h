#pragma once
// The bipolar transistor bench: a BC547 (NPN) and a BC557 (PNP) on the digital meter, each
// leg counting one probe colour, read on the diode test in a chosen condition.
#include "lab/tela_medicao_digital.h"

#include <vector>

class medicoes_transistor : public Tela_medicao_digital {
    Q_OBJECT
    Q_PROPERTY(int contato_547 READ contato_547 NOTIFY contadores_changed)
    Q_PROPERTY(int contato_557 READ contato_557 NOTIFY contadores_changed)
    Q_PROPERTY(int estado_transistor READ estado_transistor NOTIFY estado_transistor_changed)
    Q_PROPERTY(int escala_diodo READ escala_diodo NOTIFY escala_diodo_changed)
    // The condition the part's drawing shows: always good in a practice round.
    Q_PROPERTY(int estado_desenhado READ estado_desenhado NOTIFY estado_transistor_changed)
    // The parts on the bench ("547", "557"), whether their marks and legs' letters are printed,
    // and the legs' order from the left.
    Q_PROPERTY(QStringList transistores READ transistores NOTIFY pernas_changed)
    Q_PROPERTY(bool marcados READ marcados NOTIFY pernas_changed)
    Q_PROPERTY(QStringList ordem_pernas READ ordem_pernas NOTIFY pernas_changed)
    // The letters printed by the legs: none on an unmarked part.
    Q_PROPERTY(QStringList rotulos_pernas READ rotulos_pernas NOTIFY pernas_changed)
public:
    // The drop-down's entries.
    static constexpr int estado_bom = 0;
    static constexpr int estado_queimado = 1;
    static constexpr int estado_curto = 2;

    explicit medicoes_transistor(const Context& c);

    int contato_547() const { return contadores_[t547]; }
    int contato_557() const { return contadores_[t557]; }
    int estado_transistor() const { return estado_; }
    int estado_desenhado() const { return pratica() ? estado_bom : estado_; }
    QStringList transistores() const { return transistores_; }
    bool marcados() const { return marcados_; }
    QStringList ordem_pernas() const { return ordem_; }
    QStringList rotulos_pernas() const { return marcados_ ? ordem_ : QStringList{"", "", ""}; }
    // A practice round: one part alone ("547" or "557"), unmarked, its legs ("B", "C", "E") in
    // the order given from the left.
    void set_pernas_pratica(const QString& transistor, const QStringList& ordem);
    // A finger on an unmarked part's leg (0 to 2 from the left): the practice takes it as chosen.
    Q_INVOKABLE void perna_tocada(int posicao);
    int escala_diodo() const { return escala_diodo_; }

signals:
    void contadores_changed();
    void estado_transistor_changed();
    void escala_diodo_changed();
    void pernas_changed();
    void perna_escolhida(int posicao);

protected:
    // Which transistor's counter a leg's contacts go to.
    static constexpr int t547 = 0;
    static constexpr int t557 = 1;
    struct Perna {
        QString nome;
        QStringList aceita;  // the probe groups that set the leg's flag
        int transistor;
    };
    // A bench of this family with its own legs (the FET bench).
    medicoes_transistor(const Context& c, const Arranjo& arranjo, const QString& video_url,
                        const std::vector<Perna>& pernas);

    bool tocada(const QString& perna) const { return contato(perna) == 1; }

    // The rules of the three conditions; only the good one differs between parts.
    virtual void bom_estado();
    void queimado();
    void Curto();
    // The rule of the chosen condition.
    void Atualiza_display();

    // Any area entering a leg counts; the leg's own colour sets its flag, anything else clears
    // it while it touches.
    void inicio_contato(int terminal, const QStringList& groups) override;
    // The position step, with no over-range text first.
    void fim_contato(int terminal, const QStringList& groups) override;
    // The position's text and `escala_diodo`, then the condition rule unless shorted.
    void ajustes_scala() override;
    void condicao_escolhida(int entrada) override;
    std::optional<QStringList> textos_condicao() const override;

private:
    void conta_no_transistor(int terminal, int passo);
    void set_escala_diodo(int v);

    std::vector<int> transistor_da_perna_;  // by terminal number
    int contadores_[2] = {0, 0};
    int estado_ = estado_bom;
    int escala_diodo_ = 0;
    QStringList transistores_{QStringLiteral("547"), QStringLiteral("557")};
    bool marcados_ = true;
    QStringList ordem_{QStringLiteral("C"), QStringLiteral("B"), QStringLiteral("E")};
};
