#include "indutores_resist.h"

using namespace cores;

namespace {

// Grey and white carry no multiplier here either: they do nothing.
// clang-format off
const Tabelas tabelas_indutor = {
    //  preto marron verm laranja amarelo verde azul roxo cinza branco dourado prata
    {{  0,    1,     2,   3,      4,      5,    6,   7,   {},   {},    -1,     -2  }},
    {{ "20", "1", "2", "3", "4", nullptr, nullptr, nullptr, nullptr, "20", "5", "10" }},
    {{ " u", " m", " " }},
    "Menu_princ",
};
// clang-format on

}  // namespace

indutor_resist::indutor_resist(const Context& c) : resistor(c, tabelas_indutor) {}
