/*
 * Draws one map marker into a cell as vector shapes, choosing the picture by kind. Draw works out
 * a centre, a scale and a vertical squash from the cell and the flat flag, then runs a single
 * switch in which each case paints its layers from back to front. The small helpers above it paint
 * shapes at absolute positions, so the caller multiplies by the scale first. The helpers leave
 * their pen and brush set on the painter, so a case must set its own again before it goes on
 * drawing. Draw saves the painter at the start and restores it at the end, which keeps those
 * changes from reaching the caller.
 */
#include "Markers.h"

#include "Draw.h"
#include "Palette.h"

#include <QPainterPath>

#include <cmath>

namespace markers {

namespace {

// Outline and dark detail colour shared by the helpers and most cases; a near-black with a slight
// blue tint.
const QColor INK(30, 30, 34);

// Unit vector of a direction index on the map (Up is screen up).
QPointF DirectionVector(int d, bool flat)
{
    // Steps of 60 degrees clockwise from straight up. Direction 0 gives 90 degrees, so (0, -1);
    // direction 1 gives 30 degrees, so about (0.87, -0.5). The sine is negated because y grows
    // downwards on the screen. When flat, only y shrinks, so the result is no longer of length 1:
    // direction 0 becomes (0, -0.55).
    const double angle = (90.0 - 60.0 * d) * M_PI / 180.0;
    return {std::cos(angle), -std::sin(angle) * (flat ? 0.55 : 1.0)};
}

// The outline follows the plate's width but never drops below 0.8, so it stays visible on small
// cells: a plate 20 wide gets about 1.1. The corner radius also comes from the width for both
// axes, so a squashed plate keeps circular corners.
void Plate(QPainter& p, const QRectF& r, const QColor& fill, bool round = false)
{
    p.setPen(QPen(INK, std::max(0.8, r.width() / 18)));
    p.setBrush(fill);
    if (round)
        p.drawEllipse(r);
    else
        p.drawRoundedRect(r, r.width() * 0.18, r.width() * 0.18);
}

// A body slightly wider than high with a red spot on top. Both ellipses use the same pen, which is
// at least 0.6 wide.
void Mine(QPainter& p, QPointF c, double r)
{
    p.setPen(QPen(INK, std::max(0.6, r * 0.22)));
    p.setBrush(QColor(96, 104, 64));
    p.drawEllipse(c, r, r * 0.8);
    p.setBrush(QColor(210, 60, 40));
    p.drawEllipse(c, r * 0.35, r * 0.3);
}

// Builds a seven-point outline: along one side of the shaft, out to the barb, to the tip and back
// down the other side. The two ends must differ, since the direction is divided by their distance.
// That distance should also exceed the head length of 1.9 widths, or the shaft would run
// backwards.
void Arrow(QPainter& p, QPointF from, QPointF to, double width, const QColor& fill)
{
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    // The normal n is u turned by a quarter, so adding or subtracting multiples of it gives the
    // two sides of the shaft.
    const QPointF u = d / len, n(-u.y(), u.x());
    QPolygonF a;
    const double head = width * 1.9;
    a << from + n * width / 2 << to - u * head + n * width / 2 << to - u * head + n * width * 1.2 << to
      << to - u * head - n * width * 1.2 << to - u * head - n * width / 2 << from - n * width / 2;
    p.setPen(QPen(INK, std::max(0.7, width * 0.28), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPolygon(a);
}

// The lids are two quadratic curves that share their end points. Such a curve reaches only half
// way to its control point, so the eye opens 0.45 s above and below the centre, and the iris of
// radius 0.36 s just fits with its outline.
void Eye(QPainter& p, QPointF c, double s, const QColor& iris)
{
    QPainterPath eye;
    eye.moveTo(c + QPointF(-s, 0));
    eye.quadTo(c + QPointF(0, -s * 0.9), c + QPointF(s, 0));
    eye.quadTo(c + QPointF(0, s * 0.9), c + QPointF(-s, 0));
    p.setPen(QPen(INK, std::max(0.7, s * 0.14)));
    p.setBrush(QColor(246, 244, 236));
    p.drawPath(eye);
    p.setBrush(iris);
    p.drawEllipse(c, s * 0.36, s * 0.36);
    p.setBrush(INK);
    p.drawEllipse(c, s * 0.14, s * 0.14);
}

} // namespace

// The size comes from the cell's width alone; the height matters only through the centre. Offsets
// below are in units of a 32-pixel cell and are multiplied by s. Shapes that lie on the ground
// also multiply their y values by squash, while those that stand upright leave it out.
void Draw(QPainter& p, const QRectF& cell, Kind kind, int direction, bool flat)
{
    const QPointF c = cell.center();
    const double s = cell.width() / 32.0; // 1 for a 32-pixel cell
    const double squash = flat ? 0.6 : 1.0;
    // The common backing plate: 20 by 20 units, or 20 by 12 when flat.
    const QRectF plate(c.x() - 10 * s, c.y() - 10 * s * squash, 20 * s, 20 * s * squash);
    // Each case must leave by break and not by return, so that the matching restore at the end is
    // reached.
    p.save();
    switch (kind) {
    case Kind::UNITS_HERE:
        p.setPen(QPen(INK, 1.2 * s));
        p.setBrush(QColor(236, 226, 160));
        p.drawEllipse(c, 5 * s, 5 * s * squash);
        break;
    case Kind::MINES_1:
    case Kind::MINES_2:
    case Kind::MINES_3: {
        const int n = kind == Kind::MINES_1 ? 1 : kind == Kind::MINES_2 ? 2 : 3;
        Plate(p, plate, QColor(232, 214, 96));
        const double r = 3.6 * s;
        for (int i = 0; i < n; ++i) {
            // A single mine sits in the centre. Otherwise they are spread evenly around it from
            // the top: two lie above and below, three form a triangle at -90, 30 and 150 degrees.
            const double a = n == 1 ? 0 : i * 2 * M_PI / n - M_PI / 2;
            const QPointF at = n == 1 ? c : c + QPointF(std::cos(a) * 4.6 * s, std::sin(a) * 4.6 * s * squash);
            Mine(p, at, r);
        }
        break;
    }
    case Kind::UNIDENTIFIED:
    case Kind::UNIDENTIFIED_0:
    case Kind::UNIDENTIFIED_1: {
        const QColor fill = kind == Kind::UNIDENTIFIED ? QColor(150, 150, 150, 0)
                            : palette::Side(kind == Kind::UNIDENTIFIED_0 ? 0 : 1);
        // The sided kinds get a counter behind the question mark; the plain kind is the mark
        // alone, over whatever is already there.
        if (kind != Kind::UNIDENTIFIED) {
            // A 3D unknown stack: a plain counter of the side.
            Plate(p, QRectF(c.x() - 9 * s, c.y() - 9 * s, 18 * s, 18 * s), fill);
        }
        QFont f("DejaVu Sans");
        f.setBold(true);
        // The cast truncates: a 32-pixel cell gives 15 pixels and a 16-pixel cell gives 7. Qt
        // needs a pixel size above zero, so the cell must be at least about 2.2 pixels wide.
        f.setPixelSize(int(15 * s));
        p.setFont(f);
        // The dark copy goes first, one unit right and down, so that it shows as a shadow behind
        // the light one.
        p.setPen(QColor(20, 20, 20));
        p.drawText(QRectF(c.x() - 8 * s + s, c.y() - 9 * s + s, 16 * s, 18 * s), Qt::AlignCenter, "?");
        p.setPen(QColor(250, 246, 230));
        p.drawText(QRectF(c.x() - 8 * s, c.y() - 9 * s, 16 * s, 18 * s), Qt::AlignCenter, "?");
        break;
    }
    case Kind::BUNKER:
        Plate(p, plate, QColor(168, 168, 160));
        p.setPen(Qt::NoPen);
        p.setBrush(INK);
        p.drawRect(QRectF(c.x() - 6 * s, c.y() - 1.5 * s * squash, 12 * s, 3 * s * squash));
        break;
    // Told apart from the bunker by its round plate and a slightly smaller slit.
    case Kind::PILLBOX:
        Plate(p, plate, QColor(168, 168, 160), true);
        p.setPen(Qt::NoPen);
        p.setBrush(INK);
        p.drawRect(QRectF(c.x() - 5 * s, c.y() - 1.3 * s * squash, 10 * s, 2.6 * s * squash));
        break;
    case Kind::IMPROVED: {
        p.setPen(QPen(INK, 0.8 * s));
        p.setBrush(QColor(198, 178, 126));
        for (int i = 0; i < 7; ++i) {
            // Seven ellipses on an arch. The angle runs from 1.05 to 1.95 pi, where the sine is
            // negative, so the middle one sits highest at y -3 and the outer ones lie near y 3,
            // leaving the lower side open.
            const double a = M_PI * (1.05 + 0.9 * i / 6.0);
            p.drawEllipse(c + QPointF(std::cos(a) * 9 * s, (std::sin(a) * 7 + 4) * s * squash), 3.2 * s,
                          2.2 * s * squash);
        }
        break;
    }
    case Kind::OBSTACLES:
        p.setPen(QPen(INK, 1.6 * s, Qt::SolidLine, Qt::RoundCap));
        // Three crosses, each 6 units wide and 6 apart, so the ends of neighbouring crosses meet.
        // The two thinner lines are drawn afterwards and run over them.
        for (double dx : {-6.0, 0.0, 6.0}) {
            p.drawLine(c + QPointF((dx - 3) * s, -4 * s * squash), c + QPointF((dx + 3) * s, 4 * s * squash));
            p.drawLine(c + QPointF((dx + 3) * s, -4 * s * squash), c + QPointF((dx - 3) * s, 4 * s * squash));
        }
        p.setPen(QPen(QColor(90, 90, 96), 0.8 * s));
        p.drawLine(c + QPointF(-11 * s, -2 * s * squash), c + QPointF(11 * s, -2 * s * squash));
        p.drawLine(c + QPointF(-11 * s, 2 * s * squash), c + QPointF(11 * s, 2 * s * squash));
        break;
    case Kind::TRENCH: {
        QPolygonF zig;
        // Seven points from x -10 to 10, with even ones low and odd ones high, so the zigzag
        // starts and ends low.
        for (int i = 0; i <= 6; ++i)
            zig << c + QPointF((-10 + i * 10.0 / 3) * s, (i % 2 ? -3.5 : 3.5) * s * squash);
        p.setPen(QPen(QColor(190, 168, 120), 4.5 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(zig);
        // The same line again with a narrower dark pen. The wider pale stroke beneath stays
        // visible as a rim of 1.15 units on each side.
        p.setPen(QPen(QColor(60, 46, 34), 2.2 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(zig);
        break;
    }
    case Kind::SUPPLY_0:
    case Kind::SUPPLY_1: {
        const int side = kind == Kind::SUPPLY_0 ? 0 : 1;
        Plate(p, QRectF(c.x() - 9 * s, c.y() - 9 * s * squash, 18 * s, 18 * s * squash), palette::Side(side), true);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(246, 240, 220));
        p.drawRect(QRectF(c.x() - 6 * s, c.y() - 1.5 * s * squash, 12 * s, 3 * s * squash));
        p.drawRect(QRectF(c.x() - 1.5 * s, c.y() - 6 * s * squash, 3 * s, 12 * s * squash));
        break;
    }
    case Kind::DAMAGED_HEXSIDE: {
        QPolygonF bolt;
        bolt << c + QPointF(-2 * s, -8 * s) << c + QPointF(3 * s, -1 * s) << c + QPointF(-1 * s, 0)
             << c + QPointF(3 * s, 8 * s) << c + QPointF(-3 * s, 1 * s) << c + QPointF(1 * s, 0);
        p.setPen(QPen(INK, 0.9 * s));
        p.setBrush(palette::DAMAGE);
        p.drawPolygon(bolt);
        break;
    }
    case Kind::TARGET:
        p.setBrush(Qt::NoBrush);
        // The white ring is 1.6 units wider than the red one drawn over it, which leaves a pale
        // edge of 0.8 on both sides so the ring shows on dark ground.
        p.setPen(QPen(QColor(250, 250, 250), 3.6 * s));
        p.drawEllipse(c, 9 * s, 9 * s * squash);
        p.setPen(QPen(QColor(210, 30, 30), 2.0 * s));
        p.drawEllipse(c, 9 * s, 9 * s * squash);
        // The four strokes cross the ring at 9 units and stop 4 short of the centre, so the target
        // point stays uncovered.
        p.drawLine(c + QPointF(-13 * s, 0), c + QPointF(-4 * s, 0));
        p.drawLine(c + QPointF(13 * s, 0), c + QPointF(4 * s, 0));
        p.drawLine(c + QPointF(0, -13 * s * squash), c + QPointF(0, -4 * s * squash));
        p.drawLine(c + QPointF(0, 13 * s * squash), c + QPointF(0, 4 * s * squash));
        break;
    case Kind::TRAVEL: {
        // A yellow band across the lower edge of the counter.
        p.setPen(QPen(INK, 0.8 * s));
        p.setBrush(QColor(240, 200, 40));
        p.drawRect(QRectF(c.x() - 11 * s, c.y() + 8 * s, 22 * s, 4 * s));
        p.setPen(QPen(INK, 1.0 * s));
        // Gives five slanted strokes, starting at x -9, -5, -1, 3 and 7. Each leans 2 units right
        // over the height of the band, so the last ends at 9, inside the band's edge at 11.
        for (double x = -9; x <= 8; x += 4)
            p.drawLine(c + QPointF(x * s, 12 * s), c + QPointF((x + 2) * s, 8 * s));
        break;
    }
    case Kind::TRAIL: {
        const QPointF v = DirectionVector(direction, flat);
        // The tail lies 9 units behind the centre and the tip 12 ahead. When flat, a vertical
        // arrow is 11.55 units long, still more than its head of 7.98.
        Arrow(p, c - v * 9 * s, c + v * 12 * s, 4.2 * s, QColor(250, 246, 228));
        break;
    }
    case Kind::DISRUPTED: {
        QPolygonF tri;
        tri << c + QPointF(0, -10 * s) << c + QPointF(10 * s, 8 * s) << c + QPointF(-10 * s, 8 * s);
        p.setPen(QPen(INK, 1.0 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(244, 160, 40));
        p.drawPolygon(tri);
        p.setPen(QPen(INK, 2.2 * s, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(0, -4 * s), c + QPointF(0, 2 * s));
        // The round cap turns this single point into a dot as wide as the stroke above it,
        // completing an exclamation mark.
        p.drawPoint(c + QPointF(0, 5.5 * s));
        break;
    }
    case Kind::BROKEN: {
        // A symbol box struck through.
        const QRectF box(c.x() - 10.5 * s, c.y() - 7 * s + 1.5 * s, 21 * s, 14 * s);
        p.setPen(QPen(INK, 1.3 * s));
        p.setBrush(QColor(200, 196, 186));
        p.drawRect(box);
        p.setPen(QPen(QColor(200, 30, 30), 2.4 * s, Qt::SolidLine, Qt::RoundCap));
        // The strokes start 2 units inside the corners, so their round ends, 1.2 in radius, stay
        // within the box.
        p.drawLine(box.topLeft() + QPointF(2 * s, 2 * s), box.bottomRight() - QPointF(2 * s, 2 * s));
        p.drawLine(box.bottomLeft() + QPointF(2 * s, -2 * s), box.topRight() + QPointF(-2 * s, 2 * s));
        break;
    }
    case Kind::SPOTTED: Eye(p, c, 10 * s, QColor(60, 120, 200)); break;
    case Kind::BLOCKED_SIGHT:
        // When flat the eye shrinks evenly to 0.8 instead of being squashed, and the red stroke
        // keeps its full size.
        Eye(p, c, 10 * s * (flat ? 0.8 : 1), QColor(120, 120, 120));
        p.setPen(QPen(QColor(220, 30, 30), 2.6 * s, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(-9 * s, 8 * s), c + QPointF(9 * s, -8 * s));
        break;
    case Kind::COMPASS: {
        p.setPen(QPen(INK, 0.8 * s));
        for (int d = 0; d < 6; ++d) {
            // Passes false whatever the flat argument is, so the rose keeps six equal rays.
            const QPointF v = DirectionVector(d, false);
            const QPointF n(-v.y(), v.x());
            QPolygonF ray;
            ray << c + n * 2.6 * s << c + v * 13 * s << c - n * 2.6 * s;
            // Direction 0, straight up, is the red ray.
            p.setBrush(d == 0 ? QColor(200, 40, 30) : QColor(240, 236, 222));
            p.drawPolygon(ray);
        }
        // The hub comes last to cover the centre where the bases of the rays overlap.
        p.setBrush(QColor(60, 60, 64));
        p.drawEllipse(c, 2.4 * s, 2.4 * s);
        break;
    }
    case Kind::LOCAL:
    case Kind::LOCAL_WARNING:
    case Kind::REMOTE:
    case Kind::REMOTE_WARNING: {
        const bool local = kind == Kind::LOCAL || kind == Kind::LOCAL_WARNING;
        const bool warning = kind == Kind::LOCAL_WARNING || kind == Kind::REMOTE_WARNING;
        Plate(p, QRectF(c.x() - 11 * s, c.y() - 11 * s, 22 * s, 22 * s), local ? QColor(90, 170, 90) : QColor(120, 130, 150), true);
        // A figure at the controls: head and shoulders.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(246, 244, 236));
        p.drawEllipse(c + QPointF(0, -4 * s), 3.6 * s, 3.6 * s);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from the right, so 180 *
        // 16 takes the upper half of the ellipse: the shoulders.
        p.drawChord(QRectF(c.x() - 7 * s, c.y() + 1 * s, 14 * s, 12 * s), 0, 180 * 16);
        if (!local) {
            p.setPen(QPen(QColor(246, 244, 236), 1.2 * s));
            p.setBrush(Qt::NoBrush);
            // Both arcs centre on the point 6 units right and 6 up, with radii 4 and 6. The outer
            // one covers only 10 to 80 degrees.
            p.drawArc(QRectF(c.x() + 2 * s, c.y() - 10 * s, 8 * s, 8 * s), 0, 90 * 16);
            p.drawArc(QRectF(c.x() + 0 * s, c.y() - 12 * s, 12 * s, 12 * s), 10 * 16, 70 * 16);
        }
        if (warning) {
            p.setPen(QPen(INK, 0.8 * s));
            p.setBrush(QColor(250, 210, 40));
            // Painted last so that the badge covers the lower right of the figure and plate. The
            // two strokes from its centre look like clock hands.
            p.drawEllipse(c + QPointF(7 * s, 7 * s), 5 * s, 5 * s);
            p.drawLine(c + QPointF(7 * s, 7 * s), c + QPointF(7 * s, 4 * s));
            p.drawLine(c + QPointF(7 * s, 7 * s), c + QPointF(9 * s, 8 * s));
        }
        break;
    }
    case Kind::UNIT_BRIDGE: {
        const QPointF v = DirectionVector(direction, flat);
        const QPointF n(-v.y(), v.x());
        // The deck starts 2 units from the centre and ends 14 out, so it points from the middle of
        // the cell towards the edge in the given direction.
        const QPointF a = c + v * 2 * s, b = c + v * 14 * s;
        QPolygonF deck;
        deck << a + n * 3 * s << b + n * 3 * s << b - n * 3 * s << a - n * 3 * s;
        p.setPen(QPen(INK, 0.9 * s));
        p.setBrush(QColor(186, 150, 96));
        p.drawPolygon(deck);
        p.setPen(QPen(QColor(90, 70, 44), 0.8 * s));
        // Four planks, at 0.2, 0.45, 0.7 and 0.95 of the deck's length.
        for (double t = 0.2; t < 1; t += 0.25)
            p.drawLine(a + (b - a) * t + n * 3 * s, a + (b - a) * t - n * 3 * s);
        break;
    }
    case Kind::VACATED: {
        // The generator is local and starts from a constant, so nothing carries over from markers
        // drawn earlier.
        draw::Rng rng(5);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 7; ++i) {
            p.setBrush(QColor(70 + rng.Int(40), 66 + rng.Int(30), 60 + rng.Int(30)));
            p.drawEllipse(c + QPointF(rng.Range(-7, 7) * s, rng.Range(-5, 5) * s * squash), rng.Range(2.5, 4.5) * s,
                          rng.Range(2, 3.5) * s * squash);
        }
        break;
    }
    case Kind::AIR_DEFENCE_0:
    case Kind::AIR_DEFENCE_1: {
        const int side = kind == Kind::AIR_DEFENCE_0 ? 0 : 1;
        p.setPen(QPen(INK, 1.0 * s));
        p.setBrush(palette::Side(side));
        // Upper half of an ellipse centred 1 unit below the middle, so the dome's flat edge lies
        // at y 1 and the two strokes begin just above it.
        p.drawChord(QRectF(c.x() - 10 * s, c.y() - 8 * s, 20 * s, 18 * s), 0, 180 * 16);
        p.setPen(QPen(QColor(246, 244, 236), 1.6 * s, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(-4 * s, 0), c + QPointF(4 * s, -6 * s));
        p.drawLine(c + QPointF(0, 0), c + QPointF(7 * s, -5 * s));
        break;
    }
    case Kind::CHEMICALS: {
        Plate(p, plate, QColor(200, 220, 60), true);
        p.setPen(Qt::NoPen);
        p.setBrush(INK);
        for (int i = 0; i < 3; ++i) {
            const double a = -M_PI / 2 + i * 2 * M_PI / 3;
            p.drawEllipse(c + QPointF(std::cos(a) * 4.5 * s, std::sin(a) * 4.5 * s * squash), 3 * s, 3 * s * squash);
        }
        p.setBrush(QColor(200, 220, 60));
        // A spot in the plate's own colour, which reads as a hole between the three dots.
        p.drawEllipse(c, 1.6 * s, 1.6 * s * squash);
        break;
    }
    case Kind::DECEPTION_0:
    case Kind::DECEPTION_1: {
        const int side = kind == Kind::DECEPTION_0 ? 0 : 1;
        p.setPen(QPen(palette::SideDark(side), 1.6 * s, Qt::DashLine));
        // Rebuilding the colour from its three components makes the fill fully opaque, whatever
        // alpha the side colour has.
        p.setBrush(QColor(palette::Side(side).red(), palette::Side(side).green(), palette::Side(side).blue()));
        p.drawRoundedRect(QRectF(c.x() - 11 * s, c.y() - 11 * s, 22 * s, 22 * s), 3 * s, 3 * s);
        QFont f("DejaVu Sans");
        f.setBold(true);
        f.setPixelSize(int(14 * s));
        p.setFont(f);
        p.setPen(QColor(246, 244, 236));
        p.drawText(QRectF(c.x() - 11 * s, c.y() - 11 * s, 22 * s, 22 * s), Qt::AlignCenter, "?");
        break;
    }
    case Kind::BASE:
        p.setPen(QPen(INK, 0.8 * s));
        p.setBrush(QColor(120, 120, 112));
        p.drawEllipse(QPointF(c.x(), c.y() + 6 * s), 12 * s, 5 * s);
        break;
    // The ring uses the same ellipse as the base, 6 units below the centre, so the two line up
    // when drawn in cells of one size.
    case Kind::HIGHLIGHT:
        p.setPen(QPen(QColor(250, 230, 40), 2.4 * s));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(c.x(), c.y() + 6 * s), 12 * s, 5 * s);
        break;
    }
    p.restore();
}

} // namespace markers
