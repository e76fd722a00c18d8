#pragma once
// Outside services behind interfaces, so that tests and scripts give recorders.
#include <QList>
#include <QStringList>
#include <QString>
#include <QUrl>

class Browser {
public:
    virtual ~Browser() = default;
    virtual void open(const QUrl& url) = 0;
};

// The system's web browser.
class Desktop_browser final : public Browser {
public:
    void open(const QUrl& url) override;
};

class Recording_browser final : public Browser {
public:
    void open(const QUrl& url) override { opened << url; }
    QList<QUrl> opened;
};

// A mobile advertising service. Where the platform has none, the app holds no instance at all.
class Ads {
public:
    virtual ~Ads() = default;
    virtual void init(const QString& instance, const QString& banner_unit, const QString& interstitial_unit) = 0;
    virtual void show_banner() = 0;
    virtual void show_interstitial() = 0;
};

class Recording_ads final : public Ads {
public:
    void init(const QString& instance, const QString& banner, const QString& interstitial) override {
        ++inits;
        last_instance = instance;
        last_banner_unit = banner;
        last_interstitial_unit = interstitial;
    }
    void show_banner() override {
        ++banners;
        calls << QStringLiteral("banner");
    }
    void show_interstitial() override {
        ++interstitials;
        calls << QStringLiteral("interstitial");
    }
    int inits = 0, banners = 0, interstitials = 0;
    QStringList calls;  // in the order they came
    QString last_instance, last_banner_unit, last_interstitial_unit;
};

// A diagnostic line on the console (stdout), never shown to the learner.
void console_line(const QString& line);
