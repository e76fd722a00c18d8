#include "diodo_anim.h"

#include "core/app_state.h"
#include "platform/loop.h"
#include "platform/services.h"
#include "platform/settings.h"

#include <algorithm>
#include <cmath>
#include <numbers>

Trajeto::Trajeto(std::vector<QPointF> pontos) : pontos_(std::move(pontos)) {
    acumulado_.reserve(pontos_.size());
    double soma = 0;
    for (std::size_t i = 0; i < pontos_.size(); ++i) {
        if (i > 0) soma += std::hypot(pontos_[i].x() - pontos_[i - 1].x(), pontos_[i].y() - pontos_[i - 1].y());
        acumulado_.push_back(soma);
    }
}

QPointF Trajeto::ponto(double fracao) const {
    const double alvo = std::clamp(fracao, 0.0, 1.0) * comprimento();
    auto it = std::lower_bound(acumulado_.begin(), acumulado_.end(), alvo);
    if (it == acumulado_.begin()) return pontos_.front();
    if (it == acumulado_.end()) return pontos_.back();
    const std::size_t i = std::size_t(it - acumulado_.begin());
    const double trecho = acumulado_[i] - acumulado_[i - 1];
    const double t = trecho > 0 ? (alvo - acumulado_[i - 1]) / trecho : 0;
    return pontos_[i - 1] + (pontos_[i] - pontos_[i - 1]) * t;
}

eletron::eletron(QString tipo, const Trajeto& trajeto, QPointF origem, quint64 quadro, QObject* parent)
    : QObject(parent), tipo_(std::move(tipo)), trajeto_(trajeto), origem_(origem), quadro_(quadro) {
    pos_ = origem_ + trajeto_.ponto(0);
}

bool eletron::avanca(double dt) {
    progresso_ += diodo_anim::velocidade * dt;
    // 200 steps of 0.005 must end exactly on the 200th, whatever the rounding.
    const bool fim = progresso_ >= 1 - 1e-9;
    pos_ = origem_ + trajeto_.ponto(progresso_);
    emit moved();
    return fim;
}

int Lista_eletrons::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant Lista_eletrons::data(const QModelIndex& index, int role) const {
    if (role != EletronRole || !index.isValid() || index.row() >= count()) return {};
    return QVariant::fromValue<QObject*>(at(index.row()));
}

QHash<int, QByteArray> Lista_eletrons::roleNames() const { return {{EletronRole, "eletron"}}; }

eletron* Lista_eletrons::add(std::unique_ptr<eletron> e) {
    const int row = count();
    beginInsertRows({}, row, row);
    eletrons_.push_back(std::move(e));
    endInsertRows();
    emit count_changed();
    return eletrons_.back().get();
}

void Lista_eletrons::remove(int i) {
    beginRemoveRows({}, i, i);
    // Out of the list first, so that the view lets go of it before it goes.
    std::unique_ptr<eletron> gone = std::move(eletrons_[std::size_t(i)]);
    eletrons_.erase(eletrons_.begin() + i);
    endRemoveRows();
    emit count_changed();
}

void Lista_eletrons::destroy_all() {
    if (eletrons_.empty()) return;
    beginResetModel();
    std::vector<std::unique_ptr<eletron>> gone;
    gone.swap(eletrons_);
    endResetModel();
    emit count_changed();
}

namespace {

constexpr int amostras = 320;

// Two cycles of a wave across the width, its value shaped by `forma` (positive is up).
template <class F>
std::vector<QPointF> onda(F forma) {
    std::vector<QPointF> p;
    p.reserve(amostras + 1);
    for (int i = 0; i <= amostras; ++i) {
        const double f = double(i) / amostras;
        const double s = std::sin(4 * std::numbers::pi * f);
        p.emplace_back(f * diodo_anim::largura, -diodo_anim::amplitude * forma(s));
    }
    return p;
}

QVariantList pontos_de(const Trajeto& t) {
    QVariantList out;
    for (const QPointF& p : t.pontos()) out << p;
    return out;
}

// The start markers, in design units: the left end of each wave's axis.
const QPointF marca_seno{100, 878};
const QPointF marca_pos{100, 1010};
const QPointF marca_neg{100, 1142};

}  // namespace

const Trajeto& diodo_anim::trajeto_seno() {
    static const Trajeto t(onda([](double s) { return s; }));
    return t;
}
const Trajeto& diodo_anim::trajeto_meia_onda_pos() {
    static const Trajeto t(onda([](double s) { return std::max(s, 0.0); }));
    return t;
}
const Trajeto& diodo_anim::trajeto_meia_onda_neg() {
    static const Trajeto t(onda([](double s) { return std::min(s, 0.0); }));
    return t;
}

diodo_anim::diodo_anim(const Context& c)
    : Screen(c), timer_(make_timer(settings::diodo_anim_spawn_seconds, false)) {
    connect(timer_, &Timer::timeout, this, &diodo_anim::gera);
}

void diodo_anim::opened() {
    if (Ads* ads = app().ads()) {
        ads->init(QString::number(quintptr(this)), settings::ads_banner_unit_diodo_anim,
                  settings::ads_interstitial_unit_diodo_anim);
        ads->show_banner();
    }
    timer_->start();
}

void diodo_anim::leaving() {
    timer_->stop();
    eletrons_.destroy_all();
}

void diodo_anim::gera() {
    const quint64 agora = loop().frames();
    eletrons_.add(std::make_unique<eletron>(QStringLiteral("eletron_seno"), trajeto_seno(), marca_seno, agora));
    eletrons_.add(
        std::make_unique<eletron>(QStringLiteral("eletron_meia_onda_pos"), trajeto_meia_onda_pos(), marca_pos, agora));
    eletrons_.add(
        std::make_unique<eletron>(QStringLiteral("eletron_meia_onda_neg"), trajeto_meia_onda_neg(), marca_neg, agora));
}

void diodo_anim::physics_process(double dt) {
    const quint64 agora = loop().frames();
    for (int i = 0; i < eletrons_.count();) {
        eletron* e = eletrons_.at(i);
        if (e->quadro() != agora && e->avanca(dt)) {
            eletrons_.remove(i);
            continue;
        }
        ++i;
    }
}

void diodo_anim::voltar_released() { nav().change_to(QStringLiteral("diodos")); }

QPointF diodo_anim::eletron_seno() const { return marca_seno; }
QPointF diodo_anim::eletron_pos() const { return marca_pos; }
QPointF diodo_anim::eletron_neg() const { return marca_neg; }
QVariantList diodo_anim::curva_seno() const { return pontos_de(trajeto_seno()); }
QVariantList diodo_anim::curva_pos() const { return pontos_de(trajeto_meia_onda_pos()); }
QVariantList diodo_anim::curva_neg() const { return pontos_de(trajeto_meia_onda_neg()); }
