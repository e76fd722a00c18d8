// The lesson screens through the real catalogue: every button's target, every link's page,
// the device back key, the banner, the texts, and the small demonstrations.
#include "support/catalogo.h"
#include "lessons/Diac.h"
#include "lessons/capacitor_variavel.h"
#include "lessons/conceitos.h"
#include "lessons/fontes.h"
#include "lessons/licao.h"
#include "lessons/microfone.h"
#include "support/fixture.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QtTest>
#include <cmath>

namespace {

// The lessons as a learner meets them, written out independently of the code's table.
struct Esperado {
    // Id used both to open the screen through the navigator and to tag its data row, so it must be
    // unique in the table.
    const char* screen;
    const char* texto;      // "" on the tabbed page
    // Names are compared with their case: "Menu" on the transistor page is a different name from
    // "menu" elsewhere.
    const char* menu;       // the button to the main menu
    // Order is free, since both sides are sorted before comparing, but a missing, extra or
    // repeated button fails.
    const char* botoes;     // "name>target" pairs, by spaces
    // Order counts here: the names are compared with the page's own list unsorted. The second half
    // need only occur somewhere in the opened address.
    const char* links;      // "name>part of the address" pairs
    const char* back;
    // True when opening the screen must raise the fixture's banner count by exactly one, false
    // when it must leave it alone.
    bool banner;
};

// clang-format off
const Esperado esperados[] = {
    {"conceitos",          "",                                 "menu", "",
     "phet>balloons-and-static-electricity phet1>build-an-atom", "Menu_princ", true},
    {"resistor",           "Resistor_explicacao",              "menu",
     "4faixas>resistor4faixas 5faixas>resistor5Faixas medicoes>medicoes", "phet>circuit-construction-kit-dc", "Menu_princ", true},
    {"capacitores",        "Capacitor_texto",                  "menu",
     "medicoes>medicoes_capacitor animacao>capacitor_anim", "phet>capacitor-lab", "Menu_princ", true},
    {"diodos",             "Diodo_texto",                      "menu",
     "medicoes>medicoes_diodo animacao>diodo_anim", "", "Menu_princ", true},
    {"potenciometro",      "Potenciometro_explicacao",         "menu", "testes>medicoes_potenciometro", "", "Menu_princ", true},
    {"transistor",         "Transistor_explicacao",            "Menu", "Menu1>medicoes_transistor", "", "Menu_princ", true},
    {"fontes",             "Fontes_AC_explicacao",             "menu", "fontes_DC>fontes_DC", "phet>faradays-law", "Menu_princ", true},
    {"fontes_DC",          "Gerador_dc_explicacao",            "menu", "fontes_AC>fontes", "", "Menu_princ", true},
    {"indutores",          "Indutores_explicacao",             "menu",
     "medicoes>medicoes_indutores Indutores_res>indutores_resist", "phet>faradays-law", "Menu_princ", true},
    {"diodos_zener",       "Diodo_zener_texto",                "menu",
     "medicoes>medicoes_diodo calculos>diodos_zener_calc", "", "Menu_2", true},
    {"Triacs",             "TRIAC_texto_explicativos",         "menu", "medicoes>medicoes_triac Anim>Triacs_anim", "", "Menu_2", true},
    {"fet",                "Fet_explicao",                     "menu", "medicao>medicoes_FET", "", "Menu_2", false},
    {"SCR",                "SCR_texto_explicativo",            "menu", "medicoes>medicoes_SCR Anim>SCR_anim", "", "Menu_2", true},
    {"Diac",               "Diac_explicacao",                  "menu", "", "", "Menu_2", true},
    {"microfone",          "Microfone_explicacao",             "menu", "", "", "Menu_2", true},
    {"Fototransistor",     "Fototransistor_texto_explicativo", "menu", "", "", "Menu_2", true},
    {"capacitor_variavel", "Capacitor_variavel_texto",         "menu", "", "", "Menu_2", true},
    {"TJU",                "TJU_texto_explicativo",            "menu", "medicoes>medicoes_tju", "", "Menu_2", true},
    {"Led",                "Led_texto_explicativo",            "menu", "Medicao>medicoes_Led calculo>Led_calculos", "", "Menu_2", false},
};
// clang-format on

QList<QPair<QString, QString>> pares(const char* texto) {
    // "medicoes>medicoes_diodo animacao>diodo_anim" gives (medicoes, medicoes_diodo) and
    // (animacao, diodo_anim). An empty string gives an empty list, so the loops over it simply do
    // not run.
    QList<QPair<QString, QString>> out;
    for (const QString& p : QString::fromLatin1(texto).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Both halves are indexed without a check, so each word in the table needs its '>'.
        const QStringList ab = p.split(QLatin1Char('>'));
        out.append({ab[0], ab[1]});
    }
    return out;
}

// The reference points into the static table, so it stays valid for the whole run.
const Esperado& esperado(const QString& screen) {
    for (const Esperado& e : esperados)
        if (screen == QLatin1String(e.screen)) return e;
    // qFatal does not return, which is why no value is needed after it.
    qFatal("no expected row for %s", qPrintable(screen));
}

// The main menu has opened (so the back key no longer quits), then `id` opens.
void chega(Fixture& f, const QString& id) {
    f.open(QStringLiteral("Menu_princ"));
    f.open(id);
    // On a mismatch QCOMPARE returns from this helper only; the failure is recorded, but the
    // calling test goes on to its next line.
    QCOMPARE(f.nav.current_id(), id);
}

// Carries out the requested screen change, if there is one, and reports where that leads. With no
// request pending it gives the current screen, which is how the tests show that a press went
// nowhere.
QString depois_do_evento(Fixture& f) {
    f.nav.apply_pending();
    return f.nav.current_id();
}

// Texts by key from one catalogue file, as the translation tool writes them.
QHash<QString, QString> catalogo(const QString& locale) {
    // BANCADA_SOURCE_DIR must expand to a string literal, as it is joined to the path at compile
    // time. The file is read from the source tree, so no translator has to be installed.
    return le_catalogo(QStringLiteral(BANCADA_SOURCE_DIR "/i18n/app_%1.ts").arg(locale));
}

}  // namespace

// Qt Test runs the private slots, and a slot ending in _data supplies the rows for the slot of the
// same name. Tests that need screens build their own Fixture, so counts and timers do not carry
// over from one row or test to the next.
class Test_lessons : public QObject {
    Q_OBJECT
private slots:
    void lesson_page_data() {
        QTest::addColumn<QString>("screen");
        for (const Esperado& e : esperados) QTest::newRow(e.screen) << QString(e.screen);
    }
    // Every button and only those, each to its target; the menu button home; links to their
    // pages; the back key; the banner; the text from its key.
    void lesson_page() {
        QFETCH(QString, screen);
        // Only the id travels as a data column; the full row is looked up again from it.
        const Esperado& e = esperado(screen);

        Fixture f;
        f.open(QStringLiteral("Menu_princ"));
        // Counted after the main menu has opened, so that only the lesson's own opening shows in
        // the difference.
        const int banners = f.ads.banners;
        f.open(screen);
        // The tabbed concepts page must pass here too: its row is checked through the same Licao
        // interface as the others.
        auto* licao = f.screen<Licao>();
        QVERIFY(licao);
        QCOMPARE(f.ads.banners - banners, e.banner ? 1 : 0);
        QCOMPARE(f.nav.kind(screen)->back_target, QString(e.back));
        // Without a catalogue loaded a key translates to itself.
        QCOMPARE(licao->texto(), QString(e.texto));
        // The expected table holds no titles, so it is only required that there is one.
        QVERIFY(!licao->titulo().isEmpty());

        // For "resistor" the sorted list is 4faixas, 5faixas, medicoes, menu.
        QStringList want{QString(e.menu)};
        for (const auto& [b, alvo] : pares(e.botoes)) want << b;
        QStringList have = licao->buttons();
        want.sort();
        have.sort();
        QCOMPARE(have, want);

        QCOMPARE(licao->target_of(e.menu), QStringLiteral("Menu_princ"));
        // This press leaves the lesson, so the pointer taken above is not used again; from here on
        // the page is reopened and fetched afresh.
        licao->button_released(e.menu);
        QCOMPARE(depois_do_evento(f), QStringLiteral("Menu_princ"));
        for (const auto& [b, alvo] : pares(e.botoes)) {
            f.open(screen);
            // Checked before the press, so that an unregistered target is reported by its name.
            QVERIFY2(f.nav.has(alvo), qPrintable(alvo));
            f.screen<Licao>()->button_released(b);
            QCOMPARE(f.nav.current_id(), screen);  // deferred until the event is over
            QCOMPARE(depois_do_evento(f), alvo);
        }
        // A name the page does not have goes nowhere.
        f.open(screen);
        // This is a target's id, not a button's name. Even on the SCR page, where a button leads
        // there, passing the id itself must do nothing; nor may a null name.
        f.screen<Licao>()->button_released(QStringLiteral("medicoes_SCR"));
        f.screen<Licao>()->button_released(QString());
        QCOMPARE(depois_do_evento(f), screen);

        QStringList links_want, links_have = f.screen<Licao>()->link_names();
        for (const auto& [l, pagina] : pares(e.links)) {
            links_want << l;
            // Taken anew for each link, so that every press is shown to open exactly one address.
            const int before = int(f.browser.opened.size());
            f.screen<Licao>()->link_released(l);
            QCOMPARE(int(f.browser.opened.size()), before + 1);
            const QUrl url = f.browser.opened.back();
            QCOMPARE(url.scheme(), QStringLiteral("https"));
            QVERIFY2(url.toString().contains(pagina), qPrintable(url.toString()));
            // A link opens the browser and leaves the lesson on screen.
            QCOMPARE(depois_do_evento(f), screen);
        }
        QCOMPARE(links_have, links_want);
        // No row has this name. The total opened must still equal the row's number of links: 2 for
        // "conceitos", 0 for "Diac".
        f.screen<Licao>()->link_released(QStringLiteral("link9"));
        QCOMPARE(int(f.browser.opened.size()), int(pares(e.links).size()));

        // Comes last because it leaves the page, which has stayed open through the link checks.
        f.nav.back_key();
        QCOMPARE(depois_do_evento(f), QString(e.back));
    }

    // No lesson text, title, caption or tab is missing from any of the six catalogues.
    void every_text_in_six_languages() {
        QStringList keys;
        // The keys come from the program's own lesson table, not from the expected rows above, so
        // a lesson added there is covered without a change here.
        for (const Licao_linha& l : linhas_licoes()) {
            keys << QString(l.titulo);
            // The text pointer may be null, and a QString built from it would add an empty key
            // that no catalogue could satisfy.
            if (l.texto) keys << QString(l.texto);
            for (const Licao_botao& b : l.botoes) keys << QString(b.legenda);
            for (const Licao_link& k : l.links) keys << QString(k.legenda);
        }
        // The tab titles and texts are kept in arrays of their own, outside the lesson rows.
        for (const char* k : conceitos::chaves_titulos) keys << QString(k);
        for (const char* k : conceitos::chaves_textos) keys << QString(k);
        keys << QStringLiteral("gerador_legenda") << QStringLiteral("gerador_dc_legenda");
        keys.removeDuplicates();
        for (const char* locale : {"en", "pt", "fr_FR", "it_IT", "es_MX", "pl_PL"}) {
            const auto texts = catalogo(QString(locale));
            // An empty catalogue fails under its locale's name instead of as a missing first key.
            QVERIFY2(!texts.isEmpty(), locale);
            // value() returns an empty string for an absent key, so absent and blank translations
            // fail the same check.
            for (const QString& k : keys)
                QVERIFY2(!texts.value(k).trimmed().isEmpty(), qPrintable(QStringLiteral("%1 in %2").arg(k, locale)));
        }
    }

    // Every lesson with a picture names files that exist.
    void every_lesson_picture_exists() {
        for (const Licao_linha& l : linhas_licoes()) {
            // A null name means a lesson without a picture; any other name stands for a pair of
            // files, symbol and part.
            if (!l.arte) continue;
            for (const char* parte : {"_simbolo.svg", "_peca.svg"}) {
                const QString p = QStringLiteral(BANCADA_SOURCE_DIR "/src/ui/art/lessons/%1%2").arg(l.arte, parte);
                QVERIFY2(QFile::exists(p), qPrintable(p));
            }
        }
    }

    void concept_tabs_in_order() {
        Fixture f;
        chega(f, QStringLiteral("conceitos"));
        auto* c = f.screen<conceitos>();
        QVERIFY(c);
        // Lists compare position by position, so this fixes the tab order as well. The keys
        // themselves appear because no catalogue is loaded.
        QCOMPARE(c->titulos(), (QStringList{"Eletricidade", "tensao", "corrente", "resistencia"}));
        QCOMPARE(c->textos(),
                 (QStringList{"Eletricidade_texto", "Tensao_texto", "Corrente_texto", "Resistencia_texto"}));
    }

    // The angle follows -(v + 120) / 180 * 3.14 * 1.5: 0 gives -3.14, 30 gives -3.925 and 60 gives
    // -4.71. The readings use whole volts, cut and not rounded, and conduction begins at 31.
    void diac_breakover_data() {
        QTest::addColumn<double>("v");
        QTest::addColumn<double>("angle");
        QTest::addColumn<QString>("tensao1");
        QTest::addColumn<QString>("tensao");
        QTest::addColumn<bool>("conduz");
        QTest::newRow("0") << 0.0 << -3.14 << "0 V" << "0" << false;
        QTest::newRow("0.9") << 0.9 << -(0.9 + 120) / 180 * 3.14 * 1.5 << "0 V" << "0" << false;
        QTest::newRow("30") << 30.0 << -(150.0 / 180) * 3.14 * 1.5 << "30 V" << "30" << false;
        QTest::newRow("30.6") << 30.6 << -(150.6 / 180) * 3.14 * 1.5 << "30 V" << "30" << false;
        // Just under breakover: rounding would show 31 V, cutting keeps 30 V and no conduction,
        // though the angle already uses the full 30.99.
        QTest::newRow("30.99") << 30.99 << -(150.99 / 180) * 3.14 * 1.5 << "30 V" << "30" << false;
        // From here the second reading drops to "0" while the first goes on showing the slider's
        // volts.
        QTest::newRow("31") << 31.0 << -(151.0 / 180) * 3.14 * 1.5 << "31 V" << "0" << true;
        QTest::newRow("45.5") << 45.5 << -(165.5 / 180) * 3.14 * 1.5 << "45 V" << "0" << true;
        QTest::newRow("60") << 60.0 << -4.71 << "60 V" << "0" << true;
    }
    void diac_breakover() {
        QFETCH(double, v);
        QFETCH(double, angle);
        QFETCH(QString, tensao1);
        QFETCH(QString, tensao);
        QFETCH(bool, conduz);
        Fixture f;
        chega(f, QStringLiteral("Diac"));
        auto* d = f.screen<Diac>();
        QVERIFY(d);
        // Up to breakover and back down: each value on its own, whatever came before.
        d->slider_value_changed(59);
        // The slider has just been at 59, in conduction, so a row below 31 also shows that
        // conduction ends again.
        d->slider_value_changed(v);
        QVERIFY(std::fabs(d->angle() - angle) < 1e-9);
        QCOMPARE(d->tensao1(), tensao1);
        QCOMPARE(d->tensao(), tensao);
        QCOMPARE(d->conduz(), conduz);
    }

    // Until the slider first moves, the readings are the layout's and time changes nothing.
    void diac_still_before_the_slider_moves() {
        Fixture f;
        chega(f, QStringLiteral("Diac"));
        auto* d = f.screen<Diac>();
        // Attached after the screen has opened, so signals sent during opening are not counted.
        QSignalSpy spy(d, &Diac::valores_changed);
        f.seconds(2);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(d->angle(), -3.14);
        QCOMPARE(d->tensao1(), QStringLiteral("0 V"));
        QCOMPARE(d->tensao(), QStringLiteral("0"));
    }

    // Twelve rows: two screens at six phases, among them the sine's peak near 1.5707963, its
    // trough near 4.71 and its zeros. The sign is 1 for "fontes" and -1 for "fontes_DC", which
    // mirrors every placement.
    void generator_placements_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<double>("fase");
        QTest::addColumn<double>("sinal");
        for (const char* s : {"fontes", "fontes_DC"})
            for (double fase : {6.28, 4.71, 3.14, 1.5707963, 0.5, 0.0}) {
                // newRow copies the tag, so the temporary string may go at the end of the
                // statement.
                QTest::newRow(qPrintable(QStringLiteral("%1 at %2").arg(s).arg(fase)))
                    << QString(s) << fase << (QString(s) == QLatin1String("fontes") ? 1.0 : -1.0);
            }
    }
    void generator_placements() {
        QFETCH(QString, screen);
        QFETCH(double, fase);
        QFETCH(double, sinal);
        Fixture f;
        chega(f, screen);
        // Both screen ids are served by this one class; the id decides the sign and the caption.
        auto* g = f.screen<fontes>();
        QVERIFY(g);
        QVERIFY(g->Timer()->running());
        QVERIFY(g->Timer_sen()->running());
        // The first timer's remaining time is the phase. It is set before the tick is called by
        // hand, because the tick places the picture from the phase it finds then.
        g->Timer()->start(fase);
        g->Timer_sen_timeout();
        // Read back from the timer instead of using fase, so the expectation follows the phase the
        // timer really holds. At 1.5707963 the sine is about 1: on "fontes" the electrons stand at
        // 80 and -80 and the pointer at 1.5.
        const double s = std::sin(g->Timer()->time_left());
        QVERIFY(std::fabs(g->eletron1() - sinal * 80 * s) < 1e-9);
        QVERIFY(std::fabs(g->eletron2() + sinal * 80 * s) < 1e-9);
        QVERIFY(std::fabs(g->ponteiro() - sinal * 1.5 * s) < 1e-9);
        QCOMPARE(g->legenda(), sinal > 0 ? QStringLiteral("gerador_legenda") : QStringLiteral("gerador_dc_legenda"));
        // Always opposite, never further than 80 from the anchors.
        QCOMPARE(g->eletron1(), -g->eletron2());
        QVERIFY(std::fabs(g->eletron1()) <= 80 + 1e-9);
    }

    // Left running, the cycle repeats and the tick keeps the picture on the phase.
    void generator_runs_on_its_timers() {
        for (const char* screen : {"fontes", "fontes_DC"}) {
            Fixture f;
            chega(f, QString(screen));
            auto* g = f.screen<fontes>();
            const double sinal = QString(screen) == QLatin1String("fontes") ? 1 : -1;
            QSignalSpy ticks(g, &fontes::moveu);
            f.seconds(10);  // past the end of the first cycle
            QVERIFY(g->Timer()->running());
            // Ten seconds must bring at least 290 ticks, or about 29 a second.
            QVERIFY(ticks.count() >= 290);
            // The last tick happened at most one tick ago.
            const double s = g->ponteiro() / (1.5 * sinal);
            // Dividing the pointer by 1.5 and the sign gives back the sine at the last tick. A
            // sine changes no faster than its argument, so a lag under 0.04 seconds keeps the
            // difference under 0.04.
            QVERIFY(std::fabs(s - std::sin(g->Timer()->time_left())) < 0.04);
            // Uses the sine taken from the pointer, not the current phase: both were placed by the
            // same tick, so the tight tolerance holds.
            QVERIFY(std::fabs(g->eletron1() - sinal * 80 * s) < 1e-9);
        }
    }

    // The logs list the animations played, in order and joined by commas. Opening, closing and
    // opening the circuit panel must leave three entries, so a repeated animation is logged again.
    void microphone_clip_and_panel() {
        Fixture f;
        chega(f, QStringLiteral("microfone"));
        auto* m = f.screen<microfone>();
        QVERIFY(m);
        QCOMPARE(m->video()->animation_log(), QString());
        QCOMPARE(m->anim()->animation_log(), QString());
        m->play_released();
        m->circuito_released();
        m->Aop_out_released();
        m->circuito_released();
        QCOMPARE(m->video()->animation_log(), QStringLiteral("clip"));
        QCOMPARE(m->anim()->animation_log(), QStringLiteral("Aop_in,Aop_out,Aop_in"));
        // None of these presses may ask for another screen.
        QCOMPARE(depois_do_evento(f), QStringLiteral("microfone"));
    }

    void variable_capacitor_pictures() {
        Fixture f;
        chega(f, QStringLiteral("capacitor_variavel"));
        auto* c = f.screen<capacitor_variavel>();
        QVERIFY(c);
        c->fotos_clic_released();
        QCOMPARE(c->anim()->current(), QStringLiteral("foto_in"));
        c->fechar_fotos_released();
        // The log keeps both steps, showing that closing plays its own animation after the opening
        // one.
        QCOMPARE(c->anim()->animation_log(), QStringLiteral("foto_in,foto_out"));
    }

    // Every opening starts afresh.
    void reopening_starts_afresh() {
        Fixture f;
        chega(f, QStringLiteral("Diac"));
        f.screen<Diac>()->slider_value_changed(45);
        // Opened again directly over itself, without passing through the menu; a kept state would
        // still read "45 V".
        f.open(QStringLiteral("Diac"));
        QCOMPARE(f.screen<Diac>()->tensao1(), QStringLiteral("0 V"));
        chega(f, QStringLiteral("microfone"));
        f.screen<microfone>()->circuito_released();
        f.open(QStringLiteral("microfone"));
        QCOMPARE(f.screen<microfone>()->anim()->animation_log(), QString());
    }
};

// The class is declared in a source file, not a header, so its generated moc code has to be
// included below for the slots to be found.
QTEST_MAIN(Test_lessons)
#include "test_lessons.moc"
