/*
 * Reads a text list of chips, fetches each one's pins from a KiCad symbol library, and writes a
 * table of the resulting pages. The steps run in order: parse the list into entries, load a chip
 * for each entry, take the leg order from the loaded chips, then build the table. Entries, chips
 * and leg orders are matched by position, so they must keep the same order and length. A fault in
 * the list or a library ends the run with a ListError, with no partial result.
 */
#include "more_chips.h"

#include "chip_list.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <map>
#include <memory>

namespace pictures {

namespace {

// The list file must spell a group exactly like this, case and underscores included; parsing
// refuses other words.
const QStringList groups = {
    QStringLiteral("temporizadores"), QStringLiteral("amp_op"),      QStringLiteral("comparadores"),
    QStringLiteral("audio"),          QStringLiteral("reguladores"), QStringLiteral("sensores"),
    QStringLiteral("optoacopladores"), QStringLiteral("drivers"),    QStringLiteral("interface"),
    QStringLiteral("memorias"),       QStringLiteral("microcontroladores"), QStringLiteral("portas"),
    QStringLiteral("flipflops"),      QStringLiteral("contadores"),  QStringLiteral("chaves_analogicas"),
    QStringLiteral("decodificadores"),
};

// Gives messages such as "list.txt:12: no group ..." with lines counted from 1. As it never
// returns, callers can go on below it without a return of their own.
[[noreturn]] void fault(const QString &source, int line, const QString &what)
{
    throw ListError(QStringLiteral("%1:%2: %3").arg(source).arg(line).arg(what).toStdString());
}

// 0 means that the package does not fix the number of legs, and load_more_chips then skips its
// check and trimming.
int legs_of(Package package)
{
    return package == Package::Dip ? 0 : 3;
}

} // namespace

const QStringList &more_chip_groups() { return groups; }

// These names are also what the list file must contain, so changing one changes the input format
// as well as the table.
QString package_name(Package package)
{
    switch (package) {
    case Package::Dip:
        return QStringLiteral("DIP");
    case Package::To220:
        return QStringLiteral("TO-220");
    case Package::To92:
        return QStringLiteral("TO-92");
    case Package::Sot223:
        return QStringLiteral("SOT-223");
    }
    return {};
}

// Stops at the first fault. A full line reads "NE555 Timer NE555P DIP temporizadores 5=CV": five
// fixed words, then any number of pin names.
std::vector<MoreChipEntry> parse_more_chips(const QString &text, const QString &source)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    static const QRegularExpression pin_name(QStringLiteral("^(\\d+)=(\\S+)$"));
    std::vector<MoreChipEntry> entries;
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        // Trimming also removes a carriage return and keeps the split from yielding empty words at
        // the ends. A # counts as a comment only at the start of a line.
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList words = line.split(space);
        if (words.size() < 5)
            fault(source, i + 1, QStringLiteral("needs part, library, symbol, package and group"));
        MoreChipEntry entry;
        entry.line = i + 1;
        entry.part = words[0];
        entry.library = words[1];
        entry.symbol = words[2];
        bool known = false;
        // A new package must be added to this list too, or its name is refused as unknown.
        for (const Package p : {Package::Dip, Package::To220, Package::To92, Package::Sot223})
            if (package_name(p) == words[3]) {
                entry.package = p;
                known = true;
            }
        if (!known)
            fault(source, i + 1, QStringLiteral("no package \"%1\"").arg(words[3]));
        entry.group = words[4];
        if (!groups.contains(entry.group))
            fault(source, i + 1, QStringLiteral("no group \"%1\"").arg(entry.group));
        for (const QString &w : words.mid(5)) {
            const auto m = pin_name.match(w);
            if (!m.hasMatch())
                fault(source, i + 1, QStringLiteral("\"%1\" is no pin name (N=NAME)").arg(w));
            const int number = m.captured(1).toInt();
            // Compared as numbers, so "7=A" and "07=B" clash.
            if (entry.names.contains(number))
                fault(source, i + 1, QStringLiteral("pin %1 is named twice").arg(number));
            entry.names.insert(number, m.captured(2));
        }
        entries.push_back(entry);
    }
    return entries;
}

std::vector<MoreChipEntry> read_more_chips(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ListError(QStringLiteral("cannot read chip list %1").arg(path).toStdString());
    // The path doubles as the source name in error messages.
    return parse_more_chips(QString::fromUtf8(file.readAll()), path);
}

// The result has one chip for each entry, in the same order, which pin_table relies on.
std::vector<Chip> load_more_chips(const std::vector<MoreChipEntry> &entries, const QString &symbol_dir,
                                  const QString &source)
{
    std::map<QString, std::unique_ptr<SymbolLibrary>> libraries;
    QHash<QString, int> line_of_part;
    std::vector<Chip> chips;
    for (const MoreChipEntry &entry : entries) {
        if (line_of_part.contains(entry.part))
            fault(source, entry.line, QStringLiteral("%1 is listed already on line %2").arg(entry.part).arg(line_of_part[entry.part]));
        line_of_part.insert(entry.part, entry.line);
        // The lookup creates an empty pointer for a library not met before, so each file is loaded
        // once per call, however many entries use it.
        auto &library = libraries[entry.library];
        if (!library) {
            const QString path = QDir(symbol_dir).filePath(entry.library + QStringLiteral(".kicad_sym"));
            if (!QFileInfo::exists(path))
                fault(source, entry.line, QStringLiteral("the symbol library %1 is missing: install the Debian package kicad-symbols").arg(path));
            library = std::make_unique<SymbolLibrary>(SymbolLibrary::load(path));
        }
        if (!library->contains(entry.symbol))
            fault(source, entry.line, QStringLiteral("%1 is not in the symbol library %2").arg(entry.symbol, entry.library));
        Chip chip;
        // A library's error does not know the list, so it is thrown again with the entry's line in
        // front.
        try {
            chip = library->chip(entry.symbol, entry.names);
        } catch (const LibraryError &error) {
            fault(source, entry.line, QString::fromUtf8(error.what()));
        }
        // The part as printed on it, not the library's variant name.
        chip.name = entry.part;
        const int legs = legs_of(entry.package);
        // Pin counts are expected rounded up to even: a three-legged part must arrive with 3 + 3 %
        // 2 = 4 pins.
        if (legs && chip.pin_count != legs + legs % 2)
            fault(source, entry.line, QStringLiteral("%1 has %2 pins; a %3 has %4").arg(entry.part).arg(chip.pin_count)
                                          .arg(package_name(entry.package)).arg(legs));
        // The filler position is cut off here. Count and pins must shrink together, because
        // leg_order and pin_table run up to pin_count.
        if (legs) {
            chip.pin_count = legs;
            chip.pins.resize(std::size_t(legs));
        }
        chips.push_back(chip);
    }
    return chips;
}

// The order is the same for every package: 1 to pin_count. It must be taken after load_more_chips
// has trimmed the chip, or a three-legged part would get a fourth leg.
std::vector<int> leg_order(const Chip &chip, Package)
{
    // KiCad numbers TO and SOT legs as their datasheets do, 1 on the left seen from the front.
    std::vector<int> order;
    for (int n = 1; n <= chip.pin_count; ++n)
        order.push_back(n);
    return order;
}

QString pin_table(const std::vector<MoreChipEntry> &entries, const std::vector<Chip> &chips,
                  const std::vector<std::vector<int>> &legs)
{
    QString text = QStringLiteral("# Made by bancada_pictures: what each \"More chips\" page draws.\n"
                                  "# page, part, package, legs in drawn order, then every pin's number and printed name.\n");
    // The loop runs over the chips, so entries and legs must be at least as long.
    for (std::size_t i = 0; i < chips.size(); ++i) {
        QStringList order, pins;
        for (const int n : legs[i])
            order << QString::number(n);
        for (int n = 1; n <= chips[i].pin_count; ++n)
            pins << QStringLiteral("%1=%2").arg(n).arg(chips[i].pin(n).label());
        // The four strings go in with a single call, so a percent sign in a part or pin name is
        // not taken for a placeholder. A row begins "1", "NE555", "DIP", parted by tabs.
        text += QStringLiteral("%1\t%2\t%3\t%4\t%5\n")
                    .arg(i + 1)
                    .arg(entries[i].part, package_name(entries[i].package), order.join(u','), pins.join(u';'));
    }
    return text;
}

} // namespace pictures
