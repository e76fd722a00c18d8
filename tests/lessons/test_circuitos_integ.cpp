// The pin-out pages and the zoom-and-pan viewer: the pager's ends, the six zoom levels, the lock,
// the limit tests, the page's limits, and the chips' names and functions in every language.
#include "support/catalogo.h"
#include "chip_list.h"
#include "lessons/chips_ci.h"
#include "lessons/busca_ci.h"
#include "lessons/circuitos_integ.h"
#include "lessons/circuitos_integ_mais.h"
#include "lessons/swip_cam.h"
#include "support/fixture.h"

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QImageReader>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// A catalogue read straight from its .ts file, so that every language can be looked at.
QHash<QString, QString> catalogo(const QString& locale) {
    // Both halves of the path are joined at compile time, so I18N_DIR has to be a string literal.
    // The locale "pt" gives app_pt.ts in that folder. The result is a new hash on each call, which
    // a test can move into a translator.
    return le_catalogo(QStringLiteral(I18N_DIR "/app_%1.ts").arg(locale));
}

// qtTrId from one catalogue.
class Catalogo_tradutor : public QTranslator {
public:
    // Takes the texts by value and moves them in, so the translator owns its copy and the hash the
    // caller built need not outlive it.
    explicit Catalogo_tradutor(QHash<QString, QString> t) : textos_(std::move(t)) {}
    // For texts looked up by id, Qt passes the id in the source text parameter and no context, so
    // the second argument is the key here. The plural count is ignored.
    QString translate(const char*, const char* id, const char*, int) const override {
        // An unknown id gives a null string. Qt then asks the next translator and, when none has
        // the text, qtTrId hands back the id itself. The family list test relies on this to notice
        // a title with no text.
        return textos_.value(QString::fromUtf8(id));
    }
    // The base class answers true here because no .qm data was loaded. installTranslator would
    // then report failure and send no LanguageChange event.
    bool isEmpty() const override { return false; }

private:
    // Message id, such as "CI_pagina", to the text in one language.
    QHash<QString, QString> textos_;
};

// The names are the suffixes of the .ts files, so each must match a file in I18N_DIR. The legend
// test keeps a list of its own, which has to gain a new language together with this one.
const QStringList locales = {"en", "pt", "fr_FR", "it_IT", "es_MX", "pl_PL"};

// The picture's edges in page coordinates.
const QRectF figura(-circuitos_integ::largura_imagem / 2, 0, circuitos_integ::largura_imagem,
                    circuitos_integ::altura_imagem);

// True when r lies within de, with touching edges counted as inside: a view whose right edge is at
// 360 is within a picture that ends at 360.
bool dentro(const QRectF& r, const QRectF& de) {
    // Edges worked out with factors such as 0.9 or 0.7, which a double cannot hold exactly, may
    // miss a limit by a few units in the last place. The allowance is far below a pixel, so a real
    // overshoot still fails.
    constexpr double e = 1e-9;
    return r.left() >= de.left() - e && r.right() <= de.right() + e && r.top() >= de.top() - e &&
           r.bottom() <= de.bottom() + e;
}

}  // namespace

// Drives the chip screens as a user would: a test opens a screen through the shared fixture, calls
// the slots behind the buttons, the search field and the swipes, then reads back the page, camera
// or texts. Qt Test runs all the slots on one object, so the fixture and its counters carry over
// from test to test. A slot ending in _data fills the table for the slot of the same name, which
// then runs once per row.
class Test_circuitos_integ : public QObject {
    Q_OBJECT

    Fixture f;

    // Opens the screen named by id and returns it as the current one. Opening again gives a screen
    // in its starting state, so tests that open twice go on with the pointer from the second call.
    circuitos_integ* abre(const QString& id = QStringLiteral("circuitos_integ")) {
        f.open(id);
        return f.screen<circuitos_integ>();
    }
    // A swipe in the view's coordinates, in steps, as the detector reports it.
    static void arrasta(swip_cam& v, QPointF de, QPointF para, int passos = 10) {
        // The swipe is a start and then updates; no end is reported. Each update carries the
        // pointer's absolute position, not the step since the last one.
        v.swipe_started(de);
        // From (360, 600) to (200, 300) in ten steps, the first update is at (344, 570) and the
        // last at the end point. The cast matters: with whole numbers i / passos would be 0 until
        // the last step. The steps are needed because the limits are tested afresh at each update,
        // so one long jump would behave differently.
        for (int i = 1; i <= passos; ++i) v.swipe_updated(de + (para - de) * (double(i) / passos));
    }

private slots:
    void opens_on_page_one_data() {
        QTest::addColumn<QString>("id");
        QTest::newRow("circuitos_integ") << "circuitos_integ";
        QTest::newRow("circuitos_integ_smd") << "circuitos_integ_smd";
    }
    // Leaves the first opening in a changed state, on page 7 with the lock on, so that anything
    // carried over to the second opening would show in the checks.
    void opens_on_page_one() {
        QFETCH(QString, id);
        circuitos_integ* s = abre(id);
        for (int i = 0; i < 6; ++i) s->direita_released();
        s->visor()->trava_zoom_toggled(true);
        // The counter runs on across openings and tests, so the check is on the difference: one
        // more banner for one more opening.
        const int banners = f.ads.banners;
        s = abre(id);  // a fresh opening forgets the page and the lock
        QVERIFY(s);
        QCOMPARE(f.ads.banners, banners + 1);
        QCOMPARE(s->pagina(), 1);
        QCOMPARE(s->image(), QString("74xx (1).jpg"));
        QCOMPARE(s->chip(), QString("74LS00"));
        QCOMPARE(s->visor()->habilita_zomm(), false);
        QCOMPARE(s->visor()->cam()->zoom(), 1.0);
        // The top of the picture in view, and the limit copies taken from the camera.
        QCOMPARE(s->visor()->cam()->visible().top(), 0.0);
        // The viewer keeps copies of the limits beside the camera. They must be the picture's own
        // edges, x from -360 to 360 and y from 0 to 960, which the limit tests below use as plain
        // numbers.
        QCOMPARE(s->visor()->pos_miny, figura.top());
        QCOMPARE(s->visor()->pos_maxy, figura.bottom());
        QCOMPARE(s->visor()->pos_minx, figura.left());
        QCOMPARE(s->visor()->pos_maxx, figura.right());
    }

    // Pages count from 1, so the page before the press under test is antes + 1: 133 presses lead
    // to page 134, and one more direita to 135, the last.
    void pager_data() {
        QTest::addColumn<int>("antes");  // presses of direita first
        QTest::addColumn<QString>("botao");
        QTest::addColumn<int>("pagina");
        QTest::newRow("esquerda on page 1 keeps it") << 0 << "esquerda" << 1;
        QTest::newRow("direita on page 1") << 0 << "direita" << 2;
        QTest::newRow("esquerda on page 2") << 1 << "esquerda" << 1;
        QTest::newRow("direita on page 134") << 133 << "direita" << 135;
        QTest::newRow("direita on page 135 keeps it") << 134 << "direita" << 135;
        QTest::newRow("esquerda on page 135") << 134 << "esquerda" << 134;
    }
    void pager() {
        QFETCH(int, antes);
        QFETCH(QString, botao);
        QFETCH(int, pagina);
        circuitos_integ* s = abre();
        for (int i = 0; i < antes; ++i) s->direita_released();
        // Created after the leading presses, so it counts the loads of the tested press alone.
        QSignalSpy loads(s, &circuitos_integ::image_changed);
        // Whatever is not "direita" presses esquerda, so a misspelt name in the table would still
        // run, on the wrong button.
        botao == "direita" ? s->direita_released() : s->esquerda_released();
        QCOMPARE(s->pagina(), pagina);
        // At either end the same picture is loaded again.
        QCOMPARE(loads.count(), 1);
        QCOMPARE(s->image(), QStringLiteral("74xx (%1).jpg").arg(pagina));
        // The chip list counts from 0 and the pages from 1: page 2 shows chips_ci()[1].
        QCOMPARE(s->chip(), chips_ci()[pagina - 1].nome);
    }

    void ways_back_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("how");
        // Three screens by three ways out give nine rows, each named after both so that a failure
        // tells which pair it was.
        for (const char* id : {"circuitos_integ", "circuitos_integ_smd", "circuitos_integ_mais"})
            for (const char* how : {"voltar", "menu", "back key"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(id, how))) << id << how;
    }
    void ways_back() {
        QFETCH(QString, id);
        QFETCH(QString, how);
        circuitos_integ* s = abre(id);
        // From page 2 on purpose: each way must leave the screen, not step back to page 1.
        s->direita_released();
        if (how == "voltar") s->voltar_released();
        else if (how == "menu") s->menu_released();
        else f.nav.back_key();
        // The change of screen is only requested by the press; current_id is read after the
        // pending change has been applied.
        f.nav.apply_pending();
        QCOMPARE(f.nav.current_id(), QString("Menu_princ"));
    }

    // Over an open list or a search, the back key first puts the page back in view.
    void back_key_closes_list_then_search() {
        // The English texts have to be installed before the search, since "timer" is looked for in
        // the chips' worded functions.
        Catalogo_tradutor tradutor(catalogo("en"));
        QCoreApplication::installTranslator(&tradutor);
        circuitos_integ* s = abre(QStringLiteral("circuitos_integ_mais"));
        // Page 2 sets this state apart from a freshly opened screen, so the later check can tell
        // that the back key kept the page.
        s->direita_released();
        s->busca_text_changed(QStringLiteral("timer"));
        s->lista_released();
        // Three presses undo three things in turn: the first closes the list and keeps the search,
        // the second clears the search and keeps page 2, the third leaves for the menu. The
        // pending change is applied after each, so that a press which left the screen too early
        // would be seen.
        f.nav.back_key();
        f.nav.apply_pending();
        QVERIFY(!s->lista_aberta());
        QCOMPARE(s->busca(), QString("timer"));
        f.nav.back_key();
        f.nav.apply_pending();
        QCoreApplication::removeTranslator(&tradutor);
        QCOMPARE(s->busca(), QString());
        QVERIFY(s->resultados().isEmpty());
        QCOMPARE(s->pagina(), 2);
        QCOMPARE(f.nav.current_id(), QString("circuitos_integ_mais"));
        f.nav.back_key();
        f.nav.apply_pending();
        QCOMPARE(f.nav.current_id(), QString("Menu_princ"));
    }

    // The factor is the share of the page in view, so magnifying lowers it: five presses go from
    // 1.0 to 0.5. At either end a further press must change nothing, and the flag for that
    // direction must be off.
    void zoom_levels() {
        swip_cam& v = *abre()->visor();
        const camera& cam = *v.cam();
        QList<double> niveis{cam.zoom()};
        for (int i = 0; i < 5; ++i) {
            v.Lupa_zoom_mais_released();
            niveis << cam.zoom();
        }
        // The list is compared with the decimal literals themselves. Taking 0.1 away again and
        // again would not do: 0.8 - 0.1 gives 0.7000000000000001 in a double, which is not 0.7.
        QCOMPARE(niveis, (QList<double>{1.0, 0.9, 0.8, 0.7, 0.6, 0.5}));
        QVERIFY(!v.pode_ampliar() && v.pode_reduzir());
        v.Lupa_zoom_mais_released();
        QCOMPARE(cam.zoom(), 0.5);
        for (int i = 0; i < 5; ++i) v.Lupa_zoom_menos_released();
        // For two doubles QCOMPARE allows a relative difference of about 1e-12, so the tiniest
        // drift passes here. The set filled below has no such allowance.
        QCOMPARE(cam.zoom(), 1.0);  // exactly, not 0.9999999
        QVERIFY(v.pode_ampliar() && !v.pode_reduzir());
        v.Lupa_zoom_menos_released();
        QCOMPARE(cam.zoom(), 1.0);
        // Back and forth many times: still never a seventh level.
        QSet<double> vistos;
        // Seven presses one way, then seven the other. Only five steps lie between the ends, so
        // each full run pushes against its end twice. The set compares exactly, and a level that
        // came back one bit off would be counted as a seventh.
        for (int i = 0; i < 40; ++i) {
            (i / 7) % 2 ? v.Lupa_zoom_menos_released() : v.Lupa_zoom_mais_released();
            vistos << cam.zoom();
        }
        QCOMPARE(vistos.size(), 6);
    }

    // Works at 0.9, where both directions would be open without the lock, so a press that does
    // nothing can only be the lock's doing.
    void lock_blocks_and_releases_at_once() {
        swip_cam& v = *abre()->visor();
        const camera& cam = *v.cam();
        v.Lupa_zoom_mais_released();
        const QPointF antes = cam.position();
        v.trava_zoom_toggled(true);
        QVERIFY(v.habilita_zomm());
        // The flags alone would not be enough. The slots and the swipe are called next to show
        // that they refuse by themselves too.
        QVERIFY(!v.pode_ampliar() && !v.pode_reduzir());
        v.Lupa_zoom_mais_released();
        QCOMPARE(cam.zoom(), 0.9);
        v.Lupa_zoom_menos_released();
        QCOMPARE(cam.zoom(), 0.9);
        arrasta(v, {360, 600}, {200, 300});
        QCOMPARE(cam.position(), antes);

        // The lock leaves nothing behind: the very next press and swipe work again, with no new
        // opening in between.
        v.trava_zoom_toggled(false);
        QVERIFY(!v.habilita_zomm());
        v.Lupa_zoom_menos_released();
        QCOMPARE(cam.zoom(), 1.0);
        v.Lupa_zoom_mais_released();
        QCOMPARE(cam.zoom(), 0.9);
        arrasta(v, {360, 600}, {360, 550});
        // The finger goes up by 50 on the screen, so at 0.9 the camera goes down by 45 on the
        // page.
        QCOMPARE(cam.position(), antes + QPointF(0, 50 * 0.9));
    }

    // One update, the pointer moved by d from the swipe's start, in page coordinates.
    void limit_tests_data() {
        // The camera's zoom and position before the update, the pointer's movement, and the
        // position expected after it.
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QPointF>("P");
        QTest::addColumn<QPointF>("d");
        QTest::addColumn<QPointF>("depois");
        // Already in page coordinates, so the zoom does not scale it: at 0.5 the camera goes from
        // (10, 500) to (15, 493). At 1.0 it goes from (0, 500) to (0, 493), because x is held at 0
        // there.
        const QPointF d(-5, 7);  // the finger goes left and down: the camera right and up
        // Limits: x from -360 to 360, y from 0 to 960.
        QTest::newRow("1.0 inside") << 1.0 << QPointF(0, 500) << d << QPointF(0, 493);
        // A camera found beyond a limit is put on that limit and the movement of this update is
        // dropped: -20 becomes 0, not -27.
        QTest::newRow("1.0 above") << 1.0 << QPointF(0, -20) << d << QPointF(0, 0);
        QTest::newRow("1.0 below") << 1.0 << QPointF(0, 990) << d << QPointF(0, 960);
        // At zoom 1 the picture fills the width, so x is set to 0 whatever the finger does.
        // Neither the old 120 nor the 80 to the right survives.
        QTest::newRow("1.0 x held at 0") << 1.0 << QPointF(120, 500) << QPointF(-80, 0) << QPointF(0, 500);
        // The limit is tested on the position before the move. 950 is inside, so the 30 are added
        // and 980 stands until the next update.
        QTest::newRow("1.0 moved past the limit stands") << 1.0 << QPointF(0, 950) << QPointF(0, -30) << QPointF(0, 980);
        QTest::newRow("0.5 inside") << 0.5 << QPointF(10, 500) << d << QPointF(15, 493);
        QTest::newRow("0.5 above") << 0.5 << QPointF(10, -20) << d << QPointF(10, 0);
        QTest::newRow("0.5 below") << 0.5 << QPointF(10, 990) << d << QPointF(10, 960);
        QTest::newRow("0.5 left") << 0.5 << QPointF(-400, 500) << d << QPointF(-360, 500);
        QTest::newRow("0.5 right") << 0.5 << QPointF(400, 500) << d << QPointF(360, 500);
        // One limit is handled per update, and the sides come before top and bottom. x returns to
        // -360 while y stays at -20, to be put right by a later update.
        QTest::newRow("0.5 above and left: left decides") << 0.5 << QPointF(-400, -20) << d << QPointF(-360, -20);
        QTest::newRow("0.5 below and right: right decides") << 0.5 << QPointF(400, 990) << d << QPointF(360, 990);
        QTest::newRow("0.5 above and right: right decides") << 0.5 << QPointF(400, -20) << d << QPointF(360, -20);
        // The same rule sideways: 355 is inside, and the move of 30 takes it to 385.
        QTest::newRow("0.5 moved past the limit stands") << 0.5 << QPointF(355, 500) << QPointF(-30, 0) << QPointF(385, 500);
        // The comparison with the limits is strict. A camera exactly at (360, 0) still counts as
        // inside and moves on, to (365, -7).
        QTest::newRow("0.7 on the limit is inside") << 0.7 << QPointF(360, 0) << d << QPointF(365, -7);
    }
    void limit_tests() {
        QFETCH(double, zoom);
        QFETCH(QPointF, P);
        QFETCH(QPointF, d);
        QFETCH(QPointF, depois);
        swip_cam& v = *abre()->visor();
        // Zoom and position are set on the camera directly, because positions beyond the limits
        // are the very cases to try and a swipe could not place them so exactly.
        v.cam()->set_zoom(zoom);
        v.cam()->set_position(P);
        // Any starting point would do, as only the distance from it moves the camera.
        const QPointF inicio(30, 400);
        v.inicio_na_pagina(inicio);
        v.atualiza_na_pagina(inicio + d);
        QCOMPARE(v.cam()->position(), depois);
    }

    // Two updates in one swipe. The first takes the camera from 950 to 980, past the limit of 960.
    // The second finds it outside and sets it to 960, and the finger's further 10 are lost.
    void past_the_limit_back_on_it_at_the_next_update() {
        swip_cam& v = *abre()->visor();
        v.cam()->set_position({0, 950});
        v.inicio_na_pagina({0, 500});
        v.atualiza_na_pagina({0, 470});
        QCOMPARE(v.cam()->y(), 980.0);
        v.atualiza_na_pagina({0, 460});
        QCOMPARE(v.cam()->y(), 960.0);
    }

    void sideways_swipe_at_zoom_one() {
        swip_cam& v = *abre()->visor();
        const camera& cam = *v.cam();
        const QPointF antes = cam.position();
        arrasta(v, {600, 400}, {100, 400});
        // At zoom 1 there is nothing to the side to show, so a swipe with no vertical part leaves
        // the camera where it was.
        QCOMPARE(cam.position(), antes);
        // Moved sideways while magnified, any swipe at zoom 1 brings x back to 0.
        v.Lupa_zoom_mais_released();
        v.Lupa_zoom_mais_released();
        // At 0.8 the 200 to the left move the camera 160 to the right, well past the 100 asked for
        // and short of the limit at 360.
        arrasta(v, {600, 400}, {400, 400});
        QVERIFY(cam.x() > 100);
        v.Lupa_zoom_menos_released();
        v.Lupa_zoom_menos_released();
        QCOMPARE(cam.zoom(), 1.0);
        // A single update, mostly upwards, is enough: x is not moved back by the finger but set to
        // 0. Zooming out alone is not asked to do it.
        arrasta(v, {360, 400}, {360, 390}, 1);
        QCOMPARE(cam.x(), 0.0);
    }

    // Inside the limits the page follows the finger: the camera moves by the finger's movement
    // on the screen, reversed and times the zoom factor.
    void page_follows_the_finger_data() {
        // The number of presses on the magnifier, from 0 for zoom 1.0 to 5 for 0.5, and the
        // finger's movement on the screen.
        QTest::addColumn<int>("lupas");
        QTest::addColumn<QPointF>("dedo");
        QTest::newRow("1.0 up") << 0 << QPointF(0, -60);
        QTest::newRow("0.9 up and left") << 1 << QPointF(-40, -30);
        QTest::newRow("0.7 down and right") << 3 << QPointF(50, 80);
        QTest::newRow("0.5 left") << 5 << QPointF(-120, 0);
    }
    void page_follows_the_finger() {
        QFETCH(int, lupas);
        QFETCH(QPointF, dedo);
        swip_cam& v = *abre()->visor();
        for (int i = 0; i < lupas; ++i) v.Lupa_zoom_mais_released();
        // Far from every limit: the longest vertical movement, 80 at zoom 0.7, is 56 on the page,
        // so no update here is cut short by a limit.
        v.cam()->set_position({0, 480});  // the middle of the picture
        const QRectF antes = v.cam()->visible();
        arrasta(v, {360, 420}, QPointF(360, 420) + dedo, 12);
        const double z = v.cam()->zoom();
        // For the row at 0.5 the finger goes 120 to the left and the camera must end at (60, 480).
        const QPointF esperado = QPointF(0, 480) - dedo * z;
        // The twelve steps each add a little rounding, so the distance from the expected point is
        // compared with a tolerance, not for equality.
        QVERIFY2(std::hypot(v.cam()->x() - esperado.x(), v.cam()->y() - esperado.y()) < 1e-9,
                 qPrintable(QStringLiteral("at (%1, %2)").arg(v.cam()->x()).arg(v.cam()->y())));
        // The part in view has to shift by the same amount as the camera. If the view were being
        // held at an edge of the picture, the position could be right and the page still not
        // follow.
        QCOMPARE(v.cam()->visible().topLeft(), antes.topLeft() - dedo * z);
    }

    void limits_fit_the_page_data() {
        QTest::addColumn<int>("lupas");
        for (int i = 0; i <= 5; ++i) QTest::newRow(qPrintable(QStringLiteral("zoom %1").arg(1.0 - i * 0.1))) << i;
    }
    // Checks two things at each zoom level: the view stays within the picture wherever the camera
    // is put, and swipes can still bring every corner into view.
    void limits_fit_the_page() {
        QFETCH(int, lupas);
        swip_cam& v = *abre()->visor();
        camera& cam = *v.cam();
        for (int i = 0; i < lupas; ++i) v.Lupa_zoom_mais_released();
        // Wherever the camera stands, nothing beyond the picture shows.
        for (double x = -1000; x <= 1000; x += 125)
            for (double y = -1000; y <= 2000; y += 125) {
                // Positions far outside the limits are set on purpose. The camera's position may
                // lie beyond a limit for a while, as the 980 above shows, but the visible part
                // must be held inside the picture even then.
                cam.set_position({x, y});
                QVERIFY2(dentro(cam.visible(), figura), qPrintable(QStringLiteral("at (%1, %2)").arg(x).arg(y)));
            }
        // At zoom 1 the view is exactly as wide as the picture. This is why x has no room to move
        // there.
        if (lupas == 0) QCOMPARE(cam.visible().width(), figura.width());
        // Long swipes towards each corner reach it.
        struct Canto {
            // The finger's movement and the corner it should bring into view. They are opposite: a
            // finger going right and down uncovers the top left.
            QPointF dedo;
            QPointF canto;
        };
        const Canto cantos[] = {
            {{400, 400}, figura.topLeft()},
            {{-400, 400}, figura.topRight()},
            {{400, -400}, figura.bottomLeft()},
            {{-400, -400}, figura.bottomRight()},
        };
        for (const Canto& c : cantos) {
            // Back to the middle, so that each corner is reached from the same place and not from
            // the last one.
            cam.set_position({0, 480});
            // Centred on (360, 420): for the first corner from (160, 220) to (560, 620). At 0.5
            // one such swipe moves the camera by no more than 200 each way, so a single one could
            // not cover the 480 from the middle to the top, while four can.
            for (int vez = 0; vez < 4; ++vez) arrasta(v, QPointF(360, 420) - c.dedo / 2, QPointF(360, 420) + c.dedo / 2, 20);
            const QRectF r = cam.visible();
            QVERIFY(dentro(r, figura));
            // One test serves all four corners. The view is already known to lie inside the
            // picture, so its left edge can only meet the picture's left side and its right edge
            // the right side; the same goes for top and bottom.
            const bool alcanca = (std::fabs(r.left() - c.canto.x()) < 1e-9 || std::fabs(r.right() - c.canto.x()) < 1e-9) &&
                                 (std::fabs(r.top() - c.canto.y()) < 1e-9 || std::fabs(r.bottom() - c.canto.y()) < 1e-9);
            QVERIFY2(alcanca, qPrintable(QStringLiteral("corner (%1, %2) not reached").arg(c.canto.x()).arg(c.canto.y())));
        }
    }

    // The finder's part numbers: family letters and prefixes are forgiven, the number stays.
    void part_number_data() {
        // The number stays a string, because its leading zeros count: "LS00" must give "00", not
        // 0.
        QTest::addColumn<QString>("parte");
        QTest::addColumn<QString>("numero");
        QTest::newRow("74HC595") << "74HC595" << "595";
        QTest::newRow("74LS00") << "74LS00" << "00";
        QTest::newRow("LS00") << "LS00" << "00";
        QTest::newRow("hc00") << "hc00" << "00";
        QTest::newRow("7400") << "7400" << "00";
        // The 74 prefix is dropped only when digits are left after it. With nothing behind it, 74
        // is itself the number.
        QTest::newRow("74 alone is the 7474's") << "74" << "74";
        // Letters before the prefix, the family letters and the package letter at the end all go:
        // CD, 74, HC and M leave 4067.
        QTest::newRow("CD74HC4067M") << "CD74HC4067M" << "4067";
        QTest::newRow("CD4011B") << "CD4011B" << "4011";
        QTest::newRow("NE555P") << "NE555P" << "555";
        QTest::newRow("ATtiny85-20P stops at the dash") << "ATtiny85-20P" << "85";
        QTest::newRow("AMS1117-3.3") << "AMS1117-3.3" << "1117";
        // The first run of digits decides, so the 256 behind the letters is not looked at.
        QTest::newRow("24LC256 starts with its size") << "24LC256" << "24";
        QTest::newRow("no number") << "shift" << "";
    }
    void part_number() {
        QFETCH(QString, parte);
        QFETCH(QString, numero);
        QCOMPARE(Busca_ci::numero(parte), numero);
    }

    // Queries through the screens' real catalogues and texts, in the learner's language.
    void finder_data() {
        // Each row opens the given screen in one language and types one query. The expected list
        // is only the beginning of the results, so further matches may follow it.
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("consulta");
        QTest::addColumn<QStringList>("primeiros");  // the first results, in order; none for no match
        const QString ci = "circuitos_integ", mais = "circuitos_integ_mais";
        QTest::newRow("number alone") << ci << "en" << "595" << QStringList{"74HC595"};
        QTest::newRow("whole part") << ci << "en" << "74HC595" << QStringList{"74HC595"};
        QTest::newRow("other family's letters") << ci << "en" << "LS595" << QStringList{"74HC595"};
        QTest::newRow("family letters only") << ci << "en" << "LS00" << QStringList{"74LS00"};
        QTest::newRow("lower case family") << ci << "pt" << "hc00" << QStringList{"74LS00"};
        QTest::newRow("74 prefix and number") << ci << "en" << "7400" << QStringList{"74LS00"};
        QTest::newRow("74 is a number too") << ci << "en" << "74" << QStringList{"74LS74"};
        // No chip has 59 as its whole number, so those whose number starts with it come, in page
        // order.
        QTest::newRow("start of a number") << ci << "en" << "59" << QStringList{"74HC590", "74HC595"};
        QTest::newRow("CD prefix") << ci << "en" << "cd4067" << QStringList{"CD74HC4067M"};
        QTest::newRow("en shift") << ci << "en" << "shift" << QStringList{"74LS95", "74HC164", "74LS165"};
        QTest::newRow("en words in any order") << ci << "en" << "register 8-bit shift" << QStringList{"74HC164", "74LS165", "74LS166"};
        QTest::newRow("pt registrador") << ci << "pt" << "registrador" << QStringList{"74LS95", "74HC164"};
        QTest::newRow("pt accents forgiven") << ci << "pt" << "decada" << QStringList{"74LS90", "74LS160"};
        QTest::newRow("en NAND") << ci << "en" << "NAND" << QStringList{"74LS00", "74LS01", "74LS03"};
        QTest::newRow("es contador") << ci << "es_MX" << "contador" << QStringList{"74LS90", "74LS92"};
        QTest::newRow("fr compteur") << ci << "fr_FR" << "compteur" << QStringList{"74LS90", "74LS92"};
        QTest::newRow("it contatore") << ci << "it_IT" << "contatore" << QStringList{"74LS90", "74LS92"};
        QTest::newRow("pl licznik") << ci << "pl_PL" << "licznik" << QStringList{"74LS90", "74LS92"};
        QTest::newRow("pl rejestr przesuwny") << ci << "pl_PL" << "rejestr przesuwny" << QStringList{"74LS95"};
        QTest::newRow("English words in any language") << ci << "pt" << "shift" << QStringList{"74LS95", "74HC164"};
        // This screen's drivers, then the 74 series' ones: a screen's own chips first on equal terms.
        QTest::newRow("own catalogue first") << mais << "pt" << "driver"
            << QStringList{"ULN2003A", "ULN2803A", "L293D", "MAX7219", "CD4511", "74LS46", "74LS47", "74LS48"};
        QTest::newRow("the other catalogue's number") << ci << "en" << "555" << QStringList{"NE555"};
        QTest::newRow("the other catalogue's word") << ci << "fr_FR" << "optocoupleur" << QStringList{"PC817", "4N35", "MOC3021"};
        QTest::newRow("pt timer in English") << mais << "pt" << "timer" << QStringList{"NE555", "NE556"};
        // A query is matched against the learner's language and English. A Polish word typed under
        // Portuguese finds nothing.
        QTest::newRow("a word of a third language") << ci << "pt" << "licznik" << QStringList{};
        QTest::newRow("en timer") << mais << "en" << "timer" << QStringList{"NE555", "NE556"};
        QTest::newRow("pt temporizador") << mais << "pt" << "temporizador" << QStringList{"NE555", "NE556"};
        QTest::newRow("fr temporisateur") << mais << "fr_FR" << "temporisateur" << QStringList{"NE555", "NE556"};
        QTest::newRow("pl czasowy") << mais << "pl_PL" << "czasowy" << QStringList{"NE555", "NE556"};
        QTest::newRow("it regolatore") << mais << "it_IT" << "regolatore" << QStringList{"L7805", "L7812", "L7905", "LM317"};
        QTest::newRow("es optoacoplador") << mais << "es_MX" << "optoacoplador" << QStringList{"PC817", "4N35", "MOC3021"};
        QTest::newRow("555") << mais << "en" << "555" << QStringList{"NE555"};
        QTest::newRow("CD4011B") << mais << "en" << "CD4011B" << QStringList{"CD4011"};
        QTest::newRow("LM7805 finds L7805") << mais << "en" << "LM7805" << QStringList{"L7805"};
        QTest::newRow("name part") << mais << "en" << "atmega" << QStringList{"ATmega328P-P"};
        QTest::newRow("start of a number, in page order") << mais << "en" << "40" << QStringList{"CD4001", "CD4011"};
        QTest::newRow("no match") << ci << "en" << "xyzzy" << QStringList{};
        // One character, letter or digit, gives no results at all, although many names contain it.
        QTest::newRow("one letter") << ci << "en" << "a" << QStringList{};
        QTest::newRow("one digit") << mais << "en" << "5" << QStringList{};
        QTest::newRow("very long nonsense") << ci << "en" << QString(500, QLatin1Char('q')) << QStringList{};
        // A word repeated forty times asks for nothing more than the word once, so the first match
        // stays the one "shift" has.
        QTest::newRow("very long words") << ci << "en" << QString("shift ").repeated(40) << QStringList{"74LS95"};
    }
    void finder() {
        QFETCH(QString, id);
        QFETCH(QString, locale);
        QFETCH(QString, consulta);
        QFETCH(QStringList, primeiros);
        Catalogo_tradutor tradutor(catalogo(locale));
        QCoreApplication::installTranslator(&tradutor);
        circuitos_integ* s = abre(id);
        s->busca_text_changed(consulta);
        // Taken while the catalogue is installed, since the results carry worded texts. The checks
        // then work on this copy, after the translator is gone.
        const QVariantList r = s->resultados();
        QCoreApplication::removeTranslator(&tradutor);
        QStringList nomes;
        for (const QVariant& v : r) nomes << v.toMap().value("nome").toString();
        QVERIFY2(nomes.size() <= Busca_ci::limite, qPrintable(nomes.join(", ")));
        // Needed beside the comparison below: with nothing expected, that one compares two empty
        // lists and would pass whatever was found.
        if (primeiros.isEmpty()) QVERIFY2(nomes.isEmpty(), qPrintable(nomes.join(", ")));
        QCOMPARE(nomes.mid(0, primeiros.size()), primeiros);
    }

    // The order of the finder's matches, on a catalogue of its own.
    void ranking_data() {
        QTest::addColumn<QString>("consulta");
        QTest::addColumn<QStringList>("ordem");
        QTest::newRow("whole name, number, start of a number, part of the name")
            << "7410" << QStringList{"7410", "LS10", "X107", "Q97410"};
        // B2 and C3 have the word in their own function and keep their order in the list. A1 has
        // it only in the English wording and so comes last, although it is listed first.
        QTest::newRow("function before its English wording") << "driver" << QStringList{"B2", "C3", "A1"};
        // "rele" matches "relé" without its accent. B2 also has "driver" but lacks the second
        // word, so it drops out.
        QTest::newRow("every word must match") << "driver rele" << QStringList{"C3"};
    }
    void ranking() {
        QFETCH(QString, consulta);
        QFETCH(QStringList, ordem);
        // Listed out of order, so that page order alone cannot give the answer.
        const std::vector<Busca_ci::Item> itens = {
            {"A1", "amplificador", "audio driver"}, {"Q97410", "", ""}, {"X107", "", ""},
            {"B2", "driver de motor", "motor driver"}, {"LS10", "", ""}, {"7410", "", ""},
            {"C3", "driver de relé", "relay driver"}, {"D4", "nada", "nothing"},
        };
        QStringList achados;
        // The answer is a list of indexes into the items given, best first, so each name is read
        // back from the same list.
        for (const int i : Busca_ci(itens).procura(consulta)) achados << itens[std::size_t(i)].nome;
        QCOMPARE(achados, ordem);
    }

    // A result opens its chip's page and clears the field; clearing the field alone keeps the page.
    void result_opens_its_page_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("consulta");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("imagem");
        QTest::newRow("74xx") << "circuitos_integ" << "595" << "74HC595" << "74xx (129).jpg";
        QTest::newRow("smd") << "circuitos_integ_smd" << "hc00" << "74LS00" << "74xx (1).jpg";
        QTest::newRow("more chips") << "circuitos_integ_mais" << "7805" << "L7805" << "mais (12).jpg";
    }
    void result_opens_its_page() {
        QFETCH(QString, id);
        QFETCH(QString, consulta);
        QFETCH(QString, nome);
        QFETCH(QString, imagem);
        Catalogo_tradutor tradutor(catalogo("en"));
        QCoreApplication::installTranslator(&tradutor);
        circuitos_integ* s = abre(id);
        // Page 5 is neither the opening page nor that of a chip searched for, so a wrong move is
        // seen either way.
        for (int i = 0; i < 4; ++i) s->direita_released();
        const QString antes = s->image();
        s->busca_text_changed(consulta);
        QVERIFY(!s->resultados().isEmpty());
        s->busca_text_changed(QString());
        QVERIFY(s->resultados().isEmpty());
        QCOMPARE(s->image(), antes);

        s->busca_text_changed(consulta);
        // Made after the typing, so the one signal counted is the clearing that comes with opening
        // the result.
        QSignalSpy limpa(s, &circuitos_integ::busca_changed);
        s->resultado_released(nome);
        QCOMPARE(s->chip(), nome);
        QCOMPARE(s->image(), imagem);
        QCOMPARE(s->busca(), QString());
        QVERIFY(s->resultados().isEmpty());
        QCOMPARE(limpa.count(), 1);
        // The pager goes on from the page found.
        const int p = s->pagina();
        s->direita_released();
        // The last page does not advance, hence the minimum: a chip found on page 135 of 135 would
        // stay there, while L7805 on page 12 goes on to 13.
        QCOMPARE(s->pagina(), std::min(p + 1, s->paginas()));
        // Enter opens the best match; with nothing found it changes nothing.
        s->busca_text_changed(consulta);
        s->busca_accepted();
        QCOMPARE(s->chip(), nome);
        // One page beyond the chip found, so that an Enter which opened the last match again would
        // change the page and fail.
        s->direita_released();
        s->busca_text_changed(QStringLiteral("xyzzy"));
        s->busca_accepted();
        QCOMPARE(s->pagina(), std::min(p + 1, s->paginas()));
        // A name that is no chip of the catalogue changes nothing.
        s->resultado_released(QStringLiteral("74XX9999"));
        QCoreApplication::removeTranslator(&tradutor);
        QCOMPARE(s->pagina(), std::min(p + 1, s->paginas()));
    }

    // A chip of the other catalogue opens on that catalogue's screen, at its page, once.
    void result_of_the_other_catalogue_data() {
        QTest::addColumn<QString>("de");
        QTest::addColumn<QString>("consulta");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("para");
        QTest::addColumn<QString>("imagem");
        QTest::newRow("74xx to More chips") << "circuitos_integ" << "7805" << "L7805" << "circuitos_integ_mais" << "mais (12).jpg";
        QTest::newRow("smd to More chips") << "circuitos_integ_smd" << "LM35" << "LM35" << "circuitos_integ_mais" << "mais (18).jpg";
        QTest::newRow("More chips to 74xx") << "circuitos_integ_mais" << "74HC595" << "74HC595" << "circuitos_integ" << "74xx (129).jpg";
    }
    void result_of_the_other_catalogue() {
        QFETCH(QString, de);
        QFETCH(QString, consulta);
        QFETCH(QString, nome);
        QFETCH(QString, para);
        QFETCH(QString, imagem);
        Catalogo_tradutor tradutor(catalogo("en"));
        QCoreApplication::installTranslator(&tradutor);
        circuitos_integ* s = abre(de);
        s->busca_text_changed(consulta);
        // value(0) on an empty list gives an invalid QVariant and so an empty map. A search
        // without results then fails at the name below instead of reading past the end.
        const QVariantMap primeiro = s->resultados().value(0).toMap();
        QCOMPARE(primeiro.value("nome").toString(), nome);
        // The label that tells the learner which catalogue a result belongs to. It is an English
        // text here, so the English catalogue stays installed until the new screen is open.
        QCOMPARE(primeiro.value("catalogo").toString(), para == "circuitos_integ" ? QString("74 series") : QString("More chips"));
        s->resultado_released(nome);
        f.nav.apply_pending();
        QCoreApplication::removeTranslator(&tradutor);
        QCOMPARE(f.nav.current_id(), para);
        // Opening the result has changed screens, so the pointer is fetched again; the old one
        // belongs to the screen just left.
        s = f.screen<circuitos_integ>();
        QCOMPARE(s->chip(), nome);
        QCOMPARE(s->image(), imagem);
        // Opened again the usual way, it starts on page 1.
        QCOMPARE(abre(para)->pagina(), 1);
    }

    // The list holds every chip of its catalogue once, each family where the pages first reach it, and a
    // row opens its page.
    void list_by_family_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("paginas");
        QTest::addColumn<QString>("primeiro_grupo");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("grupo_do_item");
        QTest::newRow("74xx") << "circuitos_integ" << 135 << "Logic gates" << "74LS90" << "Counters";
        QTest::newRow("more chips") << "circuitos_integ_mais" << 42 << "Timers and monostables" << "CD4017" << "Counters";
    }
    void list_by_family() {
        QFETCH(QString, id);
        QFETCH(int, paginas);
        QFETCH(QString, primeiro_grupo);
        QFETCH(QString, item);
        QFETCH(QString, grupo_do_item);
        Catalogo_tradutor tradutor(catalogo("en"));
        QCoreApplication::installTranslator(&tradutor);
        circuitos_integ* s = abre(id);
        QVERIFY(!s->lista_aberta());
        // The groups stay empty while the list is closed and are there once it is open.
        QVERIFY(s->grupos().isEmpty());
        s->lista_released();
        QVERIFY(s->lista_aberta());
        const QVariantList grupos = s->grupos();
        QCoreApplication::removeTranslator(&tradutor);
        QCOMPARE(s->paginas(), paginas);
        QStringList nomes;
        QString grupo_achado;
        for (const QVariant& g : grupos) {
            // Every chip has a family the list can name.
            const QString titulo = g.toMap().value("titulo").toString();
            // A family without a text would show its id, which starts with "CI_grupo", because
            // that is what a lookup by id gives back when it finds nothing.
            QVERIFY2(!titulo.isEmpty() && !titulo.startsWith("CI_grupo"), qPrintable(titulo));
            for (const QVariant& c : g.toMap().value("chips").toList()) {
                nomes << c.toMap().value("nome").toString();
                if (nomes.last() == item) grupo_achado = titulo;
            }
        }
        QCOMPARE(grupos.first().toMap().value("titulo").toString(), primeiro_grupo);
        QCOMPARE(grupo_achado, grupo_do_item);
        // Two counts together prove the claim: as many rows as pages, and as many different names
        // as rows. A chip listed twice in place of another would pass the first and fail the
        // second.
        QCOMPARE(int(nomes.size()), paginas);
        QCOMPARE(int(QSet<QString>(nomes.begin(), nomes.end()).size()), paginas);
        s->resultado_released(item);
        QVERIFY(!s->lista_aberta());
        QCOMPARE(s->chip(), item);
    }

    void more_chips_pages() {
        circuitos_integ* s = abre(QStringLiteral("circuitos_integ_mais"));
        QCOMPARE(s->paginas(), circuitos_integ_mais::num_paginas);
        QCOMPARE(s->image(), QString("mais (1).jpg"));
        QCOMPARE(s->chip(), QString("NE555"));
        // More presses than the 42 pages, so the pager must have stopped at the last one.
        for (int i = 0; i < 60; ++i) s->direita_released();
        QCOMPARE(s->pagina(), circuitos_integ_mais::num_paginas);
        QCOMPARE(s->image(), QStringLiteral("mais (%1).jpg").arg(circuitos_integ_mais::num_paginas));
        for (int i = 1; i <= circuitos_integ_mais::num_paginas; ++i) {
            // Reads the size from the picture's header without decoding it. A file that is not
            // there gives an invalid size, so the comparison also catches a missing page.
            QImageReader leitor(QStringLiteral(PICTURES_DIR "/") + circuitos_integ_mais::imagem_da_pagina(i));
            QCOMPARE(leitor.size(), QSize(int(circuitos_integ::largura_imagem), int(circuitos_integ::altura_imagem)));
        }
        QCOMPARE(int(legenda_mais().paginas.size()), circuitos_integ_mais::num_paginas);
        // Each catalogue's button leads to the other.
        s->outro_catalogo_released();
        f.nav.apply_pending();
        QCOMPARE(f.nav.current_id(), QString("circuitos_integ"));
        abre()->outro_catalogo_released();
        f.nav.apply_pending();
        QCOMPARE(f.nav.current_id(), QString("circuitos_integ_mais"));
    }

    // Every "More chips" page has its function and typical use in every language, and a family the list knows.
    void more_chips_worded_in_every_language() {
        // Reads the list from the source folder as well as through chips_mais(), so a chip added
        // to one and not the other shows in the counts before any wording is looked at.
        QStringList erros;
        QFile lista(QStringLiteral(PICTURES_SOURCE_DIR "/chips_mais.txt"));
        QVERIFY(lista.open(QIODevice::ReadOnly));
        const auto chips = ler_chips_mais(QString::fromUtf8(lista.readAll()), &erros);
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join("; ")));
        QCOMPARE(int(chips.size()), circuitos_integ_mais::num_paginas);
        QCOMPARE(int(chips_mais().size()), int(chips.size()));
        for (const QString& locale : locales) {
            const auto textos = catalogo(locale);
            // Starts empty for each language, since two languages may well share a text.
            QSet<QString> vistos;
            for (const Chip_mais& c : chips) {
                // Chips may repeat a function, as two of the same kind would. The typical use may
                // not repeat any text already seen in that language, function or use.
                for (const char* parte : {"f", "uso"}) {
                    const QString texto = textos.value(chave_mais(c.nome, parte));
                    QVERIFY2(!texto.trimmed().isEmpty(), qPrintable(locale + ": " + chave_mais(c.nome, parte)));
                    // No two chips share a wording.
                    QVERIFY2(!vistos.contains(texto) || QLatin1String(parte) == QLatin1String("f"), qPrintable(locale + ": " + texto));
                    vistos << texto;
                }
            }
            for (const QString& g : grupos_ci())
                QVERIFY2(!textos.value(chave_do_grupo(g)).trimmed().isEmpty(), qPrintable(locale + ": " + g));
        }
    }

    void more_chips_list_faults() {
        QStringList erros;
        const auto chips = ler_chips_mais(QStringLiteral("# note\nNE555 Timer NE555P DIP temporizadores\nLM358 Amplifier_Operational LM358 DIP\n"
                                                         "X1 Timer X1 DIP familia_nova\n"),
                                          &erros);
        QCOMPARE(int(chips.size()), 2);
        QCOMPARE(chips[0].grupo, QString("temporizadores"));
        QCOMPARE(erros, (QStringList{"line 3: LM358 has no family", "line 4: no family \"familia_nova\""}));
    }

    // The limits are the picture's edges: every picture the build draws, DIP and SOIC, has the size they assume.
    void pictures_have_the_page_size() {
        for (const char* pasta : {"/", "/SOIC/"})
            for (int pagina = 1; pagina <= circuitos_integ::num_paginas; ++pagina) {
                // Both folders hold pictures of the same names, so a page differs between the two
                // screens only by its folder.
                const QString path = QStringLiteral(PICTURES_DIR) + QLatin1String(pasta) + circuitos_integ::imagem_da_pagina(pagina);
                QImageReader leitor(path);
                // Asked before the size, so that a missing or damaged picture is reported with its
                // path and not as a mere difference in sizes.
                QVERIFY2(leitor.canRead(), qPrintable(path));
                QCOMPARE(leitor.size(), QSize(int(circuitos_integ::largura_imagem), int(circuitos_integ::altura_imagem)));
            }
    }

    // The SMD screen keeps the picture names the scripts know and shows them from the SOIC folder;
    // paging on or finding a chip keeps it there.
    void smd_screen_shows_the_soic_pictures() {
        circuitos_integ* dip = abre(QStringLiteral("circuitos_integ"));
        QCOMPARE(dip->pasta(), QStringLiteral("qrc:/assets/CI/"));
        circuitos_integ* smd = abre(QStringLiteral("circuitos_integ_smd"));
        QCOMPARE(smd->pasta(), QStringLiteral("qrc:/assets/CI/SOIC/"));
        smd->direita_released();
        // The same name as on the other screen. Scripts go by this name, and pasta() alone decides
        // which drawing is shown.
        QCOMPARE(smd->image(), QStringLiteral("74xx (2).jpg"));
        smd->busca_text_changed(QStringLiteral("595"));
        smd->busca_accepted();
        // 74HC595 is in the catalogue of both the DIP and the SMD screen. Enter must open it here
        // and not move over to the other one.
        QCOMPARE(f.nav.current_id(), QStringLiteral("circuitos_integ_smd"));
        QCOMPARE(smd->chip(), QStringLiteral("74HC595"));
        QVERIFY(smd->image().startsWith(QStringLiteral("74xx (")));
        QVERIFY(QFileInfo::exists(QStringLiteral(PICTURES_DIR "/SOIC/") + smd->image()));
    }

    // The app reads the very list the pictures are drawn from.
    void chip_list_is_the_pictures_list() {
        const auto lista = pictures::read_chip_list(QStringLiteral(PICTURES_SOURCE_DIR "/chips.txt"));
        const auto& chips = chips_ci();
        QCOMPARE(int(chips.size()), circuitos_integ::num_paginas);
        // Compared before the loop, which uses one index for both lists.
        QCOMPARE(chips.size(), lista.size());
        for (std::size_t i = 0; i < chips.size(); ++i) {
            QCOMPARE(chips[i].nome, lista[i].name);
            QCOMPARE(chips[i].descricao, lista[i].app_function);
            // confere_descricao returns the faults found, so an empty list means that every word
            // is known and has its right number of values.
            QVERIFY2(confere_descricao(chips[i].descricao).isEmpty(),
                     qPrintable(chips[i].nome + ": " + confere_descricao(chips[i].descricao).join("; ")));
        }
    }

    void wording_faults_data() {
        QTest::addColumn<QString>("descricao");
        QTest::addColumn<QString>("falta");
        // A description is an optional count, a function with its values, and features marked with
        // a plus sign. In "4x porta 2 NAND" the function porta has its two values, 2 and NAND; "4x
        // porta 2" leaves one out.
        QTest::newRow("unknown function") << "4x portal 2 NAND" << "no function \"portal\"";
        QTest::newRow("missing number") << "4x porta 2" << "porta takes 2 values, not 1";
        QTest::newRow("unknown feature") << "6x inversor +aberto" << "no feature \"aberto\"";
        QTest::newRow("feature without its number") << "6x inversor +coletor_aberto_v" << "+coletor_aberto_v takes 1 values, not 0";
        QTest::newRow("nothing") << "" << "no function \"\"";
    }
    void wording_faults() {
        QFETCH(QString, descricao);
        QFETCH(QString, falta);
        QVERIFY2(confere_descricao(descricao).contains(falta), qPrintable(confere_descricao(descricao).join("; ")));
    }

    void line_without_a_function_is_named() {
        QStringList erros;
        const auto chips = ler_chips(QStringLiteral("# note\n74LS00 = 4x porta 2 NAND\n74LS02 | Quad NOR\n"), &erros);
        // The line without "=" is kept as a chip with its name besides being reported. Dropping it
        // would shift the page of every chip after it.
        QCOMPARE(int(chips.size()), 2);
        QCOMPARE(chips[1].nome, QString("74LS02"));
        QCOMPARE(erros, QStringList{"line 3: 74LS02 has no function after \"=\""});
    }

    // Every word has a text in every language with exactly its numbers' places.
    void vocabulary_in_every_language() {
        // A copy, so that the features and the three sentence frames can be added without touching
        // the shared list.
        std::vector<Palavra_ci> palavras = funcoes_ci();
        palavras.insert(palavras.end(), caracteristicas_ci().begin(), caracteristicas_ci().end());
        // The name, the message id and how many numbers the text has to place. These frames are
        // not functions or features, but a translation that lost a place would spoil them just as
        // much.
        palavras.push_back({"vezes", "CI_vezes", 2});
        palavras.push_back({"junta", "CI_junta", 2});
        palavras.push_back({"pagina", "CI_pagina", 2});
        static const QRegularExpression lugar(QStringLiteral("%(\\d)"));
        for (const QString& locale : locales) {
            const auto textos = catalogo(locale);
            QVERIFY2(!textos.isEmpty(), qPrintable(locale));
            for (const Palavra_ci& p : palavras) {
                const QString texto = textos.value(QString::fromLatin1(p.chave));
                QVERIFY2(!texto.trimmed().isEmpty(), qPrintable(locale + ": " + p.chave));
                // Sets, because a language may put the numbers in another order or use one twice.
                // For a word with 2 numbers the places must be exactly %1 and %2: a missing %2
                // fails, and so does an extra %3.
                QSet<int> lugares;
                for (const auto& m : lugar.globalMatch(texto)) lugares << m.captured(1).toInt();
                QSet<int> esperados;
                for (int i = 1; i <= p.numeros; ++i) esperados << i;
                QVERIFY2(lugares == esperados, qPrintable(locale + ": " + p.chave + ": " + texto));
            }
        }
    }

    // The captions are made up from pieces, so whole sentences are given: a count with a function,
    // a feature with a number, several features in a row, and a function with no count.
    void caption_in_each_language_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("pagina");
        QTest::addColumn<QString>("funcao");
        QTest::addColumn<QString>("pagina_texto");
        QTest::newRow("en 7400") << "en" << 1 << "4 × 2-input NAND gate" << "Page 1 of 135";
        QTest::newRow("pt 7400") << "pt" << 1 << "4 × porta NAND de 2 entradas" << "Página 1 de 135";
        QTest::newRow("pl 7400") << "pl_PL" << 1 << "4 × bramka NAND o 2 wejściach" << "Strona 1 z 135";
        QTest::newRow("en 7406") << "en" << 7 << "6 × inverter, open-collector outputs up to 30 V" << "Page 7 of 135";
        QTest::newRow("fr 7490") << "fr_FR" << 35 << "compteur décimal (BCD), divise par 2 et par 5" << "Page 35 sur 135";
        QTest::newRow("es 74595") << "es_MX" << 129
            << "registro de desplazamiento de 8 bits, entrada en serie, salida en paralelo, con registro de salida, salidas de tres estados"
            << "Página 129 de 135";
        QTest::newRow("it 4067") << "it_IT" << 135 << "multiplexer/demultiplexer analogico a 16 canali" << "Pagina 135 di 135";
    }
    void caption_in_each_language() {
        QFETCH(QString, locale);
        QFETCH(int, pagina);
        QFETCH(QString, funcao);
        QFETCH(QString, pagina_texto);
        Catalogo_tradutor tradutor(catalogo(locale));
        QCoreApplication::installTranslator(&tradutor);
        circuitos_integ* s = abre();
        // Opens on page 1, so page 129 takes 128 presses.
        for (int i = 1; i < pagina; ++i) s->direita_released();
        // Both are worded at the moment of the call, so they are read before the translator is
        // taken out.
        const QString obtida = s->funcao(), pagina_obtida = s->pagina_texto();
        QCoreApplication::removeTranslator(&tradutor);
        QCOMPARE(obtida, funcao);
        QCOMPARE(pagina_obtida, pagina_texto);
    }

    // The legend made with the pictures: a colour for each role, and each page's roles, in order.
    void legend_is_whole_and_worded_in_every_language() {
        const Legenda_ci& l = legenda_ci();
        QCOMPARE(int(l.paginas.size()), circuitos_integ::num_paginas);
        QSet<QString> cores;
        for (const Papel_ci& p : l.papeis) cores << p.cor.name();
        // As many different colours as roles: two roles of one colour could not be told apart in
        // the picture.
        QCOMPARE(int(cores.size()), int(l.papeis.size()));
        for (const QStringList& pagina : l.paginas) {
            // Every chip has a supply and a ground pin.
            QVERIFY(pagina.contains(QStringLiteral("alimentacao")) && pagina.contains(QStringLiteral("terra")));
        }
        const QStringList locales = {"en", "pt", "fr_FR", "it_IT", "es_MX", "pl_PL"};
        for (const QString& locale : locales) {
            const auto textos = catalogo(locale);
            for (const Papel_ci& p : l.papeis)
                QVERIFY2(!textos.value(chave_do_papel(p.nome)).trimmed().isEmpty(), qPrintable(locale + ": " + p.nome));
        }
    }

    void legend_faults_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("falta");
        // A legend has "cor" lines, each giving a role its colour, and page lines with the page
        // number and the roles on it. A role must have its colour before a page uses it.
        QTest::newRow("role without a colour") << "cor entrada #1565c0\n1 entrada saida\n" << "line 2: role \"saida\" has no colour";
        QTest::newRow("page out of order") << "cor entrada #1565c0\n1 entrada\n3 entrada\n" << "line 3: page 3 out of order";
        QTest::newRow("bad colour") << "cor entrada azul\n" << "line 1: \"cor\" needs a role and a colour";
    }
    void legend_faults() {
        QFETCH(QString, texto);
        QFETCH(QString, falta);
        QStringList erros;
        ler_legenda(texto, &erros);
        // The whole list is compared, so a fault must be reported once and must not bring others
        // after it.
        QCOMPARE(erros, QStringList{falta});
    }

    // The words the pictures no longer carry: the legend under the picture, in the learner's language.
    void legend_in_each_language_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("pagina");
        QTest::addColumn<QStringList>("textos");
        QTest::addColumn<QStringList>("cores");
        // Colours in the order of the legend: input, output, supply, ground. The analogue pages
        // have their own second colour in place of the output's.
        const QStringList digital = {"#1565c0", "#2e7d32", "#d32f2f", "#212121"};
        const QStringList analogico = {"#1565c0", "#00838f", "#d32f2f", "#212121"};
        QTest::newRow("en 7400") << "en" << 1 << QStringList{"input", "output", "supply", "ground"} << digital;
        QTest::newRow("pt 7400") << "pt" << 1 << QStringList{"entrada", "saída", "alimentação", "terra"} << digital;
        QTest::newRow("pl 74595") << "pl_PL" << 129 << QStringList{"wejście", "wyjście", "zasilanie", "masa"} << digital;
        QTest::newRow("fr 4051") << "fr_FR" << 134 << QStringList{"entrée", "analogique, R, C", "alimentation", "masse"} << analogico;
        QTest::newRow("it 4067") << "it_IT" << 135 << QStringList{"ingresso", "analogico, R, C", "alimentazione", "massa"} << analogico;
    }
    void legend_in_each_language() {
        QFETCH(QString, locale);
        QFETCH(int, pagina);
        QFETCH(QStringList, textos);
        QFETCH(QStringList, cores);
        Catalogo_tradutor tradutor(catalogo(locale));
        QCoreApplication::installTranslator(&tradutor);
        circuitos_integ* s = abre(QStringLiteral("circuitos_integ_smd"));
        for (int i = 1; i < pagina; ++i) s->direita_released();
        const QVariantList legenda = s->legenda();
        QCoreApplication::removeTranslator(&tradutor);
        QStringList obtidos, cores_obtidas;
        for (const QVariant& item : legenda) {
            obtidos << item.toMap().value("texto").toString();
            // name() writes the colour in lower case as #rrggbb, so the expected values have to be
            // written the same way.
            cores_obtidas << item.toMap().value("cor").value<QColor>().name();
        }
        QCOMPARE(obtidos, textos);
        QCOMPARE(cores_obtidas, cores);
    }
};

// Runs with a QCoreApplication and no window system. The tests use the screens' logic, QColor and
// QImageReader, which need no more; a pixmap or a window created here would.
QTEST_GUILESS_MAIN(Test_circuitos_integ)
#include "test_circuitos_integ.moc"
