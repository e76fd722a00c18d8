// The application state and its save file, the start sequence, back navigation and the main menu.
#include "core/principal.h"
#include "core/splash.h"
#include "support/fixture.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

QJsonObject file_json(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

void write_file(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

}  // namespace

class Test_core : public QObject {
    Q_OBJECT
private slots:
    // --- App_State and the save file ---
    void first_start_creates_the_file_but_keeps_the_platform_locale() {
        Fixture f;
        f.state.start();
        const QJsonObject o = file_json(f.save_path());
        QCOMPARE(o.value("highscore").toInt(-1), 0);
        QCOMPARE(o.value("fase").toInt(-1), 0);
        QCOMPARE(o.value("idioma").toString(), QString("en"));
        QCOMPARE(f.state.idioma_ativo(), QString());
        QCOMPARE(f.translator.locale(), Translator::nearest(QLocale::system()));
    }

    void second_start_applies_the_stored_language() {
        Fixture f;
        write_file(f.save_path(), "{\"highscore\": 12, \"fase\": 0, \"idioma\": \"pl_PL\"}");
        f.state.start();
        QCOMPARE(f.state.idioma_ativo(), QString("pl_PL"));
        QCOMPARE(f.state.pontuacao(), 12);
        QCOMPARE(f.translator.locale(), QString("pl_PL"));
    }

    void second_start_after_a_first_run_without_a_choice_is_english() {
        QTemporaryDir dir;
        {
            Fixture f;
            f.state.start();
            QFile::copy(f.save_path(), dir.filePath("savegame.save"));
        }
        Fixture g;
        QFile::remove(g.save_path());
        QFile::copy(dir.filePath("savegame.save"), g.save_path());
        g.state.start();
        QCOMPARE(g.state.idioma_ativo(), QString("en"));
        QCOMPARE(g.translator.locale(), QString("en"));
    }

    void save_before_any_choice_stores_an_empty_language() {
        Fixture f;
        f.state.start();
        f.state.set_pontuacao(9);
        f.state.save();
        const QJsonObject o = file_json(f.save_path());
        QCOMPARE(o.value("idioma").toString("x"), QString());
        QCOMPARE(o.value("highscore").toInt(), 9);
        QCOMPARE(o.value("fase").toInt(-1), 0);
        // ... and the next start leaves the locale to the platform.
        Fixture g;
        write_file(g.save_path(), QJsonDocument(o).toJson());
        g.state.start();
        QCOMPARE(g.state.idioma_ativo(), QString());
        QCOMPARE(g.state.pontuacao(), 9);
    }

    void corrupt_file_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("kept_aside");
        QTest::addColumn<int>("highscore");
        QTest::addColumn<QString>("idioma");
        QTest::newRow("not json") << QByteArray("\x00\x01garbage", 9) << true << 0 << "";
        QTest::newRow("empty file") << QByteArray() << true << 0 << "";
        QTest::newRow("a list, not a dictionary") << QByteArray("[1, 2, 3]") << true << 0 << "";
        QTest::newRow("truncated") << QByteArray("{\"highscore\": 5, \"fa") << true << 0 << "";
        QTest::newRow("missing language") << QByteArray("{\"highscore\": 5, \"fase\": 0}") << false << 5 << "";
        QTest::newRow("missing score") << QByteArray("{\"fase\": 0, \"idioma\": \"it_IT\"}") << false << 0 << "it_IT";
        QTest::newRow("score as text") << QByteArray("{\"highscore\": \"5\", \"idioma\": \"pt\"}") << false << 0
                                       << "pt";
        QTest::newRow("fractional score") << QByteArray("{\"highscore\": 2.5, \"idioma\": \"pt\"}") << false << 0
                                          << "pt";
        QTest::newRow("negative score") << QByteArray("{\"highscore\": -4, \"idioma\": \"pt\"}") << false << 0
                                        << "pt";
        QTest::newRow("huge score") << QByteArray("{\"highscore\": 1e300, \"idioma\": \"pt\"}") << false << 0
                                    << "pt";
        QTest::newRow("unknown locale") << QByteArray("{\"highscore\": 3, \"idioma\": \"xx_YY\"}") << false << 3
                                        << "";
        QTest::newRow("language not text") << QByteArray("{\"highscore\": 3, \"idioma\": 7}") << false << 3 << "";
    }
    void corrupt_file() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, kept_aside);
        QFETCH(int, highscore);
        QFETCH(QString, idioma);
        Fixture f;
        write_file(f.save_path(), bytes);
        f.state.start();
        QCOMPARE(f.state.pontuacao(), highscore);
        QCOMPARE(f.state.idioma_ativo(), idioma);
        QCOMPARE(f.state.fase_completada(), 0);
        QCOMPARE(QFile::exists(f.save_path() + ".bad"), kept_aside);
        if (kept_aside) {
            QFile bad(f.save_path() + ".bad");
            QVERIFY(bad.open(QIODevice::ReadOnly));
            QCOMPARE(bad.readAll(), bytes);  // nothing is lost
            QCOMPARE(file_json(f.save_path()).value("idioma").toString(), QString("en"));
        }
        // Whatever was read, the next save writes a whole, valid file.
        f.state.save();
        const QJsonObject o = file_json(f.save_path());
        QCOMPARE(o.value("highscore").toInt(-1), highscore);
        QCOMPARE(o.value("idioma").toString("x"), idioma);
        QCOMPARE(o.value("fase").toInt(-1), 0);
    }

    void save_replaces_the_file_whole() {
        Fixture f;
        f.state.start();
        f.state.set_idioma_ativo("es_MX");
        f.state.save();
        // Only the save itself (and no leftover temporary) is in the directory.
        QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files), QStringList{"savegame.save"});
        QCOMPARE(file_json(f.save_path()).value("idioma").toString(), QString("es_MX"));
    }

    void unknown_locale_is_never_kept() {
        Fixture f;
        f.state.set_idioma_ativo("de_DE");
        QCOMPARE(f.state.idioma_ativo(), QString());
        f.state.set_idioma_ativo("fr_FR");
        QCOMPARE(f.state.idioma_ativo(), QString("fr_FR"));
    }

    void holding_voltar_requests_the_main_menu_on_every_poll() {
        Fixture f;
        f.state.start();
        f.open("conceitos");
        int opened = 0;
        connect(&f.nav, &Navigator::changed, this, [&](const QString& id) { opened += id == "Menu_princ"; });
        f.input.press_key(Qt::Key_Home);
        f.frames(5);
        QCOMPARE(f.nav.current_id(), QString("Menu_princ"));
        QCOMPARE(opened, 5);
        QCOMPARE(f.ads.interstitials, 5);  // each opening asks again
        QVERIFY(f.state.tecla());
        f.input.release_key(Qt::Key_Home);
        f.frames(5);
        QCOMPARE(opened, 5);
        QVERIFY(!f.state.tecla());
    }

    void advertising_goes_through_the_service_when_there_is_one() {
        Fixture f;
        f.state.banne_inf();
        f.state.interstitial();
        QCOMPARE(f.ads.banners, 1);
        QCOMPARE(f.ads.interstitials, 1);
        QCOMPARE(f.ads.inits, 2);  // initialised on every call
        QVERIFY(!f.ads.last_banner_unit.isEmpty());
        // Without a service nothing happens and nothing breaks.
        Loop loop;
        Input input;
        Translator tr;
        Navigator nav(loop, nullptr);
        QTemporaryDir dir;
        App_State bare(Save_storage(dir.filePath("s")), {loop, input, nav, tr, nullptr});
        bare.banne_inf();
        bare.interstitial();
    }

    // --- Start and back navigation ---
    void splash_leads_to_the_main_menu_with_an_interstitial() {
        Fixture f;
        f.state.start();
        f.open("splash");
        f.seconds(1.9);
        QCOMPARE(f.nav.current_id(), QString("splash"));
        QCOMPARE(f.ads.interstitials, 0);
        f.seconds(0.1);
        QCOMPARE(f.nav.current_id(), QString("Menu_princ"));
        // one from the splash, one from the menu's own opening
        QCOMPARE(f.ads.interstitials, 2);
        QCOMPARE(f.ads.banners, 1);
    }

    void back_key_on_the_splash_ends_the_app() {
        Fixture f;
        f.open("splash");
        f.nav.back_key();
        QVERIFY(f.nav.quit_requested());
    }

    void back_key_after_the_main_menu_opened_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("target");
        QTest::newRow("lesson of the main menu") << "conceitos" << "Menu_princ";
        QTest::newRow("lesson of the second menu") << "Diac" << "Menu_2";
        QTest::newRow("arduino page") << "Arduino_buzzer" << "Menu_3";
        QTest::newRow("Menu_4 goes to Menu_2") << "Menu_4" << "Menu_2";
        QTest::newRow("credits go to Menu_3") << "creditos" << "Menu_3";
        QTest::newRow("LED bench") << "medicoes_Led" << "Menu_2";
        QTest::newRow("game ignores it") << "game" << "game";
        QTest::newRow("content page goes to Menu_3") << "Arduino_rele" << "Menu_3";
    }
    void back_key_after_the_main_menu_opened() {
        QFETCH(QString, screen);
        QFETCH(QString, target);
        Fixture f;
        f.open("Menu_princ");
        QVERIFY(!f.nav.auto_quit());
        f.open(screen);
        f.nav.back_key();
        f.nav.apply_pending();
        QCOMPARE(f.nav.current_id(), target);
        QVERIFY(!f.nav.quit_requested());
    }

    void back_key_on_the_main_menu_quits() {
        Fixture f;
        f.open("Menu_princ");
        f.nav.back_key();
        QVERIFY(f.nav.quit_requested());
    }

    // --- Main menu ---
    void main_menu_opening_order() {
        Fixture f;
        f.open("Menu_princ");
        QCOMPARE(f.ads.calls, (QStringList{"interstitial", "banner"}));
        auto* p = f.screen<Principal>();
        QVERIFY(p);
        QVERIFY(!p->politica_priv().isEmpty());
        QVERIFY(!f.nav.auto_quit());
    }

    void main_menu_buttons_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("target");
        QTest::newRow("conceitos") << "conceitos" << "conceitos";
        QTest::newRow("resistor") << "resistor" << "resistor";
        QTest::newRow("capacitor") << "capacitor" << "capacitores";
        QTest::newRow("diodos") << "diodos" << "diodos";
        QTest::newRow("potenciometros") << "potenciometros" << "potenciometro";
        QTest::newRow("transistor") << "transistor" << "transistor";
        QTest::newRow("fontes") << "fontes" << "fontes";
        QTest::newRow("indutores") << "indutores" << "indutores";
        QTest::newRow("CI") << "CI" << "circuitos_integ";
        QTest::newRow("medicoes") << "medicoes" << "Menu_medicoes";
        QTest::newRow("Formulas") << "Formulas" << "Formula";
        QTest::newRow("next menu") << "proximo" << "Menu_2";
        QTest::newRow("practice, in the header") << "praticar" << "Praticar";
    }
    void main_menu_buttons() {
        QFETCH(QString, button);
        QFETCH(QString, target);
        Fixture f;
        f.open("Menu_princ");
        f.screen<Principal>()->button_released(button);
        f.nav.apply_pending();
        QCOMPARE(f.nav.current_id(), target);
    }

    void language_buttons_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("code");
        QTest::newRow("English") << "Set_ingles" << "en";
        QTest::newRow("Portuguese") << "Set_port" << "pt";
        QTest::newRow("French") << "Set_frances" << "fr_FR";
        QTest::newRow("Italian") << "Set_italiano" << "it_IT";
        QTest::newRow("Spanish") << "Set_espanhol" << "es_MX";
        QTest::newRow("Polish") << "Set_polones" << "pl_PL";
    }
    void language_buttons() {
        QFETCH(QString, button);
        QFETCH(QString, code);
        Fixture f;
        f.state.start();
        f.open("Menu_princ");
        auto* p = f.screen<Principal>();
        QPointer<Principal> first(p);
        p->Config_released();
        p->language_released(button);
        QCOMPARE(f.translator.locale(), code);
        QCOMPARE(f.state.idioma_ativo(), code);
        QCOMPARE(file_json(f.save_path()).value("idioma").toString(), code);
        QCOMPARE(p->anim()->animation_log(), QString("Config_in,Config_out"));
        // Once the panel is out the menu reopens in the new language.
        const int interstitials = f.ads.interstitials;
        p->anim()->report_finished("Config_out");
        f.nav.apply_pending();
        QCOMPARE(f.nav.current_id(), QString("Menu_princ"));
        QVERIFY(first.isNull());
        QCOMPARE(f.ads.interstitials, interstitials + 1);
        // The next start comes up in that language.
        Fixture g;
        QFile::remove(g.save_path());
        QVERIFY(QFile::copy(f.save_path(), g.save_path()));
        g.state.start();
        QCOMPARE(g.translator.locale(), code);
    }

    void same_language_again_still_saves_and_closes() {
        Fixture f;
        f.state.start();
        f.open("Menu_princ");
        auto* p = f.screen<Principal>();
        p->language_released("Set_port");
        QFile::remove(f.save_path());
        p->language_released("Set_port");
        QVERIFY(QFile::exists(f.save_path()));
        QCOMPARE(p->anim()->current(), QString("Config_out"));
    }

    void closing_the_panel_without_a_choice_does_not_reopen() {
        Fixture f;
        f.open("Menu_princ");
        auto* p = f.screen<Principal>();
        p->Config_released();
        p->Menu_out_released();
        p->anim()->report_finished("Config_out");
        f.nav.apply_pending();
        QCOMPARE(f.nav.current(), p);
    }

    void translation_help_opens_in_the_browser() {
        Fixture f;
        f.open("Menu_princ");
        f.screen<Principal>()->ajuda_traducao_released();
        QCOMPARE(f.browser.opened.size(), 1);
        QVERIFY(f.browser.opened.first().scheme() == "https");
    }
};

QTEST_MAIN(Test_core)
#include "test_core.moc"
