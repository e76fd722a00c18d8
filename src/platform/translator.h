#pragma once
// Texts by key in one of six locales, switched at run time; English fills every gap.
#include <QLocale>
#include <QObject>
#include <QStringList>
#include <QTranslator>
#include <memory>

class QQmlEngine;

class Translator : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString locale READ locale NOTIFY locale_changed)
public:
    explicit Translator(QObject* parent = nullptr);
    ~Translator() override;

    static const QStringList& codes();
    static bool known(const QString& code) { return codes().contains(code); }
    // The nearest of the six to a platform locale, else English.
    static QString nearest(const QLocale& locale);

    // Unknown codes give English; every QML text is taken again at once.
    void set_locale(const QString& code);
    QString locale() const { return locale_; }
    void set_engine(QQmlEngine* engine) { engine_ = engine; }

signals:
    void locale_changed();

private:
    std::unique_ptr<QTranslator> base_;
    std::unique_ptr<QTranslator> current_;
    QString locale_;
    QQmlEngine* engine_ = nullptr;
};
