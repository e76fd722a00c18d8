#pragma once
// The digital meter's display per range: 3½ digits (up to 1999 counts; 1000 V and 750 V AC end at
// their printed value), the decimal point where the range puts it, a minus sign for a reversed
// reading, and the benches' over-range text beyond the range. The dial's table and texts are the
// benches' (mult_move, regras_dial); this adds the number each range shows.
#include <QString>
#include <optional>

namespace visor_faixa {

// The text of a measured value (SI units: volts, amperes, ohms; the diode test: volts) on dial
// position `indice`; none for off and positions that show no number.
std::optional<QString> texto(int indice, double valor);
// What the display shows on that position while nothing is measured: the benches' text where
// the benches have one, else the range's zero.
QString em_repouso(int indice);
// The unit the position's number is in, as a screen reader says it ("volts", "milliamperes").
QString unidade_falada(int indice);
// The display spoken with its unit: "Display: 4.52 volts".
QString falado(int indice, const QString& visor);

}  // namespace visor_faixa
