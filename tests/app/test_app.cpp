// The command line, the script reader and the catalogue.
#include "app/catalogue.h"
#include "app/cli.h"
#include "app/driver.h"
#include "app/memory.h"
#include "app/renderer.h"
#include "app/window_size.h"
#include "support/fixture.h"

#include <QColor>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif

class Test_app : public QObject {
    Q_OBJECT
private slots:
    // OpenGL drawn by the CPU gets the software renderer; a GPU keeps Qt's default; the variable wins.
    void renderer_choice_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("gl");
        QTest::addColumn<bool>("software");
        QTest::newRow("llvmpipe") << "" << "llvmpipe (LLVM 15.0.6, 256 bits)" << true;
        QTest::newRow("softpipe") << "" << "softpipe" << true;
        QTest::newRow("old Mesa software") << "" << "Software Rasterizer" << true;
        QTest::newRow("a GPU") << "" << "Mesa Intel(R) UHD Graphics 620 (KBL GT2)" << false;
        QTest::newRow("a GPU named with LLVM") << "" << "AMD Radeon RX 580 (polaris10, LLVM 15.0.6, DRM 3.49)" << false;
        QTest::newRow("no OpenGL to ask") << "" << "" << false;
        QTest::newRow("auto") << "auto" << "llvmpipe (LLVM 15.0.6, 256 bits)" << true;
        QTest::newRow("OpenGL kept on llvmpipe") << "opengl" << "llvmpipe (LLVM 15.0.6, 256 bits)" << false;
        QTest::newRow("OpenGL, any case") << " OpenGL " << "llvmpipe" << false;
        QTest::newRow("software on a GPU") << "software" << "Mesa Intel(R) UHD Graphics 620" << true;
        QTest::newRow("unknown word chooses") << "vulkan" << "llvmpipe" << true;
    }
    // A freed large block must not make the next one come from the heap, where its pages would
    // stay with the process after it is freed.
    void large_blocks_go_back_to_the_system() {
#ifdef __GLIBC__
        return_large_blocks_to_system();
        for (int i = 0; i < 3; ++i) {
            const size_t before = mallinfo2().hblks;
            void* volatile block = std::malloc(24 << 20);
            QCOMPARE(mallinfo2().hblks, before + 1);
            std::free(block);
            QCOMPARE(mallinfo2().hblks, before);
        }
#else
        QSKIP("only glibc keeps large blocks in its heap");
#endif
    }

    void renderer_choice() {
        QFETCH(QString, choice);
        QFETCH(QString, gl);
        QFETCH(bool, software);
        QCOMPARE(choose_renderer(choice, gl) == Renderer::software, software);
    }

    // A child that fails, crashes or hangs draws in software; a forced choice still wins.
    void renderer_choice_after_a_failed_probe() {
        QCOMPARE(choose_renderer(QString(), std::optional<QString>()), Renderer::software);
        QCOMPARE(choose_renderer(QStringLiteral("opengl"), std::optional<QString>()), Renderer::qt_default);
        QCOMPARE(choose_renderer(QString(), std::optional<QString>(QStringLiteral("llvmpipe"))), Renderer::software);
        QCOMPARE(choose_renderer(QString(), std::optional<QString>(QStringLiteral("NVIDIA GeForce GTX 1050"))),
                 Renderer::qt_default);
    }

    void gl_answer_data() {
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<int>("exit_code");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<QString>("name");
        QTest::newRow("llvmpipe") << QByteArray("gl_renderer llvmpipe (LLVM 15.0.6, 256 bits)\n") << 0 << true
                                  << "llvmpipe (LLVM 15.0.6, 256 bits)";
        QTest::newRow("no context") << QByteArray("gl_renderer \n") << 0 << true << "";
        QTest::newRow("no context, no space") << QByteArray("gl_renderer\n") << 0 << true << "";
        QTest::newRow("driver chatter first") << QByteArray("MESA: warning\ngl_renderer softpipe\n") << 0 << true
                                              << "softpipe";
        QTest::newRow("no newline") << QByteArray("gl_renderer AMD Radeon") << 0 << true << "AMD Radeon";
        QTest::newRow("nothing") << QByteArray() << 0 << false << "";
        QTest::newRow("another program") << QByteArray("Usage: bancada [options]\n") << 0 << false << "";
        QTest::newRow("a longer word") << QByteArray("gl_renderers llvmpipe\n") << 0 << false << "";
        QTest::newRow("failed") << QByteArray("gl_renderer llvmpipe\n") << 1 << false << "";
    }

    void gl_answer() {
        QFETCH(QByteArray, out);
        QFETCH(int, exit_code);
        QFETCH(bool, answered);
        QFETCH(QString, name);
        const std::optional<QString> got = parse_gl_answer(out, exit_code);
        QCOMPARE(got.has_value(), answered);
        if (answered) QCOMPARE(*got, name);
    }

    // The probe's child as a shell: an answer is read, and a child that crashes, is missing or
    // hangs gives no answer, the hung one within the bound.
    void gl_probe_child_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<QString>("name");
        QTest::newRow("answers") << "/bin/sh" << QStringList{"-c", "echo 'gl_renderer llvmpipe (LLVM 15)'"} << true
                                 << "llvmpipe (LLVM 15)";
        QTest::newRow("fails") << "/bin/sh" << QStringList{"-c", "echo 'gl_renderer llvmpipe'; exit 3"} << false << "";
        QTest::newRow("crashes") << "/bin/sh" << QStringList{"-c", "echo 'gl_renderer x'; kill -SEGV $$"} << false
                                 << "";
        QTest::newRow("missing") << "/nonexistent/bancada" << QStringList{} << false << "";
        QTest::newRow("hangs") << "/bin/sh" << QStringList{"-c", "echo 'gl_renderer llvmpipe'; exec sleep 30"} << false
                               << "";
    }

    void gl_probe_child() {
        QFETCH(QString, program);
        QFETCH(QStringList, args);
        QFETCH(bool, answered);
        QFETCH(QString, name);
        QElapsedTimer clock;
        clock.start();
        const std::optional<QString> got = probe_gl_renderer(program, args, 500);
        QVERIFY2(clock.elapsed() < 5000, "the wait for the child is bounded");
        QCOMPARE(got.has_value(), answered);
        if (answered) QCOMPARE(*got, name);
    }

    // The app's own child speaks the protocol (offscreen it may or may not have OpenGL).
    void gl_probe_of_the_app() {
        const std::optional<QString> got =
            probe_gl_renderer(QStringLiteral(BANCADA_APP), {QString::fromLatin1(gl_probe_option)}, 20000);
        QVERIFY2(got.has_value(), "bancada --gl-renderer answered");
    }

    // On a display whose OpenGL draws on the CPU (Mesa under Xvfb), the running app holds none of
    // Mesa: its name was asked of a child, and the software renderer draws.
    void no_mesa_left_in_the_app_under_xvfb() {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty()) QSKIP("Xvfb is not installed (Debian xvfb)");
        QProcess server;
        server.setProgram(xvfb);
        server.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                             QStringLiteral("0"), QStringLiteral("800x1000x24"), QStringLiteral("-nolisten"),
                             QStringLiteral("tcp")});
        server.setStandardErrorFile(QProcess::nullDevice());
        server.start();
        QVERIFY(server.waitForStarted(5000));
        QByteArray display;
        while (!display.contains('\n') && server.waitForReadyRead(10000)) display += server.readAllStandardOutput();
        display = display.trimmed();
        QVERIFY2(!display.isEmpty(), "Xvfb said which display it opened");

        QTemporaryDir data;
        QProcess app;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* v : {"QT_QUICK_BACKEND", "QSG_RHI_BACKEND", "BANCADA_RENDERER", "QSG_RENDER_LOOP"})
            env.remove(QString::fromLatin1(v));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":") + QString::fromLatin1(display));
        app.setProcessEnvironment(env);
        app.setProgram(QStringLiteral(BANCADA_APP));
        app.setArguments({QStringLiteral("--data-dir"), data.path(), QStringLiteral("--quit-after"), QStringLiteral("8")});
        app.start();
        QVERIFY(app.waitForStarted(5000));
        QTest::qWait(4000);  // the splash is over; the main menu is up
        QFile maps(QStringLiteral("/proc/%1/maps").arg(app.processId()));
        QVERIFY2(maps.open(QIODevice::ReadOnly), "the app is still running");
        const QByteArray mapped = maps.readAll();
        QFile status(QStringLiteral("/proc/%1/status").arg(app.processId()));
        QVERIFY(status.open(QIODevice::ReadOnly));
        const QByteArray st = status.readAll();
        app.kill();
        app.waitForFinished(5000);
        server.terminate();
        server.waitForFinished(5000);
        for (const char* lib : {"swrast_dri", "libgallium", "libLLVM", "kms_swrast"})
            QVERIFY2(!mapped.contains(lib), lib);
        const int at = st.indexOf("Threads:");
        QVERIFY(at >= 0);
        const int threads = st.mid(at + 8, st.indexOf('\n', at) - at - 8).trimmed().toInt();
        QVERIFY2(threads > 0 && threads < 12, qPrintable(QString::number(threads)));  // Mesa's own: 30 more
    }

    void split_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("plain") << "tap Config" << QStringList{"tap", "Config"};
        QTest::newRow("extra spaces") << "  wait   2  " << QStringList{"wait", "2"};
        QTest::newRow("comment") << "tap a # not this" << QStringList{"tap", "a"};
        QTest::newRow("only a comment") << "# all of it" << QStringList{};
        QTest::newRow("quoted spaces") << "expect a text \"4.7 K\"" << QStringList{"expect", "a", "text", "4.7 K"};
        QTest::newRow("empty text") << "expect a text \"\"" << QStringList{"expect", "a", "text", ""};
        QTest::newRow("one space") << "expect a text \" \"" << QStringList{"expect", "a", "text", " "};
        QTest::newRow("colour value") << "expect a color #ff0000" << QStringList{"expect", "a", "color", "#ff0000"};
        QTest::newRow("comment without a space first") << "#note" << QStringList{};
        QTest::newRow("hash inside quotes") << "type f \"#1\"" << QStringList{"type", "f", "#1"};
        QTest::newRow("path") << "tap HBox_result/res_4faixasres" << QStringList{"tap", "HBox_result/res_4faixasres"};
    }
    void split() {
        QFETCH(QString, line);
        QFETCH(QStringList, words);
        QString error;
        const auto got = Driver::split(line, &error);
        QVERIFY(got);
        QCOMPARE(*got, words);
    }

    void unclosed_quote_is_an_error() {
        QString error;
        QVERIFY(!Driver::split("expect a text \"open", &error));
        QVERIFY(!error.isEmpty());
    }

    void values_compare_as_the_script_language_says_data() {
        QTest::addColumn<QVariant>("actual");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("same");
        QTest::newRow("angle within 1e-6") << QVariant(-3 * 0.33) << "-0.99" << true;
        QTest::newRow("number off by more") << QVariant(0.5) << "0.500002" << false;
        QTest::newRow("whole number") << QVariant(3) << "3" << true;
        QTest::newRow("number against text") << QVariant(3.0) << "three" << false;
        QTest::newRow("text exactly") << QVariant(QString("4.7")) << "4.7" << true;
        QTest::newRow("text is not a number") << QVariant(QString("4.70")) << "4.7" << false;
        QTest::newRow("boolean") << QVariant(true) << "true" << true;
        QTest::newRow("colour") << QVariant(QColor(255, 0, 0)) << "#ff0000" << true;
        QTest::newRow("colour in capitals") << QVariant(QColor(255, 0, 0)) << "#FF0000" << true;
        QTest::newRow("one space is not empty") << QVariant(QString(" ")) << "" << false;
    }
    void values_compare_as_the_script_language_says() {
        QFETCH(QVariant, actual);
        QFETCH(QString, expected);
        QFETCH(bool, same);
        QCOMPARE(Driver::same(actual, expected), same);
    }

    void options_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("ok");
        QTest::newRow("none") << QStringList{"bancada"} << true;
        QTest::newRow("all") << QStringList{"bancada", "--data-dir", "/tmp/x", "--seed", "7", "--screen", "game",
                                            "--script", "f"}
                             << true;
        QTest::newRow("missing value") << QStringList{"bancada", "--screen"} << false;
        QTest::newRow("bad seed") << QStringList{"bancada", "--seed", "seven"} << false;
        QTest::newRow("unknown") << QStringList{"bancada", "--fast"} << false;
        QTest::newRow("script and tour") << QStringList{"bancada", "--script", "a", "--tour", "b"} << false;
        QTest::newRow("quit after") << QStringList{"bancada", "--quit-after", "2.5"} << true;
        QTest::newRow("quit after nothing") << QStringList{"bancada", "--quit-after", "soon"} << false;
        QTest::newRow("quit after, negative") << QStringList{"bancada", "--quit-after", "-1"} << false;
        QTest::newRow("quit after in a script") << QStringList{"bancada", "--script", "f", "--quit-after", "2"} << false;
        QTest::newRow("real time script") << QStringList{"bancada", "--real-time", "--script", "f"} << true;
        QTest::newRow("real time alone") << QStringList{"bancada", "--real-time"} << false;
        QTest::newRow("text scale") << QStringList{"bancada", "--text-scale", "1.5"} << true;
        QTest::newRow("text scale, a tour") << QStringList{"bancada", "--text-scale", "1.5", "--tour", "d"} << true;
        QTest::newRow("text scale too small") << QStringList{"bancada", "--text-scale", "0.5"} << false;
        QTest::newRow("text scale too large") << QStringList{"bancada", "--text-scale", "3"} << false;
        QTest::newRow("text scale nothing") << QStringList{"bancada", "--text-scale", "big"} << false;
    }
    void options() {
        QFETCH(QStringList, args);
        QFETCH(bool, ok);
        QString error;
        const Options o = parse_options(args, &error);
        QCOMPARE(error.isEmpty(), ok);
        if (ok && args.contains("--seed")) {
            QCOMPARE(o.seed.value_or(0), 7u);
            QCOMPARE(o.screen, QString("game"));
            QVERIFY(o.simulated_time());
        }
        if (ok && args.contains("--quit-after")) {
            QCOMPARE(o.quit_after.value_or(0), 2.5);
            QVERIFY(!o.simulated);
        }
        if (ok && args.contains("--text-scale")) QCOMPARE(o.escala_texto.value_or(0), 1.5);
        // A real-time script still records the browser and the ads, but lets real time pass.
        if (ok && args.contains("--real-time")) QVERIFY(o.simulated && !o.simulated_time());
    }

    void catalogue_has_every_screen_once_with_valid_back_targets() {
        Fixture f;
        const QStringList ids = f.nav.ids();
        QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), ids.size());
        QCOMPARE(ids.size(), 64);  // 3 start, 5 menus, 24 lessons, 8 content pages, 6 calculators, 11 benches, live circuits, practice, 5 more
        for (const QString& id : ids) {
            const Page_kind* k = f.nav.kind(id);
            QVERIFY2(k->back_target.isEmpty() || f.nav.has(k->back_target), qPrintable(id));
            // Every row builds its logic.
            f.open(id);
            QCOMPARE(f.nav.current_id(), id);
        }
    }

    // The desktop window: portrait in the design's 9:16, as tall as the screen allows, or as left.
    void window_size_data() {
        QTest::addColumn<QSize>("remembered");  // invalid: none kept yet
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("landscape desktop") << QSize() << QSize(1920, 1050) << QSize(531, 945);
        QTest::newRow("portrait screen") << QSize() << QSize(1080, 1900) << QSize(961, 1710);
        QTest::newRow("narrow screen: width decides") << QSize() << QSize(400, 1080) << QSize(400, 711);
        QTest::newRow("tiny screen: never below 320 high") << QSize() << QSize(300, 200) << QSize(180, 320);
        QTest::newRow("unknown screen") << QSize() << QSize() << QSize(648, 1152);
        QTest::newRow("as left") << QSize(500, 640) << QSize(1920, 1050) << QSize(500, 640);
        QTest::newRow("left larger than this screen") << QSize(900, 1600) << QSize(1366, 740) << QSize(900, 740);
    }
    void window_size() {
        QFETCH(QSize, remembered);
        QFETCH(QSize, available);
        QFETCH(QSize, expected);
        QTemporaryDir dir;
        const QString file = dir.filePath("window.ini");
        if (remembered.isValid()) remember_window_size(file, remembered);
        QCOMPARE(initial_window_size(file, available), expected);
    }
};

QTEST_MAIN(Test_app)
#include "test_app.moc"
