#pragma once
// How numbers are written for the learner and read from text fields.
#include <QString>
#include <cstdint>

// Six decimals, rounded; trailing zeros and a bare point dropped; never "-0".
QString num_text(double value);
// The number at the start of the text: optional sign, digits, optional point and decimals.
// Anything else (empty, "--5", ".", "nan", other scripts' digits) reads 0; too large saturates.
double read_real(const QString& text);
// A whole number from the field's ASCII digits, negative if a '-' comes before the first digit;
// saturates at the 64-bit limits.
std::int64_t read_whole(const QString& text);
