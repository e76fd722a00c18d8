#pragma once

#include <QFont>
#include <QString>

namespace pictures {

// Registers the DejaVu faces from `directory` so every picture uses the same type on any machine.
// Throws std::runtime_error when a face is missing.
void load_fonts(const QString &directory);

enum class Face { Sans, SansBold, SansOblique, SansBoldOblique, Condensed, CondensedBold, Mono, MonoBold };

QFont font(Face face, double pixel_size);

} // namespace pictures
