#pragma once
// The aeroplane mini-game: fly Felpudo through the gaps; a pipe contact loses, and the screen
// starts afresh after TimeToReplay. The best score lives in App_State and is saved at every loss.
#include "cano.h"
#include "core/screen.h"
#include "felpudo.h"
#include "gerador.h"
#include "mundo.h"
#include "platform/animation_player.h"
#include "platform/loop.h"

#include <memory>

class game : public Screen {
    Q_OBJECT
    Q_PROPERTY(int estado READ estado NOTIFY estado_changed)
    Q_PROPERTY(bool perdendo READ perdendo NOTIFY estado_changed)
    Q_PROPERTY(int pontos READ pontos NOTIFY pontos_changed)
    Q_PROPERTY(int pontuacao_max READ pontuacao_max NOTIFY pontuacao_max_changed)
    Q_PROPERTY(QString pontos_texto READ pontos_texto NOTIFY pontos_changed)
    Q_PROPERTY(QString highscore READ highscore NOTIFY pontuacao_max_changed)
    Q_PROPERTY(bool novo_recorde READ novo_recorde NOTIFY pontuacao_max_changed)
    Q_PROPERTY(bool dica READ dica NOTIFY dica_changed)
    Q_PROPERTY(felpudo* Felpudo READ Felpudo CONSTANT)
    Q_PROPERTY(gerador* Gerador READ Gerador CONSTANT)
    Q_PROPERTY(Lista_canos* canos READ canos CONSTANT)
    Q_PROPERTY(Timer* TimeToReplay READ TimeToReplay CONSTANT)
    Q_PROPERTY(AnimationPlayer* BackAnim READ BackAnim CONSTANT)
public:
    static constexpr int JOGANDO = 1;
    static constexpr int PERDENDO = 2;

    explicit game(const Context& c);
    ~game() override;

    void opened() override;
    // The device back key does nothing here.
    void back_key() override {}
    void process(double dt) override;
    void physics_process(double dt) override;

    Q_INVOKABLE void voltar_released();
    void pontuar();
    void kill();
    // The generator's request, open to tests that need a pipe at a chosen place.
    cano* add_cano(QPointF at);

    int estado() const { return estado_; }
    bool perdendo() const { return estado_ == PERDENDO; }
    int pontos() const { return pontos_; }
    int pontuacao_max() const { return pontuacao_max_; }
    QString pontos_texto() const;
    QString highscore() const;
    bool novo_recorde() const { return pontuacao_max_ > recorde_anterior_; }
    bool dica() const { return dica_; }
    felpudo* Felpudo() const { return felpudo_.get(); }
    gerador* Gerador() const { return gerador_.get(); }
    Lista_canos* canos() { return &canos_; }
    Timer* TimeToReplay() const { return replay_; }
    AnimationPlayer* BackAnim() { return &back_anim_; }
    Mundo& mundo() { return mundo_; }

signals:
    void estado_changed();
    void pontos_changed();
    void pontuacao_max_changed();
    void dica_changed();
    void play_sound(const QString& name);

private:
    void set_estado(int e);
    // The hint goes at the first flap, or at a loss.
    void esconde_dica();

    int estado_ = JOGANDO;
    int pontos_ = 0;
    int pontuacao_max_ = 0;
    int recorde_anterior_ = 0;
    bool dica_ = true;
    AnimationPlayer back_anim_;
    Timer* replay_;
    // The world goes last: the bodies below are destroyed into it.
    Mundo mundo_;
    std::unique_ptr<felpudo> felpudo_;
    std::unique_ptr<gerador> gerador_;
    Lista_canos canos_;
};
