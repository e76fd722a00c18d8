#pragma once
// Base of every screen's logic: opening actions, back key, per-frame and 60 Hz work,
// and the services a screen may use (given in, so that tests pass fakes).
#include "platform/navigator.h"

class AnimationPlayer;
class App_State;
class Browser;
class Input;
class Loop;
class Random;
class Timer;
class Translator;

struct Context {
    App_State* app = nullptr;
    Navigator* navigator = nullptr;
    Loop* loop = nullptr;
    Input* input = nullptr;
    Browser* browser = nullptr;
    Random* random = nullptr;
    Translator* translator = nullptr;
};

class Screen : public Page {
    Q_OBJECT
public:
    explicit Screen(const Context& context);

    App_State& app() const { return *ctx_.app; }
    Navigator& nav() const { return *ctx_.navigator; }
    Loop& loop() const { return *ctx_.loop; }
    Input& input() const { return *ctx_.input; }
    Browser& browser() const { return *ctx_.browser; }
    Random& random() const { return *ctx_.random; }
    Translator& translator() const { return *ctx_.translator; }
    const Context& context() const { return ctx_; }

    // The menu button that most screens carry.
    Q_INVOKABLE virtual void menu_released();

protected:
    // A timer that lives as long as the screen.
    Timer* make_timer(double seconds, bool one_shot);
    void open_url(const QString& url);

private:
    Context ctx_;
};
