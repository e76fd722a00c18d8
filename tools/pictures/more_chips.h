#pragma once
// The "More chips" pages: chips from KiCad's other symbol libraries, each drawn as its package looks.

#include "symbol_library.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace pictures {

enum class Package { Dip, To220, To92, Sot223 };

struct MoreChipEntry {
    QString part;     // as printed and listed in the app: "NE555"
    QString library;  // "Timer", for Timer.kicad_sym
    QString symbol;   // "NE555P"
    Package package = Package::Dip;
    QString group;    // the app's family in its list view
    // Datasheet names of pins the library leaves unnamed, by number.
    QHash<int, QString> names;
    int line = 0;
};

// Throws ListError (chip_list.h) naming the line of a fault.
std::vector<MoreChipEntry> parse_more_chips(const QString &text, const QString &source);
std::vector<MoreChipEntry> read_more_chips(const QString &path);
QString package_name(Package package);

// Every entry's chip, from the libraries in `symbol_dir`; throws naming the line of a missing
// library or symbol, a repeated part, or a pin count the package cannot have.
std::vector<Chip> load_more_chips(const std::vector<MoreChipEntry> &entries, const QString &symbol_dir,
                                  const QString &source);

// The pin numbers in the order the picture draws the legs: left to right seen from the front for a TO or
// SOT package (as its datasheet numbers them), pin 1 to the last for a DIP.
std::vector<int> leg_order(const Chip &chip, Package package);

// The file the tests read the pages back from: one line a page, "N<TAB>part<TAB>package<TAB>legs<TAB>pins",
// legs as "1,2,3" and pins as "1=IN;2=GND;3=OUT" in the drawn names.
QString pin_table(const std::vector<MoreChipEntry> &entries, const std::vector<Chip> &chips,
                  const std::vector<std::vector<int>> &legs);

// The app's name for the group, checked against this list: "temporizadores", "amp_op" ...
const QStringList &more_chip_groups();

} // namespace pictures
