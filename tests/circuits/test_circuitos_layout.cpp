// The live circuits' boards as the app builds them: on every tab each point a tip can touch is
// finger-sized, clear of the meter, its holders and the other points, and a probe resting on it
// leaves the meter's display, every value button and the lesson line in view.
#include "support/window_fixture.h"
#include "support/window_test_main.h"
#include "app/app.h"
#include "app/driver.h"
#include "circuits/circuitos_vivos.h"
#include "lab/ponteiraP.h"
#include "platform/navigator.h"

#include <QLineF>
#include <algorithm>

#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <deque>

namespace {

// Breadth-first from raiz itself, so the shallowest match wins. Hidden items are passed over,
// which lets a hidden item share a name with the one on show; nullptr means no visible item has
// the name.
QQuickItem* procura(QQuickItem* raiz, const QString& nome) {
    std::deque<QQuickItem*> fila{raiz};
    while (!fila.empty()) {
        QQuickItem* i = fila.front();
        fila.pop_front();
        if (i->objectName() == nome && i->isVisible()) return i;
        for (QQuickItem* c : i->childItems()) fila.push_back(c);
    }
    return nullptr;
}

// Every visible item under raiz whose name starts with prefixo.
QList<QQuickItem*> todos(QQuickItem* raiz, const QString& prefixo) {
    QList<QQuickItem*> achados;
    std::deque<QQuickItem*> fila{raiz};
    while (!fila.empty()) {
        QQuickItem* i = fila.front();
        fila.pop_front();
        // Skipping here drops the whole subtree. Nothing visible is lost, since in Qt Quick an
        // item under a hidden parent reports itself hidden too.
        if (!i->isVisible()) continue;
        if (i->objectName().startsWith(prefixo)) achados << i;
        for (QQuickItem* c : i->childItems()) fila.push_back(c);
    }
    return achados;
}

// childrenRect is in the item's own coordinates, so it can be united with the item's rectangle
// before both are mapped to raiz.
QRectF retangulo(QQuickItem* i, QQuickItem* raiz, bool com_filhos = false) {
    QRectF r(0, 0, i->width(), i->height());
    if (com_filhos) r = r.united(i->childrenRect());
    return i->mapRectToItem(raiz, r);
}

}  // namespace

// One window serves all the data rows, so a row starts with whatever the row before left on
// screen.
class Test_circuitos_layout : public QObject {
    Q_OBJECT

    Window_fixture w_;

private slots:
    void initTestCase() { w_.start(this); }
    void cleanupTestCase() { w_.stop(); }

    void pontos_data() {
        QTest::addColumn<int>("circuito");
        for (int k = 0; k < circuitos::num_circuitos; ++k) QTest::addRow("circuito%d", k) << k;
    }
    void pontos() {
        QFETCH(int, circuito);
        w_.app->navigator().change_to(QStringLiteral("circuitos_vivos"));
        w_.app->navigator().apply_pending();
        w_.driver->frames(2);
        auto* tela = qobject_cast<circuitos_vivos*>(w_.app->navigator().current());
        QVERIFY(tela);
        // From another board, whose points must not linger where they were.
        tela->circuitos_activated((circuito + 1) % circuitos::num_circuitos);
        // These frames let the other board be drawn before the switch back, so that leftovers from
        // it would show up in the checks below.
        w_.driver->frames(3);
        tela->circuitos_activated(circuito);
        w_.driver->frames(3);
        auto* raiz = qobject_cast<QQuickItem*>(w_.app->navigator().current_item());
        QVERIFY(raiz);

        QQuickItem* corpo = procura(raiz, QStringLiteral("area_arrasto"));
        QQuickItem* lcd = procura(raiz, QStringLiteral("valor_leitura"));
        QQuickItem* verm = procura(raiz, QStringLiteral("suporte_verm"));
        QQuickItem* preta = procura(raiz, QStringLiteral("suporte_preta"));
        QQuickItem* ponteira = procura(raiz, QStringLiteral("ponteiraVerm"));
        QQuickItem* licao = procura(raiz, QStringLiteral("licao"));
        QVERIFY(corpo && lcd && verm && preta && ponteira && licao);
        const QRectF medidor = retangulo(corpo, raiz);
        // The glass is taken two parents above the reading's text, so a change of nesting there
        // changes what is measured.
        const QRectF vidro = retangulo(lcd->parentItem()->parentItem(), raiz);
        const QRectF suportes[] = {retangulo(verm, raiz, true), retangulo(preta, raiz, true)};
        // Left in the probe's own coordinates, so that it can be moved to each point in turn.
        const QRectF sonda = ponteira->childrenRect();
        // An empty rectangle intersects nothing, and every check on the probe would then pass
        // without testing anything.
        QVERIFY(sonda.height() > 200);
        // The board's value buttons (the meter's own display is named valor_leitura).
        QList<QPair<QString, QRectF>> botoes;
        for (QQuickItem* b : todos(raiz, QStringLiteral("valor_")))
            if (b != lcd && b->width() > 0) botoes.append({b->objectName(), retangulo(b, raiz)});
        const QRectF linha_licao = retangulo(licao, raiz);

        QList<QRectF> areas;
        for (const circuitos::Ponto& p : tela->estado().circuito_atual().pontos) {
            const QString nome = QString::fromStdString(p.nome);
            QQuickItem* t = procura(raiz, nome);
            QVERIFY2(t, qPrintable(nome));
            const QRectF r = retangulo(t, raiz);
            QVERIFY2(r.width() >= 64 && r.height() >= 64, qPrintable(nome));
            QVERIFY2(!r.intersects(medidor), qPrintable(nome));
            for (const QRectF& s : suportes) QVERIFY2(!r.intersects(s), qPrintable(nome));
            // areas holds just the points already checked, so each pair is compared once and a
            // point never meets itself.
            for (const QRectF& outra : areas) QVERIFY2(!r.intersects(outra), qPrintable(nome));
            // The arguments are x, y, width and height: the points must lie between y = 140 and y
            // = 140 + 1140 = 1280.
            QVERIFY2(QRectF(0, 140, 720, 1140).contains(r), qPrintable(nome));
            // Puts the probe's origin on the point's centre: a probe spanning y 0 to 300 in its
            // own coordinates, over a centre at y = 500, covers 500 to 800.
            const QRectF sobre = sonda.translated(r.center());
            QVERIFY2(!sobre.intersects(vidro), qPrintable(nome));
            QVERIFY2(!sobre.intersects(linha_licao), qPrintable(nome + QStringLiteral(" covers the lesson")));
            for (const auto& [botao, rb] : botoes)
                QVERIFY2(!sobre.intersects(rb), qPrintable(nome + QStringLiteral(" covers ") + botao));
            areas << r;
        }
        QVERIFY(areas.size() >= 3);

        // Keys walk the red probe over this board's points, each once, then back to its holder.
        QList<QPointF> centros;
        for (const QRectF& r : areas) centros << r.center();
        // Read before the first key, while the probe is still in its holder; it marks the end of
        // the walk.
        const QPointF suporte = tela->ponteira_verm()->pos();
        QList<QPointF> visitados;
        // One step more than there are points, for the return: with 3 points, steps 0 to 2 visit
        // them and step 3 reaches the holder. An early return ends the loop and leaves visitados
        // short, which the count below catches.
        for (int k = 0; k <= centros.size(); ++k) {
            tela->ponteira_proxima(ponteiraP::grupo_verm);
            w_.driver->frames(1);
            const QPointF agora = tela->ponteira_verm()->pos();
            if (agora == suporte) break;
            visitados << agora;
        }
        QCOMPARE(tela->ponteira_verm()->pos(), suporte);
        QCOMPARE(visitados.size(), centros.size());
        for (const QPointF& v : visitados) {
            // Within one unit counts as on the point. The centres are in raiz's coordinates, so
            // the probe's pos() has to be in the same ones.
            const bool no_quadro = std::any_of(centros.begin(), centros.end(),
                                               [&](QPointF c) { return QLineF(c, v).length() < 1; });
            QVERIFY2(no_quadro, qPrintable(QStringLiteral("%1, %2").arg(v.x()).arg(v.y())));
        }
    }
};

BANCADA_WINDOW_TEST_MAIN(Test_circuitos_layout)
#include "test_circuitos_layout.moc"
