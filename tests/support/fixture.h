#pragma once
// A whole app without a window: every service real or recording, the full catalogue,
// time advanced by hand. Layouts are not built, so tests call the logic's handlers.
#include "app/catalogue.h"
#include "core/app_state.h"
#include "core/screen.h"
#include "platform/input.h"
#include "platform/loop.h"
#include "platform/navigator.h"
#include "platform/random.h"
#include "platform/services.h"
#include "platform/translator.h"

#include <QTemporaryDir>

struct Fixture {
    QTemporaryDir dir;
    Loop loop;
    Input input;
    Translator translator;
    Random random{1};
    Recording_browser browser;
    Recording_ads ads;
    Navigator nav{loop, nullptr};
    App_State state{Save_storage(dir.filePath(QStringLiteral("savegame.save"))),
                    {loop, input, nav, translator, &ads}};
    Context ctx{&state, &nav, &loop, &input, &browser, &random, &translator};

    Fixture() {
        nav.set_record_quit(true);
        for (Page_kind& k : catalogue(ctx)) {
            k.layout = QUrl();  // logic only
            nav.add(std::move(k));
        }
    }
    // Opens a screen at once, as a button would after its event.
    void open(const QString& id) {
        nav.change_to(id);
        nav.apply_pending();
    }
    template <class T>
    T* screen() const {
        return qobject_cast<T*>(nav.current());
    }
    // Frames of 1/60 s, as the window would feed them.
    void frames(int n) {
        for (int i = 0; i < n; ++i) loop.advance(Loop::step);
    }
    void seconds(double s) { frames(int(s * 60 + 0.5)); }
    QString save_path() const { return dir.filePath(QStringLiteral("savegame.save")); }
};
