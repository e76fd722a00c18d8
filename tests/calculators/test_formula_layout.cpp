// The formula sheets' page as the app builds it: the page counter has a place of its own, off
// the sheet and off the buttons under it, whichever language draws the sheet.
#include "support/window_fixture.h"
#include "support/window_test_main.h"
#include "app/app.h"
#include "app/driver.h"
#include "app/sim_clock.h"
#include "calculators/Formula.h"
#include "platform/navigator.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <memory>

namespace {

QQuickItem* procura(QQuickItem* raiz, const QString& nome) {
    const QList<QQuickItem*> filhos = raiz->childItems();
    std::deque<QQuickItem*> fila(filhos.begin(), filhos.end());
    while (!fila.empty()) {
        QQuickItem* i = fila.front();
        fila.pop_front();
        if (i->objectName() == nome) return i;
        for (QQuickItem* c : i->childItems()) fila.push_back(c);
    }
    return nullptr;
}

QRectF retangulo(QQuickItem* i, QQuickItem* raiz) { return i->mapRectToItem(raiz, QRectF(0, 0, i->width(), i->height())); }

}  // namespace

class Test_formula_layout : public QObject {
    Q_OBJECT

    Window_fixture w_;

private slots:
    void initTestCase() {
        w_.start(this);
    }
    void cleanupTestCase() {
        w_.stop();
    }

    // On every page the counter stands clear of the sheet as drawn and of the buttons.
    void contador_fora_da_folha() {
        w_.app->navigator().change_to(QStringLiteral("Formula"));
        w_.app->navigator().apply_pending();
        w_.driver->frames(2);
        auto* f = qobject_cast<Formulas*>(w_.app->navigator().current());
        QVERIFY(f);
        auto* raiz = qobject_cast<QQuickItem*>(w_.app->navigator().current_item());
        QVERIFY(raiz);
        QQuickItem* abas = procura(raiz, QStringLiteral("abas"));
        QVERIFY(abas);
        abas->setProperty("currentIndex", 1);
        QQuickItem* folha = procura(raiz, QStringLiteral("folha"));
        QQuickItem* contador = procura(raiz, QStringLiteral("contador"));
        QVERIFY(folha && contador);
        QList<QRectF> botoes;
        for (const char* b : {"esquerda", "link", "direita"}) {
            QQuickItem* botao = procura(raiz, QString::fromLatin1(b));
            QVERIFY2(botao, b);
            botoes << retangulo(botao, raiz);
        }
        QSet<QString> vistas;
        for (int pagina = 0; pagina < 13; ++pagina) {
            // The first turn back shows the first sheet; then on, one sheet at a time.
            if (pagina == 0)
                f->esquerda_released();
            else
                f->direita_released();
            w_.driver->frames(2);
            QVERIFY(contador->isVisible());
            const QString n = contador->property("text").toString();
            vistas.insert(n);
            // What the sheet draws, centred in its item.
            const qreal pw = folha->property("paintedWidth").toReal();
            const qreal ph = folha->property("paintedHeight").toReal();
            QVERIFY2(pw > 0 && ph > 0, qPrintable(n));
            const QRectF f_item = retangulo(folha, raiz);
            const QRectF desenho(f_item.center().x() - pw / 2, f_item.center().y() - ph / 2, pw, ph);
            // The counter's text, right-aligned and centred upright in its item.
            const QRectF c = retangulo(contador, raiz);
            const qreal largura = contador->property("contentWidth").toReal();
            const qreal altura = contador->property("contentHeight").toReal();
            const QRectF texto(c.right() - largura, c.center().y() - altura / 2, largura, altura);
            QVERIFY2(QRectF(0, 0, 720, 1280).contains(texto), qPrintable(n));
            QVERIFY2(!texto.intersects(desenho), qPrintable(n));
            for (const QRectF& b : botoes) QVERIFY2(!texto.intersects(b), qPrintable(n));
        }
        QCOMPARE(vistas.size(), 13);
    }
};

BANCADA_WINDOW_TEST_MAIN(Test_formula_layout)
#include "test_formula_layout.moc"
