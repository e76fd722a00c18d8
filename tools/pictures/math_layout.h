#pragma once

#include "formula_source.h"

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QPainterPath>
#include <QPointF>
#include <QString>

#include <vector>

class QPainter;

namespace pictures {

// A laid-out formula: its extent around the baseline and what to paint, relative to the baseline's start.
class MathBox {
public:
    double width = 0;
    double ascent = 0;
    double descent = 0;
    // Room an italic last letter needs before an upright neighbour or a superscript.
    double italic_correction = 0;

    double height() const { return ascent + descent; }
    void paint(QPainter &painter, QPointF baseline_start, const QColor &color) const;

private:
    friend class MathLayout;
    struct Glyphs {
        QPointF at;
        QString text;
        QFont font;
    };
    struct Stroke {
        QPainterPath path;
        double width;
    };
    std::vector<Glyphs> glyphs_;
    std::vector<Stroke> strokes_;

    void place(const MathBox &inner, QPointF offset);
};

struct MathStyle {
    double size = 32;
    bool bold = false;
};

MathBox layout_math(const MathNode &node, const MathStyle &style);
MathBox layout_math(const QString &source, const MathStyle &style);

} // namespace pictures
