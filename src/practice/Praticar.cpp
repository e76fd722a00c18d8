#include "Praticar.h"

#include "core/app_state.h"
#include "benches/medicoes_transistor.h"
#include "lab/tela_medicao.h"
#include "platform/navigator.h"
#include "platform/numbers.h"
#include "platform/translator.h"

#include <QRegularExpression>

Praticar::Praticar(const Context& c)
    : Screen(c), progresso_(Progresso::ao_lado_de(c.app->storage().path())) {}

Praticar::~Praticar() = default;

void Praticar::opened() {
    progresso_.carrega();
    app().banne_inf();
    emit progresso_changed();
}

void Praticar::leaving() {
    if (bancada_) bancada_->leaving();
}

void Praticar::process(double dt) {
    if (bancada_ && aberta_) bancada_->process(dt);
}

void Praticar::physics_process(double dt) {
    if (bancada_ && aberta_) bancada_->physics_process(dt);
}

void Praticar::back_key() {
    if (bancada_)
        encerra();
    else
        Screen::back_key();
}

QVariantList Praticar::missoes() const {
    QVariantList out;
    for (const missoes::Missao& m : missoes::todas()) {
        const auto& r = progresso_.de(QString::fromLatin1(m.id));
        out << QVariantMap{{QStringLiteral("nome"), QStringLiteral("missao_") + QLatin1String(m.id)},
                           {QStringLiteral("titulo"), qtTrId(m.nome)},
                           {QStringLiteral("feita"), r.feita},
                           {QStringLiteral("melhor"), r.melhor_sequencia}};
    }
    return out;
}

QObject* Praticar::bancada() const { return bancada_.get(); }

QString Praticar::titulo_missao() const { return missao_ ? qtTrId(missao_->nome) : QString(); }

QString Praticar::pergunta() const { return missao_ ? qtTrId(missoes::pergunta(*missao_)) : QString(); }

QVariantList Praticar::respostas() const {
    QVariantList out;
    if (!missao_) return out;
    for (const QString& nome : missoes::respostas(*missao_)) {
        const char* chave = nome == missoes::resposta_bom         ? "pratica_resposta_bom"
                            : nome == missoes::resposta_queimado ? missao_->queimado
                            : nome == missoes::resposta_dentro   ? "pratica_resposta_dentro"
                            : nome == missoes::resposta_fora     ? "pratica_resposta_fora"
                            : nome == missoes::resposta_npn      ? "pratica_resposta_npn"
                            : nome == missoes::resposta_pnp      ? "pratica_resposta_pnp"
                                                                  : "pratica_resposta_curto";
        out << QVariantMap{{QStringLiteral("nome"), nome}, {QStringLiteral("texto"), qtTrId(chave)}};
    }
    return out;
}

void Praticar::missao_released(const QString& nome) {
    if (!nome.startsWith(QLatin1String("missao_"))) return;
    if (const missoes::Missao* m = missoes::por_id(nome.mid(7))) comeca(*m);
}

void Praticar::comeca(const missoes::Missao& m) {
    const Page_kind* k = nav().kind(QString::fromLatin1(m.bancada));
    if (!k || !k->make) return;
    std::unique_ptr<Page> page(k->make());
    auto* tela = qobject_cast<Tela_medicao*>(page.get());
    if (!tela) return;
    const missoes::Oculto o = missoes::sorteia(m, random());
    if (!missoes::aplica(m, o, *tela)) return;
    page.release();
    encerra();
    if (missao_ != &m) sequencia_ = 0;
    missao_ = &m;
    oculto_ = o;
    bancada_.reset(tela);
    if (auto* tr = qobject_cast<medicoes_transistor*>(tela); tr && m.tipo == missoes::Tipo::pernas)
        connect(tr, &medicoes_transistor::perna_escolhida, this,
                [this](int i) { perna_released(QStringLiteral("perna_%1").arg(i + 1)); });
    layout_ = k->layout;
    respondida_ = false;
    certa_ = false;
    base_ = -1;
    resultado_.clear();
    emit rodada_changed();
    emit resposta_changed();
    // Without a layout (logic tests) the bench opens at once.
    if (layout_.isEmpty()) bancada_pronta();
}

void Praticar::bancada_pronta() {
    if (!bancada_ || aberta_) return;
    aberta_ = true;
    bancada_->opened();
    // The round starts at the bench: the tutorial is a bench's, not a question's.
    bancada_->fechar_video_released();
}

void Praticar::encerra() {
    if (!bancada_) return;
    if (codigo_aberto_) {
        codigo_aberto_ = false;
        emit codigo_changed();
    }
    bancada_->leaving();
    // The layout lets go of the bench first; the bench goes once it is gone.
    std::unique_ptr<Tela_medicao> velha = std::move(bancada_);
    aberta_ = false;
    layout_.clear();
    emit rodada_changed();
    velha.release()->deleteLater();
}

void Praticar::resposta_released(const QString& nome) {
    if (!pode_responder() || !missoes::respostas(*missao_).contains(nome)) return;
    certa_ = nome == missoes::resposta_certa(*missao_, oculto_) &&
             (!com_pernas() || base_ == missoes::base(oculto_));
    respondida_ = true;
    sequencia_ = certa_ ? sequencia_ + 1 : 0;
    resultado_ = qtTrId(certa_ ? "pratica_certo" : "pratica_errado") + QLatin1Char(' ') +
                 missoes::texto_explicacao(*missao_, oculto_, writes_decimal_comma(translator().locale()));
    progresso_.guarda(QString::fromLatin1(missao_->id), certa_, sequencia_, app());
    emit resposta_changed();
    emit progresso_changed();
}

void Praticar::de_novo_released() {
    if (missao_ && respondida_) comeca(*missao_);
}

void Praticar::sair_released() { encerra(); }

void Praticar::perna_released(const QString& nome) {
    if (!com_pernas() || respondida_ || !nome.startsWith(QLatin1String("perna_"))) return;
    const int n = nome.mid(6).toInt();
    if (n < 1 || n > 3) return;
    base_ = n - 1;
    emit resposta_changed();
}

void Praticar::codigo_cores_released() {
    if (!com_codigo()) return;
    codigo_aberto_ = !codigo_aberto_;
    emit codigo_changed();
}

QVariantList Praticar::legenda() const {
    static const char* const expoentes[] = {"\u2070", "\u00B9", "\u00B2", "\u00B3", "\u2074",
                                            "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
    QVariantList out;
    for (const missoes::Cor& c : missoes::cores()) {
        const QString mult = QStringLiteral("\u00D710") + QString::fromUtf8(c.potencia < 0 ? "\u207B" : "") +
                             QString::fromUtf8(expoentes[std::abs(c.potencia)]);
        const QString tol = c.tolerancia > 0 ? QStringLiteral("\u00B1") + num_text(c.tolerancia) + QStringLiteral(" %") : QString();
        out << QVariantMap{{QStringLiteral("cor"), QString::fromLatin1(c.cor)},
                           {QStringLiteral("nome"), qtTrId(c.nome)},
                           {QStringLiteral("digito"), c.digito >= 0 ? QString::number(c.digito) : QString()},
                           {QStringLiteral("multiplicador"), mult},
                           {QStringLiteral("tolerancia"), tol},
                           {QStringLiteral("falada"), QStringList{qtTrId(c.nome), c.digito >= 0 ? QString::number(c.digito) : QString(), mult, tol}
                                                           .filter(QRegularExpression(QStringLiteral("."))).join(QStringLiteral(", "))}};
    }
    return out;
}
