#include "lab/visor_lcd.h"

#include <QPainter>
#include <QQuickWindow>
#include <algorithm>
#include <cmath>

Visor_lcd::Visor_lcd(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    forma();
}

QVariantList Visor_lcd::segmentos() const {
    QVariantList out;
    for (int b : bits_) out << b;
    return out;
}

void Visor_lcd::set_segmentos(const QVariantList& s) {
    std::vector<int> bits;
    bits.reserve(std::size_t(s.size()));
    for (const QVariant& v : s) bits.push_back(v.toInt());
    if (bits == bits_) return;
    const bool outra_contagem = bits.size() != bits_.size();
    bits_ = std::move(bits);
    if (outra_contagem) forma();
    update();
    emit segmentos_changed();
}

void Visor_lcd::set_alto(qreal a) {
    if (a == alto_ || !(a > 0)) return;
    alto_ = a;
    forma();
}

void Visor_lcd::set_espaco(qreal e) {
    if (e == espaco_) return;
    espaco_ = e;
    forma();
}

void Visor_lcd::set_tinta(const QColor& c) {
    if (c == tinta_) return;
    tinta_ = c;
    update();
    emit forma_changed();
}

qreal Visor_lcd::largura_celulas() const {
    const qreal n = qreal(bits_.size());
    return n > 0 ? n * alto_ * 0.56 + (n - 1) * espaco() : 0;
}

void Visor_lcd::forma() {
    setImplicitSize(largura_celulas() + 2 * margem(), alto_ + 2 * margem());
    polish();
    update();
    emit forma_changed();
}

// The texture follows the pixels the glass covers on the screen (the stage is scaled to the
// window), so the segments stay sharp on any screen.
void Visor_lcd::updatePolish() {
    if (!window() || width() <= 0 || height() <= 0) return;
    const QRectF na_tela = mapRectToScene(QRectF(0, 0, width(), height()));
    const qreal escala = std::max<qreal>(0.05, na_tela.width() / width()) * window()->effectiveDevicePixelRatio();
    const QSize tamanho(int(std::ceil(width() * escala)), int(std::ceil(height() * escala)));
    if (tamanho != textureSize()) setTextureSize(tamanho);
}

void Visor_lcd::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickPaintedItem::itemChange(change, data);
    if (change == ItemSceneChange) {
        disconnect(janela_w_);
        disconnect(janela_h_);
        if (data.window) {
            janela_w_ = connect(data.window, &QWindow::widthChanged, this, [this] { polish(); });
            janela_h_ = connect(data.window, &QWindow::heightChanged, this, [this] { polish(); });
        }
        polish();
    } else if (change == ItemDevicePixelRatioHasChanged) {
        polish();
    }
}

void Visor_lcd::paint(QPainter* p) {
    const qreal t = std::max<qreal>(2, alto_ * 0.115);
    const qreal largo = alto_ * 0.56;
    const qreal meia = (alto_ - t) / 2;
    // a..g: where each segment stands in its cell.
    const QRectF seg[7] = {
        {t * 0.6, 0, largo - 1.2 * t, t},
        {largo - t, t * 0.6, t, meia - 0.2 * t},
        {largo - t, meia + t * 0.6, t, meia - 0.2 * t},
        {t * 0.6, 2 * meia, largo - 1.2 * t, t},
        {0, meia + t * 0.6, t, meia - 0.2 * t},
        {0, t * 0.6, t, meia - 0.2 * t},
        {t * 0.6, meia, largo - 1.2 * t, t},
    };
    const QRectF ponto(largo + espaco() * 0.18, alto_ - t, t, t);
    QColor apagado = tinta_;
    apagado.setAlphaF(0.07f);
    p->setPen(Qt::NoPen);
    for (std::size_t i = 0; i < bits_.size(); ++i) {
        p->save();
        p->translate(margem() + qreal(i) * (largo + espaco()), margem());
        p->setTransform(QTransform(1, 0, -0.09, 1, 0.09 * alto_, 0), true);  // the lean
        for (int k = 0; k < 8; ++k) {
            p->setBrush((bits_[i] >> k) & 1 ? tinta_ : apagado);
            p->drawRoundedRect(k < 7 ? seg[k] : ponto, t / 2, t / 2);
        }
        p->restore();
    }
}
