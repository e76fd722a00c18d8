// The colour-code calculators: the two resistor screens and the inductor screen.
#include "calculators/indutores_resist.h"
#include "calculators/resistor4faixas.h"
#include "calculators/resistor5Faixas.h"
#include "support/fixture.h"

#include <QtTest>
#include <set>

namespace {

// These ids are what open() takes and what most data functions loop over. The resistor pair is
// kept apart from the full list because the inductor screen has more working buttons and other
// prefixes, so its rows for those cases are written out separately.
const QStringList resistor_screens = {"resistor4faixas", "resistor5Faixas"};
const QStringList all_screens = {"resistor4faixas", "resistor5Faixas", "indutores_resist"};
// Stands in a label that holds no value yet. The opening test expects it in eight of the ten
// labels, and the caption of a multiplier button without effect shows the same character.
const QString dash = QStringLiteral("\u2014");

// Opens one screen in a fixture of its own and drives it through a resistor pointer, which serves
// all three screens. The pointer is looked up once, after open(), so a test that opens another
// screen has to fetch it again before using it.
struct Calc : Fixture {
    resistor* s = nullptr;
    explicit Calc(const QString& id) {
        nav.set_auto_quit(false);  // as once the main menu has opened
        open(id);
        s = screen<resistor>();
    }
    void press(const QStringList& names) {
        for (const QString& n : names) s->cor_pressed(n);
    }
    // Every label of the four rows, in row order, and every band tint of both pictures.
    QStringList texts() const {
        // Tests address these texts by position, so the order is fixed: 0 and 1 are the four-band
        // digits and multiplier, 2 and 3 the five-band ones, 4 to 6 the four-band number, prefix
        // and tolerance, 7 to 9 the same for five bands. Inserting a label would shift slices such
        // as mid(4, 3) and the tolerance slots 6 and 9.
        return {s->HBox_textos1()->res_4faixas12(), s->HBox_textos1()->res_4faixas3(),
                s->HBox_textos2()->res_4faixas12(), s->HBox_textos2()->res_4faixas3(),
                s->HBox_result()->res_4faixasres(),  s->HBox_result()->res_4faixamult(),
                s->HBox_result()->res_4faixas4(),    s->HBox_result1()->res_4faixasres(),
                s->HBox_result1()->res_4faixamult(), s->HBox_result1()->res_4faixas4()};
    }
    // Entries 0 to 3 belong to the four-band picture and 4 to 8 to the five-band one, nine in all;
    // a blank screen therefore compares equal to nine empty strings.
    QStringList tints() const {
        QStringList out;
        for (int i = 0; i < 4; ++i) out << s->pintura4()->band(i);
        for (int i = 0; i < 5; ++i) out << s->pintura5()->band(i);
        return out;
    }
};

// A button name per band: the three digit bands, the multiplier, the tolerance.
QString digit1(const char* stem) { return QString::fromLatin1(stem); }
// The suffix counts bands from zero, so the second digit ends in 1, not 2. The first digit has no
// suffix and tolerance buttons end in 4: "roxo" is a first digit 7, "roxo1" a second digit 7,
// "roxo3" the multiplier.
QString digit2(const char* stem) { return QString::fromLatin1(stem) + "1"; }
QString digit3(const char* stem) { return QString::fromLatin1(stem) + "2"; }
QString mult(const char* stem) { return QString::fromLatin1(stem) + "3"; }

// The colours as the learner's chart gives them: stem, tint, digit, resistor multiplier.
struct Colour {
    const char* stem;
    const char* tint;
    int digit;
    const char* multiplier;  // nullptr: none on a resistor
};
// The position in this array must equal the digit, because the exhaustive test picks colours[a] by
// the digit it wants. Moving an entry would press the wrong button there while the per-colour
// test, which reads the digit field, would still pass.
const Colour colours[] = {
    {"preto", "#020202", 0, "1"},         {"marron", "#60282f", 1, "10"},      {"verm", "#d70a0a", 2, "100"},
    {"laranja", "#fc6002", 3, "1000"},    {"amarelo", "#fef400", 4, "10000"},  {"verde", "#00fe04", 5, "100000"},
    {"azul", "#2348c9", 6, "1000000"},    {"roxo", "#720e92", 7, "10000000"}, {"cinza", "#707676", 8, nullptr},
    {"branco_t", "#fcfdfd", 9, nullptr},
};

// Reading worked out independently: the digits as text, the decimal point moved by the
// multiplier's power and again by the prefix's power, zeros trimmed.
QString shifted(const QString& digits, int power) {
    QString whole = digits, frac;
    if (power >= 0) {
        whole += QString(power, '0');
    } else {
        // Padding to one more character than the fraction needs leaves at least one whole digit.
        // For "1" and power -2 the width is 3, so "001" splits into "0" and "01" and reads "0.01".
        // Longer input is not cut.
        QString d = digits.rightJustified(-power + 1, '0');
        whole = d.left(d.size() + power);
        frac = d.right(-power);
    }
    while (whole.size() > 1 && whole.startsWith('0')) whole.remove(0, 1);
    while (frac.endsWith('0')) frac.chop(1);
    // Once trimmed, a fraction of zeros is empty and the point goes too, so "1000" with power -3
    // reads "1". The whole part keeps its last character, so zero shifted by any positive power
    // still reads "0".
    return frac.isEmpty() ? whole : whole + "." + frac;
}

}  // namespace

// QtTest runs every private slot as a test and calls the slot of the same name ending in _data
// first to fill its rows. Each QFETCH must match an added column in name and type, and the values
// streamed into a row must follow the column order.
class Test_calculators : public QObject {
    Q_OBJECT

    static void add_screens() {
        // Declared outside the slots section, so QtTest does not run this helper as a test of its
        // own. It serves the tests whose only input is the screen id.
        QTest::addColumn<QString>("screen");
        for (const QString& id : all_screens) QTest::newRow(qPrintable(id)) << id;
    }

private slots:
    // --- One family of classes ---
    void each_screen_has_its_named_class_of_one_family_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("logic");
        QTest::newRow("four bands") << "resistor4faixas" << "resistor";
        QTest::newRow("five bands") << "resistor5Faixas" << "resistor_5faixas";
        QTest::newRow("inductor") << "indutores_resist" << "indutor_resist";
    }
    void each_screen_has_its_named_class_of_one_family() {
        QFETCH(QString, screen);
        QFETCH(QString, logic);
        Calc c(screen);
        QVERIFY(c.s);
        // metaObject() is virtual, so this names the class of the object actually created, even
        // though the pointer is typed as the shared base.
        QCOMPARE(QString::fromLatin1(c.s->metaObject()->className()), logic);
    }

    // --- Opening ---
    void opening_asks_for_a_banner_and_writes_nothing_data() { add_screens(); }
    void opening_asks_for_a_banner_and_writes_nothing() {
        QFETCH(QString, screen);
        Calc c(screen);
        QCOMPARE(c.ads.banners, 1);
        QCOMPARE(c.ads.interstitials, 0);
        // Ten entries to match texts(). Slots 5 and 8 are the prefixes of the two result rows,
        // which begin empty instead of with a dash.
        QStringList neutral(10, dash);
        neutral[5] = neutral[8] = QString();  // prefixes start empty
        QCOMPARE(c.texts(), neutral);
        QCOMPARE(c.tints(), QStringList(9, QString()));
        QVERIFY(!c.s->tem_valor());
        QVERIFY(!c.s->tem_tolerancia());
        QCOMPARE(c.s->multiplicador(), 0.0);
        // "—" is never a number the learner could take for a value.
        QVERIFY(neutral[0] != "0" && neutral[4] != "0");
    }

    // --- The colour table ---
    void every_colour_tints_its_bands_and_gives_its_digit_data() {
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("tint");
        QTest::addColumn<int>("digit");
        QTest::addColumn<QString>("multiplier");
        // A null multiplier pointer becomes a null QString here, which the test detects with
        // isEmpty(). The stem doubles as the row name, so a failure names its colour.
        for (const Colour& k : colours)
            QTest::newRow(k.stem) << QString(k.stem) << QString(k.tint) << k.digit << QString(k.multiplier);
    }
    void every_colour_tints_its_bands_and_gives_its_digit() {
        QFETCH(QString, stem);
        QFETCH(QString, tint);
        QFETCH(int, digit);
        QFETCH(QString, multiplier);
        for (const QString& screen : resistor_screens) {
            Calc c(screen);
            c.press({stem, stem + "1", stem + "2"});
            // The same digit d sits in every position, so two bands read 10d + d = 11d and three
            // read 111d: green gives 55 and 555. Black gives a plain "0", since the label shows a
            // number and not the digits side by side.
            QCOMPARE(c.s->HBox_textos1()->res_4faixas12(), QString::number(11 * digit));
            QCOMPARE(c.s->HBox_textos2()->res_4faixas12(), QString::number(111 * digit));
            QCOMPARE(c.s->pintura4()->faixa(), tint);
            QCOMPARE(c.s->pintura4()->faixa1(), tint);
            QCOMPARE(c.s->pintura4()->faixa2(), QString());  // the third digit has no band there
            for (int i = 0; i < 3; ++i) QCOMPARE(c.s->pintura5()->band(i), tint);
            // The selection keeps full button names in band order, suffix included, so the first
            // three entries are exactly the names pressed.
            QCOMPARE(c.s->selecao().mid(0, 3), QStringList({stem, stem + "1", stem + "2"}));

            c.press({stem + "3"});
            if (multiplier.isEmpty()) {  // grey and white: no multiplier, no tint
                // The label reads "0" and not a dash because the digit presses above already
                // filled the value texts; the grey or white button itself leaves it alone.
                QCOMPARE(c.s->HBox_textos1()->res_4faixas3(), QString("0"));
                QCOMPARE(c.s->pintura4()->faixa2(), QString());
                QCOMPARE(c.s->pintura5()->faixa3(), QString());
            } else {
                QCOMPARE(c.s->HBox_textos1()->res_4faixas3(), multiplier);
                QCOMPARE(c.s->HBox_textos2()->res_4faixas3(), multiplier);
                QCOMPARE(c.s->pintura4()->faixa2(), tint);
                QCOMPARE(c.s->pintura5()->faixa3(), tint);
            }
        }
    }

    // --- The four-band reading ---
    void four_band_worked_examples_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("bands");
        QTest::addColumn<qint64>("ohms");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("prefix");
        struct Example {
            const char *d1, *d2, *m;
            qint64 ohms;
            const char *number, *prefix;
        };
        // The rows cover both sides of the prefix limits. 990 has no prefix while 1000 becomes "1"
        // K; exactly 1000000 still reads "1000" K, and 1100000 is the first listed value to turn
        // to "1.1" M. Leading black bands and an all-black reading check that zeros do not disturb
        // the number.
        const Example examples[] = {
            {"amarelo", "roxo", "verm", 4700, "4.7", "K"},
            {"marron", "preto", "verm", 1000, "1", "K"},
            {"marron", "preto", "verde", 1000000, "1000", "K"},
            {"amarelo", "roxo", "verde", 4700000, "4.7", "M"},
            {"branco_t", "branco_t", "roxo", 990000000, "990", "M"},
            {"verm", "verm", "preto", 22, "22", ""},
            {"marron", "preto", "marron", 100, "100", ""},
            {"marron", "verde", "amarelo", 150000, "150", "K"},
            {"branco_t", "branco_t", "marron", 990, "990", ""},
            {"marron", "marron", "verde", 1100000, "1.1", "M"},
            {"preto", "verde", "preto", 5, "5", ""},
            {"preto", "preto", "roxo", 0, "0", ""},
        };
        for (const QString& screen : resistor_screens)
            for (const Example& e : examples)
                QTest::addRow("%s %s-%s-%s", qPrintable(screen), e.d1, e.d2, e.m)
                    << screen << QStringList{digit1(e.d1), digit2(e.d2), mult(e.m)} << e.ohms << QString(e.number)
                    << QString(e.prefix);
    }
    void four_band_worked_examples() {
        QFETCH(QString, screen);
        QFETCH(QStringList, bands);
        QFETCH(qint64, ohms);
        QFETCH(QString, number);
        QFETCH(QString, prefix);
        Calc c(screen);
        c.press(bands);
        // QCOMPARE on doubles tolerates a tiny relative difference, so this checks the size of the
        // value. The exact digits are pinned down by the text comparisons that follow.
        QCOMPARE(c.s->resultado_calc(), double(ohms));
        QCOMPARE(c.s->HBox_result()->res_4faixasres(), number);
        QCOMPARE(c.s->HBox_result()->res_4faixamult(), prefix);
        // With the third digit black the five-band value is ten times as large.
        QCOMPARE(c.s->resultado_calc2(), 10.0 * double(ohms));
        // Pressing the same colours again changes nothing.
        const QStringList texts = c.texts(), tints = c.tints();
        c.press(bands);
        QCOMPARE(c.texts(), texts);
        QCOMPARE(c.tints(), tints);
    }

    // --- The five-band reading ---
    void five_band_worked_examples_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("bands");
        QTest::addColumn<qint64>("ohms");
        QTest::addColumn<QStringList>("row2");  // number, prefix
        QTest::addColumn<QStringList>("row1");
        struct Example {
            const char *d1, *d2, *d3, *m;
            qint64 ohms;
            const char *number2, *prefix2, *number1, *prefix1;
        };
        // Row 2 uses three digits and row 1 only the first two, with one shared multiplier. Each
        // row picks its own prefix: 470 x 10 is "4.7" K while 47 x 10 stays "470". In the last
        // example the third digit shows in 101 but not in 10.
        const Example examples[] = {
            {"amarelo", "roxo", "preto", "marron", 4700, "4.7", "K", "470", ""},
            {"marron", "preto", "preto", "amarelo", 1000000, "1000", "K", "100", "K"},
            {"branco_t", "branco_t", "branco_t", "roxo", 9990000000, "9990", "M", "990", "M"},
            {"amarelo", "roxo", "preto", "verm", 47000, "47", "K", "4.7", "K"},
            {"marron", "preto", "marron", "laranja", 101000, "101", "K", "10", "K"},
        };
        for (const QString& screen : resistor_screens)
            for (const Example& e : examples)
                QTest::addRow("%s %s-%s-%s-%s", qPrintable(screen), e.d1, e.d2, e.d3, e.m)
                    << screen << QStringList{digit1(e.d1), digit2(e.d2), digit3(e.d3), mult(e.m)} << e.ohms
                    << QStringList{e.number2, e.prefix2} << QStringList{e.number1, e.prefix1};
    }
    void five_band_worked_examples() {
        QFETCH(QString, screen);
        QFETCH(QStringList, bands);
        QFETCH(qint64, ohms);
        QFETCH(QStringList, row2);
        QFETCH(QStringList, row1);
        Calc c(screen);
        c.press(bands);
        // Argument 1 selects the five-band row, and the result counts hundredths of an ohm as an
        // integer. The largest example, 9990000000 ohms, becomes 999000000000, so the
        // multiplication has to stay in qint64.
        QCOMPARE(c.s->resultado_centesimos(1), ohms * 100);  // exact, past 32 bits
        QCOMPARE(c.s->resultado_calc2(), double(ohms));
        QCOMPARE(QStringList({c.s->HBox_result1()->res_4faixasres(), c.s->HBox_result1()->res_4faixamult()}), row2);
        QCOMPARE(QStringList({c.s->HBox_result()->res_4faixasres(), c.s->HBox_result()->res_4faixamult()}), row1);
    }

    // Starts from 47 x 100, where the missing third digit makes the five-band row 470 x 100.
    // Pressing green as third digit changes that to 475 x 100 = 47500, shown as "47.5" K. The
    // slices compared before and after hold the four-band labels, which must stay put.
    void third_digit_changes_only_the_five_band_part_and_row() {
        Calc c("resistor4faixas");
        c.press({"amarelo", "roxo1", "verm3"});
        const QStringList before = c.texts(), tints = c.tints();
        c.press({"verde2"});
        const QStringList after = c.texts();
        QCOMPARE(after.mid(0, 2), before.mid(0, 2));  // HBox_textos1
        QCOMPARE(after.mid(4, 3), before.mid(4, 3));  // HBox_result
        QCOMPARE(after[2], QString("475"));
        QCOMPARE(after[7], QString("47.5"));
        QCOMPARE(after[8], QString("K"));
        for (int i = 0; i < 4; ++i) QCOMPARE(c.s->pintura4()->band(i), tints[i]);
        QCOMPARE(c.s->pintura5()->faixa2(), QString("#00fe04"));
    }

    // --- Before any multiplier ---
    void digits_before_any_multiplier_read_zero_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("four bands") << "resistor4faixas" << "";
        QTest::newRow("five bands") << "resistor5Faixas" << "";
        // The inductor's smallest prefix carries its own leading space, and a zero reading falls
        // in that lowest range, so the unit appears even before a multiplier is chosen. On the
        // resistors the lowest range has an empty prefix.
        QTest::newRow("inductor") << "indutores_resist" << " u";
    }
    void digits_before_any_multiplier_read_zero() {
        QFETCH(QString, screen);
        QFETCH(QString, prefix);
        Calc c(screen);
        // A single first digit 4 already reads as 40 and 400 because the bands not yet pressed
        // count as 0. The multiplier is also 0 until one is chosen, so both results are 0.
        c.press({"amarelo"});
        // The first press writes all eight value texts at once; the tolerances stay as they were.
        QCOMPARE(c.texts(), QStringList({"40", "0", "400", "0", "0", prefix, dash, "0", prefix, dash}));
        // The two remaining digits fill in 47 and 470, yet both results stay at 0: digits alone do
        // not bring in a multiplier of 1.
        c.press({"roxo1", "preto2"});
        QCOMPARE(c.texts(), QStringList({"47", "0", "470", "0", "0", prefix, dash, "0", prefix, dash}));
        QVERIFY(c.s->tem_valor());
    }

    // --- Tolerance ---
    void tolerance_writes_both_rows_and_nothing_else_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tint");
        struct Row {
            const char *button, *text, *tint;
        };
        // Resistor tolerance texts begin with a space and the inductor's do not, so the two tables
        // cannot be merged even where colour and percentage agree. White here is "branco4",
        // without the "_t" used by the digit buttons.
        const Row resistor_rows[] = {{"marron4", " 1", "#60282f"},  {"verm4", " 2", "#d70a0a"},
                                     {"dourado4", " 5", "#afb32c"}, {"prata4", " 10", "#a9b2b2"},
                                     {"branco4", " 20", "#fcfdfd"}};
        // The inductor accepts three more colours than the resistors: black, orange and yellow.
        // Black and white both give 20, so only the tint tells these two rows apart.
        const Row inductor_rows[] = {{"preto4", "20", "#020202"},   {"marron4", "1", "#60282f"},
                                     {"verm4", "2", "#d70a0a"},     {"laranja4", "3", "#fc6002"},
                                     {"amarelo4", "4", "#fef400"},  {"dourado4", "5", "#afb32c"},
                                     {"prata4", "10", "#a9b2b2"},   {"branco4", "20", "#fcfdfd"}};
        for (const QString& screen : resistor_screens)
            for (const Row& r : resistor_rows)
                QTest::addRow("%s %s", qPrintable(screen), r.button) << screen << r.button << r.text << r.tint;
        for (const Row& r : inductor_rows)
            QTest::addRow("indutores_resist %s", r.button) << "indutores_resist" << r.button << r.text << r.tint;
    }
    void tolerance_writes_both_rows_and_nothing_else() {
        QFETCH(QString, screen);
        QFETCH(QString, button);
        QFETCH(QString, text);
        QFETCH(QString, tint);
        Calc c(screen);
        // Before any value: only the two tolerance labels change.
        QStringList expected = c.texts();
        c.press({button});
        // Slots 6 and 9 are the tolerance labels of the two result rows. Comparing the whole list
        // shows that a tolerance alone does not turn the dashes of the value labels into zeros, as
        // a digit press would.
        expected[6] = expected[9] = text;
        QCOMPARE(c.texts(), expected);
        QCOMPARE(c.s->pintura4()->faixa3(), tint);
        QCOMPARE(c.s->pintura5()->faixa4(), tint);
        QVERIFY(!c.s->tem_valor());
        QVERIFY(c.s->tem_tolerancia());
        // After a value: the value texts stay.
        c.press({"verm", "verm1", "laranja3"});
        expected = c.texts();
        // Brown is pressed first so that the button under test has to overwrite another tolerance;
        // pressing it alone would repeat what is already shown. For the brown row itself this is
        // just a second press.
        c.press({"marron4", button});
        QCOMPARE(c.texts(), expected);
    }

    // --- Buttons that do nothing ---
    void buttons_without_a_case_do_nothing_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("button");
        // Each name misses a real button in some way: gold or silver on a digit band, a colour
        // with no tolerance, white with the wrong stem for its band, a suffix past the last band,
        // a capital letter, or no text at all. Matching is therefore exact and case-sensitive.
        const char* everywhere[] = {"cinza3", "branco_t3", "dourado", "prata1", "dourado2", "branco_t4",
                                    "branco3", "branco", "verde4", "azul4", "cinza4", "preto5", "Preto", ""};
        for (const QString& screen : all_screens)
            for (const char* b : everywhere) QTest::addRow("%s '%s'", qPrintable(screen), b) << screen << b;
        // These names are left out of the shared list because the inductor screen does act on
        // them, as multipliers or tolerances.
        for (const QString& screen : resistor_screens)
            for (const char* b : {"dourado3", "prata3", "preto4", "laranja4", "amarelo4"})
                QTest::addRow("%s %s", qPrintable(screen), b) << screen << b;
    }
    void buttons_without_a_case_do_nothing() {
        QFETCH(QString, screen);
        QFETCH(QString, button);
        {
            Calc c(screen);  // on a fresh screen nothing is written at all
            c.press({button});
            // An untouched second screen supplies the reference, so this check does not depend on
            // knowing what the opening labels say.
            Calc fresh(screen);
            QCOMPARE(c.texts(), fresh.texts());
            QCOMPARE(c.tints(), fresh.tints());
            QVERIFY(!c.s->tem_valor());
        }
        Calc c(screen);
        // A complete reading, 47 x 100 at 5 percent, gives the ignored button something to spoil.
        // Here a wrongly accepted name could clear a tint or replace the multiplier, which a blank
        // screen would not reveal.
        c.press({"amarelo", "roxo1", "verm3", "dourado4"});
        const QStringList texts = c.texts(), tints = c.tints(), chosen = c.s->selecao();
        const double m = c.s->multiplicador();
        c.press({button});
        QCOMPARE(c.texts(), texts);
        QCOMPARE(c.tints(), tints);
        QCOMPARE(c.s->selecao(), chosen);
        QCOMPARE(c.s->multiplicador(), m);  // the previous multiplier stays in force
    }

    // --- Every reading, against an independent decimal reckoning ---
    void every_band_combination_reads_exactly_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("multipliers");  // button stem per power of ten, from -2
        QTest::addColumn<QStringList>("prefixes");
        // The index is the power of ten plus 2, so "preto" at index 2 is 10^0 and "roxo" at index
        // 9 is 10^7. The two empty entries hold the places of 10^-2 and 10^-1, which resistors
        // lack; removing them would shift every power.
        const QStringList resistor_m = {"", "", "preto", "marron", "verm", "laranja", "amarelo", "verde", "azul", "roxo"};
        QStringList inductor_m = resistor_m;
        inductor_m[0] = "prata";
        inductor_m[1] = "dourado";
        for (const QString& screen : resistor_screens)
            QTest::newRow(qPrintable(screen)) << screen << resistor_m << QStringList{"", "K", "M"};
        // The prefixes are indexed by range, lowest first. The inductor's third one is a single
        // space and not an empty string, so the comparison is sensitive to it.
        QTest::newRow("indutores_resist") << "indutores_resist" << inductor_m << QStringList{" u", " m", " "};
    }
    void every_band_combination_reads_exactly() {
        QFETCH(QString, screen);
        QFETCH(QStringList, multipliers);
        QFETCH(QStringList, prefixes);
        Calc c(screen);
        // One screen is reused for all powers and digits, so every press must fully replace the
        // one before it. A value left over from an earlier combination would show up as a wrong
        // reading.
        for (int p = 0; p < multipliers.size(); ++p) {
            if (multipliers[p].isEmpty()) continue;
            const int power = p - 2;
            // The multiplier goes first, and its label is checked before the digit loop. In the
            // first pass no digit has been pressed yet, so the label must follow the multiplier
            // button alone.
            c.press({multipliers[p] + "3"});
            QCOMPARE(c.s->HBox_textos1()->res_4faixas3(), shifted("1", power));
            // Splitting d gives the three bands: 475 presses 4, 7 and 5. The four-band row then
            // expects 47 and the five-band row 475, so both rows are checked over their full digit
            // range.
            for (int d = 0; d < 1000; ++d) {
                const int a = d / 100, b = d / 10 % 10, e = d % 10;
                c.press({colours[a].stem, QString(colours[b].stem) + "1", QString(colours[e].stem) + "2"});
                const int rows[2] = {10 * a + b, d};
                Linha_result* results[2] = {c.s->HBox_result(), c.s->HBox_result1()};
                for (int r = 0; r < 2; ++r) {
                    // The value in hundredths of the unit decides the prefix exactly.
                    qint64 hundredths = rows[r];
                    // Starting from whole units, power + 2 factors of ten give hundredths. Since
                    // the lowest power is -2 the count is never negative, and even 47 x 0.01 stays
                    // an integer, 47. The highest case, 999 x 10^7, needs more than 32 bits.
                    for (int i = 0; i < power + 2; ++i) hundredths *= 10;
                    // The limits differ on purpose in kind: below 1000 units is range 0, but
                    // exactly 1000000 units still belongs to range 1. So 10 x 10^5 gives 100000000
                    // hundredths and range 1, while 11 x 10^5 gives 110000000 and range 2.
                    const int range = hundredths < 100000 ? 0 : hundredths <= 100000000 ? 1 : 2;
                    // Each range takes three powers of ten off the number. 10 x 10^5 in range 1
                    // becomes "10" shifted by 2, "1000"; 11 x 10^5 in range 2 becomes "11" shifted
                    // by -1, "1.1".
                    const QString number = shifted(QString::number(rows[r]), power - 3 * range);
                    // A plain comparison would not say which of the thousands of combinations
                    // failed, so the message is built by hand with the digits, the power and both
                    // readings.
                    if (results[r]->res_4faixasres() != number || results[r]->res_4faixamult() != prefixes[range])
                        QFAIL(qPrintable(QString("%1 x 10^%2: %3%4, expected %5%6")
                                             .arg(rows[r])
                                             .arg(power)
                                             .arg(results[r]->res_4faixasres(), results[r]->res_4faixamult(),
                                                  number, prefixes[range])));
                }
            }
        }
    }

    // --- The inductor screen ---
    void inductor_worked_examples_data() {
        QTest::addColumn<QStringList>("bands");
        QTest::addColumn<double>("microhenries");
        QTest::addColumn<QString>("multiplier");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("prefix");
        struct Example {
            const char *d1, *d2, *m;
            double uh;
            const char *multiplier, *number, *prefix;
        };
        // The unit is the microhenry, so thousands read " m" and millions read " ". The upper
        // limit works as on the resistors: 1000000 stays "1000" with " m", and 1100000 moves up to
        // "1.1". Gold and silver give the fractions, 47 x 0.01 = 0.47.
        const Example examples[] = {
            {"amarelo", "roxo", "dourado", 4.7, "0.1", "4.7", " u"},
            {"amarelo", "roxo", "prata", 0.47, "0.01", "0.47", " u"},
            {"marron", "preto", "prata", 0.1, "0.01", "0.1", " u"},
            {"amarelo", "roxo", "preto", 47, "1", "47", " u"},
            {"amarelo", "roxo", "verm", 4700, "100", "4.7", " m"},
            {"marron", "preto", "verde", 1000000, "100000", "1000", " m"},
            {"amarelo", "roxo", "roxo", 470000000, "10000000", "470", " "},
            {"marron", "preto", "verm", 1000, "100", "1", " m"},
            {"marron", "marron", "verde", 1100000, "100000", "1.1", " "},
            {"branco_t", "branco_t", "laranja", 99000, "1000", "99", " m"},
        };
        for (const Example& e : examples)
            QTest::addRow("%s-%s-%s", e.d1, e.d2, e.m)
                << QStringList{digit1(e.d1), digit2(e.d2), mult(e.m)} << e.uh << QString(e.multiplier)
                << QString(e.number) << QString(e.prefix);
    }
    void inductor_worked_examples() {
        QFETCH(QStringList, bands);
        QFETCH(double, microhenries);
        QFETCH(QString, multiplier);
        QFETCH(QString, number);
        QFETCH(QString, prefix);
        Calc c("indutores_resist");
        c.press(bands);
        // Values such as 4.7 have no exact binary form; the fuzzy double comparison of QCOMPARE
        // absorbs that, while the label below must match to the character.
        QCOMPARE(c.s->resultado_calc(), microhenries);
        QCOMPARE(c.s->HBox_textos1()->res_4faixas3(), multiplier);
        QCOMPARE(c.s->HBox_textos2()->res_4faixas3(), multiplier);
        QCOMPARE(c.s->HBox_result()->res_4faixasres(), number);
        QCOMPARE(c.s->HBox_result()->res_4faixamult(), prefix);
        // The multiplier band of both pictures shows the colour.
        QCOMPARE(c.s->pintura4()->faixa2(), c.s->pintura5()->faixa3());
        // Two blank bands would also be equal, so this makes the comparison above count.
        QVERIFY(!c.s->pintura4()->faixa2().isEmpty());
    }

    void inductor_five_band_row_uses_the_same_prefixes() {
        Calc c("indutores_resist");
        // With gold as multiplier the rows give 47 x 0.1 = 4.7 and 470 x 0.1 = 47. Both are below
        // 1000 and so share the lowest prefix.
        c.press({"amarelo", "roxo1", "preto2", "dourado3"});
        QCOMPARE(c.texts().mid(0, 6), QStringList({"47", "0.1", "470", "0.1", "4.7", " u"}));
        QCOMPARE(c.s->HBox_result1()->res_4faixasres(), QString("47"));
        QCOMPARE(c.s->HBox_result1()->res_4faixamult(), QString(" u"));
        QCOMPARE(c.s->pintura5()->faixa3(), QString("#afb32c"));
    }

    // --- Ways back ---
    void ways_back_data() {
        QTest::addColumn<QString>("screen");
        // Despite its name the column holds the id of the screen that the back button should lead
        // to; it is compared with current_id().
        QTest::addColumn<QString>("button");  // "" where the screen has no back button
        QTest::newRow("four bands") << "resistor4faixas" << "resistor";
        QTest::newRow("five bands") << "resistor5Faixas" << "resistor";
        QTest::newRow("inductor") << "indutores_resist" << "";
    }
    void ways_back() {
        QFETCH(QString, screen);
        QFETCH(QString, button);
        {
            Calc c(screen);
            c.nav.back_key();
            c.nav.apply_pending();
            QCOMPARE(c.nav.current_id(), QString("Menu_princ"));
            // The back key has to lead to the menu without also asking the application to quit.
            QVERIFY(!c.nav.quit_requested());
        }
        {
            Calc c(screen);
            c.s->menu_released();
            c.nav.apply_pending();
            QCOMPARE(c.nav.current_id(), QString("Menu_princ"));
        }
        // Every way out gets its own Calc, since the earlier ones have already left the screen.
        // The inductor rows skip this part through their empty id.
        if (!button.isEmpty()) {
            Calc c(screen);
            c.s->voltar_released();
            c.nav.apply_pending();
            QCOMPARE(c.nav.current_id(), button);
        }
    }

    void reopening_starts_again_from_nothing_data() { add_screens(); }
    void reopening_starts_again_from_nothing() {
        QFETCH(QString, screen);
        Calc c(screen);
        const QStringList texts = c.texts();
        c.press({"azul", "cinza1", "preto2", "laranja3", "prata4"});
        // Guards the later comparison: if the presses had changed nothing, equal texts after
        // reopening would prove nothing.
        QVERIFY(c.texts() != texts);
        c.open("Menu_princ");
        // Counted after the menu has opened, so a banner requested by the menu is not mistaken for
        // one from the screen. Only the increase of one on reopening matters.
        const int banners = c.ads.banners;
        c.open(screen);
        // The pointer stored at construction belongs to the first opening, so the current screen
        // is looked up again before any label is read.
        c.s = c.screen<resistor>();
        QCOMPARE(c.texts(), texts);
        QCOMPARE(c.tints(), QStringList(9, QString()));
        QCOMPARE(c.s->digito1() + c.s->digito2() + c.s->digito3(), 0);
        QCOMPARE(c.ads.banners, banners + 1);
    }

    // --- The buttons the layout draws ---
    void button_table_matches_the_bands_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("multiplier");
        QTest::addColumn<QStringList>("tolerance");
        const QStringList digits = {"preto", "marron", "verm", "laranja", "amarelo",
                                    "verde", "azul", "roxo", "cinza", "branco_t"};
        // All ten colours are expected on the multiplier band, including grey and white, which are
        // drawn although they have no effect. Names are compared in order, so the order of the
        // digits list matters.
        QStringList m;
        for (const QString& d : digits) m << d + "3";
        for (const QString& screen : resistor_screens)
            QTest::newRow(qPrintable(screen))
                << screen << m << QStringList{"marron4", "verm4", "branco4", "dourado4", "prata4"};
        QTest::newRow("indutores_resist")
            << "indutores_resist" << (m + QStringList{"dourado3", "prata3"})
            << QStringList{"preto4", "marron4", "verm4", "laranja4", "amarelo4", "branco4", "dourado4", "prata4"};
    }
    void button_table_matches_the_bands() {
        QFETCH(QString, screen);
        QFETCH(QStringList, multiplier);
        QFETCH(QStringList, tolerance);
        Calc c(screen);
        QStringList by_band[5];
        std::set<QString> names, inactive;
        for (const QVariant& v : c.s->botoes()) {
            const QVariantMap b = v.toMap();
            const QString name = b["name"].toString();
            // insert() reports false for a name already present, so a button listed twice fails
            // here and is named in the message.
            QVERIFY2(names.insert(name).second, qPrintable(name));
            by_band[b["faixa"].toInt()] << name;
            QVERIFY(!b["legenda"].toString().isEmpty());
            QVERIFY(!b["nome_cor"].toString().isEmpty());
            if (!b["ativo"].toBool()) inactive.insert(name);
            // A button with a case changes something when pressed; one without changes nothing.
            Calc probe(screen);
            const QStringList tints = probe.tints();
            probe.press({name});
            // Ties the drawn state to the behaviour in both directions: an active button must
            // alter some band, and an inactive one must alter none. Black passes as active because
            // its tint is a colour and not an empty string.
            QCOMPARE(probe.tints() != tints, b["ativo"].toBool());
        }
        // QCOMPARE leaves the test on a mismatch, so the loop below is reached only when band 0
        // has its ten names to index.
        QCOMPARE(by_band[0].size(), 10);
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(by_band[1][i], by_band[0][i] + "1");
            QCOMPARE(by_band[2][i], by_band[0][i] + "2");
        }
        QCOMPARE(by_band[3], multiplier);
        QCOMPARE(by_band[4], tolerance);
        // The same two names must be inactive on all three screens; gold and silver multipliers do
        // not appear here because the resistor tables do not list them at all.
        QCOMPARE(inactive, (std::set<QString>{"cinza3", "branco_t3"}));
    }

    void button_captions_say_the_value_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::newRow("digit") << "resistor4faixas" << "amarelo1" << "4";
        // Captions shorten the multiplier with K and M, 1000 to 1K and 10000000 to 10M, whereas
        // the label beside the digits writes it out in full. The escapes are the multiplication
        // sign, the dash and the plus-minus sign.
        QTest::newRow("multiplier") << "resistor4faixas" << "laranja3" << "\u00d71K";
        QTest::newRow("big multiplier") << "resistor5Faixas" << "roxo3" << "\u00d710M";
        QTest::newRow("no multiplier") << "resistor4faixas" << "cinza3" << "\u2014";
        QTest::newRow("tolerance") << "resistor4faixas" << "dourado4" << "\u00b15%";
        QTest::newRow("inductor gold") << "indutores_resist" << "dourado3" << "\u00d70.1";
        QTest::newRow("inductor silver") << "indutores_resist" << "prata3" << "\u00d70.01";
        QTest::newRow("inductor black tolerance") << "indutores_resist" << "preto4" << "\u00b120%";
    }
    void button_captions_say_the_value() {
        QFETCH(QString, screen);
        QFETCH(QString, button);
        QFETCH(QString, caption);
        Calc c(screen);
        for (const QVariant& v : c.s->botoes())
            if (v.toMap()["name"].toString() == button) {
                QCOMPARE(v.toMap()["legenda"].toString(), caption);
                return;
            }
        // Reached only when no button has the requested name, so a misspelt row fails instead of
        // passing without a check.
        QFAIL("no such button");
    }
};

// The guiless form starts a QCoreApplication, so the tests need no display. The class is declared
// in a .cpp file, which is why the generated .moc must be included after it.
QTEST_GUILESS_MAIN(Test_calculators)
#include "test_calculators.moc"
