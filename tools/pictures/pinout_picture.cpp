#include "pinout_picture.h"

#include "drawing.h"
#include "fonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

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

// Lines of `text` no wider than `width`.
QStringList wrapped_at(const QString &text, const QFont &font, double width)
{
    QStringList lines;
    QTextLayout layout(text, font);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

// As wrapped_at, but two lines share the words evenly instead of leaving one word alone.
QStringList wrapped(const QString &text, const QFont &font, double width)
{
    const QStringList lines = wrapped_at(text, font, width);
    if (lines.size() != 2)
        return lines;
    const double half = QFontMetricsF(font).horizontalAdvance(text) / 2;
    for (double w = half; w < width; w += 8) {
        const QStringList balanced = wrapped_at(text, font, w);
        if (balanced.size() == 2)
            return balanced;
    }
    return lines;
}

void draw_centred(QPainter &painter, const QString &text, const QFont &font, double centre_x, double baseline,
                  const QColor &color)
{
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(QPointF(centre_x - QFontMetricsF(font).horizontalAdvance(text) / 2, baseline), text);
}

void draw_header(QPainter &painter, const Chip &chip, const QString &function)
{
    draw_centred(painter, chip.name, font(Face::SansBold, 54), picture_width / 2.0, 82, QColor(0x1a, 0x23, 0x7e));
    QFont text_font = font(Face::Sans, 25);
    QStringList lines = wrapped(function, text_font, picture_width - 80);
    if (lines.size() > 2) {
        text_font = font(Face::Condensed, 23);
        lines = wrapped(function, text_font, picture_width - 60);
    }
    if (lines.size() > 2)
        throw std::runtime_error(QStringLiteral("%1: the function text takes more than two lines").arg(chip.name).toStdString());
    double baseline = 126;
    for (const QString &line : lines) {
        draw_centred(painter, line, text_font, picture_width / 2.0, baseline, ink);
        baseline += 33;
    }
}

void draw_legend(QPainter &painter, const Chip &chip, double baseline)
{
    struct Entry {
        Role role;
        const char *label;
    };
    static const Entry entries[] = {{Role::Input, "input"},       {Role::Output, "output"},
                                    {Role::InOut, "input/output"}, {Role::Passive, "analog, R, C"},
                                    {Role::Power, "supply"},      {Role::Ground, "ground"}};
    const QFont f = font(Face::Sans, 20);
    const QFontMetricsF metrics(f);
    std::vector<const Entry *> shown;
    for (const Entry &entry : entries)
        for (const Pin &pin : chip.pins)
            if (role_of(pin) == entry.role) {
                shown.push_back(&entry);
                break;
            }
    const double swatch = 16;
    const double gap = 28;
    double total = 0;
    for (const Entry *entry : shown)
        total += swatch + 8 + metrics.horizontalAdvance(QString::fromLatin1(entry->label)) + gap;
    total -= gap;
    double x = (picture_width - total) / 2;
    painter.setFont(f);
    for (const Entry *entry : shown) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(color_of(entry->role));
        painter.drawRoundedRect(QRectF(x, baseline - swatch + 1, swatch, swatch), 3, 3);
        x += swatch + 8;
        painter.setPen(ink);
        const QString label = QString::fromLatin1(entry->label);
        painter.drawText(QPointF(x, baseline), label);
        x += metrics.horizontalAdvance(label) + gap;
    }
}

} // namespace

QImage draw_pinout(const Chip &chip, const QString &function)
{
    if (chip.pin_count < 4 || chip.pin_count % 2 != 0)
        throw std::runtime_error(QStringLiteral("%1: %2 pins is no DIP package").arg(chip.name).arg(chip.pin_count).toStdString());

    QImage image(picture_width, picture_height, QImage::Format_RGB32);
    image.fill(paper);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    draw_header(painter, chip, function);

    const int rows = chip.pin_count / 2;
    const double area_top = 210;
    const double area_bottom = 866;
    const double pitch = std::min(70.0, (area_bottom - area_top) / (rows + 0.6));
    const double body_height = pitch * (rows + 0.5);
    const double body_top = area_top + ((area_bottom - area_top) - body_height) / 2;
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

        QString label = pin.name;
        if (!pin.alternates.isEmpty())
            label += u'/' + pin.alternates.join(u'/');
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

    draw_centred(painter, QStringLiteral("DIP-%1, top view").arg(chip.pin_count), font(Face::Sans, 18), picture_width / 2.0,
                 body_top + body_height + 30, QColor(0x78, 0x86, 0x8f));
    draw_legend(painter, chip, 930);
    return image;
}

} // namespace pictures
