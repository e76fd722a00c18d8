#pragma once
// A printed grid: vertical lines every `passo` from `inicio_x`, horizontal ones every `passo` from
// `inicio_y`, `espessura` wide, in `cor`, over the item's area. Drawn as scene-graph rectangles
// made here, without a QML item per line: the bench mat's fifty lines were a quarter of the time a
// bench took to open.
#include <QColor>
#include <QQuickItem>

class Grade : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(qreal passo READ passo WRITE set_passo NOTIFY changed)
    Q_PROPERTY(qreal inicio_x READ inicio_x WRITE set_inicio_x NOTIFY changed)
    Q_PROPERTY(qreal inicio_y READ inicio_y WRITE set_inicio_y NOTIFY changed)
    Q_PROPERTY(qreal espessura READ espessura WRITE set_espessura NOTIFY changed)
    Q_PROPERTY(QColor cor READ cor WRITE set_cor NOTIFY changed)
    // How many lines each way, for a layout or a test to read.
    Q_PROPERTY(int verticais READ verticais NOTIFY changed)
    Q_PROPERTY(int horizontais READ horizontais NOTIFY changed)
public:
    explicit Grade(QQuickItem* parent = nullptr);

    qreal passo() const { return passo_; }
    void set_passo(qreal v);
    qreal inicio_x() const { return inicio_x_; }
    void set_inicio_x(qreal v);
    qreal inicio_y() const { return inicio_y_; }
    void set_inicio_y(qreal v);
    qreal espessura() const { return espessura_; }
    void set_espessura(qreal v);
    QColor cor() const { return cor_; }
    void set_cor(const QColor& c);
    int verticais() const;
    int horizontais() const;

    // The lines, in the item's coordinates: verticals first, left to right, then horizontals.
    QList<QRectF> linhas() const;

signals:
    void changed();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    void mudou();
    qreal passo_ = 40;
    qreal inicio_x_ = 0;
    qreal inicio_y_ = 0;
    qreal espessura_ = 1;
    QColor cor_ = Qt::white;
};
