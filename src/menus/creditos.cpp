#include "creditos.h"

namespace {
const Menu_link links[] = {
    {"voltar", "Menu_3"},
};
}  // namespace

creditos::creditos(const Context& c) : Menu_page(c, links) {}
