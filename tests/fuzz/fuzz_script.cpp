// A script line is split into words the same way whatever it holds.
#include "app/script_words.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QString& line : text.split(u'\n')) {
        QString error;
        const auto words = script_words(line, &error);
        if (!words) {
            if (error.isEmpty()) std::abort();  // a refusal always says why
            continue;
        }
        for (const QString& w : *words)
            if (w.isEmpty() && !line.contains(u'"')) std::abort();  // only quotes make an empty word
    }
    return 0;
}
