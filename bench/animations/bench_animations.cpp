// What one frame costs on the animated demonstrations: the rectifier with its screen full of
// electrons, and the SCR with its three wave windows scrolling. Two measures of each: the frame's
// work (the loop's timers and steps and the layout's bindings, as bench_lab measures), and that
// work followed by the software renderer's drawing. Each against the same measure of the main
// menu in the same run. `draws_per_frame` counts, over 30 frames at the real pace before the
// measure, how many frames the window drew by itself: a still screen draws nothing new.
#include "animations/diodo_anim.h"
#include "app/app.h"
#include "app/driver.h"
#include "app/sim_clock.h"
#include "platform/fills.h"
#include "platform/stage.h"
#include "support/window_fixture.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickStyle>
#include <QQuickView>
#include <ctime>

namespace {

Window_fixture* mundo = nullptr;
double menu_trabalho_ns = 0;  // baselines, per frame
double menu_quadro_ns = 0;

double cpu_ns() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e9 + double(t.tv_nsec);
}

void abre(const char* id, double segundos) {
    mundo->app->navigator().change_to(QString::fromLatin1(id));
    mundo->app->navigator().apply_pending();
    mundo->driver->frames(int(segundos * 60));
}

// The frame's work only: the loop's frame, with the bindings it sets off.
void trabalho() {
    mundo->app->loop().advance(1.0 / 60.0);
    mundo->clock->advance_frame();
}

// The frame's work, then the window's drawing of it (a moving screen draws every frame).
void quadro() {
    trabalho();
    QEvent pedido(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&mundo->app->view(), &pedido);
}

// Frames at the real pace, so the window's own update requests arrive: how many of them drew.
double desenhos_por_quadro(int quadros) {
    int desenhos = 0;
    auto conta = QObject::connect(&mundo->app->view(), &QQuickWindow::frameSwapped, [&desenhos] { ++desenhos; });
    for (int i = 0; i < quadros; ++i) {
        mundo->driver->frame();
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 20) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    QObject::disconnect(conta);
    return double(desenhos) / quadros;
}

template <class F>
void mede(benchmark::State& state, F&& um_quadro, double* baseline_out, double baseline) {
    const double desenhos = desenhos_por_quadro(30);
    long n = 0;
    const double t0 = cpu_ns();
    for (auto _ : state) {
        um_quadro();
        ++n;
    }
    const double por_quadro = (cpu_ns() - t0) / double(n ? n : 1);
    if (baseline_out) *baseline_out = por_quadro;
    state.counters["us_cpu"] = por_quadro / 1000.0;
    state.counters["of_1ms"] = por_quadro / 1e6;
    state.counters["draws_per_frame"] = desenhos;
    if (baseline > 0) state.counters["x_menu"] = por_quadro / baseline;
}

void menu_princ_trabalho(benchmark::State& state) {
    abre("Menu_princ", 1);
    mede(state, trabalho, &menu_trabalho_ns, 0);
}

void menu_princ_quadro(benchmark::State& state) {
    abre("Menu_princ", 1);
    mede(state, quadro, &menu_quadro_ns, 0);
}

// The rectifier after 4 s: every path carries its electrons, spawning and removal included.
void diodo_anim_trabalho(benchmark::State& state) {
    abre("diodo_anim", 4);
    auto* d = static_cast<diodo_anim*>(mundo->app->navigator().current());
    mede(state, trabalho, nullptr, menu_trabalho_ns);
    state.counters["electrons"] = d->eletrons()->count();
}

void diodo_anim_quadro(benchmark::State& state) {
    abre("diodo_anim", 4);
    auto* d = static_cast<diodo_anim*>(mundo->app->navigator().current());
    mede(state, quadro, nullptr, menu_quadro_ns);
    state.counters["electrons"] = d->eletrons()->count();
}

// The SCR with its lamp lit: three windows scroll on every tick of Timer_senoide.
void scr_anim_trabalho(benchmark::State& state) {
    abre("SCR_anim", 0.5);
    QMetaObject::invokeMethod(mundo->app->navigator().current(), "disparo_pressed");
    mede(state, trabalho, nullptr, menu_trabalho_ns);
}

void scr_anim_quadro(benchmark::State& state) {
    abre("SCR_anim", 0.5);
    QMetaObject::invokeMethod(mundo->app->navigator().current(), "disparo_pressed");
    mede(state, quadro, nullptr, menu_quadro_ns);
}

// Still screens: nothing moves until the learner acts, so the window draws nothing new.
void triacs_anim_parado(benchmark::State& state) {
    abre("Triacs_anim", 0.5);
    mede(state, trabalho, nullptr, menu_trabalho_ns);
}

void capacitor_anim_parado(benchmark::State& state) {
    abre("capacitor_anim", 0.5);
    mede(state, trabalho, nullptr, menu_trabalho_ns);
}

}  // namespace

BENCHMARK(menu_princ_trabalho)->MinTime(1.0);
BENCHMARK(diodo_anim_trabalho)->MinTime(1.0);
BENCHMARK(scr_anim_trabalho)->MinTime(1.0);
BENCHMARK(menu_princ_quadro)->MinTime(1.0);
BENCHMARK(diodo_anim_quadro)->MinTime(1.0);
BENCHMARK(scr_anim_quadro)->MinTime(1.0);
BENCHMARK(triacs_anim_parado)->MinTime(1.0);
BENCHMARK(capacitor_anim_parado)->MinTime(1.0);

int main(int argc, char** argv) {
    // As in scripts: offscreen, one frame at a time on simulated time.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication qapp(argc, argv);
    keep_fills_on_one_thread();  // as the app does
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    Window_fixture m;
    mundo = &m;
    m.start(&qapp);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    m.stop();
    delete m.clock;  // while the main thread's event machinery still stands
    return 0;
}
