#pragma once
// The whole app in a real 720 x 1280 window on simulated time, opened on the main menu: for tests
// that look at the layouts as the app builds them.
#include "app/app.h"
#include "app/driver.h"
#include "app/sim_clock.h"

#include <QQuickView>
#include <QTemporaryDir>
#include <memory>

struct Window_fixture {
    QTemporaryDir dir;
    Sim_clock* clock = nullptr;
    std::unique_ptr<App> app;
    std::unique_ptr<Driver> driver;

    // Call from initTestCase, before anything else makes the window; `owner` keeps the clock.
    void start(QObject* owner) {
        register_qml_types();
        clock = new Sim_clock(owner);
        clock->install();
        Options o;
        o.data_dir = dir.path();
        o.screen = QStringLiteral("Menu_princ");
        o.simulated = true;
        app = std::make_unique<App>(o);
        app->view().resize(720, 1280);
        app->view().show();
        app->start();
        driver = std::make_unique<Driver>(*app, clock);
        driver->frames(2);
    }
    // Call from cleanupTestCase: screens go before the window.
    void stop() {
        driver.reset();
        app.reset();
    }
};

