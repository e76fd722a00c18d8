#pragma once
// What a screen reader says for the meters: a dial position by its words ("Dial: 2000 ohms"),
// the digital display ("Display: 339") and the needle by the mark it points to.
#include <QString>

namespace fala {

// A position printed `rotulo` in range family `grupo` (off, dcv, ohm, diodo, dca, acv).
QString posicao(const QString& rotulo, const QString& grupo);
// The digital display's text as words: blank, over range, or the reading.
QString visor(const QString& texto);
// The needle after the animation `animacao` started ("" before any): about 10 ohms, infinite.
QString agulha(const QString& animacao);

}  // namespace fala
