#include "chip_list.h"

#include "symbol_library.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

namespace pictures {

std::vector<ChipEntry> parse_chip_list(const QString &text, const QString &source)
{
    std::vector<ChipEntry> entries;
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        ChipEntry entry;
        entry.line = i + 1;
        if (line.contains(u'|'))
            throw ListError(QStringLiteral("%1:%2: the pictures carry no function text; word it after \"=\"")
                                .arg(source)
                                .arg(entry.line)
                                .toStdString());
        const qsizetype equals = line.indexOf(u'=');
        entry.name = (equals < 0 ? line : line.left(equals)).trimmed();
        if (equals >= 0)
            entry.app_function = line.mid(equals + 1).trimmed();
        if (entry.name.contains(QRegularExpression(QStringLiteral("\\s"))))
            throw ListError(QStringLiteral("%1:%2: \"%3\" is not one symbol name").arg(source).arg(entry.line).arg(entry.name).toStdString());
        entries.push_back(entry);
    }
    return entries;
}

std::vector<ChipEntry> read_chip_list(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ListError(QStringLiteral("cannot read chip list %1").arg(path).toStdString());
    return parse_chip_list(QString::fromUtf8(file.readAll()), path);
}

QString function_number(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Z]*74[A-Z]*(\\d+)"));
    const auto match = pattern.match(name);
    return match.hasMatch() ? match.captured(1) : QString();
}

QStringList check_chip_list(const std::vector<ChipEntry> &entries, const SymbolLibrary &library,
                            const QString &source)
{
    QStringList problems;
    QHash<QString, int> line_of_name;
    QHash<QString, int> line_of_function;
    long previous = -1;
    for (const ChipEntry &entry : entries) {
        const QString where = QStringLiteral("%1:%2: ").arg(source).arg(entry.line);
        if (!library.contains(entry.name))
            problems << where + QStringLiteral("%1 is not in the symbol library").arg(entry.name);
        if (line_of_name.contains(entry.name))
            problems << where + QStringLiteral("%1 is listed already on line %2").arg(entry.name).arg(line_of_name[entry.name]);
        line_of_name.insert(entry.name, entry.line);

        const QString function = function_number(entry.name);
        if (function.isEmpty()) {
            problems << where + QStringLiteral("%1 is not a 74xx part number").arg(entry.name);
            continue;
        }
        if (line_of_function.contains(function))
            problems << where + QStringLiteral("%1 repeats the function %2 of line %3")
                                    .arg(entry.name, function)
                                    .arg(line_of_function[function]);
        line_of_function.insert(function, entry.line);
        // Pages follow the function number: 74LS00 before 74LS125.
        const long number = function.toLong();
        if (number < previous)
            problems << where + QStringLiteral("%1 is out of numeric order").arg(entry.name);
        previous = std::max(previous, number);
    }
    return problems;
}

} // namespace pictures
