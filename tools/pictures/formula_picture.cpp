#include "formula_picture.h"

#include "drawing.h"
#include "figures.h"
#include "fonts.h"
#include "math_layout.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

namespace pictures {

namespace {

const QColor ink(0x26, 0x32, 0x38);
const QColor title_band(0x15, 0x65, 0xc0);
const QColor example_fill(0xff, 0xf8, 0xe1);
const QColor example_edge(0xff, 0xb3, 0x00);
const QColor example_title(0x8d, 0x5b, 0x00);
const QColor grid(0xcf, 0xd8, 0xdc);

constexpr double title_height = 96;
constexpr double margin = 24;
constexpr double body_formula_size = 34;
constexpr double example_formula_size = 25;

struct Block {
    double width = 0;
    double height = 0;
    // Drawings and tables stand centred; worked formulas read from the left.
    bool centred = true;
    // Paints with the block's top-left corner at the point.
    std::function<void(QPainter &, QPointF)> paint;
};

[[noreturn]] void fail(const SheetLine &line, const QString &what)
{
    throw std::runtime_error(QStringLiteral("formula line %1: %2").arg(line.line).arg(what).toStdString());
}

Block formula_block(const SheetLine &line, double size, double room, bool centred)
{
    const MathBox box = layout_math(line.text, MathStyle{size, false});
    if (box.width > room)
        fail(line, QStringLiteral("the formula is %1 px wide; the sheet has %2").arg(qRound(box.width)).arg(qRound(room)));
    return {box.width, box.height(), centred,
            [box](QPainter &p, QPointF at) { box.paint(p, at + QPointF(0, box.ascent), ink); }};
}

// One type size for every formula of a group: the given size, or less (down to 80 %) so the widest fits.
double fitting_size(const std::vector<SheetLine> &lines, double size, double room)
{
    double fitted = size;
    for (const SheetLine &line : lines)
        if (line.kind == SheetLine::Kind::Formula) {
            const double width = layout_math(line.text, MathStyle{size, false}).width;
            if (width > room)
                fitted = std::min(fitted, std::max(size * 0.8, std::floor(size * room / width)));
        }
    return fitted;
}

Block figure_block(const SheetLine &line, QChar decimal)
{
    QSizeF size;
    try {
        size = figure_size(line.text, line.cells);
    } catch (const std::exception &error) {
        fail(line, QString::fromUtf8(error.what()));
    }
    const QString name = line.text;
    const QStringList args = line.cells;
    return {size.width(), size.height(), true,
            [name, args, decimal](QPainter &p, QPointF at) { draw_figure(p, at, name, args, decimal); }};
}

// A cell "@#rrggbb rest" shows a colour swatch before its math.
struct Cell {
    QColor swatch;
    MathBox math;
    double width = 0;
};

Cell cell_of(const QString &text, bool bold, double table_size)
{
    Cell cell;
    QString math = text;
    if (math.startsWith(u'@')) {
        const qsizetype space = math.indexOf(u' ');
        cell.swatch = QColor(math.mid(1, space < 0 ? -1 : space - 1));
        math = space < 0 ? QString() : math.mid(space + 1);
    }
    cell.math = layout_math(math, MathStyle{table_size, bold});
    cell.width = cell.math.width + (cell.swatch.isValid() ? 34 + (math.isEmpty() ? 0 : 12) : 0);
    return cell;
}

Block table_block(const std::vector<const SheetLine *> &lines, double room)
{
    // Short tables get larger type, so a sheet that is mostly one table fills its page.
    const double table_size = lines.size() <= 10 ? 27 : 24;
    const double row_height = lines.size() <= 10 ? 52 : 40;
    std::vector<std::vector<Cell>> rows;
    std::vector<bool> heads;
    std::size_t columns = 0;
    for (const SheetLine *line : lines) {
        const bool head = line->kind == SheetLine::Kind::TableHead;
        std::vector<Cell> row;
        for (const QString &text : line->cells) {
            row.push_back(cell_of(text, head, table_size));
            if (text.startsWith(u'@') && !row.back().swatch.isValid())
                fail(*line, QStringLiteral("\"%1\" starts with no colour").arg(text));
        }
        columns = std::max(columns, row.size());
        rows.push_back(std::move(row));
        heads.push_back(head);
    }
    std::vector<double> widths(columns, 0);
    for (const auto &row : rows)
        for (std::size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], row[c].width);
    double width = 0;
    for (double w : widths)
        width += w;
    // Cell padding gives way first when a table is wide.
    const double pad = std::clamp((room - width) / double(2 * columns), 8.0, 16.0);
    for (double &w : widths)
        w += 2 * pad;
    width += 2 * pad * double(columns);
    if (width > room)
        fail(*lines.front(), QStringLiteral("the table is %1 px wide; the sheet has %2").arg(qRound(width)).arg(qRound(room)));
    const double height = row_height * double(rows.size());
    auto paint = [rows, heads, widths, width, row_height, table_size, pad](QPainter &p, QPointF at) {
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const QRectF band(at.x(), at.y() + double(r) * row_height, width, row_height);
            p.setPen(Qt::NoPen);
            p.setBrush(heads[r] ? QColor(0xe3, 0xea, 0xf2) : r % 2 ? QColor(0xf5, 0xf7, 0xf8) : QColor(Qt::white));
            p.drawRect(band);
            double x = at.x();
            for (std::size_t c = 0; c < rows[r].size(); ++c) {
                const Cell &cell = rows[r][c];
                // Colour names read down one edge; other cells centre.
                double cx = cell.swatch.isValid() && cell.math.width > 0 ? x + pad : x + (widths[c] - cell.width) / 2;
                const double mid = band.center().y();
                if (cell.swatch.isValid()) {
                    p.setPen(QPen(QColor(0x90, 0xa4, 0xae), 1.5));
                    p.setBrush(cell.swatch);
                    p.drawRoundedRect(QRectF(cx, mid - 13, 34, 26), 5, 5);
                    cx += 34 + (cell.math.width > 0 ? 12 : 0);
                }
                // Rows share one baseline, set by the height of a capital, so cells line up.
                const double baseline = mid + table_size * 0.36;
                cell.math.paint(p, QPointF(cx, baseline), ink);
                x += widths[c];
            }
        }
        p.setPen(QPen(grid, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(at, QSizeF(width, row_height * double(rows.size()))));
    };
    return {width, height, true, paint};
}

std::vector<Block> blocks_of(const std::vector<SheetLine> &lines, double formula_size, double room, bool centred,
                             QChar decimal)
{
    formula_size = fitting_size(lines, formula_size, room);
    std::vector<Block> blocks;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const SheetLine &line = lines[i];
        switch (line.kind) {
        case SheetLine::Kind::Formula:
            blocks.push_back(formula_block(line, formula_size, room, centred));
            break;
        case SheetLine::Kind::Figure:
            blocks.push_back(figure_block(line, decimal));
            break;
        case SheetLine::Kind::TableHead:
        case SheetLine::Kind::TableRow: {
            std::vector<const SheetLine *> table;
            while (i < lines.size()
                   && (lines[i].kind == SheetLine::Kind::TableHead || lines[i].kind == SheetLine::Kind::TableRow))
                table.push_back(&lines[i++]);
            --i;
            blocks.push_back(table_block(table, room));
            break;
        }
        }
    }
    return blocks;
}

double stacked_height(const std::vector<Block> &blocks, double gap)
{
    double total = 0;
    for (const Block &b : blocks)
        total += b.height;
    return total + gap * double(blocks.empty() ? 0 : blocks.size() - 1);
}

} // namespace

QImage draw_formula_sheet(const Sheet &sheet)
{
    QImage image(picture_width, picture_height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    painter.fillRect(QRectF(0, 0, picture_width, title_height), title_band);
    const QFont title_font = fitted_font(sheet.title, font(Face::SansBold, 36), picture_width - 2 * margin, 24);
    if (marked_text_width(sheet.title, title_font) > picture_width - 2 * margin)
        throw std::runtime_error(QStringLiteral("formula line %1: the title \"%2\" is too long").arg(sheet.line).arg(sheet.title).toStdString());
    painter.setFont(title_font);
    painter.setPen(Qt::white);
    const QFontMetricsF title_metrics(title_font);
    painter.drawText(QPointF((picture_width - title_metrics.horizontalAdvance(sheet.title)) / 2,
                             title_height / 2 + title_metrics.capHeight() / 2),
                     sheet.title);

    // The worked example sits in a box at the foot of the sheet.
    const double box_inner = picture_width - 2 * margin - 2 * 22;
    const std::vector<Block> example = blocks_of(sheet.example, example_formula_size, box_inner, false, sheet.decimal);
    const double example_gap = 14;
    const double example_label = 48;
    const double box_height = example.empty() ? 0 : example_label + stacked_height(example, example_gap) + 22;
    const QRectF box(margin, picture_height - margin - box_height, picture_width - 2 * margin, box_height);
    if (!example.empty()) {
        painter.setPen(QPen(example_edge, 2.5));
        painter.setBrush(example_fill);
        painter.drawRoundedRect(box, 14, 14);
        painter.setFont(font(Face::SansBold, 21));
        painter.setPen(example_title);
        painter.drawText(QPointF(box.left() + 22, box.top() + 32), sheet.example_label);
        double y = box.top() + example_label;
        for (const Block &b : example) {
            const double x = b.centred ? box.center().x() - b.width / 2 : box.left() + 22;
            b.paint(painter, QPointF(x, y));
            y += b.height + example_gap;
        }
    }

    const std::vector<Block> body = blocks_of(sheet.body, body_formula_size, picture_width - 2 * margin, true, sheet.decimal);
    const double top = title_height + 20;
    const double bottom = (example.empty() ? picture_height - margin : box.top()) - 20;
    const double content = stacked_height(body, 0);
    const double spare = bottom - top - content;
    const double min_gap = 14;
    if (spare < min_gap * double(body.size() + 1))
        throw std::runtime_error(QStringLiteral("formula line %1: sheet \"%2\" is %3 px too tall")
                                     .arg(sheet.line)
                                     .arg(sheet.title)
                                     .arg(qRound(min_gap * double(body.size() + 1) - spare))
                                     .toStdString());
    const double gap = std::min(48.0, spare / double(body.size() + 1));
    double y = top + (spare - gap * double(body.size() - 1)) / 2;
    for (const Block &b : body) {
        b.paint(painter, QPointF((picture_width - b.width) / 2, y));
        y += b.height + gap;
    }
    return image;
}

} // namespace pictures
