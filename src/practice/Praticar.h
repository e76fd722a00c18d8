#pragma once
// The practice screen: the missions with the learner's progress, and a round of one of them on
// its real bench, opened in practice mode inside this screen. The bench is the catalogue's own
// logic and layout; this screen only hides its state, takes the answer and keeps the progress.
#include "core/screen.h"
#include "missoes.h"
#include "progresso.h"

#include <QPointer>
#include <QUrl>
#include <QVariantList>
#include <memory>
#include <optional>

class Tela_medicao;

class Praticar : public Screen {
    Q_OBJECT
    // { nome: "missao_<bench>", titulo, feita, melhor }, in the list's order.
    Q_PROPERTY(QVariantList missoes READ missoes NOTIFY progresso_changed)
    Q_PROPERTY(int feitas READ feitas NOTIFY progresso_changed)
    // The bench of the round under way, with its layout; null between rounds.
    Q_PROPERTY(QObject* bancada READ bancada NOTIFY rodada_changed)
    Q_PROPERTY(QUrl bancada_layout READ bancada_layout NOTIFY rodada_changed)
    Q_PROPERTY(QString titulo_missao READ titulo_missao NOTIFY rodada_changed)
    Q_PROPERTY(QString pergunta READ pergunta NOTIFY rodada_changed)
    // { nome: "resposta_bom" ..., texto }
    Q_PROPERTY(QVariantList respostas READ respostas NOTIFY rodada_changed)
    Q_PROPERTY(bool respondida READ respondida NOTIFY resposta_changed)
    Q_PROPERTY(bool certa READ certa NOTIFY resposta_changed)
    // Empty until the learner answers: nothing tells the hidden state before.
    Q_PROPERTY(QString resultado READ resultado NOTIFY resposta_changed)
    Q_PROPERTY(int sequencia READ sequencia NOTIFY resposta_changed)
    // A mission whose part carries colour bands offers the colour code, one tap away.
    Q_PROPERTY(bool com_codigo READ com_codigo NOTIFY rodada_changed)
    Q_PROPERTY(bool codigo_aberto READ codigo_aberto NOTIFY codigo_changed)
    // Name the legs: the legs to choose the base from, and the one chosen (-1: none yet).
    Q_PROPERTY(bool com_pernas READ com_pernas NOTIFY rodada_changed)
    Q_PROPERTY(int base_escolhida READ base_escolhida NOTIFY resposta_changed)
    // Whether the answer buttons take an answer now.
    Q_PROPERTY(bool pode_responder READ pode_responder NOTIFY resposta_changed)
    // { cor, nome, valor }: each colour with what it stands for.
    Q_PROPERTY(QVariantList legenda READ legenda CONSTANT)
public:
    explicit Praticar(const Context& c);
    ~Praticar() override;

    void opened() override;
    void leaving() override;
    // During a round the bench's own per-frame and 60 Hz work.
    void process(double dt) override;
    void physics_process(double dt) override;
    // During a round: back to the list; on the list: the catalogue's target.
    void back_key() override;

    // A mission's button by its name, missao_<bench id>: a new round on that bench.
    Q_INVOKABLE void missao_released(const QString& nome);
    // An answer button by its name.
    Q_INVOKABLE void resposta_released(const QString& nome);
    // After an answer: another round of the same mission.
    Q_INVOKABLE void de_novo_released();
    // The list's back button: where the device back key leads from the list.
    Q_INVOKABLE void voltar_released() { Screen::back_key(); }
    // A leg's button, perna_1 to perna_3 from the left: that leg is the base.
    Q_INVOKABLE void perna_released(const QString& nome);
    // Opens or closes the colour code over the bench.
    Q_INVOKABLE void codigo_cores_released();
    // Leaves the round for the list.
    Q_INVOKABLE void sair_released();
    // The layout has built the bench's layout: the bench opens as it would as a screen.
    Q_INVOKABLE void bancada_pronta();

    QVariantList missoes() const;
    int feitas() const { return progresso_.feitas(); }
    QObject* bancada() const;
    Tela_medicao* tela() const { return bancada_.get(); }
    QUrl bancada_layout() const { return layout_; }
    QString titulo_missao() const;
    QString pergunta() const;
    QVariantList respostas() const;
    bool respondida() const { return respondida_; }
    bool certa() const { return certa_; }
    QString resultado() const { return resultado_; }
    int sequencia() const { return sequencia_; }
    bool com_codigo() const { return missao_ && bancada_ && missao_->tipo == missoes::Tipo::tolerancia; }
    bool codigo_aberto() const { return codigo_aberto_ && com_codigo(); }
    QVariantList legenda() const;
    bool com_pernas() const { return missao_ && bancada_ && missao_->tipo == missoes::Tipo::pernas; }
    int base_escolhida() const { return base_; }
    bool pode_responder() const { return bancada_ && !respondida_ && (!com_pernas() || base_ >= 0); }

    const missoes::Missao* missao() const { return missao_; }
    const missoes::Oculto& oculto() const { return oculto_; }
    const Progresso& progresso() const { return progresso_; }

signals:
    void progresso_changed();
    void rodada_changed();
    void resposta_changed();
    void codigo_changed();

private:
    void comeca(const missoes::Missao& m);
    void encerra();

    Progresso progresso_;
    const missoes::Missao* missao_ = nullptr;
    missoes::Oculto oculto_;
    // The layout refers to the bench, so a finished bench is let go only after its layout.
    std::unique_ptr<Tela_medicao> bancada_;
    QUrl layout_;
    bool aberta_ = false;
    bool respondida_ = false;
    bool certa_ = false;
    QString resultado_;
    int sequencia_ = 0;
    bool codigo_aberto_ = false;
    int base_ = -1;
};
