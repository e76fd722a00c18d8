// The secondary menus and the credits: where every button and the back key lead, and the
// advertising asked for on each arrival.
#include "menus/menu_page.h"
#include "support/fixture.h"

#include <QtTest>

namespace {

// Where each button leads, written out from the menus' tables of cases.
struct Link {
    const char* screen;
    const char* button;
    const char* target;
};

const Link expected_links[] = {
    {"Menu_2", "diodo_zener", "diodos_zener"},
    {"Menu_2", "triac", "Triacs"},
    {"Menu_2", "fet", "fet"},
    {"Menu_2", "scr", "SCR"},
    {"Menu_2", "diac", "Diac"},
    {"Menu_2", "microfone", "microfone"},
    {"Menu_2", "fototransistor", "Fototransistor"},
    {"Menu_2", "capacitor_var", "capacitor_variavel"},
    {"Menu_2", "tuj", "TJU"},
    {"Menu_2", "led", "Led"},
    {"Menu_2", "menu3", "Menu_3"},
    {"Menu_2", "voltar", "Menu_princ"},

    {"Menu_3", "Arduino", "Arduino"},
    {"Menu_3", "Joystich", "Arduino_Joystick"},
    {"Menu_3", "buzzer", "Arduino_buzzer"},
    {"Menu_3", "sensor_vibra", "Arduino_Sensor_vibracao"},
    {"Menu_3", "lm35", "Arduino_Lm35"},
    {"Menu_3", "sensor_hall", "Arduino_Hall"},
    {"Menu_3", "Dht11", "Arduino_DHT11"},
    {"Menu_3", "IR_obst", "Arduino_Bluetooth"},
    {"Menu_3", "relay", "Arduino_rele"},
    {"Menu_3", "sensor_temp", "Arduino_NTC"},
    {"Menu_3", "menu4", "Menu_4"},
    {"Menu_3", "voltar", "Menu_2"},
    {"Menu_3", "menu2", "Menu_2"},

    {"Menu_4", "Arplane", "game"},
    {"Menu_4", "Joystich", "Arduino_Joystick"},
    {"Menu_4", "buzzer", "Arduino_buzzer"},
    {"Menu_4", "sensor_vibra", "Arduino_Sensor_vibracao"},
    {"Menu_4", "lm35", "Arduino_Lm35"},
    {"Menu_4", "sensor_hall", "Arduino_Hall"},
    {"Menu_4", "Dht11", "Arduino_DHT11"},
    {"Menu_4", "IR_obst", "Arduino_Bluetooth"},
    {"Menu_4", "relay", "Arduino_rele"},
    {"Menu_4", "sensor_temp", "Arduino_NTC"},
    {"Menu_4", "Referencia", "creditos"},
    {"Menu_4", "voltar", "Menu_3"},
    {"Menu_4", "menu2", "Menu_2"},

    {"Menu_medicoes", "res", "medicoes"},
    {"Menu_medicoes", "cap", "medicoes_capacitor"},
    {"Menu_medicoes", "transist", "medicoes_transistor"},
    {"Menu_medicoes", "trafo", "medicoes_indutores"},
    {"Menu_medicoes", "pot", "medicoes_potenciometro"},
    {"Menu_medicoes", "diodo", "medicoes_diodo"},
    {"Menu_medicoes", "triac", "medicoes_triac"},
    {"Menu_medicoes", "TJU", "medicoes_tju"},
    {"Menu_medicoes", "LED", "medicoes_Led"},
    {"Menu_medicoes", "FET", "medicoes_FET"},
    {"Menu_medicoes", "vivos", "circuitos_vivos"},
    {"Menu_medicoes", "praticar", "Praticar"},
    {"Menu_medicoes", "menu", "Menu_princ"},

    {"creditos", "voltar", "Menu_3"},
};

const char* const menus[] = {"Menu_2", "Menu_3", "Menu_4", "Menu_medicoes", "creditos"};

// The main menu has opened (so the back key no longer quits), then `id` opens.
void arrive(Fixture& f, const QString& id) {
    f.open(QStringLiteral("Menu_princ"));
    f.open(id);
    QCOMPARE(f.nav.current_id(), id);
}

// Applies what the last event asked for, as the end of the frame does.
QString after_event(Fixture& f) {
    f.nav.apply_pending();
    return f.nav.current_id();
}

// Advertising calls in the order made, with the state of the overlay timer at each.
class Ordered_ads final : public Ads {
public:
    std::function<QString()> timer_state;
    QStringList calls;
    void init(const QString&, const QString&, const QString&) override {}
    void show_banner() override { calls << QStringLiteral("banner ") + timer_state(); }
    void show_interstitial() override { calls << QStringLiteral("interstitial ") + timer_state(); }
};

}  // namespace

class Test_menus : public QObject {
    Q_OBJECT
private slots:
    void button_opens_its_target_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("target");
        for (const Link& l : expected_links)
            QTest::newRow(qPrintable(QStringLiteral("%1/%2").arg(l.screen, l.button)))
                << QString(l.screen) << QString(l.button) << QString(l.target);
    }
    void button_opens_its_target() {
        QFETCH(QString, screen);
        QFETCH(QString, button);
        QFETCH(QString, target);
        Fixture f;
        arrive(f, screen);
        auto* menu = f.screen<Menu_page>();
        QVERIFY(menu);
        QCOMPARE(menu->target_of(button), target);
        menu->button_released(button);
        QCOMPARE(f.nav.current_id(), screen);  // deferred until the event is over
        QCOMPARE(after_event(f), target);
    }

    // No menu carries a button beyond its table, and an unknown name goes nowhere.
    void menus_hold_exactly_their_buttons_data() {
        QTest::addColumn<QString>("screen");
        for (const char* m : menus) QTest::newRow(m) << QString(m);
    }
    void menus_hold_exactly_their_buttons() {
        QFETCH(QString, screen);
        QStringList want;
        for (const Link& l : expected_links)
            if (screen == QLatin1String(l.screen)) want << QString(l.button);
        Fixture f;
        arrive(f, screen);
        auto* menu = f.screen<Menu_page>();
        QVERIFY(menu);
        QStringList have = menu->buttons();
        have.sort();
        want.sort();
        QCOMPARE(have, want);
        menu->button_released(QStringLiteral("medicoes_SCR"));
        menu->button_released(QString());
        QCOMPARE(after_event(f), screen);
    }

    void back_key_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("target");
        QTest::newRow("Menu_2") << "Menu_2" << "Menu_princ";
        QTest::newRow("Menu_3") << "Menu_3" << "Menu_2";
        QTest::newRow("Menu_4 skips Menu_3") << "Menu_4" << "Menu_2";
        QTest::newRow("Menu_medicoes") << "Menu_medicoes" << "Menu_princ";
        QTest::newRow("creditos") << "creditos" << "Menu_3";
    }
    void back_key() {
        QFETCH(QString, screen);
        QFETCH(QString, target);
        Fixture f;
        arrive(f, screen);
        f.nav.back_key();
        QCOMPARE(after_event(f), target);
        QVERIFY(!f.nav.quit_requested());
    }

    // Every arrival asks again, whichever way the menu was reached.
    void advertising_on_arrival_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("interstitials");
        QTest::newRow("Menu_2") << "Menu_2" << 1;
        QTest::newRow("Menu_3") << "Menu_3" << 1;
        QTest::newRow("Menu_4") << "Menu_4" << 1;
        QTest::newRow("Menu_medicoes") << "Menu_medicoes" << 0;
        QTest::newRow("creditos") << "creditos" << 0;
    }
    void advertising_on_arrival() {
        QFETCH(QString, screen);
        QFETCH(int, interstitials);
        Fixture f;
        arrive(f, screen);
        for (int arrival = 1; arrival <= 3; ++arrival) {
            QCOMPARE(f.ads.banners, 1 + arrival);  // the main menu asked once
            QCOMPARE(f.ads.interstitials, 1 + arrival * interstitials);
            f.frames(120);  // staying asks for nothing more
            QCOMPARE(f.ads.banners, 1 + arrival);
            f.open(screen);
        }
    }

    void going_to_Menu_3_and_back_asks_for_two_interstitials() {
        Fixture f;
        arrive(f, QStringLiteral("Menu_2"));
        const int before = f.ads.interstitials;
        f.screen<Menu_page>()->button_released(QStringLiteral("menu3"));
        QCOMPARE(after_event(f), QString("Menu_3"));
        f.screen<Menu_page>()->button_released(QStringLiteral("voltar"));
        QCOMPARE(after_event(f), QString("Menu_2"));
        QCOMPARE(f.ads.interstitials - before, 2);
        // The back key home and back again: the main menu's own and one more for Menu_2.
        f.nav.back_key();
        QCOMPARE(after_event(f), QString("Menu_princ"));
        QCOMPARE(f.ads.interstitials - before, 3);
    }

    void Menu_4_leads_back_two_ways() {
        Fixture f;
        arrive(f, QStringLiteral("Menu_4"));
        f.screen<Menu_page>()->button_released(QStringLiteral("voltar"));
        QCOMPARE(after_event(f), QString("Menu_3"));
        f.open(QStringLiteral("Menu_4"));
        f.nav.back_key();
        QCOMPARE(after_event(f), QString("Menu_2"));
    }

    // The timer stops first, then the interstitial, then the banner; the other two ask
    // for the banner alone. A layout that started the timer is modelled by the factory.
    void opening_order_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("calls");
        const QStringList numbered{"interstitial stopped", "banner stopped"};
        QTest::newRow("Menu_2") << "Menu_2" << numbered;
        QTest::newRow("Menu_3") << "Menu_3" << numbered;
        QTest::newRow("Menu_4") << "Menu_4" << numbered;
        QTest::newRow("Menu_medicoes") << "Menu_medicoes" << QStringList{"banner none"};
        QTest::newRow("creditos") << "creditos" << QStringList{"banner none"};
    }
    void opening_order() {
        QFETCH(QString, screen);
        QFETCH(QStringList, calls);
        Ordered_ads ads;
        Fixture f;
        App_State state{Save_storage(f.dir.filePath(QStringLiteral("other.save"))),
                        {f.loop, f.input, f.nav, f.translator, &ads}};
        f.ctx.app = &state;  // the catalogue's factories read the fixture's context
        ads.timer_state = [&f] {
            auto* m = qobject_cast<Video_menu*>(f.nav.current());
            if (!m) return QStringLiteral("none");
            return m->Timer_video()->running() ? QStringLiteral("running") : QStringLiteral("stopped");
        };
        Page_kind kind = *f.nav.kind(screen);
        auto make = kind.make;
        kind.make = [make] {
            Page* p = make();
            if (auto* m = qobject_cast<Video_menu*>(p)) m->Timer_video()->start();
            return p;
        };
        f.nav.add(kind);
        f.nav.set_auto_quit(false);
        f.open(screen);
        QCOMPARE(ads.calls, calls);
    }

    // The overlay hides itself with "video_out" once its timer, if started, runs out.
    void video_overlay_data() {
        QTest::addColumn<QString>("screen");
        QTest::newRow("Menu_2") << "Menu_2";
        QTest::newRow("Menu_3") << "Menu_3";
        QTest::newRow("Menu_4") << "Menu_4";
    }
    void video_overlay() {
        QFETCH(QString, screen);
        Fixture f;
        arrive(f, screen);
        auto* m = f.screen<Video_menu>();
        QVERIFY(m);
        QVERIFY(!m->Timer_video()->running());
        f.seconds(60);
        QCOMPARE(m->anim()->animation_log(), QString());  // nothing starts it by itself
        m->Timer_video()->start();
        const double wait = m->Timer_video()->wait_time();
        QVERIFY(wait > 0);
        f.seconds(wait - 0.5);
        QCOMPARE(m->anim()->current(), QString());
        f.seconds(1);
        QCOMPARE(m->anim()->animation_log(), QString("video_out"));
        QCOMPARE(f.nav.current_id(), screen);
    }
};

QTEST_GUILESS_MAIN(Test_menus)
#include "test_menus.moc"
