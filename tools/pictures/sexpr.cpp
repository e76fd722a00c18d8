/*
 * Parses S-expression text into a tree of Sexpr nodes and answers simple questions about a node's
 * direct children. parse_sexpr() runs a Reader once over the text, moving a single position
 * forward through mutually recursive functions. The finished tree holds its own strings, so the
 * text is needed only during parsing.
 */
#include "sexpr.h"

namespace pictures {

QString Sexpr::head() const
{
    return text(0);
}

// A quoted atom counts like a bare one. An atom node, an index past the end and a nested list all
// give an empty string, so callers can probe without checking first.
QString Sexpr::text(std::size_t i) const
{
    if (!is_list || i >= items.size() || items[i].is_list)
        return {};
    return items[i].atom;
}

// Looks one level down only. The pointers lead into this node's items and last only as long as
// those stay unchanged.
std::vector<const Sexpr *> Sexpr::children(QStringView keyword) const
{
    std::vector<const Sexpr *> found;
    for (const Sexpr &item : items)
        if (item.is_list && item.head() == keyword)
            found.push_back(&item);
    return found;
}

// The first match wins; nullptr when there is none.
const Sexpr *Sexpr::child(QStringView keyword) const
{
    for (const Sexpr &item : items)
        if (item.is_list && item.head() == keyword)
            return &item;
    return nullptr;
}

bool Sexpr::has_flag(QStringView flag) const
{
    // Starts at 1 to pass over the keyword. Quoted text is ignored, so a pin named "hide" is not a
    // hidden pin.
    for (std::size_t i = 1; i < items.size(); ++i)
        if (!items[i].is_list && !items[i].quoted && items[i].atom == flag)
            return true;
    return false;
}

namespace {

class Reader {
public:
    explicit Reader(QStringView text) : text_(text) {}

    Sexpr document()
    {
        skip_space();
        Sexpr root = expression();
        skip_space();
        if (pos_ != text_.size())
            fail(QStringLiteral("text after the end of the expression"));
        return root;
    }

private:
    [[noreturn]] void fail(const QString &what) const
    {
        // Lines are counted from 1 by the newlines before the current position.
        const qsizetype line = text_.first(std::min(pos_, text_.size())).count(u'\n') + 1;
        throw ParseError(QStringLiteral("line %1: %2").arg(line).arg(what).toStdString());
    }

    void skip_space()
    {
        while (pos_ < text_.size() && text_[pos_].isSpace())
            ++pos_;
    }

    // Expects spaces to be skipped already, and leaves the bracket or quote for the chosen
    // function to step over.
    Sexpr expression()
    {
        if (pos_ >= text_.size())
            fail(QStringLiteral("unexpected end of file"));
        const QChar c = text_[pos_];
        if (c == u'(')
            return list();
        if (c == u')')
            fail(QStringLiteral("unexpected ')'"));
        if (c == u'"')
            return quoted();
        return bare();
    }

    Sexpr list()
    {
        Sexpr node;
        node.is_list = true;
        ++pos_;
        for (;;) {
            skip_space();
            if (pos_ >= text_.size())
                fail(QStringLiteral("list not closed"));
            if (text_[pos_] == u')') {
                ++pos_;
                return node;
            }
            node.items.push_back(expression());
        }
    }

    Sexpr quoted()
    {
        Sexpr node;
        node.quoted = true;
        ++pos_;
        while (pos_ < text_.size() && text_[pos_] != u'"') {
            QChar c = text_[pos_++];
            // A backslash keeps the next character as it is, so \" does not end the string; only
            // \n is translated.
            if (c == u'\\' && pos_ < text_.size()) {
                c = text_[pos_++];
                if (c == u'n')
                    c = u'\n';
            }
            node.atom.append(c);
        }
        if (pos_ >= text_.size())
            fail(QStringLiteral("string not closed"));
        ++pos_;
        return node;
    }

    // Never empty: expression() has already ruled out the end, brackets and quotes, and its
    // callers skip spaces.
    Sexpr bare()
    {
        Sexpr node;
        const qsizetype start = pos_;
        while (pos_ < text_.size() && !text_[pos_].isSpace() && text_[pos_] != u'(' && text_[pos_] != u')'
               && text_[pos_] != u'"')
            ++pos_;
        node.atom = text_.sliced(start, pos_ - start).toString();
        return node;
    }

    QStringView text_;
    qsizetype pos_ = 0;
};

} // namespace

Sexpr parse_sexpr(QStringView text)
{
    return Reader(text).document();
}

} // namespace pictures
