#pragma once
// The words of one script line.
#include <QString>
#include <QStringList>
#include <optional>

// Quoted words keep their spaces; a `#` that starts the line or stands alone after a space ends it
// ("#ff0000" is a value). nullopt, with `error` set, when a quote is not closed.
std::optional<QStringList> script_words(const QString& line, QString* error);
