#pragma once

#include "ArtLayout.h"
#include "Sheet.h"

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QPolygonF>

#include <cstdint>
#include <functional>

// Small drawing helpers shared by the sheet painters.
namespace draw {

// A fixed-seed generator, so every build draws the same pictures.
class Rng {
public:
    explicit Rng(uint32_t seed) : m_state(seed * 2654435761u + 12345u) {}
    uint32_t Next();
    double Unit() { return (Next() & 0xFFFFFF) / double(0x1000000); } // [0, 1)
    double Range(double a, double b) { return a + (b - a) * Unit(); }
    int Int(int n) { return int(Next() % uint32_t(n)); }

private:
    uint32_t m_state;
};

QColor Mix(const QColor& a, const QColor& b, double t); // t 0 gives a
QColor Shade(const QColor& c, double factor);           // < 1 darker, > 1 lighter

// The hexagon of a 2D hex (flat top 16, width 36, height 30) and of a 3D hex
// (100 x 43), around (0, 0), grown by `grow` pixels.
QPolygonF Hex2D(double grow = 0);
QPolygonF Hex3D(double grow = 0);
// The middle of side d (direction index) of the 2D and the 3D hex.
QPointF SideMiddle2D(int d);
QPointF SideMiddle3D(int d);
QPointF Corner2D(int i);
QPointF Corner3D(int i);

// Distance from p to the segment a-b.
double DistanceToSegment(QPointF p, QPointF a, QPointF b);
// True when p lies within `width` of one of the corridors from the centre to
// the middles of the listed sides.
bool InCorridor(QPointF p, int directions, bool threeD, double width);

// Calls paint for every cell of the grid with the painter translated so that
// `origin` of the full-size cell is (0, 0) and clipped to the cell; on a half
// sheet the drawing is scaled by one half.
using CellPainter = std::function<void(QPainter&, int column, int row)>;
void ForEachCell(Sheet& sheet, art::SheetGrid grid, bool half, QPointF origin, const CellPainter& paint);
// The same for one cell.
void PaintCell(QPainter& p, art::SheetGrid grid, bool half, int column, int row, QPointF origin,
               const std::function<void(QPainter&)>& paint);

// A sheet of the grid's size (halved for a half sheet).
Sheet MakeSheet(art::SheetGrid grid, bool half, art::Keying keying = art::Keying::FIRST_PIXEL);

// Direction bit of a direction index and back.
inline int Bit(int d) { return 1 << d; }

} // namespace draw
