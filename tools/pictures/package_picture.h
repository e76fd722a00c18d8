#pragma once

#include "more_chips.h"

#include <QImage>

namespace pictures {

// A "More chips" page: a DIP as the 74xx pages draw it; a TO-220, TO-92 or SOT-223 seen from the
// front, legs down in leg_order(), each leg's number and datasheet name under it.
QImage draw_more_chip(const Chip &chip, Package package);

} // namespace pictures
