// The Arduino pages: the project strips that follow their slider, the way back and the banner of
// every page, the outside links, and the content that each page must carry in every language.
#include "menus/pagina_arduino.h"
#include "platform/settings.h"
#include "support/fixture.h"

#include <QRegularExpression>
#include <QTranslator>
#include <QtTest>

namespace {

const char* const paginas[] = {"Arduino",       "Arduino_Sensor_vibracao", "Arduino_Lm35", "Arduino_Hall",
                               "Arduino_DHT11", "Arduino_Bluetooth",       "Arduino_rele", "Arduino_NTC",
                               "Arduino_Joystick", "Arduino_buzzer"};
const char* const modulos[] = {"Arduino_Sensor_vibracao", "Arduino_Lm35",      "Arduino_Hall",
                               "Arduino_DHT11",           "Arduino_Bluetooth", "Arduino_rele",
                               "Arduino_NTC",             "Arduino_Joystick",  "Arduino_buzzer"};

// Reached from a menu once the main menu has opened, so the back key no longer quits.
Pagina_arduino* chega(Fixture& f, const QString& id, const QString& menu = QStringLiteral("Menu_3")) {
    f.open(QStringLiteral("Menu_princ"));
    f.open(menu);
    f.open(id);
    return f.screen<Pagina_arduino>();
}

QString depois_do_evento(Fixture& f) {
    f.nav.apply_pending();
    return f.nav.current_id();
}

// The catalogues built next to the app; the app's own Translator reads them from its resources.
class Idioma {
public:
    explicit Idioma(const QString& codigo) {
        for (const QString& c : {QStringLiteral("en"), codigo}) {
            auto t = std::make_unique<QTranslator>();
            if (!t->load(QStringLiteral(BANCADA_QM_DIR "/app_%1.qm").arg(c))) qFatal("no catalogue for %s", qPrintable(c));
            QCoreApplication::installTranslator(t.get());
            instalados_.push_back(std::move(t));
        }
    }
    ~Idioma() {
        for (auto& t : instalados_) QCoreApplication::removeTranslator(t.get());
    }

private:
    std::vector<std::unique_ptr<QTranslator>> instalados_;
};

std::vector<const Secao_arduino*> secoes(const Conteudo_arduino& c, Secao_arduino::Tipo tipo) {
    std::vector<const Secao_arduino*> out;
    for (const Passo_arduino& p : c.passos)
        for (const Secao_arduino& s : p.secoes)
            if (s.tipo == tipo) out.push_back(&s);
    return out;
}

// Every text a learner reads on the page.
QStringList textos(const Conteudo_arduino& c) {
    QStringList out{c.titulo};
    for (const Passo_arduino& p : c.passos) {
        out << p.titulo;
        for (const Secao_arduino& s : p.secoes) {
            out << s.titulo << s.texto;
            for (const QStringList& l : s.linhas) out << l;
        }
    }
    return out;
}

// The sketch without its comment lines: what the compiler sees.
QString so_codigo(const QString& sketch) {
    QStringList out;
    for (const QString& l : sketch.split(u'\n'))
        if (!l.trimmed().startsWith(QLatin1String("//"))) out << l;
    return out.join(u'\n');
}

Conteudo_arduino conteudo_de(const QString& id) {
    Fixture f;
    Pagina_arduino* p = chega(f, id);
    if (!p) qFatal("%s has no Arduino page logic", qPrintable(id));
    return p->conteudo();
}

}  // namespace

class Test_arduino : public QObject {
    Q_OBJECT
private slots:
    // The strip sits at (-v, 0) after every change of the slider, in any order.
    void tira_segue_o_slider_data() {
        QTest::addColumn<QString>("pagina");
        QTest::addColumn<QList<double>>("valores");
        QTest::addColumn<QList<int>>("passo");
        for (const char* p : {"Arduino_Joystick", "Arduino_buzzer"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 forward").arg(p)))
                << QString(p) << QList<double>{0, 1, 359.5, 360.5, 720, 1440.25, 2160}
                << QList<int>{0, 0, 0, 1, 1, 2, 3};
            QTest::newRow(qPrintable(QStringLiteral("%1 back and forth").arg(p)))
                << QString(p) << QList<double>{2160, 0.5, 1000, 0} << QList<int>{3, 0, 1, 0};
        }
    }
    void tira_segue_o_slider() {
        QFETCH(QString, pagina);
        QFETCH(QList<double>, valores);
        QFETCH(QList<int>, passo);
        Fixture f;
        auto* p = qobject_cast<Projeto_arduino*>(chega(f, pagina));
        QVERIFY(p);
        QCOMPARE(p->imagens(), QPointF(0, 0));
        QSignalSpy mudou(p, &Projeto_arduino::imagens_changed);
        int mudancas = 0;
        double antes = 0;
        for (int i = 0; i < valores.size(); ++i) {
            mudancas += valores[i] != antes;
            antes = valores[i];
            p->slider_value_changed(valores[i]);
            QCOMPARE(p->imagens().x(), -valores[i]);
            QCOMPARE(p->imagens().y(), 0.0);
            QCOMPARE(p->passo_visivel(), passo[i]);
        }
        QCOMPARE(mudou.count(), mudancas);  // a value the slider already had moves nothing
    }

    // The slider reaches the strip's last step and travels at least 1000 units.
    void slider_cobre_a_tira_data() {
        QTest::addColumn<QString>("pagina");
        QTest::newRow("Arduino_Joystick") << "Arduino_Joystick";
        QTest::newRow("Arduino_buzzer") << "Arduino_buzzer";
    }
    void slider_cobre_a_tira() {
        QFETCH(QString, pagina);
        Fixture f;
        auto* p = qobject_cast<Projeto_arduino*>(chega(f, pagina));
        QVERIFY(p);
        const double passos = double(p->conteudo().passos.size());
        QVERIFY(passos >= 4);
        QCOMPARE(p->largura_imagens(), passos * Projeto_arduino::largura_pagina);
        QCOMPARE(p->slider_maximo(), p->largura_imagens() - Projeto_arduino::largura_pagina);
        QVERIFY(p->slider_maximo() >= 1000);
        p->slider_value_changed(p->slider_maximo());
        QCOMPARE(p->passo_visivel(), int(passos) - 1);
    }

    // Every page asks for the banner on each arrival and leads back to Menu_3, by its back button
    // (content pages) and by the device back key; the action "voltar" leads home as everywhere.
    void volta_e_banner_data() {
        QTest::addColumn<QString>("pagina");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<bool>("botao_voltar");
        for (const char* p : paginas) {
            const bool projeto = QByteArray(p) == "Arduino_Joystick" || QByteArray(p) == "Arduino_buzzer";
            QTest::newRow(qPrintable(QStringLiteral("%1 from Menu_3").arg(p))) << QString(p) << "Menu_3" << !projeto;
            if (QByteArray(p) != "Arduino")
                QTest::newRow(qPrintable(QStringLiteral("%1 from Menu_4").arg(p))) << QString(p) << "Menu_4" << !projeto;
        }
    }
    void volta_e_banner() {
        QFETCH(QString, pagina);
        QFETCH(QString, menu);
        QFETCH(bool, botao_voltar);
        Fixture f;
        Pagina_arduino* p = chega(f, pagina, menu);
        QVERIFY(p);
        QCOMPARE(f.nav.current_id(), pagina);
        const int banners = f.ads.banners;
        const int interstitials = f.ads.interstitials;
        f.open(pagina);  // a second arrival asks again
        QCOMPARE(f.ads.banners, banners + 1);
        QCOMPARE(f.ads.interstitials, interstitials);
        f.seconds(2);
        QCOMPARE(f.ads.banners, banners + 1);

        f.nav.back_key();
        QCOMPARE(depois_do_evento(f), QString("Menu_3"));
        QVERIFY(!f.nav.quit_requested());

        f.open(pagina);
        if (botao_voltar) {
            f.screen<Pagina_arduino>()->voltar_released();
            QCOMPARE(f.nav.current_id(), pagina);  // deferred until the event is over
            QCOMPARE(depois_do_evento(f), QString("Menu_3"));
        }

        f.open(pagina);
        f.state.start();
        f.input.press_key(Qt::Key_Home);
        f.frames(2);
        f.input.release_key(Qt::Key_Home);
        QCOMPARE(depois_do_evento(f), QString("Menu_princ"));
    }

    void referencia_e_links_data() {
        QTest::addColumn<QString>("pagina");
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("endereco");
        QTest::newRow("Joystick reference") << "Arduino_Joystick" << "referencia_released" << settings::arduino_referencia_url;
        QTest::newRow("buzzer reference") << "Arduino_buzzer" << "referencia_released" << settings::arduino_referencia_url;
        QTest::newRow("buzzer Bluetooth lamps")
            << "Arduino_buzzer" << "Link_linguagem1_released" << settings::arduino_bluetooth_lampadas_url;
    }
    void referencia_e_links() {
        QFETCH(QString, pagina);
        QFETCH(QString, botao);
        QFETCH(QString, endereco);
        Fixture f;
        QVERIFY(chega(f, pagina));
        QVERIFY(QMetaObject::invokeMethod(f.nav.current(), qPrintable(botao)));
        QCOMPARE(f.browser.opened, QList<QUrl>{QUrl(endereco)});
        QVERIFY(QUrl(endereco).isValid());
        QCOMPARE(QUrl(endereco).scheme(), QString("https"));
        QCOMPARE(depois_do_evento(f), pagina);  // the page stays open
    }

    void monta_sketch_recua_comentarios() {
        const QString s = monta_sketch({
            {QStringLiteral("pin"), "const int A = 2;\n\n"},
            {{}, "void loop() {\n"},
            {QStringLiteral("twice"), "    f();\n    g();\n"},
            {{}, "}\n"},
        });
        QCOMPARE(s, QStringLiteral("// pin\nconst int A = 2;\n\nvoid loop() {\n    // twice\n    f();\n    g();\n}"));
    }

    // Each project page carries a real project: what it does, parts, wiring, a sketch with
    // setup() and loop(), and what the serial monitor shows.
    void cada_projeto_esta_completo_data() {
        QTest::addColumn<QString>("pagina");
        for (const char* p : modulos) QTest::newRow(p) << QString(p);
    }
    void cada_projeto_esta_completo() {
        QFETCH(QString, pagina);
        Idioma en(QStringLiteral("en"));
        const Conteudo_arduino c = conteudo_de(pagina);
        using T = Secao_arduino::Tipo;
        QVERIFY(c.passos.size() >= 4);
        QVERIFY(!secoes(c, T::texto).empty());
        QCOMPARE(secoes(c, T::lista).size(), size_t(1));
        QVERIFY(secoes(c, T::lista)[0]->linhas.size() >= 2);
        QCOMPARE(secoes(c, T::tabela).size(), size_t(1));
        const auto& ligacoes = secoes(c, T::tabela)[0]->linhas;
        QVERIFY(ligacoes.size() >= 3);  // heading and two connections at least
        for (const QStringList& l : ligacoes) QCOMPARE(l.size(), 2);
        QCOMPARE(secoes(c, T::codigo).size(), size_t(1));
        const QString sketch = secoes(c, T::codigo)[0]->texto;
        QVERIFY(sketch.contains(QLatin1String("void setup() {")));
        QVERIFY(sketch.contains(QLatin1String("void loop() {")));
        QCOMPARE(sketch.count(u'{'), sketch.count(u'}'));
        QVERIFY(sketch.contains(QRegularExpression(QStringLiteral("^ *// \\S"), QRegularExpression::MultilineOption)));
        // A wiring drawing beside the table, and every picture the page names is in the app.
        bool desenho = false;
        for (const Secao_arduino* f : secoes(c, T::figura)) {
            desenho |= f->texto.endsWith(QLatin1String("_fiacao.svg"));
            QVERIFY2(QFile::exists(QStringLiteral(BANCADA_ART_DIR "/") + f->texto), qPrintable(f->texto));
        }
        QVERIFY(desenho);
        QCOMPARE(secoes(c, T::serial).size(), size_t(1));
        QVERIFY(!secoes(c, T::serial)[0]->texto.trimmed().isEmpty());
        // Every serial line is one the sketch prints.
        for (const QString& linha : secoes(c, T::serial)[0]->texto.split(u'\n')) {
            const QString inicio = linha.section(QRegularExpression(QStringLiteral("[0-9]")), 0, 0);
            QVERIFY2(sketch.contains(QLatin1Char('"') + inicio) || inicio.isEmpty(), qPrintable(linha));
        }
    }

    // In every language every text is a real one, the sketch's code is the same, and only the
    // comments change.
    void todos_os_idiomas_data() {
        QTest::addColumn<QString>("pagina");
        QTest::addColumn<QString>("idioma");
        for (const char* p : paginas)
            for (const QString& l : Translator::codes()) QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(p, l))) << QString(p) << l;
    }
    void todos_os_idiomas() {
        QFETCH(QString, pagina);
        QFETCH(QString, idioma);
        QString codigo_en, comentarios_en;
        {
            Idioma en(QStringLiteral("en"));
            const Conteudo_arduino c = conteudo_de(pagina);
            codigo_en = so_codigo(secoes(c, Secao_arduino::Tipo::codigo)[0]->texto);
            comentarios_en = secoes(c, Secao_arduino::Tipo::codigo)[0]->texto;
        }
        Idioma local(idioma);
        const Conteudo_arduino c = conteudo_de(pagina);
        for (const QString& t : textos(c)) QVERIFY2(!t.startsWith(QLatin1String("ard_")) && !t.startsWith(QLatin1String("proj_")), qPrintable(t));
        QVERIFY(!c.titulo.isEmpty());
        const QString sketch = secoes(c, Secao_arduino::Tipo::codigo)[0]->texto;
        QCOMPARE(so_codigo(sketch), codigo_en);
        if (idioma != QLatin1String("en")) QVERIFY(sketch != comentarios_en);
    }
};

QTEST_GUILESS_MAIN(Test_arduino)
#include "test_arduino.moc"
