#pragma once
// The frame of every measurement bench: two probes with their leads, the component's
// terminals with one contact flag each (counted per probe, so a terminal stays touched while a
// probe that counts for it rests there), the meter's short when both tips touch one terminal,
// the tutorial-video overlay, the video link, the condition drop-down hook and the ways back.
// A bench adds its meter, terminals and rules.
#include "core/screen.h"
#include "platform/animation_player.h"
#include "platform/loop.h"
#include "ponteiraP.h"

#include <QPointF>
#include <QStringList>
#include <QVariantMap>
#include <array>
#include <optional>
#include <vector>

// Where things stand when a bench opens, in design units: the probes' tips in their holders
// and the meter's origin.
struct Arranjo {
    QPointF suporte_verm;
    QPointF suporte_preta;
    QPointF medidor;
};

class Tela_medicao : public Screen {
    Q_OBJECT
    Q_PROPERTY(ponteiraP* ponteira_verm READ ponteira_verm CONSTANT)
    Q_PROPERTY(ponteiraP* ponteira_preta READ ponteira_preta CONSTANT)
    Q_PROPERTY(QPointF suporte_verm READ suporte_verm CONSTANT)
    Q_PROPERTY(QPointF suporte_preta READ suporte_preta CONSTANT)
    Q_PROPERTY(QPointF cabo_verm_inicio READ cabo_verm_inicio NOTIFY cabos_changed)
    Q_PROPERTY(QPointF cabo_verm_fim READ cabo_verm_fim NOTIFY cabos_changed)
    Q_PROPERTY(QPointF cabo_preto_inicio READ cabo_preto_inicio NOTIFY cabos_changed)
    Q_PROPERTY(QPointF cabo_preto_fim READ cabo_preto_fim NOTIFY cabos_changed)
    Q_PROPERTY(QVariantMap contatos READ contatos NOTIFY contatos_changed)
    Q_PROPERTY(AnimationPlayer* anim READ anim CONSTANT)
    Q_PROPERTY(Timer* timer_video READ timer_video CONSTANT)
    Q_PROPERTY(QString condicao_titulo READ condicao_titulo NOTIFY condicao_changed)
    Q_PROPERTY(QStringList condicao_textos READ condicao_textos NOTIFY condicao_changed)
    // Where each probe is, as a screen reader says it.
    Q_PROPERTY(QString ponteira_verm_falada READ ponteira_verm_falada NOTIFY lugares_changed)
    Q_PROPERTY(QString ponteira_preta_falada READ ponteira_preta_falada NOTIFY lugares_changed)
    // A practice round: the condition is hidden, its drop-down and captions are not shown.
    Q_PROPERTY(bool pratica READ pratica NOTIFY pratica_changed)
public:
    Tela_medicao(const Context& c, const Arranjo& arranjo, const QString& video_url);

    // Condition labels, banner, meter, per-frame work, in that order; the overlay is up.
    void opened() override;
    void process(double dt) override;

    // Overlap reports of a terminal's contact area, by the terminal's name.
    Q_INVOKABLE void area_entered(const QString& terminal, const QStringList& groups);
    Q_INVOKABLE void area_exited(const QString& terminal, const QStringList& groups);
    Q_INVOKABLE void fechar_video_released();
    Q_INVOKABLE void link_video_released();
    Q_INVOKABLE void condicao_activated(int entrada);
    // The layout tells where a terminal's centre is on the screen, so that keys can put a probe there.
    Q_INVOKABLE void lugar_terminal(const QString& terminal, QPointF centro);
    // A key on a probe: its tip goes to the next terminal the other probe is not on, in the
    // bench's order, and after the last one back to its holder. Contacts follow, as for a drag.
    Q_INVOKABLE void ponteira_proxima(const QString& grupo);

    ponteiraP* ponteira_verm() { return &verm_; }
    ponteiraP* ponteira_preta() { return &preta_; }
    QPointF suporte_verm() const { return arranjo_.suporte_verm; }
    QPointF suporte_preta() const { return arranjo_.suporte_preta; }
    QPointF cabo_verm_inicio() const { return cabo(0); }
    QPointF cabo_verm_fim() const { return cabo(1); }
    QPointF cabo_preto_inicio() const { return cabo(2); }
    QPointF cabo_preto_fim() const { return cabo(3); }
    QVariantMap contatos() const;
    AnimationPlayer* anim() { return &anim_; }
    Timer* timer_video() const { return timer_video_; }
    QString condicao_titulo() const { return condicao_titulo_; }
    QStringList condicao_textos() const { return condicao_textos_; }
    QString video_url() const { return video_url_; }
    QString ponteira_verm_falada() const { return falada(verm_, qtTrId("ponteira_verm_nome")); }
    QString ponteira_preta_falada() const { return falada(preta_, qtTrId("ponteira_preta_nome")); }

    bool pratica() const { return pratica_; }
    void set_pratica(bool v);
    // The condition of a practice round, set as the drop-down would set it, unseen.
    void condicao_oculta(int entrada) { condicao_escolhida(entrada); }

    // A terminal's contact flag (0 or 1); -1 for a name the bench does not have.
    int contato(const QString& terminal) const;
    // Both probes' tips touch one terminal (one piece of metal): a real meter reads a short
    // there, whatever the part.
    bool pontas_juntas() const;

signals:
    void cabos_changed();
    void contatos_changed();
    void condicao_changed();
    void lugares_changed();
    void pratica_changed();

protected:
    // What touches a terminal, as bits: the red probe, the black probe, any other area.
    static constexpr int area_verm = 1;
    static constexpr int area_preta = 2;
    static constexpr int area_outra = 4;

    // Declares a terminal and the probe groups whose entry sets its flag; gives its number.
    // Areas that share a terminal's name are one piece of metal (a lead and its end).
    int adiciona_terminal(const QString& nome, const QStringList& aceita);
    int flag(int terminal) const { return terminais_[std::size_t(terminal)].flag; }
    bool aceita(int terminal, const QStringList& groups) const;
    // The areas of `groups` count for the terminal: its flag is 1 while any area that counts
    // still touches it. The frame stops counting an area when it leaves.
    void conta(int terminal, const QStringList& groups);
    // A bench's rule that an area clears the flag while it touches (the transistor bench).
    void bloqueia(int terminal, const QStringList& groups);
    // Whether any of the areas (bits) touches the terminal now.
    bool tocado(int terminal, int areas) const;
    // Forgets where every terminal stands, for a bench whose layout replaces its terminals:
    // the new ones tell their places again, and keys skip those no longer drawn.
    void esquece_lugares();
    // Every terminal untouched, for a bench whose layout takes its terminals away at once.
    void solta_terminais();

    // Start of contact: an accepted probe counts and the reading rule runs.
    virtual void inicio_contato(int terminal, const QStringList& groups);
    // End of contact (the frame has already stopped counting what left): the position step.
    virtual void fim_contato(int terminal, const QStringList& groups);
    // The meter's reading of two tips on one conductor; the frame asks for it after every
    // event while they are.
    virtual void mostra_pontas_juntas() {}
    // After an event that the bench has answered: two tips together read as a short.
    void confere_pontas();
    // The position step (`_Ajustes_scala` of every bench).
    virtual void ajustes_scala() = 0;
    // The reading rule.
    virtual void leitura() {}
    // A condition chosen in the drop-down.
    virtual void condicao_escolhida(int) {}
    // Benches that label their drop-down give the texts of good, burned and shorted.
    virtual std::optional<QStringList> textos_condicao() const { return std::nullopt; }

    // The meter's part of the opening, of the frame and of the leads.
    virtual void abre_medidor() = 0;
    virtual void move_medidor() = 0;
    virtual QPointF jack_positivo() const = 0;
    virtual QPointF jack_negativo() const = 0;

    void atualiza_cabos();

private:
    struct Terminal {
        QString nome;
        QStringList aceita;
        int flag = 0;
        int toques[3] = {0, 0, 0};  // overlapping areas now: red, black, other
        int contam = 0;             // bits of the areas that count for the flag
        int bloqueiam = 0;          // bits of the areas that clear it while they touch
        std::optional<QPointF> centro;  // known once the layout tells it
    };
    int indice_de(const QString& nome) const;
    static int areas_de(const QStringList& groups);
    void recalcula_flag(int terminal);
    // The terminal whose centre the probe's tip is on, if any.
    std::optional<int> terminal_da_ponta(const ponteiraP& p) const;
    QString falada(const ponteiraP& p, const QString& nome) const;
    // The leads' ends now: red probe, red jack, black probe, black jack.
    std::array<QPointF, 4> lugares_cabos() const;
    QPointF cabo(int i) const;

    Arranjo arranjo_;
    QString video_url_;
    ponteiraP verm_;
    ponteiraP preta_;
    std::vector<Terminal> terminais_;
    // The leads' ends as last told. The layout reads them while it is built, before the bench
    // opens: they are taken then, so that the opening does not move every piece of both leads again.
    mutable std::array<QPointF, 4> cabos_{};
    mutable bool cabos_lidos_ = false;
    AnimationPlayer anim_;
    Timer* timer_video_;
    QString condicao_titulo_;
    QStringList condicao_textos_;
    bool aberta_ = false;
    bool pratica_ = false;
};
