#include "tela_medicao.h"

#include "core/app_state.h"
#include "lab_settings.h"
#include "platform/loop.h"

Tela_medicao::Tela_medicao(const Context& c, const Arranjo& arranjo, const QString& video_url)
    : Screen(c),
      arranjo_(arranjo),
      video_url_(video_url),
      verm_(input(), ponteiraP::grupo_verm, this),
      preta_(input(), ponteiraP::grupo_preta, this),
      timer_video_(make_timer(lab_settings::video_segundos, true)) {
    verm_.set_pos(arranjo.suporte_verm);
    preta_.set_pos(arranjo.suporte_preta);
    connect(timer_video_, &Timer::timeout, this, [this] { anim_.play(QStringLiteral("video_out")); });
}

void Tela_medicao::opened() {
    if (const auto textos = textos_condicao()) {
        condicao_textos_ = *textos;
        condicao_titulo_ = condicao_textos_.value(0);
        emit condicao_changed();
    }
    app().banne_inf();
    abre_medidor();
    timer_video_->start();
    aberta_ = true;
    atualiza_cabos();
}

void Tela_medicao::process(double) {
    if (!aberta_) return;
    move_medidor();
    verm_.process();
    preta_.process();
    atualiza_cabos();
}

void Tela_medicao::atualiza_cabos() {
    // Red first, then black; each from the probe's lead point to its jack.
    const QPointF agora[4] = {verm_.ponta_na_tela(), jack_positivo(), preta_.ponta_na_tela(), jack_negativo()};
    bool mudou = false;
    for (int i = 0; i < 4; ++i) {
        if (agora[i] != cabos_[i]) {
            cabos_[i] = agora[i];
            mudou = true;
        }
    }
    // A still bench draws nothing new.
    if (mudou) emit cabos_changed();
}

int Tela_medicao::adiciona_terminal(const QString& nome, const QStringList& aceita) {
    terminais_.push_back({nome, aceita, 0});
    return int(terminais_.size()) - 1;
}

int Tela_medicao::indice_de(const QString& nome) const {
    for (std::size_t i = 0; i < terminais_.size(); ++i)
        if (terminais_[i].nome == nome) return int(i);
    return -1;
}

int Tela_medicao::contato(const QString& terminal) const {
    const int i = indice_de(terminal);
    return i < 0 ? -1 : flag(i);
}

QVariantMap Tela_medicao::contatos() const {
    QVariantMap m;
    for (const Terminal& t : terminais_) m.insert(t.nome, t.flag);
    return m;
}

void Tela_medicao::set_flag(int terminal, int valor) {
    Terminal& t = terminais_[std::size_t(terminal)];
    if (t.flag == valor) return;
    t.flag = valor;
    emit contatos_changed();
}

bool Tela_medicao::aceita(int terminal, const QStringList& groups) const {
    for (const QString& g : terminais_[std::size_t(terminal)].aceita)
        if (groups.contains(g)) return true;
    return false;
}

void Tela_medicao::area_entered(const QString& terminal, const QStringList& groups) {
    const int i = indice_de(terminal);
    if (i >= 0) inicio_contato(i, groups);
}

void Tela_medicao::area_exited(const QString& terminal, const QStringList& groups) {
    const int i = indice_de(terminal);
    if (i >= 0) fim_contato(i, groups);
}

void Tela_medicao::inicio_contato(int terminal, const QStringList& groups) {
    if (!aceita(terminal, groups)) return;
    set_flag(terminal, 1);
    leitura();
}

void Tela_medicao::fim_contato(int terminal, const QStringList&) {
    set_flag(terminal, 0);
    ajustes_scala();
}

void Tela_medicao::fechar_video_released() {
    timer_video_->stop();
    anim_.play(QStringLiteral("video_out"));
}

void Tela_medicao::link_video_released() { open_url(video_url_); }

void Tela_medicao::condicao_activated(int entrada) { condicao_escolhida(entrada); }
