// The typed-number calculators: the LED resistor, the Zener regulator and the formulas screen.
#include "support/catalogo.h"
#include "calculators/Formula.h"
#include "calculators/Led_calculos.h"
#include "calculators/diodos_zener_calc.h"
#include "platform/numbers.h"
#include "platform/settings.h"
#include "support/fixture.h"

#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Opens the screen named by id and keeps a typed pointer to it, so a test can call the handlers of
// T directly instead of going through the interface. The language is set before the screen opens,
// so whatever the screen reads while opening already sees it. The services used by the tests (nav,
// translator, ads, browser) come from Fixture.
template <class T>
struct Tela : Fixture {
    // Belongs to the screen opened by the constructor. Tests that open a screen again fetch the
    // new one with screen<T>() instead of reusing this pointer.
    T* s = nullptr;
    explicit Tela(const QString& id, const QString& idioma = QStringLiteral("en")) {
        nav.set_auto_quit(false);  // as once the main menu has opened
        translator.set_locale(idioma);
        open(id);
        s = screen<T>();
        QVERIFY(s);
    }
    // Types by field name, replacing the text that field held; results are then read after the
    // matching button handler is called.
    void digita(const QString& campo, const QString& texto) { s->campo_text_changed(campo, texto); }
    // The screen the last request leads to.
    QString destino() {
        // A way-out handler only files a request; the current id is meaningful for the test once
        // the pending request has been applied.
        nav.apply_pending();
        return nav.current_id();
    }
};

// The order here is the order of the "textos" columns below, so the two lists compare as a whole;
// Rs is at index 4, which one test reads on its own.
QStringList zener_textos(diodo_zener_calc* s) {
    return {s->izmax_data(), s->izmin_data(), s->Rzmin_data(), s->Rzmax_data(), s->Rs_data()};
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name without the suffix. Rename the two together, or the test loses its rows.
// Rows share no screen: each test body builds its own Tela.
class Test_calculos : public QObject {
    Q_OBJECT
private slots:
    // --- LED series resistor ---
    // A supply at or below the LED's 2 V leaves no resistor to write: a message, never "-200 Ohm"
    // (written "" in the table).
    void led_worked_examples_data() {
        // The results follow (supply - 2 V) / 10 mA: for 5 V, 3 / 0.01 = 300 Ohm.
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("res");
        QTest::newRow("5 V") << "5" << "300 Ohm";
        QTest::newRow("9 V") << "9" << "700 Ohm";
        // In binary floating point 3.3 - 2 is not exactly 1.3, so the written value has to be
        // rounded to give 130 and not a long tail of digits.
        QTest::newRow("3.3 V hides the residue") << "3.3" << "130 Ohm";
        QTest::newRow("12 V is one kilo-ohm") << "12" << "1 KOhm";
        QTest::newRow("24 V") << "24" << "2.2 KOhm";
        // The change of unit comes before 1000: (11.995 - 2) / 0.01 = 999.5 is written as 0.9995
        // KOhm, while the 999 of the next row stays in ohms. Both rows are needed to pin that
        // edge.
        QTest::newRow("999.5 ohms already in kilo-ohms") << "11.995" << "0.9995 KOhm";
        QTest::newRow("999 ohms still in ohms") << "11.99" << "999 Ohm";
        QTest::newRow("just above 2 V") << "2.01" << "1 Ohm";
        QTest::newRow("2 V") << "2" << "";
        QTest::newRow("1.5 V") << "1.5" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("no number") << "abc" << "";
        QTest::newRow("negative") << "-5" << "";
        // Reading stops at the first character that cannot belong to the number, so "9V" counts as
        // 9 and gives (9 - 2) / 0.01 = 700 Ohm.
        QTest::newRow("unit typed after") << "9V" << "700 Ohm";
        QTest::newRow("a keypad's comma in English") << "3,3" << "130 Ohm";
        // Cutting the text at the comma would read 4 and give 200 Ohm; 250 Ohm shows that the
        // decimal part was used.
        QTest::newRow("4,5 is not 4") << "4,5" << "250 Ohm";
        QTest::newRow("comma, 1.99 V") << "1,99" << "";
    }
    void led_worked_examples() {
        QFETCH(QString, digitado);
        QFETCH(QString, res);
        Tela<Led_calculos> t(QStringLiteral("Led_calculos"));
        t.digita(QStringLiteral("vcc"), digitado);
        // Looked up after t is built, because its constructor sets the language in which the
        // message is written.
        const QString esperado = res.isEmpty() ? qtTrId("led_calc_fonte_baixa") : res;
        t.s->calculo_released();
        QCOMPARE(t.s->res(), esperado);
        // The flag and the text must agree: aviso() is true exactly for the rows that expect the
        // message.
        QCOMPARE(t.s->aviso(), res.isEmpty());
        t.s->calculo_released();  // again: the same, nothing accumulates
        QCOMPARE(t.s->res(), esperado);
        // A resistance follows a message, and the message goes.
        t.digita(QStringLiteral("vcc"), QStringLiteral("5"));
        t.s->calculo_released();
        QCOMPARE(t.s->res(), QString("300 Ohm"));
        QVERIFY(!t.s->aviso());
    }

    // --- Zener regulator ---
    void zener_worked_examples_data() {
        // With the supply above the Zener voltage: izmax = Pz / Vz, izmin is a tenth of it, Rzmin
        // = (Vcc - Vz) / izmax, Rzmax = (Vcc - Vz) / izmin, and Rs is the mean of the two
        // resistances. For 1 W, 12 V and 24 V: 1 / 12 = 0.083333 A, 12 / 0.083333 = 144 Ohm, 1440
        // Ohm, and (144 + 1440) / 2 = 792 Ohm.
        QTest::addColumn<QStringList>("campos");  // Pz, Vz, Vcc as typed
        QTest::addColumn<QStringList>("textos");  // izmax, izmin, Rzmin, Rzmax, Rs; none with a message
        QTest::addColumn<QString>("aviso");       // the message's key, "" for none
        // Currents are rounded to six decimals and trailing zeros are dropped: 0.5 / 5.1 gives
        // 0.098039 A, and 6.9 / 0.0980392 gives 70.38 Ohm. The resistances come from the unrounded
        // current.
        QTest::newRow("0.5 W 5.1 V from 12 V") << QStringList{"0.5", "5.1", "12"}
                                               << QStringList{"0.098039 A", "0.009804 A", "70.38 Ohm", "703.8 Ohm",
                                                              "387.09 Ohm"} << "";
        QTest::newRow("1 W 12 V from 24 V") << QStringList{"1", "12", "24"}
                                            << QStringList{"0.083333 A", "0.008333 A", "144 Ohm", "1440 Ohm", "792 Ohm"} << "";
        QTest::newRow("1 W 4.7 V from 9 V") << QStringList{"1", "4.7", "9"}
                                            << QStringList{"0.212766 A", "0.021277 A", "20.21 Ohm", "202.1 Ohm",
                                                           "111.155 Ohm"} << "";
        // No regulation is possible: a message, never "-18 Ohm" or "0 Ohm".
        const QStringList nada(5, QString());
        QTest::newRow("supply below the Zener") << QStringList{"1", "6", "3"} << nada << "zener_fonte_baixa";
        // Equality counts as too low: with no voltage left over the resistor, Vcc - Vz is 0 and so
        // would be the resistances.
        QTest::newRow("supply equal to the Zener") << QStringList{"1", "6", "6"} << nada << "zener_fonte_baixa";
        // A negative supply is reported as a supply that is too low; the message about negative
        // values is for the rating and the Zener voltage.
        QTest::newRow("negative supply") << QStringList{"1", "6", "-12"} << nada << "zener_fonte_baixa";
        QTest::newRow("negative rating") << QStringList{"-1", "5.1", "12"} << nada << "zener_negativo";
        QTest::newRow("negative Zener voltage") << QStringList{"1", "-5", "12"} << nada << "zener_negativo";
        // Once "-∞ Ohm", "— Ohm" and "-∞ A" from a division by zero.
        QTest::newRow("0 W, supply below") << QStringList{"0", "12", "5"} << nada << "zener_fonte_baixa";
        QTest::newRow("0 W, supply equal") << QStringList{"0", "5", "5"} << nada << "zener_fonte_baixa";
        // The sign of the rating is checked before the division, so -1 / 0 gives the message and
        // no infinite current.
        QTest::newRow("negative rating, 0 V") << QStringList{"-1", "0", "5"} << nada << "zener_negativo";
        // A lone space is not empty and reads 0: the rating of 0 W leaves no current.
        QTest::newRow("space as the rating") << QStringList{" ", "5", "12"}
                                             << QStringList{"0 A", "0 A", "\u221e Ohm", "\u221e Ohm", "\u221e Ohm"}
                                             << "";
        // The same numbers as the first row typed with commas, so the five texts must match it
        // exactly.
        QTest::newRow("a keypad's commas in English") << QStringList{"0,5", "5,1", "12"}
                                                      << QStringList{"0.098039 A", "0.009804 A", "70.38 Ohm",
                                                                     "703.8 Ohm", "387.09 Ohm"}
                                                      << "";
    }
    void zener_worked_examples() {
        QFETCH(QStringList, campos);
        QFETCH(QStringList, textos);
        QFETCH(QString, aviso);
        Tela<diodo_zener_calc> t(QStringLiteral("diodos_zener_calc"));
        // Results of an earlier press, which a message must not leave standing.
        t.digita("Pz", "1");
        // 1 W, 12 V and 24 V give an Rs of 792 Ohm, which no row with a message may still show
        // after the second press.
        t.digita("Vz", "12");
        t.digita("Vcc", "24");
        t.s->result_2_released();
        QCOMPARE(t.s->Rs_data(), QString("792 Ohm"));
        t.digita("Pz", campos[0]);
        t.digita("Vz", campos[1]);
        t.digita("Vcc", campos[2]);
        t.s->result_2_released();
        QCOMPARE(zener_textos(t.s), textos);
        // The table holds the message's key and not its text, because the _data slot runs before
        // the test body has built a Tela and set the language.
        QCOMPARE(t.s->aviso(), aviso.isEmpty() ? QString() : qtTrId(aviso.toUtf8().constData()));
    }

    // Typing 0 for the Zener voltage or the rating: "∞" where the result grows without bound,
    // "—" where it has no value, each with its unit; never "inf", "nan" or "?".
    void zener_division_by_zero_data() {
        QTest::addColumn<QStringList>("campos");
        QTest::addColumn<QStringList>("textos");
        const QString inf = QStringLiteral("\u221e"), nada = QStringLiteral("\u2014");
        // 1 / 0 makes both currents infinite, and 12 V divided by an infinite current makes the
        // resistances 0.
        QTest::newRow("0 V Zener") << QStringList{"1", "0", "12"}
                                   << QStringList{inf + " A", inf + " A", "0 Ohm", "0 Ohm", "0 Ohm"};
        // 0 / 0 has no value at all, and everything computed from it inherits that, so each of the
        // five results shows the dash.
        QTest::newRow("0 W and 0 V") << QStringList{"0", "0", "12"}
                                     << QStringList{nada + " A", nada + " A", nada + " Ohm", nada + " Ohm", nada + " Ohm"};
        // 0 / 5.1 is an exact 0 A; the 6.9 V left over divided by it grows without bound.
        QTest::newRow("0 W") << QStringList{"0", "5.1", "12"}
                             << QStringList{"0 A", "0 A", inf + " Ohm", inf + " Ohm", inf + " Ohm"};
    }
    void zener_division_by_zero() {
        QFETCH(QStringList, campos);
        QFETCH(QStringList, textos);
        Tela<diodo_zener_calc> t(QStringLiteral("diodos_zener_calc"));
        t.digita("Pz", campos[0]);
        t.digita("Vz", campos[1]);
        t.digita("Vcc", campos[2]);
        t.s->result_2_released();
        const QStringList got = zener_textos(t.s);
        QCOMPARE(got, textos);
        for (const QString& s : got) {
            // Prints the offending text on failure. The search is for the lowercase spellings that
            // a number formatter would give for values that are not finite.
            QVERIFY2(!s.contains("inf") && !s.contains("nan") && !s.contains('?'), qPrintable(s));
        }
    }

    // A missing input cancels the whole calculation: no result is cleared and none is partly
    // rewritten.
    void zener_empty_field_leaves_every_result() {
        Tela<diodo_zener_calc> t(QStringLiteral("diodos_zener_calc"));
        t.digita("Pz", "1");
        t.digita("Vz", "12");
        t.digita("Vcc", "24");
        t.s->result_2_released();
        const QStringList antes = zener_textos(t.s);
        QCOMPARE(antes[4], QString("792 Ohm"));
        for (const char* campo : {"Pz", "Vz", "Vcc"}) {
            // Every round first fills in a different, complete set of values and then empties one
            // field. Had the handler calculated anyway, the texts would differ from those in
            // antes, whose Rs is 792 Ohm, so an unchanged list proves that it stopped.
            t.digita("Pz", "0.5");
            t.digita("Vz", "5.1");
            t.digita("Vcc", "12");
            t.digita(campo, "");
            t.s->result_2_released();
            QCOMPARE(zener_textos(t.s), antes);
        }
        // Before any typing every field is empty: nothing is written.
        t.open(QStringLiteral("diodos_zener_calc"));
        // Fetched again, since t.s was taken from the screen that was open before.
        auto* novo = t.screen<diodo_zener_calc>();
        novo->result_2_released();
        QCOMPARE(zener_textos(novo), QStringList(5, QString()));
    }

    void zener_opening_overlay_and_ways_out() {
        Tela<diodo_zener_calc> t(QStringLiteral("diodos_zener_calc"));
        QCOMPARE(t.s->explicacao(), qtTrId("Code"));
        QCOMPARE(t.ads.banners, 1);
        // Opening plays nothing, so the log checked after the overlay holds just the two overlay
        // animations, in the order in which they were asked for.
        QCOMPARE(t.s->anim()->animation_log(), QString());
        t.s->Formulas_released();
        t.s->fechar_video_released();
        QCOMPARE(t.s->anim()->animation_log(), QString("video_in,video_out"));
        // Pointers to the handlers paired with the id each must lead to, so that a new way out
        // needs only one more row.
        const QList<std::pair<void (diodo_zener_calc::*)(), QString>> saidas = {
            {&diodo_zener_calc::medicoes_released, "medicoes_diodo"},
            {&diodo_zener_calc::animacao_released, "diodo_anim"},
            {&diodo_zener_calc::voltar_released, "diodos_zener"},
            {&diodo_zener_calc::menu_released, "Menu_princ"},
        };
        for (const auto& [handler, alvo] : saidas) {
            // The previous handler has already led away from the calculator, so it is opened again
            // before each way out is tried.
            t.open(QStringLiteral("diodos_zener_calc"));
            (t.screen<diodo_zener_calc>()->*handler)();
            QCOMPARE(t.destino(), alvo);
        }
        t.open(QStringLiteral("diodos_zener_calc"));
        // The back key has a destination of its own, Menu_2, which differs from that of the four
        // buttons above.
        t.nav.back_key();
        QCOMPARE(t.destino(), QString("Menu_2"));
    }

    // --- Decimal comma ---
    void decimal_comma_in_the_learners_language_data() {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("vcc");
        QTest::addColumn<QString>("res");
        for (const char* l : {"pt", "fr_FR", "it_IT", "es_MX", "pl_PL"}) {
            QTest::addRow("%s comma", l) << l << "3,3" << "130 Ohm";
            QTest::addRow("%s point", l) << l << "3.3" << "130 Ohm";
            // In these languages the comma is the decimal mark and a second mark ends the number:
            // "12,5.5" reads as 12.5, so (12.5 - 2) / 0.01 = 1050, written as 1.05 KOhm.
            QTest::addRow("%s second mark ends it", l) << l << "12,5.5" << "1.05 KOhm";
        }
        QTest::newRow("en point") << "en" << "3.3" << "130 Ohm";
        QTest::newRow("en comma between digits") << "en" << "3,3" << "130 Ohm";
        // English takes a comma as a decimal mark only when the text has no point. Here there is
        // one, so reading stops at the comma: 12 gives 1000 ohms, or 1 KOhm.
        QTest::newRow("en comma with a point is no decimal sign") << "en" << "12,5.5" << "1 KOhm";
    }
    void decimal_comma_in_the_learners_language() {
        QFETCH(QString, idioma);
        QFETCH(QString, vcc);
        QFETCH(QString, res);
        Tela<Led_calculos> t(QStringLiteral("Led_calculos"), idioma);
        t.digita("vcc", vcc);
        t.s->calculo_released();
        QCOMPARE(t.s->res(), res);
        // Tells how the fields read a number and not how texts write one, so it is true for es_MX
        // as well.
        QCOMPARE(t.s->virgula(), idioma != "en");
    }

    // Mexico writes a decimal point: its fields still take "3,3", but the pages and texts write 3.3.
    void mexican_spanish_reads_a_comma_and_writes_a_point_data() {
        // Two separate flags are told apart here: virgula() for reading what is typed and
        // virgula_escrita() for writing. They differ for es_MX alone among these rows.
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<bool>("escreve_virgula");
        QTest::newRow("es_MX") << "es_MX" << false;
        QTest::newRow("pt") << "pt" << true;
        QTest::newRow("pl_PL") << "pl_PL" << true;
        QTest::newRow("en") << "en" << false;
    }
    void mexican_spanish_reads_a_comma_and_writes_a_point() {
        QFETCH(QString, idioma);
        QFETCH(bool, escreve_virgula);
        Tela<Formulas> f(QStringLiteral("Formula"), idioma);
        QCOMPARE(f.s->virgula_escrita(), escreve_virgula);
        QCOMPARE(f.s->virgula(), idioma != "en");
        f.digita("R1s", "3,3");
        f.s->calcular_Rs_released();
        // Calculated results use a point whatever the language, even where virgula_escrita() is
        // true, so one expected text serves all the rows.
        QCOMPARE(f.s->resistencia_ser(), QString("3.3 Ohm"));
    }
    // No catalogue text of a point-writing language writes a decimal comma; the comma languages
    // do write some, so the check has something to find.
    void catalogue_texts_write_the_languages_decimal_sign_data() {
        QTest::addColumn<QString>("idioma");
        for (const char* l : {"en", "pt", "fr_FR", "it_IT", "es_MX", "pl_PL"}) QTest::newRow(l) << l;
    }
    void catalogue_texts_write_the_languages_decimal_sign() {
        QFETCH(QString, idioma);
        // Reads the catalogue's source from the project tree, so the check covers each translation
        // as written there and needs no screen or loaded translator.
        QFile file(QStringLiteral(BANCADA_SOURCE_DIR "/i18n/app_%1.ts").arg(idioma));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // A comma directly between two digits. A list such as "1, 2" does not match because of the
        // space, but a thousands comma as in "1,000" would.
        static const QRegularExpression virgula_decimal(QStringLiteral("\\d,\\d"));
        QXmlStreamReader xml(&file);
        // Holds the id of the latest message element, so a failure can name the entry that its
        // translation belongs to.
        QString id;
        int com_virgula = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement()) continue;
            if (xml.name() == QLatin1String("message")) id = xml.attributes().value(QLatin1String("id")).toString();
            if (xml.name() != QLatin1String("translation")) continue;
            // Also moves the reader to the end of the element. A child element inside a
            // translation raises a reader error here, which ends the loop and is caught by
            // hasError() below.
            const QString texto = xml.readElementText();
            if (!texto.contains(virgula_decimal)) continue;
            ++com_virgula;
            QVERIFY2(writes_decimal_comma(idioma), qPrintable(id + QStringLiteral(": ") + texto));
        }
        // atEnd() is true after an error too, so without this check a malformed catalogue would
        // stop the loop early and pass with its remaining texts unread.
        QVERIFY(!xml.hasError());
        if (writes_decimal_comma(idioma)) QVERIFY(com_virgula > 0);
    }

    // The messages written instead of a result, in every catalogue: a text of the language's own
    // (not the English one), with the limit it names, and no negative number.
    void messages_instead_of_a_result_in_every_language_data() {
        QTest::addColumn<QString>("idioma");
        for (const char* l : {"en", "pt", "fr_FR", "it_IT", "es_MX", "pl_PL"}) QTest::newRow(l) << l;
    }
    void messages_instead_of_a_result_in_every_language() {
        QFETCH(QString, idioma);
        auto textos = [](const QString& l) {
            return le_catalogo(QStringLiteral(BANCADA_SOURCE_DIR "/i18n/app_%1.ts").arg(l));
        };
        // The English texts are loaded beside the tested language's, to show up an entry that was
        // left untranslated.
        const QHash<QString, QString> t = textos(idioma), en = textos(QStringLiteral("en"));
        // Each key is paired with the text its message must contain in every language, such as the
        // "2 V" limit of the LED.
        const QList<std::pair<const char*, const char*>> mensagens = {
            {"led_calc_fonte_baixa", "2 V"}, {"zener_fonte_baixa", "Zener"}, {"zener_negativo", "Zener"},
            {"resistencia_negativa", ""}};
        for (const auto& [chave, limite] : mensagens) {
            const QString m = t.value(QString::fromLatin1(chave));
            // value() gives an empty string for an absent key, so this catches both a missing
            // entry and a blank one.
            QVERIFY2(!m.trimmed().isEmpty(), chave);
            QVERIFY2(m.contains(QString::fromLatin1(limite)), qPrintable(m));
            // Also finds a minus sign separated from its digit by spaces, as in "- 5".
            QVERIFY2(!m.contains(QRegularExpression(QStringLiteral("-\\s*\\d"))), qPrintable(m));
            // English is left out because it would be compared with itself.
            if (idioma != "en") QVERIFY2(m != en.value(QString::fromLatin1(chave)), qPrintable(m));
        }
    }

    // The comma rule holds for each field and not just for the LED supply: the Zener values equal
    // those of the 0.5 W row, and Polish accepts a comma in one field and a point in the next, 4.7
    // + 0.3 = 5.
    void decimal_comma_in_zener_and_series_fields() {
        Tela<diodo_zener_calc> z(QStringLiteral("diodos_zener_calc"), "fr_FR");
        z.digita("Pz", "0,5");
        z.digita("Vz", "5,1");
        z.digita("Vcc", "12");
        z.s->result_2_released();
        QCOMPARE(z.s->Rs_data(), QString("387.09 Ohm"));
        Tela<Formulas> f(QStringLiteral("Formula"), "pl_PL");
        f.digita("R1s", "4,7");
        f.digita("R2s", "0.3");
        f.s->calcular_Rs_released();
        QCOMPARE(f.s->resistencia_ser(), QString("5 Ohm"));
        f.digita("Rp1", "0,5");
        // With a single field filled in, the parallel result is that resistor itself; the blank
        // fields are not taken as 0 Ohm.
        f.s->calcular_Rp_released();
        QCOMPARE(f.s->resistencia_p(), QString("0.5 Ohm"));
    }

    // --- Formulas: SMD codes ---
    void smd_worked_examples_data() {
        // The last digit is the power of ten and the ones before it are the value: "472" is 47 *
        // 10^2 = 4700, written as 4.7 KOhm, and "4701" is 470 * 10^1. Underlined, the digits are
        // read as a plain number of ohms with no multiplier.
        QTest::addColumn<QStringList>("digitos");
        QTest::addColumn<bool>("sublinhado");
        QTest::addColumn<QString>("resultado");
        QTest::newRow("472") << QStringList{"4", "7", "2"} << false << "4.7 KOhm";
        QTest::newRow("103") << QStringList{"1", "0", "3"} << false << "10 KOhm";
        QTest::newRow("105 is exactly one mega-ohm") << QStringList{"1", "0", "5"} << false << "1 MOhm";
        QTest::newRow("106") << QStringList{"1", "0", "6"} << false << "10 MOhm";
        QTest::newRow("470") << QStringList{"4", "7", "0"} << false << "47 Ohm";
        QTest::newRow("221") << QStringList{"2", "2", "1"} << false << "220 Ohm";
        // 99 * 10^9 ohms does not fit in a 32-bit integer. MOhm is the largest unit written, so
        // the number in front of it grows to 99000.
        QTest::newRow("999") << QStringList{"9", "9", "9"} << false << "99000 MOhm";
        QTest::newRow("472 underlined") << QStringList{"4", "7", "2"} << true << "472 Ohm";
        // A field is not limited to one digit: 12 in the first place and 0 in the second make 120,
        // times 10^1 = 1200 ohms.
        QTest::newRow("several digits in one field") << QStringList{"12", "0", "1"} << false << "1.2 KOhm";
        QTest::newRow("empty fields read 0") << QStringList{"", "", ""} << false << "0 Ohm";
        QTest::newRow("4701") << QStringList{"4", "7", "0", "1"} << false << "4.7 KOhm";
        QTest::newRow("1002") << QStringList{"1", "0", "0", "2"} << false << "10 KOhm";
        QTest::newRow("4750") << QStringList{"4", "7", "5", "0"} << false << "475 Ohm";
        QTest::newRow("9999") << QStringList{"9", "9", "9", "9"} << false << "999000 MOhm";
        QTest::newRow("4701 underlined") << QStringList{"4", "7", "0", "1"} << true << "4701 Ohm";
        // An underlined code stays in ohms even from 1000 upwards, where the other results change
        // to KOhm.
        QTest::newRow("9999 underlined never scales") << QStringList{"9", "9", "9", "9"} << true << "9999 Ohm";
    }
    void smd_worked_examples() {
        QFETCH(QStringList, digitos);
        QFETCH(bool, sublinhado);
        QFETCH(QString, resultado);
        Tela<Formulas> t(QStringLiteral("Formula"));
        const int n = int(digitos.size());
        // Field names are dig_<position>_<number of digits>, so the size of the row also chooses
        // between the three-digit and the four-digit page.
        for (int i = 0; i < n; ++i) t.digita(QStringLiteral("dig_%1_%2").arg(i + 1).arg(n), digitos[i]);
        if (n == 3) {
            if (sublinhado) t.s->sublinhado_toggled(true);
            t.s->calcular_released();
            QCOMPARE(t.s->resistencia(), resultado);
            QCOMPARE(t.s->resistencia_4d(), QString());  // the other page keeps its label
        } else {
            if (sublinhado) t.s->sublinhado2_toggled(true);
            t.s->calcular_4d_released();
            QCOMPARE(t.s->resistencia_4d(), resultado);
            QCOMPARE(t.s->resistencia(), QString());
        }
    }

    void smd_underline_box_recomputes_at_once() {
        Tela<Formulas> t(QStringLiteral("Formula"));
        t.digita("dig_1_3", "4");
        t.digita("dig_2_3", "7");
        t.digita("dig_3_3", "2");
        // Toggling computes by itself, even to the state the box already had; calcular_released()
        // is deliberately not called anywhere in this test.
        t.s->sublinhado_toggled(false);
        QCOMPARE(t.s->resistencia(), QString("4.7 KOhm"));
        t.s->sublinhado_toggled(true);
        QVERIFY(t.s->sublinhado());
        QCOMPARE(t.s->resistencia(), QString("472 Ohm"));
        t.s->sublinhado_toggled(false);
        QCOMPARE(t.s->resistencia(), QString("4.7 KOhm"));
        t.digita("dig_1_4", "9");
        t.digita("dig_2_4", "9");
        t.digita("dig_3_4", "9");
        t.digita("dig_4_4", "9");
        t.s->sublinhado2_toggled(true);
        QCOMPARE(t.s->resistencia_4d(), QString("9999 Ohm"));
        // The four-digit box writes its own label only; the three-digit result stays as it was.
        QCOMPARE(t.s->resistencia(), QString("4.7 KOhm"));
    }

    void smd_multiplier_outside_0_to_9_leaves_the_label_data() {
        QTest::addColumn<QString>("multiplicador");
        QTest::addColumn<bool>("sublinhado");
        QTest::newRow("10") << "10" << false;
        QTest::newRow("-1") << "-1" << false;
        // The range is checked even when the code is underlined and the multiplier would not be
        // applied.
        QTest::newRow("10 underlined") << "10" << true;
        // Thirty nines overflow every built-in integer type in common use, so the text must be
        // rejected as out of range and not wrapped into a small digit.
        QTest::newRow("huge") << QString(30, '9') << false;
    }
    void smd_multiplier_outside_0_to_9_leaves_the_label() {
        QFETCH(QString, multiplicador);
        QFETCH(bool, sublinhado);
        Tela<Formulas> t(QStringLiteral("Formula"));
        // Fills both pages with ones: 11 * 10^1 = 110 Ohm and 111 * 10^1 = 1.11 KOhm, the labels
        // that must survive below.
        for (const QString& n : {"3", "4"}) {
            for (int i = 1; i <= n.toInt(); ++i) t.digita(QStringLiteral("dig_%1_%2").arg(i).arg(n), "1");
        }
        t.s->calcular_released();
        t.s->calcular_4d_released();
        QCOMPARE(t.s->resistencia(), QString("110 Ohm"));
        QCOMPARE(t.s->resistencia_4d(), QString("1.11 KOhm"));
        t.digita("dig_3_3", multiplicador);
        t.digita("dig_4_4", multiplicador);
        // The boxes recompute at once, so the refusal is tried by this path as well as by the two
        // buttons that follow.
        t.s->sublinhado_toggled(sublinhado);
        t.s->sublinhado2_toggled(sublinhado);
        t.s->calcular_released();
        t.s->calcular_4d_released();
        QCOMPARE(t.s->resistencia(), QString("110 Ohm"));
        QCOMPARE(t.s->resistencia_4d(), QString("1.11 KOhm"));
    }

    // --- Formulas: series and parallel ---
    void series_and_parallel_data() {
        // Series is the sum; parallel is the inverse of the sum of the inverses. For 100 and 220:
        // 320 Ohm, and 22000 / 320 = 68.75 Ohm. The unit is chosen for each result on its own, so
        // 1000 and 2200 give 3.2 KOhm in series but 687.5 Ohm in parallel.
        QTest::addColumn<QStringList>("valores");
        QTest::addColumn<QString>("serie");
        QTest::addColumn<QString>("paralelo");  // "" : unchanged; "aviso": the message, in both
        QTest::newRow("100 and 220") << QStringList{"100", "220"} << "320 Ohm" << "68.75 Ohm";
        QTest::newRow("1000 and 2200") << QStringList{"1000", "2200"} << "3.2 KOhm" << "687.5 Ohm";
        QTest::newRow("470000 and 530000") << QStringList{"470000", "530000"} << "1 MOhm" << "249.1 KOhm";
        QTest::newRow("three of 100") << QStringList{"100", "100", "100"} << "300 Ohm" << "33.333333 Ohm";
        QTest::newRow("1000 and 1000") << QStringList{"1000", "1000"} << "2 KOhm" << "500 Ohm";
        QTest::newRow("five fields") << QStringList{"1", "2", "3", "4", "5"} << "15 Ohm" << "0.437956 Ohm";
        QTest::newRow("nothing typed") << QStringList{} << "0 Ohm" << "";
        // A negative resistor gives a message, never "200 Ohm" for -100 and 300, nor "-5 Ohm".
        QTest::newRow("a negative one") << QStringList{"-100", "300"} << "aviso" << "aviso";
        // The negative value decides: it brings the message in both results, although without it
        // there would be nothing positive to calculate in parallel.
        QTest::newRow("no positive value") << QStringList{"0", "-5", "abc"} << "aviso" << "aviso";
        QTest::newRow("a keypad's comma") << QStringList{"4,7", "0,3"} << "5 Ohm" << "0.282 Ohm";
    }
    void series_and_parallel() {
        QFETCH(QStringList, valores);
        QFETCH(QString, serie);
        QFETCH(QString, paralelo);
        Tela<Formulas> t(QStringLiteral("Formula"));
        // A result from before, which a calculation without a positive value keeps.
        t.digita("Rp1", "10");
        t.s->calcular_Rp_released();
        t.digita("Rp1", "");
        for (int i = 0; i < valores.size(); ++i) {
            t.digita(QStringLiteral("R%1s").arg(i + 1), valores[i]);
            t.digita(QStringLiteral("Rp%1").arg(i + 1), valores[i]);
        }
        t.s->calcular_Rs_released();
        t.s->calcular_Rp_released();
        const QString aviso = qtTrId("resistencia_negativa");
        QCOMPARE(t.s->resistencia_ser(), serie == "aviso" ? aviso : serie);
        QCOMPARE(t.s->aviso_ser(), serie == "aviso");
        QCOMPARE(t.s->resistencia_p(), paralelo.isEmpty() ? QString("10 Ohm") : paralelo == "aviso" ? aviso : paralelo);
        QCOMPARE(t.s->aviso_p(), paralelo == "aviso");
        // Mended, the fields give a resistance again and the message goes.
        for (int i = 0; i < 5; ++i) {
            t.digita(QStringLiteral("R%1s").arg(i + 1), i == 0 ? "100" : "");
            t.digita(QStringLiteral("Rp%1").arg(i + 1), i == 0 ? "100" : "");
        }
        t.s->calcular_Rs_released();
        t.s->calcular_Rp_released();
        QCOMPARE(t.s->resistencia_ser(), QString("100 Ohm"));
        QCOMPARE(t.s->resistencia_p(), QString("100 Ohm"));
        QVERIFY(!t.s->aviso_ser() && !t.s->aviso_p());
    }

    // --- Formulas: pager, page menu, strip ---
    void pager_opens_at_1_with_nothing_loaded_and_stops_at_its_ends() {
        // Pictures run from 0 to 12, but the pager starts at 1 with no picture loaded. The first
        // press to the left therefore shows picture 0, and the first to the right shows picture 2.
        Tela<Formulas> t(QStringLiteral("Formula"));
        QCOMPARE(t.s->select(), 1);
        QCOMPARE(t.s->imagem(), QString());
        t.s->esquerda_released();
        QCOMPARE(t.s->imagem(), QString("Capturar0.JPG"));
        // Attached after the first load. From here the signal comes once per press, even when the
        // name stays the same: 1 at the start, 12 going right and 1 more at the end make 14.
        QSignalSpy cargas(t.s, &Formulas::imagem_changed);
        t.s->esquerda_released();  // at the start: the same picture again
        QCOMPARE(t.s->imagem(), QString("Capturar0.JPG"));
        QCOMPARE(cargas.count(), 1);
        for (int i = 1; i <= 12; ++i) {
            t.s->direita_released();
            QCOMPARE(t.s->imagem(), QString("Capturar%1.JPG").arg(i));
        }
        t.s->direita_released();
        QCOMPARE(t.s->select(), 12);
        QCOMPARE(t.s->imagem(), QString("Capturar12.JPG"));
        QCOMPARE(cargas.count(), 14);

        // A fresh pager is needed for the step from the opening position, because the first one
        // has already been moved.
        Tela<Formulas> outra(QStringLiteral("Formula"));
        outra.s->direita_released();
        QCOMPARE(outra.s->imagem(), QString("Capturar2.JPG"));
    }

    // The sheet keeps its file name in every language; the language of its drawing is the one in
    // force at each load, so a change shows from the next page turn and not before.
    void pager_loads_the_sheet_of_the_language_in_force() {
        Tela<Formulas> t(QStringLiteral("Formula"), "fr_FR");
        t.s->direita_released();
        QCOMPARE(t.s->imagem(), QString("Capturar2.JPG"));
        QCOMPARE(t.s->idioma_imagem(), QString("fr_FR"));
        QCOMPARE(t.s->titulo_imagem(), qtTrId("Formula_t_resistores"));
        t.translator.set_locale(QStringLiteral("es_MX"));
        // Changing the language alone leaves the sheet as loaded; the next page turn is what takes
        // the new language.
        QCOMPARE(t.s->idioma_imagem(), QString("fr_FR"));
        t.s->direita_released();
        QCOMPARE(t.s->imagem(), QString("Capturar3.JPG"));
        QCOMPARE(t.s->idioma_imagem(), QString("es_MX"));
        QCOMPARE(t.s->titulo_imagem(), qtTrId("Formula_t_divisores"));
        t.translator.set_locale(QStringLiteral("xx"));  // unknown codes read as English
        t.s->esquerda_released();
        QCOMPARE(t.s->imagem(), QString("Capturar2.JPG"));
        QCOMPARE(t.s->idioma_imagem(), QString("en"));
        // The expected title is looked up while "xx" is in force, so picture and title must fall
        // back to the same language.
        QCOMPARE(t.s->titulo_imagem(), qtTrId("Formula_t_resistores"));
    }

    // One title key a sheet, in picture order, read from the source the pictures are drawn from.
    void sheet_titles_follow_the_formula_source() {
        // Titles are matched to pictures by position, so a sheet added to the source without
        // raising n_imagens, or the reverse, fails here.
        QCOMPARE(Formulas::chaves_das_folhas().size(), Formulas::n_imagens);
        QCOMPARE(Formulas::chaves_das_folhas().first(), QString("Formula_t_ohm"));
        QCOMPARE(Formulas::chaves_das_folhas().last(), QString("Formula_t_prefixos"));
        // Only lines whose first word is "sheet" give a key. Indentation is allowed, while a
        // comment that mentions a sheet and an "eq" line are passed over.
        QCOMPARE(Formulas::ler_chaves_das_folhas("# sheet X is a comment\nsheet A\neq x\n  sheet B\n"),
                 (QStringList{"A", "B"}));
    }

    void opening_titles_banner_and_page_menu() {
        Tela<Formulas> t(QStringLiteral("Formula"));
        QCOMPARE(t.s->titulos(), (QStringList{qtTrId("Calculos"), qtTrId("Formulas")}));
        QCOMPARE(t.ads.banners, 1);
        QCOMPARE(t.s->anim()->animation_log(), QString("Butons_in"));
        QCOMPARE(t.s->telas_x(), 0.0);
        // The argument is the menu's current position: from 0 upwards it stands in view and is
        // sent out, below 0 it is hidden and brought in. -0.5 shows that the sign decides and that
        // the value is not first rounded to 0.
        t.s->menu_butons_released(16);
        QCOMPARE(t.s->anim()->current(), QString("Butons_out"));
        t.s->menu_butons_released(-400);
        QCOMPARE(t.s->anim()->current(), QString("Butons_in"));
        t.s->menu_butons_released(0);  // at 0 it stands in view
        QCOMPARE(t.s->anim()->current(), QString("Butons_out"));
        t.s->menu_butons_released(-0.5);
        QCOMPARE(t.s->anim()->current(), QString("Butons_in"));
    }

    void page_buttons_place_the_strip_and_leave_the_slider() {
        Tela<Formulas> t(QStringLiteral("Formula"));
        t.s->slider_value_changed(1100);
        // The strip's pages are 720 apart and lie to the left, so page n stands at -720 * n: Led
        // is page 2, at -1440. The rows are out of page order so that each press has to move the
        // strip.
        const QList<std::pair<QString, double>> paginas = {
            {"Indutores", -2160}, {"Res_smd", 0}, {"res_serie_paral", -2880}, {"Led", -1440}, {"Res_smd_p", -720}};
        for (const auto& [botao, x] : paginas) {
            t.s->pagina_pressed(botao);
            QCOMPARE(t.s->telas_x(), x);
            QCOMPARE(t.s->anim()->current(), QString("Butons_out"));
            // The buttons move the strip without touching the slider's stored value, which stays
            // at 1100 throughout.
            QCOMPARE(t.s->tela_pos(), 1100.0);
        }
        // An unknown name changes nothing: the strip stays at -720, where the last row above left
        // it.
        t.s->pagina_pressed("Botoes");  // not a page button
        QCOMPARE(t.s->telas_x(), -720.0);
        // Names are matched with regard to case; -1 means that there is no such page.
        QCOMPARE(Formulas::pagina_de("res_smd"), -1);
    }

    void snap_when_leaving_the_slider_data() {
        // Leaving the slider rounds its value to the nearest page, with halves going forward: 1100
        // / 720 = 1.53 goes to page 2 at -1440, 800 / 720 = 1.11 goes back to page 1, and 360 /
        // 720 = 0.5 already goes to page 1.
        QTest::addColumn<double>("valor");
        QTest::addColumn<double>("depois");
        QTest::newRow("1100 forward to page 2") << 1100.0 << -1440.0;
        QTest::newRow("800 back to page 1") << 800.0 << -720.0;
        QTest::newRow("360 is half: forward") << 360.0 << -720.0;
        QTest::newRow("359 back") << 359.0 << 0.0;
        QTest::newRow("on a page: no move") << 1440.0 << -1440.0;
        QTest::newRow("0") << 0.0 << 0.0;
        QTest::newRow("near the end") << 2600.0 << -2880.0;
        QTest::newRow("the end") << 2880.0 << -2880.0;
    }
    void snap_when_leaving_the_slider() {
        QFETCH(double, valor);
        QFETCH(double, depois);
        Tela<Formulas> t(QStringLiteral("Formula"));
        t.s->slider_value_changed(valor);
        // While the slider moves, the strip follows it exactly with the sign reversed; it is
        // placed on a whole page only on leaving.
        QCOMPARE(t.s->telas_x(), -valor);
        t.s->slider_mouse_exited();
        QCOMPARE(t.s->telas_x(), depois);
        QCOMPARE(t.s->tela_pos(), valor);  // the slider keeps its value
        // Leaving again, with no slider change in between, keeps the strip on that page.
        t.s->slider_mouse_exited();
        QCOMPARE(t.s->telas_x(), depois);
    }

    void snap_completes_a_slider_move_only() {
        Tela<Formulas> t(QStringLiteral("Formula"));
        t.s->slider_value_changed(1100);
        t.s->pagina_pressed("Res_smd");
        t.s->slider_mouse_exited();  // the page button placed the strip last: it stays
        QCOMPARE(t.s->telas_x(), 0.0);
        // The part of the slider's position beyond its whole page, 1100 / 720 - 1 = 0.53. The page
        // button does not reset it, so it alone cannot tell whether a snap is still due.
        QCOMPARE(t.s->tela_pos_decimal(), 1100.0 / 720 - 1);
        // The same value again counts as a new move, so this exit does snap, to page 2.
        t.s->slider_value_changed(1100);
        t.s->slider_mouse_exited();
        QCOMPARE(t.s->telas_x(), -1440.0);
        t.s->pagina_pressed("Res_smd");
        t.s->slider_mouse_exited();  // a second exit without a move
        QCOMPARE(t.s->telas_x(), 0.0);
        t.s->slider_value_changed(2000);
        t.s->slider_mouse_exited();
        // 2000 / 720 = 2.78 rounds to page 3, at -2160, so snapping works again after the exit
        // that was ignored.
        QCOMPARE(t.s->telas_x(), -2160.0);
    }

    void link_and_ways_out() {
        Tela<Formulas> t(QStringLiteral("Formula"));
        t.s->link_released();
        // The fixture's browser records the addresses it is asked to open, and following the link
        // must not leave the screen.
        QCOMPARE(t.browser.opened, QList<QUrl>{QUrl(settings::formula_ohm_url)});
        QCOMPARE(t.destino(), QString("Formula"));
        const QList<std::pair<void (Formulas::*)(), QString>> saidas = {
            {&Formulas::voltar_released, "Menu_princ"},
            {&Formulas::menu_released, "Menu_princ"},
            {&Formulas::indutores_resist_released, "indutores_resist"},
        };
        for (const auto& [handler, alvo] : saidas) {
            t.open(QStringLiteral("Formula"));
            (t.screen<Formulas>()->*handler)();
            QCOMPARE(t.destino(), alvo);
        }
        t.open(QStringLiteral("Formula"));
        // On this screen the back key leads to the same place as voltar_released().
        t.nav.back_key();
        QCOMPARE(t.destino(), QString("Menu_princ"));
    }

    void fields_outside_the_screen_are_refused() {
        Tela<Formulas> t(QStringLiteral("Formula"));
        // "vcc" is a field of the LED screen. Typing into it here must neither create a field nor
        // disturb the ones the screen has.
        t.digita("vcc", "5");
        t.digita("R1s", "5");
        t.s->calcular_Rs_released();
        QCOMPARE(t.s->resistencia_ser(), QString("5 Ohm"));
        // The same rule on the field store itself: the names are fixed when it is built, set()
        // returns false for any other name, and reading an unknown name gives an empty text.
        Campos c{"a"};
        QVERIFY(c.set("a", "1"));
        QVERIFY(!c.set("b", "1"));
        QCOMPARE(c.texto("b"), QString());
    }
};

// Supplies main(), which runs the slots above. The moc include after it is needed because a class
// with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(Test_calculos)
#include "test_calculos.moc"
