// The cheapest Qt Quick start: one window, one rectangle, one drawn frame.
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQuickView view;
    view.setColor(Qt::darkBlue);
    view.resize(720, 1280);
    QQmlComponent c(view.engine());
    c.setData("import QtQuick\nRectangle { color: \"#f4f1ea\"; Text { text: \"Bancada\" } }", QUrl());
    view.setContent(QUrl(), &c, c.create());
    QObject::connect(&view, &QQuickWindow::frameSwapped, &app, &QGuiApplication::quit, Qt::QueuedConnection);
    view.show();
    view.grabWindow();  // draws a frame even where no frame is swapped offscreen
    return 0;
}
