#include "tour.h"

#include "app.h"
#include "driver.h"

#include <QDir>
#include <QQuickView>
#include <cstdio>

int run_tour(Driver& driver, const QString& dir) {
    QDir().mkpath(dir);
    Navigator& nav = driver.app().navigator();
    int failures = 0;
    for (const QString& id : nav.ids()) {
        nav.change_to(id);
        nav.apply_pending();
        driver.frames(60);
        driver.wait_for_pictures();
        const QString file = QDir(dir).filePath(id + QStringLiteral(".png"));
        const bool ok = nav.current_id() == id && nav.current_item() && driver.app().view().grabWindow().save(file);
        if (!ok) ++failures;
        std::printf("%s %s\n", qPrintable(id), ok ? qPrintable(file) : "FAILED");
        std::fflush(stdout);
    }
    return failures ? 1 : 0;
}
