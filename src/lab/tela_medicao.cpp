/*
 * Turns overlap reports of contact areas into one 0 or 1 flag per terminal and runs the bench's
 * hooks on them, while each frame moves the meter, the probes and the leads. A report updates the
 * counts per area, then the masks and the flag, then calls the hooks. The check for two tips on
 * one terminal comes last, so that a short replaces what the bench has just written. Terminals are
 * known by their index in terminais_, and a report for an undeclared name is dropped. Frames do
 * nothing until opened() has run.
 */
#include "tela_medicao.h"

#include "core/app_state.h"
#include "lab_settings.h"
#include "platform/loop.h"

#include <algorithm>

Tela_medicao::Tela_medicao(const Context& c, const Arranjo& arranjo, const QString& video_url)
    : Screen(c),
      arranjo_(arranjo),
      video_url_(video_url),
      verm_(input(), ponteiraP::grupo_verm, this),
      preta_(input(), ponteiraP::grupo_preta, this),
      timer_video_(make_timer(lab_settings::video_segundos, true)) {
    verm_.set_pos(arranjo.suporte_verm);
    preta_.set_pos(arranjo.suporte_preta);
    // Connected after the probes are placed, so this first placement raises no lugares_changed.
    connect(&verm_, &Arrastavel::pos_changed, this, &Tela_medicao::lugares_changed);
    connect(&preta_, &Arrastavel::pos_changed, this, &Tela_medicao::lugares_changed);
    connect(timer_video_, &Timer::timeout, this, [this] { anim_.play(QStringLiteral("video_out")); });
}

void Tela_medicao::opened() {
    // This hook and abre_medidor() are virtual: called from this class's constructor, they would
    // not reach the bench's own versions.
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
    // The meter and probes move before the leads are compared, so the leads follow within the same
    // frame.
    move_medidor();
    verm_.process();
    preta_.process();
    atualiza_cabos();
}

std::array<QPointF, 4> Tela_medicao::lugares_cabos() const {
    return {verm_.ponta_na_tela(), jack_positivo(), preta_.ponta_na_tela(), jack_negativo()};
}

// After the first read this gives the stored ends, so a later move shows here only once
// atualiza_cabos() has run.
QPointF Tela_medicao::cabo(int i) const {
    if (!cabos_lidos_) {
        cabos_ = lugares_cabos();
        cabos_lidos_ = true;
    }
    return cabos_[std::size_t(i)];
}

void Tela_medicao::atualiza_cabos() {
    // Red first, then black; each from the probe's lead point to its jack.
    const std::array<QPointF, 4> agora = lugares_cabos();
    const bool mudou = !cabos_lidos_ || agora != cabos_;
    cabos_ = agora;
    cabos_lidos_ = true;
    // A still bench draws nothing new.
    if (mudou) emit cabos_changed();
}

// Terminals are only ever appended, so the number given stays valid. Names should be unique, since
// indice_de() stops at the first match.
int Tela_medicao::adiciona_terminal(const QString& nome, const QStringList& aceita) {
    Terminal t;
    t.nome = nome;
    t.aceita = aceita;
    terminais_.push_back(std::move(t));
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

// Gives at least one bit: both probe groups give 3, and a list with neither, even an empty one,
// gives 4.
int Tela_medicao::areas_de(const QStringList& groups) {
    int bits = 0;
    if (groups.contains(ponteiraP::grupo_verm)) bits |= area_verm;
    if (groups.contains(ponteiraP::grupo_preta)) bits |= area_preta;
    return bits ? bits : area_outra;
}

void Tela_medicao::recalcula_flag(int terminal) {
    Terminal& t = terminais_[std::size_t(terminal)];
    // Blocking wins over counting: with red counting (1) and black blocking (2), the flag is 0
    // until black leaves.
    const int valor = t.contam != 0 && t.bloqueiam == 0 ? 1 : 0;
    if (t.flag == valor) return;
    t.flag = valor;
    emit contatos_changed();
}

void Tela_medicao::conta(int terminal, const QStringList& groups) {
    Terminal& t = terminais_[std::size_t(terminal)];
    const int bits = areas_de(groups);
    t.contam |= bits;
    // An area sits in at most one of the two masks, so the latest call of conta() or bloqueia()
    // for it decides.
    t.bloqueiam &= ~bits;
    recalcula_flag(terminal);
}

void Tela_medicao::bloqueia(int terminal, const QStringList& groups) {
    Terminal& t = terminais_[std::size_t(terminal)];
    const int bits = areas_de(groups);
    t.bloqueiam |= bits;
    t.contam &= ~bits;
    recalcula_flag(terminal);
}

// Runs neither fim_contato() nor the position step, so the bench must refresh the display itself
// if it needs to.
void Tela_medicao::solta_terminais() {
    for (std::size_t i = 0; i < terminais_.size(); ++i) {
        Terminal& t = terminais_[i];
        t.contam = t.bloqueiam = 0;
        for (int& n : t.toques) n = 0;
        recalcula_flag(int(i));
    }
}

bool Tela_medicao::tocado(int terminal, int areas) const {
    const Terminal& t = terminais_[std::size_t(terminal)];
    for (int k = 0; k < 3; ++k)
        if ((areas >> k) & 1 && t.toques[k] > 0) return true;
    return false;
}

bool Tela_medicao::pontas_juntas() const {
    // Looks at the counts, not the flags, so two tips make a short even on a terminal that accepts
    // only one of them.
    for (const Terminal& t : terminais_)
        if (t.toques[0] > 0 && t.toques[1] > 0) return true;
    return false;
}

void Tela_medicao::confere_pontas() {
    if (pontas_juntas()) mostra_pontas_juntas();
}

bool Tela_medicao::aceita(int terminal, const QStringList& groups) const {
    for (const QString& g : terminais_[std::size_t(terminal)].aceita)
        if (groups.contains(g)) return true;
    return false;
}

// Contacts are counted per area, so a terminal stays touched while any area that counts for
// it still rests there, however the others come and go.
void Tela_medicao::area_entered(const QString& terminal, const QStringList& groups) {
    const int i = indice_de(terminal);
    if (i < 0) return;
    const int bits = areas_de(groups);
    // Counted before the hooks run, and even if inicio_contato() then refuses the area, because
    // tocado() and pontas_juntas() read these counts.
    for (int k = 0; k < 3; ++k)
        if ((bits >> k) & 1) ++terminais_[std::size_t(i)].toques[k];
    inicio_contato(i, groups);
    confere_pontas();
}

void Tela_medicao::area_exited(const QString& terminal, const QStringList& groups) {
    const int i = indice_de(terminal);
    if (i < 0) return;
    Terminal& t = terminais_[std::size_t(i)];
    const int bits = areas_de(groups);
    for (int k = 0; k < 3; ++k) {
        if (!((bits >> k) & 1)) continue;
        // An exit may still arrive after solta_terminais() has zeroed the counts; stopping at 0
        // lets the next entry count as one.
        t.toques[k] = std::max(0, t.toques[k] - 1);
        // If red rests on two areas of one terminal, leaving the first takes its count from 2 to 1
        // and the flag holds; only the second exit clears its bits.
        if (t.toques[k] == 0) {
            t.contam &= ~(1 << k);
            t.bloqueiam &= ~(1 << k);
        }
    }
    recalcula_flag(i);
    fim_contato(i, groups);
    confere_pontas();
}

void Tela_medicao::inicio_contato(int terminal, const QStringList& groups) {
    if (!aceita(terminal, groups)) return;
    conta(terminal, groups);
    leitura();
}

void Tela_medicao::fim_contato(int, const QStringList&) { ajustes_scala(); }

void Tela_medicao::fechar_video_released() {
    // Stopped first, so that the timeout does not play the closing animation again.
    timer_video_->stop();
    anim_.play(QStringLiteral("video_out"));
}

void Tela_medicao::link_video_released() { open_url(video_url_); }

void Tela_medicao::condicao_activated(int entrada) {
    // In practice the condition is the round's, not the learner's to choose.
    if (!pratica_) condicao_escolhida(entrada);
    confere_pontas();
}

void Tela_medicao::set_pratica(bool v) {
    if (v == pratica_) return;
    pratica_ = v;
    emit pratica_changed();
}

void Tela_medicao::lugar_terminal(const QString& terminal, QPointF centro) {
    const int i = indice_de(terminal);
    if (i < 0) return;
    terminais_[std::size_t(i)].centro = centro;
    emit lugares_changed();
}

void Tela_medicao::esquece_lugares() {
    for (Terminal& t : terminais_) t.centro.reset();
    emit lugares_changed();
}

std::optional<int> Tela_medicao::terminal_da_ponta(const ponteiraP& p) const {
    // A probe matches when it was put on the centre, as ponteira_proxima() does. One dragged
    // merely near it counts as off the terminals, so the next key starts from the first terminal.
    for (std::size_t i = 0; i < terminais_.size(); ++i)
        if (terminais_[i].centro && *terminais_[i].centro == p.pos()) return int(i);
    return std::nullopt;
}

void Tela_medicao::ponteira_proxima(const QString& grupo) {
    ponteiraP* p = grupo == verm_.grupo() ? &verm_ : grupo == preta_.grupo() ? &preta_ : nullptr;
    // An unknown group is ignored, and so is a key while the probe is being dragged.
    if (!p || p->arrastando()) return;
    const ponteiraP& outra = p == &verm_ ? preta_ : verm_;
    const std::optional<int> agora = terminal_da_ponta(*p);
    const std::optional<int> ocupado = terminal_da_ponta(outra);
    const QPointF suporte = p == &verm_ ? arranjo_.suporte_verm : arranjo_.suporte_preta;
    // From the holder, or anywhere off the terminals, to the first terminal.
    const int n = int(terminais_.size());
    int i = agora ? *agora + 1 : 0;
    // With three placed terminals, red on 0 and black on 1, red skips 1 and lands on 2; the next
    // key finds none left and returns it to its holder. If the other probe is on no terminal,
    // ocupado is empty and differs from each i.
    for (; i < n; ++i)
        if (terminais_[std::size_t(i)].centro && i != ocupado) break;
    p->set_pos(i < n ? *terminais_[std::size_t(i)].centro : suporte);
    atualiza_cabos();
}

QString Tela_medicao::falada(const ponteiraP& p, const QString& nome) const {
    const QPointF suporte = &p == &verm_ ? arranjo_.suporte_verm : arranjo_.suporte_preta;
    QString onde;
    if (const auto t = terminal_da_ponta(p))
        onde = qtTrId("ponteira_no_terminal").arg(*t + 1).arg(terminais_.size());
    else if (p.pos() == suporte)
        onde = qtTrId("ponteira_no_suporte");
    else
        onde = qtTrId("ponteira_na_bancada");
    return qtTrId("ponteira_falada").arg(nome, onde);
}
