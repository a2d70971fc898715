/*
 * Converts between hex coordinates and map pixels for four view modes, each with its own row of
 * metrics. The outline methods build on the hex centre, which already includes the lift from
 * elevation, while PixelToHex inverts the layout and GetHexRange builds on it. Results depend on
 * the current view mode and the map's elevations, so kept coordinates go stale when either
 * changes.
 */
#include "CHexGeometryView.h"

#include "CHexMap.h"
#include "MapCursors.h"

#include <algorithm>
#include <cmath>

namespace {
// Indexed by the value of the view mode, so the rows must stay in enum order. An elevation step of
// 0 keeps the 2D views flat.
constexpr CHexGeometryView::CMetrics kMetrics[] = {
    // R   H   K   K2  Q   E   M
    {43, 21, 76, 38, 26, 6, 64}, // VIEW_3D_NORMAL
    {30, 15, 26, 13, 8, 0, 15},  // VIEW_2D_NORMAL
    {15, 8, 13, 7, 4, 0, 8},     // VIEW_2D_ZOOM_OUT
    {21, 10, 38, 19, 13, 3, 31}, // VIEW_3D_ZOOM_OUT
};

// Also for columns left of the map (a neighbour of column 0).
bool IsOdd(int x)
{
    return (x & 1) != 0;
}
}

CHexGeometryView::CHexGeometryView(const CHexMap& map, QWidget* parent)
    : CDirectDrawWindow(0, 0, parent), m_map(map)
{
}

int CHexGeometryView::OnCreate()
{
    if (CDirectDrawWindow::OnCreate() == -1)
        return -1;
    SetCursorImage(0, LoadMapCursor(1));
    SetCursorImage(1, LoadMapCursor(2));
    return 0;
}

const CHexGeometryView::CMetrics& CHexGeometryView::GetMetrics(EViewMode mode)
{
    return kMetrics[std::clamp(static_cast<int>(mode), 0, 3)];
}

int CHexGeometryView::ElevationIndex(int x, int y) const
{
    // Off-map hexes count as flat, because GetPointY can be asked for a position on the far edge
    // of the map.
    return m_map.IsOnMap(x, y) ? m_map.GetElevationIndex(x, y) : 0;
}

int CHexGeometryView::GetMapWidth() const
{
    return GetMetrics().columnPitch * (m_map.GetWidth() + 1);
}

int CHexGeometryView::GetMapHeight() const
{
    const CMetrics& metrics = GetMetrics();
    return metrics.rowPitch * (m_map.GetHeight() + 1) + metrics.topMargin;
}

int CHexGeometryView::GetHexCentreX(int x, int) const
{
    return GetMetrics().columnPitch * (x + 1);
}

int CHexGeometryView::GetHexCentreY(int x, int y) const
{
    const CMetrics& m = GetMetrics();
    // In the normal 3D view, hex (0, 0) at index 0 is centred at 43 + 64 = 107 and hex (1, 0) at
    // 21 + 64 = 85. Index 2 lifts either by 12 pixels.
    return (IsOdd(x) ? m.halfRow : m.rowPitch) + y * m.rowPitch + m.topMargin - ElevationIndex(x, y) * m.elevationStep;
}

int CHexGeometryView::GetPointX(double fx) const
{
    const CMetrics& m = GetMetrics();
    // The half column makes x + 0.5 land on the centre of column x: 0.5 gives 38 + 38 = 76 in the
    // normal 3D view.
    return static_cast<int>(std::floor(m.columnPitch * fx)) + m.halfColumn;
}

int CHexGeometryView::GetPointY(double fx, double fy) const
{
    const CMetrics& m = GetMetrics();
    const int x = static_cast<int>(std::floor(fx));
    const int y = static_cast<int>(std::floor(fy));
    // The fraction runs from the hex's top edge, not its centre, so even columns add half a row
    // and odd ones nothing. The hex holding the point sets the lift for all of it.
    return (IsOdd(x) ? 0 : m.halfRow) + static_cast<int>(std::floor(m.rowPitch * fy)) + m.topMargin -
           ElevationIndex(x, y) * m.elevationStep;
}

CHexPair CHexGeometryView::PixelToHex(int px, int py) const
{
    const CMetrics& m = GetMetrics();
    int column = (px - m.halfColumn) / m.columnPitch;
    const int row = IsOdd(column) ? (py - m.topMargin) / m.rowPitch : (py - m.topMargin - m.halfRow) / m.rowPitch;
    column = std::max(std::min(column, m_map.GetWidth() - 1), 0);
    int place = std::max(std::min(row, m_map.GetHeight() - 1), 0);
    // Only raised hexes can reach over a pixel above their flat rows.
    if (m.elevationStep > 0) {
        // Starts at the flat row and moves down while the next hex's raised top edge is at or
        // above the pixel. In the normal 3D view, py 110 in column 0 is flat row 0, but hex (0, 1)
        // at index 4 has its centre at 126 and its top at 105, so it wins.
        for (int below = place + 1; below < m_map.GetHeight(); ++below) {
            if (py < GetHexCentreY(column, below) - m.halfRow)
                break;
            place = below;
        }
    }
    return CHexPair(column, place);
}

void CHexGeometryView::GetHexRange(int px, int py, int width, int height, int& firstX, int& firstY, int& columns,
                                   int& rows) const
{
    const CHexPair topLeft = PixelToHex(px, py);
    const CHexPair bottomRight = PixelToHex(px + width, py + height);
    firstX = topLeft.GetX() > 0 ? topLeft.GetX() - 1 : topLeft.GetX();
    firstY = topLeft.GetY() > 0 ? topLeft.GetY() - 1 : topLeft.GetY();
    // The range takes one extra column and row on each side, for hexes that reach into the
    // rectangle. Corners in columns 3 and 7 give firstX 2 and 7 columns, 2 to 8, unless the map
    // ends sooner.
    columns = std::min(bottomRight.GetX() - firstX + 2, m_map.GetWidth() - firstX);
    rows = std::min(bottomRight.GetY() - firstY + 2, m_map.GetHeight() - firstY);
}

CHexOutline CHexGeometryView::GetHexOutline(int x, int y) const
{
    const CMetrics& m = GetMetrics();
    const int cx = GetHexCentreX(x, y);
    const int cy = GetHexCentreY(x, y);
    CHexOutline outline;
    if (Is3DView(m_viewMode)) {
        outline.Add(cx - m.halfTopEdge, cy - m.halfRow);
        outline.Add(cx + m.halfTopEdge, cy - m.halfRow);
        outline.Add(cx + m.columnPitch - m.halfTopEdge, cy);
        // Row pitch minus half row, not half row again: with 43 and 21 the bottom lies 22 below
        // the centre, exactly on the top edge of an equally high hex below.
        outline.Add(cx + m.halfTopEdge, cy + m.rowPitch - m.halfRow);
        outline.Add(cx - m.halfTopEdge, cy + m.rowPitch - m.halfRow);
        outline.Add(cx + m.halfTopEdge - m.columnPitch, cy);
    } else {
        // Subtracting the full pitch makes neighbouring squares meet when the pitch is odd: 13 and
        // 7 give 6 pixels left and 7 right.
        outline.Add(cx + m.halfColumn - m.columnPitch, cy - m.halfColumn);
        outline.Add(cx + m.halfColumn, cy - m.halfColumn);
        outline.Add(cx + m.halfColumn, cy + m.halfColumn);
        outline.Add(cx + m.halfColumn - m.columnPitch, cy + m.halfColumn);
    }
    outline.Add(outline.points[0].x, outline.points[0].y);
    return outline;
}

CHexOutline CHexGeometryView::GetInsetHexOutline(int x, int y) const
{
    static constexpr CPixelPoint kInward3D[] = {{1, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {1, -1}, {1, 0}, {1, 1}};
    static constexpr CPixelPoint kInward2D[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}, {1, 1}};
    CHexOutline outline = GetHexOutline(x, y);
    const CPixelPoint* inward = Is3DView(m_viewMode) ? kInward3D : kInward2D;
    // The shift tables follow GetHexOutline's point order, closing point included, so the two must
    // change together.
    for (int i = 0; i < outline.count; ++i) {
        outline.points[i].x += inward[i].x;
        outline.points[i].y += inward[i].y;
    }
    return outline;
}

CHexOutline CHexGeometryView::GetHexPrism(int x, int y) const
{
    const CMetrics& m = GetMetrics();
    const int cx = GetHexCentreX(x, y);
    const int cy = GetHexCentreY(x, y);
    const int base = cy + 2 * m.elevationStep;
    CHexOutline prism;
    prism.Add(cx - m.halfTopEdge, cy - m.halfRow);
    prism.Add(cx + m.halfTopEdge, cy - m.halfRow);
    prism.Add(cx + m.columnPitch - m.halfTopEdge, cy);
    prism.Add(cx + m.columnPitch - m.halfTopEdge, base);
    prism.Add(cx + m.halfTopEdge, base + m.halfRow);
    prism.Add(cx - m.halfTopEdge, base + m.halfRow);
    prism.Add(cx + m.halfTopEdge - m.columnPitch, base);
    prism.Add(cx + m.halfTopEdge - m.columnPitch, cy);
    prism.Add(cx - m.halfTopEdge, cy - m.halfRow);
    return prism;
}

CHexOutline CHexGeometryView::GetMarkerOutline(int x, int y) const
{
    const bool large = m_viewMode == VIEW_3D_NORMAL;
    const int w = large ? 12 : 6;
    const int e = large ? 6 : 3;
    const int s = large ? 3 : 1;
    const int cx = GetHexCentreX(x, y);
    const int cy = GetHexCentreY(x, y);
    CHexOutline marker;
    // The lowest point is the hex centre itself; the large marker is 24 pixels wide and 12 tall.
    marker.Add(cx, cy - 2 * e);
    marker.Add(cx + w, cy - e - s);
    marker.Add(cx + w, cy - e + s);
    marker.Add(cx, cy);
    marker.Add(cx - w, cy - e + s);
    marker.Add(cx - w, cy - e - s);
    return marker;
}

CPixelPoint CHexGeometryView::GetContourShift() const
{
    switch (m_viewMode) {
    case VIEW_3D_NORMAL:
        return {5, 4};
    case VIEW_3D_ZOOM_OUT:
        return {2, 2};
    default:
        return {0, 0};
    }
}

int CHexGeometryView::GetScrollOffsetX() const
{
    // The scroll bar counts whole columns, so the offset is a multiple of the pitch.
    return GetHorzScrollPos() * GetMetrics().columnPitch;
}

int CHexGeometryView::GetScrollOffsetY() const
{
    return GetVertScrollPos() * GetMetrics().rowPitch;
}
