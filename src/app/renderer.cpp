#include "renderer.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QProcess>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <cstdio>

bool software_gl(const QString& gl_renderer) {
    const QString r = gl_renderer.toLower();
    return r.contains(QLatin1String("llvmpipe")) || r.contains(QLatin1String("softpipe")) ||
           r.contains(QLatin1String("software rasterizer")) || r.contains(QLatin1String("swrast"));
}

Renderer choose_renderer(const QString& choice, const QString& gl_renderer) {
    const QString c = choice.trimmed().toLower();
    if (c == QLatin1String("opengl")) return Renderer::qt_default;
    if (c == QLatin1String("software")) return Renderer::software;
    return software_gl(gl_renderer) ? Renderer::software : Renderer::qt_default;
}

Renderer choose_renderer(const QString& choice, const std::optional<QString>& probed) {
    if (probed) return choose_renderer(choice, *probed);
    const QString c = choice.trimmed().toLower();
    return c == QLatin1String("opengl") ? Renderer::qt_default : Renderer::software;
}

namespace {

// One line: the word, a space, the name (empty when no context could be made).
constexpr char answer_word[] = "gl_renderer";

QString ask_gl_renderer() {
    QOpenGLContext context;
    if (!context.create()) return {};
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface)) return {};
    const auto* name = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    const QString out = name ? QString::fromLatin1(name) : QString();
    context.doneCurrent();
    return out;
}

}  // namespace

int print_gl_renderer() {
    const QByteArray name = ask_gl_renderer().simplified().toUtf8();
    std::printf("%s %s\n", answer_word, name.constData());
    std::fflush(stdout);
    return 0;
}

std::optional<QString> parse_gl_answer(const QByteArray& out, int exit_code) {
    if (exit_code != 0) return std::nullopt;
    // Drivers may print their own lines; the answer is the last line that starts with the word.
    std::optional<QString> found;
    for (const QByteArray& line : out.split('\n')) {
        const QByteArray l = line.trimmed();
        if (l == answer_word)
            found = QString();
        else if (l.startsWith(QByteArray(answer_word) + ' '))
            found = QString::fromUtf8(l.mid(int(sizeof answer_word))).trimmed();
    }
    return found;
}

std::optional<QString> probe_gl_renderer(const QString& program, const QStringList& args, int timeout_ms) {
    QProcess child;
    child.setProgram(program);
    child.setArguments(args);
    // Mesa's and Qt's messages in the child are not the app's.
    child.setStandardErrorFile(QProcess::nullDevice());
    child.start(QIODevice::ReadOnly);
    if (!child.waitForStarted(timeout_ms)) return std::nullopt;
    if (!child.waitForFinished(timeout_ms)) {
        child.kill();
        child.waitForFinished(1000);
        return std::nullopt;
    }
    if (child.exitStatus() != QProcess::NormalExit) return std::nullopt;
    return parse_gl_answer(child.readAllStandardOutput(), child.exitCode());
}

void apply_renderer_choice() {
    if (!qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") || !qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND")) return;
    const QString choice = qEnvironmentVariable("BANCADA_RENDERER").trimmed().toLower();
    Renderer r = choose_renderer(choice, QString());
    if (choice != QLatin1String("opengl") && choice != QLatin1String("software") &&
        QGuiApplication::platformName() != QLatin1String("offscreen"))
        r = choose_renderer(choice, probe_gl_renderer(QCoreApplication::applicationFilePath(),
                                                      {QString::fromLatin1(gl_probe_option)}, 4000));
    if (r == Renderer::software) QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}
