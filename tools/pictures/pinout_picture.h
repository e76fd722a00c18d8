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

// A pin as a picture wrote it: its number, its name, and on which side of the package.
struct DrawnPin {
    int number;
    QString label;
    bool left;
};

struct SoicPicture {
    QImage image;
    std::vector<DrawnPin> pins;  // down the left side, then up the right
};

// The same chip as its SOIC package seen from above, pin 1 top left by the dot and the bevelled
// edge, gull-wing leads on both sides, and seen from its end under that; the same pin numbers,
// names and colours as draw_pinout().
SoicPicture draw_soic(const Chip &chip);

// The file the tests read the SOIC pages back from, in pin_table()'s form (more_chips.h).
QString soic_pin_table(const std::vector<Chip> &chips, const std::vector<std::vector<DrawnPin>> &drawn);

// The roles the chip's pins take, in legend order: "entrada", "saida", "entrada_saida", "analogico",
// "alimentacao", "terra".
QStringList pinout_roles(const Chip &chip);

// A pin's colour in the pictures, and whether its name sits on a pill of that colour (supply, ground).
QColor pin_color(const Pin &pin);
bool pin_on_badge(const Pin &pin);

// The legend file the app reads: each role's colour, then each page's roles.
QString pinout_legend(const std::vector<Chip> &pages);

} // namespace pictures
