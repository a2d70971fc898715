// The line overlays on the terrain: hex outlines, contours and area
// boundaries, and the side geometry they share.
#include "CTerrainView.h"

#include "CSurfaceDC.h"

#include <vector>

namespace {
// Gives 1, 0 or -1; for -7 it is 0 - 1. The zero matters to DrawContours: an end level with the
// hex centre is not moved along that axis.
int Sign(int value)
{
    return (value > 0) - (value < 0);
}
}

// Sides run clockwise on the screen from the top one, and each ends where the next begins.
// GetLowerEdge relies on this to join three of them into one line.
void CTerrainView::GetSideEnds(int x, int y, int directionIndex, CPixelPoint& from, CPixelPoint& to) const
{
    const int cx = GetHexCentreX(x, y);
    const int cy = GetHexCentreY(x, y);
    // Wraps any index into 0 to 5, negative ones included: -1 becomes 5 and 7 becomes 1.
    const int d = (directionIndex % 6 + 6) % 6;
    if (Is3DView(GetViewMode())) {
        const int q = GetMetrics().halfTopEdge;
        const int h = GetMetrics().halfRow;
        const int k = GetMetrics().columnPitch;
        const int r = GetMetrics().rowPitch;
        // Six corners, clockwise from the top left. With q 10, h 8, k 30, r 16 and the centre at
        // (100, 100) they are (90, 92), (110, 92), (120, 100), (110, 108), (90, 108) and (80,
        // 100).
        const CPixelPoint corners[6] = {{cx - q, cy - h},         {cx + q, cy - h},     {cx + k - q, cy},
                                        {cx + q, cy + r - h},     {cx - q, cy + r - h}, {cx + q - k, cy}};
        from = corners[d];
        to = corners[(d + 1) % 6];
        return;
    }
    const int k2 = GetMetrics().halfColumn;
    // Measured back from the right edge so that the width is exactly one column pitch even when
    // the pitch is odd: a pitch of 25 with a half of 12 runs from cx - 13 to cx + 12.
    const int left = cx + k2 - GetMetrics().columnPitch;
    const int right = cx + k2;
    const int top = cy - k2;
    const int bottom = cy + k2;
    // In 2D a hex is drawn as a square. The top and bottom are whole sides, while the left and
    // right edges are split at the centre row, which gives each of the six neighbours a side.
    const CPixelPoint ends[6][2] = {{{left, top}, {right, top}},       {{right, top}, {right, cy}},
                                    {{right, cy}, {right, bottom}},    {{right, bottom}, {left, bottom}},
                                    {{left, bottom}, {left, cy}},      {{left, cy}, {left, top}}};
    from = ends[d][0];
    to = ends[d][1];
}

// Gives the foot of the slope that falls toward the hex below, or 0 with the points untouched when
// the view is not 3D, there is no such neighbour, or it lies level or higher.
int CTerrainView::GetLowerEdge(int x, int y, CPixelPoint points[4]) const
{
    int nx = 0;
    int ny = 0;
    if (!Is3DView(GetViewMode()) || !GetMap().GetNeighbour(CHexDirection::DOWN, x, y, nx, ny))
        return 0;
    const int steps = GetMap().GetElevationIndex(x, y) - GetMap().GetElevationIndex(nx, ny);
    if (steps <= 0)
        return 0;
    const int drop = steps * GetMetrics().elevationStep;
    CPixelPoint to;
    // The starts of sides 2, 3 and 4 fill the first three points, and the end left over from side
    // 4 is the fourth.
    for (int side = 2; side <= 4; ++side)
        GetSideEnds(x, y, side, points[side - 2], to);
    points[3] = to;
    // Screen y grows downward, so adding lowers the edge: 3 steps of 4 pixels move it down by 12.
    for (int i = 0; i < 4; ++i)
        points[i].y += drop;
    return 4;
}

void CTerrainView::DrawOverlays(int x0, int y0, int columns, int rows)
{
    // With no overlay switched on, the surface's drawing context is not opened at all.
    if (!m_hexOutlines && !m_contours && !m_areaBoundaries)
        return;
    CSurfaceDC dc(*this, true);
    if (!dc.GetHandle())
        return;
    // Selected here to get hold of the old pen. Each drawing method selects its own pen and leaves
    // it in place, so the one restore at the end serves all three.
    const CPenObject* oldPen = dc->SelectPen(&m_outlinePen2D);
    if (m_hexOutlines)
        DrawHexOutlines(*dc, x0, y0, columns, rows);
    if (m_contours)
        DrawContours(*dc, x0, y0, columns, rows);
    if (m_areaBoundaries)
        DrawAreaBoundaries(*dc, x0, y0, columns, rows);
    dc->SelectPen(oldPen);
}

void CTerrainView::DrawHexOutlines(CDrawContext& dc, int x0, int y0, int columns, int rows)
{
    dc.SelectPen(Is3DView(GetViewMode()) ? &m_outlinePen3D : &m_outlinePen2D);
    // All outlines in one call: one drawing pass instead of one per hex.
    std::vector<CPixelPoint> points;
    std::vector<int> counts;
    // Room for an outline and a lower edge per hex, to spare the vectors from regrowing. The cast
    // comes first so that the product is formed as std::size_t, not int.
    points.reserve(static_cast<std::size_t>(columns) * rows * (CHexOutline::kMaxPoints + 4));
    counts.reserve(static_cast<std::size_t>(columns) * rows * 2);
    for (int x = x0; x < x0 + columns; ++x) {
        for (int y = y0; y < y0 + rows; ++y) {
            const CHexOutline outline = GetHexOutline(x, y);
            points.insert(points.end(), outline.points, outline.points + outline.count);
            // Each count tells how many of the next points form one line, so points and counts
            // must be appended together and in the same order.
            counts.push_back(outline.count);
            CPixelPoint edge[4];
            const int count = GetLowerEdge(x, y, edge);
            if (count > 0) {
                points.insert(points.end(), edge, edge + count);
                counts.push_back(count);
            }
        }
    }
    dc.PolyPolyline(points.data(), counts.data(), static_cast<int>(counts.size()));
}

void CTerrainView::DrawContours(CDrawContext& dc, int x0, int y0, int columns, int rows)
{
    dc.SelectPen(&m_contourPen);
    const CHexMap& map = GetMap();
    const bool threeD = Is3DView(GetViewMode());
    const CPixelPoint shift = GetContourShift();
    for (int x = x0; x < x0 + columns; ++x) {
        for (int y = y0; y < y0 + rows; ++y) {
            const int elevation = map.GetElevationIndex(x, y);
            const int cx = GetHexCentreX(x, y);
            const int cy = GetHexCentreY(x, y);
            for (int d = 0; d < 6; ++d) {
                int nx = 0;
                int ny = 0;
                if (!map.GetNeighbour(DirectionFromIndex(d), x, y, nx, ny))
                    continue;
                const int steps = elevation - map.GetElevationIndex(nx, ny);
                // In 3D only the higher hex draws the side, since the line is shifted down its
                // slope. In 2D any difference counts, so two neighbours inside the range both draw
                // their shared side, in the same place.
                if (threeD ? steps <= 0 : steps == 0)
                    continue;
                CPixelPoint ends[2];
                GetSideEnds(x, y, d, ends[0], ends[1]);
                if (threeD) {
                    // Toward the foot of the slope: away from the centre.
                    for (CPixelPoint& end : ends) {
                        // Each axis moves by its own shift for every step of height. For a centre
                        // at (100, 100), an end at (110, 92), a shift of (1, 2) and 3 steps, the
                        // end moves to (113, 86).
                        end.x += Sign(end.x - cx) * shift.x * steps;
                        end.y += Sign(end.y - cy) * shift.y * steps;
                    }
                }
                dc.Polyline(ends, 2);
            }
        }
    }
}

void CTerrainView::DrawAreaBoundaries(CDrawContext& dc, int x0, int y0, int columns, int rows)
{
    dc.SelectPen(&m_boundaryPen);
    const CHexMap& map = GetMap();
    for (int x = x0; x < x0 + columns; ++x) {
        for (int y = y0; y < y0 + rows; ++y) {
            // Half the directions are enough to meet a shared side once: seen from the hex across
            // it, the same side has an index from 3 to 5.
            for (int d = 0; d < 3; ++d) {
                int nx = 0;
                int ny = 0;
                // The neighbour test must come first, as nx and ny name a hex only when it
                // succeeds.
                if (!map.GetNeighbour(DirectionFromIndex(d), x, y, nx, ny) ||
                    map.GetLetter(nx, ny) == map.GetLetter(x, y))
                    continue;
                CPixelPoint ends[2];
                GetSideEnds(x, y, d, ends[0], ends[1]);
                dc.Polyline(ends, 2);
            }
        }
    }
}
