#pragma once
// The six live circuits as data: their parts, the switches and the wire links a learner can
// open, and the points a probe's tip can touch, each on a node. Node "0" is ground.
#include <array>
#include <string>
#include <vector>

namespace circuitos {

enum class Tipo { resistor, led, zener, npn, lampada };

struct Parte {
    std::string nome;   // "r1": its value is `valor_r1`
    Tipo tipo;
    std::string a, b, c;  // resistor, lamp: ends; LED, Zener: anode, cathode; NPN: collector, base, emitter
    double valor = 0;     // ohms (resistor, lamp); unused otherwise
    bool escolhivel = false;  // the learner picks its value from the E12 series
};

struct Chave {
    std::string nome;  // "chave", "chave_carga"
    std::string a, b;
    bool fechada = true;  // when the circuit opens
};

struct Ligacao {
    std::string nome;  // "ligacao_r1"
    std::string a, b;
};

struct Ponto {
    std::string nome;  // "ponto_meio"
    std::string no;
};

struct Circuito {
    std::string nome;  // "divisor": its title key is circuitos_<nome>
    std::vector<Parte> partes;
    std::vector<Chave> chaves;
    std::vector<Ligacao> ligacoes;
    std::vector<Ponto> pontos;
    // The battery (its + on node "bat") or the transformer's secondary (12 V AC on "sec").
    bool transformador = false;
};

inline constexpr int num_circuitos = 6;
// In the order of the tabs.
const std::array<Circuito, num_circuitos>& tabela();

// The battery: its choices, the one it opens with, its internal resistance.
inline constexpr std::array<double, 6> baterias{1.5, 3, 4.5, 6, 9, 12};
inline constexpr double bateria_inicial = 9;
inline constexpr double bateria_resistencia = 1.0;
// The transformer's secondary: RMS volts at 50 Hz, and its winding's resistance.
inline constexpr double secundario_rms = 12;
inline constexpr double secundario_resistencia = 0.5;

// The LED colours, each with its model.
enum class Cor { vermelho, verde, azul };
inline constexpr int num_cores = 3;
// The forward voltage each model gives at 10 mA (the datasheet point), in volts.
double tensao_led(Cor cor);
const char* modelo_led(Cor cor);

// The E12 values from 10 ohms to 1 megohm, in ascending order.
const std::vector<double>& e12();
// The next E12 value up (or down), wrapping at the ends.
double e12_vizinho(double valor, int passo);

// Every .model line the circuits use.
const std::vector<std::string>& modelos();

}  // namespace circuitos
