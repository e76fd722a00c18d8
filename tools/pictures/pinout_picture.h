#pragma once

#include "symbol_library.h"

#include <QImage>

namespace pictures {

// The chip's DIP package seen from above, notch up, each pin's number and name on its side.
// Throws std::runtime_error when a name cannot be set legibly in the room beside its pin.
QImage draw_pinout(const Chip &chip, const QString &function);

} // namespace pictures
