// What a screen reader and a keyboard get from every screen: the accessibility tree as the
// platform bridge reads it (QAccessible interfaces of the window), the focus chain Tab walks,
// the readings announced as they change, and the contrast of the Theme's colour pairs.
#include "support/window_fixture.h"
#include "support/window_test_main.h"
#include "app/app.h"
#include "app/driver.h"
#include "app/sim_clock.h"
#include "platform/navigator.h"
#include "platform/stage.h"
#include "platform/acesso.h"
#include "benches/tela_medicao_analog.h"
#include "circuits/circuitos_vivos.h"
#include "lab/fala.h"
#include "lab/tela_medicao_digital.h"

#include <QAccessible>
#include <QColor>
#include <QGuiApplication>
#include <QJSValue>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>
#include <QPointer>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <functional>
#include <memory>

// Qt's switch for "a screen reader is listening". The offscreen platform has no bridge that
// turns it on and the switch's header is private, so its two entry points are declared here;
// with it on, the controls publish their roles and every change event, as for Orca or TalkBack.
class QPlatformAccessibility {
public:
    void setActive(bool);
};
class QPlatformIntegration {
public:
    QPlatformAccessibility* accessibility() const;  // the offscreen platform keeps Qt's own
};
class QGuiApplicationPrivate {
public:
    static QPlatformIntegration* platform_integration;
};

namespace {

void liga_leitor_de_tela() {
    if (QGuiApplicationPrivate::platform_integration)
        if (QPlatformAccessibility* a = QGuiApplicationPrivate::platform_integration->accessibility())
            a->setActive(true);
}

struct Controle {
    QString nome;
    QAccessible::Role papel;
    QObject* objeto;
};

bool interativo(QAccessible::Role r) {
    switch (r) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::EditableText:
    case QAccessible::PageTab:
    case QAccessible::Link:
        return true;
    default:
        return false;
    }
}

// Every visible element of the tree under `iface`, depth first, as the bridge walks it.
void percorre(QAccessibleInterface* iface, QList<QAccessibleInterface*>& out, int fundo = 0) {
    if (!iface || fundo > 60) return;
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* c = iface->child(i);
        if (!c || c->state().invisible) continue;
        out << c;
        percorre(c, out, fundo + 1);
    }
}

QAccessibleInterface* por_objeto(QQuickView& view, const QString& nome) {
    QList<QAccessibleInterface*> todos;
    percorre(QAccessible::queryAccessibleInterface(&view), todos);
    // The element of that name, or an unnamed one inside it that stands for it.
    for (QAccessibleInterface* i : todos)
        if (i->object() && i->object()->objectName() == nome) return i;
    for (QAccessibleInterface* i : todos) {
        auto* item = qobject_cast<QQuickItem*>(i->object());
        if (!item || !item->objectName().isEmpty()) continue;
        for (QQuickItem* p = item->parentItem(); p; p = p->parentItem())
            if (!p->objectName().isEmpty()) {
                if (p->objectName() == nome) return i;
                break;
            }
    }
    return nullptr;
}

// Change events the bridge would have passed on to Orca or TalkBack.
struct Evento {
    QAccessible::Event tipo;
    QPointer<QObject> objeto;
};
QList<Evento> eventos;
void guarda_evento(QAccessibleEvent* e) { eventos.append({e->type(), e->object()}); }

double luminancia(const QColor& c) {
    auto canal = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
}

}  // namespace

class Test_acessibilidade : public QObject {
    Q_OBJECT

    Window_fixture w_;

    void abre(const QString& id) {
        w_.app->navigator().change_to(id);
        w_.app->navigator().apply_pending();
        w_.driver->frames(3);
    }
    QList<Controle> controles() {
        QList<QAccessibleInterface*> todos;
        percorre(QAccessible::queryAccessibleInterface(&w_.app->view()), todos);
        QList<Controle> out;
        for (QAccessibleInterface* i : todos)
            if (interativo(i->role())) out << Controle{i->text(QAccessible::Name), i->role(), i->object()};
        return out;
    }
    // Focus rings drawn now.
    int aneis_acesos() {
        int n = 0;
        std::function<void(QQuickItem*)> anda = [&](QQuickItem* i) {
            if (!i->isVisible()) return;
            // Shown, and its ring built and sized round the control.
            if (QByteArray(i->metaObject()->className()).startsWith("FocusRing") && i->property("shown").toBool() &&
                !i->childItems().isEmpty() && i->childItems().first()->width() > 0)
                ++n;
            for (QQuickItem* c : i->childItems()) anda(c);
        };
        anda(w_.app->view().contentItem());
        return n;
    }
    QObject* logica() { return w_.app->navigator().current(); }
    QString nome_de(const QString& objeto) {
        QAccessibleInterface* i = por_objeto(w_.app->view(), objeto);
        return i ? i->text(QAccessible::Name) : QStringLiteral("(not in the tree)");
    }
    // An element's name, or for an unnamed one that of the element it stands for.
    static QString nome_proprio(QObject* o) {
        auto* item = qobject_cast<QQuickItem*>(o);
        if (!o->objectName().isEmpty() || !item) return o->objectName();
        for (QQuickItem* p = item->parentItem(); p; p = p->parentItem())
            if (!p->objectName().isEmpty()) return p->objectName();
        return {};
    }
    bool anunciado(const QString& objeto) {
        for (const Evento& e : eventos)
            if ((e.tipo == QAccessible::NameChanged || e.tipo == QAccessible::DescriptionChanged) && e.objeto &&
                nome_proprio(e.objeto) == objeto)
                return true;
        return false;
    }
    void tecla(int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QKeyEvent p(QEvent::KeyPress, k, m);
        QCoreApplication::sendEvent(&w_.app->view(), &p);
        QKeyEvent r(QEvent::KeyRelease, k, m);
        QCoreApplication::sendEvent(&w_.app->view(), &r);
        w_.driver->frame();
    }

private slots:
    void initTestCase() {
        liga_leitor_de_tela();
        QAccessible::installUpdateHandler(guarda_evento);
        w_.start(this);
        QVERIFY(QAccessible::isActive());
    }
    void cleanupTestCase() {
        QAccessible::installUpdateHandler(nullptr);
        w_.stop();
    }

    // Every control has a role and a name of its own; Tab reaches each of them, and Shift+Tab
    // walks the same chain back.
    void cada_tela_data() {
        QTest::addColumn<QString>("tela");
        for (const QString& id : w_.app->navigator().ids()) QTest::newRow(qPrintable(id)) << id;
    }
    void cada_tela() {
        QFETCH(QString, tela);
        abre(tela);
        QCOMPARE(w_.app->navigator().current_id(), tela);
        // Something that has the keyboard from the start (a bench's tutorial) is closed by Enter;
        // meanwhile Tab reaches only what a finger can, the header and the overlay.
        if (QQuickItem* f = w_.app->view().activeFocusItem(); f && f != w_.app->view().contentItem()) {
            QSet<QQuickItem*> ao_alcance;
            for (int i = 0; i < 12; ++i) {
                tecla(Qt::Key_Tab);
                QCOMPARE(aneis_acesos(), 1);
                ao_alcance.insert(w_.app->view().activeFocusItem());
            }
            for (QQuickItem* a : ao_alcance) {
                const QPointF c = a->mapToScene(QPointF(a->width() / 2, a->height() / 2));
                QVERIFY2(c.y() < 140 || a == f || f->parentItem()->isAncestorOf(a),
                         qPrintable(QStringLiteral("Tab reaches %1 under the overlay").arg(a->objectName())));
            }
            f->forceActiveFocus(Qt::TabFocusReason);
            tecla(Qt::Key_Return);
            w_.driver->frames(60);
            QVERIFY2(!w_.app->view().activeFocusItem() || w_.app->view().activeFocusItem() == w_.app->view().contentItem(),
                     "Enter did not let the keyboard go");
        }
        const QList<Controle> cs = controles();
        QStringList sem_nome, repetidos;
        QSet<QString> vistos;
        QSet<QObject*> alvos;
        for (const Controle& c : cs) {
            const QString onde = c.objeto ? c.objeto->objectName() : QString();
            if (c.nome.trimmed().isEmpty()) sem_nome << QStringLiteral("%1 (role %2)").arg(onde).arg(int(c.papel));
            else if (vistos.contains(c.nome)) repetidos << c.nome;
            vistos.insert(c.nome);
            if (auto* item = qobject_cast<QQuickItem*>(c.objeto); item && item->isEnabled()) alvos.insert(item);
        }
        QVERIFY2(sem_nome.isEmpty(), qPrintable(QStringLiteral("controls without a name: ") + sem_nome.join(", ")));
        // A control the reader lists or Tab reaches is on the screen (or in a view that scrolls to it).
        QStringList fora_da_tela;
        const QRectF janela(0, 0, w_.app->view().width(), w_.app->view().height());
        for (const Controle& c : cs) {
            auto* item = qobject_cast<QQuickItem*>(c.objeto);
            if (!item) continue;
            bool rola = false;
            for (QQuickItem* p = item->parentItem(); p; p = p->parentItem()) rola = rola || p->inherits("QQuickFlickable");
            if (!rola && !item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).intersects(janela))
                fora_da_tela << (item->objectName().isEmpty() ? c.nome : item->objectName());
        }
        QVERIFY2(fora_da_tela.isEmpty(), qPrintable(QStringLiteral("controls off the screen: ") + fora_da_tela.join(", ")));
        QVERIFY2(repetidos.isEmpty(), qPrintable(QStringLiteral("names used twice: ") + repetidos.join(" | ")));

        // Tab from nothing focused round the whole chain, then the same way back.
        QList<QQuickItem*> ida;
        QStringList sem_anel;
        for (int i = 0; i < 400; ++i) {
            tecla(Qt::Key_Tab);
            if (w_.app->navigator().current_id() != tela) QFAIL("Tab left the screen");
            QQuickItem* f = w_.app->view().activeFocusItem();
            // A screen without controls leaves the focus on the window itself.
            if (!f || f == w_.app->view().contentItem() || (!ida.isEmpty() && f == ida.first())) break;
            ida << f;
            if (aneis_acesos() != 1) sem_anel << (f->objectName().isEmpty() ? QString::fromLatin1(f->metaObject()->className()) : f->objectName());
        }
        QVERIFY2(sem_anel.isEmpty(), qPrintable(QStringLiteral("focused without one ring in view: ") + sem_anel.join(", ")));
        QStringList fora;
        for (QObject* o : alvos) {
            bool achou = false;
            for (QQuickItem* f : ida)
                if (f == o || qobject_cast<QQuickItem*>(o)->isAncestorOf(f)) achou = true;
            if (!achou) fora << (o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName());
        }
        QVERIFY2(fora.isEmpty(), qPrintable(QStringLiteral("Tab never reaches: ") + fora.join(", ")));
        if (ida.size() > 2) {
            tecla(Qt::Key_Backtab, Qt::ShiftModifier);  // back to the last of the round
            QCOMPARE(w_.app->view().activeFocusItem(), ida.last());
            tecla(Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(w_.app->view().activeFocusItem(), ida.at(ida.size() - 2));
        }
    }

    // In every language each control keeps a name of its own (two keys may share a text in one).
    void nomes_em_cada_lingua_data() {
        QTest::addColumn<QString>("lingua");
        for (const char* l : {"Set_port", "Set_frances", "Set_italiano", "Set_espanhol", "Set_polones"})
            QTest::newRow(l) << QString::fromLatin1(l);
    }
    void nomes_em_cada_lingua() {
        QFETCH(QString, lingua);
        abre(QStringLiteral("Menu_princ"));
        QMetaObject::invokeMethod(logica(), "language_released", Q_ARG(QString, lingua));
        QStringList faltas;
        for (const QString& id : w_.app->navigator().ids()) {
            abre(id);
            QSet<QString> vistos;
            for (const Controle& c : controles()) {
                if (c.nome.trimmed().isEmpty()) faltas << id + QStringLiteral(": a control without a name");
                else if (vistos.contains(c.nome)) faltas << id + QStringLiteral(": \"") + c.nome + QStringLiteral("\" twice");
                vistos.insert(c.nome);
            }
        }
        abre(QStringLiteral("Menu_princ"));
        QMetaObject::invokeMethod(logica(), "language_released", Q_ARG(QString, QStringLiteral("Set_ingles")));
        QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join(", ")));
    }

    // The digital display and the probes speak what the bench shows, and each change is sent
    // to the reader as it happens.
    void leituras_da_bancada() {
        abre(QStringLiteral("medicoes"));
        auto* tela = qobject_cast<Tela_medicao_digital*>(logica());
        QVERIFY(tela);
        tela->fechar_video_released();
        w_.driver->frames(40);
        QCOMPARE(nome_de(QStringLiteral("valor_leitura")), QStringLiteral("Display: blank"));
        QCOMPARE(nome_de(QStringLiteral("ponteiraVerm")), QStringLiteral("Red probe: in its holder"));

        eventos.clear();
        tela->multimetro()->botao_pressed(QStringLiteral("2000_ohm"));
        w_.driver->frames(2);
        QVERIFY(anunciado(QStringLiteral("valor_leitura")));
        QCOMPARE(nome_de(QStringLiteral("valor_leitura")), QStringLiteral("Display: 1, out of range"));
        QCOMPARE(nome_de(QStringLiteral("2000_ohm")), QStringLiteral("Dial: 2000 ohms"));

        eventos.clear();
        tela->ponteira_proxima(ponteiraP::grupo_verm);
        tela->ponteira_proxima(ponteiraP::grupo_preta);
        w_.driver->frames(2);
        QVERIFY(anunciado(QStringLiteral("ponteiraVerm")));
        QCOMPARE(nome_de(QStringLiteral("ponteiraVerm")), QStringLiteral("Red probe: on terminal 1 of 2"));
        QCOMPARE(nome_de(QStringLiteral("ponteiraPreta")), QStringLiteral("Black probe: on terminal 2 of 2"));
        QVERIFY(anunciado(QStringLiteral("valor_leitura")));
        QCOMPARE(nome_de(QStringLiteral("valor_leitura")), QStringLiteral("Display: 339"));

        eventos.clear();
        tela->multimetro()->botao_pressed(QStringLiteral("20k_ohm"));
        w_.driver->frames(2);
        QVERIFY(anunciado(QStringLiteral("valor_leitura")));
        QCOMPARE(nome_de(QStringLiteral("valor_leitura")), QStringLiteral("Display: 0.339"));
    }

    // On the live circuits the meter's own display says the range's unit, over range and the
    // warnings, and says it again when only the range's unit changes.
    void leituras_com_unidade() {
        abre(QStringLiteral("circuitos_vivos"));
        auto* tela = qobject_cast<circuitos_vivos*>(logica());
        QVERIFY(tela);
        tela->fechar_video_released();
        w_.driver->frames(40);
        const auto passo = [&](const char* botao, const char* esperado) {
            eventos.clear();
            tela->multimetro()->botao_pressed(QLatin1String(botao));
            w_.driver->frames(2);
            QVERIFY2(anunciado(QStringLiteral("valor_leitura")), botao);
            QCOMPARE(nome_de(QStringLiteral("valor_leitura")), QLatin1String(esperado));
        };
        tela->area_entered(QStringLiteral("ponto_meio"), {ponteiraP::grupo_verm});
        tela->area_entered(QStringLiteral("ponto_terra"), {ponteiraP::grupo_preta});
        passo("20_V", "Display: 6.19 volts");
        passo("2000_mv", "Display: 1, out of range");
        passo("200_V", "Display: 6.2 volts");
        passo("20k_ohm", "Display: The circuit is powered: this is not a resistance measurement. Switch it off first.");
        passo("AC_200", "Display: 0.0 volts AC");
        // In series where R1's link was: milliamperes, and on 10 A amperes.
        tela->area_exited(QStringLiteral("ponto_meio"), {ponteiraP::grupo_verm});
        tela->area_exited(QStringLiteral("ponto_terra"), {ponteiraP::grupo_preta});
        tela->ligacao_tapped(QStringLiteral("ligacao_r1"));
        tela->area_entered(QStringLiteral("ponto_mais"), {ponteiraP::grupo_verm});
        tela->area_entered(QStringLiteral("ponto_r1_topo"), {ponteiraP::grupo_preta});
        passo("A_200m", "Display: 2.8 milliamperes");
        passo("A_2000u", "Display: 1, out of range");
        tela->plugue_trocar();
        passo("A_10", "Display: 0.00 amperes");
        // Only one element says the display.
        QList<QAccessibleInterface*> todos;
        percorre(QAccessible::queryAccessibleInterface(&w_.app->view()), todos);
        int vezes = 0;
        for (QAccessibleInterface* e : todos) vezes += e->text(QAccessible::Name).startsWith(QLatin1String("Display:"));
        QCOMPARE(vezes, 1);
    }

    // Dial positions, displays and needles in words, for both meters' printed labels.
    void falas_data() {
        QTest::addColumn<QString>("falado");
        QTest::addColumn<QString>("esperado");
        auto pos = [](const char* r, const char* g) { return fala::posicao(QString::fromUtf8(r), QString::fromLatin1(g)); };
        QTest::newRow("off") << pos("", "off") << "Dial: off";
        QTest::newRow("1000 V") << pos("1000", "dcv") << "Dial: 1000 volts DC";
        QTest::newRow("200 mV") << pos("200m", "dcv") << "Dial: 200 millivolts DC";
        QTest::newRow("2000 kohm") << pos("2000k", "ohm") << "Dial: 2000 kilohms";
        QTest::newRow("200 ohm") << pos("200", "ohm") << "Dial: 200 ohms";
        QTest::newRow("diode") << pos("\u25B6|", "diodo") << "Dial: diode test";
        QTest::newRow("10 A") << pos("10A", "dca") << "Dial: 10 amps DC";
        QTest::newRow("200 mA") << pos("200m", "dca") << "Dial: 200 milliamps DC";
        QTest::newRow("2000 uA") << pos("2000\u00B5", "dca") << "Dial: 2000 microamps DC";
        QTest::newRow("750 V AC") << pos("750", "acv") << "Dial: 750 volts AC";
        QTest::newRow("x100k") << pos("\u00D7100k", "ohm") << "Dial: ohms, times 100k";
        QTest::newRow("display opening") << fala::visor(QStringLiteral(" ")) << "Display: blank";
        QTest::newRow("display off") << fala::visor(QString()) << "Display: blank";
        QTest::newRow("display over") << fala::visor(QStringLiteral("1________")) << "Display: 1, out of range";
        QTest::newRow("display 1") << fala::visor(QStringLiteral("1")) << "Display: 1";
        QTest::newRow("display 0.00") << fala::visor(QStringLiteral("0.00")) << "Display: 0.00";
        QTest::newRow("needle 0") << fala::agulha(QStringLiteral("0ohm")) << "Needle: about 0 ohms";
        QTest::newRow("needle 50") << fala::agulha(QStringLiteral("50ohm")) << "Needle: about 50 ohms";
        QTest::newRow("needle rest") << fala::agulha(QString()) << "Needle: infinite";
        QTest::newRow("needle back") << fala::agulha(QStringLiteral("50_a_0ohm")) << "Needle: infinite";
    }
    void falas() {
        QFETCH(QString, falado);
        QFETCH(QString, esperado);
        QCOMPARE(falado, esperado);
    }

    // The mini-game's score is spoken from the game's own count.
    void pontos_do_jogo() {
        abre(QStringLiteral("game"));
        QCOMPARE(nome_de(QStringLiteral("pontos")),
                 QStringLiteral("Score: %1").arg(logica()->property("pontos").toInt()));
    }

    // A screen reader's press (TalkBack's double tap, Orca's activate) does what a finger does:
    // a menu button opens its screen, a dial button turns the knob, a probe goes to a terminal.
    void acao_do_leitor() {
        auto aperta = [this](const QString& nome) {
            QAccessibleInterface* i = por_objeto(w_.app->view(), nome);
            if (!i || !i->actionInterface()) return false;
            if (!i->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction())) return false;
            i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            w_.driver->frames(2);
            return true;
        };
        abre(QStringLiteral("Menu_princ"));
        // One press is one press, whichever way it comes: pressed, released and clicked once each.
        auto uma_vez = [this](const std::function<void(QObject*)>& aperto) {
            abre(QStringLiteral("Menu_princ"));
            QAccessibleInterface* i = por_objeto(w_.app->view(), QStringLiteral("Config"));
            if (!i || !i->object()) return QStringLiteral("no Config");
            QSignalSpy p(i->object(), SIGNAL(pressed())), r(i->object(), SIGNAL(released())),
                c(i->object(), SIGNAL(clicked()));
            aperto(i->object());
            w_.driver->frames(40);
            const QString contas = QStringLiteral("%1 %2 %3").arg(p.count()).arg(r.count()).arg(c.count());
            abre(QStringLiteral("Menu_princ"));  // the panel closed again
            return contas;
        };
        QCOMPARE(uma_vez([](QObject* b) {
                     QAccessible::queryAccessibleInterface(b)->actionInterface()->doAction(
                         QAccessibleActionInterface::pressAction());
                 }),
                 QStringLiteral("1 1 1"));
        for (int k : {int(Qt::Key_Return), int(Qt::Key_Space)})
            QCOMPARE(uma_vez([this, k](QObject* b) {
                         tecla(Qt::Key_Tab);
                         QVERIFY(w_.app->view().activeFocusItem() == b);
                         const QString t = k == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
                         QKeyEvent p(QEvent::KeyPress, k, Qt::NoModifier, t);
                         QCoreApplication::sendEvent(&w_.app->view(), &p);
                         QKeyEvent r(QEvent::KeyRelease, k, Qt::NoModifier, t);
                         QCoreApplication::sendEvent(&w_.app->view(), &r);
                     }),
                     QStringLiteral("1 1 1"));
        QVERIFY(aperta(QStringLiteral("medicoes")));
        QCOMPARE(w_.app->navigator().current_id(), QStringLiteral("Menu_medicoes"));
        QVERIFY(aperta(QStringLiteral("res")));
        QCOMPARE(w_.app->navigator().current_id(), QStringLiteral("medicoes"));
        QVERIFY(aperta(QStringLiteral("fechar_video")));
        w_.driver->frames(60);
        QVERIFY(aperta(QStringLiteral("2000_ohm")));
        QVERIFY(aperta(QStringLiteral("ponteiraVerm")));
        QVERIFY(aperta(QStringLiteral("ponteiraPreta")));
        QCOMPARE(logica()->property("contatos").toMap().value("Lado_esq").toInt(), 1);
        QCOMPARE(logica()->property("contatos").toMap().value("Lado_dir").toInt(), 1);
        QCOMPARE(nome_de(QStringLiteral("valor_leitura")), QStringLiteral("Display: 339"));
        QVERIFY(aperta(QStringLiteral("menu")));
        QCOMPARE(w_.app->navigator().current_id(), QStringLiteral("Menu_princ"));

        // A toggle flips, and its screen hears of it, by the reader's press and by Enter.
        abre(QStringLiteral("circuitos_integ"));
        QObject* trava = por_objeto(w_.app->view(), QStringLiteral("trava_zoom"))->object();
        QVERIFY(trava);
        // The viewer's logic, as its layout shows it.
        QObject* visor = nullptr;
        for (QObject* o = trava; o && !visor; o = o->parent())
            if (o->objectName() == QLatin1String("swip_cam")) visor = o;
        QVERIFY(visor);
        auto travado = [visor] { return visor->property("habilita_zomm").toBool(); };
        QCOMPARE(travado(), trava->property("checked").toBool());
        const bool antes = trava->property("checked").toBool();
        QSignalSpy virou(trava, SIGNAL(toggled()));
        QVERIFY(aperta(QStringLiteral("trava_zoom")));
        QCOMPARE(virou.count(), 1);
        QCOMPARE(trava->property("checked").toBool(), !antes);
        QCOMPARE(travado(), !antes);
        qobject_cast<QQuickItem*>(trava)->forceActiveFocus(Qt::TabFocusReason);
        tecla(Qt::Key_Return);
        QCOMPARE(trava->property("checked").toBool(), antes);
        QCOMPARE(travado(), antes);
    }

    // The text scale follows the system's font size, never below the design nor past twice it.
    void escala_da_plataforma_data() {
        QTest::addColumn<double>("pontos");
        QTest::addColumn<double>("escala");
        QTest::newRow("standard") << 10.0 << 1.0;
        QTest::newRow("small") << 8.0 << 1.0;
        QTest::newRow("half as large again") << 15.0 << 1.5;
        QTest::newRow("huge") << 40.0 << 2.0;
    }
    void escala_da_plataforma() {
        QFETCH(double, pontos);
        QFETCH(double, escala);
        const QFont antes = QGuiApplication::font();
        QFont f = antes;
        f.setPointSizeF(pontos);
        QGuiApplication::setFont(f);
        const double e = Acesso::escala_da_plataforma();
        QGuiApplication::setFont(antes);
        QCOMPARE(e, escala);
    }

    // A condition chosen with the arrow keys reaches the bench as a finger's choice does, and the
    // drop-down says the new choice.
    void condicao_por_tecla() {
        abre(QStringLiteral("medicoes_transistor"));
        tecla(Qt::Key_Return);  // the tutorial goes
        w_.driver->frames(60);
        QQuickItem* f = nullptr;
        for (int i = 0; i < 30 && !(f && f->objectName() == QLatin1String("condicao")); ++i) {
            tecla(Qt::Key_Tab);
            f = w_.app->view().activeFocusItem();
        }
        QVERIFY(f && f->objectName() == QLatin1String("condicao"));
        QCOMPARE(logica()->property("estado_transistor").toInt(), 0);
        eventos.clear();
        tecla(Qt::Key_Down);
        QCOMPARE(logica()->property("estado_transistor").toInt(), 1);
        QVERIFY(anunciado(QStringLiteral("condicao")));
        QVERIFY(nome_de(QStringLiteral("condicao")).startsWith(QStringLiteral("Condition: ")));
        QVERIFY(nome_de(QStringLiteral("condicao")).endsWith(f->property("displayText").toString()));
    }

    // The needle is spoken as the mark it goes to.
    void agulha_falada() {
        abre(QStringLiteral("medicoes_SCR"));
        auto* tela = qobject_cast<Tela_medicao_analog*>(logica());
        QVERIFY(tela);
        QCOMPARE(nome_de(QStringLiteral("escala")), QStringLiteral("Needle: infinite"));
        eventos.clear();
        tela->mult_analog()->anima(mult_move_analog::dez_ohm);
        w_.driver->frames(2);
        QVERIFY(anunciado(QStringLiteral("escala")));
        QCOMPARE(nome_de(QStringLiteral("escala")), QStringLiteral("Needle: about 10 ohms"));
        tela->mult_analog()->anima(mult_move_analog::cinquenta_a_zero);
        w_.driver->frames(2);
        QCOMPARE(nome_de(QStringLiteral("escala")), QStringLiteral("Needle: infinite"));
    }

    // Both meters' readings are static texts, which a reader lists with the screen's texts (a
    // needle published as an indicator reached AT-SPI as "unknown").
    void leituras_sao_textos_data() {
        QTest::addColumn<QString>("tela");
        QTest::addColumn<QString>("objeto");
        QTest::addColumn<QString>("comeco");
        QTest::newRow("medicoes display") << "medicoes" << "valor_leitura" << "Display: ";
        for (const char* t : {"medicoes_SCR", "medicoes_triac", "medicoes_tju"})
            QTest::addRow("%s needle", t) << t << "escala" << "Needle: ";
    }
    void leituras_sao_textos() {
        QFETCH(QString, tela);
        QFETCH(QString, objeto);
        QFETCH(QString, comeco);
        abre(tela);
        QAccessibleInterface* i = por_objeto(w_.app->view(), objeto);
        QVERIFY(i);
        QCOMPARE(i->role(), QAccessible::StaticText);
        QVERIFY2(i->text(QAccessible::Name).startsWith(comeco), qPrintable(i->text(QAccessible::Name)));
        QList<QAccessibleInterface*> todos;
        percorre(QAccessible::queryAccessibleInterface(&w_.app->view()), todos);
        for (QAccessibleInterface* e : todos)
            QVERIFY2(e->role() != QAccessible::Indicator, qPrintable(e->text(QAccessible::Name)));
    }

    // A calculator's result is announced when it changes.
    void resultado_anunciado() {
        abre(QStringLiteral("Led_calculos"));
        const QString antes = nome_de(QStringLiteral("res"));
        eventos.clear();
        QVERIFY(w_.driver->command({QStringLiteral("type"), QStringLiteral("fundo/vcc"), QStringLiteral("12")}));
        QVERIFY(w_.driver->command({QStringLiteral("tap"), QStringLiteral("calculo")}));
        w_.driver->frames(2);
        const QString res = logica()->property("res").toString();
        QVERIFY(!res.trimmed().isEmpty());
        QVERIFY(anunciado(QStringLiteral("res")));
        QCOMPARE(nome_de(QStringLiteral("res")), QStringLiteral("Resistor in series with the LED: ") + res);
        QVERIFY(nome_de(QStringLiteral("res")) != antes);
    }

    // Every text colour of the Theme on its ground, and every tinted button's white caption,
    // reach WCAG AA (4.5:1).
    void contraste() {
        QQmlComponent c(w_.app->view().engine());
        c.setData("import QtQuick\nimport Bancada\nQtObject { property var p: Theme.text_pairs }", QUrl());
        std::unique_ptr<QObject> tema(c.create());
        QVERIFY2(tema, qPrintable(c.errorString()));
        const QVariantList pares = tema->property("p").toList();
        QVERIFY(pares.size() >= 10);
        QStringList fracos;
        auto razao = [](const QColor& a, const QColor& b) {
            const double la = luminancia(a), lb = luminancia(b);
            return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
        };
        for (const QVariant& v : pares) {
            const QVariantMap m = v.toMap();
            const double r = razao(m.value("ink").value<QColor>(), m.value("ground").value<QColor>());
            if (r < 4.5) fracos << QStringLiteral("%1 %2:1").arg(m.value("name").toString()).arg(r, 0, 'f', 2);
        }
        int botoes_cor = 0;
        // The tints of the picture buttons, on every screen that has them.
        for (const QString& id : w_.app->navigator().ids()) {
            abre(id);
            std::function<void(QQuickItem*)> anda = [&](QQuickItem* i) {
                const QVariant tint = i->property("tint"), plano = i->property("flat_style");
                if (i->isVisible() && tint.isValid() && plano.isValid() && !plano.toBool()) {
                    const double r = razao(tint.value<QColor>(), QColor(Qt::white));
                    if (r < 4.5) fracos << QStringLiteral("%1/%2 %3:1").arg(id, i->objectName()).arg(r, 0, 'f', 2);
                }
                // A colour button's value and name written on its colour.
                const QVariantMap dados = i->property("dados").toMap();
                if (i->isVisible() && dados.contains("tinta") && dados.value("ativo").toBool()) {
                    ++botoes_cor;
                    const double r = razao(QColor(dados.value("tinta").toString()), QColor(dados.value("tinta_texto").toString()));
                    if (r < 4.5) fracos << QStringLiteral("%1/%2 %3:1").arg(id, i->objectName()).arg(r, 0, 'f', 2);
                }
                for (QQuickItem* c : i->childItems()) anda(c);
            };
            anda(w_.app->view().contentItem());
        }
        QVERIFY(botoes_cor > 3 * 30);  // the three colour-code screens were seen
        QVERIFY2(fracos.isEmpty(), qPrintable(QStringLiteral("below 4.5:1: ") + fracos.join(", ")));
    }

    // Every text drawn straight on a plain ground (a filled rectangle that holds it, or its control's
    // background) reads at 4.5:1, large text (24 px, or 18.7 px bold) at 3:1, as WCAG AA asks. Texts
    // over pictures and shapes, whose ground is not one colour, are left to the eye.
    void contraste_dos_textos_data() { cada_tela_data(); }
    void contraste_dos_textos() {
        QFETCH(QString, tela);
        abre(tela);
        w_.driver->frames(60);
        QStringList fracos;
        auto razao = [](const QColor& a, const QColor& b) {
            const double la = luminancia(a), lb = luminancia(b);
            return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
        };
        auto liso = [](QQuickItem* r, QColor* c) {
            if (!r || !QByteArray(r->metaObject()->className()).startsWith("QQuickRectangle")) return false;
            const QColor cor = r->property("color").value<QColor>();
            const QJSValue g = r->property("gradient").value<QJSValue>();
            const bool degrade = (g.isQObject() && g.toQObject()) || (g.isNumber() && g.toInt() != 0);
            if (cor.alpha() != 255 || degrade) return false;
            *c = cor;
            return true;
        };
        // `chao`: the plain colour this item is drawn straight on, if there is one.
        std::function<void(QQuickItem*, QColor)> anda = [&](QQuickItem* i, QColor chao) {
            if (!i->isVisible() || i->opacity() < 0.99) return;
            const QByteArray tipo = i->metaObject()->className();
            if (tipo.startsWith("QQuickText") && !i->inherits("QQuickTextInput") && !i->inherits("QQuickTextEdit") &&
                !i->property("text").toString().trimmed().isEmpty() && chao.isValid()) {
                const QColor t = i->property("color").value<QColor>();
                const double r = razao(t, chao);
                const QFont f = i->property("font").value<QFont>();
                const double px = f.pixelSize() > 0 ? f.pixelSize() : f.pointSizeF() * 4 / 3;
                const bool grande = px >= 24 || (f.bold() && px >= 18.7);
                if (t.alpha() == 255 && r < (grande ? 3.0 : 4.5))
                    fracos << QStringLiteral("\"%1\" %2 on %3 %4:1").arg(i->property("text").toString().left(30), t.name(), chao.name()).arg(r, 0, 'f', 2);
            }
            QColor filhos;
            if (!liso(i, &filhos)) liso(qvariant_cast<QQuickItem*>(i->property("background")), &filhos);
            for (QQuickItem* c : i->childItems()) anda(c, filhos);
        };
        anda(qobject_cast<QQuickItem*>(w_.app->navigator().current_item()), QColor());
        QVERIFY2(fracos.isEmpty(), qPrintable(fracos.join(", ")));
    }

    // With texts half as large again, no text that says something is cut short or leaves the screen.
    // In English and in the language whose texts run longest.
    void texto_ampliado_data() {
        QTest::addColumn<QString>("tela");
        QTest::addColumn<QString>("lingua");
        for (const char* l : {"Set_ingles", "Set_polones"})
            for (const QString& id : w_.app->navigator().ids())
                QTest::newRow(qPrintable(id + QLatin1Char(' ') + QLatin1String(l))) << id << QString::fromLatin1(l);
    }
    void texto_ampliado() {
        QFETCH(QString, tela);
        QFETCH(QString, lingua);
        abre(QStringLiteral("Menu_princ"));
        QMetaObject::invokeMethod(logica(), "language_released", Q_ARG(QString, lingua));
        Acesso::instance().set_escala_texto(1.5);
        abre(tela);
        w_.driver->frames(120);  // what slides in at the opening has arrived
        QStringList cortados;
        const QRectF janela(-1, -1, Stage::design_width + 2, Stage::design_height + 2);
        QQuickItem* raiz = qobject_cast<QQuickItem*>(w_.app->navigator().current_item());
        QVERIFY(raiz);
        // Inside a scrolling view a text may run past the screen: the learner scrolls to it.
        std::function<void(QQuickItem*, bool)> anda = [&](QQuickItem* i, bool rola) {
            if (!i->isVisible() || i->opacity() == 0) return;
            rola = rola || i->inherits("QQuickFlickable");
            const QString texto = i->property("text").toString();
            if (QByteArray(i->metaObject()->className()).startsWith("QQuickText") && !texto.trimmed().isEmpty() &&
                !i->inherits("QQuickTextInput") && !i->inherits("QQuickTextEdit")) {
                const bool truncado = i->property("truncated").toBool();
                // Where the letters are drawn, within the text's box, by its alignment.
                const double cw = i->property("contentWidth").toDouble(), ch = i->property("contentHeight").toDouble();
                const int ha = i->property("horizontalAlignment").toInt(), va = i->property("verticalAlignment").toInt();
                const double dx = ha == Qt::AlignRight ? i->width() - cw : ha == Qt::AlignHCenter ? (i->width() - cw) / 2 : 0;
                const double dy = va == Qt::AlignBottom ? i->height() - ch : va == Qt::AlignVCenter ? (i->height() - ch) / 2 : 0;
                const QRectF r = i->mapRectToItem(raiz, QRectF(dx, dy, cw, ch));
                const QString onde = QStringLiteral("\"%1\" at %2,%3 %4x%5").arg(texto.left(40)).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
                if (truncado) cortados << QStringLiteral("cut: ") + onde;
                else if (!rola && i->height() > 0 && ch > i->height() + 2 && i->height() != i->implicitHeight())
                    cortados << QStringLiteral("taller than its box: ") + onde;
                else if (!rola && !janela.contains(r) && r.intersects(janela))
                    cortados << QStringLiteral("off screen: ") + onde;
            }
            for (QQuickItem* c : i->childItems()) anda(c, rola);
        };
        anda(raiz, false);
        Acesso::instance().set_escala_texto(1.0);
        abre(QStringLiteral("Menu_princ"));
        QMetaObject::invokeMethod(logica(), "language_released", Q_ARG(QString, QStringLiteral("Set_ingles")));
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(", ")));
    }

    // The pin-out screens' list of every chip, with texts half as large again and in the language
    // whose texts run longest: each family's name and each row's texts stay whole within the list.
    void lista_de_chips_ampliada_data() {
        QTest::addColumn<QString>("tela");
        for (const char* t : {"circuitos_integ", "circuitos_integ_smd", "circuitos_integ_mais"}) QTest::newRow(t) << QString::fromLatin1(t);
    }
    void lista_de_chips_ampliada() {
        QFETCH(QString, tela);
        abre(QStringLiteral("Menu_princ"));
        QMetaObject::invokeMethod(logica(), "language_released", Q_ARG(QString, QStringLiteral("Set_polones")));
        Acesso::instance().set_escala_texto(1.5);
        abre(tela);
        QMetaObject::invokeMethod(logica(), "lista_released");
        w_.driver->frames(30);
        QQuickItem* raiz = qobject_cast<QQuickItem*>(w_.app->navigator().current_item());
        QVERIFY(raiz);
        QQuickItem* lista = nullptr;
        std::function<void(QQuickItem*)> procura = [&](QQuickItem* i) {
            if (i->objectName() == QLatin1String("lista_chips")) lista = i;
            for (QQuickItem* c : i->childItems()) if (!lista) procura(c);
        };
        procura(raiz);
        QVERIFY(lista && lista->isVisible());
        const QRectF caixa = lista->mapRectToItem(raiz, QRectF(0, 0, lista->width(), lista->height()));
        QStringList cortados;
        int textos = 0;
        std::function<void(QQuickItem*)> anda = [&](QQuickItem* i) {
            if (!i->isVisible()) return;
            if (QByteArray(i->metaObject()->className()).startsWith("QQuickText") && !i->property("text").toString().isEmpty()) {
                ++textos;
                const double cw = i->property("contentWidth").toDouble();
                const double livre = i->width() - i->property("leftPadding").toDouble() - i->property("rightPadding").toDouble();
                const QRectF r = i->mapRectToItem(raiz, QRectF(0, 0, i->width(), i->height()));
                if (i->property("truncated").toBool() || cw > livre + 1 || r.right() > caixa.right() + 1)
                    cortados << i->property("text").toString().left(40);
            }
            for (QQuickItem* c : i->childItems()) anda(c);
        };
        anda(lista);
        QMetaObject::invokeMethod(logica(), "lista_released");
        Acesso::instance().set_escala_texto(1.0);
        abre(QStringLiteral("Menu_princ"));
        QMetaObject::invokeMethod(logica(), "language_released", Q_ARG(QString, QStringLiteral("Set_ingles")));
        QVERIFY(textos > 20);
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(", ")));
    }
};

BANCADA_WINDOW_TEST_MAIN(Test_acessibilidade)
#include "test_acessibilidade.moc"
