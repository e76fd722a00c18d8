// The benches' layouts as the app builds them: every terminal is finger-sized, lies clear of the
// meter, the probe holders and the other terminals, covers its drawn metal with the finger
// margin, and a probe resting on it leaves the meter's display (the digital meter's glass, the
// needle meter's scale window) in view.
#include "support/window_fixture.h"
#include "support/window_test_main.h"
#include "app/app.h"
#include "app/driver.h"
#include "app/sim_clock.h"
#include "lab/tela_medicao.h"
#include "platform/navigator.h"

#include <QGuiApplication>
#include <QImage>
#include <QLineF>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <memory>

namespace {

constexpr double dedo = 64;  // the smallest touch target

QQuickItem* procura(QQuickItem* raiz, const QString& caminho) {
    QQuickItem* at = raiz;
    for (const QString& nome : caminho.split(u'/')) {
        if (nome == QLatin1String("..")) {  // the item that holds the one found so far
            at = at->parentItem();
            if (!at) return nullptr;
            continue;
        }
        const QList<QQuickItem*> filhos = at->childItems();
        std::deque<QQuickItem*> fila(filhos.begin(), filhos.end());
        at = nullptr;
        while (!fila.empty()) {
            QQuickItem* i = fila.front();
            fila.pop_front();
            if (i->objectName() == nome) {
                at = i;
                break;
            }
            for (QQuickItem* c : i->childItems()) fila.push_back(c);
        }
        if (!at) return nullptr;
    }
    return at;
}

// An item's own rectangle, or what it and its children draw, in design units.
QRectF retangulo(QQuickItem* i, QQuickItem* raiz, bool com_filhos = false) {
    QRectF r(0, 0, i->width(), i->height());
    if (com_filhos) r = r.united(i->childrenRect());
    return i->mapRectToItem(raiz, r);
}

}  // namespace

class Test_bancadas_layout : public QObject {
    Q_OBJECT

    Window_fixture w_;

private slots:
    void initTestCase() {
        w_.start(this);
    }
    void cleanupTestCase() {
        w_.stop();
    }

    void terminais_data() {
        QTest::addColumn<QString>("tela");
        QTest::addColumn<QString>("aparelho");
        QTest::addColumn<QString>("janela");  // what must stay in view
        for (const char* t : {"medicoes", "medicoes_potenciometro", "medicoes_capacitor", "medicoes_indutores",
                              "medicoes_diodo", "medicoes_Led", "medicoes_transistor", "medicoes_FET"})
            QTest::newRow(t) << QString::fromLatin1(t) << "multimetro" << "multimetro/valor_leitura/..";
        for (const char* t : {"medicoes_SCR", "medicoes_triac", "medicoes_tju"})
            QTest::newRow(t) << QString::fromLatin1(t) << "mult_analog" << "mult_analog/escala";
    }
    void terminais() {
        QFETCH(QString, tela);
        QFETCH(QString, aparelho);
        QFETCH(QString, janela);
        w_.app->navigator().change_to(tela);
        w_.app->navigator().apply_pending();
        w_.driver->frames(2);
        auto* bancada = qobject_cast<Tela_medicao*>(w_.app->navigator().current());
        QVERIFY(bancada);
        auto* raiz = qobject_cast<QQuickItem*>(w_.app->navigator().current_item());
        QVERIFY(raiz);

        QQuickItem* corpo = procura(raiz, aparelho + QStringLiteral("/area_arrasto"));
        QQuickItem* visor = procura(raiz, janela);
        QQuickItem* verm = procura(raiz, QStringLiteral("suporte_verm"));
        QQuickItem* preta = procura(raiz, QStringLiteral("suporte_preta"));
        QQuickItem* ponteira = procura(raiz, QStringLiteral("ponteirav/ponteiraVerm"));
        QVERIFY(corpo && visor && verm && preta && ponteira);
        const QRectF medidor = retangulo(corpo, raiz);
        const QRectF vidro = retangulo(visor, raiz);
        const QRectF suportes[] = {retangulo(verm, raiz, true), retangulo(preta, raiz, true)};
        // What a probe covers, from its tip (the probe's origin).
        const QRectF sonda = ponteira->childrenRect();
        QVERIFY(sonda.height() > 200);

        // Everything a finger drags starts with its grab area on the bench in view.
        const QRectF em_vista(0, 140, 720, 1140);
        QVERIFY2(em_vista.contains(medidor), qPrintable(tela));
        for (const ponteiraP* p : {bancada->ponteira_verm(), bancada->ponteira_preta()})
            QVERIFY2(em_vista.contains(p->pega().translated(p->pos())), qPrintable(p->grupo()));
        // The holders are whole, not cut by the window's edge or the header.
        for (const QRectF& s : suportes) QVERIFY2(em_vista.contains(s), qPrintable(tela));

        const QStringList nomes = bancada->contatos().keys();
        QVERIFY(nomes.size() >= 2);
        QList<QRectF> areas;
        QList<std::pair<QString, QRectF>> metais;
        for (const QString& nome : nomes) {
            QQuickItem* t = procura(raiz, nome);
            QVERIFY2(t, qPrintable(nome));
            const QRectF r = retangulo(t, raiz);
            QVERIFY2(r.width() >= dedo && r.height() >= dedo, qPrintable(nome));
            QVERIFY2(!r.intersects(medidor), qPrintable(nome));
            for (const QRectF& s : suportes) QVERIFY2(!r.intersects(s), qPrintable(nome));
            for (const QRectF& outra : areas) QVERIFY2(!r.intersects(outra), qPrintable(nome));
            QVERIFY2(QRectF(0, 140, 720, 1140).contains(r), qPrintable(nome));  // below the header
            QVERIFY2(!sonda.translated(r.center()).intersects(vidro), qPrintable(nome));
            areas << r;
            // The area is the drawn metal with the finger margin: it covers the metal and that
            // margin all round, and where the metal is said to be, the picture shows metal.
            const QRectF metal = t->parentItem()->mapRectToItem(raiz, t->property("metal").toRectF());
            QVERIFY2(!metal.isEmpty(), qPrintable(nome));
            const double margem = t->property("margem").toReal();
            QVERIFY2(margem >= 8, qPrintable(nome));
            QVERIFY2(r.contains(metal.adjusted(-margem, -margem, margem, margem)), qPrintable(nome));
            // Before the first touch each terminal shows faintly where it is.
            QVERIFY2(t->property("alvo").toBool(), qPrintable(nome + QStringLiteral(": no outline before the first touch")));
            metais << std::pair{nome, metal};
        }
        // With the tutorial closed and both probes in their holders, the picture shows metal all
        // along each declared metal: across it at every step along its length, some pixel is not
        // the mat (a bent leg runs from side to side of its box; a solder tag has a hole).
        bancada->fechar_video_released();
        w_.driver->frames(90);
        const QImage foto = w_.app->view().grabWindow();
        const QColor mat(0x2d, 0x5a, 0x54);
        const auto e_metal = [&](QPointF p) {
            const QColor c = foto.pixelColor(p.toPoint());
            return std::abs(c.red() - mat.red()) + std::abs(c.green() - mat.green()) + std::abs(c.blue() - mat.blue()) > 90;
        };
        for (const auto& [nome, metal] : metais) {
            const bool deitado = metal.width() >= metal.height();
            int no_metal = 0, pontos = 0;
            for (int k = 1; k < 20; ++k, ++pontos) {
                for (int j = 0; j <= 10; ++j) {
                    const double ao_longo = k / 20.0, atraves = j / 10.0;
                    const QPointF p = deitado ? QPointF(metal.left() + metal.width() * ao_longo, metal.top() + metal.height() * atraves)
                                              : QPointF(metal.left() + metal.width() * atraves, metal.top() + metal.height() * ao_longo);
                    if (e_metal(p)) {
                        ++no_metal;
                        break;
                    }
                }
            }
            QVERIFY2(no_metal * 10 >= pontos * 9, qPrintable(QStringLiteral("%1: %2 of %3 on metal").arg(nome).arg(no_metal).arg(pontos)));
        }
    }

    // The FET bench's JFET (2N5457) has drain, source and gate from the left, and each leg's
    // contact area covers all of that leg's drawn metal with a margin to spare.
    void pernas_do_FET() {
        w_.app->navigator().change_to(QStringLiteral("medicoes_FET"));
        w_.app->navigator().apply_pending();
        w_.driver->frames(2);
        auto* raiz = qobject_cast<QQuickItem*>(w_.app->navigator().current_item());
        QVERIFY(raiz);
        const std::pair<const char*, const char*> pernas[] = {{"557_C", "D"}, {"557_E", "S"}, {"557_B", "G"}};
        double antes = -1;
        for (const auto& [terminal, letra] : pernas) {
            QQuickItem* area = procura(raiz, QLatin1String(terminal));
            QQuickItem* metal = procura(raiz, QStringLiteral("FET/perna_") + QLatin1String(letra));
            QVERIFY2(area && metal, terminal);
            const QRectF a = retangulo(area, raiz);
            const QRectF m = retangulo(metal, raiz);
            QVERIFY2(m.height() > 80, terminal);
            QVERIFY2(a.adjusted(8, 8, -8, -8).contains(m), terminal);
            QVERIFY2(m.center().x() > antes, terminal);
            antes = m.center().x();
        }
    }

    // With both probes in their holders, neither lead runs across the needle meter's position
    // buttons at its sides.
    void cabos_em_repouso_data() {
        QTest::addColumn<QString>("tela");
        for (const char* t : {"medicoes_SCR", "medicoes_triac", "medicoes_tju"}) QTest::newRow(t) << QString::fromLatin1(t);
    }
    void cabos_em_repouso() {
        QFETCH(QString, tela);
        w_.app->navigator().change_to(tela);
        w_.app->navigator().apply_pending();
        w_.driver->frames(2);
        auto* raiz = qobject_cast<QQuickItem*>(w_.app->navigator().current_item());
        QVERIFY(raiz);
        QList<QRectF> botoes;
        for (const char* b : {"AC_750", "AC_200", "A_2000u", "off", "20k_ohm", "25mA", "025mA", "200k_ohm"}) {
            QQuickItem* i = procura(raiz, QStringLiteral("mult_analog/") + QLatin1String(b));
            QVERIFY2(i, b);
            botoes << retangulo(i, raiz);
        }
        for (const char* c : {"cabo_verm", "cabo_preto"}) {
            QQuickItem* cabo = procura(raiz, QLatin1String(c));
            QVERIFY2(cabo, c);
            const QPointF a(cabo->property("x1").toReal(), cabo->property("y1").toReal());
            const QPointF b(cabo->property("x2").toReal(), cabo->property("y2").toReal());
            QVERIFY2(QLineF(a, b).length() > 100, c);
            for (int k = 0; k <= 400; ++k) {
                const QPointF p = a + (b - a) * (k / 400.0);
                for (const QRectF& r : botoes) QVERIFY2(!r.contains(p), c);
            }
        }
    }
};

BANCADA_WINDOW_TEST_MAIN(Test_bancadas_layout)
#include "test_bancadas_layout.moc"
