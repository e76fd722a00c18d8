#include "script_words.h"

std::optional<QStringList> script_words(const QString& line, QString* error) {
    QStringList words;
    QString cur;
    bool in_word = false, quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                cur += c;
            }
            continue;
        }
        // A comment starts a line or stands alone after a space; "#ff0000" is a value.
        if (c == QLatin1Char('#') && !in_word &&
            (words.isEmpty() || i + 1 >= line.size() || line[i + 1].isSpace()))
            break;
        if (c == QLatin1Char('"')) {
            quoted = in_word = true;
            continue;
        }
        if (c.isSpace()) {
            if (in_word) words << cur;
            cur.clear();
            in_word = false;
            continue;
        }
        cur += c;
        in_word = true;
    }
    if (quoted) {
        *error = QStringLiteral("a quoted value is not closed");
        return std::nullopt;
    }
    if (in_word) words << cur;
    return words;
}
