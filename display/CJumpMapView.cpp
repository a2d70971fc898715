/*
 * Draws the whole map as a small picture with the visible area and the hot spot marked on it.
 * DrawJumpMap calls DrawOverview, which copies the picture kept in m_overview and has
 * RebuildOverview paint it anew when the size differs. A rebuild lays down coloured blocks first
 * and then lets DrawOverviewHexsides put roads, water and area boundaries over them. Lines are
 * placed through GetOverviewPoint, while blocks are mapped back from pixels to hexes. At an
 * unchanged size, a change to the map shows only after DropCaches.
 */
#include "CJumpMapView.h"

#include "CBitmapSurface.h"
#include "CBrushObject.h"
#include "CDrawContext.h"
#include "CPenObject.h"

#include <algorithm>

namespace {
// Edge of a ground block in pixels; the shift by 2 and the 2 by 2 feature square in
// RebuildOverview are half of it.
constexpr int kBlock = 4;

// The road and rail lines of the overview, in drawing order.
struct COverviewLine {
    int layer;
    ColourRef colour;
    int width;
};
constexpr COverviewLine kRoads[] = {{HEXSIDE_SECONDARY, MakeColour(206, 148, 90), 1},
                                    {HEXSIDE_RAIL, MakeColour(128, 128, 128), 1},
                                    {HEXSIDE_PRIMARY, MakeColour(96, 96, 96), 2}};
constexpr COverviewLine kWaters[] = {{HEXSIDE_GULLY, MakeColour(90, 24, 0), 1},
                                     {HEXSIDE_STREAM, MakeColour(66, 173, 206), 1},
                                     {HEXSIDE_RIVER, MakeColour(0, 128, 179), 2},
                                     {HEXSIDE_CANAL, MakeColour(0, 128, 179), 2}};
// Replaces the colour of the river layer alone while the ground is frozen; streams and canals keep
// theirs.
constexpr ColourRef kFrozenRiver = MakeColour(175, 120, 79);
}

CJumpMapView::CJumpMapView(const CHexMap& map, QWidget* parent) : CTerrainView(map, parent) {}

CJumpMapView::~CJumpMapView() = default;

void CJumpMapView::DropCaches()
{
    m_overview.reset();
    m_samples.clear();
    CTerrainView::DropCaches();
}

CPixelPoint CJumpMapView::GetOverviewPoint(int x, int y, int width, int height) const
{
    const int columns = std::max(1, GetMap().GetWidth());
    const int rows = std::max(1, GetMap().GetHeight());
    // The half width added before dividing gives the middle of the column: with 100 columns in 400
    // pixels, x = 10 gives (4000 + 200) / 100 = 42.
    const int px = (x * width + width / 2) / columns;
    // An even column takes the bottom of its row, an odd one the middle: with 50 rows in 300
    // pixels, y = 4 gives 30 or 27.
    const int py = x % 2 == 0 ? height * (y + 1) / rows : (y * height + height / 2) / rows;
    return {px, py};
}

ColourRef CJumpMapView::GetSample(const COverviewCell& cell)
{
    // One number for both parts, distinct while rows stay below 1000: sheet 2, row 15 gives 2015.
    const int key = cell.sheet * 1000 + cell.row;
    const auto found = m_samples.find(key);
    if (found != m_samples.end())
        return found->second;
    return m_samples[key] = GetMeanCellColour(cell);
}

void CJumpMapView::DrawJumpMap(CDrawContext& dc, int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    DrawOverview(dc, width, height);
    // At least 1, as both sizes are divisors below.
    const int mapWidth = std::max(1, GetMapWidth());
    const int mapHeight = std::max(1, GetMapHeight());
    const CPixelPoint offset = GetBufferOffset();
    const CPixelSize client = GetClientSize();
    const CBrushObject hollow = CBrushObject::Hollow();
    const CBrushObject* oldBrush = dc.SelectBrush(&hollow);
    const CPenObject framePen(PEN_SOLID, 3, MakeColour(255, 63, 0));
    const CPenObject* oldPen = dc.SelectPen(&framePen);
    // Scales map pixels to picture pixels, multiplying first to keep precision: offset 1000 on a
    // map 4000 wide gives 100 in a picture of 400.
    dc.Rectangle({offset.x * width / mapWidth, offset.y * height / mapHeight,
                  (offset.x + client.width) * width / mapWidth, (offset.y + client.height) * height / mapHeight});
    const CPenObject hotSpotPen(PEN_SOLID, 2, MakeColour(255, 0, 0));
    dc.SelectPen(&hotSpotPen);
    const int hx = GetHexCentreX(GetHotSpotX(), GetHotSpotY()) * width / mapWidth;
    const int hy = GetHexCentreY(GetHotSpotX(), GetHotSpotY()) * height / mapHeight;
    dc.Rectangle({hx - 3, hy - 3, hx + 3, hy + 3});
    // The first pen and brush go back before the local ones are destroyed at the end of the scope.
    dc.SelectPen(oldPen);
    dc.SelectBrush(oldBrush);
}

void CJumpMapView::DrawOverview(CDrawContext& dc, int width, int height)
{
    // A picture without pixels has no surface to keep.
    if (width <= 0 || height <= 0)
        return;
    if (!m_overview || m_overview->GetWidth() != width || m_overview->GetHeight() != height)
        RebuildOverview(width, height);
    CDrawContext* source = nullptr;
    if (!m_overview->GetDC(source))
        return;
    dc.BitBlt({0, 0, width, height}, source, {0, 0}, RASTER_COPY);
    m_overview->ReleaseDC(source);
}

void CJumpMapView::RebuildOverview(int width, int height)
{
    m_overview = std::make_unique<CBitmapSurface>(width, height);
    CDrawContext* dc = nullptr;
    if (!m_overview->GetDC(dc))
        return;
    dc->FillRect({0, 0, width, height}, CBrushObject(MakeColour(0, 0, 0)));
    const int columns = GetMap().GetWidth();
    const int rows = GetMap().GetHeight();
    for (int bx = 0; bx < width; bx += kBlock) {
        for (int by = 0; by < height; by += kBlock) {
            // The hex under the block's corner: with 100 columns in 400 pixels, bx = 40 falls in
            // column 10.
            const int x = std::min(columns - 1, bx * columns / width);
            const int y = std::min(rows - 1, by * rows / height);
            COverviewCell ground;
            COverviewCell feature;
            GetOverviewCells(x, y, ground, feature);
            // Even columns lie half a row lower.
            const int top = x % 2 == 0 ? by + 2 : by;
            dc->FillRect(CPixelRect::FromSize(bx, top, kBlock, kBlock), CBrushObject(GetSample(ground)));
            // A negative row means there is no feature; otherwise its colour fills the middle of
            // the block and leaves a rim of ground.
            if (feature.row >= 0)
                dc->FillRect(CPixelRect::FromSize(bx + 1, top + 1, 2, 2), CBrushObject(GetSample(feature)));
        }
    }
    DrawOverviewHexsides(*dc, width, height);
    m_overview->ReleaseDC(dc);
}

void CJumpMapView::DrawOverviewHexsides(CDrawContext& dc, int width, int height)
{
    const CHexMap& map = GetMap();
    // Half the height of a row in the picture: 300 / (2 * 50) = 3.
    const int e = height / (2 * std::max(1, map.GetHeight()));
    const auto line = [&](CPixelPoint from, CPixelPoint to, ColourRef colour, int penWidth) {
        const CPenObject pen(PEN_SOLID, penWidth, colour);
        const CPenObject* old = dc.SelectPen(&pen);
        dc.MoveTo(from.x, from.y);
        dc.LineTo(to.x, to.y);
        dc.SelectPen(old);
    };
    // Three of the six directions, so that a pair of neighbours is visited from one side and its
    // line drawn once.
    const int lower[3] = {CHexDirection::UP, CHexDirection::UP_RIGHT, CHexDirection::DOWN_RIGHT};
    for (const COverviewLine& road : kRoads)
        for (int x = 0; x < map.GetWidth(); ++x)
            for (int y = 0; y < map.GetHeight(); ++y)
                for (const int d : lower) {
                    int nx = 0;
                    int ny = 0;
                    if (map.GetHexsides(x, y, road.layer).Contains(d) && map.GetNeighbour(d, x, y, nx, ny))
                        line(GetOverviewPoint(x, y, width, height), GetOverviewPoint(nx, ny, width, height),
                             road.colour, road.width);
                }
    // Water and boundaries run along the Up Right and Down Right hexsides.
    const auto alongSides = [&](const auto& has, ColourRef colour, int penWidth) {
        for (int x = 0; x < map.GetWidth(); ++x)
            for (int y = 0; y < map.GetHeight(); ++y)
                for (const int d : {CHexDirection::UP_RIGHT, CHexDirection::DOWN_RIGHT}) {
                    int nx = 0;
                    int ny = 0;
                    if (!map.GetNeighbour(d, x, y, nx, ny) || !has(x, y, nx, ny, d))
                        continue;
                    const CPixelPoint p = GetOverviewPoint(x, y, width, height);
                    const CPixelPoint n = GetOverviewPoint(nx, ny, width, height);
                    // From the top or bottom middle of the hex to the neighbour's column at this
                    // hex's own height: p = (42, 30), n = (46, 27) and e = 3 give (42, 27) to (46,
                    // 30) for Up Right.
                    line({p.x, d == CHexDirection::UP_RIGHT ? p.y - e : p.y + e}, {n.x, p.y}, colour, penWidth);
                }
    };
    for (const COverviewLine& water : kWaters) {
        const ColourRef colour =
            water.layer == HEXSIDE_RIVER && GetGroundCondition() == CONDITION_FROZEN ? kFrozenRiver : water.colour;
        alongSides([&](int x, int y, int, int, int d) { return map.GetHexsides(x, y, water.layer).Contains(d); },
                   colour, water.width);
    }
    if (AreAreaBoundariesShown())
        alongSides([&](int x, int y, int nx, int ny, int) { return map.GetLetter(x, y) != map.GetLetter(nx, ny); },
                   MakeColour(255, 255, 0), 2);
}
