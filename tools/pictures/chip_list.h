#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>
#include <vector>

namespace pictures {

class SymbolLibrary;

struct ChipEntry {
    QString name;
    // The app's own wording of the function, after "="; the pictures carry no words.
    QString app_function;
    int line = 0;
};

struct ListError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::vector<ChipEntry> parse_chip_list(const QString &text, const QString &source);
std::vector<ChipEntry> read_chip_list(const QString &path);

// The family-free function number: "00" for 74LS00 and 7400, "4067" for CD74HC4067M.
QString function_number(const QString &name);

// Every fault of the list, each naming its line: names missing from the library, repeated names
// or functions, functions out of numeric order.
QStringList check_chip_list(const std::vector<ChipEntry> &entries, const SymbolLibrary &library,
                            const QString &source);

} // namespace pictures
