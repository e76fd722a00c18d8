#pragma once
// The practice missions as data: the bench each one opens, what it hides, how that is drawn from
// the app's random source, the question, the answers and which explanation each hidden state gets.
// A mission never reads the bench's rules: it sets the hidden state through the bench's own
// hooks, and the learner's readings come from the bench's logic as they would on the bench.
#include <QString>
#include <QStringList>
#include <span>

class Random;
class Tela_medicao;

namespace missoes {

enum class Tipo {
    qual_e,    // which is it: good, burned (dried out) or shorted
    funciona,  // does it still work: the potentiometer's track whole or open at one end
    tolerancia,  // decode, predict, measure: a resistor within its tolerance or not
    pernas,      // name the legs: an NPN or a PNP, unmarked, its legs in a random order
};

// The answer buttons' names.
inline const QString resposta_bom = QStringLiteral("resposta_bom");
inline const QString resposta_queimado = QStringLiteral("resposta_queimado");
inline const QString resposta_curto = QStringLiteral("resposta_curto");
inline const QString resposta_dentro = QStringLiteral("resposta_dentro");
inline const QString resposta_fora = QStringLiteral("resposta_fora");
inline const QString resposta_npn = QStringLiteral("resposta_npn");
inline const QString resposta_pnp = QStringLiteral("resposta_pnp");

struct Missao {
    const char* id;            // the mission's button is missao_<id>: its bench's id, unless the
                               // bench has two missions
    const char* bancada;       // the bench's screen id
    Tipo tipo;
    const char* nome;          // the mission's name in the list
    const char* queimado;      // the label of resposta_queimado on this bench
    const char* explicacoes[3];  // by hidden state
};

// Every mission, in the list's order.
std::span<const Missao> todas();
const Missao* por_id(const QString& id);

// What a round hides: the condition (qual_e); 0 whole, 1 open at the left, 2 at the right
// (funciona); 0 within, 1 outside the tolerance (tolerancia), with the resistor drawn.
struct Oculto {
    int estado = 0;
    double nominal = 0;     // ohms, as the bands say
    double tolerancia = 0;  // percent
    double medido = 0;      // ohms, as the meter finds
    QStringList faixas;     // the value's colours, first band on the left
    QString tolerancia_cor;
    QStringList ordem;      // pernas: the legs ("B", "C", "E") from the left; estado 0 NPN, 1 PNP
};

// The colours of the code: a digit (or -1), a multiplier's power of ten, a tolerance in percent (or 0).
struct Cor {
    const char* cor;
    const char* nome;
    int digito;
    int potencia;
    double tolerancia;
};
std::span<const Cor> cores();
// The dial's ohm range that shows a value best: the smallest that holds it.
int melhor_faixa(double ohms);

// Drawn from the app's random source, so that a seed repeats a round.
Oculto sorteia(const Missao& m, Random& r);
// The bench in practice mode with the hidden state set through its own hooks; false when the
// bench is not the one the mission needs.
bool aplica(const Missao& m, const Oculto& o, Tela_medicao& bancada);
// The answers offered, by button name, and the right one.
QStringList respostas(const Missao& m);
QString resposta_certa(const Missao& m, const Oculto& o);
// Name the legs: the leg (0 to 2 from the left) that is the base.
int base(const Oculto& o);
// The key of the explanation shown after the answer: which reading gave the state away.
const char* explicacao(const Missao& m, const Oculto& o);
// Its text, with the round's numbers where it has them, decimals after a comma where the
// language writes one (the display's reading is quoted as the display shows it).
QString texto_explicacao(const Missao& m, const Oculto& o, bool virgula = false);
// The question's key.
const char* pergunta(const Missao& m);

}  // namespace missoes
