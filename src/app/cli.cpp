#include "cli.h"

#include "app.h"
#include "driver.h"
#include "memory.h"
#include "renderer.h"
#include "sim_clock.h"
#include "monkey.h"
#include "tour.h"
#include "window_size.h"
#include "platform/fills.h"
#include "platform/save_storage.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QQuickStyle>
#include <QQuickView>
#include <QQuickWindow>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

static const char usage[] =
    "Usage: bancada [options]\n"
    "Bancada: learn electronics on a virtual measurement bench.\n"
    "  --help           show this text\n"
    "  --version        show the version\n"
    "  --data-dir DIR   keep savegame.save in DIR\n"
    "  --seed N         seed the random source for a repeatable run\n"
    "  --screen ID      open that screen first\n"
    "  --script FILE    run a script on simulated time; exit 0 if every expect held\n"
    "  --real-time      with --script: let time pass as it does for a person\n"
    "  --tour DIR       write DIR/<screen_id>.png of every screen\n"
    "  --quit-after S   end a normal run by itself after S seconds (exit 0)\n"
    "  --text-scale S   draw texts S times their designed size (1 to 2; default: the system's font size)\n"
    "  --monkey N       about N random touches, drags and keys over every screen (with --seed to repeat)\n";

Options parse_options(const QStringList& args, QString* error) {
    Options o;
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        auto value = [&](QString& out) {
            if (i + 1 >= args.size()) {
                *error = QStringLiteral("%1 needs a value").arg(a);
                return;
            }
            out = args[++i];
        };
        if (a == QLatin1String("--data-dir")) {
            value(o.data_dir);
        } else if (a == QLatin1String("--screen")) {
            value(o.screen);
        } else if (a == QLatin1String("--script")) {
            value(o.script);
        } else if (a == QLatin1String("--tour")) {
            value(o.tour);
        } else if (a == QLatin1String("--seed")) {
            QString s;
            value(s);
            bool ok = false;
            const qulonglong n = s.toULongLong(&ok);
            if (!ok && error->isEmpty()) *error = QStringLiteral("--seed needs a whole number, got \"%1\"").arg(s);
            o.seed = n;
        } else if (a == QLatin1String("--quit-after")) {
            QString s;
            value(s);
            bool ok = false;
            const double seconds = s.toDouble(&ok);
            if ((!ok || seconds < 0) && error->isEmpty())
                *error = QStringLiteral("--quit-after needs a number of seconds, got \"%1\"").arg(s);
            o.quit_after = seconds;
        } else if (a == QLatin1String("--monkey")) {
            QString s;
            value(s);
            bool ok = false;
            o.monkey = s.toInt(&ok);
            if ((!ok || o.monkey <= 0) && error->isEmpty())
                *error = QStringLiteral("--monkey needs a number of events, got \"%1\"").arg(s);
        } else if (a == QLatin1String("--text-scale")) {
            QString s;
            value(s);
            bool ok = false;
            const double e = s.toDouble(&ok);
            if ((!ok || e < 1 || e > 2) && error->isEmpty())
                *error = QStringLiteral("--text-scale needs a number from 1 to 2, got \"%1\"").arg(s);
            o.escala_texto = e;
        } else if (a == QLatin1String("--real-time")) {
            o.real_time = true;
        } else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            *error = QStringLiteral("help");
        } else if (a == QLatin1String("--version")) {
            *error = QStringLiteral("version");
        } else {
            *error = QStringLiteral("unknown option %1").arg(a);
        }
        if (!error->isEmpty()) break;
    }
    if (error->isEmpty() && !o.script.isEmpty() && !o.tour.isEmpty())
        *error = QStringLiteral("--script and --tour cannot be used together");
    if (error->isEmpty() && o.real_time && o.script.isEmpty())
        *error = QStringLiteral("--real-time goes with --script");
    if (error->isEmpty() && o.quit_after && (!o.script.isEmpty() || !o.tour.isEmpty()))
        *error = QStringLiteral("--quit-after is for a normal run; a script or a tour ends by itself");
    if (error->isEmpty() && o.monkey && (!o.script.isEmpty() || !o.tour.isEmpty() || o.quit_after))
        *error = QStringLiteral("--monkey runs on its own, without --script, --tour or --quit-after");
    o.simulated = !o.script.isEmpty() || !o.tour.isEmpty() || o.monkey;
    return o;
}

int run_app(int argc, char** argv) {
    // The renderer's child (see renderer.h): a context, its name on stdout, and out.
    if (argc == 2 && std::strcmp(argv[1], gl_probe_option) == 0) {
        QGuiApplication probe(argc, argv);
        return print_gl_renderer();
    }
    return_large_blocks_to_system();
    QStringList args;
    for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    QString error;
    const Options options = parse_options(args, &error);
    if (error == QLatin1String("help")) {
        std::fputs(usage, stdout);
        return 0;
    }
    if (error == QLatin1String("version")) {
        std::puts("Bancada " BANCADA_VERSION);
        return 0;
    }
    if (!error.isEmpty()) {
        std::fprintf(stderr, "bancada: %s\n%s", qPrintable(error), usage);
        return 2;
    }

    if (options.simulated_time()) {
        // Drawn offscreen by the software renderer, one frame at a time.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QSG_RENDER_LOOP", "basic");
        qputenv("QT_QUICK_BACKEND", "software");
    } else if (options.simulated) {
        // A real-time script draws as a normal run does, offscreen unless told otherwise.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    } else if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
               qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fputs("bancada: no display to open a window on; to see every screen without one, run "
                   "build/bancada --tour DIR\n",
                   stderr);
        return 1;
    }

    QGuiApplication::setApplicationName(QStringLiteral("Bancada"));
    QGuiApplication::setApplicationVersion(QStringLiteral(BANCADA_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(BANCADA_APP_ID));
    QGuiApplication qapp(argc, argv);
    keep_fills_on_one_thread();
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/qt/qml/Bancada/src/ui/art/logo.svg")));
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    register_qml_types();
    if (!options.simulated_time()) apply_renderer_choice();

    // Goes before the application object, while the event loop's thread data still exists.
    std::unique_ptr<Sim_clock> clock;
    if (options.simulated_time()) {
        clock = std::make_unique<Sim_clock>();
        clock->install();  // before the window exists
    }

    App app(options);
    if (options.simulated) {
        app.view().resize(720, 1280);
    } else {
        // Portrait, as tall as the screen allows, or as the learner left it; the layout letterboxes.
        const QString size_file =
            QFileInfo(Save_storage::default_path(options.data_dir)).dir().filePath(QStringLiteral("window.ini"));
        const QScreen* screen = app.view().screen();
        app.view().resize(initial_window_size(size_file, screen ? screen->availableSize() : QSize()));
        QObject::connect(&qapp, &QCoreApplication::aboutToQuit, &app,
                         [&app, size_file] { remember_window_size(size_file, app.view().size()); });
    }
    app.view().show();
    app.start();

    if (!options.script.isEmpty()) {
        Driver driver(app, clock.get());
        return driver.run_file(options.script);
    }
    if (!options.tour.isEmpty()) {
        Driver driver(app, clock.get());
        return run_tour(driver, options.tour);
    }
    if (options.monkey) {
        Driver driver(app, clock.get());
        return run_monkey(driver, options.seed ? *options.seed : Random::varying_seed(), options.monkey);
    }
    if (options.quit_after)
        QTimer::singleShot(std::chrono::milliseconds(std::llround(*options.quit_after * 1000)), &qapp,
                           &QCoreApplication::quit);
    return qapp.exec();
}
