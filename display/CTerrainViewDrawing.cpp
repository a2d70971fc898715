// Terrain drawing shared by the 2D and 3D views: cells, hexside sets and the
// order of the hexes.
#include "CTerrainView.h"

#include "ArtLayout.h"
#include "CBitmapSurface.h"
#include "CRegion.h"
#include "CSurface.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

void CTerrainView::DrawTerrain(const CPixelRect& rect)
{
    // Every hex touching the rectangle is drawn over black, so nothing of an
    // earlier picture stays where no cell reaches (outside the map).
    if (CSurface* terrain = GetTerrainBuffer()) {
        const CPixelPoint offset = GetBufferOffset();
        terrain->FillRect(rect.Offset(-offset.x, -offset.y), kBlackPixel);
    }
    int x0 = 0;
    int y0 = 0;
    int columns = 0;
    int rows = 0;
    GetHexRange(rect.left, rect.top, rect.Width(), rect.Height(), x0, y0, columns, rows);
    // The range follows the corners' columns only; in the 3D views a hex of
    // another column may stand as many rows higher or lower as the elevation
    // lifts a cell, so those rows are drawn too.
    const int step = GetMetrics().elevationStep;
    if (step > 0) {
        const int lift = ((CHexMap::ELEVATION_LEVELS - 1) * step + GetMetrics().rowPitch - 1) / GetMetrics().rowPitch;
        const int first = std::max(0, y0 - lift);
        rows = std::min(y0 + rows + lift + 1, GetMap().GetHeight()) - first;
        y0 = first;
    }
    if (Is3DView(GetViewMode()))
        DrawTerrain3D(x0, y0, columns, rows);
    else
        DrawTerrain2D(x0, y0, columns, rows);
    DrawOverlays(x0, y0, columns, rows);
}

void CTerrainView::DrawCell(ETerrainSheet sheet, const art::SheetGrid& grid, int column, int row, int cx, int cy,
                            bool intoTerrain)
{
    const bool half = IsHalfSizeView();
    const int width = half ? grid.cellWidth / 2 : grid.cellWidth;
    const int height = half ? grid.cellHeight / 2 : grid.cellHeight;
    DrawCellAt(sheet, grid, column, row, cx - width / 2, cy - height / 2, intoTerrain);
}

void CTerrainView::DrawCellAt(ETerrainSheet sheet, const art::SheetGrid& grid, int column, int row, int left,
                              int top, bool intoTerrain)
{
    // Cell indexes come from map data and tables: a cell outside its grid is
    // not drawn.
    if (column < 0 || column >= grid.columns || row < 0 || row >= grid.rows)
        return;
    const bool half = IsHalfSizeView();
    const CBitmapSurface* surface = m_sheets.Get(sheet, half);
    if (!surface)
        return;
    const CPixelPoint source = half ? CPixelPoint{art::HalfCellX(grid, column), art::HalfCellY(grid, row)}
                                    : CPixelPoint{art::CellX(grid, column), art::CellY(grid, row)};
    const int width = half ? grid.cellWidth / 2 : grid.cellWidth;
    const int height = half ? grid.cellHeight / 2 : grid.cellHeight;
    surface->BlitTo(CPixelRect::FromSize(left, top, width, height), *this, source, intoTerrain);
}

namespace {
// Halves each colour channel of a run of pixels, two at a time where it can.
void HalvePixels(Pixel* run, int count)
{
    constexpr std::uint64_t kChannels = 0x007F7F7F007F7F7FULL;
    constexpr std::uint64_t kOpaquePair = 0xFF000000FF000000ULL;
    int i = 0;
    for (; i + 1 < count; i += 2) {
        std::uint64_t pair;
        std::memcpy(&pair, run + i, sizeof pair);
        pair = ((pair >> 1) & kChannels) | kOpaquePair;
        std::memcpy(run + i, &pair, sizeof pair);
    }
    if (i < count)
        run[i] = ((run[i] >> 1) & 0x7F7F7F) | kOpaque;
}
}

void CTerrainView::ShadeHex(int x, int y)
{
    CSurface* buffer = GetCompositionBuffer();
    if (!buffer)
        return;
    const CHexOutline outline = GetHexOutline(x, y);
    CRegion area = CRegion::FromPolygon(outline.points, outline.count);
    const CPixelPoint offset = GetBufferOffset();
    area.Offset(-offset.x, -offset.y);
    // Only the area being repainted comes fresh from the terrain, so no
    // pixel is darkened twice.
    if (const CRegion* clip = GetTopClipRegion())
        area.Intersect(*clip);
    area.Intersect(CRegion(buffer->GetBounds()));
    Pixel* pixels = buffer->GetPixels();
    const int pitch = buffer->GetPitch();
    for (const CPixelRect& rect : area.GetRects())
        for (int py = rect.top; py < rect.bottom; ++py)
            HalvePixels(pixels + py * pitch + rect.left, rect.Width());
}

int CTerrainView::Terrain(int x, int y) const
{
    return GetMap().GetTerrainInConditions(x, y, m_groundCondition);
}

CHexDirection CTerrainView::Hexsides(int x, int y, int layer) const
{
    return GetMap().GetHexsidesInConditions(x, y, layer, m_groundCondition);
}

CHexDirection CTerrainView::RoadLayerSides(int x, int y, int layer) const
{
    CHexDirection sides = Hexsides(x, y, layer);
    if (sides.IsEmpty())
        return sides;
    if (layer < HEXSIDE_RAIL)
        sides.Add(Hexsides(x, y, layer + 1).GetValue());
    return sides;
}

CHexDirection CTerrainView::AllRoadSides(int x, int y) const
{
    CHexDirection sides;
    for (int layer = HEXSIDE_TRAIL; layer <= HEXSIDE_RAIL; ++layer)
        sides.Add(Hexsides(x, y, layer).GetValue());
    return sides;
}

bool CTerrainView::IsNeighbourHigher(int x, int y, int directionIndex) const
{
    int nx = 0;
    int ny = 0;
    if (!GetMap().GetNeighbour(DirectionFromIndex(directionIndex), x, y, nx, ny))
        return false;
    return GetMap().GetElevationIndex(nx, ny) > GetMap().GetElevationIndex(x, y);
}

void CTerrainView::DrawRoads(int x, int y, bool threeD)
{
    const art::SheetGrid& grid = threeD ? art::ROADS_3D : art::ROADS_2D;
    const ETerrainSheet sheets[] = {threeD ? SHEET_3D_TRAILS : SHEET_2D_TRAILS,
                                    threeD ? SHEET_3D_SECONDARY : SHEET_2D_SECONDARY,
                                    threeD ? SHEET_3D_PRIMARY : SHEET_2D_PRIMARY,
                                    threeD ? SHEET_3D_RAILS : SHEET_2D_RAILS};
    const int cx = GetHexCentreX(x, y);
    const int cy = GetHexCentreY(x, y);
    for (int layer = HEXSIDE_TRAIL; layer <= HEXSIDE_RAIL; ++layer) {
        const int place = art::RoadPatternPlace(RoadLayerSides(x, y, layer).GetValue());
        if (place < 0)
            continue;
        ETerrainSheet sheet = sheets[layer];
        if (layer == HEXSIDE_RAIL && IsRailDamaged(x, y))
            sheet = threeD ? SHEET_3D_DAMAGE : SHEET_2D_DAMAGE;
        DrawCell(sheet, grid, place % 6, place / 6, cx, cy);
    }
}

void CTerrainView::DrawWaterBridge(int x, int y, ETerrainSheet sheet, const art::SheetGrid& grid, int row)
{
    if (!GetMap().IsWaterHexWithRoadAcross(x, y))
        return;
    // The road crosses along one of the three upper directions.
    for (int index = 0; index < 3; ++index) {
        if (!GetMap().HasRoadThrough(x, y, DirectionFromIndex(index)))
            continue;
        const int column = index + (IsBridgeDamaged(x, y) ? 0 : 3);
        DrawCell(sheet, grid, column, row, GetHexCentreX(x, y), GetHexCentreY(x, y));
        return;
    }
}

bool CTerrainView::DrawRubble(int x, int y, ETerrainSheet sheet, const art::SheetGrid& grid, int row)
{
    const int terrain = Terrain(x, y);
    const bool builtUp = terrain == KIND_VILLAGE || terrain == KIND_TOWN;
    const bool urban = terrain == KIND_CITY || terrain == KIND_INDUSTRIAL;
    if (!(builtUp || urban) || !IsRubble(x, y))
        return false;
    DrawCell(sheet, grid, GetCellVariant(x, y, 3) + (urban ? 3 : 0), row, GetHexCentreX(x, y), GetHexCentreY(x, y));
    return true;
}
