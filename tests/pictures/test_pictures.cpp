// The pin tables and sources the pictures are drawn from, checked against datasheet facts.
#include "chip_list.h"
#include "formula_source.h"
#include "more_chips.h"
#include "symbol_library.h"

#include <QDir>
#include <QImageReader>
#include <QSet>

#include <QFile>
#include <QImage>
#include <QTest>

#include <optional>

using namespace pictures;

namespace {

// These codes serve both as catalogue suffixes (app_pl_PL.ts) and as folder names of the drawn
// sheets. English has to stay first: sheets_drawn_in_every_language takes it as the reference and
// skips it with mid(1).
const QStringList languages = {QStringLiteral("en"), QStringLiteral("pt"), QStringLiteral("fr_FR"),
                               QStringLiteral("it_IT"), QStringLiteral("es_MX"), QStringLiteral("pl_PL")};

// Builds the language straight from the app's catalogue. parse_words_file gives the same type from
// the words file instead, and words_file_round_trip checks that the two agree.
SheetLanguage language_of(const QString &code)
{
    SheetLanguage language;
    language.code = code;
    language.decimal = decimal_sign(code);
    // The bare file name, with no directory, because it ends up in error messages: the missing-key
    // rows expect "has no text in app_pt.ts".
    language.origin = QStringLiteral("app_%1.ts").arg(code);
    language.words = read_catalogue(QStringLiteral(I18N_DIR "/app_%1.ts").arg(code));
    return language;
}

// Everything a localised sheet draws in words and numbers.
QString what_it_says(const Sheet &sheet)
{
    // The result is only compared with another result of this function or searched for a leftover
    // \tr, so its layout is free. The decimal sign is part of it, so two sheets with equal words
    // but different signs count as different.
    QStringList parts = {sheet.title, sheet.example_label, QString(sheet.decimal)};
    for (const auto *lines : {&sheet.body, &sheet.example})
        for (const SheetLine &line : *lines)
            parts << line.text << line.cells.join(u'|');
    return parts.join(u'\n');
}

// One page of the table the drawing step writes with the "More chips" pictures.
struct DrawnPage {
    // Part and package exactly as the drawing reported them, for example "SOIC-14"; the part is
    // also the key in the map read_pin_table returns.
    QString part, package;
    // Pin numbers in the order the legs are drawn, which for a three-legged part need not be 1, 2,
    // 3.
    QList<int> legs;
    // Drawn name by pin number. The map is sorted and holds a number once, so its size, first key
    // and last key together tell whether the numbers run without a gap.
    QMap<int, QString> pins;
};

// Reads one page per line from five tab-separated fields: the first is not used, then part,
// package, legs as "1,2,3" and pins as "1=GND;2=TR". A file that cannot be opened gives an empty
// map, so callers see a missing drawing as a wrong page count or an empty page and not as an error
// from here.
QMap<QString, DrawnPage> read_pin_table(const QString &path)
{
    QMap<QString, DrawnPage> pages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return pages;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList f = line.split(u'\t');
        // A line with another number of fields is dropped without a message; the tests that
        // compare the page count notice the loss.
        if (f.size() != 5)
            continue;
        DrawnPage page{f[1], f[2], {}, {}};
        for (const QString &n : f[3].split(u','))
            page.legs << n.toInt();
        // Only the first "=" separates number from name, so "5=A=B" would give pin 5 the name
        // "A=B". A repeated number overwrites the earlier one and leaves the map smaller than the
        // pin count, which the size checks catch.
        for (const QString &pin : f[4].split(u';'))
            page.pins.insert(pin.section(u'=', 0, 0).toInt(), pin.section(u'=', 1));
        // Keyed by part, so two lines for one part leave a single page and the page count comes
        // out short.
        pages.insert(page.part, page);
    }
    return pages;
}

} // namespace

// Qt Test runs initTestCase first and then the other private slots in order, calling a slot named
// x_data just before x to fill its table of rows. The tests share the library, chips and sheets
// loaded at the start and leave them unchanged. Some work only on text and parsed sources; those
// that read from PICTURES_OUT need the drawing steps to have run beforehand, since nothing here
// draws.
class TestPictures : public QObject {
    Q_OBJECT

private:
    // Optional so that the test object can exist before the library is loaded; initTestCase fills
    // it before the tests and data functions dereference it.
    std::optional<SymbolLibrary> library;
    // The order is the page order: chips[i] is drawn in "74xx (i+1).jpg", so chips[0] belongs to
    // picture 1.
    std::vector<ChipEntry> chips;
    // Also in picture order, but counted from zero: sheets[0] is drawn in Capturar0.JPG.
    std::vector<Sheet> sheets;

    // Finds a chip by its function number, so a row can ask for "00" without knowing which 74xx
    // family the list picked. The first match is enough because check_chip_list reports a repeated
    // function. The pointer refers into chips and holds only while that vector is unchanged; null
    // means the function is not listed.
    const ChipEntry *entry_for(const QString &function) const
    {
        for (const ChipEntry &entry : chips)
            if (function_number(entry.name) == function)
                return &entry;
        return nullptr;
    }

private slots:
    // The loading has to happen here and not in the first test that needs it:
    // soic_pictures_show_a_flat_body_data already walks chips and library to build its rows.
    void initTestCase()
    {
        library = SymbolLibrary::load(QStringLiteral(KICAD_74XX));
        chips = read_chip_list(QStringLiteral(PICTURES_SOURCE_DIR "/chips.txt"));
        sheets = read_formula_source(QStringLiteral(PICTURES_SOURCE_DIR "/formulas.txt"));
    }

    void listed_chip_pins_data()
    {
        // QFETCH looks a column up by this name and type, so a change here has to be repeated in
        // listed_chip_pins.
        QTest::addColumn<QString>("function");
        QTest::addColumn<int>("pin");
        QTest::addColumn<QString>("name");
        QTest::addColumn<PinType>("type");
        // Gate pins are unnamed in KiCad: the names come from the unit and the pin's role.
        QTest::newRow("7400 pin 1") << "00" << 1 << "1A" << PinType::Input;
        // The second input of the gate gets B: unit number first, then a letter for the input.
        QTest::newRow("7400 pin 2") << "00" << 2 << "1B" << PinType::Input;
        QTest::newRow("7400 pin 3") << "00" << 3 << "1Y" << PinType::Output;
        QTest::newRow("7400 pin 7") << "00" << 7 << "GND" << PinType::PowerIn;
        QTest::newRow("7400 pin 14") << "00" << 14 << "VCC" << PinType::PowerIn;
        // The 7402 has its output on pin 1 where the 7400 has an input, so names handed out by pin
        // position instead of by role would fail here.
        QTest::newRow("7402 output first") << "02" << 1 << "1Y" << PinType::Output;
        // 74LS14 extends 74HC14 in the library.
        QTest::newRow("7414 pin 2") << "14" << 2 << "1Y" << PinType::Output;
        // The unit number goes in front of KiCad's overbar markup and not inside the braces: 1 and
        // ~{OE} give 1~{OE}.
        QTest::newRow("74125 enable") << "125" << 1 << "1~{OE}" << PinType::Input;
        QTest::newRow("74125 data") << "125" << 2 << "1A" << PinType::Input;
        // KiCad draws the 7473's flip-flop on pins 1-3 as its second unit; datasheets call it 1.
        QTest::newRow("7473 pin 1") << "73" << 1 << "1C" << PinType::Input;
        // The supply pins of the 7473 are 4 and 11, not the usual corners 14 and 7, so they must
        // come from the symbol and not from the package.
        QTest::newRow("7473 pin 4") << "73" << 4 << "VCC" << PinType::PowerIn;
        QTest::newRow("7473 pin 11") << "73" << 11 << "GND" << PinType::PowerIn;
        QTest::newRow("7474 pin 2") << "74" << 2 << "1D" << PinType::Input;
        QTest::newRow("7474 pin 8") << "74" << 8 << "2~{Q}" << PinType::Output;
        QTest::newRow("7447 pin 3") << "47" << 3 << "~{LT}" << PinType::Input;
        QTest::newRow("7447 pin 8") << "47" << 8 << "GND" << PinType::PowerIn;
        QTest::newRow("7447 pin 16") << "47" << 16 << "VCC" << PinType::PowerIn;
        QTest::newRow("74595 serial data") << "595" << 14 << "SER" << PinType::Input;
        QTest::newRow("74595 shift clock") << "595" << 11 << "SRCLK" << PinType::Input;
        QTest::newRow("74595 latch clock") << "595" << 12 << "RCLK" << PinType::Input;
        // The register's parallel outputs can be switched off, so the type is TriState and not
        // plain Output.
        QTest::newRow("74595 pin 15") << "595" << 15 << "QA" << PinType::TriState;
        // Hidden no-connect pins of the library stay unconnected.
        QTest::newRow("4024 pin 13") << "4024" << 13 << "NC" << PinType::NoConnect;
        QTest::newRow("7490 pin 5") << "90" << 5 << "VCC" << PinType::PowerIn;
    }

    void listed_chip_pins()
    {
        QFETCH(QString, function);
        QFETCH(int, pin);
        QFETCH(QString, name);
        QFETCH(PinType, type);
        const ChipEntry *entry = entry_for(function);
        // Has to come before the dereference below; a failed QVERIFY2 returns from the test, so a
        // null entry goes no further.
        QVERIFY2(entry, qPrintable(QStringLiteral("no 74xx%1 in the chip list").arg(function)));
        const Chip chip = library->chip(entry->name);
        QCOMPARE(chip.pin(pin).name, name);
        QCOMPARE(chip.pin(pin).type, type);
    }

    // Checks the real list as the pages use it: the right number of chips, no fault found by
    // check_chip_list, and a known package size and app wording for each chip.
    void chip_list_is_whole()
    {
        QCOMPARE(int(chips.size()), PINOUT_PAGES);
        // The check returns its faults as a list of messages and they are printed together, so one
        // run shows them all.
        const QStringList problems = check_chip_list(chips, *library, QStringLiteral("chips.txt"));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        for (const ChipEntry &entry : chips) {
            const Chip chip = library->chip(entry.name);
            // The SOIC tests rely on these four sizes: the body lengths they compare are given for
            // 14, 16, 20 and 24 pins.
            QVERIFY2(QList<int>({14, 16, 20, 24}).contains(chip.pin_count), qPrintable(entry.name));
            // The parser accepts a line without wording, as chip_list_line_parts shows, so its
            // presence in the real list has to be required here.
            QVERIFY2(!entry.app_function.isEmpty(), qPrintable(entry.name));
        }
    }

    // What each SOIC page draws, as its drawing reported it, against the KiCad symbol of its chip: as many
    // pins, every number once, pin 1 down the left to the last up the right, and the library's own name
    // wherever the library names the pin (the DIP page's derived name where it does not).
    void soic_pages_against_their_symbols()
    {
        const QMap<QString, DrawnPage> drawn = read_pin_table(QStringLiteral(PICTURES_OUT "/CI/SOIC/pinos.txt"));
        QCOMPARE(int(drawn.size()), PINOUT_PAGES);
        // Collects the package sizes met on the way, so that the last check can prove that each of
        // the four was really drawn.
        QSet<int> counts;
        for (std::size_t i = 0; i < chips.size(); ++i) {
            const QString part = chips[i].name;
            QVERIFY2(drawn.contains(part), qPrintable(part));
            const DrawnPage &page = drawn[part];
            const Chip chip = library->chip(part);
            // The expected size comes from the raw symbol and not from chip.pin_count, which keeps
            // it independent of how a Chip is put together. Numbers are text in the library, so
            // they are converted before comparing; as strings "9" would beat "14".
            int highest = 0;
            for (const SymbolLibrary::RawPin &raw : library->raw_pins(part))
                highest = std::max(highest, raw.number.toInt());
            // Packages have an even number of legs, so an odd highest number is rounded up: 13
            // gives 13 + 1 = 14, while 14 gives 14 + 0 = 14.
            const int count = highest + highest % 2;
            counts.insert(count);
            QCOMPARE(page.package, QStringLiteral("SOIC-%1").arg(count));
            QVERIFY2(page.pins.size() == count, qPrintable(part + QStringLiteral(": %1 pins drawn").arg(page.pins.size())));
            QList<int> in_order;
            for (int n = 1; n <= count; ++n)
                in_order << n;
            // Comparing with 1 to count in order covers a missing, repeated or misplaced leg at
            // once.
            QCOMPARE(page.legs, in_order);
            for (const SymbolLibrary::RawPin &raw : library->raw_pins(part)) {
                const int n = raw.number.toInt();
                const QString shown = page.pins.value(n);
                // value() returns an empty string for a number the page does not have, so an
                // undrawn pin fails here too.
                QVERIFY2(!shown.isEmpty() && !SymbolLibrary::symbolic_name(shown), qPrintable(part + u' ' + raw.number));
                if (SymbolLibrary::symbolic_name(raw.name)) {
                    QCOMPARE(shown, chip.pin(n).label());
                } else {
                    // Compares without the overbar markup, and on copies because remove() edits in
                    // place. As many slash-separated parts of the drawn name are kept as the
                    // library name has, and the end must match, which leaves room for a unit
                    // number before and alternates after. Library "~{OE}" against drawn
                    // "1~{OE}/X": "OE" has no slash, so "1OE/X" is cut to "1OE", which ends in
                    // "OE".
                    const QString bare = QString(shown).remove(QStringLiteral("~{")).remove(u'}');
                    const QString library_bare = QString(raw.name).remove(QStringLiteral("~{")).remove(u'}');
                    QVERIFY2(bare.section(u'/', 0, library_bare.count(u'/')).endsWith(library_bare),
                             qPrintable(part + QStringLiteral(" pin %1: \"%2\" drawn, \"%3\" in the library").arg(raw.number, shown, raw.name)));
                }
            }
            // Pictures are numbered from 1 and chips from 0. The reader gives an invalid size for
            // a missing or unreadable file, so the size check also proves that the picture exists.
            QImageReader picture(QStringLiteral(PICTURES_OUT "/CI/SOIC/74xx (%1).jpg").arg(i + 1));
            QCOMPARE(picture.size(), QSize(720, 960));
        }
        // Equality and not just containment: a size that no page draws fails as much as an
        // unexpected one.
        QCOMPARE(counts, QSet<int>({14, 16, 20, 24}));
    }

    // The SOIC pictures show a flat package: down a line through the body beside the printed part
    // number, the top view's body and, under it, the end view's thin body; the DIP picture of the
    // same page has the one tall body.
    void soic_pictures_show_a_flat_body_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("pins");
        QTest::addColumn<double>("length_mm");  // the body's, JEDEC
        // The 14-pin row is fixed to page 1, the 74LS00; the loop below adds the first page it
        // finds of each other size.
        QTest::newRow("74LS00, SOIC-14") << 1 << 14 << 8.65;
        for (std::size_t i = 0; i < chips.size(); ++i) {
            const int n = library->chip(chips[i].name).pin_count;
            static QSet<int> seen{14};
            if (seen.contains(n))
                continue;
            // Marked once its row is added, so later chips of the same size are skipped and each
            // size is measured on one picture.
            seen.insert(n);
            // Page numbers start at 1, hence i + 1. The last length, 15.4, stands for 24 pins, the
            // one size left after 14, 16 and 20 in the set chip_list_is_whole allows.
            QTest::newRow(qPrintable(chips[i].name + QStringLiteral(", SOIC-%1").arg(n)))
                << int(i + 1) << n << (n == 16 ? 9.9 : n == 20 ? 12.8 : 15.4);
        }
    }
    void soic_pictures_show_a_flat_body()
    {
        QFETCH(int, page);
        QFETCH(int, pins);
        QFETCH(double, length_mm);
        // Runs of dark (epoxy) pixels down the column x.
        const auto dark_runs = [](const QImage &image, int x) {
            // Collects the lengths from top to bottom, so for a SOIC picture entry 0 is the top
            // view's body and entry 1 the end view's.
            QList<int> runs;
            int run = 0;
            for (int y = 0; y < image.height(); ++y) {
                // A grey level below 80 of 255 counts as body; a threshold is needed because JPEG
                // compression keeps colours only roughly.
                if (qGray(image.pixel(x, y)) < 80) {
                    ++run;
                } else if (run) {
                    // Runs of one to three pixels are too thin to be a body and are dropped, so
                    // that a thin line crossing the column does not upset the counts of one and
                    // two. A run is stored when a lighter pixel ends it.
                    if (run > 3)
                        runs << run;
                    run = 0;
                }
            }
            return runs;
        };
        const QImage soic(QStringLiteral(PICTURES_OUT "/CI/SOIC/74xx (%1).jpg").arg(page));
        const QImage dip(QStringLiteral(PICTURES_OUT "/CI/74xx (%1).jpg").arg(page));
        // Comes before the pixels are read: a missing picture loads as a null image, which has
        // none.
        QVERIFY(!soic.isNull() && !dip.isNull());
        // Column 395 lies 35 pixels right of the middle of a 720-pixel picture, clear of the
        // printed number. It is tied to the page layout and has to move if the body or the number
        // does.
        const QList<int> soic_runs = dark_runs(soic, 395);
        const QList<int> dip_runs = dark_runs(dip, 395);
        QVERIFY2(dip_runs.size() == 1, qPrintable(QStringLiteral("DIP column runs: %1").arg(dip_runs.size())));
        // Exactly two runs are required before both are indexed below.
        QVERIFY2(soic_runs.size() == 2, qPrintable(QStringLiteral("SOIC column runs: %1").arg(soic_runs.size())));
        // Length over thickness as the real part's, within a tenth: 1.5 mm thick narrow, 2.35 mm wide.
        const double ratio = length_mm / (pins > 16 ? 2.35 : 1.5);
        // A ratio needs no scale from pixels to millimetres. For SOIC-14 it is 8.65 / 1.5 = 5.77,
        // so with a tenth either way about 5.19 to 6.34 passes; 300 pixels over 52 gives 5.77. The
        // cast keeps the division from being an integer one.
        QVERIFY2(std::abs(double(soic_runs[0]) / soic_runs[1] - ratio) < ratio * 0.1,
                 qPrintable(QStringLiteral("%1 long, %2 thick").arg(soic_runs[0]).arg(soic_runs[1])));
        // Not the DIP's body.
        QVERIFY(std::abs(soic_runs[0] - dip_runs[0]) > 20);
    }

    // What each "More chips" picture draws, against the KiCad symbol it names: as many pins, every
    // number, and the library's own name wherever the library names the pin.
    void more_chips_against_their_symbols()
    {
        const QString list = QStringLiteral(PICTURES_SOURCE_DIR "/chips_mais.txt");
        const std::vector<MoreChipEntry> entries = read_more_chips(list);
        QCOMPARE(int(entries.size()), MORE_CHIP_PAGES);
        // One table holds all these parts, so the tests look a page up by part and not by
        // position.
        const QMap<QString, DrawnPage> drawn = read_pin_table(QStringLiteral(PICTURES_OUT "/CI/mais_pinos.txt"));
        QCOMPARE(int(drawn.size()), MORE_CHIP_PAGES);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const MoreChipEntry &e = entries[i];
            // Names part, library and symbol in each failure message, since the part's name and
            // its symbol's name can differ.
            const QString where = e.part + QStringLiteral(" (") + e.library + u':' + e.symbol + u')';
            QVERIFY2(drawn.contains(e.part), qPrintable(where));
            const DrawnPage &page = drawn[e.part];
            QCOMPARE(page.package, package_name(e.package));
            // The picture number follows the position in the list, counted from 1, so reordering
            // the list renumbers the pictures.
            QImageReader picture(QStringLiteral(PICTURES_OUT "/CI/mais (%1).jpg").arg(i + 1));
            QCOMPARE(picture.size(), QSize(720, 960));
            // The library's own reading of the symbol, with no names given.
            const SymbolLibrary lib = SymbolLibrary::load(QStringLiteral(KICAD_SYMBOL_DIR "/%1.kicad_sym").arg(e.library));
            // Kept as text so that the last loop can ask which numbers the symbol lacks.
            QStringList numbers_in_library;
            int highest = 0;
            for (const SymbolLibrary::RawPin &raw : lib.raw_pins(e.symbol)) {
                numbers_in_library << raw.number;
                highest = std::max(highest, raw.number.toInt());
            }
            // A DIP is rounded up to an even number of legs as for the SOIC pages, so a highest
            // pin of 7 gives 8. The other packages in this list have three legs whatever the
            // symbol says.
            const int count = e.package == Package::Dip ? highest + highest % 2 : 3;
            QVERIFY2(page.pins.size() == count, qPrintable(where + QStringLiteral(": %1 pins drawn").arg(page.pins.size())));
            QCOMPARE(page.pins.firstKey(), 1);
            // With the size and the first key checked above, this leaves no gap: count different
            // whole numbers from 1 to count must be all of them.
            QCOMPARE(page.pins.lastKey(), count);
            for (const SymbolLibrary::RawPin &raw : lib.raw_pins(e.symbol)) {
                const QString shown = page.pins.value(raw.number.toInt());
                if (SymbolLibrary::symbolic_name(raw.name)) {
                    // Unnamed in the library: the list's datasheet name, or a gate's derived one.
                    if (e.names.contains(raw.number.toInt()))
                        QCOMPARE(shown, e.names.value(raw.number.toInt()));
                    else
                        QVERIFY2(!shown.isEmpty() && !SymbolLibrary::symbolic_name(shown), qPrintable(where + u' ' + raw.number));
                } else {
                    // The library's name, bar markup and alternates allowed around it.
                    const QString bare = QString(shown).remove(QStringLiteral("~{")).remove(u'}');
                    // The same comparison as for the SOIC pages: markup off, surplus alternates
                    // cut, and the end of the drawn name must be the library's name.
                    const QString library_bare = QString(raw.name).remove(QStringLiteral("~{")).remove(u'}');
                    QVERIFY2(bare.section(u'/', 0, library_bare.count(u'/')).endsWith(library_bare),
                             qPrintable(where + QStringLiteral(" pin %1: \"%2\" drawn, \"%3\" in the library").arg(raw.number, shown, raw.name)));
                }
            }
            // A pin number the library lacks is drawn as not connected.
            for (int n = 1; n <= count; ++n)
                if (!numbers_in_library.contains(QString::number(n)))
                    QCOMPARE(page.pins.value(n), QStringLiteral("NC"));
        }
    }

    // Legs left to right as the part is seen from the front, pins as their datasheets name them.
    void more_chips_datasheet_facts_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<QStringList>("legs");  // TO and SOT: drawn left to right; DIP: pins 1, 2 ...
        // The names keep the spelling of each symbol, because more_chips_against_their_symbols
        // demands the library's own name: hence IN and OUT here but VI and VO for the LM317.
        QTest::newRow("7805 input, ground, output") << "L7805" << QStringList{"IN", "GND", "OUT"};
        QTest::newRow("7812 input, ground, output") << "L7812" << QStringList{"IN", "GND", "OUT"};
        // The negative regulator has ground and input the other way round from the 7805, so the
        // leg order cannot be shared between them.
        QTest::newRow("7905 ground, input, output") << "L7905" << QStringList{"GND", "VI", "VO"};
        QTest::newRow("LM317 adjust, output, input") << "LM317" << QStringList{"ADJ", "VO", "VI"};
        QTest::newRow("TL431 reference, anode, cathode") << "TL431" << QStringList{"REF", "A", "K"};
        QTest::newRow("LM35 supply, output, ground") << "LM35" << QStringList{"+VS", "Vout", "GND"};
        QTest::newRow("DS18B20 ground, data, supply") << "DS18B20" << QStringList{"GND", "DQ", "VDD"};
        QTest::newRow("AMS1117 ground, output, input") << "AMS1117-3.3" << QStringList{"GND", "VO", "VI"};
        QTest::newRow("555") << "NE555" << QStringList{"GND", "TR", "Q", "~{R}", "CV", "THR", "DIS", "VCC"};
        QTest::newRow("LM358") << "LM358" << QStringList{"1OUT", "1IN-", "1IN+", "V-", "2IN+", "2IN-", "2OUT", "V+"};
        QTest::newRow("PC817") << "PC817" << QStringList{"A", "K", "E", "C"};
        // Pins 3 and 5 are not connected but still take their places, or MT1 and MT2 would shift
        // to the wrong legs.
        QTest::newRow("MOC3021") << "MOC3021" << QStringList{"A", "K", "NC", "MT1", "NC", "MT2"};
        QTest::newRow("24LC256") << "24LC256" << QStringList{"A0", "A1", "A2", "GND", "SDA", "SCL", "WP", "VCC"};
    }
    void more_chips_datasheet_facts()
    {
        QFETCH(QString, part);
        QFETCH(QStringList, legs);
        // A part missing from the table gives an empty page, whose empty leg list then differs
        // from the expected one.
        const DrawnPage page = read_pin_table(QStringLiteral(PICTURES_OUT "/CI/mais_pinos.txt")).value(part);
        QStringList drawn;
        // Follows the drawn order of the legs and not the pin numbers, so legs stored as 3, 2, 1
        // would list the name of pin 3 first. That catches a part drawn mirrored even if each pin
        // has the right name.
        for (const int n : page.legs)
            drawn << page.pins.value(n);
        QCOMPARE(drawn, legs);
    }

    void more_chips_list_faults_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("fault");
        // A line reads part, library, symbol, package, group and then optional pin=name words.
        // Part and symbol differ here on purpose: the message must name the symbol, NE999P.
        QTest::newRow("missing symbol") << "NE999 Timer NE999P DIP temporizadores" << "list:1: NE999P is not in the symbol library Timer";
        QTest::newRow("missing library") << "X1 No_Such_Library X1 DIP drivers" << "No_Such_Library.kicad_sym is missing";
        QTest::newRow("unknown package") << "NE555 Timer NE555P TO-3 temporizadores" << "list:1: no package \"TO-3\"";
        QTest::newRow("unknown family") << "NE555 Timer NE555P DIP timers" << "list:1: no group \"timers\"";
        // A pin=name word may only fill in a pin the library leaves unnamed; it must not override
        // the name KiCad gives.
        QTest::newRow("renaming a named pin") << "NE555 Timer NE555P DIP temporizadores 1=VSS" << "pin 1 is named \"GND\" in the library already";
        QTest::newRow("naming a pin the chip lacks") << "LM741 Amplifier_Operational LM741 DIP amp_op 9=X" << "there is no pin 9";
        // The symbol itself is fine; it is the package that cannot hold its eight pins, so the pin
        // count has to be compared with the package.
        QTest::newRow("a DIP as a TO-92") << "NE555 Timer NE555P TO-92 temporizadores" << "NE555 has 8 pins; a TO-92 has 3";
        QTest::newRow("too few words") << "NE555 Timer NE555P DIP" << "list:1: needs part, library, symbol, package and group";
    }
    // Parsing and loading share one try block, since a row's fault may show in the text alone or
    // only once the symbol library is opened. The test asks for the right message, whichever step
    // throws it.
    void more_chips_list_faults()
    {
        QFETCH(QString, line);
        QFETCH(QString, fault);
        QString message;
        try {
            const auto entries = parse_more_chips(line, QStringLiteral("list"));
            load_more_chips(entries, QStringLiteral(KICAD_SYMBOL_DIR), QStringLiteral("list"));
        } catch (const std::exception &error) {
            message = QString::fromUtf8(error.what());
        }
        // If nothing was thrown the message is still empty and cannot contain the fault, so
        // accepting a bad line fails here without a separate check.
        QVERIFY2(message.contains(fault), qPrintable(message));
    }

    void chip_list_check_names_faults()
    {
        const auto faulty = parse_chip_list(QStringLiteral("74LS04\n74LS999\n74LS02\n74HC04\n74LS02\n"), QStringLiteral("list"));
        const QString problems = check_chip_list(faulty, *library, QStringLiteral("list")).join(u'\n');
        QVERIFY(problems.contains(QStringLiteral("list:2: 74LS999 is not in the symbol library")));
        QVERIFY(problems.contains(QStringLiteral("list:3: 74LS02 is out of numeric order")));
        QVERIFY(problems.contains(QStringLiteral("list:4: 74HC04 repeats the function 04 of line 1")));
        QVERIFY(problems.contains(QStringLiteral("list:5: 74LS02 is listed already on line 3")));
    }

    // The app's wording follows "="; the pictures carry no words, so a picture text is refused.
    void chip_list_line_parts()
    {
        // The spaces around "=" belong to neither part, and a line without "=" is valid and leaves
        // the wording empty.
        const auto entries = parse_chip_list(QStringLiteral("74LS00 = 4x porta 2 NAND\n74LS02\n"), QStringLiteral("list"));
        QCOMPARE(int(entries.size()), 2);
        QCOMPARE(entries[0].name, QStringLiteral("74LS00"));
        QCOMPARE(entries[0].app_function, QStringLiteral("4x porta 2 NAND"));
        QCOMPARE(entries[1].name, QStringLiteral("74LS02"));
        QVERIFY(entries[1].app_function.isEmpty());
        try {
            parse_chip_list(QStringLiteral("74LS00\n74LS08 = 4x porta 2 AND | Quad AND\n"), QStringLiteral("list"));
            // QFAIL records the failure and returns; it does not throw a ListError, so the handler
            // below cannot swallow it.
            QFAIL("accepted a picture text");
        } catch (const ListError &error) {
            QVERIFY2(QString::fromUtf8(error.what()).startsWith(QStringLiteral("list:2: ")), error.what());
        }
    }

    // The library's constructs the 74xx file uses, and KiCad 7's spelling of a hidden pin.
    void reads_kicad_constructs()
    {
        // BASE_1_1 is unit 1 in body style 1, BASE_1_2 the same unit in the alternate style, and
        // BASE_2_0 a unit shared by the styles. Pin 1 therefore occurs twice, as D and as X, and
        // the sample hides one pin with a bare "hide" and the other with "(hide yes)".
        const auto lib = SymbolLibrary::from_text(QStringLiteral(
            "(kicad_symbol_lib (version 20211014)\n"
            "  (symbol \"BASE\" (property \"ki_description\" \"base part\")\n"
            "    (symbol \"BASE_1_1\"\n"
            "      (pin input line (at -5 0 0) (length 2) (name \"D\" (effects)) (number \"1\" (effects)))\n"
            "      (pin output line (at 5 0 180) (length 2) (name \"~{Q}\" (effects)) (number \"2\" (effects))\n"
            "        (alternate \"Q2\" output line)))\n"
            "    (symbol \"BASE_1_2\"\n"
            "      (pin input inverted (at -5 0 0) (length 2) (name \"X\" (effects)) (number \"1\" (effects))))\n"
            "    (symbol \"BASE_2_0\"\n"
            "      (pin power_in line (at 0 5 270) (length 2) hide (name \"VCC\" (effects)) (number \"6\" (effects)))\n"
            "      (pin power_in line (at 0 -5 90) (length 2) (hide yes) (name \"GND\" (effects)) (number \"3\" (effects)))))\n"
            "  (symbol \"CHILD\" (extends \"BASE\") (property \"ki_description\" \"child \\\"part\\\"\"))\n"
            ")"));
        // CHILD has no pins of its own, so the pin checks below pass only if "extends" brings in
        // those of BASE.
        const Chip chip = lib.chip(QStringLiteral("CHILD"));
        // The child's own description wins over the inherited one, and its escaped quotes arrive
        // as plain quotes.
        QCOMPARE(chip.description, QStringLiteral("child \"part\""));
        // Four pins are defined but the highest number is 6, and that number sets the count; pins
        // 4 and 5 are filled in as unconnected.
        QCOMPARE(chip.pin_count, 6);
        // D and not X: the pins of the alternate body style must not replace those of the normal
        // one.
        QCOMPARE(chip.pin(1).name, QStringLiteral("D"));
        QCOMPARE(chip.pin(2).name, QStringLiteral("~{Q}"));
        QCOMPARE(chip.pin(2).alternates, QStringList{QStringLiteral("Q2")});
        QVERIFY(chip.pin(6).hidden && chip.pin(6).is_power());
        QVERIFY(chip.pin(3).hidden);
        QVERIFY(!chip.pin(4).connected);
        QVERIFY_THROWS_EXCEPTION(LibraryError, lib.chip(QStringLiteral("MISSING")));
    }

    void formula_source_has_every_sheet()
    {
        // A fresh local list that hides the member of the same name.
        const auto sheets = read_formula_source(QStringLiteral(PICTURES_SOURCE_DIR "/formulas.txt"));
        QCOMPARE(int(sheets.size()), FORMULA_SHEETS);
        for (const Sheet &sheet : sheets) {
            // The parser lets a sheet go without an example, so the real source is held to having
            // one for each sheet here.
            QVERIFY2(!sheet.example.empty(), qPrintable(sheet.title + QStringLiteral(" has no worked example")));
            QVERIFY2(!sheet.body.empty(), qPrintable(sheet.title));
        }
    }

    void formula_source_faults_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("message");
        QTest::newRow("before a sheet") << "eq x" << "f:1:";
        QTest::newRow("unknown kind") << "sheet A\nformula x" << "f:2: unknown line kind";
        QTest::newRow("open brace") << "sheet A\neq \\frac{a}{b" << "f:2: '{' not closed";
        QTest::newRow("unknown command") << "sheet A\n\neq \\alpha" << "f:3: unknown command \\alpha";
        QTest::newRow("two examples") << "sheet A\nexample\nexample" << "f:3: a second example";
    }

    void formula_source_faults()
    {
        QFETCH(QString, source);
        QFETCH(QString, message);
        try {
            parse_formula_source(source, QStringLiteral("f"));
            QFAIL("accepted a faulty source");
        } catch (const FormulaError &error) {
            // startsWith and not contains, because the location must lead the message.
            QVERIFY2(QString::fromUtf8(error.what()).startsWith(message), error.what());
        }
    }

    void math_structure()
    {
        // V_{out} = \frac{R_2}{R_1 + R_2}: scripts attach to their base; words stand upright.
        const MathNode row = parse_math(QStringLiteral("V_{out} = \\frac{R_2}{R_1 + R_2}"));
        // The scripted V is node 0 and the fraction node 4, with three nodes for the equals sign
        // between them. The denominator R_1 + R_2 has the same shape, hence five again below.
        QCOMPARE(row.children.size(), std::size_t(5));
        const MathNode &v = row.children[0];
        QCOMPARE(v.kind, MathNode::Kind::Scripts);
        // The text is read only if the base is a leaf; a V wrapped in a further row gives an empty
        // string and fails the comparison.
        QCOMPARE(v.children[0].children.empty() ? v.children[0].text : QString(), QStringLiteral("V"));
        QVERIFY(!v.children[0].upright);
        // "out" has to arrive as one word and not as three letters, which would each be set as a
        // variable.
        QCOMPARE(v.children[1].children.at(0).text, QStringLiteral("out"));
        QCOMPARE(row.children[4].kind, MathNode::Kind::Fraction);
        // Child 1 of a fraction is the denominator.
        QCOMPARE(row.children[4].children[1].children.size(), std::size_t(5));
    }

    // The source names keys, never sentences: every title and word has a text in all six catalogues.
    void formula_words_in_every_catalogue()
    {
        const QStringList keys = sheet_keys(sheets);
        // One key for each way a key gets in: a sheet title, the label of the worked examples, and
        // a word used inside a sheet.
        QVERIFY(keys.contains(QStringLiteral("Formula_t_ohm")));
        QVERIFY(keys.contains(QString::fromLatin1(example_key)));
        QVERIFY(keys.contains(QStringLiteral("calc_cor_preto")));
        for (const QString &code : languages) {
            const SheetLanguage language = language_of(code);
            for (const Sheet &sheet : sheets) {
                const Sheet local = localise_sheet(sheet, language, QStringLiteral("formulas.txt"));
                // A title equal to its key would mean that the key itself was shown in place of a
                // text.
                QVERIFY2(!local.title.isEmpty() && local.title != sheet.key, qPrintable(code + ": " + sheet.key));
                // Looks through the title, body, example and table cells for a \tr that was left
                // unreplaced.
                QVERIFY2(!what_it_says(local).contains(QStringLiteral("\\tr")), qPrintable(code + ": " + sheet.key));
            }
        }
    }

    void missing_key_names_sheet_and_key_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("message");
        // A sheet's title is itself a key, so it is looked up and reported like the words inside
        // formulas, with the line of the sheet.
        QTest::newRow("title") << "sheet Sem_titulo\neq x" << "f:1: sheet \"Sem_titulo\": key \"Sem_titulo\" has no text in app_pt.ts";
        QTest::newRow("word in a formula") << "sheet Formula_t_ohm\neq \\tr{Sem_palavra} x"
                                           << "f:2: sheet \"Formula_t_ohm\": key \"Sem_palavra\" has no text in app_pt.ts";
        QTest::newRow("word in a table") << "sheet Formula_t_ohm\n\nrow a | \\tr{Sem_cor}"
                                         << "f:3: sheet \"Formula_t_ohm\": key \"Sem_cor\" has no text in app_pt.ts";
        QTest::newRow("example label") << "sheet Formula_t_ohm\nexample\neq x" << "key \"Formula_exemplo\" has no text";
    }

    // The drawing step, and the step that reads the words before it, both refuse a missing key.
    void missing_key_names_sheet_and_key()
    {
        QFETCH(QString, source);
        QFETCH(QString, message);
        SheetLanguage language = language_of(QStringLiteral("pt"));
        // The catalogue does have the example label, as formula_words_in_every_catalogue requires,
        // so it is taken out of this copy by hand. The other rows name keys that are not in the
        // catalogue.
        language.words.remove(QString::fromLatin1(example_key));
        const std::vector<Sheet> faulty = parse_formula_source(source, QStringLiteral("f"));
        // Step 0 is the words file and step 1 the localising of the sheet; both must give the same
        // message for the same source.
        for (int step = 0; step < 2; ++step) {
            try {
                if (step == 0)
                    words_file(faulty, language, QStringLiteral("f"));
                else
                    localise_sheet(faulty.front(), language, QStringLiteral("f"));
                QFAIL("accepted a missing key");
            } catch (const FormulaError &error) {
                QVERIFY2(QString::fromUtf8(error.what()).contains(message), error.what());
            }
        }
    }

    void decimal_sign_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("formula");
        // Only two things change from the point form: the sign inside numbers, 4.7 to 4,7, and the
        // comma after "V" to a semicolon, since a list comma would be hard to tell from a decimal
        // one. The commas in P_{Z,max} and in the thin space \, stay.
        const QString comma = QStringLiteral("V_{out} = 12 \"V\" · \\frac{4,7}{10 + 4,7} ≈ 3,84 \"V\"; \\quad P_{Z,max} = 1\\,000 \"W\"");
        const QString point = QStringLiteral("V_{out} = 12 \"V\" · \\frac{4.7}{10 + 4.7} ≈ 3.84 \"V\", \\quad P_{Z,max} = 1\\,000 \"W\"");
        QTest::newRow("en") << "en" << point;
        QTest::newRow("pt") << "pt" << comma;
        QTest::newRow("fr_FR") << "fr_FR" << comma;
        QTest::newRow("it_IT") << "it_IT" << comma;
        // Mexican Spanish writes a decimal point, so the sign cannot be chosen from the language
        // part "es" alone.
        QTest::newRow("es_MX") << "es_MX" << point;
        QTest::newRow("pl_PL") << "pl_PL" << comma;
    }

    // A comma sign also parts list items with a semicolon; a subscript's comma and a thin space stay.
    void decimal_sign()
    {
        QFETCH(QString, code);
        QFETCH(QString, formula);
        const auto source = parse_formula_source(
            QStringLiteral("sheet Formula_t_divisores\neq V_{out} = 12 \"V\" · \\frac{4.7}{10 + 4.7} ≈ 3.84 \"V\", \\quad P_{Z,max} = 1\\,000 \"W\""),
            QStringLiteral("f"));
        const Sheet local = localise_sheet(source.front(), language_of(code), QStringLiteral("f"));
        QCOMPARE(local.body.front().text, formula);
        // Only the comma form of the expected text contains a semicolon, so its presence tells
        // which sign the row stands for.
        QCOMPARE(local.decimal, formula.contains(u';') ? u',' : u'.');
    }

    // A word arrives as upright text, whatever the language, and the words file carries it intact.
    void words_file_round_trip()
    {
        // Polish tests the most at once: letters outside ASCII, as in "Przykład", a decimal comma
        // and a code with a region.
        const SheetLanguage pl = language_of(QStringLiteral("pl_PL"));
        const QString text = words_file(sheets, pl, QStringLiteral("formulas.txt"));
        const SheetLanguage read = parse_words_file(text, QStringLiteral("pl_PL.txt"));
        QCOMPARE(read.code, QStringLiteral("pl_PL"));
        QCOMPARE(read.decimal, u',');
        // The file carries exactly the keys the sheets use, not the whole catalogue;
        // words_file_ignores_other_keys depends on that.
        QCOMPARE(read.words.size(), sheet_keys(sheets).size());
        QCOMPARE(read.words.value(QStringLiteral("Formula_t_ohm")), QStringLiteral("Prawo Ohma"));
        // Localised from the words read back and not from the catalogue, so this shows that the
        // file alone is enough to draw a sheet.
        const Sheet local = localise_sheet(sheets.front(), read, QStringLiteral("formulas.txt"));
        QCOMPARE(local.title, QStringLiteral("Prawo Ohma"));
        QCOMPARE(local.example_label, QStringLiteral("Przykład"));
        // Without localising, \tr gives its key as one upright text; the underscores in the key
        // must not be read as subscripts.
        const MathNode row = parse_math(QStringLiteral("\\tr{Formula_w_serie} x"));
        QCOMPARE(row.children.front().text, QStringLiteral("Formula_w_serie"));
        QVERIFY(row.children.front().upright);
    }

    // The words step rewrites its file only when the sheets' words change, so the sheets are redrawn
    // only then: a key the sheets do not use, or a change to one, leaves the file as it was.
    void words_file_ignores_other_keys()
    {
        SheetLanguage fr = language_of(QStringLiteral("fr_FR"));
        const QString before = words_file(sheets, fr, QStringLiteral("formulas.txt"));
        fr.words.insert(QStringLiteral("Outra_tela_nova"), QStringLiteral("Un texte"));
        // Changes a text the sheets do not use, next to the added key above, so both kinds of
        // unrelated edit are covered before the comparison.
        fr.words[QStringLiteral("CI_titulo")] += QStringLiteral(" !");
        QCOMPARE(words_file(sheets, fr, QStringLiteral("formulas.txt")), before);
        // The counterpart: a word the sheets do use has to change the file, or the sheets would
        // not be redrawn.
        fr.words[QStringLiteral("Formula_t_zener")] = QStringLiteral("Régulateur Zener");
        QVERIFY(words_file(sheets, fr, QStringLiteral("formulas.txt")) != before);
    }

    // Every sheet is drawn in all six languages, and differs from the English drawing exactly where
    // its words or numbers differ.
    void sheets_drawn_in_every_language()
    {
        std::vector<QImage> english;
        std::vector<QString> english_says;
        const SheetLanguage en = language_of(QStringLiteral("en"));
        for (std::size_t n = 0; n < sheets.size(); ++n) {
            // The sheet number in the file name is the index itself, from 0, unlike the chip
            // pictures.
            english.push_back(QImage(QStringLiteral(PICTURES_OUT "/Formulas/en/Capturar%1.JPG").arg(n)));
            QVERIFY2(!english.back().isNull(), qPrintable(QStringLiteral("en sheet %1").arg(n)));
            // Stored beside the picture under the same index, so that the loop below can compare
            // words and pixels of the same sheet.
            english_says.push_back(what_it_says(localise_sheet(sheets[n], en, QStringLiteral("formulas.txt"))));
        }
        for (const QString &code : languages.mid(1)) {
            const SheetLanguage language = language_of(code);
            int differing = 0;
            for (std::size_t n = 0; n < sheets.size(); ++n) {
                const QString path = QStringLiteral(PICTURES_OUT "/Formulas/%1/Capturar%2.JPG").arg(code).arg(n);
                const QImage image(path);
                QVERIFY2(!image.isNull(), qPrintable(path));
                QCOMPARE(image.size(), english[n].size());
                const bool says_other = what_it_says(localise_sheet(sheets[n], language, QStringLiteral("formulas.txt"))) != english_says[n];
                // Works in both directions: different words with the same picture mean that the
                // translation was not drawn, and the same words with a different picture mean that
                // something besides the words changed it. It needs the drawing to be repeatable to
                // the pixel, since the images are compared exactly.
                QVERIFY2((image != english[n]) == says_other, qPrintable(path));
                // The bool adds 0 or 1, which counts the sheets that differ.
                differing += says_other;
            }
            // Without this a language whose words and sign all match the English ones would pass,
            // because equal pictures with equal words satisfy the check above.
            QVERIFY2(differing > 0, qPrintable(code + ": every sheet reads as in English"));
        }
    }
};

// Starts without a GUI application, which is enough because the tests only load images and read
// their pixels. The moc include after it is needed because the Q_OBJECT class is defined in a
// source file.
QTEST_GUILESS_MAIN(TestPictures)
#include "test_pictures.moc"
