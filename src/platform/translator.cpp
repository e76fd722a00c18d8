#include "translator.h"

#include <QCoreApplication>
#include <QQmlEngine>

Translator::Translator(QObject* parent) : QObject(parent) {
    base_ = std::make_unique<QTranslator>();
    if (base_->load(QStringLiteral(":/i18n/app_en.qm"))) QCoreApplication::installTranslator(base_.get());
}

Translator::~Translator() {
    if (current_) QCoreApplication::removeTranslator(current_.get());
    QCoreApplication::removeTranslator(base_.get());
}

const QStringList& Translator::codes() {
    static const QStringList c{"en", "pt", "fr_FR", "it_IT", "es_MX", "pl_PL"};
    return c;
}

QString Translator::nearest(const QLocale& locale) {
    switch (locale.language()) {
    case QLocale::Portuguese: return QStringLiteral("pt");
    case QLocale::French: return QStringLiteral("fr_FR");
    case QLocale::Italian: return QStringLiteral("it_IT");
    case QLocale::Spanish: return QStringLiteral("es_MX");
    case QLocale::Polish: return QStringLiteral("pl_PL");
    default: return QStringLiteral("en");
    }
}

void Translator::set_locale(const QString& code) {
    const QString c = known(code) ? code : QStringLiteral("en");
    if (current_) {
        QCoreApplication::removeTranslator(current_.get());
        current_.reset();
    }
    if (c != QLatin1String("en")) {
        auto t = std::make_unique<QTranslator>();
        if (t->load(QStringLiteral(":/i18n/app_%1.qm").arg(c))) {
            QCoreApplication::installTranslator(t.get());
            current_ = std::move(t);
        }
    }
    locale_ = c;
    if (engine_) engine_->retranslate();
    emit locale_changed();
}
