// Screens drawn at the window's default size (972 x 1728, 1.35 times the design) and at an odd
// scale: where rounded shapes meet and overlap (a button's card and its border, the icon's tile),
// no thin light seam shows through between them, and a drop-down's list fits its field.
#include "support/window_fixture.h"
#include "support/window_test_main.h"
#include "app/app.h"
#include "app/driver.h"
#include "platform/navigator.h"

#include <QDir>
#include <QImage>
#include <QQuickItem>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <deque>

namespace {

int claridade(QRgb c) { return qRed(c) + qGreen(c) + qBlue(c); }

}  // namespace

class Test_desenho_escala : public QObject {
    Q_OBJECT

    Window_fixture w_;

private slots:
    void initTestCase() { w_.start(this); }
    void cleanupTestCase() { w_.stop(); }

    // Along a button's card (or a bench's drop-down), just inside its border, every pixel is the
    // card's colour: a seam would be a line of other pixels, the window behind.
    void costuras_data() {
        QTest::addColumn<QSize>("janela");
        QTest::addColumn<QString>("tela");
        QTest::addColumn<QString>("dentro");  // the part of the screen looked at, by name; "" all of it
        // The calculators' page menu, which slides in when the screen opens.
        const std::pair<const char*, const char*> telas[] = {
            {"Menu_princ", ""}, {"Menu_2", ""}, {"Menu_3", ""}, {"Menu_medicoes", ""}, {"Led", ""}, {"Formula", "Botoes"}, {"medicoes_transistor", ""}};
        for (const QSize s : {QSize(972, 1728), QSize(1000, 1778), QSize(720, 1280)})
            for (const auto& [t, dentro] : telas) {
                const QByteArray n = QByteArray(t) + " " + QByteArray::number(s.width()) + "x" + QByteArray::number(s.height());
                QTest::newRow(n.constData()) << s << QString::fromLatin1(t) << QString::fromLatin1(dentro);
            }
    }
    void costuras() {
        QFETCH(QSize, janela);
        QFETCH(QString, tela);
        QFETCH(QString, dentro);
        w_.app->view().resize(janela);
        w_.app->navigator().change_to(tela);
        w_.app->navigator().apply_pending();
        w_.driver->frames(30);
        // A bench opens under its tutorial: the field is looked at on the bench itself.
        if (tela.startsWith(QLatin1String("medicoes"))) {
            QVERIFY(w_.driver->command({QStringLiteral("tap"), QStringLiteral("video/fechar_video")}));
            w_.driver->frames(60);
        }
        const QImage foto = w_.app->view().grabWindow();
        if (const QByteArray d = qgetenv("BANCADA_DUMP"); !d.isEmpty())
            foto.save(QDir(QString::fromLocal8Bit(d)).filePath(QStringLiteral("%1_%2.png").arg(tela).arg(janela.width())));
        auto* raiz = qobject_cast<QQuickItem*>(w_.app->navigator().current_item());
        QVERIFY(raiz);
        // Every button of the app's kind on the screen, or in the part of it named.
        QList<QQuickItem*> botoes;
        std::deque<QQuickItem*> fila{raiz};
        if (!dentro.isEmpty()) {
            while (!fila.empty() && fila.front()->objectName() != dentro) {
                for (QQuickItem* c : fila.front()->childItems()) fila.push_back(c);
                fila.pop_front();
            }
            QVERIFY2(!fila.empty(), qPrintable(dentro));
            fila = {fila.front()};
        }
        while (!fila.empty()) {
            QQuickItem* i = fila.front();
            fila.pop_front();
            if ((i->property("icon_tile").isValid() || i->objectName() == QLatin1String("condicao")) && i->isVisible()) botoes << i;
            for (QQuickItem* c : i->childItems()) fila.push_back(c);
        }
        QVERIFY(!botoes.isEmpty());
        for (QQuickItem* b : std::as_const(botoes)) {
            const QString nome = b->objectName();
            auto* fundo = b->property("background").value<QQuickItem*>();
            QVERIFY(fundo);
            const double s = b->mapRectToScene(QRectF(0, 0, 1, 1)).width();  // device pixels a unit
            const QRectF r = b->mapRectToScene(QRectF(0, 0, b->width(), b->height()));
            const double raio = fundo->property("radius").toReal() * s;
            const double dentro = (fundo->property("borda").toReal() + 1.5) * s;  // past the border's edge
            const int cartao = claridade(fundo->property("cor").value<QColor>().rgb());
            // The inner shape: the card inset past its border, with its rounded corners.
            const QRectF miolo = r.adjusted(dentro, dentro, -dentro, -dentro);
            const double r_miolo = std::max(0.0, raio - dentro);
            // The icon's light tile is no seam.
            QRectF icone;
            if (auto* conteudo = b->property("contentItem").value<QQuickItem*>(); conteudo && !conteudo->childItems().isEmpty()) {
                QQuickItem* g = conteudo->childItems().first();
                if (g->isVisible()) icone = g->mapRectToScene(QRectF(0, 0, g->width(), g->height())).adjusted(-1, -1, 1, 1);
            }
            const auto no_miolo = [&](QPointF p) {
                if (!miolo.contains(p) || icone.contains(p)) return false;
                const double cx = std::clamp(p.x(), miolo.left() + r_miolo, miolo.right() - r_miolo);
                const double cy = std::clamp(p.y(), miolo.top() + r_miolo, miolo.bottom() - r_miolo);
                return std::hypot(p.x() - cx, p.y() - cy) <= r_miolo;
            };
            // Each corner's square, where the corner pieces meet the straight ones.
            int claros = 0;
            for (const QPointF canto : {r.topLeft(), r.topRight() - QPointF(raio + 2, 0), r.bottomLeft() - QPointF(0, raio + 2),
                                        r.bottomRight() - QPointF(raio + 2, raio + 2)})
                for (int dy = 0; dy <= int(raio) + 2; ++dy)
                    for (int dx = 0; dx <= int(raio) + 2; ++dx) {
                        const QPointF p = canto + QPointF(dx + 0.5, dy + 0.5);
                        if (no_miolo(p) && std::abs(claridade(foto.pixel(p.toPoint())) - cartao) > 40) ++claros;
                    }
            QVERIFY2(claros == 0, qPrintable(QStringLiteral("%1: %2 seam pixels in its corners").arg(nome).arg(claros)));
        }
        w_.app->view().resize(720, 1280);
    }

    // A menu's pictures (its decoration, the header's icons) lie beside its buttons, never over
    // one: a picture over a tile hides the tile's caption.
    void figuras_fora_dos_botoes_data() {
        QTest::addColumn<QString>("tela");
        for (const char* t : {"Menu_princ", "Menu_2", "Menu_3", "Menu_4", "Menu_medicoes"}) QTest::newRow(t) << QString::fromLatin1(t);
    }
    void figuras_fora_dos_botoes() {
        QFETCH(QString, tela);
        w_.app->navigator().change_to(tela);
        w_.app->navigator().apply_pending();
        w_.driver->frames(30);
        auto* raiz = qobject_cast<QQuickItem*>(w_.app->navigator().current_item());
        QVERIFY(raiz);
        const auto cena = [](QQuickItem* i) { return i->mapRectToScene(QRectF(0, 0, i->width(), i->height())); };
        QList<QQuickItem*> botoes, figuras;
        // Walk the tree; a button's own pictures belong to it.
        std::deque<QQuickItem*> fila{raiz};
        while (!fila.empty()) {
            QQuickItem* i = fila.front();
            fila.pop_front();
            if (!i->isVisible()) continue;
            if (i->property("icon_tile").isValid()) {
                botoes << i;
                continue;
            }
            if (i->inherits("QQuickImage") && i->width() > 0 && i->height() > 0) figuras << i;
            for (QQuickItem* c : i->childItems()) fila.push_back(c);
        }
        QVERIFY(botoes.size() >= 2);
        for (QQuickItem* f : std::as_const(figuras))
            for (QQuickItem* b : std::as_const(botoes)) {
                const QRectF comum = cena(f).intersected(cena(b));
                QVERIFY2(comum.width() < 1 || comum.height() < 1,
                         qPrintable(QStringLiteral("%1 over the button %2").arg(f->property("source").toString(), b->objectName())));
            }
    }

    // A drop-down's list, drawn in the window's overlay outside the scaled design, is as wide as
    // its field and starts under it, at any window size.
    void lista_da_condicao_data() {
        QTest::addColumn<QSize>("janela");
        for (const QSize s : {QSize(972, 1728), QSize(1000, 1778), QSize(720, 1280)})
            QTest::newRow(QByteArray::number(s.width()).constData()) << s;
    }
    void lista_da_condicao() {
        QFETCH(QSize, janela);
        w_.app->view().resize(janela);
        w_.app->navigator().change_to(QStringLiteral("medicoes_transistor"));
        w_.app->navigator().apply_pending();
        w_.driver->frames(5);
        auto* raiz = qobject_cast<QQuickItem*>(w_.app->navigator().current_item());
        QVERIFY(raiz);
        QQuickItem* campo = nullptr;
        std::deque<QQuickItem*> fila{raiz};
        while (!fila.empty() && !campo) {
            QQuickItem* i = fila.front();
            fila.pop_front();
            if (i->objectName() == QLatin1String("condicao")) campo = i;
            for (QQuickItem* c : i->childItems()) fila.push_back(c);
        }
        QVERIFY(campo);
        QObject* lista = campo->property("popup").value<QObject*>();
        QVERIFY(lista);
        QMetaObject::invokeMethod(lista, "open");
        w_.driver->frames(30);
        auto* fundo = lista->property("background").value<QQuickItem*>();
        auto* conteudo = lista->property("contentItem").value<QQuickItem*>();
        QVERIFY(fundo || conteudo);
        QQuickItem* visto = fundo ? fundo : conteudo;
        const QRectF f = campo->mapRectToScene(QRectF(0, 0, campo->width(), campo->height()));
        const QRectF l = visto->mapRectToScene(QRectF(0, 0, visto->width(), visto->height()));
        QMetaObject::invokeMethod(lista, "close");
        w_.driver->frames(30);
        w_.app->view().resize(720, 1280);
        QVERIFY2(std::abs(l.width() - f.width()) <= 2, qPrintable(QStringLiteral("list %1 wide, field %2").arg(l.width()).arg(f.width())));
        QVERIFY2(std::abs(l.left() - f.left()) <= 2, qPrintable(QStringLiteral("list at %1, field at %2").arg(l.left()).arg(f.left())));
        QVERIFY2(l.top() >= f.bottom() - 2, qPrintable(QStringLiteral("list at %1, field ends at %2").arg(l.top()).arg(f.bottom())));
    }
};

BANCADA_WINDOW_TEST_MAIN(Test_desenho_escala)
#include "test_desenho_escala.moc"
