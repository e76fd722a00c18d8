// The swipe detector: no report for a tap or a tremor, the press point as the start once the
// pointer or finger has moved past the threshold, then every move; each press a new swipe.
#include "platform/settings.h"
#include "platform/swipe.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

class Test_swipe : public QObject {
    Q_OBJECT

    struct Janela {
        QQuickWindow window;
        Swipe_detector* detector;
        QSignalSpy* starts;
        QSignalSpy* updates;
        Janela() {
            window.resize(400, 400);
            detector = new Swipe_detector(window.contentItem());
            detector->setPosition({50, 50});
            detector->setSize({300, 300});
            starts = new QSignalSpy(detector, &Swipe_detector::swipe_started);
            updates = new QSignalSpy(detector, &Swipe_detector::swipe_updated);
            window.show();
        }
        ~Janela() {
            delete starts;
            delete updates;
        }
        // Window points; the detector reports its own coordinates (offset by 50, 50).
        static QPointF local(QPoint p) { return QPointF(p) - QPointF(50, 50); }
    };

private slots:
    void mouse_data() {
        QTest::addColumn<QList<QPoint>>("moves");
        QTest::addColumn<int>("starts");
        QTest::addColumn<QList<QPoint>>("updates");
        QTest::newRow("a tap") << QList<QPoint>{} << 0 << QList<QPoint>{};
        QTest::newRow("a tremor below the threshold") << QList<QPoint>{{203, 200}, {200, 204}, {198, 198}} << 0
                                                      << QList<QPoint>{};
        QTest::newRow("past the threshold, then on") << QList<QPoint>{{203, 200}, {210, 200}, {230, 190}} << 1
                                                    << QList<QPoint>{{210, 200}, {230, 190}};
        QTest::newRow("back inside the threshold still swipes") << QList<QPoint>{{200, 220}, {201, 201}} << 1
                                                              << QList<QPoint>{{200, 220}, {201, 201}};
    }
    void mouse() {
        QFETCH(QList<QPoint>, moves);
        QFETCH(int, starts);
        QFETCH(QList<QPoint>, updates);
        Janela j;
        QVERIFY(QTest::qWaitForWindowExposed(&j.window));
        QTest::mousePress(&j.window, Qt::LeftButton, {}, QPoint(200, 200));
        for (QPoint p : moves) QTest::mouseMove(&j.window, p);
        QTest::mouseRelease(&j.window, Qt::LeftButton, {}, moves.isEmpty() ? QPoint(200, 200) : moves.last());
        QCOMPARE(j.starts->count(), starts);
        if (starts) QCOMPARE(j.starts->at(0).at(0).toPointF(), Janela::local({200, 200}));
        QCOMPARE(j.updates->count(), updates.size());
        for (int i = 0; i < updates.size(); ++i)
            QCOMPARE(j.updates->at(i).at(0).toPointF(), Janela::local(updates[i]));
        QVERIFY(!j.detector->swiping());
    }

    void each_press_starts_anew() {
        Janela j;
        QVERIFY(QTest::qWaitForWindowExposed(&j.window));
        QTest::mousePress(&j.window, Qt::LeftButton, {}, QPoint(100, 100));
        QTest::mouseMove(&j.window, QPoint(100, 140));
        QVERIFY(j.detector->swiping());
        QTest::mouseRelease(&j.window, Qt::LeftButton, {}, QPoint(100, 140));
        // Moves with no button held are no swipe.
        QTest::mouseMove(&j.window, QPoint(300, 300));
        QTest::mousePress(&j.window, Qt::LeftButton, {}, QPoint(250, 250));
        QTest::mouseMove(&j.window, QPoint(260, 250));
        QCOMPARE(j.starts->count(), 2);
        QCOMPARE(j.starts->at(1).at(0).toPointF(), Janela::local({250, 250}));
        QCOMPARE(j.updates->count(), 2);
        QCOMPARE(j.updates->at(1).at(0).toPointF(), Janela::local({260, 250}));
    }

    void outside_the_area_nothing() {
        Janela j;
        QVERIFY(QTest::qWaitForWindowExposed(&j.window));
        QTest::mousePress(&j.window, Qt::LeftButton, {}, QPoint(20, 20));
        QTest::mouseMove(&j.window, QPoint(200, 200));
        QTest::mouseRelease(&j.window, Qt::LeftButton, {}, QPoint(200, 200));
        QCOMPARE(j.starts->count(), 0);
        QCOMPARE(j.updates->count(), 0);
    }

    void finger() {
        Janela j;
        QVERIFY(QTest::qWaitForWindowExposed(&j.window));
        QPointingDevice* screen = QTest::createTouchDevice();
        QTest::touchEvent(&j.window, screen).press(0, QPoint(150, 150));
        QTest::touchEvent(&j.window, screen).move(0, QPoint(152, 150));
        QCOMPARE(j.starts->count(), 0);
        QTest::touchEvent(&j.window, screen).move(0, QPoint(150, 180));
        // A second finger does not take the swipe over.
        QTest::touchEvent(&j.window, screen).stationary(0).press(1, QPoint(300, 300));
        QTest::touchEvent(&j.window, screen).move(0, QPoint(150, 200)).move(1, QPoint(100, 100));
        QTest::touchEvent(&j.window, screen).release(0, QPoint(150, 200)).stationary(1);
        QTest::touchEvent(&j.window, screen).release(1, QPoint(100, 100));
        QCOMPARE(j.starts->count(), 1);
        QCOMPARE(j.starts->at(0).at(0).toPointF(), Janela::local({150, 150}));
        QList<QPointF> seen;
        for (const auto& args : *j.updates) seen << args.at(0).toPointF();
        QCOMPARE(seen.first(), Janela::local({150, 180}));
        QCOMPARE(seen.last(), Janela::local({150, 200}));
        for (QPointF p : seen) QCOMPARE(p.x(), 100.0);
    }

    void threshold_is_the_setting() {
        Swipe_detector d;
        QCOMPARE(d.threshold(), settings::swipe_threshold);
        QVERIFY(d.threshold() > 0 && d.threshold() < 16);
    }
};

QTEST_MAIN(Test_swipe)
#include "test_swipe.moc"
