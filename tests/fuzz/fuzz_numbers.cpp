// The number readers take whatever a learner (or a phone's keyboard) puts in a field.
#include "platform/numbers.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const double r = read_real(text);
    // A reading is a number a rule can compute with: never NaN or infinite.
    if (!std::isfinite(r)) std::abort();
    // What the learner is shown reads back as the same value, to the six decimals shown (half a
    // millionth of rounding, and a hair for the binary fractions).
    const QString shown = num_text(r);
    if (std::fabs(r) < 1e12 && std::fabs(read_real(shown) - r) > 5.001e-7 * std::max(1.0, std::fabs(r))) std::abort();
    const std::int64_t w = read_whole(text);
    (void)num_text(double(w));
    return 0;
}
