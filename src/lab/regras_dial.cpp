/*
 * Answers questions about a dial index from the meter's table of positions, and chooses among
 * reading tests. The group checks and the step's text share one lookup by index, while the zero
 * formats are fixed to indices 3 to 8 and must follow the table by hand. Nothing here keeps state.
 */
#include "regras_dial.h"

#include "mult_move.h"

#include <cstring>

namespace regras_dial {

namespace {
const Posicao_dial* detente(int indice) {
    for (const Posicao_dial& p : mult_move::posicoes)
        if (p.indice == indice) return &p;
    return nullptr;
}
bool do_grupo(int indice, const char* grupo) {
    const Posicao_dial* p = detente(indice);
    // A detent without a window belongs to no group, whatever its row says, because its group is
    // not even compared.
    return p && p->janela && std::strcmp(p->grupo, grupo) == 0;
}
}  // namespace

std::optional<QString> texto_do_passo(int indice) {
    const Posicao_dial* p = detente(indice);
    if (!p || !p->janela) return std::nullopt;
    if (indice == mult_move::indice_off) return mult_move::visor_desligado;
    if (faixa_ohm(indice) || teste_diodo(indice)) return mult_move::visor_fora;
    return mult_move::visor_zero;
}

bool faixa_ohm(int indice) { return do_grupo(indice, "ohm"); }

std::optional<QString> zero_da_faixa(int indice) {
    // 2000k and 2000 show whole counts, 200k and 200 one decimal, 20k two. The leads' few
    // tenths of an ohm drop well under a millivolt at the diode test's 1 mA.
    switch (indice) {
    case 3: return QStringLiteral("0");
    case 4: return QStringLiteral("0.0");
    case 5: return QStringLiteral("0.00");
    case 6: return QStringLiteral("0");
    case 7: return QStringLiteral("0.0");
    case 8: return QStringLiteral("0");
    default: return std::nullopt;
    }
}

bool teste_diodo(int indice) { return do_grupo(indice, "diodo"); }

std::optional<QString> ultimo_par(std::span<const Par> testes, const std::function<int(int)>& flag,
                                  const std::function<std::optional<QString>(std::size_t)>& texto) {
    std::optional<QString> escrito;
    for (std::size_t i = 0; i < testes.size(); ++i) {
        // With tests 0 and 2 touched and texto(2) giving none, the text of test 0 stays; a later
        // test replaces it only by giving one.
        if (flag(testes[i].a) != 1 || flag(testes[i].b) != 1) continue;
        if (auto t = texto(i)) escrito = std::move(t);
    }
    return escrito;
}

}  // namespace regras_dial
