#include "circuitos.h"

#include <algorithm>
#include <cmath>

namespace circuitos {

const std::array<Circuito, num_circuitos>& tabela() {
    static const std::array<Circuito, num_circuitos> t{{
        // A divider of two resistors.
        {"divisor",
         {{"r1", Tipo::resistor, "r1a", "meio", "", 1000, true}, {"r2", Tipo::resistor, "meio", "0", "", 2200, true}},
         {{"chave", "bat", "mais", true}},
         {{"ligacao_r1", "mais", "r1a"}},
         {{"ponto_bateria_mais", "bat"}, {"ponto_mais", "mais"}, {"ponto_r1_topo", "r1a"}, {"ponto_meio", "meio"},
          {"ponto_terra", "0"}}},
        // An LED and its series resistor.
        {"led",
         {{"r1", Tipo::resistor, "ra", "anodo", "", 680, true}, {"led", Tipo::led, "anodo", "0", ""}},
         {{"chave", "bat", "mais", true}},
         {{"ligacao_led", "mais", "ra"}},
         {{"ponto_bateria_mais", "bat"}, {"ponto_mais", "mais"}, {"ponto_r1_topo", "ra"}, {"ponto_led_anodo", "anodo"},
          {"ponto_terra", "0"}}},
        // A Zener regulator with a load that a switch connects.
        {"zener",
         {{"rs", Tipo::resistor, "rsa", "saida", "", 330, true},
          {"zener", Tipo::zener, "0", "saida", ""},
          {"rl", Tipo::resistor, "rlb", "0", "", 1000, true}},
         {{"chave", "bat", "mais", true}, {"chave_carga", "rla", "rlb", true}},
         {{"ligacao_zener", "mais", "rsa"}, {"ligacao_carga", "saida", "rla"}},
         {{"ponto_bateria_mais", "bat"}, {"ponto_mais", "mais"}, {"ponto_rs_topo", "rsa"}, {"ponto_saida", "saida"},
          {"ponto_carga", "rla"}, {"ponto_terra", "0"}}},
        // A BC547 switching an LED, its base fed through a resistor.
        {"transistor",
         {{"rc", Tipo::resistor, "mais", "anodo", "", 470, true},
          {"led", Tipo::led, "anodo", "catodo", ""},
          {"q1", Tipo::npn, "col", "base", "0"},
          {"rb", Tipo::resistor, "rba", "base", "", 10000, true}},
         {{"chave", "bat", "mais", true}, {"chave_base", "mais", "rba", false}},
         {{"ligacao_coletor", "catodo", "col"}},
         {{"ponto_bateria_mais", "bat"}, {"ponto_mais", "mais"}, {"ponto_led_anodo", "anodo"},
          {"ponto_led_catodo", "catodo"}, {"ponto_coletor", "col"}, {"ponto_base", "base"}, {"ponto_terra", "0"}}},
        // Two 1 megohm resistors: the meter's own 10 megohms load the middle.
        {"alta",
         {{"r1", Tipo::resistor, "r1a", "meio", "", 1e6}, {"r2", Tipo::resistor, "meio", "0", "", 1e6}},
         {{"chave", "bat", "mais", true}},
         {{"ligacao_r1", "mais", "r1a"}},
         {{"ponto_bateria_mais", "bat"}, {"ponto_mais", "mais"}, {"ponto_r1_topo", "r1a"}, {"ponto_meio", "meio"},
          {"ponto_terra", "0"}}},
        // A transformer's 12 V secondary lighting a 12 V, 100 mA lamp.
        {"transformador",
         {{"lampada", Tipo::lampada, "la", "0", "", 120}},
         {{"chave", "sec_i", "sec", true}},
         {{"ligacao_lampada", "sec", "la"}},
         {{"ponto_secundario_a", "sec"}, {"ponto_lampada", "la"}, {"ponto_secundario_b", "0"}},
         true},
    }};
    return t;
}

double tensao_led(Cor cor) {
    switch (cor) {
    case Cor::vermelho: return 2.0;
    case Cor::verde: return 2.1;
    case Cor::azul: return 3.0;
    }
    return 2.0;
}

const char* modelo_led(Cor cor) {
    switch (cor) {
    case Cor::vermelho: return "LED_VERMELHO";
    case Cor::verde: return "LED_VERDE";
    case Cor::azul: return "LED_AZUL";
    }
    return "LED_VERMELHO";
}

const std::vector<double>& e12() {
    static const std::vector<double> v = [] {
        const double base[] = {1.0, 1.2, 1.5, 1.8, 2.2, 2.7, 3.3, 3.9, 4.7, 5.6, 6.8, 8.2};
        std::vector<double> out;
        for (double decada = 10; decada < 1e6; decada *= 10)
            for (double b : base) out.push_back(std::round(b * decada));
        out.push_back(1e6);
        return out;
    }();
    return v;
}

double e12_vizinho(double valor, int passo) {
    const auto& v = e12();
    auto it = std::min_element(v.begin(), v.end(), [valor](double x, double y) {
        return std::abs(std::log(x / valor)) < std::abs(std::log(y / valor));
    });
    const int n = int(v.size());
    const int i = ((int(it - v.begin()) + passo) % n + n) % n;
    return v[std::size_t(i)];
}

const std::vector<std::string>& modelos() {
    // Saturation currents chosen so that each LED drops its datasheet voltage at 10 mA:
    // Vf = N·Vt·ln(I/IS) + I·RS at 27 °C.
    static const std::vector<std::string> m{
        ".model LED_VERMELHO D(IS=3.51e-19 N=2.0 RS=4 BV=5 IBV=10u CJO=20p)",
        ".model LED_VERDE D(IS=5.08e-20 N=2.0 RS=4 BV=5 IBV=10u CJO=20p)",
        ".model LED_AZUL D(IS=1.39e-21 N=2.6 RS=8 BV=5 IBV=10u CJO=20p)",
        // BZX55C5V1: 5.1 V at 5 mA, about 15 ohms of dynamic resistance there.
        ".model BZX55C5V1 D(IS=2.5e-15 N=1.1 RS=10 BV=5.05 IBV=5m NBV=1 CJO=150p)",
        // BC547B: gain about 290, Early voltage about 60 V.
        ".model BC547B NPN(IS=1.8e-14 NF=1 BF=290 VAF=60 IKF=0.14 ISE=5e-15 NE=1.5 BR=8 NR=1 RB=10 RC=1 RE=0.5 "
        "CJE=11p CJC=4p TF=0.4n)",
    };
    return m;
}

}  // namespace circuitos
