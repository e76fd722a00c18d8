#include "mult_move_analog.h"

#include "lab/fala.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QVariantMap>

// On the benches 5 to 10 are the resistance ranges, 10 the x1 range.
// clang-format off
const Posicao_analog mult_move_analog::posicoes[num_posicoes] = {
    { 1, "off",       -3.4, "OFF",              "off"},
    { 2, "AC_750",    14.7, "750",              "acv"},
    { 3, "AC_200",    13.7, "250",              "acv"},
    { 4, "A_2000u",   12.7, "50",               "acv"},
    { 5, "A_20m",     11.8, "\u00D7100k",       "ohm"},
    { 6, "A_200m",    10.8, "\u00D710k",        "ohm"},
    { 7, "A_10",       9.9, "\u00D71k",         "ohm"},
    { 8, "diodo",      8.9, "\u00D7100",        "ohm"},
    { 9, "200_ohm",    8.0, "\u00D710",         "ohm"},
    {10, "2000_ohm",   7.0, "\u00D71",          "ohm"},
    {11, "025mA",      6.2, "250m",             "dca"},
    {12, "25mA",       5.2, "25m",              "dca"},
    {13, "20k_ohm",    4.3, "2.5m",             "dca"},
    {14, "200k_ohm",   3.3, "50\u00B5",         "dca"},
    {15, "2000k_ohm",  2.4, "0.5",              "dcv"},
    {16, "200_mv",     1.4, "2.5",              "dcv"},
    {17, "2000_mv",    0.4, "10",               "dcv"},
    {18, "20_V",      -0.4, "50",               "dcv"},
    {19, "200_V",     -1.4, "250",              "dcv"},
    {20, "1000_V",    -2.4, "1000",             "dcv"},
};
// clang-format on

// The knob stands at off until the learner picks a position.
mult_move_analog::mult_move_analog(Input& input, QObject* parent)
    : Arrastavel(input, parent), angle_(angulo_de(posicao_off)) {
    connect(&ponteiro_, &AnimationPlayer::started, this, &mult_move_analog::leitura_falada_changed);
}

QString mult_move_analog::leitura_falada() const { return fala::agulha(ponteiro_.current()); }

QString mult_move_analog::gira(int passos) {
    // Clockwise is the order of the numbers; before any press the knob stands at off.
    const int agora = pos_scala_.value_or(posicao_off);
    int i = 0;
    for (int k = 0; k < num_posicoes; ++k)
        if (posicoes[k].numero == agora) i = k;
    i = std::clamp(i + passos, 0, num_posicoes - 1);
    const QString nome = QString::fromLatin1(posicoes[i].botao);
    botao_pressed(nome);
    return nome;
}

double mult_move_analog::angulo_de(int numero) {
    for (const Posicao_analog& p : posicoes)
        if (p.numero == numero) return p.multiplicador * passo;
    return 0;
}

const Posicao_analog* mult_move_analog::posicao_do_botao(const QString& botao) {
    for (const Posicao_analog& p : posicoes)
        if (botao == QLatin1String(p.botao)) return &p;
    return nullptr;
}

void mult_move_analog::botao_pressed(const QString& nome) {
    const Posicao_analog* p = posicao_do_botao(nome);
    if (!p) return;
    const double a = p->multiplicador * passo;
    if (a != angle_) {
        angle_ = a;
        emit angle_changed();
    }
    if (pos_scala_ != p->numero) {
        pos_scala_ = p->numero;
        emit pos_scala_changed();
    }
    emit scala();
}

bool mult_move_analog::knob_pressed(QPointF p) {
    if (std::hypot(p.x(), p.y()) > raio_knob()) return false;
    giro_.comeca(p);
    return true;
}

void mult_move_analog::knob_moved(QPointF p) {
    const int n = giro_.move(p);
    std::vector<double> angulos;
    for (const Posicao_analog& d : posicoes) angulos.push_back(d.multiplicador * passo);
    for (int k = 0; k < std::abs(n); ++k) {
        const int i = Giro_knob::vizinho(angulos, angle_, n);
        if (i >= 0) botao_pressed(QString::fromLatin1(posicoes[i].botao));
    }
}

void mult_move_analog::set_led(bool aceso) {
    if (aceso == led_) return;
    led_ = aceso;
    emit led_changed();
}

QVariantList mult_move_analog::botoes() const {
    QVariantList out;
    for (const Posicao_analog& p : posicoes) {
        const QString rotulo =
            p.numero == posicao_off ? qtTrId("mult_desligado") : QString::fromUtf8(p.rotulo);
        out << QVariantMap{{QStringLiteral("nome"), QString::fromLatin1(p.botao)},
                           {QStringLiteral("numero"), p.numero},
                           {QStringLiteral("angulo"), p.multiplicador * passo},
                           {QStringLiteral("rotulo"), rotulo},
                           {QStringLiteral("grupo"), QString::fromLatin1(p.grupo)},
                           {QStringLiteral("falado"), fala::posicao(QString::fromUtf8(p.rotulo), QString::fromLatin1(p.grupo))}};
    }
    return out;
}
