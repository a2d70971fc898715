/*
 * Paints counters, bases and objective marks with QPainter, each in a cell given by the caller.
 * Shapes are laid down from back to front, so a later fill covers part of an earlier one and the
 * order of the calls makes the picture. Measures are multiplied by a scale s, and every function
 * saves and restores the painter, so no pen, brush or clip leaks into the next cell.
 */
#include "Counters.h"

#include "Draw.h"

namespace counters {

namespace {
const QColor INK(30, 30, 34);
const QColor HIGHLIGHT(250, 226, 40);
const QColor ALTERNATIVE(250, 250, 250);
} // namespace

void Draw2D(QPainter& p, const QRectF& cell, const QColor& face, Mark mark, bool small)
{
    // The scale depends on `small` alone, not on the cell: the counter is 24 units across, or 12
    // when small, about the cell's middle.
    const double s = small ? 0.5 : 1.0;
    const QPointF c = cell.center();
    const QRectF r(c.x() - 12 * s, c.y() - 12 * s, 24 * s, 24 * s);
    p.save();
    p.setPen(QPen(INK, 0.9 * s));
    p.setBrush(face);
    p.drawRoundedRect(r, 2 * s, 2 * s);
    // Bevel: light along the top and left, dark along the bottom and right.
    p.setPen(QPen(draw::Shade(face, 1.35), 1.2 * s, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(r.topLeft() + QPointF(1.5 * s, 1.5 * s), r.topRight() + QPointF(-1.5 * s, 1.5 * s));
    p.drawLine(r.topLeft() + QPointF(1.5 * s, 1.5 * s), r.bottomLeft() + QPointF(1.5 * s, -1.5 * s));
    p.setPen(QPen(draw::Shade(face, 0.7), 1.2 * s, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(r.bottomLeft() + QPointF(1.5 * s, -1.5 * s), r.bottomRight() + QPointF(-1.5 * s, -1.5 * s));
    p.drawLine(r.topRight() + QPointF(-1.5 * s, 1.5 * s), r.bottomRight() + QPointF(-1.5 * s, -1.5 * s));
    if (mark != Mark::PLAIN) {
        p.setBrush(Qt::NoBrush);
        // A dark line of 3.6 lies under a coloured one of 2.2, which leaves 0.7 of dark on both
        // sides and fills the gaps between dashes. Outline and pen together reach 30 units, inside
        // a 32-unit cell.
        p.setPen(QPen(INK, 3.6 * s));
        p.drawRoundedRect(r.adjusted(-1.2 * s, -1.2 * s, 1.2 * s, 1.2 * s), 3 * s, 3 * s);
        p.setPen(QPen(mark == Mark::HIGHLIGHTED ? HIGHLIGHT : ALTERNATIVE, 2.2 * s,
                      mark == Mark::HIGHLIGHTED ? Qt::SolidLine : Qt::DashLine));
        p.drawRoundedRect(r.adjusted(-1.2 * s, -1.2 * s, 1.2 * s, 1.2 * s), 3 * s, 3 * s);
    }
    p.restore();
}

void DrawObjective(QPainter& p, const QRectF& cell, const QColor& face, bool small, bool flat)
{
    const double s = cell.width() / 32.0 * (small ? 0.5 : 1.0);
    const QPointF c = cell.center();
    // Flattening shrinks only the vertical radius, so 12.5 becomes 7.5.
    const double ry = flat ? 0.6 : 1.0;
    p.save();
    p.setPen(QPen(INK, 1.0 * s));
    p.setBrush(face);
    // Three discs, largest first: the nation's colour stays visible as the outer ring, then gold,
    // then the pale middle.
    p.drawEllipse(c, 12.5 * s, 12.5 * s * ry);
    p.setBrush(QColor(226, 184, 60));
    p.drawEllipse(c, 10 * s, 10 * s * ry);
    p.setBrush(QColor(248, 242, 222));
    p.setPen(QPen(INK, 0.6 * s));
    p.drawEllipse(c, 7.5 * s, 7.5 * s * ry);
    p.restore();
}

void Draw3D(QPainter& p, const QRectF& cell, const QColor& face, Mark mark)
{
    const double s = cell.width() / 64.0;
    const QRectF top(cell.left() + 4 * s, cell.top() + 12 * s, 56 * s, 34 * s);
    // The edge starts 4 units above the tile's lower border and is 10 high. The top is painted
    // over it, so 6 units show below as thickness.
    const QRectF edge(top.left(), top.bottom() - 4 * s, top.width(), 10 * s);
    const QColor light = draw::Mix(face, QColor(255, 255, 255), 0.35);
    p.save();
    p.setPen(QPen(INK, 0.9 * s));
    p.setBrush(draw::Shade(face, 0.6));
    p.drawRoundedRect(edge, 4 * s, 4 * s);
    p.setBrush(light);
    p.drawRoundedRect(top, 4 * s, 4 * s);
    p.setPen(QPen(draw::Shade(light, 1.3), 1.2 * s));
    p.drawLine(top.topLeft() + QPointF(4 * s, 1.5 * s), top.topRight() + QPointF(-4 * s, 1.5 * s));
    if (mark != Mark::PLAIN) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(INK, 4.2 * s));
        p.drawRoundedRect(top.adjusted(-1.5 * s, -1.5 * s, 1.5 * s, 1.5 * s), 5 * s, 5 * s);
        p.setPen(QPen(mark == Mark::HIGHLIGHTED ? HIGHLIGHT : ALTERNATIVE, 2.6 * s,
                      mark == Mark::HIGHLIGHTED ? Qt::SolidLine : Qt::DashLine));
        p.drawRoundedRect(top.adjusted(-1.5 * s, -1.5 * s, 1.5 * s, 1.5 * s), 5 * s, 5 * s);
    }
    p.restore();
}

void DrawBlank3D(QPainter& p, const QRectF& cell, int index)
{
    // Any index other than 0 or 1 gets the alternative mark.
    Draw3D(p, cell, QColor(176, 168, 150), index == 0 ? Mark::PLAIN : index == 1 ? Mark::HIGHLIGHTED : Mark::ALTERNATIVE);
    // The back carries a faint cross-hatch so it reads as a counter seen from behind.
    const double s = cell.width() / 64.0;
    p.save();
    p.setPen(QPen(QColor(150, 142, 124), 0.8 * s));
    const QRectF top(cell.left() + 10 * s, cell.top() + 17 * s, 44 * s, 24 * s);
    p.setClipRect(top);
    // Each line rises at 45 degrees. Starting one height to the left covers the upper left corner
    // too, and the clip cuts off what sticks out.
    for (double x = top.left() - top.height(); x < top.right(); x += 6 * s)
        p.drawLine(QPointF(x, top.bottom()), QPointF(x + top.height(), top.top()));
    p.restore();
}

void DrawBase3D(QPainter& p, const QRectF& cell, const QColor& face, bool selected, bool highlighted)
{
    const double s = cell.width() / 32.0;
    const QPointF c = cell.center() + QPointF(0, 6 * s);
    p.save();
    p.setPen(QPen(INK, 0.8 * s));
    p.setBrush(draw::Shade(face, 0.7));
    // A darker ellipse 1.5 units lower is mostly covered by the next one and shows as the rim of
    // the base.
    p.drawEllipse(c + QPointF(0, 1.5 * s), 12.5 * s, 5 * s);
    p.setBrush(face);
    p.drawEllipse(c, 12.5 * s, 5 * s);
    if (selected) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(250, 250, 250), 1.6 * s));
        // The selection ring lies inside the base and the highlight ring outside it, so both can
        // be shown at once.
        p.drawEllipse(c, 10 * s, 3.6 * s);
    }
    if (highlighted) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(HIGHLIGHT, 2.2 * s));
        p.drawEllipse(c, 13.5 * s, 5.8 * s);
    }
    p.restore();
}

} // namespace counters
