// The painted LCD glass: each bit lights its own segment, where a seven-segment digit has it.
#include "lab/visor_lcd.h"

#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

// Where the dark pixels of one painted cell lie: their count and their centre.
struct Mancha {
    int pixels = 0;
    QPointF centro;
};

QImage pinta(int bits, qreal alto = 60) {
    Visor_lcd v;
    v.set_alto(alto);
    v.set_segmentos({bits});
    QImage img(int(std::ceil(v.implicitWidth())), int(std::ceil(v.implicitHeight())), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    v.paint(&p);
    return img;
}

Mancha escuros(const QImage& img) {
    Mancha m;
    double sx = 0, sy = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128) {
                ++m.pixels;
                sx += x;
                sy += y;
            }
    if (m.pixels) m.centro = {sx / m.pixels, sy / m.pixels};
    return m;
}

}  // namespace

class Test_visor_lcd : public QObject {
    Q_OBJECT
private slots:
    // One bit at a time: a segment of its own, placed as on a real display (a top, b upper right,
    // c lower right, d bottom, e lower left, f upper left, g middle, then the point low and right).
    void segmentos() {
        Mancha m[8];
        for (int k = 0; k < 8; ++k) {
            m[k] = escuros(pinta(1 << k));
            QVERIFY2(m[k].pixels > 20, qPrintable(QStringLiteral("bit %1 lights nothing").arg(k)));
        }
        enum { a, b, c, d, e, f, g, ponto };
        QVERIFY(m[a].centro.y() < m[g].centro.y() && m[g].centro.y() < m[d].centro.y());
        QVERIFY(m[b].centro.y() < m[c].centro.y() && m[f].centro.y() < m[e].centro.y());
        QVERIFY(m[b].centro.x() > m[f].centro.x() + 15 && m[c].centro.x() > m[e].centro.x() + 15);
        QVERIFY(m[ponto].centro.x() > m[c].centro.x() && m[ponto].centro.y() > m[c].centro.y());
        // The glass leans forward: the upper right segment stands right of the lower one.
        QVERIFY(m[b].centro.x() > m[c].centro.x());
        // Segments do not run into each other: all lit together cover what each covers alone.
        int soma = 0;
        for (const Mancha& s : m) soma += s.pixels;
        QVERIFY(std::abs(escuros(pinta(0xFF)).pixels - soma) < soma / 20);
        // Unlit segments stay faint.
        QCOMPARE(escuros(pinta(0)).pixels, 0);
    }

    // The painted area covers every cell with its lean and point; nothing is cut off at its edges.
    void margens() {
        for (qreal alto : {36.0, 62.0}) {
            const QImage img = pinta(0xFF, alto);
            for (int y = 0; y < img.height(); ++y) {
                QCOMPARE(qGray(img.pixel(0, y)), 255);
                QCOMPARE(qGray(img.pixel(img.width() - 1, y)), 255);
            }
        }
    }

    // The box a layout places matches the row of cells it shows.
    void tamanho() {
        Visor_lcd v;
        v.set_alto(50);
        v.set_segmentos({0, 0, 0});
        QCOMPARE(v.largura_celulas(), 3 * 50 * 0.56 + 2 * 50 * 0.17);
        v.set_espaco(3);
        QCOMPARE(v.largura_celulas(), 3 * 50 * 0.56 + 2 * 3.0);
        QCOMPARE(v.implicitWidth(), v.largura_celulas() + 2 * v.margem());
    }
};

QTEST_MAIN(Test_visor_lcd)
#include "test_visor_lcd.moc"
