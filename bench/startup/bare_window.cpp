// The cheapest Qt Quick window, the baseline for the app's figures:
//   bench_bare_window                 one rectangle, one drawn frame, then exit (start-up)
//   bench_bare_window --seconds S     one still rectangle for S seconds (CPU of a start)
//   bench_bare_window --moving S      one rectangle moving across for S seconds (an animated screen)
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>
#include <chrono>
#include <cstring>

int main(int argc, char** argv) {
    double seconds = 0;
    bool moving = false;
    for (int i = 1; i + 1 < argc; ++i) {
        if (!std::strcmp(argv[i], "--seconds") || !std::strcmp(argv[i], "--moving")) {
            moving = !std::strcmp(argv[i], "--moving");
            seconds = std::atof(argv[i + 1]);
        }
    }
    QGuiApplication app(argc, argv);
    QQuickView view;
    view.setColor(Qt::darkBlue);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(720, 1280);
    QQmlComponent c(view.engine());
    c.setData(moving ? "import QtQuick\nRectangle { color: \"#f4f1ea\"\n"
                       "  Rectangle { width: 120; height: 120; color: \"#c0392b\"; y: 580\n"
                       "    NumberAnimation on x { from: 0; to: 600; duration: 2000; loops: Animation.Infinite } } }"
                     : "import QtQuick\nRectangle { color: \"#f4f1ea\"; Text { text: \"Bancada\" } }",
              QUrl());
    view.setContent(QUrl(), &c, c.create());
    if (seconds > 0) {
        QTimer::singleShot(std::chrono::milliseconds(qint64(seconds * 1000)), &app, &QGuiApplication::quit);
        view.show();
        return app.exec();
    }
    view.show();
    view.grabWindow();  // draws a frame even where no frame is swapped offscreen
    return 0;
}
