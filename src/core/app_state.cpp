#include "app_state.h"

#include "platform/loop.h"
#include "platform/navigator.h"
#include "platform/input.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/translator.h"

#include <QLocale>
#include <cmath>
#include <limits>

static QVariantMap defaults() {
    return {{"highscore", 0}, {"fase", 0}, {"idioma", QStringLiteral("en")}};
}

// A stored whole number, or nullopt when the entry is missing, not a number or not whole.
static std::optional<int> whole_entry(const QVariantMap& d, const char* key) {
    const QVariant v = d.value(QString::fromLatin1(key));
    if (!v.isValid()) return std::nullopt;
    const auto t = v.typeId();
    if (t != QMetaType::Int && t != QMetaType::LongLong && t != QMetaType::Double && t != QMetaType::UInt &&
        t != QMetaType::ULongLong)
        return std::nullopt;
    const double x = v.toDouble();
    if (!std::isfinite(x) || x != std::floor(x) || x < 0 || x > std::numeric_limits<int>::max()) return std::nullopt;
    return int(x);
}

App_State::App_State(Save_storage storage, Parts parts, QObject* parent)
    : QObject(parent), storage_(std::move(storage)), parts_(parts), dict_(defaults()) {}

void App_State::start() {
    // Only a held key has anything to poll, and held input keeps the Loop awake by itself.
    parts_.loop.add_fixed_work(this, [this](double) { poll(); }, [] { return false; });
    if (!storage_.exists())
        create_save();
    else
        read();
    if (!idioma_ativo_.isEmpty())
        parts_.translator.set_locale(idioma_ativo_);
    else
        parts_.translator.set_locale(Translator::nearest(QLocale::system()));
}

void App_State::create_save() {
    dict_ = defaults();
    write(QStringLiteral("criou file"));
}

void App_State::write(const QString& done) {
    // A failed write leaves the old file as it was; the learner plays on, and the console says why
    // rather than claiming a save that did not happen.
    QString why;
    console_line(storage_.write(dict_, &why) ? done : QStringLiteral("nao salvou file: ") + why);
}

void App_State::read() {
    console_line(QStringLiteral("leu file"));
    const auto read = storage_.read();
    if (!read) {
        // Keep the unreadable file beside a fresh one rather than losing it silently. Where it cannot
        // be moved aside (a read-only folder, a folder in its place) it stays as it is, and the run
        // goes on with the defaults.
        if (storage_.keep_aside())
            create_save();
        else
            dict_ = defaults();
        return;
    }
    dict_ = *read;
    fase_completada_ = whole_entry(dict_, "fase").value_or(0);
    const QVariant lang = dict_.value(QStringLiteral("idioma"));
    idioma_ativo_.clear();
    if (lang.typeId() == QMetaType::QString && Translator::known(lang.toString())) idioma_ativo_ = lang.toString();
    pontuacao_ = whole_entry(dict_, "highscore").value_or(0);
    emit changed();
}

void App_State::save() {
    dict_.insert(QStringLiteral("fase"), fase_completada_);
    dict_.insert(QStringLiteral("idioma"), idioma_ativo_);
    dict_.insert(QStringLiteral("highscore"), pontuacao_);
    write(QStringLiteral("salvou file"));
}

void App_State::set_idioma_ativo(const QString& code) {
    const QString c = Translator::known(code) ? code : QString();
    if (c == idioma_ativo_) return;
    idioma_ativo_ = c;
    emit changed();
}

void App_State::set_pontuacao(int v) {
    if (v == pontuacao_) return;
    pontuacao_ = v;
    emit changed();
}

void App_State::set_fase_completada(int v) {
    if (v < 0 || v == fase_completada_) return;
    fase_completada_ = v;
    emit changed();
}

void App_State::poll() {
    tecla_ = parts_.input.is_pressed(QStringLiteral("voltar"));
    if (tecla_) parts_.navigator.change_to(QStringLiteral("Menu_princ"));
}

void App_State::banne_inf() {
    if (!parts_.ads) return;
    parts_.ads->init(QString::number(quintptr(this)), settings::ads_banner_unit, settings::ads_interstitial_unit);
    parts_.ads->show_banner();
}

void App_State::interstitial() {
    if (!parts_.ads) return;
    parts_.ads->init(QString::number(quintptr(this)), settings::ads_banner_unit, settings::ads_interstitial_unit);
    parts_.ads->show_interstitial();
}
