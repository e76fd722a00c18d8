// The save-file loader on any bytes: the app starts, keeps only sensible values, and what it then
// saves reads back the same.
#include "core/app_state.h"
#include "platform/input.h"
#include "platform/loop.h"
#include "platform/navigator.h"
#include "platform/translator.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
QTemporaryDir* dir = nullptr;

struct Loaded {
    QString idioma;
    int pontuacao;
    int fase;
};

Loaded start(const QString& path) {
    Loop loop;
    Input input;
    Translator translator;
    Navigator nav(loop, nullptr);
    App_State state(Save_storage(path), {loop, input, nav, translator, nullptr});
    state.start();
    const Loaded l{state.idioma_ativo(), state.pontuacao(), state.fase_completada()};
    if (l.pontuacao < 0 || l.fase < 0) std::abort();
    if (!l.idioma.isEmpty() && !Translator::known(l.idioma)) std::abort();
    state.save();
    return l;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    dir = new QTemporaryDir;
    // The loader's console lines would drown the fuzzer's own.
    std::freopen("/dev/null", "w", stdout);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = dir->filePath(QStringLiteral("savegame.save"));
    QFile::remove(path);
    QFile::remove(path + QStringLiteral(".bad"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) std::abort();
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    const Loaded first = start(path);
    const Loaded again = start(path);
    if (again.idioma != first.idioma || again.pontuacao != first.pontuacao || again.fase != first.fase) std::abort();
    return 0;
}
