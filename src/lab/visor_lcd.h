#pragma once
// The glass of a seven-segment LCD, painted as one item: one cell per entry of `segmentos` (bits
// a..g, then the point), unlit segments faint, each cell leaning forward like a handheld meter's.
// One painted item in place of a hundred small rectangles makes a bench quicker to open, and a
// new reading repaints only the glass.
#include <QColor>
#include <QQuickPaintedItem>
#include <QVariantList>
#include <vector>

class Visor_lcd : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(QVariantList segmentos READ segmentos WRITE set_segmentos NOTIFY segmentos_changed)
    Q_PROPERTY(qreal alto READ alto WRITE set_alto NOTIFY forma_changed)
    Q_PROPERTY(qreal espaco READ espaco WRITE set_espaco NOTIFY forma_changed)
    Q_PROPERTY(QColor tinta READ tinta WRITE set_tinta NOTIFY forma_changed)
    // Room painted around the cells' box for the lean and the last cell's point.
    Q_PROPERTY(qreal margem READ margem NOTIFY forma_changed)
public:
    explicit Visor_lcd(QQuickItem* parent = nullptr);

    QVariantList segmentos() const;
    void set_segmentos(const QVariantList& s);
    qreal alto() const { return alto_; }
    void set_alto(qreal a);
    qreal espaco() const { return espaco_ < 0 ? alto_ * 0.17 : espaco_; }
    void set_espaco(qreal e);
    QColor tinta() const { return tinta_; }
    void set_tinta(const QColor& c);
    qreal margem() const { return alto_ * 0.2; }

    // The cells' box, as a row of cells `alto` high would take.
    qreal largura_celulas() const;
    void paint(QPainter* painter) override;

signals:
    void segmentos_changed();
    void forma_changed();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void updatePolish() override;

private:
    void forma();
    std::vector<int> bits_;
    qreal alto_ = 60;
    qreal espaco_ = -1;
    QColor tinta_ = QColor(0x1c, 0x21, 0x1b);
    QMetaObject::Connection janela_w_, janela_h_;
};
