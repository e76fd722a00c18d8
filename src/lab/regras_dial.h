#pragma once
// Rules that several digital benches share: the text that the position step writes on a
// bench whose component only the ohm ranges and the diode test can measure, the ranges that
// enable a reading, the probes each terminal accepts, and reading tests over pairs of
// terminals of which the last that writes is the one the learner sees.
#include "ponteiraP.h"
#include "tela_medicao.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <span>

namespace regras_dial {

// Where the holders and the meter stand on these benches: the component and its caption take
// the top of the mat, above the meter and clear of the holders.
inline const Arranjo arranjo{{52, 720}, {668, 720}, {360, 910}};

// By dial index: "" at off, "0.00" on the voltage and current ranges, over range on the ohm
// ranges and the diode test (until a reading replaces it); nothing at A_20m, which has no row.
std::optional<QString> texto_do_passo(int indice);

// The five resistance ranges.
bool faixa_ohm(int indice);
// What a 3 1/2-digit meter shows with its tips together: zero in the range's own format on the
// ohm ranges, about nothing on the diode test; none elsewhere.
std::optional<QString> zero_da_faixa(int indice);
// The diode test.
bool teste_diodo(int indice);

// Who may set a terminal's flag.
inline const QStringList qualquer_ponteira{ponteiraP::grupo_verm, ponteiraP::grupo_preta};
inline const QStringList so_vermelha{ponteiraP::grupo_verm};
inline const QStringList so_preta{ponteiraP::grupo_preta};

// A reading test over two terminals (the bench's terminal numbers).
struct Par {
    int a;
    int b;
};

// Tries the tests in order; each whose two terminals are touched may give a text (the texto
// of its index, none when its value does not fit the range). The last text given wins.
std::optional<QString> ultimo_par(std::span<const Par> testes, const std::function<int(int)>& flag,
                                  const std::function<std::optional<QString>(std::size_t)>& texto);

}  // namespace regras_dial
