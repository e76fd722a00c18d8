// Draws the pictures the app shows: the pin-out pictures from KiCad's 74xx library and our chip list,
// and each language's formula sheets from our formula source and the words of the catalogues.
// Three steps, so a build redraws only what changed:
//   --chips ...             the 135 pin-out pictures and their legend file, for every language
//   --chips ... --soic      the same pages as SOIC packages, in CI/SOIC/, and the table of what they draw
//   --more ...              the "More chips" pictures, their legend file and the table of what they draw
//   --catalogue ... --words-out FILE   the words one language's sheets need (rewritten only when they change)
//   --words FILE ...        that language's 13 sheets
#include "chip_list.h"
#include "fonts.h"
#include "formula_picture.h"
#include "formula_source.h"
#include "more_chips.h"
#include "package_picture.h"
#include "pinout_picture.h"
#include "symbol_library.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QtConcurrent/QtConcurrentMap>

#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>

using namespace pictures;

namespace {

// Flat colours and thin strokes: a high quality keeps the edges of the text clean.
constexpr int jpeg_quality = 92;

struct Job {
    QString path;
    std::function<QImage()> draw;
};

[[noreturn]] void fail(const QString &message)
{
    std::fprintf(stderr, "bancada_pictures: %s\n", qPrintable(message));
    std::exit(1);
}

// Writes the bytes unless the file holds them already: an unchanged picture keeps its time, so
// nothing built from it is redone.
void write_if_changed(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && file.readAll() == bytes)
        return;
    file.close();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error(QStringLiteral("cannot write %1").arg(path).toStdString());
}

QByteArray encoded(const QImage &image, const char *format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    // Lossless savings of a sixth to a quarter: Huffman tables fitted to each picture, progressive scans.
    writer.setOptimizedWrite(true);
    writer.setProgressiveScanWrite(true);
    if (!writer.write(image))
        throw std::runtime_error(QStringLiteral("cannot encode a picture: %1").arg(writer.errorString()).toStdString());
    return bytes;
}

QString read_text(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("cannot read %1").arg(path).toStdString());
    return QString::fromUtf8(file.readAll());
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
    const QCommandLineOption chips_option(QStringLiteral("chips"), QStringLiteral("Chip list, one page a line: draws the pin-outs."), QStringLiteral("file"));
    const QCommandLineOption pages_option(QStringLiteral("pages"), QStringLiteral("Number of pin-out pages the app expects."), QStringLiteral("n"));
    const QCommandLineOption more_option(QStringLiteral("more"), QStringLiteral("\"More chips\" list: draws those pages."), QStringLiteral("file"));
    const QCommandLineOption symbol_dir_option(QStringLiteral("symbol-dir"), QStringLiteral("Folder of KiCad's symbol libraries."), QStringLiteral("dir"));
    const QCommandLineOption formulas_option(QStringLiteral("formulas"), QStringLiteral("Formula source, one entry a sheet."), QStringLiteral("file"));
    const QCommandLineOption sheets_option(QStringLiteral("sheets"), QStringLiteral("Number of formula sheets the app expects."), QStringLiteral("n"));
    const QCommandLineOption catalogue_option(QStringLiteral("catalogue"), QStringLiteral("Translation catalogue (.ts) to take the sheets' words from."), QStringLiteral("file"));
    const QCommandLineOption language_option(QStringLiteral("language"), QStringLiteral("Locale code of the catalogue."), QStringLiteral("code"));
    const QCommandLineOption words_out_option(QStringLiteral("words-out"), QStringLiteral("Where to write the words of one language."), QStringLiteral("file"));
    const QCommandLineOption words_option(QStringLiteral("words"), QStringLiteral("Words of one language: draws its sheets."), QStringLiteral("file"));
    const QCommandLineOption fonts_option(QStringLiteral("fonts"), QStringLiteral("Folder of the DejaVu fonts."), QStringLiteral("dir"));
    const QCommandLineOption out_option(QStringLiteral("out"), QStringLiteral("Output folder; gets CI/ or Formulas/<language>/."), QStringLiteral("dir"));
    const QCommandLineOption soic_option(QStringLiteral("soic"), QStringLiteral("With --chips: draw the pages as SOIC packages, into CI/SOIC/."));
    const QCommandLineOption png_option(QStringLiteral("png"), QStringLiteral("Write PNG copies too, for looking at them."));
    options.addOptions({symbols_option, chips_option, more_option, symbol_dir_option, pages_option, formulas_option, sheets_option, catalogue_option,
                        language_option, words_out_option, words_option, fonts_option, out_option, soic_option, png_option});
    options.process(app);
    const auto need = [&](std::initializer_list<const QCommandLineOption *> required) {
        for (const auto *option : required)
            if (!options.isSet(*option))
                fail(QStringLiteral("--%1 is needed").arg(option->names().constFirst()));
    };
    const int steps = int(options.isSet(chips_option)) + int(options.isSet(more_option)) + int(options.isSet(catalogue_option))
        + int(options.isSet(words_option));
    if (steps != 1)
        fail(QStringLiteral("give one of --chips, --more, --catalogue or --words"));

    std::vector<Job> jobs;
    // The SOIC pages' pins as drawn, one slot a page, each filled by its own job.
    auto soic_pins = std::make_shared<std::vector<std::vector<DrawnPin>>>();
    std::vector<Chip> soic_chips;
    try {
        if (options.isSet(catalogue_option)) {
            // The words step draws nothing: it fails on a missing key and keeps its file's time otherwise.
            need({&formulas_option, &language_option, &words_out_option});
            const QString formulas_path = options.value(formulas_option);
            const std::vector<Sheet> sheets = read_formula_source(formulas_path);
            SheetLanguage language;
            language.code = options.value(language_option);
            language.decimal = decimal_sign(language.code);
            language.origin = options.value(catalogue_option);
            language.words = read_catalogue(language.origin);
            const QString words_path = options.value(words_out_option);
            QDir().mkpath(QFileInfo(words_path).path());
            write_if_changed(words_path, words_file(sheets, language, formulas_path).toUtf8());
            return 0;
        }
        need({&fonts_option, &out_option});
        load_fonts(options.value(fonts_option));
        const QDir out(options.value(out_option));
        if (options.isSet(more_option)) {
            need({&symbol_dir_option, &pages_option});
            const QString list_path = options.value(more_option);
            const std::vector<MoreChipEntry> entries = read_more_chips(list_path);
            const std::vector<Chip> chips = load_more_chips(entries, options.value(symbol_dir_option), list_path);
            const int pages = options.value(pages_option).toInt();
            if (int(entries.size()) != pages)
                fail(QStringLiteral("%1 lists %2 chips; the app has %3 pages of them").arg(list_path).arg(entries.size()).arg(pages));
            if (!out.mkpath(QStringLiteral("CI")))
                fail(QStringLiteral("cannot make folders in %1").arg(out.path()));
            std::vector<std::vector<int>> legs;
            for (std::size_t i = 0; i < chips.size(); ++i)
                legs.push_back(leg_order(chips[i], entries[i].package));
            write_if_changed(out.filePath(QStringLiteral("CI/mais_legenda.txt")), pinout_legend(chips).toUtf8());
            write_if_changed(out.filePath(QStringLiteral("CI/mais_pinos.txt")), pin_table(entries, chips, legs).toUtf8());
            for (std::size_t i = 0; i < chips.size(); ++i) {
                const Chip chip = chips[i];
                const Package package = entries[i].package;
                jobs.push_back({out.filePath(QStringLiteral("CI/mais (%1).jpg").arg(i + 1)), [chip, package] { return draw_more_chip(chip, package); }});
            }
        } else if (options.isSet(chips_option)) {
            need({&symbols_option, &pages_option});
            const auto library = std::make_shared<SymbolLibrary>(SymbolLibrary::load(options.value(symbols_option)));
            const QString chips_path = options.value(chips_option);
            const std::vector<ChipEntry> entries = read_chip_list(chips_path);
            const QStringList problems = check_chip_list(entries, *library, chips_path);
            if (!problems.isEmpty())
                fail(problems.join(u'\n'));
            const int pages = options.value(pages_option).toInt();
            if (int(entries.size()) != pages)
                fail(QStringLiteral("%1 lists %2 chips; the app has %3 pin-out pages").arg(chips_path).arg(entries.size()).arg(pages));
            std::vector<Chip> chips;
            for (const ChipEntry &entry : entries)
                chips.push_back(library->chip(entry.name));
            if (options.isSet(soic_option)) {
                if (!out.mkpath(QStringLiteral("CI/SOIC")))
                    fail(QStringLiteral("cannot make folders in %1").arg(out.path()));
                soic_chips = chips;
                soic_pins->resize(chips.size());
                for (std::size_t i = 0; i < chips.size(); ++i) {
                    const Chip chip = chips[i];
                    jobs.push_back({out.filePath(QStringLiteral("CI/SOIC/74xx (%1).jpg").arg(i + 1)), [chip, soic_pins, i] {
                                        SoicPicture picture = draw_soic(chip);
                                        (*soic_pins)[i] = std::move(picture.pins);
                                        return picture.image;
                                    }});
                }
            } else {
                if (!out.mkpath(QStringLiteral("CI")))
                    fail(QStringLiteral("cannot make folders in %1").arg(out.path()));
                write_if_changed(out.filePath(QStringLiteral("CI/legenda.txt")), pinout_legend(chips).toUtf8());
                for (std::size_t i = 0; i < chips.size(); ++i) {
                    const Chip chip = chips[i];
                    jobs.push_back({out.filePath(QStringLiteral("CI/74xx (%1).jpg").arg(i + 1)), [chip] { return draw_pinout(chip); }});
                }
            }
        } else {
            need({&formulas_option, &sheets_option});
            const QString formulas_path = options.value(formulas_option);
            const std::vector<Sheet> sheets = read_formula_source(formulas_path);
            const int sheet_count = options.value(sheets_option).toInt();
            if (int(sheets.size()) != sheet_count)
                fail(QStringLiteral("%1 has %2 sheets; the app shows %3").arg(formulas_path).arg(sheets.size()).arg(sheet_count));
            const QString words_path = options.value(words_option);
            const SheetLanguage language = parse_words_file(read_text(words_path), words_path);
            const QString folder = QStringLiteral("Formulas/") + language.code;
            if (!out.mkpath(folder))
                fail(QStringLiteral("cannot make folders in %1").arg(out.path()));
            for (std::size_t i = 0; i < sheets.size(); ++i) {
                const Sheet sheet = localise_sheet(sheets[i], language, formulas_path);
                jobs.push_back({out.filePath(folder + QStringLiteral("/Capturar%1.JPG").arg(i)), [sheet, formulas_path, language] {
                                    try {
                                        return draw_formula_sheet(sheet);
                                    } catch (const std::exception &error) {
                                        throw std::runtime_error(QStringLiteral("%1 (%2): %3")
                                                                     .arg(formulas_path, language.code, QString::fromUtf8(error.what()))
                                                                     .toStdString());
                                    }
                                }});
            }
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
            write_if_changed(job.path, encoded(image, "JPG", jpeg_quality));
            if (png)
                write_if_changed(job.path.section(u'.', 0, -2) + QStringLiteral(".png"), encoded(image, "PNG", -1));
        } catch (const std::exception &error) {
            const std::lock_guard lock(errors_lock);
            errors << QString::fromUtf8(error.what());
        }
    });
    if (!errors.isEmpty()) {
        errors.sort();
        fail(errors.join(u'\n'));
    }
    if (!soic_chips.empty()) {
        try {
            write_if_changed(QDir(options.value(out_option)).filePath(QStringLiteral("CI/SOIC/pinos.txt")),
                             soic_pin_table(soic_chips, *soic_pins).toUtf8());
        } catch (const std::exception &error) {
            fail(QString::fromUtf8(error.what()));
        }
    }
    return 0;
}
