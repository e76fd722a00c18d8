#pragma once
// Which scene-graph backend a run draws with. With a GPU, Qt's default (OpenGL) is right. Where
// OpenGL is itself drawn by the CPU (Mesa's llvmpipe or softpipe, common on school computers and
// virtual machines), it rasterises the whole window on every frame; Qt Quick's software renderer
// repaints only what changed and costs a fraction of that.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

enum class Renderer { qt_default, software };

// True for the name (GL_RENDERER) of an OpenGL that draws on the CPU.
bool software_gl(const QString& gl_renderer);

// `choice` is BANCADA_RENDERER: "opengl" keeps Qt's default, "software" forces the software
// renderer, anything else (or nothing) chooses by `gl_renderer` ("" when it could not be asked).
Renderer choose_renderer(const QString& choice, const QString& gl_renderer);
// The same after asking a child process: nullopt (the child failed, crashed or hung) draws in
// software, which works wherever a window opens.
Renderer choose_renderer(const QString& choice, const std::optional<QString>& probed);

// The renderer's name is asked of a short-lived child (the app itself, with this option): a GL
// context loads Mesa, whose threads and memory would stay in the app for the whole run.
inline constexpr char gl_probe_option[] = "--gl-renderer";
// The child's side: makes a context, prints its answer on stdout, returns the exit code.
int print_gl_renderer();
// The parent's reading of the child's stdout and exit: the name ("" when the child had no OpenGL),
// or nullopt for an answer that is not one.
std::optional<QString> parse_gl_answer(const QByteArray& out, int exit_code);
// Runs `program args` and waits for it at most `timeout_ms`; a child still running then is killed.
std::optional<QString> probe_gl_renderer(const QString& program, const QStringList& args, int timeout_ms);

// For a run on a real display, before the window exists: asks for OpenGL's renderer when the
// choice needs it and sets the scene graph's backend. Leaves alone a backend chosen through Qt's
// own variables (QT_QUICK_BACKEND, QSG_RHI_BACKEND).
void apply_renderer_choice();
