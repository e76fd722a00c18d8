#pragma once
// The desktop window's size: portrait, fitting the screen, and the size it had when last closed.
#include <QSize>
#include <QString>

// The design's proportions at most `fraction` of the available height; a remembered size (kept in
// `file`) wins when it is still sensible for that screen.
QSize initial_window_size(const QString& file, QSize available, double fraction = 0.9);
void remember_window_size(const QString& file, QSize size);
