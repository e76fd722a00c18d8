#include "stage.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

Stage::Stage(QQmlEngine& engine, QQuickItem* root, QObject* parent)
    : QObject(parent), engine_(engine), root_(root) {}

QQmlComponent* Stage::component(const QUrl& url) {
    auto it = cache_.find(url);
    if (it != cache_.end()) return it.value();
    auto* c = new QQmlComponent(&engine_, url, QQmlComponent::PreferSynchronous, this);
    cache_.insert(url, c);
    return c;
}

QQuickItem* Stage::build(const QUrl& layout, QObject* logic) {
    error_.clear();
    QQmlComponent* c = component(layout);
    if (c->isError()) {
        error_ = c->errorString();
        qWarning("%s", qPrintable(error_));
        return nullptr;
    }
    QObject* obj = c->createWithInitialProperties({{QStringLiteral("logic"), QVariant::fromValue(logic)}});
    auto* item = qobject_cast<QQuickItem*>(obj);
    if (!item) {
        error_ = c->errorString();
        qWarning("Layout %s did not build: %s", qPrintable(layout.toString()), qPrintable(error_));
        delete obj;
        return nullptr;
    }
    item->setParentItem(root_);
    item->setParent(root_);
    item->setSize(QSizeF(design_width, design_height));
    return item;
}
