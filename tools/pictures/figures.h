#pragma once

#include <QChar>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

class QPainter;

namespace pictures {

// Drawings of the formula sheets, named by the formula source. Throws std::runtime_error for an
// unknown name or wrong arguments. Numbers in a drawing take the sheet's decimal sign.
QSizeF figure_size(const QString &name, const QStringList &args);
void draw_figure(QPainter &painter, QPointF top_left, const QString &name, const QStringList &args, QChar decimal);

} // namespace pictures
