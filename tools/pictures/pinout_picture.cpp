/*
 * Draws a chip as a DIP or SOIC package on a fixed-size picture and writes the text files that go
 * with those pages. role_of() sorts each pin into one role, and colours, pills, legend and role
 * lists all follow from it, so picture and legend agree. Both drawing functions check the pin
 * count first, work out the geometry, paint from back to front and pass the lead positions to
 * draw_pin_labels(). That step throws when a name will not fit, so no picture comes back with a
 * name cut short. For SOIC it also returns what it wrote, which soic_pin_table() turns into text.
 */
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

// What a pin's colour says. A new role needs a colour in color_of(), a word in role_name() and, to
// show in the legend, a place in legend_order.
enum class Role { Input, Output, InOut, Passive, Power, Ground, NotConnected };

// The order of the tests decides: an unconnected pin is NotConnected whatever its name or type,
// and supplies are picked out before the electrical type is looked at. A pin typed passive but
// named GND is therefore Ground, not Passive.
Role role_of(const Pin &pin)
{
    if (!pin.connected)
        return Role::NotConnected;
    if (pin.is_power()) {
        // Whole names are compared: VEE, a supply by is_power(), takes the Power role, not Ground.
        static const QStringList grounds = {QStringLiteral("GND"), QStringLiteral("VSS")};
        return grounds.contains(pin.name) ? Role::Ground : Role::Power;
    }
    switch (pin.type) {
    case PinType::Input:
        return Role::Input;
    // Three-state, open-collector and open-emitter pins drive a line too, so they share the output
    // colour.
    case PinType::Output:
    case PinType::TriState:
    case PinType::OpenCollector:
    case PinType::OpenEmitter:
        return Role::Output;
    case PinType::Bidirectional:
        return Role::InOut;
    // Passive, unspecified and free pins end here; the two power types were already taken by
    // is_power().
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
    // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
    // when a new role is left out.
    return Qt::black;
}

const QColor ink(0x26, 0x32, 0x38);
const QColor paper(0xff, 0xff, 0xff);
const QColor body_color(0x2b, 0x2d, 0x31);
const QColor leg_color(0xc4, 0xcb, 0xd1);
const QColor leg_edge(0x8d, 0x96, 0x9e);

// centre_x is the middle of the text's width, but baseline is the line the letters stand on, so
// callers add half the capital height to centre it vertically. The font and pen stay set on the
// painter.
void draw_centred(QPainter &painter, const QString &text, const QFont &font, double centre_x, double baseline,
                  const QColor &color)
{
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(QPointF(centre_x - QFontMetricsF(font).horizontalAdvance(text) / 2, baseline), text);
}

// The legend's order; the app's layout shows it under the picture, in the learner's language.
const Role legend_order[] = {Role::Input, Role::Output, Role::InOut, Role::Passive, Role::Power, Role::Ground};

// These words are keys in the legend file, used in both its colour lines and its page lines, so
// they are data and not text to translate.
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
    // This role is not in legend_order, so "nc" never gets into the legend file.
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

// draw_pin_labels() makes the same test for itself; the two have to change together.
bool pin_on_badge(const Pin &pin)
{
    const Role role = role_of(pin);
    return role == Role::Power || role == Role::Ground;
}

// Looping over roles on the outside gives legend order, and the break gives one entry per role
// however many pins take it. A chip with inputs, outputs, VCC and GND gives entrada, saida,
// alimentacao, terra. Unconnected pins add nothing.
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
    // The page number is the position in `pages` counted from 1, so the vector must be in page
    // order.
    for (std::size_t i = 0; i < pages.size(); ++i)
        text += QStringLiteral("%1 %2\n").arg(i + 1).arg(pinout_roles(pages[i]).join(u' '));
    return text;
}

namespace {

// Each pin's number inside the body at its lead, and its name beyond the lead's tip, coloured by
// its role (supply and ground on a pill); pins 1 to n/2 down the left, the rest up the right.
// Gives what it wrote, pin by pin, for the table the tests read.
std::vector<DrawnPin> draw_pin_labels(QPainter &painter, const Chip &chip, double first_row, double pitch,
                                      double body_left, double body_right, double leg_length)
{
    const int rows = chip.pin_count / 2;
    const QFont number_font = font(Face::SansBold, std::min(22.0, pitch * 0.4));
    const QFontMetricsF number_metrics(number_font);
    // The room between the picture's edge and the lead's tip, less 14 units at each end. It is
    // worked out on the left only and holds for the right because the body is centred.
    const double name_room = body_left - leg_length - 14 - 14;
    // Both text sizes follow the pitch up to a limit: at pitch 70 numbers are 22 and names 26, at
    // pitch 40 they start from 16 and 18.4.
    const double name_size = std::min(26.0, pitch * 0.46);
    std::vector<DrawnPin> drawn;
    for (int i = 0; i < chip.pin_count; ++i) {
        const Pin &pin = chip.pins[std::size_t(i)];
        const bool left = i < rows;
        // The right side counts from the bottom. With 14 pins, i = 7 (pin 8) gives row 6, level
        // with pin 7, and i = 13 (pin 14) gives row 0, opposite pin 1.
        const int row = left ? i : chip.pin_count - 1 - i;
        const double y = first_row + row * pitch;
        const QString number = QString::number(pin.number);

        painter.setFont(number_font);
        painter.setPen(Qt::white);
        const double number_width = number_metrics.horizontalAdvance(number);
        // Half the capital height below the row's centre puts the middle of the digits level with
        // the lead.
        const double number_baseline = y + number_metrics.capHeight() / 2;
        painter.drawText(QPointF(left ? body_left + 14 : body_right - 14 - number_width, number_baseline), number);

        const QString label = pin.label();
        const Role role = role_of(pin);
        const bool badge = role == Role::Power || role == Role::Ground;
        QFont name_font = font(badge ? Face::SansBold : Face::Sans, name_size);
        const double padding = badge ? 10 : 0;
        // The normal face is tried first. If fitting takes it under 21 pixels, the condensed face
        // starts again from the full size, as it can stay larger in the same room. A pill's
        // padding comes off the room at both ends, 20 units in all.
        name_font = fitted_font(label, name_font, name_room - 2 * padding, 17);
        if (name_font.pixelSize() < 21)
            name_font = fitted_font(label, font(badge ? Face::CondensedBold : Face::Condensed, name_size),
                                    name_room - 2 * padding, 15);
        // The fitted font is measured again, so a name that is still too wide ends in an error
        // naming the chip and pin.
        const double width = marked_text_width(label, name_font);
        if (width > name_room - 2 * padding)
            throw std::runtime_error(QStringLiteral("%1: pin %2 name \"%3\" does not fit").arg(chip.name).arg(pin.number).arg(label).toStdString());
        const QFontMetricsF name_metrics(name_font);
        const double baseline = y + name_metrics.capHeight() / 2;
        const double edge = left ? body_left - leg_length - 14 : body_right + leg_length + 14;
        // Left names end at the edge line and right names start at it. A pill's padding moves the
        // text away from that line, so the pill itself, not its text, lines up with the bare
        // names.
        const double x = left ? edge - padding - width : edge + padding;
        if (badge) {
            // The pill reaches 10 units past the text at the sides and 8 above and below its
            // capitals; a radius of half its height makes the ends round.
            const QRectF pill(x - padding, y - name_metrics.capHeight() / 2 - 8, width + 2 * padding,
                              name_metrics.capHeight() + 16);
            painter.setPen(Qt::NoPen);
            painter.setBrush(color_of(role));
            painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
            draw_marked_text(painter, QPointF(x, baseline), label, name_font, Qt::white);
        } else {
            draw_marked_text(painter, QPointF(x, baseline), label, name_font, color_of(role));
        }
        drawn.push_back({pin.number, label, left});
    }
    return drawn;
}

// The part number printed along the package, as on a real chip.
void draw_printed_name(QPainter &painter, const QString &name, double centre_y, double length, double size)
{
    // The origin moves to the given centre and turns, so the text reads upwards, is centred on 0
    // and has `length` measured along the page's height. Without restore() everything drawn later
    // would be turned too.
    painter.save();
    painter.translate(picture_width / 2.0, centre_y);
    painter.rotate(-90);
    QFont printed = fitted_font(name, font(Face::SansBold, size), length, 16);
    draw_centred(painter, name, printed, 0, QFontMetricsF(printed).capHeight() / 2, QColor(0xc9, 0xcd, 0xd2));
    painter.restore();
}

QImage blank_picture()
{
    // A new QImage holds uninitialised pixels, so the fill is needed and not just a choice of
    // colour.
    QImage image(picture_width, picture_height, QImage::Format_RGB32);
    image.fill(paper);
    return image;
}

// Callers halve pin_count to get their rows, so an odd count would lose a pin: 15 / 2 is 7. Call
// this before any geometry.
void check_two_rows(const Chip &chip, const char *package)
{
    if (chip.pin_count < 4 || chip.pin_count % 2 != 0)
        throw std::runtime_error(QStringLiteral("%1: %2 pins is no %3 package").arg(chip.name).arg(chip.pin_count).arg(QLatin1String(package)).toStdString());
}

} // namespace

QImage draw_pinout(const Chip &chip)
{
    check_two_rows(chip, "DIP");
    QImage image = blank_picture();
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
    // Up to 20 pins the pitch stays 70, and 14 pins give a body 70 * 7.5 = 525 high. Beyond that
    // the pitch shrinks to hold the body at 760: 24 pins give 760 / 12.5 = 60.8.
    const double pitch = std::min(70.0, (first_view - 2 * margin_top) / (rows + 0.5));
    const double body_height = pitch * (rows + 0.5);
    // Centres the body together with its label: 14 pins give (840 - 525 - 40) / 2 = 137.5. For 24
    // pins the same sum gives 20, so the margin of 40 takes over.
    const double body_top = std::max(margin_top, (first_view - body_height - label_room) / 2);
    const double body_width = 236;
    const double body_left = (picture_width - body_width) / 2;
    const double body_right = body_left + body_width;
    const double leg_length = 30;
    const double leg_height = std::min(26.0, pitch * 0.44);
    // The rows span rows - 1 pitches of a body rows + 0.5 pitches high, which leaves three
    // quarters of a pitch at both ends.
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
    // The circle's centre lies on the body's top edge, so subtracting it cuts a half-round notch
    // through which the paper shows.
    QPainterPath notch;
    const double notch_radius = 20;
    notch.addEllipse(QPointF(picture_width / 2.0, body_top), notch_radius, notch_radius);
    painter.setPen(Qt::NoPen);
    painter.setBrush(body_color);
    painter.drawPath(body.subtracted(notch));
    painter.setBrush(QColor(0x55, 0x59, 0x5f));
    painter.drawEllipse(QPointF(body_left + 40, body_top + 34), 8, 8);

    // The name may use all but 60 units at each end of the body, which keeps it clear of the
    // notch, 20 units deep.
    draw_printed_name(painter, chip.name, body_top + body_height / 2, body_height - 120, 30);
    draw_pin_labels(painter, chip, first_row, pitch, body_left, body_right, leg_length);

    draw_centred(painter, QStringLiteral("DIP-%1").arg(chip.pin_count), font(Face::Sans, 20), picture_width / 2.0,
                 body_top + body_height + 32, QColor(0x78, 0x86, 0x8f));
    return image;
}

SoicPicture draw_soic(const Chip &chip)
{
    check_two_rows(chip, "SOIC");
    const int rows = chip.pin_count / 2;
    // JEDEC sizes, in millimetres: the narrow body up to 16 pins, the wide one (SOIC-W) above, as
    // the 74 series is sold. Drawn larger per millimetre when narrow, so both look alike in size on
    // the page while the wide body stays visibly wider.
    const bool wide = chip.pin_count > 16;
    // Picture units per millimetre; the sizes below are millimetres times this. The bodies come
    // out 7.5 * 36 = 270 and 3.9 * 44 = 171.6 units wide.
    const double mm = wide ? 36 : 44;
    const double pitch = 1.27 * mm;
    const double body_width = (wide ? 7.5 : 3.9) * mm;
    const double span = (wide ? 10.3 : 6.0) * mm;  // lead tip to lead tip
    const double body_length = (rows * 1.27 + (wide ? 0.1 : -0.25)) * mm;  // 8.65 mm for 14 pins, 15.4 for 24
    const double thickness = (wide ? 2.35 : 1.5) * mm;
    const double lead_width = 0.42 * mm;
    // How far a lead reaches sideways, not its length along the bend: (6.0 - 3.9) / 2 = 1.05 mm,
    // or 46.2 units, on the narrow package.
    const double leg_length = (span - body_width) / 2;

    // Top view, end view below it, the package's name under both: all inside the first 840 units.
    const double end_view_room = thickness + 0.4 * mm + 40;
    const double block = body_length + 30 + end_view_room + 44;
    // A 14-pin block is about 578 units high and starts near 131. A 24-pin block of about 765
    // would start near 37, so the minimum of 40 applies.
    const double body_top = std::max(40.0, (840 - block) / 2);
    const double body_left = (picture_width - body_width) / 2;
    const double body_right = body_left + body_width;
    // Centres the rows along the body: for 14 pins, 380.2 less six pitches of 55.88 leaves about
    // 22.4 units at each end.
    const double first_row = body_top + (body_length - (rows - 1) * pitch) / 2;

    SoicPicture result{blank_picture(), {}};
    // The painter draws straight into the picture that is returned, so `result` has to be declared
    // before it and outlive it.
    QPainter painter(&result.image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // Gull-wing leads from above: the slope where the lead leaves the body, darker, then the flat
    // foot that is soldered to the pad.
    const double slope = leg_length * 0.38;
    for (int r = 0; r < rows; ++r) {
        const double y = first_row + r * pitch;
        for (const bool left : {true, false}) {
            const double root = left ? body_left : body_right;
            const double dir = left ? -1 : 1;
            // On the left `dir` is -1 and the first corner lies to the right of the second;
            // normalized() swaps them so the width is positive. The slope starts 3 units inside
            // the body, which is painted afterwards and covers that end.
            const QRectF slope_rect = QRectF(QPointF(root - dir * 3, y - lead_width / 2), QPointF(root + dir * slope, y + lead_width / 2)).normalized();
            const QRectF foot = QRectF(QPointF(root + dir * slope, y - lead_width / 2), QPointF(root + dir * leg_length, y + lead_width / 2)).normalized();
            painter.setPen(QPen(leg_edge, 1.2));
            painter.setBrush(leg_edge);
            painter.drawRect(slope_rect);
            painter.setBrush(leg_color);
            painter.drawRoundedRect(foot, 2, 2);
        }
    }

    // The moulded body: pin 1's long edge bevelled (the lighter strip) and a dot by pin 1.
    painter.setPen(Qt::NoPen);
    painter.setBrush(body_color);
    const QRectF body(body_left, body_top, body_width, body_length);
    painter.drawRoundedRect(body, 4, 4);
    const double bevel = 0.25 * mm;
    painter.setBrush(QColor(0x4a, 0x4e, 0x54));
    painter.drawRoundedRect(QRectF(body_left, body_top, bevel, body_length), 3, 3);
    painter.setBrush(QColor(0x5d, 0x61, 0x67));
    const double dot = 0.28 * mm + 2;
    // Level with pin 1's row, and 44 units in from the bevel to leave room for the pin number
    // between them.
    painter.drawEllipse(QPointF(body_left + bevel + 44 + dot, first_row), dot, dot);

    draw_printed_name(painter, chip.name, body_top + body_length / 2, body_length - 2.4 * pitch, std::min(30.0, body_width * 0.2));
    result.pins = draw_pin_labels(painter, chip, first_row, pitch, body_left, body_right, leg_length);

    // Seen from pin 1's end: a thin flat body, each lead leaving it half-way up and bending down to
    // the board, its foot flat on it; the bevel on pin 1's side.
    const double end_top = body_top + body_length + 30;
    // The body stands 0.2 mm clear of the board, so only the feet reach down to it.
    const double board = end_top + thickness + 0.2 * mm;
    const double lead_exit = end_top + thickness * 0.5;
    painter.setPen(QPen(QColor(0xd6, 0xdb, 0xdf), 3));
    painter.drawLine(QPointF(body_left - leg_length - 20, board + 2), QPointF(body_right + leg_length + 20, board + 2));
    QPen lead_pen(leg_edge, 0.22 * mm + 2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
    painter.setPen(lead_pen);
    painter.setBrush(Qt::NoBrush);
    // `slope` and `leg_length` are those of the top view, so the lead tips of both views line up.
    // The end body is painted last and hides the 4 units of lead inside it.
    for (const double dir : {-1.0, 1.0}) {
        const double root = dir < 0 ? body_left : body_right;
        QPainterPath lead;
        lead.moveTo(root - dir * 4, lead_exit);
        lead.lineTo(root + dir * slope * 0.45, lead_exit);
        lead.cubicTo(root + dir * slope * 0.85, lead_exit, root + dir * slope * 0.75, board - 2, root + dir * slope * 1.25, board - 2);
        lead.lineTo(root + dir * leg_length, board - 2);
        painter.drawPath(lead);
    }
    // The outline starts after the cut corner and stops below it; closeSubpath() draws the
    // slanting edge, on the left where pin 1 is.
    QPainterPath end_body;
    const double chamfer = 0.45 * mm;
    end_body.moveTo(body_left + chamfer, end_top);
    end_body.lineTo(body_right, end_top);
    end_body.lineTo(body_right, end_top + thickness);
    end_body.lineTo(body_left, end_top + thickness);
    end_body.lineTo(body_left, end_top + chamfer);
    end_body.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(body_color);
    painter.drawPath(end_body);

    draw_centred(painter, QStringLiteral("SOIC-%1").arg(chip.pin_count), font(Face::Sans, 20), picture_width / 2.0,
                 board + 44, QColor(0x78, 0x86, 0x8f));
    return result;
}

// drawn[i] must hold the pins draw_soic() gave for chips[i], with an entry for every chip. The pin
// order is taken as it stands, so the table shows what was drawn and not what the chip data says.
QString soic_pin_table(const std::vector<Chip> &chips, const std::vector<std::vector<DrawnPin>> &drawn)
{
    QString text = QStringLiteral("# Made by bancada_pictures: what each SOIC page draws.\n"
                                  "# page, part, package, pins down the left then up the right, then every pin's number and printed name.\n");
    for (std::size_t i = 0; i < chips.size(); ++i) {
        QStringList order, pins;
        for (const DrawnPin &pin : drawn[i]) {
            order << QString::number(pin.number);
            pins << QStringLiteral("%1=%2").arg(pin.number).arg(pin.label);
        }
        // The two joined lists go in through one arg() call, which replaces both markers at once;
        // a percent sign and digit in a pin name is then not taken for a marker.
        text += QStringLiteral("%1\t%2\tSOIC-%3\t%4\t%5\n")
                    .arg(i + 1)
                    .arg(chips[i].name)
                    .arg(chips[i].pin_count)
                    .arg(order.join(u','), pins.join(u';'));
    }
    return text;
}

} // namespace pictures
