#include "drawing.h"

#include <QFontMetricsF>
#include <QPainter>

#include <vector>

namespace pictures {

namespace {

struct Run {
    QString text;
    bool bar;
};

std::vector<Run> runs_of(const QString &text)
{
    std::vector<Run> runs;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype open = text.indexOf(QStringLiteral("~{"), i);
        if (open < 0) {
            runs.push_back({text.mid(i), false});
            break;
        }
        if (open > i)
            runs.push_back({text.mid(i, open - i), false});
        qsizetype close = text.indexOf(u'}', open + 2);
        if (close < 0)
            close = text.size();
        runs.push_back({text.mid(open + 2, close - open - 2), true});
        i = close + 1;
    }
    return runs;
}

} // namespace

double marked_text_width(const QString &text, const QFont &font)
{
    const QFontMetricsF metrics(font);
    double width = 0;
    for (const Run &run : runs_of(text))
        width += metrics.horizontalAdvance(run.text);
    return width;
}

void draw_marked_text(QPainter &painter, QPointF baseline_start, const QString &text, const QFont &font,
                      const QColor &color)
{
    const QFontMetricsF metrics(font);
    const double bar_y = baseline_start.y() - metrics.capHeight() - std::max(2.0, font.pixelSize() * 0.12);
    const double bar_width = std::max(1.5, font.pixelSize() * 0.075);
    painter.save();
    painter.setFont(font);
    double x = baseline_start.x();
    for (const Run &run : runs_of(text)) {
        const double w = metrics.horizontalAdvance(run.text);
        painter.setPen(color);
        painter.drawText(QPointF(x, baseline_start.y()), run.text);
        if (run.bar) {
            painter.setPen(QPen(color, bar_width, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(QPointF(x + w * 0.06, bar_y), QPointF(x + w * 0.94, bar_y));
        }
        x += w;
    }
    painter.restore();
}

QFont fitted_font(const QString &text, QFont font, double width, double minimum)
{
    while (font.pixelSize() > minimum && marked_text_width(text, font) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

} // namespace pictures
