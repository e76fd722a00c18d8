// What a screen reader and a keyboard get from every screen: the accessibility tree as the
// platform bridge reads it (QAccessible interfaces of the window), the focus chain Tab walks,
// the readings announced as they change, and the contrast of the Theme's colour pairs.
#include "app/app.h"
#include "app/driver.h"
#include "app/sim_clock.h"
#include "platform/navigator.h"
#include "platform/stage.h"

#include <QAccessible>
#include <QColor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>
#include <QSet>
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
    for (QAccessibleInterface* i : todos)
        if (i->object() && i->object()->objectName() == nome) return i;
    return nullptr;
}

// Change events the bridge would have passed on to Orca or TalkBack.
struct Evento {
    QAccessible::Event tipo;
    QObject* objeto;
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

    QTemporaryDir dir_;
    Sim_clock* clock_ = nullptr;
    std::unique_ptr<App> app_;
    std::unique_ptr<Driver> driver_;

    void abre(const QString& id) {
        app_->navigator().change_to(id);
        app_->navigator().apply_pending();
        driver_->frames(3);
    }
    QList<Controle> controles() {
        QList<QAccessibleInterface*> todos;
        percorre(QAccessible::queryAccessibleInterface(&app_->view()), todos);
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
            if (QByteArray(i->metaObject()->className()).startsWith("FocusRing") && i->property("shown").toBool()) ++n;
            for (QQuickItem* c : i->childItems()) anda(c);
        };
        anda(app_->view().contentItem());
        return n;
    }
    void tecla(int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QKeyEvent p(QEvent::KeyPress, k, m);
        QCoreApplication::sendEvent(&app_->view(), &p);
        QKeyEvent r(QEvent::KeyRelease, k, m);
        QCoreApplication::sendEvent(&app_->view(), &r);
        driver_->frame();
    }

private slots:
    void initTestCase() {
        liga_leitor_de_tela();
        QAccessible::installUpdateHandler(guarda_evento);
        register_qml_types();
        clock_ = new Sim_clock(this);
        clock_->install();
        Options o;
        o.data_dir = dir_.path();
        o.screen = QStringLiteral("Menu_princ");
        o.simulated = true;
        app_ = std::make_unique<App>(o);
        app_->view().resize(720, 1280);
        app_->view().show();
        app_->start();
        driver_ = std::make_unique<Driver>(*app_, clock_);
        driver_->frames(2);
        QVERIFY(QAccessible::isActive());
    }
    void cleanupTestCase() {
        QAccessible::installUpdateHandler(nullptr);
        driver_.reset();
        app_.reset();
    }

    // Every control has a role and a name of its own; Tab reaches each of them, and Shift+Tab
    // walks the same chain back.
    void cada_tela_data() {
        QTest::addColumn<QString>("tela");
        for (const QString& id : app_->navigator().ids()) QTest::newRow(qPrintable(id)) << id;
    }
    void cada_tela() {
        QFETCH(QString, tela);
        abre(tela);
        QCOMPARE(app_->navigator().current_id(), tela);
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
        QVERIFY2(repetidos.isEmpty(), qPrintable(QStringLiteral("names used twice: ") + repetidos.join(" | ")));

        // Tab from nothing focused round the whole chain, then the same way back.
        QList<QQuickItem*> ida;
        QStringList sem_anel;
        for (int i = 0; i < 400; ++i) {
            tecla(Qt::Key_Tab);
            if (app_->navigator().current_id() != tela) QFAIL("Tab left the screen");
            QQuickItem* f = app_->view().activeFocusItem();
            // A screen without controls leaves the focus on the window itself.
            if (!f || f == app_->view().contentItem() || (!ida.isEmpty() && f == ida.first())) break;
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
            QCOMPARE(app_->view().activeFocusItem(), ida.last());
            tecla(Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(app_->view().activeFocusItem(), ida.at(ida.size() - 2));
        }
    }
};

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    Test_acessibilidade t;
    return QTest::qExec(&t, argc, argv);
}
#include "test_acessibilidade.moc"
