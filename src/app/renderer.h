#pragma once
// Which scene-graph backend a run draws with. With a GPU, Qt's default (OpenGL) is right. Where
// OpenGL is itself drawn by the CPU (Mesa's llvmpipe or softpipe, common on school computers and
// virtual machines), it rasterises the whole window on every frame; Qt Quick's software renderer
// repaints only what changed and costs a fraction of that.
#include <QString>

enum class Renderer { qt_default, software };

// True for the name (GL_RENDERER) of an OpenGL that draws on the CPU.
bool software_gl(const QString& gl_renderer);

// `choice` is BANCADA_RENDERER: "opengl" keeps Qt's default, "software" forces the software
// renderer, anything else (or nothing) chooses by `gl_renderer` ("" when it could not be asked).
Renderer choose_renderer(const QString& choice, const QString& gl_renderer);

// For a run on a real display, before the window exists: asks OpenGL for its renderer when the
// choice needs it and sets the scene graph's backend. Leaves alone a backend chosen through Qt's
// own variables (QT_QUICK_BACKEND, QSG_RHI_BACKEND).
void apply_renderer_choice();
