/*
 * Turns a parsed formula tree into positioned text runs and line strokes, then paints them.
 * layout_math hands the top node to MathLayout::layout, which picks a method by the node's kind;
 * the methods for nested kinds call layout again for their children. Each child comes back as a
 * finished box measured around its own baseline, and the parent copies it in with place before
 * setting its own extent. Y grows downward, so a negative y lies above the baseline, while ascent
 * counts upward and descent downward.
 */
#include "math_layout.h"

#include "fonts.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace pictures {

// The start point is added while drawing and never stored, so one box can be painted at several
// places. save and restore give the painter back with the pen, brush and font it came with.
void MathBox::paint(QPainter &painter, QPointF baseline_start, const QColor &color) const
{
    painter.save();
    painter.setPen(color);
    for (const Glyphs &g : glyphs_) {
        painter.setFont(g.font);
        painter.drawText(baseline_start + g.at, g.text);
    }
    for (const Stroke &s : strokes_) {
        painter.setPen(QPen(color, s.width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        // Without this, drawPath would fill the open root path with whatever brush the painter
        // carried.
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(s.path.translated(baseline_start));
    }
    painter.restore();
}

// Only the drawing is merged: width, ascent, descent and italic_correction stay as they were, so
// the caller must set them. Offsets add up through nesting: a glyph at (5, 0) placed by (10, -8)
// and then by (2, 0) ends at (17, -8).
void MathBox::place(const MathBox &inner, QPointF offset)
{
    for (Glyphs g : inner.glyphs_) {
        g.at += offset;
        glyphs_.push_back(std::move(g));
    }
    for (Stroke s : inner.strokes_) {
        s.path.translate(offset);
        strokes_.push_back(std::move(s));
    }
}

// Keeps nothing but the weight. Size, uprightness and depth travel as arguments, so a change to
// them reaches only the subtree it is passed to.
class MathLayout {
public:
    explicit MathLayout(bool bold) : bold_(bold) {}

    // depth counts enclosing fractions and scripts: each makes the type smaller.
    MathBox layout(const MathNode &node, double size, bool force_upright, int fraction_depth) const
    {
        switch (node.kind) {
        case MathNode::Kind::Text:
            return text(node, size, force_upright);
        case MathNode::Kind::Space: {
            MathBox box;
            box.width = node.em * size;
            return box;
        }
        case MathNode::Kind::Row:
            return row(node, size, force_upright, fraction_depth);
        case MathNode::Kind::Fraction:
            return fraction(node, size, force_upright, fraction_depth);
        case MathNode::Kind::Root:
            return root(node, size, force_upright, fraction_depth);
        case MathNode::Kind::Scripts:
            return scripts(node, size, force_upright, fraction_depth);
        }
        return {};
    }

private:
    QFont face(double size, bool italic) const
    {
        if (bold_)
            return font(italic ? Face::SansBoldOblique : Face::SansBold, size);
        return font(italic ? Face::SansOblique : Face::Sans, size);
    }

    // Height of the fraction bar and of the centre of + and −.
    double axis(double size) const
    {
        // The minus sign sits above the baseline, where y is negative, so the sign is flipped to
        // give a height.
        const QRectF minus = QFontMetricsF(face(size, false)).tightBoundingRect(QStringLiteral("−"));
        return -minus.center().y();
    }

    MathBox text(const MathNode &node, double size, bool force_upright) const
    {
        const bool italic = !node.upright && !force_upright;
        MathBox box;
        const QFont f = face(size, italic);
        const QFontMetricsF metrics(f);
        box.width = metrics.horizontalAdvance(node.text);
        box.italic_correction = italic ? 0.08 * size : 0.0;
        // Measures the ink of this very text, not the font's line height, so gaps in fractions and
        // scripts follow the visible shapes.
        const QRectF tight = metrics.tightBoundingRect(node.text);
        // A blank still holds the line's height, so spaced rows keep one baseline.
        box.ascent = node.text.trimmed().isEmpty() ? 0 : std::max(-tight.top(), 0.0);
        box.descent = node.text.trimmed().isEmpty() ? 0 : std::max(tight.bottom(), 0.0);
        box.glyphs_.push_back({QPointF(0, 0), node.text, f});
        return box;
    }

    MathBox row(const MathNode &node, double size, bool force_upright, int depth) const
    {
        MathBox box;
        for (const MathNode &child : node.children) {
            const bool blank = child.kind == MathNode::Kind::Space
                || (child.kind == MathNode::Kind::Text && child.text.trimmed().isEmpty());
            // The previous part's slant room is added only once something visible follows it. The
            // last part's room stays out of the width and is left in italic_correction for the
            // enclosing box to use.
            if (!blank)
                box.width += box.italic_correction;
            const MathBox part = layout(child, size, force_upright, depth);
            box.place(part, QPointF(box.width, 0));
            box.width += part.width;
            box.italic_correction = part.italic_correction;
            box.ascent = std::max(box.ascent, part.ascent);
            box.descent = std::max(box.descent, part.descent);
        }
        return box;
    }

    MathBox fraction(const MathNode &node, double size, bool force_upright, int depth) const
    {
        // An outermost fraction keeps its parts at full size; inside another fraction or a script
        // they shrink, from 32 to 25.6. Both children must exist, numerator first.
        const double inner = depth > 0 ? size * 0.8 : size;
        const MathBox num = layout(node.children[0], inner, force_upright, depth + 1);
        const MathBox den = layout(node.children[1], inner, force_upright, depth + 1);
        const double bar = std::max(1.5, size * 0.055);
        const double gap = size * 0.16;
        const double pad = size * 0.12;
        const double a = axis(size);
        MathBox box;
        box.width = std::max(num.width, den.width) + 2 * pad;
        // With size 32, an axis of 10, num.descent 4 and den.ascent 16, the bar is 1.76 and the
        // gap 5.12: num_base is -(10 + 0.88 + 5.12 + 4) = -20 and den_base is -10 + 0.88 + 5.12 +
        // 16 = 12.
        const double num_base = -(a + bar / 2 + gap + num.descent);
        const double den_base = -a + bar / 2 + gap + den.ascent;
        box.place(num, QPointF((box.width - num.width) / 2, num_base));
        box.place(den, QPointF((box.width - den.width) / 2, den_base));
        QPainterPath line;
        line.moveTo(pad * 0.4, -a);
        line.lineTo(box.width - pad * 0.4, -a);
        box.strokes_.push_back({line, bar});
        box.ascent = -num_base + num.ascent;
        box.descent = den_base + den.descent;
        // Room beside the bar so neighbours do not touch it.
        MathBox spaced;
        spaced.place(box, QPointF(size * 0.06, 0));
        spaced.width = box.width + size * 0.12;
        spaced.ascent = box.ascent;
        spaced.descent = box.descent;
        return spaced;
    }

    MathBox root(const MathNode &node, double size, bool force_upright, int depth) const
    {
        const MathBox body = layout(node.children[0], size, force_upright, depth);
        const double stroke = std::max(1.4, size * 0.05);
        // The lower limits keep the sign a readable height over a small or empty body: at size 32
        // the top is at least 22.4 + 6.4 = 28.8.
        const double top = std::max(body.ascent, size * 0.7) + size * 0.2;
        const double bottom = std::max(body.descent, size * 0.05) + size * 0.04;
        const double sign = size * 0.55;
        MathBox box;
        box.place(body, QPointF(sign + size * 0.08, 0));
        box.width = sign + body.width + size * 0.2;
        QPainterPath path;
        const double span = top + bottom;
        // Drawn in one stroke from the left: a short rising tick, down to the lowest point, up to
        // the top, then the bar over the body. The heights are shares of the span, so the sign
        // stretches with a tall body.
        path.moveTo(0, bottom - span * 0.42);
        path.lineTo(sign * 0.22, bottom - span * 0.50);
        path.lineTo(sign * 0.50, bottom);
        path.lineTo(sign * 0.92, -top);
        path.lineTo(box.width - size * 0.04, -top);
        box.strokes_.push_back({path, stroke});
        box.ascent = top + stroke;
        box.descent = bottom + stroke / 2;
        return box;
    }

    MathBox scripts(const MathNode &node, double size, bool force_upright, int depth) const
    {
        const MathBox base = layout(node.children[0], size, force_upright, depth);
        const double small = size * (depth > 0 ? 0.7 : 0.64);
        // The node must have three children: base, subscript, superscript. A script is absent when
        // its node has no children of its own.
        const bool has_sub = !node.children[1].children.empty();
        const bool has_sup = !node.children[2].children.empty();
        MathBox box;
        box.place(base, QPointF(0, 0));
        box.width = base.width;
        box.ascent = base.ascent;
        box.descent = base.descent;
        double extra = 0;
        if (has_sub) {
            // Descriptive subscripts (eq, in, F, Z) stand upright.
            const MathBox sub = layout(node.children[1], small, true, depth + 1);
            // Lowers a tall subscript until its top is at most 0.36 of the size above the
            // baseline. At size 32 an ascent of 20 gives a shift of 8.48, and a small one gets the
            // minimum of 7.68.
            const double shift = std::max(size * 0.24, sub.ascent - size * 0.36);
            box.place(sub, QPointF(base.width + size * 0.01, shift));
            extra = std::max(extra, sub.width + size * 0.01);
            box.descent = std::max(box.descent, shift + sub.descent);
            box.ascent = std::max(box.ascent, sub.ascent - shift);
        }
        if (has_sup) {
            const MathBox sup = layout(node.children[2], small, force_upright, depth + 1);
            const double shift = std::max(size * 0.42, base.ascent - sup.ascent * 0.45);
            // Only the superscript moves right by the base's slant room; the subscript tucks in
            // under it. Both start at the base's end, so the wider one, not their sum, sets the
            // extra width.
            const double x = base.width + base.italic_correction + size * 0.02;
            box.place(sup, QPointF(x, -shift));
            extra = std::max(extra, x - base.width + sup.width);
            box.ascent = std::max(box.ascent, shift + sup.ascent);
            box.descent = std::max(box.descent, sup.descent - shift);
        }
        box.width += extra;
        // Once a script follows, the base's slant no longer borders the next neighbour; without
        // scripts it is passed on.
        box.italic_correction = extra > 0 ? 0 : base.italic_correction;
        return box;
    }

    bool bold_;
};

// Starts with slanted letters allowed and depth 0, so an outermost fraction keeps full size.
MathBox layout_math(const MathNode &node, const MathStyle &style)
{
    return MathLayout(style.bold).layout(node, style.size, false, 0);
}

MathBox layout_math(const QString &source, const MathStyle &style)
{
    return layout_math(parse_math(source), style);
}

} // namespace pictures
