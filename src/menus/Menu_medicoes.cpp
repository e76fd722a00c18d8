#include "Menu_medicoes.h"

// The SCR bench is missing on purpose: only the SCR lesson opens it.
namespace {
const Menu_link links[] = {
    {"res", "medicoes"},
    {"cap", "medicoes_capacitor"},
    {"transist", "medicoes_transistor"},
    {"trafo", "medicoes_indutores"},
    {"pot", "medicoes_potenciometro"},
    {"diodo", "medicoes_diodo"},
    {"triac", "medicoes_triac"},
    {"TJU", "medicoes_tju"},
    {"LED", "medicoes_Led"},
    {"FET", "medicoes_FET"},
    {"vivos", "circuitos_vivos"},
    {"praticar", "Praticar"},
    {"menu", "Menu_princ"},
};
}  // namespace

Menu_medicoes::Menu_medicoes(const Context& c) : Menu_page(c, links) {}
