#include "mult_move.h"

#include "fala.h"


#include <QVariantMap>
#include <algorithm>
#include <cmath>
#include <vector>

// clang-format off
const Posicao_dial mult_move::posicoes[19] = {
    {-3, "off",       "",             "off",   true,  -0.99, -0.99},
    {-2, "1000_V",    "1000",         "dcv",   true,  -0.67, -0.65},
    {-1, "200_V",     "200",          "dcv",   true,  -0.34, -0.32},
    { 0, "20_V",      "20",           "dcv",   true,   0.0,   0.0},
    { 1, "2000_mv",   "2000m",        "dcv",   true,   0.32,  0.34},
    { 2, "200_mv",    "200m",         "dcv",   true,   0.65,  0.67},
    { 3, "2000k_ohm", "2000k",        "ohm",   true,   0.98,  1.00},
    { 4, "200k_ohm",  "200k",         "ohm",   true,   1.31,  1.33},
    { 5, "20k_ohm",   "20k",          "ohm",   true,   1.64,  1.66},
    { 6, "2000_ohm",  "2000",         "ohm",   true,   1.97,  1.99},
    { 7, "200_ohm",   "200",          "ohm",   true,   2.30,  2.32},
    { 8, "diodo",     "\u25B6|",      "diodo", true,   2.63,  2.65},
    { 9, nullptr,     "",             "",      false,  0.0,   0.0},
    {10, "A_10",      "10A",          "dca",   true,   3.20,  3.40},
    {11, "A_200m",    "200m",         "dca",   true,   3.62,  3.64},
    {12, "A_20m",     "20m",          "dca",   false,  0.0,   0.0},
    {13, "A_2000u",   "2000\u00B5",   "dca",   true,   4.28,  4.30},
    {14, "AC_200",    "200",          "acv",   true,   4.61,  4.63},
    {15, "AC_750",    "750",          "acv",   true,   4.94,  4.96},
};
// clang-format on


mult_move::mult_move(Input& input, QObject* parent) : Arrastavel(input, parent) {}

std::optional<int> mult_move::posicao_de(double angle) {
    for (const Posicao_dial& p : posicoes)
        if (p.janela && angle >= p.de && angle <= p.ate) return p.indice;
    return std::nullopt;
}

const Posicao_dial* mult_move::posicao_do_botao(const QString& botao) {
    for (const Posicao_dial& p : posicoes)
        if (p.botao && botao == QLatin1String(p.botao)) return &p;
    return nullptr;
}

// Segment bits: a top, b upper right, c lower right, d bottom, e lower left, f upper left, g middle.
static int glifo(QChar c) {
    switch (c.unicode()) {
    case '0': return 0x3F;
    case '1': return 0x06;
    case '2': return 0x5B;
    case '3': return 0x4F;
    case '4': return 0x66;
    case '5': return 0x6D;
    case '6': return 0x7D;
    case '7': return 0x07;
    case '8': return 0x7F;
    case '9': return 0x6F;
    case '-': return 0x40;
    case '_': return 0;  // over range: the cells after the 1 stay unlit, as on a real LCD
    case 'E': return 0x79;
    case 'L': return 0x38;
    case 'o': return 0x5C;
    default: return 0;
    }
}

QVariantList mult_move::segmentos(const QString& texto, int cells) {
    QList<int> lit;
    for (QChar c : texto) {
        if (c == QLatin1Char('.')) {
            // A point belongs to the digit before it, as on a real LCD.
            if (lit.isEmpty()) lit << 0;
            lit.last() |= 0x80;
            continue;
        }
        lit << glifo(c);
    }
    if (lit.size() > cells) lit.resize(cells);
    QVariantList out;
    for (int i = 0; i < cells - lit.size(); ++i) out << 0;
    for (int v : lit) out << v;
    return out;
}

void mult_move::botao_pressed(const QString& nome) {
    const Posicao_dial* p = posicao_do_botao(nome);
    if (!p) return;
    set_angle(angulo_de(p->indice));
    emit scala();
}

QString mult_move::gira(int passos) {
    // The buttons in dial order; the one chosen now, or the nearest below the knob.
    std::vector<const Posicao_dial*> ordem;
    for (const Posicao_dial& p : posicoes)
        if (p.botao) ordem.push_back(&p);
    const int agora = detente();
    int i = 0;
    for (std::size_t k = 0; k < ordem.size(); ++k)
        if (ordem[k]->indice <= agora) i = int(k);
    i = std::clamp(i + passos, 0, int(ordem.size()) - 1);
    const QString nome = QString::fromLatin1(ordem[std::size_t(i)]->botao);
    botao_pressed(nome);
    return nome;
}

bool mult_move::knob_pressed(QPointF p) {
    if (std::hypot(p.x(), p.y()) > raio_knob()) return false;
    giro_.comeca(p);
    return true;
}

void mult_move::knob_moved(QPointF p) {
    const int n = giro_.move(p);
    std::vector<double> angulos;
    std::vector<const char*> nomes;
    for (const Posicao_dial& d : posicoes)
        if (d.botao) {
            angulos.push_back(angulo_de(d.indice));
            nomes.push_back(d.botao);
        }
    for (int k = 0; k < std::abs(n); ++k) {
        const int i = Giro_knob::vizinho(angulos, angle_, n);
        if (i >= 0) botao_pressed(QString::fromLatin1(nomes[std::size_t(i)]));
    }
}

QString mult_move::leitura_falada() const {
    return falador_ ? falador_(valor_leitura_) : fala::visor(valor_leitura_);
}

void mult_move::set_angle(double a) {
    if (a == angle_) return;
    angle_ = a;
    emit angle_changed();
}

int mult_move::detente() const { return int(std::lround(angle_ / passo)); }

void mult_move::set_valor_leitura(const QString& texto) {
    if (texto == valor_leitura_) return;
    valor_leitura_ = texto;
    emit valor_leitura_changed();
}

QVariantList mult_move::botoes() const {
    QVariantList out;
    for (const Posicao_dial& p : posicoes) {
        if (!p.botao) continue;
        const QString rotulo = p.indice == indice_off ? qtTrId("mult_desligado") : QString::fromUtf8(p.rotulo);
        out << QVariantMap{{QStringLiteral("nome"), QString::fromLatin1(p.botao)},
                           {QStringLiteral("indice"), p.indice},
                           {QStringLiteral("angulo"), angulo_de(p.indice)},
                           {QStringLiteral("rotulo"), rotulo},
                           {QStringLiteral("grupo"), QString::fromLatin1(p.grupo)},
                           {QStringLiteral("falado"), fala::posicao(QString::fromUtf8(p.rotulo), QString::fromLatin1(p.grupo))}};
    }
    return out;
}
