#include "rede.h"

#include "lab/mult_move.h"
#include "lab/regras_dial.h"
#include "visor_faixa.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace circuitos {

namespace {

const Posicao_dial* posicao(int detente) {
    for (const Posicao_dial& p : mult_move::posicoes)
        if (p.indice == detente) return &p;
    return nullptr;
}

bool do_grupo(int detente, const char* grupo) {
    const Posicao_dial* p = posicao(detente);
    return p && std::strcmp(p->grupo, grupo) == 0;
}

std::string num(double v) {
    // ngspice reads C-locale numbers.
    return QString::number(v, 'g', 12).toStdString();
}

// What the meter puts behind its VΩmA jack on the positions that need more than 10 megohms:
// the shunt of each current position (the 10 A position routes that jack through the 200 mA
// shunt), the test current of each resistance position (full scale is 0.2 V; the diode test
// drives 1 mA).
struct Interno {
    const char* botao;
    double shunt;
    double corrente_teste;
};
// clang-format off
const Interno internos[] = {
    {"A_10",      1,   0},
    {"A_200m",    1,   0},
    {"A_20m",     10,  0},
    {"A_2000u",   100, 0},
    {"2000k_ohm", 0,   0.1e-6},
    {"200k_ohm",  0,   1e-6},
    {"20k_ohm",   0,   10e-6},
    {"2000_ohm",  0,   100e-6},
    {"200_ohm",   0,   1e-3},
    {"diodo",     0,   1e-3},
};
// clang-format on

const Interno* interno(int detente) {
    const Posicao_dial* p = posicao(detente);
    if (!p || !p->botao) return nullptr;
    for (const Interno& i : internos)
        if (std::strcmp(i.botao, p->botao) == 0) return &i;
    return nullptr;
}

double corrente_teste(int detente) {
    const Interno* i = interno(detente);
    return i ? i->corrente_teste : 0;
}

bool resistencia(int detente) { return regras_dial::faixa_ohm(detente) || regras_dial::teste_diodo(detente); }

bool conectado(const Estado_medidor& m) { return !m.no_verm.empty() && !m.no_preta.empty(); }

// The circuit's own lines, without the meter.
void partes(const Estado_circuito& c, std::vector<std::string>& n) {
    const Circuito& k = c.circuito_atual();
    if (k.transformador) {
        n.push_back("Vsec sec_s 0 DC 0 AC " + num(secundario_rms));
        n.push_back("Rsec sec_s sec_i " + num(secundario_resistencia));
    } else {
        n.push_back("Vbat bat_s 0 DC " + num(c.bateria));
        n.push_back("Rbat bat_s bat " + num(bateria_resistencia));
    }
    for (const Parte& p : k.partes) {
        switch (p.tipo) {
        case Tipo::resistor: n.push_back("R" + p.nome + " " + p.a + " " + p.b + " " + num(c.valor(p))); break;
        case Tipo::lampada:
            // A sense source gives the lamp's current.
            n.push_back("Vs_" + p.nome + " " + p.a + " " + p.a + "_s 0");
            n.push_back("R" + p.nome + " " + p.a + "_s " + p.b + " " + num(c.valor(p)));
            break;
        case Tipo::led:
            n.push_back("Vs_" + p.nome + " " + p.a + " " + p.a + "_s 0");
            n.push_back("D" + p.nome + " " + p.a + "_s " + p.b + " " + modelo_led(c.cor));
            break;
        case Tipo::zener: n.push_back("D" + p.nome + " " + p.a + " " + p.b + " BZX55C5V1"); break;
        case Tipo::npn: n.push_back("Q" + p.nome + " " + p.a + " " + p.b + " " + p.c + " BC547B"); break;
        }
    }
    // A closed switch or link is a 0 V source: a wire that also tells its current.
    for (const Chave& s : k.chaves)
        if (c.fechada(s.nome)) n.push_back("V" + s.nome + " " + s.a + " " + s.b + " 0");
    for (const Ligacao& l : k.ligacoes)
        if (!c.abertas.count(l.nome)) n.push_back("V" + l.nome + " " + l.a + " " + l.b + " 0");
}

// What the meter puts between its tips.
void medidor(const Estado_medidor& m, std::vector<std::string>& n) {
    if (!conectado(m) || m.detente == mult_move::indice_off) return;
    const std::string& v = m.no_verm;
    const std::string& p = m.no_preta;
    if (m.plugue == Plugue::A10) {
        // The 10 A shunt sits between its jack and COM whatever the dial says.
        n.push_back("Vmed10 " + v + " med10 0");
        n.push_back("Rsh10 med10 " + p + " " + num(shunt_10A));
        return;
    }
    if (do_grupo(m.detente, "dcv") || do_grupo(m.detente, "acv")) {
        n.push_back("Rmed " + v + " " + p + " " + num(entrada_volts));
    } else if (do_grupo(m.detente, "dca")) {
        if (!m.fusivel) return;  // a blown fuse leaves the VΩmA jack open on the current ranges
        n.push_back("Vmedma " + v + " medma 0");
        n.push_back("Rshma medma " + p + " " + num(shunt_mA(m.detente)));
    } else if (resistencia(m.detente)) {
        // The test current leaves by the red tip; a gigaohm keeps an open input solvable.
        n.push_back("Imed " + p + " " + v + " DC " + num(corrente_teste(m.detente)));
        n.push_back("Rmedo " + v + " " + p + " 1e9");
    }
}

// With the switch open, a tip may still be on the battery or the secondary.
bool energizado(const Resultado& sem_medidor, const Resultado& ac, const Estado_medidor& m) {
    return std::abs(sem_medidor.tensao(m.no_verm) - sem_medidor.tensao(m.no_preta)) > 0.01 ||
           ac.tensao_ac(m.no_verm, m.no_preta) > 0.01;
}

}  // namespace

Estado_circuito Estado_circuito::inicial(int circuito) {
    Estado_circuito e;
    e.circuito = circuito;
    for (const Parte& p : e.circuito_atual().partes)
        if (p.tipo == Tipo::resistor || p.tipo == Tipo::lampada) e.valores[p.nome] = p.valor;
    for (const Chave& s : e.circuito_atual().chaves) e.chaves[s.nome] = s.fechada;
    return e;
}

double Estado_circuito::valor(const Parte& p) const {
    const auto it = valores.find(p.nome);
    return it == valores.end() ? p.valor : it->second;
}

bool Estado_circuito::fechada(const std::string& chave) const {
    const auto it = chaves.find(chave);
    return it != chaves.end() && it->second;
}

double shunt_mA(int detente) {
    const Interno* i = interno(detente);
    return i ? i->shunt : 0;
}

bool faixa_corrente(int detente) { return do_grupo(detente, "dca"); }
bool faixa_tensao(int detente) { return do_grupo(detente, "dcv") || do_grupo(detente, "acv"); }

std::vector<std::string> netlist(const Estado_circuito& c, const Estado_medidor& m) {
    std::vector<std::string> n{"* bancada " + c.circuito_atual().nome};
    partes(c, n);
    medidor(m, n);
    for (const std::string& l : modelos()) n.push_back(l);
    n.push_back(".end");
    return n;
}

Medida mede(Solucionador& s, const Estado_circuito& c, Estado_medidor& m) {
    Medida out;
    const bool ca = c.circuito_atual().transformador || do_grupo(m.detente, "acv");
    auto resolve = [&] {
        const auto n = netlist(c, m);
        out.op = s.resolve(n, Analise::op);
        out.ac = ca && out.op.ok() ? s.resolve(n, Analise::ac50) : Resultado{};
    };
    resolve();
    // More than the fuse carries through the mA shunt: it blows, and the circuit is solved again.
    if (out.op.ok() && m.fusivel && m.plugue == Plugue::VOmA && shunt_mA(m.detente) > 0 && conectado(m)) {
        const double i = std::max(std::abs(out.op.valor("vmedma#branch")), out.ac.valor("vmedma#branch"));
        if (i > fusivel_amperes) {
            m.fusivel = false;
            out.fusivel_queimou = true;
            resolve();
        }
    }
    const Resultado& falhou = !out.op.ok() ? out.op : out.ac;
    if (!out.op.ok() || (ca && !out.ac.ok())) {
        out.visor = mult_move::visor_inicial;
        out.aviso = falhou.mensagem();
        return out;
    }
    for (const Parte& p : c.circuito_atual().partes) {
        if (p.tipo == Tipo::led) out.brilho[p.nome] = std::clamp(out.op.valor("vs_" + p.nome + "#branch") / 0.02, 0.0, 1.0);
        if (p.tipo == Tipo::lampada) out.brilho[p.nome] = std::clamp(out.ac.valor("vs_" + p.nome + "#branch") / 0.1, 0.0, 1.0);
    }

    const int d = m.detente;
    if (!conectado(m) || d == mult_move::indice_off) {
        out.visor = visor_faixa::em_repouso(d);
        return out;
    }
    const Resultado& r = do_grupo(d, "acv") ? out.ac : out.op;
    std::optional<QString> t;
    if (m.plugue == Plugue::A10) {
        // Only the 10 A position reads the 10 A shunt; the VΩmA input sees nothing.
        if (d == mult_move::posicao_do_botao(QStringLiteral("A_10"))->indice)
            t = visor_faixa::texto(d, out.op.valor("vmed10#branch"));
        else if (resistencia(d)) t = mult_move::visor_fora;
        else t = visor_faixa::texto(d, 0);
    } else if (do_grupo(d, "dcv")) {
        t = visor_faixa::texto(d, r.tensao(m.no_verm) - r.tensao(m.no_preta));
    } else if (do_grupo(d, "acv")) {
        t = visor_faixa::texto(d, r.tensao_ac(m.no_verm, m.no_preta));
    } else if (do_grupo(d, "dca")) {
        // The 10 A position with the plug in VΩmA reads its own shunt, which carries nothing.
        const bool a10 = d == mult_move::posicao_do_botao(QStringLiteral("A_10"))->indice;
        const double i = m.fusivel && !a10 ? out.op.valor("vmedma#branch") : 0.0;
        t = visor_faixa::texto(d, i);
    } else if (resistencia(d)) {
        if (c.fechada("chave")) {
            out.visor = mult_move::visor_inicial;
            out.aviso = qtTrId("circuitos_ohm_energizado");
            return out;
        }
        Estado_medidor sem = m;
        sem.no_verm.clear();
        sem.no_preta.clear();
        const auto n = netlist(c, sem);
        const Resultado livre = s.resolve(n, Analise::op);
        const Resultado livre_ac = c.circuito_atual().transformador ? s.resolve(n, Analise::ac50) : Resultado{};
        if (energizado(livre, livre_ac, m)) {
            out.visor = mult_move::visor_inicial;
            out.aviso = qtTrId("circuitos_ohm_energizado");
            return out;
        }
        const double v = out.op.tensao(m.no_verm) - out.op.tensao(m.no_preta);
        t = regras_dial::teste_diodo(d) ? visor_faixa::texto(d, v) : visor_faixa::texto(d, v / corrente_teste(d));
    }
    out.visor = t.value_or(visor_faixa::em_repouso(d));
    return out;
}

}  // namespace circuitos
