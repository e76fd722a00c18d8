// What one frame costs on the busiest screens, in CPU time: the logic (the pointer or key event, the
// Loop's timers, physics and per-frame work, the overlap reports, the bindings they move) and the
// drawing (the animation clock, polish, scene-graph sync and the software renderer). Each case is
// measured against a frame of the main menu in the same run. A busy screen that is still a
// "not built yet" page is named and skipped.
#include "app/app.h"
#include "app/driver.h"
#include "app/sim_clock.h"
#include "app/catalogue.h"
#include "lab/medicoes_potenciometro.h"
#include "lab/tela_medicao.h"
#include "platform/fills.h"
#include "platform/stage.h"
#include "support/window_fixture.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QQuickStyle>
#include <QQuickView>
#include <cstdio>
#include <ctime>
#include <QKeyEvent>

namespace {

Window_fixture* mundo = nullptr;
double menu_cpu_ns = 0;  // the baseline, per frame
int swaps = 0;           // frames drawn

double cpu_ns() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);  // the renderer draws large areas on worker threads
    return double(t.tv_sec) * 1e9 + double(t.tv_nsec);
}

void mouse(QEvent::Type type, QPointF design, Qt::MouseButton button, Qt::MouseButtons held) {
    QQuickView& v = mundo->app->view();
    const QPointF scene = mundo->app->stage().root()->mapToScene(design);
    QMouseEvent e(type, scene, scene, v.mapToGlobal(scene), button, held, Qt::NoModifier,
                  QPointingDevice::primaryPointingDevice());
    QCoreApplication::sendEvent(&v, &e);
}

void abre(const char* id) {
    mundo->app->navigator().change_to(QString::fromLatin1(id));
    mundo->app->navigator().apply_pending();
    mundo->driver->frames(2);
    if (auto* bancada = qobject_cast<Tela_medicao*>(mundo->app->navigator().current())) {
        bancada->fechar_video_released();
        mundo->driver->frames(60);  // the overlay fades out
    }
}

bool built(const char* id) {
    const Page_kind* k = mundo->app->navigator().kind(QString::fromLatin1(id));
    return k && k->layout != layout_url("src/core/Not_built.qml");
}

double logica_ns = 0, desenho_ns = 0;

// The frame's logic and its drawing, each timed; `entrada` is the frame's input.
template <class F>
void quadro_com(F&& entrada) {
    const double t0 = cpu_ns();
    entrada();
    mundo->app->loop().advance(1.0 / 60.0);
    const double t1 = cpu_ns();
    mundo->clock->advance_frame();
    QCoreApplication::processEvents();  // polish, sync and draw, when anything changed
    const double t2 = cpu_ns();
    logica_ns += t1 - t0;
    desenho_ns += t2 - t1;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // as the event loop does
}

// One frame: a pointer move as a finger gives it, then the loop's frame.
void quadro(QPointF ponteiro, bool segurando) {
    quadro_com([&] { mouse(QEvent::MouseMove, ponteiro, Qt::NoButton, segurando ? Qt::LeftButton : Qt::NoButton); });
}

template <class F>
void mede(benchmark::State& state, F&& um_quadro, bool baseline = false) {
    long n = 0;
    logica_ns = desenho_ns = 0;
    const int swaps0 = swaps;
    for (auto _ : state) {
        um_quadro(n);
        ++n;
    }
    const double q = double(n ? n : 1);
    const double por_quadro = (logica_ns + desenho_ns) / q;
    if (baseline) menu_cpu_ns = por_quadro;
    state.counters["us_cpu"] = por_quadro / 1000.0;
    state.counters["us_logic"] = logica_ns / q / 1000.0;
    state.counters["us_draw"] = desenho_ns / q / 1000.0;
    state.counters["drawn_per_frame"] = double(swaps - swaps0) / q;
    if (menu_cpu_ns > 0) state.counters["x_menu"] = por_quadro / menu_cpu_ns;
}

void menu_princ(benchmark::State& state) {
    abre("Menu_princ");
    mede(state, [](long n) { quadro({360.0 + (n % 2) * 40, 700}, false); }, true);
}

void medicoes_parada(benchmark::State& state) {
    abre("medicoes");
    mede(state, [](long n) { quadro({360.0 + (n % 2) * 40, 300}, false); });
}

// The red probe held and moved on and off the left lead every frame: one contact report
// and one reading each frame, the worst a finger can do.
void medicoes_ponteira(benchmark::State& state) {
    abre("medicoes");
    auto* b = static_cast<Tela_medicao*>(mundo->app->navigator().current());
    b->ponteira_preta()->set_pos({630, 235});
    mundo->driver->frames(1);
    const QPointF tip = b->ponteira_verm()->pos();
    mouse(QEvent::MouseButtonPress, tip, Qt::LeftButton, Qt::LeftButton);
    mundo->driver->frames(1);
    int contatos = 0;
    auto conta = QObject::connect(b, &Tela_medicao::contatos_changed, [&contatos] { ++contatos; });
    long quadros = 0;
    mede(state, [&quadros](long n) {
        quadro(n % 2 ? QPointF(90, 235) : QPointF(90, 330), true);
        ++quadros;
    });
    QObject::disconnect(conta);
    // Proof that the case is what it says: a contact starts or ends every frame.
    state.counters["contacts_per_frame"] = double(contatos) / double(quadros ? quadros : 1);
    mouse(QEvent::MouseButtonRelease, {90, 330}, Qt::LeftButton, Qt::NoButton);
    mundo->driver->frames(1);
}

// The meter held and moved every frame: both leads redrawn.
void medicoes_medidor(benchmark::State& state) {
    abre("medicoes");
    auto* b = static_cast<Tela_medicao*>(mundo->app->navigator().current());
    // Taken by its display: a press on the knob (the meter's origin) turns the knob instead.
    mouse(QEvent::MouseButtonPress, {360, 520}, Qt::LeftButton, Qt::LeftButton);
    mundo->driver->frames(1);
    int redesenhos = 0;
    auto conta = QObject::connect(b, &Tela_medicao::cabos_changed, [&redesenhos] { ++redesenhos; });
    long quadros = 0;
    mede(state, [&quadros](long n) {
        quadro({360.0 + double(n % 20), 800.0 + double(n % 7)}, true);
        ++quadros;
    });
    QObject::disconnect(conta);
    state.counters["leads_per_frame"] = double(redesenhos) / double(quadros ? quadros : 1);
    mouse(QEvent::MouseButtonRelease, {360, 800}, Qt::LeftButton, Qt::NoButton);
    mundo->driver->frames(1);
}

// The mini-game in play: a touch about every 0.45 s keeps the aeroplane flying between the pipes;
// a loss starts a new round by itself, as it does for a player.
void game_jogando(benchmark::State& state) {
    abre("game");
    mede(state, [](long n) {
        quadro_com([n] {
            if (n % 27 == 0) {
                QKeyEvent down(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
                QCoreApplication::sendEvent(&mundo->app->view(), &down);
            } else if (n % 27 == 3) {
                QKeyEvent up(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
                QCoreApplication::sendEvent(&mundo->app->view(), &up);
            }
        });
    });
}

// The rectifier animation once 10 s of electrons travel its paths.
void diodo_anim_eletrons(benchmark::State& state) {
    abre("diodo_anim");
    mundo->driver->frames(600);
    mede(state, [](long) { quadro_com([] {}); });
}

// The potentiometer bench runs its position step and reading every frame. Probes on the left end
// and the wiper at 20k; `girando` turns the shaft every frame, as a finger on the slider does, so
// the knobs, the labels and, every tenth of the track, the reading change too.
void potenciometro(benchmark::State& state, bool girando) {
    abre("medicoes_potenciometro");
    auto* b = static_cast<medicoes_potenciometro*>(mundo->app->navigator().current());
    b->multimetro()->botao_pressed(QStringLiteral("20k_ohm"));
    b->ponteira_verm()->set_pos({75, 339});
    b->ponteira_preta()->set_pos({165, 339});
    mundo->driver->frames(2);
    int escritas = 0;
    auto conta = QObject::connect(b->multimetro(), &mult_move::valor_leitura_changed, [&escritas] { ++escritas; });
    long quadros = 0;
    mede(state, [&](long n) {
        quadro_com([&] {
            if (girando) b->slider_value_changed(double(n % 101));
        });
        ++quadros;
    });
    QObject::disconnect(conta);
    // Proof that the case is what it says: both terminals counted, and the display rewritten
    // as often as the wiper crosses a tenth of the track.
    state.counters["contacts"] = b->lado_esq() + b->meio();
    state.counters["writes_per_frame"] = double(escritas) / double(quadros ? quadros : 1);
}
void potenciometro_parado(benchmark::State& state) { potenciometro(state, false); }
void potenciometro_girando(benchmark::State& state) { potenciometro(state, true); }

}  // namespace

BENCHMARK(menu_princ)->MinTime(1.0);
BENCHMARK(medicoes_parada)->MinTime(1.0);
BENCHMARK(medicoes_ponteira)->MinTime(1.0);
BENCHMARK(medicoes_medidor)->MinTime(1.0);
BENCHMARK(potenciometro_parado)->MinTime(1.0);
BENCHMARK(potenciometro_girando)->MinTime(1.0);

// The busy screens, by screen id: each is measured once it is built.
struct Ocupada {
    const char* id;
    const char* caso;
    void (*f)(benchmark::State&);
};
const Ocupada ocupadas[] = {
    {"diodo_anim", "diodo_anim_eletrons", diodo_anim_eletrons},
    {"game", "game_jogando", game_jogando},
};

int main(int argc, char** argv) {
    // As in scripts: offscreen, one frame at a time on simulated time.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_QUICK_BACKEND", "software");
    // A frame asked for is drawn at once, not after the platform's default 5 ms idle wait.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    QGuiApplication qapp(argc, argv);
    keep_fills_on_one_thread();  // as the app does
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    Window_fixture m;
    mundo = &m;
    m.start(&qapp);
    QObject::connect(&m.app->view(), &QQuickWindow::frameSwapped, [] { ++swaps; });
    for (const Ocupada& o : ocupadas) {
        if (built(o.id))
            benchmark::RegisterBenchmark(o.caso, o.f)->MinTime(1.0);
        else
            std::printf("%s: not built yet\n", o.id);
    }
    std::fflush(stdout);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    m.stop();
    delete m.clock;  // while the main thread's event machinery still stands
    return 0;
}
