#pragma once

#include <QString>
#include <QStringView>

#include <stdexcept>
#include <vector>

namespace pictures {

// A node of a KiCad S-expression file: an atom (bare or quoted) or a list.
struct Sexpr {
    bool is_list = false;
    bool quoted = false;
    QString atom;
    std::vector<Sexpr> items;

    // The first atom of a list, which KiCad uses as the node's keyword.
    QString head() const;
    // Atom at position i of a list, or an empty string.
    QString text(std::size_t i) const;
    // Child lists whose head is `keyword`.
    std::vector<const Sexpr *> children(QStringView keyword) const;
    const Sexpr *child(QStringView keyword) const;
    // A bare atom child, such as the `hide` flag of a pin.
    bool has_flag(QStringView flag) const;
};

struct ParseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads one top-level expression; throws ParseError naming the line of the fault.
Sexpr parse_sexpr(QStringView text);

} // namespace pictures
