#include "conceitos.h"

conceitos::conceitos(const Context& c) : Licao(c, "conceitos") {}

void conceitos::opened() {
    titulos_.clear();
    textos_.clear();
    for (const char* k : chaves_titulos) titulos_ << qtTrId(k);
    for (const char* k : chaves_textos) textos_ << qtTrId(k);
    Licao::opened();
}
