#include "app.h"

#include "catalogue.h"
#include "memory.h"
#include "animations/atomo.h"
#include "animations/tensao_corrente.h"
#include "core/app_state.h"
#include "lab/grade.h"
#include "lab/visor_lcd.h"
#include "platform/acesso.h"
#include "platform/animation_player.h"
#include "platform/save_storage.h"
#include "platform/settings.h"
#include "platform/stage.h"
#include "platform/swipe.h"

#include <QGuiApplication>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>

void register_qml_types() {
    qmlRegisterType<OverlapArea>("Bancada.Platform", 1, 0, "OverlapArea");
    qmlRegisterType<Swipe_detector>("Bancada.Platform", 1, 0, "SwipeDetector");
    qmlRegisterUncreatableType<AnimationPlayer>("Bancada.Platform", 1, 0, "AnimationPlayer",
                                                QStringLiteral("owned by a screen's logic"));
    qmlRegisterUncreatableType<Timer>("Bancada.Platform", 1, 0, "Timer", QStringLiteral("owned by a screen's logic"));
    QQmlEngine::setObjectOwnership(&Acesso::instance(), QQmlEngine::CppOwnership);
    qmlRegisterSingletonInstance("Bancada.Platform", 1, 0, "Acesso", &Acesso::instance());
    // Electrons that go round the paths of a layout's pictures.
    qmlRegisterType<atomo>("Bancada.Animations", 1, 0, "Atomo");
    qmlRegisterType<tensao_corrente>("Bancada.Animations", 1, 0, "TensaoCorrente");
    qmlRegisterType<Visor_lcd>("Bancada.Lab", 1, 0, "VisorLcdVidro");
    qmlRegisterType<Grade>("Bancada.Lab", 1, 0, "Grade");
}

App::App(const Options& options)
    : options_(options), random_(options.seed ? *options.seed : Random::varying_seed()) {
    if (options_.simulated) {
        browser_ = std::make_unique<Recording_browser>();
        ads_ = std::make_unique<Recording_ads>();
    } else {
        browser_ = std::make_unique<Desktop_browser>();
    }

    // Scripts and tours draw at the designed size unless told otherwise, whatever the machine's font.
    if (options_.escala_texto)
        Acesso::instance().set_escala_texto(*options_.escala_texto);
    else if (!options_.simulated)
        Acesso::instance().set_escala_texto(Acesso::escala_da_plataforma());
    view_ = std::make_unique<QQuickView>();
    view_->setColor(QColor(0x1d, 0x26, 0x33));
    view_->setResizeMode(QQuickView::SizeRootObjectToView);
    view_->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    view_->setTitle(QStringLiteral("Bancada"));
    view_->setMinimumSize(QSize(180, 320));
    translator_.set_engine(view_->engine());
    view_->setSource(layout_url("src/app/Window.qml"));
    if (view_->status() == QQuickView::Error) qFatal("The window layout did not load");
    auto* stage_item = view_->rootObject()->findChild<QQuickItem*>(QStringLiteral("stage"));
    stage_ = new Stage(*view_->engine(), stage_item, this);
    input_.set_design_item(stage_item);
    view_->installEventFilter(&input_);
    view_->installEventFilter(&Acesso::instance());

    // Overlap reports come after the frame's work, and screen changes after them.
    loop_.add_end_of_frame(&overlaps_, [this] { overlaps_.update(); });
    // A Loop asleep on a still screen wakes for input and runs while any is held.
    loop_.add_keep_awake(&input_, [this] { return input_.anything_held(); });
    connect(&input_, &Input::activity, &loop_, &Loop::wake);
    connect(&input_, &Input::back_key, &loop_, &Loop::wake);
    navigator_ = new Navigator(loop_, stage_, this);
    navigator_->set_record_quit(options_.simulated);
    connect(&input_, &Input::back_key, navigator_, &Navigator::back_key);
    // Freed small blocks leave pages inside the allocator's heap; once the learner has arrived on a
    // screen, those the old screens left are given back (not during the change: it costs time).
    settle_.setSingleShot(true);
    settle_.setInterval(1000);
    connect(&settle_, &QTimer::timeout, this, [] { give_back_free_memory(); });
    connect(navigator_, &Navigator::changed, &settle_, qOverload<>(&QTimer::start));
    return_large_blocks_to_system();

    state_ = new App_State(Save_storage(Save_storage::default_path(options_.data_dir)),
                           {loop_, input_, *navigator_, translator_, ads_.get()}, this);
    context_ = {state_, navigator_, &loop_, &input_, browser_.get(), &random_, &translator_};
    for (Page_kind& k : catalogue(context_)) navigator_->add(std::move(k));
}

App::~App() {
    // Screens go before the services they use.
    delete navigator_;
    navigator_ = nullptr;
}

void App::start() {
    state_->start();
    const QString first = options_.screen.isEmpty() ? settings::start_screen : options_.screen;
    navigator_->change_to(first);
    navigator_->apply_pending();
    if (options_.simulated_time()) return;
    loop_.run_real_time();
    // A phone that puts the app in the background gets no wake-ups from it.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        if (s == Qt::ApplicationSuspended || s == Qt::ApplicationHidden)
            loop_.stop_real_time();
        else
            loop_.run_real_time();
    });
}
