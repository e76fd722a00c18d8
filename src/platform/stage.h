#pragma once
// Builds screen layouts from QML inside the design-size stage item of the window.
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QUrl>

class QQmlEngine;
class QQmlComponent;
class QQuickItem;

class Stage : public QObject {
    Q_OBJECT
public:
    static constexpr int design_width = 720;
    static constexpr int design_height = 1280;

    Stage(QQmlEngine& engine, QQuickItem* root, QObject* parent = nullptr);

    // The layout gets the logic as its `logic` property; errors are printed and give nullptr.
    QQuickItem* build(const QUrl& layout, QObject* logic);
    QQuickItem* root() const { return root_; }
    QQmlEngine& engine() const { return engine_; }
    QString last_error() const { return error_; }

private:
    QQmlComponent* component(const QUrl& url);
    QQmlEngine& engine_;
    QPointer<QQuickItem> root_;
    QHash<QUrl, QQmlComponent*> cache_;  // each layout compiles once per run
    QString error_;
};
