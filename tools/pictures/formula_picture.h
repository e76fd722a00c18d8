#pragma once

#include "formula_source.h"

#include <QImage>

namespace pictures {

// One formula sheet, localised (localise_sheet): its title, the formulas, figures and tables, and the
// worked example in a box.
// Throws std::runtime_error naming the source line when something does not fit the sheet.
QImage draw_formula_sheet(const Sheet &sheet);

} // namespace pictures
