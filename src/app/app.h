#pragma once
// Wires the platform, the application state and the screens into one running app.
#include "core/screen.h"
#include "platform/input.h"
#include "platform/loop.h"
#include "platform/overlap.h"
#include "platform/random.h"
#include "platform/services.h"
#include "platform/translator.h"

#include <QQmlEngine>
#include <QString>
#include <QTimer>
#include <memory>
#include <optional>

class App_State;
class QQuickView;
class Stage;

struct Options {
    QString data_dir;
    std::optional<std::uint64_t> seed;
    QString screen;
    QString script;
    QString tour;
    std::optional<double> quit_after;  // seconds of a normal run, then quit by itself
    bool real_time = false;            // a script on real time, as a person runs it
    int monkey = 0;                    // events of random input over every screen
    std::optional<double> escala_texto;  // text size against the designed size; else the platform's
    bool simulated = false;  // scripts and tours: recorders for the outside world
    bool simulated_time() const { return simulated && !real_time; }
};

class App : public QObject {
    Q_OBJECT
public:
    explicit App(const Options& options);
    ~App() override;

    // Loads the save file and opens the first screen.
    void start();

    Loop& loop() { return loop_; }
    Input& input() { return input_; }
    Navigator& navigator() { return *navigator_; }
    App_State& state() { return *state_; }
    QQuickView& view() { return *view_; }
    Stage& stage() { return *stage_; }
    Overlap_world& overlaps() { return overlaps_; }
    Recording_browser* browser_recorder() { return dynamic_cast<Recording_browser*>(browser_.get()); }
    Recording_ads* ads_recorder() { return dynamic_cast<Recording_ads*>(ads_.get()); }
    const Options& options() const { return options_; }

private:
    Options options_;
    Loop loop_;
    Overlap_world overlaps_;
    Input input_;
    Translator translator_;
    Random random_;
    std::unique_ptr<Browser> browser_;
    std::unique_ptr<Ads> ads_;
    std::unique_ptr<QQuickView> view_;
    Stage* stage_ = nullptr;
    Navigator* navigator_ = nullptr;
    App_State* state_ = nullptr;
    Context context_;
    QTimer settle_;  // a second after the last screen change: the old screens' memory goes back
};

// Registers the C++ types that layouts use (import Bancada.Platform).
void register_qml_types();
