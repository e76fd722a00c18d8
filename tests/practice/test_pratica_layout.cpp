// Practice rounds through the real layouts: for every mission and every hidden state, nothing the
// screen shows or a screen reader says names the state before the answer (no condition drop-down,
// no condition caption, no marked part); the answer buttons and the explanation reach a reader.
#include "support/window_fixture.h"
#include "support/window_test_main.h"
#include "lab/tela_medicao.h"
#include "practice/Praticar.h"

#include <QAccessible>
#include <QQuickItem>
#include <QTest>

namespace {

// Every item drawn (visible through all its parents), with what it shows and what a reader says.
void textos(QQuickItem* i, QStringList& out) {
    // The question's bar is the same for every state of a mission.
    if (!i->isVisible() || i->opacity() == 0 || i->objectName() == QLatin1String("barra")) return;
    for (const char* p : {"text", "displayText"}) {
        const QVariant v = i->property(p);
        if (v.isValid() && !v.toString().isEmpty()) out << v.toString();
    }
    // And what is drawn: a burn mark is an item shown, not a text.
    const QRectF r = i->mapRectToScene(QRectF(0, 0, i->width(), i->height()));
    out << QStringLiteral("%1 %2,%3 %4x%5 %6").arg(QString::fromLatin1(i->metaObject()->className()))
               .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).arg(i->property("color").toString());
    if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(i))
        if (!a->text(QAccessible::Name).isEmpty()) out << a->text(QAccessible::Name);
    for (QQuickItem* c : i->childItems()) textos(c, out);
}

QQuickItem* item(QQuickItem* raiz, const QString& nome) {
    if (raiz->objectName() == nome) return raiz;
    for (QQuickItem* c : raiz->childItems())
        if (QQuickItem* i = item(c, nome)) return i;
    return nullptr;
}

}  // namespace

class Test_pratica_layout : public QObject {
    Q_OBJECT
    Window_fixture w_;
    // What each mission's first state showed, to compare the others with.
    QHash<QString, QStringList> primeiro_;

    Praticar* praticar() { return qobject_cast<Praticar*>(w_.app->navigator().current()); }

private slots:
    void initTestCase() { w_.start(this); }
    void cleanupTestCase() { w_.stop(); }

    void nada_revelado_data() {
        QTest::addColumn<QString>("missao");
        QTest::addColumn<int>("estado");
        // What names a state on these benches: their drop-down's texts and captions, by key.
        QTest::addColumn<QStringList>("proibidos");
        const QStringList tr_transistor{"Transistor_good_condition", "Transistor_burned", "Short_transistor"};
        const struct {
            const char* missao;
            QStringList chaves;
        } linhas[] = {
            {"medicoes_capacitor", {"medicoes_capacitor_condicao", "medicoes_capacitor_condicao0",
                                    "medicoes_capacitor_condicao1", "medicoes_capacitor_condicao2"}},
            {"medicoes_diodo", {}},
            {"medicoes_Led", {}},
            {"medicoes_transistor_condicao", tr_transistor},
            {"medicoes_FET", tr_transistor},
            {"medicoes_SCR", {"SCR_good_condition", "SCR_burned", "Short_SCR"}},
            {"medicoes_triac", {"Triac_good_condition", "Triac_burned", "Short_Triac"}},
            {"medicoes_tju", {"TJU_good_condition", "TJU_burned", "Short_TJU"}},
            {"medicoes_potenciometro", {}},
            {"medicoes", {}},
            {"medicoes_transistor", {}},
        };
        for (const auto& l : linhas)
            for (int e = 0; e < 3; ++e) {
                const missoes::Missao* m = missoes::por_id(QString::fromLatin1(l.missao));
                if (e == 2 && (m->tipo == missoes::Tipo::tolerancia || m->tipo == missoes::Tipo::pernas)) continue;
                QTest::addRow("%s %d", l.missao, e) << QString::fromLatin1(l.missao) << e << l.chaves;
            }
    }
    void nada_revelado() {
        QFETCH(QString, missao);
        QFETCH(int, estado);
        QFETCH(QStringList, proibidos);
        w_.app->navigator().change_to(QStringLiteral("Praticar"));
        w_.driver->frames(2);
        Praticar* p = praticar();
        QVERIFY(p);
        // Rounds are drawn until one hides the state asked for.
        for (int i = 0; i < 200 && !(p->tela() && p->oculto().estado == estado); ++i) {
            p->sair_released();
            p->missao_released(QStringLiteral("missao_") + missao);
            w_.driver->frames(1);
        }
        QCOMPARE(p->oculto().estado, estado);
        w_.driver->frames(40);  // the tutorial gone
        QQuickItem* raiz = w_.app->navigator().current_item();
        QVERIFY(item(raiz, "ponteirav"));  // the bench is there
        QStringList vistos;
        textos(raiz, vistos);
        // Every state of a mission shows the same, word for word and item for item (the resistor's
        // bands and the legs' order are drawn afresh each round, whatever the state).
        const bool desenha = p->missao()->tipo == missoes::Tipo::tolerancia || p->missao()->tipo == missoes::Tipo::pernas;
        if (!desenha && estado == 0) primeiro_.insert(missao, vistos);
        if (!desenha && estado > 0) QCOMPARE(vistos, primeiro_.value(missao));
        for (const QString& chave : proibidos) {
            const QString t = qtTrId(qPrintable(chave));
            for (const QString& v : vistos) QVERIFY2(!v.contains(t), qPrintable(QStringLiteral("\"%1\" shows \"%2\"").arg(v, t)));
        }
        // No mark names the part; no letter names a leg.
        for (const QString& v : vistos) {
            QVERIFY2(!v.contains(QLatin1String("BC5")) || missao == "medicoes_transistor_condicao", qPrintable(v));
            if (missao == "medicoes_transistor") QVERIFY2(v != "B" && v != "C" && v != "E", qPrintable(v));
        }
        QVERIFY(!item(raiz, "cartao_resultado")->isVisible());
        // The bench's own header, under the question's bar, is out of reach.
        QQuickItem* menu_da_bancada = item(item(raiz, "bancada"), "menu");
        QVERIFY(menu_da_bancada);
        QVERIFY(!menu_da_bancada->isVisible());

        // The answer buttons and, after the answer, the explanation reach a reader.
        const QStringList respostas = missoes::respostas(*p->missao());
        for (const QString& r : respostas) {
            QQuickItem* b = item(raiz, r);
            QVERIFY2(b && b->isVisible(), qPrintable(r));
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(b);
            QVERIFY(a);
            QCOMPARE(a->role(), QAccessible::Button);
            QVERIFY2(a->text(QAccessible::Name).size() > 4, qPrintable(a->text(QAccessible::Name)));
        }
        if (p->com_pernas()) p->perna_released(QStringLiteral("perna_1"));
        p->resposta_released(respostas.first());
        w_.driver->frames(2);
        QQuickItem* resultado = item(raiz, "resultado");
        QVERIFY(resultado->isVisible());
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(resultado);
        QVERIFY(a);
        QCOMPARE(a->role(), QAccessible::StaticText);
        QCOMPARE(a->text(QAccessible::Name), p->resultado());
        QVERIFY(p->resultado().size() > 40);
        p->sair_released();
        w_.driver->frames(2);
    }
};

BANCADA_WINDOW_TEST_MAIN(Test_pratica_layout)
#include "test_pratica_layout.moc"
