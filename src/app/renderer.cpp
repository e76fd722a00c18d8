#include "renderer.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>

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

namespace {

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

void apply_renderer_choice() {
    if (!qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") || !qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND")) return;
    const QString choice = qEnvironmentVariable("BANCADA_RENDERER").trimmed().toLower();
    QString gl;
    if (choice != QLatin1String("opengl") && choice != QLatin1String("software") &&
        QGuiApplication::platformName() != QLatin1String("offscreen"))
        gl = ask_gl_renderer();
    if (choose_renderer(choice, gl) == Renderer::software)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}
