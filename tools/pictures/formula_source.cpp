#include "formula_source.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <functional>

namespace pictures {

namespace {

// A translation key as the catalogues spell them: "Formula_t_ohm".
bool is_key(const QString &text)
{
    static const QRegularExpression key(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*$"));
    return key.match(text).hasMatch();
}

class MathReader {
public:
    explicit MathReader(const QString &text) : text_(text) {}

    MathNode all()
    {
        MathNode row = sequence(false);
        if (pos_ < text_.size())
            fail(QStringLiteral("unexpected '}'"));
        return row;
    }

private:
    [[noreturn]] void fail(const QString &what) const
    {
        throw FormulaError(QStringLiteral("%1 at column %2 of \"%3\"").arg(what).arg(pos_ + 1).arg(text_).toStdString());
    }

    bool at_end() const { return pos_ >= text_.size(); }
    QChar peek() const { return text_[pos_]; }

    // Items up to the closing brace of a group (not consumed) or the end.
    MathNode sequence(bool in_group)
    {
        MathNode row;
        while (!at_end() && peek() != u'}') {
            MathNode item = atom();
            for (;;) {
                if (at_end() || (peek() != u'_' && peek() != u'^'))
                    break;
                if (item.kind != MathNode::Kind::Scripts) {
                    MathNode scripts;
                    scripts.kind = MathNode::Kind::Scripts;
                    scripts.children = {std::move(item), MathNode{}, MathNode{}};
                    item = std::move(scripts);
                }
                const std::size_t slot = peek() == u'_' ? 1 : 2;
                ++pos_;
                if (!item.children[slot].children.empty())
                    fail(QStringLiteral("second script of one kind"));
                item.children[slot] = group();
            }
            row.children.push_back(std::move(item));
        }
        if (in_group && at_end())
            fail(QStringLiteral("'{' not closed"));
        return row;
    }

    // A braced group, or else one character: the argument of a script or a command.
    MathNode group()
    {
        if (at_end())
            fail(QStringLiteral("missing argument"));
        if (peek() == u'{') {
            ++pos_;
            MathNode row = sequence(true);
            ++pos_;
            return row;
        }
        MathNode row;
        row.children.push_back(atom());
        return row;
    }

    MathNode atom()
    {
        const QChar c = peek();
        if (c == u'{') {
            return group();
        }
        if (c == u'\\')
            return command();
        if (c == u'"') {
            ++pos_;
            const qsizetype end = text_.indexOf(u'"', pos_);
            if (end < 0)
                fail(QStringLiteral("'\"' not closed"));
            MathNode node = text_node(text_.mid(pos_, end - pos_), true);
            pos_ = end + 1;
            return node;
        }
        if (c == u'_' || c == u'^')
            fail(QStringLiteral("script without a base"));
        if (is_latin(c)) {
            const qsizetype start = pos_;
            while (!at_end() && is_latin(peek()))
                ++pos_;
            const QString word = text_.mid(start, pos_ - start);
            return text_node(word, word.size() > 1);
        }
        ++pos_;
        return text_node(QString(c), true);
    }

    MathNode command()
    {
        ++pos_;
        if (at_end())
            fail(QStringLiteral("'\\' at the end"));
        if (peek() == u',' || peek() == u' ') {
            ++pos_;
            return space(peek_back() == u',' ? 0.17 : 0.33);
        }
        const qsizetype start = pos_;
        while (!at_end() && peek().isLetter())
            ++pos_;
        const QString name = text_.mid(start, pos_ - start);
        if (name == u"frac") {
            MathNode node;
            node.kind = MathNode::Kind::Fraction;
            node.children.push_back(group());
            node.children.push_back(group());
            return node;
        }
        if (name == u"sqrt") {
            MathNode node;
            node.kind = MathNode::Kind::Root;
            node.children.push_back(group());
            return node;
        }
        if (name == u"quad")
            return space(1.0);
        if (name == u"tr") {
            if (at_end() || peek() != u'{')
                fail(QStringLiteral("\\tr needs {KEY}"));
            const qsizetype close = text_.indexOf(u'}', pos_);
            if (close < 0)
                fail(QStringLiteral("'{' not closed"));
            const QString key = text_.mid(pos_ + 1, close - pos_ - 1);
            if (!is_key(key))
                fail(QStringLiteral("\"%1\" is no translation key").arg(key));
            pos_ = close + 1;
            return text_node(key, true);
        }
        fail(QStringLiteral("unknown command \\%1").arg(name));
    }

    QChar peek_back() const { return text_[pos_ - 1]; }

    static bool is_latin(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

    static MathNode text_node(const QString &text, bool upright)
    {
        MathNode node;
        node.kind = MathNode::Kind::Text;
        node.text = text;
        node.upright = upright;
        return node;
    }

    static MathNode space(double em)
    {
        MathNode node;
        node.kind = MathNode::Kind::Space;
        node.em = em;
        return node;
    }

    QString text_;
    qsizetype pos_ = 0;
};

} // namespace

MathNode parse_math(const QString &source)
{
    return MathReader(source).all();
}

std::vector<Sheet> parse_formula_source(const QString &text, const QString &source)
{
    std::vector<Sheet> sheets;
    bool in_example = false;
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        const int number = i + 1;
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const auto fail = [&](const QString &what) {
            throw FormulaError(QStringLiteral("%1:%2: %3").arg(source).arg(number).arg(what).toStdString());
        };
        const qsizetype space = line.indexOf(u' ');
        const QString keyword = space < 0 ? line : line.left(space);
        const QString rest = space < 0 ? QString() : line.mid(space + 1).trimmed();

        if (keyword == u"sheet") {
            if (rest.isEmpty())
                fail(QStringLiteral("a sheet needs a title"));
            if (!is_key(rest))
                fail(QStringLiteral("a sheet's title is a translation key, not \"%1\"").arg(rest));
            Sheet sheet;
            sheet.key = rest;
            sheet.title = rest;
            sheet.line = number;
            sheets.push_back(sheet);
            in_example = false;
            continue;
        }
        if (sheets.empty())
            fail(QStringLiteral("\"%1\" before the first sheet").arg(keyword));
        if (keyword == u"example") {
            if (in_example)
                fail(QStringLiteral("a second example on one sheet"));
            in_example = true;
            continue;
        }

        SheetLine item;
        item.line = number;
        item.text = rest;
        try {
            if (keyword == u"eq") {
                item.kind = SheetLine::Kind::Formula;
                parse_math(rest);
            } else if (keyword == u"figure") {
                item.kind = SheetLine::Kind::Figure;
                item.cells = rest.split(u' ', Qt::SkipEmptyParts);
                if (item.cells.isEmpty())
                    fail(QStringLiteral("a figure needs a name"));
                item.text = item.cells.takeFirst();
            } else if (keyword == u"head" || keyword == u"row") {
                item.kind = keyword == u"head" ? SheetLine::Kind::TableHead : SheetLine::Kind::TableRow;
                for (const QString &cell : rest.split(u'|')) {
                    item.cells << cell.trimmed();
                    parse_math(item.cells.back());
                }
            } else {
                fail(QStringLiteral("unknown line kind \"%1\"").arg(keyword));
            }
        } catch (const FormulaError &error) {
            if (QString::fromUtf8(error.what()).startsWith(source))
                throw;
            fail(QString::fromUtf8(error.what()));
        }
        (in_example ? sheets.back().example : sheets.back().body).push_back(item);
    }
    return sheets;
}

std::vector<Sheet> read_formula_source(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FormulaError(QStringLiteral("cannot read formula source %1").arg(path).toStdString());
    return parse_formula_source(QString::fromUtf8(file.readAll()), path);
}

namespace {

// Calls `visit` with every key the sheets name, where it is named.
void for_each_key(const std::vector<Sheet> &sheets,
                  const std::function<void(const QString &key, const Sheet &sheet, int line)> &visit)
{
    static const QRegularExpression tr(QStringLiteral("\\\\tr\\{([A-Za-z][A-Za-z0-9_]*)\\}"));
    const auto in_text = [&](const QString &text, const Sheet &sheet, int line) {
        for (const auto &match : tr.globalMatch(text))
            visit(match.captured(1), sheet, line);
    };
    const auto in_lines = [&](const std::vector<SheetLine> &lines, const Sheet &sheet) {
        for (const SheetLine &item : lines) {
            if (item.kind == SheetLine::Kind::Formula)
                in_text(item.text, sheet, item.line);
            else if (item.kind != SheetLine::Kind::Figure)
                for (const QString &cell : item.cells)
                    in_text(cell, sheet, item.line);
        }
    };
    for (const Sheet &sheet : sheets) {
        visit(sheet.key, sheet, sheet.line);
        in_lines(sheet.body, sheet);
        if (!sheet.example.empty())
            visit(QString::fromLatin1(example_key), sheet, sheet.line);
        in_lines(sheet.example, sheet);
    }
}

QString word_of(const SheetLanguage &language, const QString &key, const Sheet &sheet, int line, const QString &source)
{
    const QString text = language.words.value(key).trimmed();
    const auto fail = [&](const QString &what) {
        throw FormulaError(QStringLiteral("%1:%2: sheet \"%3\": key \"%4\" %5")
                               .arg(source)
                               .arg(line)
                               .arg(sheet.key, key, what)
                               .toStdString());
    };
    if (text.isEmpty())
        fail(QStringLiteral("has no text in %1").arg(language.origin));
    // Words go into a formula as "text" and into the words file as one line.
    if (text.contains(u'"') || text.contains(u'\t') || text.contains(u'\n'))
        fail(QStringLiteral("in %1 holds a double quote, a tab or a line break").arg(language.origin));
    return text;
}

QString localise_math(const QString &math, const SheetLanguage &language, const Sheet &sheet, int line,
                      const QString &source)
{
    QString text = math;
    if (language.decimal != u'.') {
        static const QRegularExpression point(QStringLiteral("(?<=\\d)\\.(?=\\d)"));
        // With a decimal comma, list items part with a semicolon ("12 V; R = 4,7 kΩ"); "\\," is a thin space.
        static const QRegularExpression list_comma(QStringLiteral("(?<!\\\\),(?=\\s)"));
        text.replace(list_comma, QStringLiteral(";"));
        text.replace(point, QString(language.decimal));
    }
    static const QRegularExpression tr(QStringLiteral("\\\\tr\\{([A-Za-z][A-Za-z0-9_]*)\\}"));
    QString out;
    qsizetype done = 0;
    for (const auto &match : tr.globalMatch(text)) {
        out += text.mid(done, match.capturedStart() - done);
        out += u'"' + word_of(language, match.captured(1), sheet, line, source) + u'"';
        done = match.capturedEnd();
    }
    out += text.mid(done);
    return out;
}

void localise_lines(std::vector<SheetLine> &lines, const SheetLanguage &language, const Sheet &sheet,
                    const QString &source)
{
    for (SheetLine &item : lines) {
        if (item.kind == SheetLine::Kind::Figure)
            continue;
        // A table line keeps its whole text beside its cells; both read in the language.
        item.text = localise_math(item.text, language, sheet, item.line, source);
        if (item.kind != SheetLine::Kind::Formula)
            for (QString &cell : item.cells)
                cell = localise_math(cell, language, sheet, item.line, source);
    }
}

} // namespace

QChar decimal_sign(const QString &code)
{
    static const QStringList comma = {QStringLiteral("pt"), QStringLiteral("fr_FR"), QStringLiteral("it_IT"),
                                      QStringLiteral("pl_PL")};
    return comma.contains(code) ? u',' : u'.';
}

QHash<QString, QString> read_catalogue(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FormulaError(QStringLiteral("cannot read catalogue %1").arg(path).toStdString());
    QHash<QString, QString> texts;
    QXmlStreamReader xml(&file);
    QString id;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"message") {
            id = xml.attributes().value(QStringLiteral("id")).toString();
        } else if (xml.name() == u"translation") {
            // An unfinished text is not compiled into the app, so it does not count here either.
            const bool unfinished = xml.attributes().value(QStringLiteral("type")) == u"unfinished";
            const QString text = xml.readElementText();
            if (!id.isEmpty() && !unfinished)
                texts.insert(id, text);
        }
    }
    if (xml.hasError())
        throw FormulaError(QStringLiteral("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString()).toStdString());
    return texts;
}

QStringList sheet_keys(const std::vector<Sheet> &sheets)
{
    QStringList keys;
    for_each_key(sheets, [&](const QString &key, const Sheet &, int) {
        if (!keys.contains(key))
            keys << key;
    });
    return keys;
}

Sheet localise_sheet(const Sheet &sheet, const SheetLanguage &language, const QString &source)
{
    Sheet out = sheet;
    out.title = word_of(language, sheet.key, sheet, sheet.line, source);
    out.decimal = language.decimal;
    if (!sheet.example.empty())
        out.example_label = word_of(language, QString::fromLatin1(example_key), sheet, sheet.line, source);
    localise_lines(out.body, language, sheet, source);
    localise_lines(out.example, language, sheet, source);
    return out;
}

QString words_file(const std::vector<Sheet> &sheets, const SheetLanguage &language, const QString &source)
{
    QString text = QStringLiteral("code\t%1\ndecimal\t%2\n").arg(language.code, QString(language.decimal));
    QStringList written;
    for_each_key(sheets, [&](const QString &key, const Sheet &sheet, int line) {
        const QString word = word_of(language, key, sheet, line, source);
        if (written.contains(key))
            return;
        written << key;
        text += key + u'\t' + word + u'\n';
    });
    return text;
}

SheetLanguage parse_words_file(const QString &text, const QString &origin)
{
    SheetLanguage language;
    language.origin = origin;
    const QStringList lines = text.split(u'\n', Qt::SkipEmptyParts);
    for (int i = 0; i < lines.size(); ++i) {
        const qsizetype tab = lines[i].indexOf(u'\t');
        if (tab < 0)
            throw FormulaError(QStringLiteral("%1:%2: no tab").arg(origin).arg(i + 1).toStdString());
        const QString key = lines[i].left(tab);
        const QString value = lines[i].mid(tab + 1);
        if (key == u"code")
            language.code = value;
        else if (key == u"decimal" && value.size() == 1)
            language.decimal = value[0];
        else
            language.words.insert(key, value);
    }
    if (language.code.isEmpty())
        throw FormulaError(QStringLiteral("%1: no language code").arg(origin).toStdString());
    return language;
}

} // namespace pictures
