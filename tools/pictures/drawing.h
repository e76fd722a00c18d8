#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>

class QPainter;

namespace pictures {

// Pictures are this wide; the screens show them at their design width of 720.
constexpr int picture_width = 720;
constexpr int picture_height = 960;

// Text with KiCad's bar markup: "~{OE}" sets OE with a bar over it.
double marked_text_width(const QString &text, const QFont &font);
void draw_marked_text(QPainter &painter, QPointF baseline_start, const QString &text, const QFont &font,
                      const QColor &color);

// The largest pixel size from `size` down to `minimum` at which the text fits `width`.
QFont fitted_font(const QString &text, QFont font, double width, double minimum);

} // namespace pictures
