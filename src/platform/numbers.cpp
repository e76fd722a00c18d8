#include "numbers.h"

#include <QStringList>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

QString num_text(double value) {
    if (std::isnan(value)) return QStringLiteral("?");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("\u221e") : QStringLiteral("-\u221e");
    // Fixed point needs up to 309 integer digits for the largest double.
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.6f", value);
    std::string s(buf);
    const auto point = s.find('.');
    if (point != std::string::npos) {
        std::size_t end = s.size();
        while (end > point + 1 && s[end - 1] == '0') --end;
        if (end == point + 1) end = point;
        s.resize(end);
    }
    if (s == "-0") s = "0";
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

static bool ascii_digit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

double read_real(const QString& text) { return read_real(text, false); }

bool decimal_comma(const QString& locale_code) {
    static const QStringList comma = {QStringLiteral("pt"), QStringLiteral("fr_FR"), QStringLiteral("it_IT"),
                                      QStringLiteral("es_MX"), QStringLiteral("pl_PL")};
    return comma.contains(locale_code);
}

bool writes_decimal_comma(const QString& locale_code) {
    return locale_code != QLatin1String("es_MX") && decimal_comma(locale_code);
}

double read_real(const QString& text, bool comma) {
    // A phone's keypad may offer only a comma: between digits, in a text without a point, it is
    // the decimal sign in every language.
    if (!comma && !text.contains(QLatin1Char('.'))) {
        const qsizetype c = text.indexOf(QLatin1Char(','));
        comma = c > 0 && c + 1 < text.size() && ascii_digit(text[c - 1]) && ascii_digit(text[c + 1]);
    }
    qsizetype i = 0;
    const qsizetype n = text.size();
    std::string s;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        if (text[i] == QLatin1Char('-')) s += '-';
        ++i;
    }
    bool digits = false;
    while (i < n && ascii_digit(text[i])) {
        s += char(text[i].unicode());
        ++i;
        digits = true;
    }
    if (i < n && (text[i] == QLatin1Char('.') || (comma && text[i] == QLatin1Char(',')))) {
        s += '.';
        ++i;
        while (i < n && ascii_digit(text[i])) {
            s += char(text[i].unicode());
            ++i;
            digits = true;
        }
    }
    if (!digits) return 0.0;
    const double v = std::strtod(s.c_str(), nullptr);
    if (std::isinf(v)) return v > 0 ? std::numeric_limits<double>::max() : -std::numeric_limits<double>::max();
    return v == 0.0 ? 0.0 : v;  // no negative zero
}

std::int64_t read_whole(const QString& text) {
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    bool negative = false, seen = false;
    std::uint64_t v = 0;
    bool saturated = false;
    for (QChar c : text) {
        if (!seen && c == QLatin1Char('-')) negative = true;
        if (!ascii_digit(c)) continue;
        seen = true;
        const unsigned d = c.unicode() - '0';
        if (v > (std::uint64_t(max) - d) / 10) {
            saturated = true;
            continue;
        }
        v = v * 10 + d;
    }
    if (saturated) return negative ? -max : max;
    return negative ? -std::int64_t(v) : std::int64_t(v);
}
