#include "package_picture.h"

#include "drawing.h"
#include "fonts.h"
#include "pinout_picture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <stdexcept>

namespace pictures {

namespace {

const QColor paper(0xff, 0xff, 0xff);
const QColor epoxy(0x2b, 0x2d, 0x31);
const QColor print(0xc9, 0xcd, 0xd2);
const QColor metal(0xb8, 0xbf, 0xc6);
const QColor metal_edge(0x7d, 0x86, 0x8f);
const QColor leg_color(0xc4, 0xcb, 0xd1);
const QColor leg_edge(0x8d, 0x96, 0x9e);
const QColor caption(0x78, 0x86, 0x8f);

// Where the drawing of a front view puts things, top to bottom; all within the first 840 units on screen.
struct Front {
    double body_top, body_bottom, body_width;
    double leg_bottom, pitch, leg_width;
};

void draw_centred(QPainter &painter, const QString &text, const QFont &font, double centre_x, double baseline,
                  const QColor &color)
{
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(QPointF(centre_x - QFontMetricsF(font).horizontalAdvance(text) / 2, baseline), text);
}

void draw_part_name(QPainter &painter, const QString &name, double centre_y, double width)
{
    const QFont printed = fitted_font(name, font(Face::SansBold, 34), width - 40, 16);
    draw_centred(painter, name, printed, picture_width / 2.0, centre_y + QFontMetricsF(printed).capHeight() / 2, print);
}

// Straight legs from the body down, then each leg's number and its name under it; gives the names' baseline.
double draw_legs(QPainter &painter, const Chip &chip, const std::vector<int> &order, const Front &f)
{
    const double first = picture_width / 2.0 - f.pitch * (double(order.size()) - 1) / 2;
    painter.setPen(QPen(leg_edge, 1.5));
    painter.setBrush(leg_color);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const double x = first + f.pitch * double(i);
        painter.drawRect(QRectF(x - f.leg_width / 2, f.body_bottom - 4, f.leg_width, f.leg_bottom - f.body_bottom + 4));
    }
    const QFont number_font = font(Face::SansBold, 30);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Pin &pin = chip.pin(order[i]);
        const double x = first + f.pitch * double(i);
        draw_centred(painter, QString::number(pin.number), number_font, x, f.leg_bottom + 46, QColor(0x26, 0x32, 0x38));
        const QString label = pin.label();
        const bool badge = pin_on_badge(pin);
        const double padding = badge ? 12 : 0;
        const double room = f.pitch - 12;
        const QFont name_font = fitted_font(label, font(badge ? Face::SansBold : Face::Sans, 30), room - 2 * padding, 17);
        const double width = marked_text_width(label, name_font);
        if (width > room - 2 * padding)
            throw std::runtime_error(QStringLiteral("%1: pin %2 name \"%3\" does not fit").arg(chip.name).arg(pin.number).arg(label).toStdString());
        const QFontMetricsF metrics(name_font);
        const double middle = f.leg_bottom + 100;
        const QPointF start(x - width / 2, middle + metrics.capHeight() / 2);
        if (badge) {
            const QRectF pill(start.x() - padding, middle - metrics.capHeight() / 2 - 10, width + 2 * padding, metrics.capHeight() + 20);
            painter.setPen(Qt::NoPen);
            painter.setBrush(pin_color(pin));
            painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
            draw_marked_text(painter, start, label, name_font, Qt::white);
        } else {
            draw_marked_text(painter, start, label, name_font, pin_color(pin));
        }
    }
    return f.leg_bottom + 120;
}

// The metal tab with its screw hole above the moulded body, the part number on the body.
double draw_to220(QPainter &painter, const Chip &chip, const std::vector<int> &order)
{
    // 10 mm wide, 30 units a millimetre; the legs drawn 3.4 mm apart instead of 2.54 so that their names have room.
    const double mm = 30;
    const double tab_top = 70;
    const Front f{tab_top + 5.8 * mm, tab_top + 14.8 * mm, 10 * mm, tab_top + 14.8 * mm + 190, 3.4 * mm, 0.8 * mm + 8};
    const double left = (picture_width - f.body_width) / 2;
    QPainterPath tab;
    tab.addRoundedRect(QRectF(left, tab_top, f.body_width, f.body_top - tab_top + 10), 8, 8);
    QPainterPath hole;
    hole.addEllipse(QPointF(picture_width / 2.0, tab_top + 2.8 * mm), 1.8 * mm, 1.8 * mm);
    painter.setPen(QPen(metal_edge, 2));
    painter.setBrush(metal);
    painter.drawPath(tab.subtracted(hole));
    painter.setPen(Qt::NoPen);
    painter.setBrush(epoxy);
    painter.drawRoundedRect(QRectF(left, f.body_top, f.body_width, f.body_bottom - f.body_top), 6, 6);
    draw_part_name(painter, chip.name, (f.body_top + f.body_bottom) / 2 - 20, f.body_width);
    // The shoulders where the legs leave the body, wider than the legs, as on the part.
    painter.setBrush(leg_color);
    painter.setPen(QPen(leg_edge, 1.5));
    const double first = picture_width / 2.0 - f.pitch * (double(order.size()) - 1) / 2;
    for (std::size_t i = 0; i < order.size(); ++i)
        painter.drawRect(QRectF(first + f.pitch * double(i) - f.leg_width, f.body_bottom - 2, 2 * f.leg_width, 40));
    return draw_legs(painter, chip, order, {f.body_bottom + 38, f.body_bottom + 38, f.body_width, f.leg_bottom, f.pitch, f.leg_width});
}

// The flat face towards the viewer, the rounded back showing as the curved top.
double draw_to92(QPainter &painter, const Chip &chip, const std::vector<int> &order)
{
    // 40 units a millimetre; the legs drawn 3 mm apart instead of 1.27 so that their names have room.
    const double mm = 40;
    const Front f{200, 200 + 5 * mm, 5.2 * mm, 200 + 5 * mm + 280, 3 * mm, 0.5 * mm + 8};
    const double left = (picture_width - f.body_width) / 2;
    QPainterPath body;
    body.moveTo(left, f.body_bottom);
    body.lineTo(left, f.body_top + f.body_width / 2);
    body.arcTo(QRectF(left, f.body_top, f.body_width, f.body_width), 180, -180);
    body.lineTo(left + f.body_width, f.body_bottom);
    body.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(epoxy);
    painter.drawPath(body);
    draw_part_name(painter, chip.name, f.body_top + f.body_width * 0.62, f.body_width);
    return draw_legs(painter, chip, order, f);
}

// Seen from above as it sits on the board: the wide tab (joined to pin 2) above, three legs below.
double draw_sot223(QPainter &painter, const Chip &chip, const std::vector<int> &order)
{
    const double mm = 52;
    const Front f{300, 300 + 3.5 * mm, 6.5 * mm, 300 + 3.5 * mm + 1.8 * mm, 2.3 * mm, 0.7 * mm + 6};
    const double left = (picture_width - f.body_width) / 2;
    const double tab_width = 3 * mm;
    painter.setPen(QPen(leg_edge, 1.5));
    painter.setBrush(leg_color);
    painter.drawRect(QRectF((picture_width - tab_width) / 2, f.body_top - 1.6 * mm, tab_width, 1.6 * mm + 4));
    // The tab is the second pin's: its number on it.
    draw_centred(painter, QString::number(chip.pin(2).number), font(Face::SansBold, 30), picture_width / 2.0,
                 f.body_top - 0.8 * mm + 11, QColor(0x26, 0x32, 0x38));
    painter.setPen(Qt::NoPen);
    painter.setBrush(epoxy);
    painter.drawRoundedRect(QRectF(left, f.body_top, f.body_width, f.body_bottom - f.body_top), 6, 6);
    painter.setBrush(QColor(0x55, 0x59, 0x5f));
    painter.drawEllipse(QPointF(left + 30, f.body_bottom - 30), 9, 9);
    draw_part_name(painter, chip.name, (f.body_top + f.body_bottom) / 2, f.body_width);
    return draw_legs(painter, chip, order, f);
}

} // namespace

QImage draw_more_chip(const Chip &chip, Package package)
{
    if (package == Package::Dip)
        return draw_pinout(chip);
    QImage image(picture_width, picture_height, QImage::Format_RGB32);
    image.fill(paper);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const std::vector<int> order = leg_order(chip, package);
    double bottom = 0;
    switch (package) {
    case Package::To220:
        bottom = draw_to220(painter, chip, order);
        break;
    case Package::To92:
        bottom = draw_to92(painter, chip, order);
        break;
    case Package::Sot223:
        bottom = draw_sot223(painter, chip, order);
        break;
    case Package::Dip:
        break;
    }
    // Above the part: under its legs the name would sit where the screen lays its colour legend.
    (void)bottom;
    draw_centred(painter, package_name(package), font(Face::Sans, 22), picture_width / 2.0, 44, caption);
    return image;
}

} // namespace pictures
