#pragma once
// A circuit's netlist with the meter in it, and what the meter shows. The meter is what a
// handheld 3½-digit meter is inside: 10 megohms across its input on the voltage ranges, a shunt
// per current range behind a 200 mA fuse, an unfused 10 A shunt on its own jack, a test current
// on the resistance ranges. ngspice solves the whole; the display then reads the meter's part.
#include "circuitos.h"
#include "solucionador.h"

#include <QString>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace circuitos {

struct Estado_circuito {
    int circuito = 0;
    double bateria = bateria_inicial;
    Cor cor = Cor::vermelho;
    std::map<std::string, double> valores;  // part -> ohms
    std::map<std::string, bool> chaves;     // switch -> closed
    std::set<std::string> abertas;          // links lifted by the learner

    // How the circuit stands when its tab opens.
    static Estado_circuito inicial(int circuito);
    const Circuito& circuito_atual() const { return tabela()[std::size_t(circuito)]; }
    double valor(const Parte& p) const;
    bool fechada(const std::string& chave) const;
};

enum class Plugue { VOmA, A10 };

struct Estado_medidor {
    Estado_medidor() = default;
    explicit Estado_medidor(int d) : detente(d) {}
    int detente = 0;          // the dial's position index (mult_move::posicoes)
    Plugue plugue = Plugue::VOmA;
    bool fusivel = true;      // the 200 mA fuse is whole
    std::string no_verm;      // the node under each tip; "" when the tip is on no point
    std::string no_preta;
};

// The meter's inside, in ohms.
inline constexpr double entrada_volts = 10e6;
inline constexpr double shunt_10A = 0.01;
inline constexpr double fusivel_amperes = 0.2;
double shunt_mA(int detente);  // the shunt behind the VΩmA jack on a current position; 0 when none
bool faixa_corrente(int detente);  // a DC current position
bool faixa_tensao(int detente);    // a DC or AC voltage position

// The netlist of the circuit as it stands with the meter connected as it is.
std::vector<std::string> netlist(const Estado_circuito& c, const Estado_medidor& m);

struct Medida {
    QString visor;               // the display's text
    QString aviso;               // a message over the display, "" when none
    bool fusivel_queimou = false;
    Resultado op;                // the DC solution with the meter in place
    Resultado ac;                // the 50 Hz solution, when the circuit or the range needs it
    // How bright the LED or lamp is, 0 to 1 (its current against its rated current).
    std::map<std::string, double> brilho;
};

// Solves and reads, as the meter would; a fuse that blows is marked in `m`.
Medida mede(Solucionador& s, const Estado_circuito& c, Estado_medidor& m);

}  // namespace circuitos
