// The picture tool's reader of KiCad symbol libraries, on any text.
#include "sexpr.h"
#include "symbol_library.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        (void)pictures::parse_sexpr(text);
    } catch (const pictures::ParseError&) {
    }
    try {
        const auto library = pictures::SymbolLibrary::from_text(text);
        for (const QString& name : library.names()) {
            try {
                const pictures::Chip chip = library.chip(name);
                for (int n = 1; n <= chip.pin_count; ++n) (void)chip.pin(n).is_power();
            } catch (const pictures::LibraryError&) {
            }
        }
    } catch (const pictures::ParseError&) {
    } catch (const pictures::LibraryError&) {
    }
    return 0;
}
