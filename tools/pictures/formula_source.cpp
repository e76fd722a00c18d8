#include "formula_source.h"

#include <QFile>

namespace pictures {

namespace {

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
            sheets.push_back(Sheet{rest, {}, {}, number});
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

} // namespace pictures
