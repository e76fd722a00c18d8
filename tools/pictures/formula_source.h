#pragma once

#include <QChar>
#include <QHash>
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
// \tr{KEY} a word from the translation catalogue (upright; before localising, the key itself),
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
    // The translation key of the title; after localising, `title` holds its text.
    QString key;
    QString title;
    // The label of the worked example's box, once localised.
    QString example_label;
    // The decimal sign of the sheet's numbers, in formulas and figures alike.
    QChar decimal = u'.';
    std::vector<SheetLine> body;
    std::vector<SheetLine> example;
    int line = 0;
};

// One entry per sheet: "sheet TITLE" starts it; inside, "eq MATH", "figure NAME ARGS", "head A | B",
// "row A | B", and "example", after which the lines form the worked example.
// Every math text is parsed here, so a fault fails with its line before anything is drawn.
std::vector<Sheet> parse_formula_source(const QString &text, const QString &source);
std::vector<Sheet> read_formula_source(const QString &path);

// The worked example's label on every sheet that has one.
inline constexpr char example_key[] = "Formula_exemplo";

// The sheets' words in one language.
struct SheetLanguage {
    QString code;
    QChar decimal = u'.';
    // Where the words were read, for messages: "i18n/app_pt.ts".
    QString origin;
    QHash<QString, QString> words;
};

// A decimal comma in pt, fr_FR, it_IT and pl_PL; a point in en and es_MX, as Mexico writes it.
QChar decimal_sign(const QString &code);

// Texts by message id of a Qt Linguist catalogue (.ts). Throws FormulaError when it cannot be read.
QHash<QString, QString> read_catalogue(const QString &path);

// Every key the sheets name, each once, in the order they first appear.
QStringList sheet_keys(const std::vector<Sheet> &sheets);

// The sheet in one language: title, example label and every \tr{KEY} from the words, numbers with the
// language's decimal sign and, where that is a comma, ";" between the items of a list. A key without a
// text throws FormulaError naming the source line, the sheet and the key.
Sheet localise_sheet(const Sheet &sheet, const SheetLanguage &language, const QString &source);

// The words one language needs, as the small file the drawing step reads: "code", "decimal", then one
// "KEY<TAB>text" a line. Throws as localise_sheet does for a missing key.
QString words_file(const std::vector<Sheet> &sheets, const SheetLanguage &language, const QString &source);
SheetLanguage parse_words_file(const QString &text, const QString &origin);

} // namespace pictures
