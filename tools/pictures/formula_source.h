#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>
#include <vector>

namespace pictures {

// A formula as a tree: rows of text runs, fractions, roots and scripts.
struct MathNode {
    enum class Kind { Row, Text, Fraction, Root, Scripts, Space };
    Kind kind = Kind::Row;
    QString text;
    // Single Latin letters are quantities and set in italics; words, numbers and units stand upright.
    bool upright = true;
    // Space: its width in em.
    double em = 0;
    // Row: its items. Fraction: numerator, denominator. Root: body. Scripts: base, subscript, superscript
    // (an empty row where there is none).
    std::vector<MathNode> children;
};

struct FormulaError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Syntax: _x or _{...} subscript, ^x or ^{...} superscript, \frac{a}{b}, \sqrt{...}, "text" upright,
// \, thin space, \quad wide space, {...} a group. Everything else is set as written.
MathNode parse_math(const QString &source);

struct SheetLine {
    enum class Kind { Formula, Figure, TableHead, TableRow };
    Kind kind = Kind::Formula;
    // Formula: its math. Figure: its name.
    QString text;
    // Figure: its arguments. Table lines: the cells, each math.
    QStringList cells;
    int line = 0;
};

struct Sheet {
    QString title;
    std::vector<SheetLine> body;
    std::vector<SheetLine> example;
    int line = 0;
};

// One entry per sheet: "sheet TITLE" starts it; inside, "eq MATH", "figure NAME ARGS", "head A | B",
// "row A | B", and "example", after which the lines form the worked example.
// Every math text is parsed here, so a fault fails with its line before anything is drawn.
std::vector<Sheet> parse_formula_source(const QString &text, const QString &source);
std::vector<Sheet> read_formula_source(const QString &path);

} // namespace pictures
