#include "figures.h"

#include "math_layout.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cmath>
#include <stdexcept>

namespace pictures {

namespace {

const QColor ink(0x26, 0x32, 0x38);
const QColor current_color(0xc6, 0x28, 0x28);
const QColor accent(0x15, 0x65, 0xc0);
constexpr double stroke = 3;
constexpr double label_size = 24;

enum class Part { Resistor, Capacitor, Inductor, Led, Zener, Cell };

double body_length(Part part)
{
    switch (part) {
    case Part::Resistor:
        return 60;
    case Part::Capacitor:
        return 14;
    case Part::Inductor:
        return 64;
    case Part::Led:
    case Part::Zener:
        return 36;
    case Part::Cell:
        return 12;
    }
    return 0;
}

QPen ink_pen(double width = stroke)
{
    return QPen(ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void wire(QPainter &p, QPointF a, QPointF b)
{
    p.setPen(ink_pen());
    p.drawLine(a, b);
}

void polyline(QPainter &p, std::initializer_list<QPointF> points)
{
    p.setPen(ink_pen());
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    auto it = points.begin();
    path.moveTo(*it);
    for (++it; it != points.end(); ++it)
        path.lineTo(*it);
    p.drawPath(path);
}

void dot(QPainter &p, QPointF at)
{
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(at, 5, 5);
}

void terminal(QPainter &p, QPointF at)
{
    p.setPen(ink_pen(2.5));
    p.setBrush(Qt::white);
    p.drawEllipse(at, 6, 6);
}

// A part between a and b along their line; leads fill the rest. Diodes point from a to b,
// a cell's long (+) plate faces a, an inductor's turns bulge to the left of a→b.
void part(QPainter &p, Part kind, QPointF a, QPointF b)
{
    const QLineF line(a, b);
    const double length = line.length();
    const double body = body_length(kind);
    const double x0 = (length - body) / 2;
    const double x1 = x0 + body;
    p.save();
    p.translate(a);
    p.rotate(-line.angle());
    p.setPen(ink_pen());
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(0, 0), QPointF(x0, 0));
    p.drawLine(QPointF(x1, 0), QPointF(length, 0));
    QPainterPath path;
    switch (kind) {
    case Part::Resistor: {
        path.moveTo(x0, 0);
        const int peaks = 6;
        const double step = body / (2 * peaks);
        for (int i = 0; i < peaks; ++i)
            path.lineTo(x0 + step * (2 * i + 1), i % 2 == 0 ? -11 : 11);
        path.lineTo(x1, 0);
        p.drawPath(path);
        break;
    }
    case Part::Capacitor:
        p.setPen(ink_pen(4));
        p.drawLine(QPointF(x0, -17), QPointF(x0, 17));
        p.drawLine(QPointF(x1, -17), QPointF(x1, 17));
        break;
    case Part::Inductor: {
        path.moveTo(x0, 0);
        const int turns = 4;
        const double w = body / turns;
        for (int i = 0; i < turns; ++i)
            path.arcTo(QRectF(x0 + i * w, -w / 2, w, w), 180, -180);
        p.drawPath(path);
        break;
    }
    case Part::Led:
    case Part::Zener: {
        const double bar = x0 + 30;
        QPolygonF triangle({QPointF(x0, -17), QPointF(x0, 17), QPointF(bar, 0)});
        p.setBrush(kind == Part::Led ? QColor(0xff, 0xcd, 0xd2) : QColor(0xe3, 0xf2, 0xfd));
        p.drawPolygon(triangle);
        p.drawLine(QPointF(bar, 0), QPointF(x1, 0));
        if (kind == Part::Zener) {
            polyline(p, {QPointF(bar - 8, -20), QPointF(bar, -17), QPointF(bar, 17), QPointF(bar + 8, 20)});
        } else {
            p.drawLine(QPointF(bar, -18), QPointF(bar, 18));
            // Light leaving the junction.
            p.setPen(ink_pen(2.2));
            for (double dx : {6.0, 20.0}) {
                const QPointF from(x0 + dx, -20), to(x0 + dx + 13, -37);
                p.drawLine(from, to);
                const QLineF head(to, from);
                QLineF side = head;
                side.setLength(7);
                side.setAngle(head.angle() + 30);
                p.drawLine(side);
                side.setAngle(head.angle() - 30);
                p.drawLine(side);
            }
        }
        break;
    }
    case Part::Cell:
        p.setPen(ink_pen(3));
        p.drawLine(QPointF(x0, -20), QPointF(x0, 20));
        p.setPen(ink_pen(6));
        p.drawLine(QPointF(x1, -10), QPointF(x1, 10));
        break;
    }
    p.restore();
}

void arrow(QPainter &p, QPointF from, QPointF to, const QColor &color = current_color)
{
    p.setPen(QPen(color, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    const QLineF back(to, from);
    QLineF left = back, right = back;
    left.setLength(13);
    right.setLength(13);
    left.setAngle(back.angle() + 25);
    right.setAngle(back.angle() - 25);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(QPolygonF({to, left.p2(), right.p2()}));
}

// A math label placed by an anchor: h -1 left edge, 0 centre, 1 right edge; v -1 top, 0 centre, 1 baseline bottom.
void label(QPainter &p, const QString &math, QPointF anchor, int h, int v, const QColor &color = ink,
           double size = label_size)
{
    const MathBox box = layout_math(math, MathStyle{size, false});
    const double x = h < 0 ? anchor.x() : h == 0 ? anchor.x() - box.width / 2 : anchor.x() - box.width;
    const double top = v < 0 ? anchor.y() : v == 0 ? anchor.y() - box.height() / 2 : anchor.y() - box.height();
    box.paint(p, QPointF(x, top + box.ascent), color);
}

Part part_of(const QString &letter)
{
    if (letter == u"R")
        return Part::Resistor;
    if (letter == u"C")
        return Part::Capacitor;
    if (letter == u"L")
        return Part::Inductor;
    throw std::runtime_error(QStringLiteral("network: unknown part \"%1\"").arg(letter).toStdString());
}

void triangle(QPainter &p, const QStringList &letters)
{
    const QPointF top(150, 6), left(10, 226), right(290, 226);
    const double split = 136;
    const double half = (split - top.y()) / (left.y() - top.y()) * (right.x() - left.x()) / 2;
    const QPointF split_left(150 - half, split), split_right(150 + half, split), split_mid(150, split);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe3, 0xf2, 0xfd));
    p.drawPolygon(QPolygonF({top, split_right, split_left}));
    p.setBrush(QColor(0xe8, 0xf5, 0xe9));
    p.drawPolygon(QPolygonF({split_left, split_mid, QPointF(150, left.y()), left}));
    p.setBrush(QColor(0xff, 0xf3, 0xe0));
    p.drawPolygon(QPolygonF({split_mid, split_right, right, QPointF(150, right.y())}));
    p.setPen(ink_pen(3.5));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF({top, right, left}));
    p.drawLine(split_left, split_right);
    p.drawLine(split_mid, QPointF(150, left.y()));
    label(p, letters[0], QPointF(150, 92), 0, 0, ink, 54);
    label(p, letters[1], QPointF(100, 186), 0, 0, ink, 48);
    label(p, letters[2], QPointF(200, 186), 0, 0, ink, 48);
}

void network(QPainter &p, const QStringList &args)
{
    const QString k = args[0];
    const Part kind = part_of(k);
    if (args[1] == u"series") {
        const double y = 56;
        terminal(p, QPointF(24, y));
        terminal(p, QPointF(596, y));
        part(p, kind, QPointF(30, y), QPointF(190, y));
        part(p, kind, QPointF(190, y), QPointF(340, y));
        wire(p, QPointF(340, y), QPointF(370, y));
        wire(p, QPointF(410, y), QPointF(440, y));
        label(p, QStringLiteral("…"), QPointF(390, y), 0, 0);
        part(p, kind, QPointF(440, y), QPointF(590, y));
        label(p, k + QStringLiteral("_1"), QPointF(110, y - 24), 0, 1);
        label(p, k + QStringLiteral("_2"), QPointF(265, y - 24), 0, 1);
        label(p, k + QStringLiteral("_n"), QPointF(515, y - 24), 0, 1);
        return;
    }
    if (args[1] != u"parallel")
        throw std::runtime_error(QStringLiteral("network: \"%1\" is neither series nor parallel").arg(args[1]).toStdString());
    const double left = 170, right = 450, mid = 96;
    const double rows[] = {36, 96, 176};
    wire(p, QPointF(left, rows[0]), QPointF(left, rows[2]));
    wire(p, QPointF(right, rows[0]), QPointF(right, rows[2]));
    terminal(p, QPointF(50, mid));
    terminal(p, QPointF(570, mid));
    wire(p, QPointF(56, mid), QPointF(left, mid));
    wire(p, QPointF(right, mid), QPointF(564, mid));
    dot(p, QPointF(left, mid));
    dot(p, QPointF(right, mid));
    const char *names[] = {"_1", "_2", "_n"};
    for (int i = 0; i < 3; ++i) {
        part(p, kind, QPointF(left, rows[i]), QPointF(right, rows[i]));
        label(p, k + QString::fromLatin1(names[i]), QPointF(310 + body_length(kind) / 2 + 10, rows[i] - 8), -1, 1);
    }
    label(p, QStringLiteral("⋮"), QPointF(310, 138), 0, 0);
}

void dividers(QPainter &p)
{
    // Voltage divider, left.
    const double x = 150, top = 50, tap = 160, bottom = 270;
    terminal(p, QPointF(40, top));
    wire(p, QPointF(46, top), QPointF(x, top));
    part(p, Part::Resistor, QPointF(x, top), QPointF(x, tap));
    part(p, Part::Resistor, QPointF(x, tap), QPointF(x, bottom));
    dot(p, QPointF(x, tap));
    wire(p, QPointF(x, tap), QPointF(244, tap));
    terminal(p, QPointF(250, tap));
    terminal(p, QPointF(40, bottom));
    wire(p, QPointF(46, bottom), QPointF(x, bottom));
    dot(p, QPointF(x, bottom));
    wire(p, QPointF(x, bottom), QPointF(244, bottom));
    terminal(p, QPointF(250, bottom));
    label(p, QStringLiteral("V_{in}"), QPointF(40, top - 12), 0, 1);
    label(p, QStringLiteral("R_1"), QPointF(x + 20, (top + tap) / 2), -1, 0);
    label(p, QStringLiteral("R_2"), QPointF(x + 20, (tap + bottom) / 2), -1, 0);
    label(p, QStringLiteral("V_{out}"), QPointF(250, tap - 12), 0, 1);
    arrow(p, QPointF(270, bottom - 8), QPointF(270, tap + 12), accent);
    arrow(p, QPointF(22, bottom - 8), QPointF(22, top + 12), accent);

    // Current divider, right.
    const double in_x = 360, b1 = 480, b2 = 600, rail = 50, base = 270;
    terminal(p, QPointF(in_x, rail));
    terminal(p, QPointF(in_x, base));
    wire(p, QPointF(in_x + 6, rail), QPointF(b2, rail));
    wire(p, QPointF(in_x + 6, base), QPointF(b2, base));
    part(p, Part::Resistor, QPointF(b1, rail), QPointF(b1, base));
    part(p, Part::Resistor, QPointF(b2, rail), QPointF(b2, base));
    dot(p, QPointF(b1, rail));
    dot(p, QPointF(b1, base));
    arrow(p, QPointF(385, rail), QPointF(440, rail));
    label(p, QStringLiteral("I"), QPointF(412, rail - 10), 0, 1, current_color);
    arrow(p, QPointF(b1, rail + 14), QPointF(b1, rail + 58));
    label(p, QStringLiteral("I_1"), QPointF(b1 - 12, rail + 40), 1, 0, current_color);
    arrow(p, QPointF(b2, rail + 14), QPointF(b2, rail + 58));
    label(p, QStringLiteral("I_2"), QPointF(b2 - 12, rail + 40), 1, 0, current_color);
    label(p, QStringLiteral("R_1"), QPointF(b1 + 20, (rail + base) / 2 + 8), -1, 0);
    label(p, QStringLiteral("R_2"), QPointF(b2 - 20, (rail + base) / 2 + 8), 1, 0);
}

void rc_charge(QPainter &p, QChar decimal)
{
    const double x0 = 80, y0 = 210, height = 170, tau = 96;
    const auto level = [&](double t) { return y0 - height * (1 - std::exp(-t / tau)); };
    p.setPen(QPen(QColor(0x90, 0xa4, 0xae), 1.8, Qt::DashLine));
    p.drawLine(QPointF(x0, y0 - height), QPointF(x0 + 5 * tau + 20, y0 - height));
    p.drawLine(QPointF(x0, level(tau)), QPointF(x0 + tau, level(tau)));
    p.drawLine(QPointF(x0 + tau, level(tau)), QPointF(x0 + tau, y0));
    p.drawLine(QPointF(x0 + 5 * tau, level(5 * tau)), QPointF(x0 + 5 * tau, y0));
    arrow(p, QPointF(x0, y0), QPointF(x0 + 5 * tau + 44, y0), ink);
    arrow(p, QPointF(x0, y0), QPointF(x0, 12), ink);
    QPainterPath curve;
    curve.moveTo(x0, y0);
    for (double t = 2; t <= 5 * tau + 20; t += 2)
        curve.lineTo(x0 + t, level(t));
    p.setPen(QPen(accent, 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    p.drawEllipse(QPointF(x0 + tau, level(tau)), 6, 6);
    p.drawEllipse(QPointF(x0 + 5 * tau, level(5 * tau)), 6, 6);
    label(p, QStringLiteral("V_C"), QPointF(x0 + 12, 14), -1, -1);
    label(p, QStringLiteral("V_S"), QPointF(x0 - 10, y0 - height), 1, 0);
    label(p, u'0' + QString(decimal) + QStringLiteral("63 V_S"), QPointF(x0 + tau + 12, level(tau) + 6), -1, -1, accent, 22);
    label(p, u'0' + QString(decimal) + QStringLiteral("99 V_S"), QPointF(x0 + 5 * tau - 12, level(5 * tau) + 8), 1, -1, accent, 22);
    label(p, QStringLiteral("0"), QPointF(x0, y0 + 8), 0, -1);
    label(p, QStringLiteral("τ"), QPointF(x0 + tau, y0 + 8), 0, -1);
    label(p, QStringLiteral("5τ"), QPointF(x0 + 5 * tau, y0 + 8), 0, -1);
    label(p, QStringLiteral("t"), QPointF(x0 + 5 * tau + 40, y0 + 8), 0, -1);
}

void impedance_triangle(QPainter &p)
{
    const QPointF o(80, 210), a(400, 210), b(400, 30);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe3, 0xf2, 0xfd));
    p.drawPolygon(QPolygonF({o, a, b}));
    p.setPen(ink_pen(3.5));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF({o, a, b}));
    p.setPen(ink_pen(2));
    p.drawPolyline(QPolygonF({QPointF(a.x() - 20, a.y()), QPointF(a.x() - 20, a.y() - 20), QPointF(a.x(), a.y() - 20)}));
    const double angle = qRadiansToDegrees(std::atan2(o.y() - b.y(), b.x() - o.x()));
    p.drawArc(QRectF(o.x() - 70, o.y() - 70, 140, 140), 0, int(angle * 16));
    label(p, QStringLiteral("φ"), QPointF(o.x() + 92, o.y() - 22), 0, 0);
    label(p, QStringLiteral("R"), QPointF((o.x() + a.x()) / 2, a.y() + 10), 0, -1);
    label(p, QStringLiteral("X_L − X_C"), QPointF(a.x() + 14, (a.y() + b.y()) / 2), -1, 0);
    label(p, QStringLiteral("Z"), QPointF((o.x() + b.x()) / 2 - 14, (o.y() + b.y()) / 2 - 10), 1, 1);
}

void transformer(QPainter &p)
{
    const double top = 50, bottom = 200, primary = 215, secondary = 325;
    p.setPen(ink_pen(4));
    p.drawLine(QPointF(262, top - 16), QPointF(262, bottom + 16));
    p.drawLine(QPointF(278, top - 16), QPointF(278, bottom + 16));
    // Primary turns bulge right, secondary turns bulge left: both face the core.
    part(p, Part::Inductor, QPointF(primary, top), QPointF(primary, bottom));
    part(p, Part::Inductor, QPointF(secondary, bottom), QPointF(secondary, top));
    wire(p, QPointF(66, top), QPointF(primary, top));
    wire(p, QPointF(66, bottom), QPointF(primary, bottom));
    wire(p, QPointF(secondary, top), QPointF(474, top));
    wire(p, QPointF(secondary, bottom), QPointF(474, bottom));
    for (QPointF t : {QPointF(60, top), QPointF(60, bottom), QPointF(480, top), QPointF(480, bottom)})
        terminal(p, t);
    arrow(p, QPointF(60, bottom - 12), QPointF(60, top + 14), accent);
    arrow(p, QPointF(480, bottom - 12), QPointF(480, top + 14), accent);
    label(p, QStringLiteral("V_p"), QPointF(48, (top + bottom) / 2), 1, 0, accent);
    label(p, QStringLiteral("V_s"), QPointF(492, (top + bottom) / 2), -1, 0, accent);
    label(p, QStringLiteral("N_p"), QPointF(primary - 30, (top + bottom) / 2), 1, 0);
    label(p, QStringLiteral("N_s"), QPointF(secondary + 30, (top + bottom) / 2), -1, 0);
    arrow(p, QPointF(100, top), QPointF(160, top));
    label(p, QStringLiteral("I_p"), QPointF(130, top - 10), 0, 1, current_color);
    arrow(p, QPointF(380, top), QPointF(440, top));
    label(p, QStringLiteral("I_s"), QPointF(410, top - 10), 0, 1, current_color);
}

void led_circuit(QPainter &p)
{
    const double left = 110, right = 470, top = 50, bottom = 210;
    part(p, Part::Cell, QPointF(left, top), QPointF(left, bottom));
    part(p, Part::Resistor, QPointF(left, top), QPointF(right, top));
    part(p, Part::Led, QPointF(right, top), QPointF(right, bottom));
    wire(p, QPointF(left, bottom), QPointF(right, bottom));
    label(p, QStringLiteral("V_S"), QPointF(left - 30, (top + bottom) / 2), 1, 0);
    label(p, QStringLiteral("+"), QPointF(left + 16, (top + bottom) / 2 - 22), -1, 1);
    label(p, QStringLiteral("R"), QPointF((left + right) / 2, top - 18), 0, 1);
    label(p, QStringLiteral("V_F"), QPointF(right - 24, (top + bottom) / 2), 1, 0);
    arrow(p, QPointF(370, top), QPointF(430, top));
    label(p, QStringLiteral("I_F"), QPointF(400, top - 10), 0, 1, current_color);
}

void zener_circuit(QPainter &p)
{
    const double top = 50, bottom = 220, zener = 330, load = 480;
    terminal(p, QPointF(40, top));
    terminal(p, QPointF(40, bottom));
    terminal(p, QPointF(600, top));
    terminal(p, QPointF(600, bottom));
    part(p, Part::Resistor, QPointF(46, top), QPointF(zener, top));
    wire(p, QPointF(zener, top), QPointF(594, top));
    wire(p, QPointF(46, bottom), QPointF(594, bottom));
    // Cathode up: the diode conducts in reverse, from the top rail down.
    part(p, Part::Zener, QPointF(zener, bottom), QPointF(zener, top));
    part(p, Part::Resistor, QPointF(load, top), QPointF(load, bottom));
    for (QPointF d : {QPointF(zener, top), QPointF(zener, bottom), QPointF(load, top), QPointF(load, bottom)})
        dot(p, d);
    label(p, QStringLiteral("V_{in}"), QPointF(40, top - 14), 0, 1);
    label(p, QStringLiteral("R_S"), QPointF((46 + zener) / 2, top - 18), 0, 1);
    label(p, QStringLiteral("V_Z"), QPointF(zener - 26, (top + bottom) / 2 + 10), 1, 0);
    label(p, QStringLiteral("R_L"), QPointF(load + 22, (top + bottom) / 2 + 10), -1, 0);
    label(p, QStringLiteral("V_{out}"), QPointF(600, top - 14), 0, 1);
    arrow(p, QPointF(zener, top + 12), QPointF(zener, top + 52));
    label(p, QStringLiteral("I_Z"), QPointF(zener + 12, top + 36), -1, 0, current_color);
    arrow(p, QPointF(load, top + 12), QPointF(load, top + 52));
    label(p, QStringLiteral("I_L"), QPointF(load + 12, top + 36), -1, 0, current_color);
}

void resistor_bands(QPainter &p, const QStringList &colors)
{
    if (colors.size() < 3)
        throw std::runtime_error("resistor_bands: give three or more band colours");
    const double y = 46, left = 100, right = 380, height = 50;
    p.setPen(QPen(QColor(0x9e, 0x9e, 0x9e), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(20, y), QPointF(left + 10, y));
    p.drawLine(QPointF(right - 10, y), QPointF(460, y));
    QPainterPath body;
    body.addRoundedRect(QRectF(left, y - height / 2, right - left, height), 22, 22);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe9, 0xd5, 0xa8));
    p.drawPath(body);
    p.save();
    p.setClipPath(body);
    const int digits = int(colors.size()) - 1;
    for (int i = 0; i < int(colors.size()); ++i) {
        const QColor color(colors[i]);
        if (!color.isValid())
            throw std::runtime_error(QStringLiteral("resistor_bands: \"%1\" is no colour").arg(colors[i]).toStdString());
        const double x = i < digits ? left + 44 + i * 40 : right - 52;
        p.setBrush(color);
        p.drawRect(QRectF(x, y - height / 2, 18, height));
    }
    p.restore();
    p.setPen(QPen(QColor(0xb0, 0x98, 0x6a), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
}

} // namespace

QSizeF figure_size(const QString &name, const QStringList &args)
{
    const auto need = [&](int count) {
        if (args.size() != count)
            throw std::runtime_error(QStringLiteral("figure %1 takes %2 arguments").arg(name).arg(count).toStdString());
    };
    if (name == u"triangle") {
        need(3);
        return {300, 232};
    }
    if (name == u"network") {
        need(2);
        return {620, args[1] == u"series" ? 84.0 : 206.0};
    }
    if (name == u"dividers") {
        need(0);
        return {640, 290};
    }
    if (name == u"rc_charge") {
        need(0);
        return {640, 250};
    }
    if (name == u"impedance_triangle") {
        need(0);
        return {560, 250};
    }
    if (name == u"transformer") {
        need(0);
        return {540, 230};
    }
    if (name == u"led_circuit") {
        need(0);
        return {540, 230};
    }
    if (name == u"zener_circuit") {
        need(0);
        return {640, 240};
    }
    if (name == u"resistor_bands")
        return {480, 92};
    throw std::runtime_error(QStringLiteral("unknown figure \"%1\"").arg(name).toStdString());
}

void draw_figure(QPainter &painter, QPointF top_left, const QString &name, const QStringList &args, QChar decimal)
{
    figure_size(name, args);
    painter.save();
    painter.translate(top_left);
    painter.setRenderHint(QPainter::Antialiasing);
    if (name == u"triangle")
        triangle(painter, args);
    else if (name == u"network")
        network(painter, args);
    else if (name == u"dividers")
        dividers(painter);
    else if (name == u"rc_charge")
        rc_charge(painter, decimal);
    else if (name == u"impedance_triangle")
        impedance_triangle(painter);
    else if (name == u"transformer")
        transformer(painter);
    else if (name == u"led_circuit")
        led_circuit(painter);
    else if (name == u"zener_circuit")
        zener_circuit(painter);
    else if (name == u"resistor_bands")
        resistor_bands(painter, args);
    painter.restore();
}

} // namespace pictures
