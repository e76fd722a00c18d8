#pragma once
// How numbers are written for the learner and read from text fields.
#include <QString>
#include <cstdint>

// Six decimals, rounded; trailing zeros and a bare point dropped; never "-0".
QString num_text(double value);
// The number at the start of the text: optional sign, digits, optional point and decimals.
// Anything else (empty, "--5", ".", "nan", other scripts' digits) reads 0; too large saturates.
// In a text without a point, a comma between digits is the decimal sign ("4,5" reads 4.5).
double read_real(const QString& text);
// The same, and when `comma` is set a comma marks the decimals anywhere a point would (",5"
// reads 0.5): a phone's number keyboard gives the mark of the learner's language.
double read_real(const QString& text, bool comma);
// Whether a number field in that language takes a comma for the decimal point: the phone's number
// keyboard may offer either mark, so Mexican Spanish takes one too.
bool decimal_comma(const QString& locale_code);
// Whether the app writes the decimals of that language with a comma; Mexico writes a point.
bool writes_decimal_comma(const QString& locale_code);
// A whole number from the field's ASCII digits, negative if a '-' comes before the first digit;
// saturates at the 64-bit limits.
std::int64_t read_whole(const QString& text);
