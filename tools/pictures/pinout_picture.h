#pragma once

#include "symbol_library.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <vector>

namespace pictures {

// The chip's DIP package seen from above, notch up, each pin's number and datasheet name on its side,
// coloured by its role. No words: one picture serves every language.
// Throws std::runtime_error when a name cannot be set legibly in the room beside its pin.
QImage draw_pinout(const Chip &chip);

// The roles the chip's pins take, in legend order: "entrada", "saida", "entrada_saida", "analogico",
// "alimentacao", "terra".
QStringList pinout_roles(const Chip &chip);

// A pin's colour in the pictures, and whether its name sits on a pill of that colour (supply, ground).
QColor pin_color(const Pin &pin);
bool pin_on_badge(const Pin &pin);

// The legend file the app reads: each role's colour, then each page's roles.
QString pinout_legend(const std::vector<Chip> &pages);

} // namespace pictures
