/*
 * Reads a KiCad symbol library and builds from it the Chip the pictures draw. Loading keeps each
 * symbol raw, with its pins and the name of the symbol it extends; inheritance is followed only
 * when a chip is asked for. chip() then works in a fixed order: one raw pin per package number,
 * names from the library or the caller, units renumbered as sections, names made up for unnamed
 * gate pins, and section numbers put before repeated names. Later steps rely on the section
 * numbers and flags set by earlier ones. Bad input ends in an exception with the symbol or file
 * named where it is known.
 */
#include "symbol_library.h"

#include "sexpr.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace pictures {

// An unknown word gives Unspecified and no error.
PinType pin_type_from_kicad(const QString &word)
{
    static const QHash<QString, PinType> types = {
        {QStringLiteral("input"), PinType::Input},
        {QStringLiteral("output"), PinType::Output},
        {QStringLiteral("bidirectional"), PinType::Bidirectional},
        {QStringLiteral("tri_state"), PinType::TriState},
        {QStringLiteral("passive"), PinType::Passive},
        {QStringLiteral("power_in"), PinType::PowerIn},
        {QStringLiteral("power_out"), PinType::PowerOut},
        {QStringLiteral("open_collector"), PinType::OpenCollector},
        {QStringLiteral("open_emitter"), PinType::OpenEmitter},
        {QStringLiteral("no_connect"), PinType::NoConnect},
        {QStringLiteral("unspecified"), PinType::Unspecified},
        {QStringLiteral("free"), PinType::Free},
    };
    return types.value(word, PinType::Unspecified);
}

// Either sign is enough: a power type, or one of these exact names on a pin of another type.
bool Pin::is_power() const
{
    static const QSet<QString> supply_names = {QStringLiteral("VCC"), QStringLiteral("GND"), QStringLiteral("VDD"),
                                               QStringLiteral("VSS"), QStringLiteral("VEE")};
    return type == PinType::PowerIn || type == PinType::PowerOut || supply_names.contains(name);
}

// Pin numbers start at 1 and the vector at 0. The range check relies on chip() giving `pins`
// exactly pin_count entries.
const Pin &Chip::pin(int number) const
{
    if (number < 1 || number > pin_count)
        throw LibraryError(QStringLiteral("%1 has no pin %2").arg(name).arg(number).toStdString());
    return pins[std::size_t(number - 1)];
}

namespace {

// Takes the unit and body style off a nested symbol's name: 74LS00_2_1 is unit 2, style 1. The $
// ties the match to the end, so underscores earlier in the name do no harm.
const QRegularExpression unit_suffix(QStringLiteral("_(\\d+)_(\\d+)$"));

// Two spellings are accepted, a bare `hide` and a list such as (hide yes). In the list form
// everything but `no` means hidden.
bool is_hidden(const Sexpr &pin)
{
    if (pin.has_flag(u"hide"))
        return true;
    const Sexpr *hide = pin.child(u"hide");
    return hide && hide->text(1) != u"no";
}

// The type and shape are the first two atoms after the keyword. In (at 0 10.16 270) the angle is
// atom 3; a missing or unreadable one counts as 0 when `at` is there.
SymbolLibrary::RawPin read_pin(const Sexpr &node, int unit, int style)
{
    SymbolLibrary::RawPin pin;
    pin.unit = unit;
    pin.style = style;
    pin.type = node.text(1);
    pin.shape = node.text(2);
    if (const Sexpr *at = node.child(u"at"))
        pin.rotation = at->text(3).toInt();
    pin.hidden = is_hidden(node);
    if (const Sexpr *name = node.child(u"name"))
        pin.name = name->text(1);
    if (const Sexpr *number = node.child(u"number"))
        pin.number = number->text(1);
    for (const Sexpr *alternate : node.children(u"alternate"))
        pin.alternates << alternate->text(1);
    return pin;
}

// Bidirectional pins are left out, so an unnamed one is not taken for a gate's Y in chip().
bool is_output_like(PinType type)
{
    return type == PinType::Output || type == PinType::TriState || type == PinType::OpenCollector
        || type == PinType::OpenEmitter;
}

// A bubble on a clock marks the falling edge, which datasheets do not bar.
const QSet<QString> active_low_shapes = {QStringLiteral("inverted"), QStringLiteral("input_low"),
                                         QStringLiteral("output_low")};

// KiCad writes ~ for a pin without a name.
bool unnamed(const QString &name)
{
    return name.isEmpty() || name == u"~";
}

} // namespace

SymbolLibrary SymbolLibrary::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw LibraryError(QStringLiteral("cannot read symbol library %1").arg(path).toStdString());
    try {
        return from_text(QString::fromUtf8(file.readAll()));
    } catch (const std::runtime_error &error) {
        // Puts the path before the message, as the parser knows only the line.
        throw LibraryError(QStringLiteral("%1: %2").arg(path, QString::fromStdString(error.what())).toStdString());
    }
}

SymbolLibrary SymbolLibrary::from_text(const QString &text)
{
    const Sexpr root = parse_sexpr(text);
    if (root.head() != u"kicad_symbol_lib")
        throw LibraryError("not a KiCad symbol library");
    SymbolLibrary library;
    for (const Sexpr *node : root.children(u"symbol")) {
        RawSymbol symbol;
        symbol.name = node->text(1);
        // Only the parent's name is kept, so a symbol may stand before its parent in the file.
        if (const Sexpr *extends = node->child(u"extends"))
            symbol.extends = extends->text(1);
        for (const Sexpr *property : node->children(u"property"))
            symbol.properties.insert(property->text(1), property->text(2));
        // The pins sit in nested symbols, one for each unit and style. A nested name without that
        // suffix is passed over with its pins.
        for (const Sexpr *part : node->children(u"symbol")) {
            const auto match = unit_suffix.match(part->text(1));
            if (!match.hasMatch())
                continue;
            const int unit = match.captured(1).toInt();
            const int style = match.captured(2).toInt();
            for (const Sexpr *pin : part->children(u"pin"))
                symbol.pins.push_back(read_pin(*pin, unit, style));
        }
        library.order_ << symbol.name;
        library.symbols_.insert(symbol.name, std::move(symbol));
    }
    return library;
}

bool SymbolLibrary::contains(const QString &name) const
{
    return symbols_.contains(name);
}

QStringList SymbolLibrary::names() const
{
    return order_;
}

// Pins come from the end of the `extends` chain; a symbol that extends another has its own pins
// ignored. The chain may hold at most 16 symbols, which also stops a circle.
const SymbolLibrary::RawSymbol &SymbolLibrary::resolve_pins_owner(const QString &name) const
{
    QString current = name;
    for (int depth = 0; depth < 16; ++depth) {
        const auto it = symbols_.constFind(current);
        if (it == symbols_.constEnd())
            throw LibraryError(
                QStringLiteral("%1 is not in the symbol library").arg(current).toStdString());
        if (it->extends.isEmpty())
            return *it;
        current = it->extends;
    }
    throw LibraryError(QStringLiteral("%1: 'extends' goes round in a circle").arg(name).toStdString());
}

// The nearest symbol that has the key wins, even with an empty value, so a derived part can
// replace its parent's description. A missing parent or a circle gives an empty string here, not
// an exception.
QString SymbolLibrary::property(const QString &name, const QString &key) const
{
    QString current = name;
    for (int depth = 0; depth < 16 && symbols_.contains(current); ++depth) {
        const RawSymbol &symbol = symbols_[current];
        if (symbol.properties.contains(key))
            return symbol.properties.value(key);
        current = symbol.extends;
    }
    return {};
}

// Alternates follow the name after slashes: PA0 with alternates TX and CK gives PA0/TX/CK.
QString Pin::label() const
{
    return alternates.isEmpty() ? name : name + u'/' + alternates.join(u'/');
}

// True for "~", "+" and "-", and also for an empty name, since all_of() holds for no characters.
// Only such pins may be named by the caller.
bool SymbolLibrary::symbolic_name(const QString &name)
{
    return std::all_of(name.begin(), name.end(), [](QChar c) { return c == u'~' || c == u'+' || c == u'-'; });
}

Chip SymbolLibrary::chip(const QString &name, const QHash<int, QString> &names) const
{
    // Numbers below 1 can be refused at once; the upper limit has to wait until pin_count is
    // known.
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        if (it.key() < 1)
            throw LibraryError(QStringLiteral("%1: there is no pin %2").arg(name).arg(it.key()).toStdString());
    if (!contains(name))
        throw LibraryError(QStringLiteral("%1 is not in the symbol library").arg(name).toStdString());
    const RawSymbol &owner = resolve_pins_owner(name);

    Chip chip;
    chip.name = name;
    chip.description = property(name, QStringLiteral("ki_description"));
    chip.keywords = property(name, QStringLiteral("ki_keywords"));
    chip.datasheet = property(name, QStringLiteral("Datasheet"));

    // One entry per package number. A De Morgan body style (style 2) repeats its unit's pins: the plain style wins.
    // A number drawn in several units (a common clock or reset) belongs to no single unit.
    struct Entry {
        const RawPin *raw;
        QSet<int> units;
    };
    QMap<int, Entry> by_number;
    // `raw` points into the owner's pins, which do not change during this call. The first pin seen
    // for a number stays, unless it is from a higher style and a plain one follows. Every unit
    // that draws the number is noted either way.
    for (const RawPin &raw : owner.pins) {
        bool ok = false;
        const int number = raw.number.toInt(&ok);
        if (!ok || number < 1 || number > 256)
            throw LibraryError(QStringLiteral("%1: pin number \"%2\" is not a DIP pin number")
                                   .arg(name, raw.number)
                                   .toStdString());
        auto it = by_number.find(number);
        if (it == by_number.end())
            it = by_number.insert(number, Entry{&raw, {}});
        else if (it->raw->style > 1 && raw.style <= 1)
            it->raw = &raw;
        it->units.insert(raw.unit);
    }
    if (by_number.isEmpty())
        throw LibraryError(QStringLiteral("%1 has no pins").arg(name).toStdString());

    const int highest = by_number.lastKey();
    // Rounded up to an even count: a highest number of 13 gives 14 pins, and pin 14 is filled in
    // below as NC.
    chip.pin_count = highest + highest % 2;
    chip.pins.resize(std::size_t(chip.pin_count));
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        if (it.key() > chip.pin_count)
            throw LibraryError(QStringLiteral("%1: there is no pin %2").arg(name).arg(it.key()).toStdString());
    for (int n = 1; n <= chip.pin_count; ++n) {
        Pin &pin = chip.pins[std::size_t(n - 1)];
        pin.number = n;
        const auto it = by_number.constFind(n);
        if (it == by_number.constEnd()) {
            // A name given for a number the symbol does not draw is an error, as it would
            // otherwise be lost behind NC.
            if (names.contains(n))
                throw LibraryError(QStringLiteral("%1: pin %2 is not in the library").arg(name).arg(n).toStdString());
            pin.name = QStringLiteral("NC");
            pin.type = PinType::NoConnect;
            pin.connected = false;
            continue;
        }
        const RawPin &raw = *it->raw;
        pin.name = unnamed(raw.name) ? QString() : raw.name;
        // The library marks some active-low pins by their bubble alone; datasheets bar the name.
        if (!pin.name.isEmpty() && !pin.name.contains(u'~') && active_low_shapes.contains(raw.shape)
            && pin_type_from_kicad(raw.type) != PinType::PowerIn)
            pin.name = QStringLiteral("~{%1}").arg(pin.name);
        // The name as the library writes it, before a bar or a given name changes `name`.
        pin.library_name = raw.name;
        // Comes after the bar is added, so a given name is used exactly as written, whatever the
        // pin's bubble. The flag also keeps it from getting a section number later.
        if (names.contains(n)) {
            if (!symbolic_name(raw.name))
                throw LibraryError(QStringLiteral("%1: pin %2 is named \"%3\" in the library already")
                                       .arg(name).arg(n).arg(raw.name).toStdString());
            pin.name = names.value(n);
            pin.given_name = true;
        }
        pin.type = pin_type_from_kicad(raw.type);
        pin.alternates = raw.alternates;
        // Unit 0 stands for a pin shared by several units, which keeps it out of the section
        // numbering below.
        pin.unit = it->units.size() > 1 ? 0 : raw.unit;
        pin.hidden = raw.hidden;
        pin.connected = pin.type != PinType::NoConnect;
    }

    // Units that carry logic (not the separate power unit of a gate package), numbered as datasheets
    // number sections: section 1 holds the lowest pin (KiCad's 74LS73 counts them the other way round).
    QMap<int, int> lowest_pin_of_unit;
    // Pins are visited in rising order, so the first one met in a unit is its lowest.
    for (const Pin &pin : chip.pins)
        if (pin.connected && pin.unit > 0 && !pin.is_power() && !lowest_pin_of_unit.contains(pin.unit))
            lowest_pin_of_unit.insert(pin.unit, pin.number);
    const bool several_units = lowest_pin_of_unit.size() > 1;
    {
        // A unit's section is the number of units whose lowest pin is not above its own. If unit 1
        // starts at pin 5 and unit 2 at pin 1, unit 1 becomes section 2 and unit 2 section 1. A
        // unit with only supply pins has no entry and falls to 0.
        QMap<int, int> section_of_unit;
        for (auto it = lowest_pin_of_unit.cbegin(); it != lowest_pin_of_unit.cend(); ++it)
            section_of_unit.insert(it.key(), int(std::count_if(lowest_pin_of_unit.cbegin(), lowest_pin_of_unit.cend(),
                                                               [&](int lowest) { return lowest <= it.value(); })));
        for (Pin &pin : chip.pins)
            if (pin.unit > 0)
                pin.unit = section_of_unit.value(pin.unit, 0);
    }

    // Unnamed gate pins: data inputs A, B, C... in pin order, a side input is the enable, the output Y.
    QMap<int, std::vector<Pin *>> unnamed_by_unit;
    // The units are section numbers by now. The pointers stay good because `chip.pins` is not
    // resized again.
    for (Pin &pin : chip.pins) {
        if (!pin.name.isEmpty())
            continue;
        if (pin.type == PinType::NoConnect) {
            pin.name = QStringLiteral("NC");
            continue;
        }
        unnamed_by_unit[pin.unit].push_back(&pin);
    }
    for (auto it = unnamed_by_unit.begin(); it != unnamed_by_unit.end(); ++it) {
        // Section numbers appear only when there is more than one: a quad gate gets 1A, 1B, 1Y, a
        // single gate A, B, Y.
        const QString prefix = several_units && it.key() > 0 ? QString::number(it.key()) : QString();
        QChar letter = u'A';
        int outputs = 0;
        int enables = 0;
        for (Pin *pin : it.value()) {
            const RawPin &raw = *by_number[pin->number].raw;
            // An upright pin enters the symbol from above or below, where the enable of a buffer
            // is drawn; it must be tested before the plain inputs or it would take a letter.
            const bool side_input = raw.rotation == 90 || raw.rotation == 270;
            QString base;
            if (pin->type == PinType::Input && side_input) {
                base = raw.shape == u"inverted" ? QStringLiteral("~{OE}") : QStringLiteral("OE");
                ++enables;
            } else if (pin->type == PinType::Input) {
                base = letter;
                letter = QChar(letter.unicode() + 1);
            } else if (is_output_like(pin->type)) {
                base = QStringLiteral("Y");
                ++outputs;
            }
            // Gives up when a name would be a guess: a second output or enable in one section
            // would repeat a name, and a pin that is neither input nor output has no rule.
            if (base.isEmpty() || outputs > 1 || enables > 1)
                throw LibraryError(QStringLiteral("%1: cannot name unnamed pin %2").arg(name).arg(pin->number).toStdString());
            pin->name = prefix + base;
            pin->derived_name = true;
        }
    }

    // Named pins that repeat in several sections (D, C, Q of a dual flip-flop) get the section number.
    if (several_units) {
        // Two passes, because a name is known to repeat only when all pins have been seen. D in
        // sections 1 and 2 becomes 1D and 2D; a name found in one section, or on a shared pin with
        // unit 0, stays as it is.
        QHash<QString, QSet<int>> units_of_name;
        for (const Pin &pin : chip.pins)
            if (!pin.derived_name && !pin.given_name && pin.connected && pin.unit > 0 && !pin.is_power())
                units_of_name[pin.name].insert(pin.unit);
        for (Pin &pin : chip.pins)
            if (!pin.derived_name && !pin.given_name && pin.unit > 0 && units_of_name.value(pin.name).size() > 1)
                pin.name = QString::number(pin.unit) + pin.name;
    }
    return chip;
}

} // namespace pictures
