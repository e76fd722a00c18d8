#include "symbol_library.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const auto library = pictures::SymbolLibrary::load(app.arguments().at(1));
    QTextStream out(stdout);
    for (const QString &name : app.arguments().mid(2).isEmpty() ? library.names() : app.arguments().mid(2)) {
        try {
            const auto chip = library.chip(name);
            out << "== " << name << " (" << chip.pin_count << ") " << chip.description << "\n  ";
            for (const auto &pin : chip.pins)
                out << pin.number << ":" << pin.name << (pin.is_power() ? "*" : "") << " ";
            out << "\n";
        } catch (const std::exception &e) {
            out << "!! " << e.what() << "\n";
        }
    }
}
