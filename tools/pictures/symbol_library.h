#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <stdexcept>
#include <vector>

namespace pictures {

enum class PinType {
    Input,
    Output,
    Bidirectional,
    TriState,
    Passive,
    PowerIn,
    PowerOut,
    OpenCollector,
    OpenEmitter,
    NoConnect,
    Unspecified,
    Free,
};

PinType pin_type_from_kicad(const QString &word);

// One package pin of a chip, as a datasheet's pin table gives it.
struct Pin {
    int number = 0;
    // KiCad text markup: "~{OE}" is OE with a bar over it (active low).
    QString name;
    PinType type = PinType::Unspecified;
    QStringList alternates;
    // The section of a multi-part symbol; 0 for a pin every section shares.
    int unit = 0;
    bool hidden = false;
    // Gate pins are unnamed in the library; their names here follow the datasheet habit (1A, 1B, 1Y).
    bool derived_name = false;
    // Present in the library; the other numbers of the package are not connected.
    bool connected = true;
    // The name as the library has it ("~" or "" for none), and whether the chip list named the pin instead.
    QString library_name;
    bool given_name = false;

    bool is_power() const;
    // The name as the pictures print it, with the alternates: "PB3/MOSI".
    QString label() const;
};

struct Chip {
    QString name;
    QString description;
    QString keywords;
    QString datasheet;
    int pin_count = 0;
    // Pins 1..pin_count, in order; numbers the library does not name are "NC".
    std::vector<Pin> pins;

    const Pin &pin(int number) const;
};

struct LibraryError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// KiCad 6 symbol library (.kicad_sym): reads every symbol and builds chips' pin tables on request.
class SymbolLibrary {
public:
    static SymbolLibrary load(const QString &path);
    static SymbolLibrary from_text(const QString &text);

    bool contains(const QString &name) const;
    QStringList names() const;
    // Throws LibraryError when the name is absent or the symbol is no DIP-style package.
    // `names` names the pins the library leaves unnamed or marks with a sign alone ("+", "~"), by number;
    // naming a pin the library names is an error.
    Chip chip(const QString &name, const QHash<int, QString> &names = {}) const;
    // A library pin name that is no name: "", "~", "+", "-".
    static bool symbolic_name(const QString &name);

    struct RawPin {
        int unit = 0;
        int style = 0;
        QString number;
        QString name;
        QString type;
        QString shape;
        int rotation = 0;
        bool hidden = false;
        QStringList alternates;
    };
    struct RawSymbol {
        QString name;
        QString extends;
        QHash<QString, QString> properties;
        std::vector<RawPin> pins;
    };

    // The symbol's pins as the library file has them (those of the symbol it extends, if it does).
    const std::vector<RawPin> &raw_pins(const QString &name) const { return resolve_pins_owner(name).pins; }

private:
    const RawSymbol &resolve_pins_owner(const QString &name) const;
    QString property(const QString &name, const QString &key) const;

    QHash<QString, RawSymbol> symbols_;
    QStringList order_;
};

} // namespace pictures
