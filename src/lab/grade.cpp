#include "lab/grade.h"

#include <QQuickWindow>
#include <QSGRectangleNode>
#include <cmath>

Grade::Grade(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents, true); }

void Grade::mudou() {
    update();
    emit changed();
}

void Grade::set_passo(qreal v) {
    if (v == passo_ || !(v > 0)) return;
    passo_ = v;
    mudou();
}
void Grade::set_inicio_x(qreal v) {
    if (v == inicio_x_) return;
    inicio_x_ = v;
    mudou();
}
void Grade::set_inicio_y(qreal v) {
    if (v == inicio_y_) return;
    inicio_y_ = v;
    mudou();
}
void Grade::set_espessura(qreal v) {
    if (v == espessura_ || v < 0) return;
    espessura_ = v;
    mudou();
}
void Grade::set_cor(const QColor& c) {
    if (c == cor_) return;
    cor_ = c;
    mudou();
}

void Grade::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) mudou();
}

namespace {
// Lines from `inicio` every `passo` that start inside [0, tamanho).
int contagem(qreal inicio, qreal passo, qreal tamanho) {
    if (tamanho <= 0 || inicio >= tamanho) return 0;
    const qreal primeiro = inicio < 0 ? inicio + std::ceil(-inicio / passo) * passo : inicio;
    return primeiro >= tamanho ? 0 : int(std::floor((tamanho - primeiro - 1e-9) / passo)) + 1;
}
qreal primeiro(qreal inicio, qreal passo) { return inicio < 0 ? inicio + std::ceil(-inicio / passo) * passo : inicio; }
}  // namespace

int Grade::verticais() const { return contagem(inicio_x_, passo_, width()); }
int Grade::horizontais() const { return contagem(inicio_y_, passo_, height()); }

QList<QRectF> Grade::linhas() const {
    QList<QRectF> out;
    const qreal x0 = primeiro(inicio_x_, passo_), y0 = primeiro(inicio_y_, passo_);
    for (int i = 0, n = verticais(); i < n; ++i) out << QRectF(x0 + i * passo_, 0, espessura_, height());
    for (int i = 0, n = horizontais(); i < n; ++i) out << QRectF(0, y0 + i * passo_, width(), espessura_);
    return out;
}

QSGNode* Grade::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    const QList<QRectF> rects = linhas();
    if (rects.isEmpty() || cor_.alpha() == 0) {
        delete old;
        return nullptr;
    }
    QSGNode* root = old ? old : new QSGNode;
    // As many rectangle nodes as lines, reused from the last frame.
    int n = root->childCount();
    while (n > rects.size()) {
        QSGNode* last = root->lastChild();
        root->removeChildNode(last);
        delete last;
        --n;
    }
    while (n < rects.size()) {
        root->appendChildNode(window()->createRectangleNode());
        ++n;
    }
    QSGNode* c = root->firstChild();
    for (const QRectF& r : rects) {
        auto* node = static_cast<QSGRectangleNode*>(c);
        node->setRect(r);
        node->setColor(cor_);
        c = c->nextSibling();
    }
    return root;
}
