/*
 * Gives the sheet painters their colours, hexagon geometry, random numbers and cell placement. Hex
 * points lie around (0, 0) with y growing downwards, and PaintCell moves that origin to the wanted
 * spot of a cell. ForEachCell calls it row by row over the grid of a sheet, which MakeSheet can
 * create to the same measures.
 */
#include "Draw.h"

#include <algorithm>
#include <cmath>

namespace draw {

uint32_t Rng::Next()
{
    // Three xor-shift steps. A state of 0 would stay 0, so the sequence needs a start other than
    // that.
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return m_state;
}

QColor Mix(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

QColor Shade(const QColor& c, double factor)
{
    // Darkening multiplies the channels; lightening mixes in white by the part above 1. So 0.7
    // keeps 70 percent, 1.35 goes 35 percent of the way to white, and 2 or more is white.
    if (factor <= 1)
        return QColor::fromRgbF(c.redF() * factor, c.greenF() * factor, c.blueF() * factor, c.alphaF());
    return Mix(c, QColor(255, 255, 255, c.alpha()), std::min(1.0, factor - 1));
}

namespace {
const QPointF g_corners2D[6] = {{-8, -15}, {8, -15}, {18, 0}, {8, 15}, {-8, 15}, {-18, 0}};
} // namespace

// The second modulo brings negative indexes into range: -1 gives 5, and 6 gives 0.
QPointF Corner2D(int i) { return g_corners2D[((i % 6) + 6) % 6]; }
QPointF Corner3D(int i)
{
    const art::Offset c = art::HEX3D_CORNERS[((i % 6) + 6) % 6];
    return {double(c.dx), double(c.dy)};
}

static QPolygonF Grown(QPointF (*corner)(int), double grow)
{
    QPolygonF poly;
    for (int i = 0; i < 6; ++i) {
        QPointF c = corner(i);
        const double len = std::hypot(c.x(), c.y());
        // Grow along the corner's direction, scaled so that the sides move out by about `grow`.
        poly << c + c / len * grow * 1.15;
    }
    return poly;
}

QPolygonF Hex2D(double grow) { return Grown(Corner2D, grow); }
QPolygonF Hex3D(double grow) { return Grown(Corner3D, grow); }

// Side d runs from corner d to corner d + 1, so side 0 has its middle at (0, -15) and side 5 wraps
// round to corner 0.
QPointF SideMiddle2D(int d) { return (Corner2D(d) + Corner2D(d + 1)) / 2; }
QPointF SideMiddle3D(int d) { return (Corner3D(d) + Corner3D(d + 1)) / 2; }

double DistanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double len2 = ab.x() * ab.x() + ab.y() * ab.y();
    // A segment of no length gives t 0, so the distance is measured to a.
    double t = len2 > 0 ? ((p - a).x() * ab.x() + (p - a).y() * ab.y()) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const QPointF q = a + ab * t;
    return std::hypot(p.x() - q.x(), p.y() - q.y());
}

bool InCorridor(QPointF p, int directions, bool threeD, double width)
{
    for (int d = 0; d < 6; ++d) {
        if (!(directions & Bit(d)))
            continue;
        const QPointF m = threeD ? SideMiddle3D(d) : SideMiddle2D(d);
        // Reaching 1.2 times as far carries the corridor past the border: for side 0 in 2D it ends
        // at (0, -18).
        if (DistanceToSegment(p, QPointF(0, 0), m * 1.2) < width)
            return true;
    }
    return false;
}

void PaintCell(QPainter& p, art::SheetGrid grid, bool half, int column, int row, QPointF origin,
               const std::function<void(QPainter&)>& paint)
{
    p.save();
    const QRect cell = half ? QRect(art::HalfCellX(grid, column), art::HalfCellY(grid, row), grid.cellWidth / 2,
                                    grid.cellHeight / 2)
                            : QRect(art::CellX(grid, column), art::CellY(grid, row), grid.cellWidth, grid.cellHeight);
    // The clip is set before the translation, because the cell is given in sheet coordinates.
    p.setClipRect(cell);
    p.translate(cell.topLeft());
    if (half)
        p.scale(0.5, 0.5);
    // Comes after the scaling, so callers give the origin in full-size units: 32 moves by 16 on a
    // half sheet.
    p.translate(origin);
    paint(p);
    p.restore();
}

void ForEachCell(Sheet& sheet, art::SheetGrid grid, bool half, QPointF origin, const CellPainter& paint)
{
    SheetPainter p(sheet);
    for (int row = 0; row < grid.rows; ++row)
        for (int column = 0; column < grid.columns; ++column)
            PaintCell(p, grid, half, column, row, origin, [&](QPainter& q) { paint(q, column, row); });
}

Sheet MakeSheet(art::SheetGrid grid, bool half, art::Keying keying)
{
    const int w = art::SheetWidth(grid), h = art::SheetHeight(grid);
    return Sheet(half ? w / 2 : w, half ? h / 2 : h, keying);
}

} // namespace draw
