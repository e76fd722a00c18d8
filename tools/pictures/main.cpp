// Draws the pin-out pictures and the formula sheets that the app shows, from KiCad's 74xx library,
// our chip list and our formula source.
#include "chip_list.h"
#include "fonts.h"
#include "formula_picture.h"
#include "formula_source.h"
#include "pinout_picture.h"
#include "symbol_library.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QtConcurrent/QtConcurrentMap>

#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>

using namespace pictures;

namespace {

struct Job {
    QString path;
    std::function<QImage()> draw;
};

[[noreturn]] void fail(const QString &message)
{
    std::fprintf(stderr, "bancada_pictures: %s\n", qPrintable(message));
    std::exit(1);
}

} // namespace

// Build machines often have no XDG_RUNTIME_DIR; Qt's note about it is no fault of ours.
static void quiet_messages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (message.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
    if (type == QtFatalMsg)
        std::abort();
}

int main(int argc, char **argv)
{
    qInstallMessageHandler(quiet_messages);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("Draws Bancada's pin-out pictures and formula sheets."));
    options.addHelpOption();
    const QCommandLineOption symbols_option(QStringLiteral("symbols"), QStringLiteral("KiCad 74xx symbol library."), QStringLiteral("file"));
    const QCommandLineOption chips_option(QStringLiteral("chips"), QStringLiteral("Chip list, one page a line."), QStringLiteral("file"));
    const QCommandLineOption pages_option(QStringLiteral("pages"), QStringLiteral("Number of pin-out pages the app expects."), QStringLiteral("n"));
    const QCommandLineOption formulas_option(QStringLiteral("formulas"), QStringLiteral("Formula source, one entry a sheet."), QStringLiteral("file"));
    const QCommandLineOption sheets_option(QStringLiteral("sheets"), QStringLiteral("Number of formula sheets the app expects."), QStringLiteral("n"));
    const QCommandLineOption fonts_option(QStringLiteral("fonts"), QStringLiteral("Folder of the DejaVu fonts."), QStringLiteral("dir"));
    const QCommandLineOption out_option(QStringLiteral("out"), QStringLiteral("Output folder; gets CI/ and Formulas/."), QStringLiteral("dir"));
    const QCommandLineOption png_option(QStringLiteral("png"), QStringLiteral("Write PNG copies too, for looking at them."));
    options.addOptions({symbols_option, chips_option, pages_option, formulas_option, sheets_option, fonts_option,
                       out_option, png_option});
    options.process(app);
    for (const auto *required : {&symbols_option, &chips_option, &pages_option, &formulas_option, &sheets_option,
                                 &fonts_option, &out_option})
        if (!options.isSet(*required))
            fail(QStringLiteral("--%1 is needed").arg(required->names().constFirst()));

    std::vector<Job> jobs;
    try {
        load_fonts(options.value(fonts_option));
        const auto library = std::make_shared<SymbolLibrary>(SymbolLibrary::load(options.value(symbols_option)));
        const QString chips_path = options.value(chips_option);
        const std::vector<ChipEntry> entries = read_chip_list(chips_path);
        const QStringList problems = check_chip_list(entries, *library, chips_path);
        if (!problems.isEmpty())
            fail(problems.join(u'\n'));
        const int pages = options.value(pages_option).toInt();
        if (int(entries.size()) != pages)
            fail(QStringLiteral("%1 lists %2 chips; the app has %3 pin-out pages").arg(chips_path).arg(entries.size()).arg(pages));

        const QString formulas_path = options.value(formulas_option);
        const std::vector<Sheet> sheets = read_formula_source(formulas_path);
        const int sheet_count = options.value(sheets_option).toInt();
        if (int(sheets.size()) != sheet_count)
            fail(QStringLiteral("%1 has %2 sheets; the app shows %3").arg(formulas_path).arg(sheets.size()).arg(sheet_count));

        const QDir out(options.value(out_option));
        if (!out.mkpath(QStringLiteral("CI")) || !out.mkpath(QStringLiteral("Formulas")))
            fail(QStringLiteral("cannot make folders in %1").arg(out.path()));
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const ChipEntry entry = entries[i];
            const Chip chip = library->chip(entry.name);
            const QString function = entry.function.isEmpty() ? one_line_function(chip.description) : entry.function;
            jobs.push_back({out.filePath(QStringLiteral("CI/74xx (%1).jpg").arg(i + 1)),
                            [chip, function] { return draw_pinout(chip, function); }});
        }
        for (std::size_t i = 0; i < sheets.size(); ++i) {
            const Sheet sheet = sheets[i];
            jobs.push_back({out.filePath(QStringLiteral("Formulas/Capturar%1.JPG").arg(i)), [sheet, formulas_path] {
                                try {
                                    return draw_formula_sheet(sheet);
                                } catch (const std::exception &error) {
                                    throw std::runtime_error(QStringLiteral("%1: %2").arg(formulas_path, QString::fromUtf8(error.what())).toStdString());
                                }
                            }});
        }
    } catch (const std::exception &error) {
        fail(QString::fromUtf8(error.what()));
    }

    const bool png = options.isSet(png_option);
    std::mutex errors_lock;
    QStringList errors;
    QtConcurrent::blockingMap(jobs, [&](const Job &job) {
        try {
            const QImage image = job.draw();
            bool saved = image.save(job.path, "JPG", 92);
            if (png)
                saved = saved && image.save(job.path.section(u'.', 0, -2) + QStringLiteral(".png"), "PNG");
            if (!saved)
                throw std::runtime_error(QStringLiteral("cannot write %1").arg(job.path).toStdString());
        } catch (const std::exception &error) {
            const std::lock_guard lock(errors_lock);
            errors << QString::fromUtf8(error.what());
        }
    });
    if (!errors.isEmpty()) {
        errors.sort();
        fail(errors.join(u'\n'));
    }
    return 0;
}
