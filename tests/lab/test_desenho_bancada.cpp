// The benches' drawn parts made in C++: the painted LCD glass (each bit lights its own segment,
// where a seven-segment digit has it) and the mat's printed grid.
#include "lab/grade.h"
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

class Test_desenho_bancada : public QObject {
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

    // The mat's grid: lines every step from the first offset, only those that start inside.
    void grade_data() {
        QTest::addColumn<QSizeF>("tamanho");
        QTest::addColumn<qreal>("inicio_x");
        QTest::addColumn<qreal>("inicio_y");
        QTest::addColumn<int>("verticais");
        QTest::addColumn<int>("horizontais");
        QTest::addColumn<qreal>("ultima_x");  // the last vertical line's x
        // The bench mat: 720 x 1140 from the header down, lines at 20, 60, ... as printed.
        QTest::newRow("mat") << QSizeF(720, 1140) << 20.0 << 20.0 << 18 << 28 << 700.0;
        QTest::newRow("line on the far edge is out") << QSizeF(80, 80) << 0.0 << 0.0 << 2 << 2 << 40.0;
        QTest::newRow("offset before the area") << QSizeF(100, 50) << -30.0 << 10.0 << 3 << 1 << 90.0;
        QTest::newRow("offset past the area") << QSizeF(100, 50) << 120.0 << 60.0 << 0 << 0 << -1.0;
        QTest::newRow("no area") << QSizeF(0, 0) << 0.0 << 0.0 << 0 << 0 << -1.0;
    }
    void grade() {
        QFETCH(QSizeF, tamanho);
        QFETCH(qreal, inicio_x);
        QFETCH(qreal, inicio_y);
        QFETCH(int, verticais);
        QFETCH(int, horizontais);
        QFETCH(qreal, ultima_x);
        Grade g;
        g.setSize(tamanho);
        g.set_passo(40);
        g.set_inicio_x(inicio_x);
        g.set_inicio_y(inicio_y);
        QCOMPARE(g.verticais(), verticais);
        QCOMPARE(g.horizontais(), horizontais);
        const QList<QRectF> l = g.linhas();
        QCOMPARE(l.size(), verticais + horizontais);
        for (int i = 0; i < l.size(); ++i) {
            QVERIFY(QRectF(QPointF(0, 0), tamanho).contains(l[i].topLeft()));
            if (i < verticais) QCOMPARE(l[i].size(), QSizeF(1, tamanho.height()));
            else QCOMPARE(l[i].size(), QSizeF(tamanho.width(), 1));
        }
        if (verticais) QCOMPARE(l[verticais - 1].x(), ultima_x);
    }
};

QTEST_MAIN(Test_desenho_bancada)
#include "test_desenho_bancada.moc"
