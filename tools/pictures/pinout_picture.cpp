#include "pinout_picture.h"

#include "drawing.h"
#include "fonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <stdexcept>

namespace pictures {

namespace {

enum class Role { Input, Output, InOut, Passive, Power, Ground, NotConnected };

Role role_of(const Pin &pin)
{
    if (!pin.connected)
        return Role::NotConnected;
    if (pin.is_power()) {
        static const QStringList grounds = {QStringLiteral("GND"), QStringLiteral("VSS")};
        return grounds.contains(pin.name) ? Role::Ground : Role::Power;
    }
    switch (pin.type) {
    case PinType::Input:
        return Role::Input;
    case PinType::Output:
    case PinType::TriState:
    case PinType::OpenCollector:
    case PinType::OpenEmitter:
        return Role::Output;
    case PinType::Bidirectional:
        return Role::InOut;
    default:
        return Role::Passive;
    }
}

QColor color_of(Role role)
{
    switch (role) {
    case Role::Input:
        return QColor(0x15, 0x65, 0xc0);
    case Role::Output:
        return QColor(0x2e, 0x7d, 0x32);
    case Role::InOut:
        return QColor(0x8e, 0x24, 0xaa);
    case Role::Passive:
        return QColor(0x00, 0x83, 0x8f);
    case Role::Power:
        return QColor(0xd3, 0x2f, 0x2f);
    case Role::Ground:
        return QColor(0x21, 0x21, 0x21);
    case Role::NotConnected:
        return QColor(0x9e, 0x9e, 0x9e);
    }
    return Qt::black;
}

const QColor ink(0x26, 0x32, 0x38);
const QColor paper(0xff, 0xff, 0xff);
const QColor body_color(0x2b, 0x2d, 0x31);
const QColor leg_color(0xc4, 0xcb, 0xd1);
const QColor leg_edge(0x8d, 0x96, 0x9e);

void draw_centred(QPainter &painter, const QString &text, const QFont &font, double centre_x, double baseline,
                  const QColor &color)
{
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(QPointF(centre_x - QFontMetricsF(font).horizontalAdvance(text) / 2, baseline), text);
}

// The legend's order; the app's layout shows it under the picture, in the learner's language.
const Role legend_order[] = {Role::Input, Role::Output, Role::InOut, Role::Passive, Role::Power, Role::Ground};

QString role_name(Role role)
{
    switch (role) {
    case Role::Input:
        return QStringLiteral("entrada");
    case Role::Output:
        return QStringLiteral("saida");
    case Role::InOut:
        return QStringLiteral("entrada_saida");
    case Role::Passive:
        return QStringLiteral("analogico");
    case Role::Power:
        return QStringLiteral("alimentacao");
    case Role::Ground:
        return QStringLiteral("terra");
    case Role::NotConnected:
        break;
    }
    return QStringLiteral("nc");
}

} // namespace

QColor pin_color(const Pin &pin)
{
    return color_of(role_of(pin));
}

bool pin_on_badge(const Pin &pin)
{
    const Role role = role_of(pin);
    return role == Role::Power || role == Role::Ground;
}

QStringList pinout_roles(const Chip &chip)
{
    QStringList shown;
    for (const Role role : legend_order)
        for (const Pin &pin : chip.pins)
            if (role_of(pin) == role) {
                shown << role_name(role);
                break;
            }
    return shown;
}

QString pinout_legend(const std::vector<Chip> &pages)
{
    QString text = QStringLiteral("# Made by bancada_pictures. \"cor ROLE #rrggbb\": the colour of a pin role in the pictures;\n"
                                  "# then one line a page: its number and the roles its pins take, in legend order.\n");
    for (const Role role : legend_order)
        text += QStringLiteral("cor %1 %2\n").arg(role_name(role), color_of(role).name());
    for (std::size_t i = 0; i < pages.size(); ++i)
        text += QStringLiteral("%1 %2\n").arg(i + 1).arg(pinout_roles(pages[i]).join(u' '));
    return text;
}

QImage draw_pinout(const Chip &chip)
{
    if (chip.pin_count < 4 || chip.pin_count % 2 != 0)
        throw std::runtime_error(QStringLiteral("%1: %2 pins is no DIP package").arg(chip.name).arg(chip.pin_count).toStdString());

    QImage image(picture_width, picture_height, QImage::Format_RGB32);
    image.fill(paper);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // Only the package and its pins: the chip's name, function and colour legend are the layout's.
    const int rows = chip.pin_count / 2;
    // The pin-out pages first show the picture's top 840 units, unmagnified: the package and its
    // label fit there, up to 24 pins, and stand in their middle.
    const double first_view = 840;
    const double margin_top = 40;
    const double label_room = 40;
    const double pitch = std::min(70.0, (first_view - 2 * margin_top) / (rows + 0.5));
    const double body_height = pitch * (rows + 0.5);
    const double body_top = std::max(margin_top, (first_view - body_height - label_room) / 2);
    const double body_width = 236;
    const double body_left = (picture_width - body_width) / 2;
    const double body_right = body_left + body_width;
    const double leg_length = 30;
    const double leg_height = std::min(26.0, pitch * 0.44);
    const double first_row = body_top + pitch * 0.75;

    // Legs first, so the body covers their inner ends.
    painter.setPen(QPen(leg_edge, 1.5));
    painter.setBrush(leg_color);
    for (int r = 0; r < rows; ++r) {
        const double y = first_row + r * pitch;
        painter.drawRect(QRectF(body_left - leg_length, y - leg_height / 2, leg_length + 4, leg_height));
        painter.drawRect(QRectF(body_right - 4, y - leg_height / 2, leg_length + 4, leg_height));
    }

    QPainterPath body;
    body.addRoundedRect(QRectF(body_left, body_top, body_width, body_height), 10, 10);
    QPainterPath notch;
    const double notch_radius = 20;
    notch.addEllipse(QPointF(picture_width / 2.0, body_top), notch_radius, notch_radius);
    painter.setPen(Qt::NoPen);
    painter.setBrush(body_color);
    painter.drawPath(body.subtracted(notch));
    painter.setBrush(QColor(0x55, 0x59, 0x5f));
    painter.drawEllipse(QPointF(body_left + 40, body_top + 34), 8, 8);

    // The part number printed along the package, as on a real chip.
    {
        painter.save();
        painter.translate(picture_width / 2.0, body_top + body_height / 2);
        painter.rotate(-90);
        QFont printed = fitted_font(chip.name, font(Face::SansBold, 30), body_height - 120, 16);
        draw_centred(painter, chip.name, printed, 0, QFontMetricsF(printed).capHeight() / 2, QColor(0xc9, 0xcd, 0xd2));
        painter.restore();
    }

    const QFont number_font = font(Face::SansBold, std::min(22.0, pitch * 0.4));
    const QFontMetricsF number_metrics(number_font);
    const double name_room = body_left - leg_length - 14 - 14;
    const double name_size = std::min(26.0, pitch * 0.46);
    for (int i = 0; i < chip.pin_count; ++i) {
        const Pin &pin = chip.pins[std::size_t(i)];
        const bool left = i < rows;
        const int row = left ? i : chip.pin_count - 1 - i;
        const double y = first_row + row * pitch;
        const QString number = QString::number(pin.number);

        painter.setFont(number_font);
        painter.setPen(Qt::white);
        const double number_width = number_metrics.horizontalAdvance(number);
        const double number_baseline = y + number_metrics.capHeight() / 2;
        painter.drawText(QPointF(left ? body_left + 14 : body_right - 14 - number_width, number_baseline), number);

        const QString label = pin.label();
        const Role role = role_of(pin);
        const bool badge = role == Role::Power || role == Role::Ground;
        QFont name_font = font(badge ? Face::SansBold : Face::Sans, name_size);
        const double padding = badge ? 10 : 0;
        name_font = fitted_font(label, name_font, name_room - 2 * padding, 17);
        if (name_font.pixelSize() < 21)
            name_font = fitted_font(label, font(badge ? Face::CondensedBold : Face::Condensed, name_size),
                                    name_room - 2 * padding, 15);
        const double width = marked_text_width(label, name_font);
        if (width > name_room - 2 * padding)
            throw std::runtime_error(QStringLiteral("%1: pin %2 name \"%3\" does not fit").arg(chip.name).arg(pin.number).arg(label).toStdString());
        const QFontMetricsF name_metrics(name_font);
        const double baseline = y + name_metrics.capHeight() / 2;
        const double edge = left ? body_left - leg_length - 14 : body_right + leg_length + 14;
        const double x = left ? edge - padding - width : edge + padding;
        if (badge) {
            const QRectF pill(x - padding, y - name_metrics.capHeight() / 2 - 8, width + 2 * padding,
                              name_metrics.capHeight() + 16);
            painter.setPen(Qt::NoPen);
            painter.setBrush(color_of(role));
            painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
            draw_marked_text(painter, QPointF(x, baseline), label, name_font, Qt::white);
        } else {
            draw_marked_text(painter, QPointF(x, baseline), label, name_font, color_of(role));
        }
    }

    draw_centred(painter, QStringLiteral("DIP-%1").arg(chip.pin_count), font(Face::Sans, 20), picture_width / 2.0,
                 body_top + body_height + 32, QColor(0x78, 0x86, 0x8f));
    return image;
}

} // namespace pictures
