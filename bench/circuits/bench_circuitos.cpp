// What one change costs on the live circuits screen: the netlist built from the circuit and the
// meter, ngspice's analyses on the solver's worker thread (with the fuse's second solve when it
// blows), and the display's text. Each circuit with the meter across two of its points, against
// ngspice solving a lone resistor through the same solver. Goal: under 2 ms per change.
#include "circuits/circuitos.h"
#include "circuits/rede.h"
#include "circuits/solucionador.h"
#include "lab/mult_move.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

using namespace circuitos;

namespace {

int d(const char* botao) { return mult_move::posicao_do_botao(QLatin1String(botao))->indice; }

std::string no(const Estado_circuito& c, std::size_t ponto) { return c.circuito_atual().pontos[ponto].no; }

void resistor(benchmark::State& s) {
    Solucionador& ng = Solucionador::do_processo();
    const std::vector<std::string> n{"* r", "V1 1 0 9", "R1 1 0 1k", ".end"};
    for (auto _ : s) benchmark::DoNotOptimize(ng.resolve(n, Analise::op));
}

// The meter between the circuit's third point and ground, on the range the case names.
void circuito(benchmark::State& s, int k, const char* botao) {
    Solucionador& ng = Solucionador::do_processo();
    const Estado_circuito c = Estado_circuito::inicial(k);
    Estado_medidor m(d(botao));
    m.no_verm = no(c, 2);
    m.no_preta = "0";
    for (auto _ : s) {
        Estado_medidor agora = m;
        benchmark::DoNotOptimize(mede(ng, c, agora));
    }
}

void divisor(benchmark::State& s) { circuito(s, 0, "20_V"); }
void led(benchmark::State& s) { circuito(s, 1, "20_V"); }
void zener(benchmark::State& s) { circuito(s, 2, "20_V"); }
void transistor(benchmark::State& s) { circuito(s, 3, "20_V"); }
void alta(benchmark::State& s) { circuito(s, 4, "20_V"); }
void transformador(benchmark::State& s) { circuito(s, 5, "AC_200"); }
// A current range across the battery: the solve, the fuse blowing, the solve again.
void fusivel(benchmark::State& s) {
    Solucionador& ng = Solucionador::do_processo();
    const Estado_circuito c = Estado_circuito::inicial(0);
    Estado_medidor m(d("A_200m"));
    m.no_verm = "bat";
    m.no_preta = "0";
    for (auto _ : s) {
        Estado_medidor agora = m;
        benchmark::DoNotOptimize(mede(ng, c, agora));
    }
}
// Ohms with the switch open: the solve with the meter and the check without it.
void ohms(benchmark::State& s) {
    Solucionador& ng = Solucionador::do_processo();
    Estado_circuito c = Estado_circuito::inicial(0);
    c.chaves["chave"] = false;
    Estado_medidor m(d("20k_ohm"));
    m.no_verm = "meio";
    m.no_preta = "0";
    for (auto _ : s) {
        Estado_medidor agora = m;
        benchmark::DoNotOptimize(mede(ng, c, agora));
    }
}

}  // namespace

BENCHMARK(resistor)->Unit(benchmark::kMicrosecond);
BENCHMARK(divisor)->Unit(benchmark::kMicrosecond);
BENCHMARK(led)->Unit(benchmark::kMicrosecond);
BENCHMARK(zener)->Unit(benchmark::kMicrosecond);
BENCHMARK(transistor)->Unit(benchmark::kMicrosecond);
BENCHMARK(alta)->Unit(benchmark::kMicrosecond);
BENCHMARK(transformador)->Unit(benchmark::kMicrosecond);
BENCHMARK(fusivel)->Unit(benchmark::kMicrosecond);
BENCHMARK(ohms)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
