#pragma once
#include <QGuiApplication>
#include <QQuickStyle>
#include <QTest>

// A window test's main: offscreen unless told otherwise, one frame at a time, the software
// renderer and the app's control style, as scripts run.
#define BANCADA_WINDOW_TEST_MAIN(Test)                                                                  \
    int main(int argc, char** argv) {                                                                  \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen"); \
        qputenv("QSG_RENDER_LOOP", "basic");                                                           \
        qputenv("QT_QUICK_BACKEND", "software");                                                       \
        QGuiApplication app(argc, argv);                                                               \
        QQuickStyle::setStyle(QStringLiteral("Basic"));                                                \
        Test t;                                                                                        \
        return QTest::qExec(&t, argc, argv);                                                           \
    }
