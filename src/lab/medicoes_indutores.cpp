#include "medicoes_indutores.h"

#include "platform/settings.h"
#include "regras_dial.h"

namespace {

// Terminals, in the order they are declared: the first winding's end, tap and other end,
// then the second winding's.
const char* const nomes[] = {"547_E", "547_B", "547_C", "557_E", "557_B", "557_C"};
enum { e1, b1, c1, e2, b2, c2 };

// The six tests in their order, with what each shows; the last that holds wins.
const regras_dial::Par testes[] = {{e1, b1}, {e1, c1}, {c1, b1}, {e2, b2}, {e2, c2}, {c2, b2}};
const char* const textos[] = {"36", "72", "36", "3", "6", "3"};


}  // namespace

medicoes_indutores::medicoes_indutores(const Context& c)
    : Tela_medicao_digital(c, regras_dial::arranjo, settings::video_medicoes_indutores) {
    for (const char* n : nomes) adiciona_terminal(QString::fromLatin1(n), regras_dial::qualquer_ponteira);
}

void medicoes_indutores::ajustes_scala() {
    const auto p = posicao();
    const int antes = escala_diodo_;
    escala_diodo_ = p && regras_dial::faixa_ohm(*p) ? 1 : 0;
    if (escala_diodo_ != antes) emit escala_changed();
    if (p)
        if (const auto texto = regras_dial::texto_do_passo(*p)) escreve(*texto);
    leitura();
}

void medicoes_indutores::leitura() {
    if (escala_diodo_ != 1) return;
    const auto t = regras_dial::ultimo_par(
        testes, [this](int t) { return flag(t); },
        [](std::size_t i) { return std::optional<QString>(QString::fromLatin1(textos[i])); });
    if (t) escreve(*t);
}
