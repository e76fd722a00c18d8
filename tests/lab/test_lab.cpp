// The digital multimeter, the probes, the bench frame and the resistor bench, through their logic.
#include "lab/lab_settings.h"
#include "lab/medicoes.h"
#include "lab/mult_move.h"
#include "lab/ponteiraP.h"
#include "lab/tela_medicao_digital.h"
#include "support/fixture.h"

#include <QMap>
#include <QSignalSpy>
#include <QTest>
#include <cmath>

// Probe areas entering leads: (terminal, the area's groups), in order.
using Contatos = QList<std::pair<QString, QStringList>>;
Q_DECLARE_METATYPE(Contatos)

namespace {

const QStringList verm{ponteiraP::grupo_verm};
const QStringList preta{ponteiraP::grupo_preta};
const QStringList outra{QStringLiteral("mao_mouse")};
const QString esq = QStringLiteral("Lado_esq");
const QString dir = QStringLiteral("Lado_dir");
const QString fora = QStringLiteral("1________");

// A bench of the frame's own rules: one terminal that counts only the red probe, a condition
// drop-down that it labels itself, and a record of what the frame asked of it.
class Bancada_teste : public Tela_medicao_digital {
public:
    Bancada_teste(const Context& c, Recording_ads& ads)
        : Tela_medicao_digital(c, Arranjo{{40, 500}, {680, 500}, {360, 800}}, QStringLiteral("https://v.example/x")),
          ads_(ads) {
        base_ = adiciona_terminal(QStringLiteral("base"), {ponteiraP::grupo_verm});
    }
    mutable QStringList log;
    int base_;

protected:
    std::optional<QStringList> textos_condicao() const override {
        log << QStringLiteral("condicao ads=%1").arg(ads_.banners);
        return QStringList{QStringLiteral("bom"), QStringLiteral("queimado"), QStringLiteral("curto")};
    }
    void abre_medidor() override {
        log << QStringLiteral("medidor ads=%1").arg(ads_.banners);
        Tela_medicao_digital::abre_medidor();
    }
    void ajustes_scala() override {
        log << QStringLiteral("passo %1 %2").arg(display(), QString::number(scala(), 'g', 17));
    }
    void leitura() override { log << QStringLiteral("leitura"); }
    void condicao_escolhida(int e) override { log << QStringLiteral("condicao %1").arg(e); }

private:
    Recording_ads& ads_;
};

// What the resistor bench shows after the position step at a dial position, with both leads
// counted (`ambos`) or not.
QString depois_do_passo(const QString& botao, bool ambos) {
    const int i = mult_move::posicao_do_botao(botao)->indice;
    if (i == -3) return QString();
    if (i == 12 || i == 7) return fora;
    if (i >= 3 && i <= 5) return ambos ? QStringLiteral("0.339") : fora;
    if (i == 6) return ambos ? QStringLiteral("339") : fora;
    return QStringLiteral("0.00");
}

// What a 3 1/2-digit meter shows with both tips on one conductor: zero in the range's format
// on the ohm ranges, nothing to speak of on the diode test; nothing special elsewhere.
std::optional<QString> pontas_juntas(const QString& botao) {
    static const QMap<QString, QString> zero{{"2000k_ohm", "0"}, {"200k_ohm", "0.0"}, {"20k_ohm", "0.00"},
                                             {"2000_ohm", "0"},  {"200_ohm", "0.0"},  {"diodo", "0"}};
    if (!zero.contains(botao)) return std::nullopt;
    return zero.value(botao);
}

QStringList botoes() {
    QStringList out;
    for (const Posicao_dial& p : mult_move::posicoes)
        if (p.botao) out << QString::fromLatin1(p.botao);
    return out;
}

}  // namespace

class Test_lab : public QObject {
    Q_OBJECT

private slots:
    // --- the dial

    // A key on a probe: the next terminal whose place the layout told, skipping the one the other
    // probe is on, then the holder; the contacts follow through the overlaps, not here.
    void ponteira_por_tecla() {
        Fixture f;
        f.open(QStringLiteral("medicoes"));
        auto* s = f.screen<medicoes>();
        QVERIFY(s);
        ponteiraP* v = s->ponteira_verm();
        ponteiraP* p = s->ponteira_preta();
        const QPointF suporte_v = s->suporte_verm(), suporte_p = s->suporte_preta();
        // No place known yet: the probe stays in its holder.
        s->ponteira_proxima(ponteiraP::grupo_verm);
        QCOMPARE(v->pos(), suporte_v);
        const QPointF esq(90, 235), dir(630, 235);
        s->lugar_terminal(QStringLiteral("Lado_esq"), esq);
        s->lugar_terminal(QStringLiteral("Lado_dir"), dir);
        s->lugar_terminal(QStringLiteral("nao_existe"), QPointF(1, 1));  // ignored
        s->ponteira_proxima(ponteiraP::grupo_verm);
        QCOMPARE(v->pos(), esq);
        s->ponteira_proxima(ponteiraP::grupo_preta);
        QCOMPARE(p->pos(), dir);  // the left lead is taken
        s->ponteira_proxima(ponteiraP::grupo_verm);
        QCOMPARE(v->pos(), suporte_v);  // the right one too: back home
        s->ponteira_proxima(ponteiraP::grupo_preta);
        QCOMPARE(p->pos(), suporte_p);
        s->ponteira_proxima(ponteiraP::grupo_preta);
        QCOMPARE(p->pos(), esq);
        // Dropped by a finger somewhere else: the next key starts from the first terminal.
        v->set_pos(QPointF(300, 700));
        s->ponteira_proxima(ponteiraP::grupo_verm);
        QCOMPARE(v->pos(), dir);
        s->ponteira_proxima(QStringLiteral("no_such_group"));  // nothing moves
        QCOMPARE(v->pos(), dir);
        QCOMPARE(p->pos(), esq);
    }

    // Arrow keys: one button a step, clockwise up, stopping at both ends; the detent without a
    // button is passed over, and every step notifies the screen as a press does.
    void gira_data() {
        QTest::addColumn<QString>("de");
        QTest::addColumn<int>("passos");
        QTest::addColumn<QString>("para");
        QTest::newRow("off to 1000 V") << "off" << 1 << "1000_V";
        QTest::newRow("off back stays") << "off" << -1 << "off";
        QTest::newRow("off to 2000 ohm") << "off" << 9 << "2000_ohm";
        QTest::newRow("over the empty detent") << "diodo" << 1 << "A_10";
        QTest::newRow("and back") << "A_10" << -1 << "diodo";
        QTest::newRow("A_20m has a button") << "A_200m" << 1 << "A_20m";
        QTest::newRow("last stays") << "AC_750" << 1 << "AC_750";
        QTest::newRow("far past the end") << "20_V" << 40 << "AC_750";
    }
    void gira() {
        QFETCH(QString, de);
        QFETCH(int, passos);
        QFETCH(QString, para);
        Input input;
        mult_move m(input, nullptr);
        m.botao_pressed(de);
        QSignalSpy scala(&m, &mult_move::scala);
        QCOMPARE(m.gira(passos), para);
        QCOMPARE(m.angle(), mult_move::angulo_de(mult_move::posicao_do_botao(para)->indice));
        QCOMPARE(scala.count(), 1);
    }

    // A finger on the knob: each step of angle turned (clockwise positive) chooses the next
    // position round the dial, in order, as its button's press does; off the knob's face the
    // press is not the knob's, and near its centre the angle counts for nothing.
    void knob_data() {
        QTest::addColumn<QString>("de");
        QTest::addColumn<QList<double>>("angulos");  // the pointer's angles, at 80 from the centre
        QTest::addColumn<QStringList>("passos");     // the buttons chosen on the way
        const double p = mult_move::passo;
        QTest::newRow("one step clockwise") << "off" << QList<double>{-0.99, -0.99 + p} << QStringList{"1000_V"};
        QTest::newRow("less than half a step") << "off" << QList<double>{-0.99, -0.99 + 0.4 * p} << QStringList{};
        QTest::newRow("five steps in one move")
            << "off" << QList<double>{-0.99, -0.99 + 5 * p} << QStringList{"1000_V", "200_V", "20_V", "2000_mv", "200_mv"};
        QTest::newRow("back and forth")
            << "20_V" << QList<double>{0.5, 0.5 + p, 0.5 + 2 * p, 0.5 + p} << QStringList{"2000_mv", "200_mv", "2000_mv"};
        QTest::newRow("over the empty detent") << "diodo" << QList<double>{2.0, 2.0 + p} << QStringList{"A_10"};
        QTest::newRow("round past the last") << "AC_750" << QList<double>{1.0, 1.0 + p} << QStringList{"off"};
        QTest::newRow("back past the first") << "off" << QList<double>{1.0, 1.0 - p} << QStringList{"AC_750"};
        // Small moves add up, across the top of the dial where the angle wraps.
        QTest::newRow("small moves add up")
            << "off" << QList<double>{3.0, 3.05, 3.1, 3.15, 3.2} << QStringList{"1000_V"};
        QTest::newRow("across the wrap") << "20_V" << QList<double>{3.1, 3.1 + 2 * p} << QStringList{"2000_mv", "200_mv"};
    }
    void knob() {
        QFETCH(QString, de);
        QFETCH(QList<double>, angulos);
        QFETCH(QStringList, passos);
        Input input;
        mult_move m(input, nullptr);
        m.botao_pressed(de);
        QStringList vistos;
        connect(&m, &mult_move::scala, this, [&] {
            for (const Posicao_dial& d : mult_move::posicoes)
                if (d.botao && mult_move::angulo_de(d.indice) == m.angle()) vistos << QString::fromLatin1(d.botao);
        });
        const auto ponto = [](double a) { return QPointF(80 * std::sin(a), -80 * std::cos(a)); };
        QVERIFY(!m.knob_pressed(QPointF(0, -(m.raio_knob() + 1))));  // the case's, not the knob's
        m.knob_moved(ponto(angulos.first() + 2));
        QVERIFY(vistos.isEmpty());
        QVERIFY(m.knob_pressed(ponto(angulos.first())));
        m.knob_moved(QPointF(3, 4));  // at the centre: no angle
        for (double a : angulos) m.knob_moved(ponto(a));
        QCOMPARE(vistos, passos);
        m.knob_released();
        m.knob_moved(ponto(angulos.last() + 3 * mult_move::passo));  // released: nothing
        QCOMPARE(vistos, passos);
    }

    // A dragged probe or meter keeps its grab area on the bench in view: past every edge of the
    // window and under the header it stops at the edge, and it is dropped there.
    void nada_perdido_data() {
        QTest::addColumn<bool>("medidor");
        QTest::addColumn<QPointF>("ponteiro");
        QTest::addColumn<QPointF>("fica");
        QTest::newRow("probe past the left edge") << false << QPointF(-80, 500) << QPointF(32, 500);
        QTest::newRow("probe past the right edge") << false << QPointF(900, 500) << QPointF(688, 500);
        QTest::newRow("probe under the header") << false << QPointF(300, 20) << QPointF(300, 170);
        QTest::newRow("probe past the bottom") << false << QPointF(300, 1400) << QPointF(300, 1064);
        QTest::newRow("probe past a corner") << false << QPointF(-5, -5) << QPointF(32, 170);
        QTest::newRow("probe inside") << false << QPointF(200, 300) << QPointF(200, 300);
        QTest::newRow("meter past the right edge") << true << QPointF(800, 700) << QPointF(470, 700);
        QTest::newRow("meter under the header") << true << QPointF(360, 60) << QPointF(360, 492);
        QTest::newRow("meter past the bottom") << true << QPointF(100, 1300) << QPointF(250, 935);
        QTest::newRow("meter inside") << true << QPointF(400, 800) << QPointF(400, 800);
    }
    void nada_perdido() {
        QFETCH(bool, medidor);
        QFETCH(QPointF, ponteiro);
        QFETCH(QPointF, fica);
        Fixture f;
        f.open(QStringLiteral("medicoes"));
        auto* s = f.screen<medicoes>();
        Arrastavel* a = medidor ? static_cast<Arrastavel*>(s->multimetro()) : s->ponteira_verm();
        f.input.move_pointer_scene({360, 700});
        f.input.press_button(Qt::LeftButton);
        if (medidor)
            s->multimetro()->area_arrasto_pressed();
        else
            s->ponteira_verm()->area_pressed();
        f.input.move_pointer_scene(ponteiro);
        f.frames(1);
        QCOMPARE(a->pos(), fica);
        QVERIFY(Arrastavel::bancada.contains(a->pega().translated(a->pos())));
        f.input.release_button(Qt::LeftButton);
        if (medidor)
            s->multimetro()->area_arrasto_released();
        else
            s->ponteira_verm()->area_released();
        f.frames(1);
        QCOMPARE(a->pos(), fica);
    }

    void janelas_data() {
        QTest::addColumn<int>("indice");
        QTest::addColumn<bool>("reconhecida");
        for (const Posicao_dial& p : mult_move::posicoes)
            QTest::addRow("%d %s", p.indice, p.botao ? p.botao : "none") << p.indice << p.janela;
    }
    // Every detent's angle lands in its own window and no other; A_20m and index 9 in none.
    void janelas() {
        QFETCH(int, indice);
        QFETCH(bool, reconhecida);
        const double a = mult_move::angulo_de(indice);
        int contem = 0;
        for (const Posicao_dial& p : mult_move::posicoes) {
            if (!p.janela) continue;
            QVERIFY(p.de <= p.ate);
            if (a >= p.de && a <= p.ate) {
                ++contem;
                QCOMPARE(p.indice, indice);
            }
            // Both ends belong to the window.
            QCOMPARE(mult_move::posicao_de(p.de), std::optional<int>(p.indice));
            QCOMPARE(mult_move::posicao_de(p.ate), std::optional<int>(p.indice));
        }
        QCOMPARE(contem, reconhecida ? 1 : 0);
        QCOMPARE(mult_move::posicao_de(a), reconhecida ? std::optional<int>(indice) : std::nullopt);
        QVERIFY(reconhecida == (indice != 9 && indice != 12));
    }

    void angulos_exatos() {
        // Stored and compared in double precision: off is -3 x 0.33, which equals -0.99.
        QCOMPARE(mult_move::angulo_de(-3), -0.99);
        QCOMPARE(mult_move::angulo_de(0), 0.0);
        QCOMPARE(mult_move::posicao_de(-0.99), std::optional<int>(-3));
        QCOMPARE(mult_move::posicao_de(-0.98), std::nullopt);
        QCOMPARE(mult_move::posicao_de(1e-9), std::nullopt);
        // The wide current window.
        QCOMPARE(mult_move::posicao_de(3.20), std::optional<int>(10));
        QCOMPARE(mult_move::posicao_de(3.41), std::nullopt);
    }

    void botoes_data() {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<double>("angulo");
        for (const Posicao_dial& p : mult_move::posicoes)
            if (p.botao) QTest::newRow(p.botao) << QString::fromLatin1(p.botao) << p.indice * 0.33;
    }
    // Each of the 18 buttons turns the knob and emits `scala`, again when pressed again.
    void botoes() {
        QFETCH(QString, botao);
        QFETCH(double, angulo);
        Input input;
        mult_move m(input, nullptr);
        QSignalSpy scala(&m, &mult_move::scala);
        m.botao_pressed(botao);
        QCOMPARE(m.angle(), angulo);
        QCOMPARE(scala.count(), 1);
        m.botao_pressed(botao);
        QCOMPARE(m.angle(), angulo);
        QCOMPARE(scala.count(), 2);
    }

    void dial_completo() {
        Input input;
        mult_move m(input, nullptr);
        QCOMPARE(m.botoes().size(), 18);
        QCOMPARE(::botoes().size(), 18);
        QSignalSpy scala(&m, &mult_move::scala);
        m.botao_pressed(QStringLiteral("nenhum"));
        QCOMPARE(scala.count(), 0);
        m.botao_pressed(QStringLiteral("A_20m"));
        QCOMPARE(m.angle(), 3.96);
        QCOMPARE(m.detente(), 12);
    }

    void visor_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QList<int>>("celulas");  // the rightmost cells
        QTest::newRow("339") << "339" << QList<int>{0x4F, 0x4F, 0x6F};
        QTest::newRow("0.339") << "0.339" << QList<int>{0x3F | 0x80, 0x4F, 0x4F, 0x6F};
        QTest::newRow("0.00") << "0.00" << QList<int>{0x3F | 0x80, 0x3F, 0x3F};
        // Over range: the 1 in the first cell, the others blank (unlit), not underscores.
        QTest::newRow("over") << "1________"
                              << QList<int>{0x06, 0, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("blank") << " " << QList<int>{0};
        QTest::newRow("empty") << "" << QList<int>{};
    }
    // The LCD right-aligns its cells; a point lights on the digit before it.
    void visor() {
        QFETCH(QString, texto);
        QFETCH(QList<int>, celulas);
        const QVariantList s = mult_move::segmentos(texto);
        QCOMPARE(s.size(), mult_move::num_celulas);
        for (int i = 0; i < s.size(); ++i) {
            const int k = i - (int(s.size()) - int(celulas.size()));
            QCOMPARE(s[i].toInt(), k >= 0 ? celulas[k] : 0);
        }
    }

    // --- dragging

    // Pressed while "left_click" is held, the probe's tip jumps to the pointer and follows it
    // every frame; released, it stays.
    void arrasto_da_ponteira() {
        Fixture f;
        f.open(QStringLiteral("medicoes"));
        auto* s = f.screen<medicoes>();
        ponteiraP* p = s->ponteira_verm();
        QCOMPARE(p->pos(), s->suporte_verm());

        p->area_pressed();  // no "left_click": nothing starts
        f.input.move_pointer_scene({300, 300});
        f.frames(1);
        QCOMPARE(p->pos(), s->suporte_verm());

        f.input.press_button(Qt::LeftButton);
        p->area_pressed();
        QVERIFY(p->arrastando());
        f.frames(1);
        QCOMPARE(p->pos(), QPointF(300, 300));
        f.input.move_pointer_scene({120, 240});
        f.frames(1);
        QCOMPARE(p->pos(), QPointF(120, 240));
        QCOMPARE(s->cabo_verm_inicio(), QPointF(120, 240) + p->ponta());
        f.input.release_button(Qt::LeftButton);
        p->area_released();
        f.input.move_pointer_scene({500, 500});
        f.frames(2);
        QCOMPARE(p->pos(), QPointF(120, 240));
        QCOMPARE(s->ponteira_preta()->pos(), s->suporte_preta());
    }

    // The leads end at the jacks and follow the meter in the frame it moves.
    void cabos_seguem_o_medidor() {
        Fixture f;
        f.open(QStringLiteral("medicoes"));
        auto* s = f.screen<medicoes>();
        mult_move* m = s->multimetro();
        QCOMPARE(s->cabo_verm_fim(), m->pos() + m->proton());
        QCOMPARE(s->cabo_preto_fim(), m->pos() + m->negativo());
        QCOMPARE(s->cabo_verm_inicio(), s->suporte_verm() + s->ponteira_verm()->ponta());
        QCOMPARE(s->cabo_preto_inicio(), s->suporte_preta() + s->ponteira_preta()->ponta());
        QVERIFY(m->proton() != m->negativo());

        QSignalSpy redraw(s, &Tela_medicao::cabos_changed);
        f.frames(3);
        QCOMPARE(redraw.count(), 0);  // a still bench draws nothing new

        f.input.move_pointer_scene({360, 800});
        f.input.press_button(Qt::LeftButton);
        m->area_arrasto_pressed();
        f.input.move_pointer_scene({410, 835});
        f.frames(1);
        QCOMPARE(m->pos(), QPointF(410, 835));
        QCOMPARE(s->cabo_verm_fim(), QPointF(410, 835) + m->proton());
        QCOMPARE(s->cabo_preto_fim(), QPointF(410, 835) + m->negativo());
        QCOMPARE(redraw.count(), 1);
        f.input.release_button(Qt::LeftButton);
        m->area_arrasto_released();
        f.input.move_pointer_scene({100, 100});
        f.frames(1);
        QCOMPARE(m->pos(), QPointF(410, 835));
        QCOMPARE(s->cabo_verm_inicio(), s->suporte_verm() + s->ponteira_verm()->ponta());
    }

    // The layout reads the leads' ends while it is built, before the bench opens: it reads where
    // they are, and the opening tells it again only what moved since.
    void cabos_lidos_antes_da_abertura() {
        Fixture f;
        {
            medicoes s(f.ctx);
            const mult_move* m = s.multimetro();
            QCOMPARE(s.cabo_verm_inicio(), s.suporte_verm() + s.ponteira_verm()->ponta());
            QCOMPARE(s.cabo_verm_fim(), m->pos() + m->proton());
            QCOMPARE(s.cabo_preto_inicio(), s.suporte_preta() + s.ponteira_preta()->ponta());
            QCOMPARE(s.cabo_preto_fim(), m->pos() + m->negativo());
            QSignalSpy redraw(&s, &Tela_medicao::cabos_changed);
            s.opened();
            QCOMPARE(redraw.count(), 0);
        }
        {
            medicoes s(f.ctx);
            QCOMPARE(s.cabo_verm_inicio(), s.suporte_verm() + s.ponteira_verm()->ponta());
            s.ponteira_verm()->set_pos({200, 300});
            QSignalSpy redraw(&s, &Tela_medicao::cabos_changed);
            s.opened();
            QCOMPARE(redraw.count(), 1);
            QCOMPARE(s.cabo_verm_inicio(), QPointF(200, 300) + s.ponteira_verm()->ponta());
        }
        {
            // Not read before it opens (no layout): the opening tells the ends.
            medicoes s(f.ctx);
            QSignalSpy redraw(&s, &Tela_medicao::cabos_changed);
            s.opened();
            QCOMPARE(redraw.count(), 1);
            QCOMPARE(s.cabo_preto_inicio(), s.suporte_preta() + s.ponteira_preta()->ponta());
        }
    }

    // --- the frame

    void abertura_do_frame() {
        Fixture f;
        Bancada_teste b(f.ctx, f.ads);
        QSignalSpy scala(b.multimetro(), &mult_move::scala);
        b.opened();
        // Condition labels, then the banner, then the meter.
        QCOMPARE(b.log, (QStringList{QStringLiteral("condicao ads=0"), QStringLiteral("medidor ads=1")}));
        QCOMPARE(f.ads.banners, 1);
        QCOMPARE(b.condicao_titulo(), QStringLiteral("bom"));
        QCOMPARE(b.condicao_textos(), (QStringList{"bom", "queimado", "curto"}));
        QCOMPARE(b.multimetro()->angle(), -0.99);
        QCOMPARE(b.scala(), -0.99);
        QCOMPARE(b.display(), QStringLiteral(" "));
        QCOMPARE(scala.count(), 0);
        QVERIFY(b.timer_video()->running());
        QCOMPARE(b.timer_video()->wait_time(), lab_settings::video_segundos);
        QCOMPARE(b.anim()->current(), QString());
        QCOMPARE(b.contato(QStringLiteral("base")), 0);
        QCOMPARE(b.contato(QStringLiteral("nenhum")), -1);

        b.condicao_activated(2);
        QCOMPARE(b.log.last(), QStringLiteral("condicao 2"));
    }

    // The dial-change reaction writes over range, stores the angle, then runs the step;
    // a contact counts only the accepted probe, and the flag stays while that probe touches.
    void regras_do_frame() {
        Fixture f;
        Bancada_teste b(f.ctx, f.ads);
        b.opened();
        b.log.clear();
        b.multimetro()->botao_pressed(QStringLiteral("diodo"));
        QCOMPARE(b.log, QStringList{QStringLiteral("passo 1________ 2.6400000000000001")});
        b.multimetro()->botao_pressed(QStringLiteral("diodo"));
        QCOMPARE(b.log.size(), 2);

        b.log.clear();
        b.area_entered(QStringLiteral("base"), preta);
        QCOMPARE(b.contato(QStringLiteral("base")), 0);
        QVERIFY(b.log.isEmpty());
        b.area_entered(QStringLiteral("base"), verm);
        QCOMPARE(b.contato(QStringLiteral("base")), 1);
        QCOMPARE(b.log, QStringList{QStringLiteral("leitura")});
        b.area_exited(QStringLiteral("base"), preta);
        QCOMPARE(b.contato(QStringLiteral("base")), 1);
        QCOMPARE(b.log.last(), QStringLiteral("passo 0 2.6400000000000001"));
        b.area_exited(QStringLiteral("base"), verm);
        QCOMPARE(b.contato(QStringLiteral("base")), 0);
        b.area_entered(QStringLiteral("nada"), verm);  // not a terminal of this bench
        QCOMPARE(b.log.size(), 3);
    }

    void video() {
        Fixture f;
        f.open(QStringLiteral("medicoes"));
        auto* s = f.screen<medicoes>();
        QVERIFY(s->timer_video()->running());
        f.seconds(lab_settings::video_segundos - 0.5);
        QCOMPARE(s->anim()->current(), QString());
        f.seconds(0.5);
        QCOMPARE(s->anim()->current(), QStringLiteral("video_out"));
        QCOMPARE(s->anim()->animation_log(), QStringLiteral("video_out"));
        f.seconds(lab_settings::video_segundos);
        QCOMPARE(s->anim()->animation_log(), QStringLiteral("video_out"));  // never again

        f.open(QStringLiteral("medicoes"));
        s = f.screen<medicoes>();
        f.seconds(1);
        s->fechar_video_released();
        QVERIFY(!s->timer_video()->running());
        QCOMPARE(s->anim()->animation_log(), QStringLiteral("video_out"));
        f.seconds(lab_settings::video_segundos);
        QCOMPARE(s->anim()->animation_log(), QStringLiteral("video_out"));

        s->link_video_released();
        QCOMPARE(f.browser.opened, QList<QUrl>{QUrl(lab_settings::video_medicoes)});
    }

    void caminhos_de_volta() {
        Fixture f;
        f.nav.set_auto_quit(false);
        f.open(QStringLiteral("medicoes"));
        f.screen<medicoes>()->menu_released();
        f.nav.apply_pending();
        QCOMPARE(f.nav.current_id(), QStringLiteral("Menu_princ"));
        f.open(QStringLiteral("medicoes"));
        f.nav.back_key();
        f.nav.apply_pending();
        QCOMPARE(f.nav.current_id(), QStringLiteral("Menu_princ"));
        QVERIFY(!f.nav.quit_requested());
    }

    // --- the resistor bench

    void abertura_medicoes() {
        Fixture f;
        f.open(QStringLiteral("medicoes"));
        auto* s = f.screen<medicoes>();
        QCOMPARE(f.ads.banners, 1);
        QCOMPARE(s->display(), QStringLiteral(" "));
        QCOMPARE(s->multimetro()->angle(), -0.99);
        QCOMPARE(s->scala(), -0.99);
        QCOMPARE(s->lado_esq(), 0);
        QCOMPARE(s->lado_dir(), 0);
        QCOMPARE(s->Multiplicador(), 0.0);
        QCOMPARE(s->valor_leitura(), 339.0);
        f.frames(5);
        QCOMPARE(s->display(), QStringLiteral(" "));  // no step runs by itself
        // The first end of contact at off turns the blank into empty.
        s->area_entered(esq, verm);
        s->area_exited(esq, verm);
        QCOMPARE(s->display(), QString(""));
    }

    void posicoes_e_contatos_data() {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<Contatos>("contatos");
        QTest::addColumn<QString>("esperado");
        const QList<std::pair<const char*, Contatos>> estados = {
            {"nenhum", {}},
            {"so_esquerdo", {{esq, verm}}},
            {"so_direito", {{dir, preta}}},
            {"ambos", {{esq, verm}, {dir, preta}}},
            {"trocadas", {{esq, preta}, {dir, verm}}},
            {"mesmo_lado", {{esq, verm}, {esq, preta}}},
            {"outra_area", {{esq, outra}, {dir, outra}}},
        };
        for (const QString& b : ::botoes()) {
            for (const auto& [nome, contatos] : estados) {
                const bool ambos = QByteArray(nome) == "ambos" || QByteArray(nome) == "trocadas";
                // Both tips on one lead: the short, on the ranges that read resistance.
                const auto curto = QByteArray(nome) == "mesmo_lado" ? pontas_juntas(b) : std::nullopt;
                QTest::addRow("%s/%s", qPrintable(b), nome) << b << contatos << curto.value_or(depois_do_passo(b, ambos));
            }
        }
    }
    // The display after the position step, at every position and with every placement of
    // the probes, whether the probes came before or after the dial.
    void posicoes_e_contatos() {
        QFETCH(QString, botao);
        QFETCH(Contatos, contatos);
        QFETCH(QString, esperado);
        for (const bool contato_primeiro : {true, false}) {
            Fixture f;
            f.open(QStringLiteral("medicoes"));
            auto* s = f.screen<medicoes>();
            if (!contato_primeiro) s->multimetro()->botao_pressed(botao);
            for (const auto& [terminal, grupos] : contatos) s->area_entered(terminal, grupos);
            if (contato_primeiro) s->multimetro()->botao_pressed(botao);
            QCOMPARE(s->display(), esperado);
            QCOMPARE(s->scala(), s->multimetro()->angle());
        }
    }

    void fim_de_contato_data() {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("terminal");
        QTest::addColumn<QStringList>("sai");
        QTest::addColumn<QString>("levantado");
        QTest::addColumn<int>("fica");  // the lead's flag afterwards
        for (const QString& b : ::botoes()) {
            const int i = mult_move::posicao_do_botao(b)->indice;
            // Over range first unless off, then the step: the text rows rewrite their text.
            const QString levantado = i == -3 ? QString("") : depois_do_passo(b, false);
            QTest::addRow("%s/verm", qPrintable(b)) << b << esq << verm << levantado << 0;
            QTest::addRow("%s/preta", qPrintable(b)) << b << dir << preta << levantado << 0;
            // An area of no probe leaving takes nothing away: the probe still rests on the lead.
            QTest::addRow("%s/outra", qPrintable(b)) << b << esq << outra << depois_do_passo(b, true) << 1;
        }
    }
    // From both leads touched: lifting a probe clears that lead's flag; touching again brings
    // the reading back.
    void fim_de_contato() {
        QFETCH(QString, botao);
        QFETCH(QString, terminal);
        QFETCH(QStringList, sai);
        QFETCH(QString, levantado);
        QFETCH(int, fica);
        Fixture f;
        f.open(QStringLiteral("medicoes"));
        auto* s = f.screen<medicoes>();
        s->area_entered(esq, verm);
        s->area_entered(dir, preta);
        s->multimetro()->botao_pressed(botao);
        const QString antes = s->display();
        QCOMPARE(antes, depois_do_passo(botao, true));
        QStringList escritas;
        connect(s->multimetro(), &mult_move::valor_leitura_changed, s,
                [&] { escritas << s->multimetro()->valor_leitura(); });
        s->area_exited(terminal, sai);
        QCOMPARE(s->contato(terminal), fica);
        QCOMPARE(s->display(), levantado);
        // Over range comes first, except at off, where nothing but the empty text is written.
        if (botao == QLatin1String("off"))
            QVERIFY(escritas.isEmpty());
        else if (antes != fora)
            QCOMPARE(escritas.value(0), fora);
        s->area_entered(terminal, terminal == esq ? verm : preta);
        QCOMPARE(s->display(), depois_do_passo(botao, true));
    }

    // Two probes on one lead read the short (the meter's zero check); one of them lifted, the
    // lead still counts for the probe that rests there: red on the left end, black there too,
    // black lifted and put on the right end reads the resistor.
    void duas_ponteiras_num_lado() {
        Fixture f;
        f.open(QStringLiteral("medicoes"));
        auto* s = f.screen<medicoes>();
        s->multimetro()->botao_pressed(QStringLiteral("2000_ohm"));
        s->area_entered(esq, verm);
        s->area_entered(esq, preta);
        QVERIFY(s->pontas_juntas());
        QCOMPARE(s->display(), QStringLiteral("0"));
        s->area_exited(esq, preta);
        QVERIFY(!s->pontas_juntas());
        QCOMPARE(s->lado_esq(), 1);
        QCOMPARE(s->display(), fora);
        s->area_entered(dir, preta);
        QCOMPARE(s->display(), QStringLiteral("339"));
        // The same with the red probe lifted from the shared lead.
        s->area_exited(dir, preta);
        s->area_entered(esq, preta);
        s->area_exited(esq, verm);
        QCOMPARE(s->lado_esq(), 1);
        s->area_entered(dir, verm);
        QCOMPARE(s->display(), QStringLiteral("339"));
        // Both on the right lead now: the short on every ohm range, then the reading again.
        s->area_exited(esq, preta);
        s->area_entered(dir, preta);
        for (const char* b : {"2000k_ohm", "200k_ohm", "20k_ohm", "2000_ohm", "200_ohm", "diodo"}) {
            s->multimetro()->botao_pressed(QLatin1String(b));
            QCOMPARE(s->display(), *pontas_juntas(QLatin1String(b)));
        }
        s->multimetro()->botao_pressed(QStringLiteral("20_V"));
        QCOMPARE(s->display(), QStringLiteral("0.00"));
        s->multimetro()->botao_pressed(QStringLiteral("2000_ohm"));
        s->area_exited(dir, preta);
        s->area_entered(esq, preta);
        QCOMPARE(s->display(), QStringLiteral("339"));
    }

    // A probe that rests on one lead across two areas of it counts until it leaves the last.
    void duas_areas_de_um_lado() {
        Fixture f;
        f.open(QStringLiteral("medicoes"));
        auto* s = f.screen<medicoes>();
        s->multimetro()->botao_pressed(QStringLiteral("2000_ohm"));
        s->area_entered(esq, verm);
        s->area_entered(esq, verm);
        s->area_entered(dir, preta);
        QCOMPARE(s->display(), QStringLiteral("339"));
        s->area_exited(esq, verm);
        QCOMPARE(s->lado_esq(), 1);
        QCOMPARE(s->display(), QStringLiteral("339"));
        s->area_exited(esq, verm);
        QCOMPARE(s->lado_esq(), 0);
        QCOMPARE(s->display(), fora);
    }

    // An area of neither group sets no flag but runs the step; leaving, it takes no probe's
    // contact away.
    void area_de_nenhum_grupo() {
        Fixture f;
        f.open(QStringLiteral("medicoes"));
        auto* s = f.screen<medicoes>();
        s->area_entered(esq, outra);
        QCOMPARE(s->lado_esq(), 0);
        QCOMPARE(s->display(), QString(""));  // the step ran at off
        s->multimetro()->botao_pressed(QStringLiteral("2000_ohm"));
        s->area_entered(esq, verm);
        s->area_entered(dir, preta);
        QCOMPARE(s->display(), QStringLiteral("339"));
        s->area_entered(dir, outra);
        QCOMPARE(s->display(), QStringLiteral("339"));
        s->area_exited(dir, outra);
        QCOMPARE(s->lado_dir(), 1);
        QCOMPARE(s->display(), QStringLiteral("339"));
        s->area_exited(dir, preta);
        QCOMPARE(s->lado_dir(), 0);
        QCOMPARE(s->display(), fora);
    }

    // Turning from 2000 ohm to 20k with both leads: the over-range text is written first and
    // replaced within the same reaction; the multiplier is kept on positions without one.
    void troca_de_escala() {
        Fixture f;
        f.open(QStringLiteral("medicoes"));
        auto* s = f.screen<medicoes>();
        s->area_entered(esq, verm);
        s->area_entered(dir, preta);
        s->multimetro()->botao_pressed(QStringLiteral("2000_ohm"));
        QStringList textos;
        connect(s->multimetro(), &mult_move::valor_leitura_changed, s,
                [&] { textos << s->multimetro()->valor_leitura(); });
        s->multimetro()->botao_pressed(QStringLiteral("20k_ohm"));
        QCOMPARE(textos, (QStringList{fora, QStringLiteral("0.339")}));
        QCOMPARE(s->Multiplicador(), 0.001);
        QCOMPARE(s->valor_leitura(), 339 * 0.001);
        s->multimetro()->botao_pressed(QStringLiteral("200_V"));
        QCOMPARE(s->Multiplicador(), 0.001);
        s->multimetro()->botao_pressed(QStringLiteral("200_ohm"));
        QCOMPARE(s->Multiplicador(), 0.0);
        QCOMPARE(s->valor_leitura(), 339 * 0.001);  // a zero multiplier reads nothing
        QCOMPARE(s->display(), fora);
    }
};

QTEST_GUILESS_MAIN(Test_lab)
#include "test_lab.moc"
