// Terrain of the 2D views: five passes over the hexes, column by column.
#include "CTerrainView.h"

#include "ArtLayout.h"
#include "CBitmapSurface.h"
#include "CSurface.h"

#include <algorithm>

#include <optional>

namespace {
// The hexside rows of the 2D line sheet drawn by the hex's upper three sides.
struct CLineRow {
    int layer;
    int row;
};
// Table order is drawing order, so where two lines share a side the dune lies over the river. One
// cell shows a whole combination of sides.
constexpr CLineRow kLines[] = {
    {HEXSIDE_STREAM, art::HEXROW_STREAM}, {HEXSIDE_RIVER, art::HEXROW_RIVER}, {HEXSIDE_CANAL, art::HEXROW_CANAL},
    {HEXSIDE_GULLY, art::HEXROW_GULLY},   {HEXSIDE_DUNE, art::HEXROW_DUNES},
};
// Banks and slopes: one cell per side, all six sides.
constexpr CLineRow kBanks[] = {
    {HEXSIDE_EMBANK, art::HEXROW_EMBANK},
    {HEXSIDE_ESCARP, art::HEXROW_ESCARP},
    {HEXSIDE_CLIFF, art::HEXROW_CLIFF},
    {HEXSIDE_DIKE, art::HEXROW_DIKE},
};
constexpr CLineRow kCrossings[] = {
    {HEXSIDE_FORD, art::HEXROW_FORD},
    {HEXSIDE_LT_BRIDGE, art::HEXROW_LT_BRIDGE},
    {HEXSIDE_MED_BRIDGE, art::HEXROW_MED_BRIDGE},
    {HEXSIDE_HVY_BRIDGE, art::HEXROW_HVY_BRIDGE},
};
// A side belongs to two hexes, and the lower three are upper sides of the neighbours beyond them.
// This mask lets just one of the two hexes draw a shared line.
constexpr int kUpperSides = CHexDirection::UP | CHexDirection::UP_RIGHT | CHexDirection::DOWN_RIGHT;

// The feature row drawn over the ground in the first pass; -1 for none.
int GroundFeatureRow(int terrain)
{
    // No kind stands both here and in FeatureRow; GetOverviewCells counts on that when it tries
    // one after the other.
    switch (terrain) {
    case KIND_FIELD: return art::ROW2D_FIELD;
    case KIND_VINEYARD: return art::ROW2D_VINEYARD;
    case KIND_MARSH: return art::ROW2D_MARSH;
    case KIND_SWAMP: return art::ROW2D_SWAMP;
    case KIND_BOCAGE: return art::ROW2D_BOCAGE;
    default: return -1;
    }
}

// The road-aware cell of a wooded or built-up hex with roads.
std::optional<art::RoadAwareCell> RoadAwareCell(int terrain, int roads)
{
    switch (terrain) {
    case KIND_BRUSH: return art::FindRoadAwareCell(art::BRUSH_ROAD_2D, roads);
    case KIND_ORCHARD: return art::FindRoadAwareCell(art::ORCHARD_ROAD_2D, roads);
    case KIND_FOREST: return art::FindRoadAwareCell(art::FOREST_ROAD_2D, roads);
    case KIND_VILLAGE: return art::FindRoadAwareCell(art::VILLAGE_ROAD_2D, roads);
    default: return std::nullopt;
    }
}

// The feature row of the fourth pass; -1 for none.
int FeatureRow(int terrain)
{
    // Water and the kinds of GroundFeatureRow give -1, because the first pass has already drawn
    // them.
    switch (terrain) {
    case KIND_BRUSH: return art::ROW2D_BRUSH;
    case KIND_ORCHARD: return art::ROW2D_ORCHARD;
    case KIND_FOREST: return art::ROW2D_FOREST;
    case KIND_JUNGLE: return art::ROW2D_JUNGLE;
    case KIND_BROKEN: return art::ROW2D_BROKEN;
    case KIND_ROUGH: return art::ROW2D_ROUGH;
    case KIND_VILLAGE: return art::ROW2D_VILLAGE;
    case KIND_TOWN: return art::ROW2D_TOWN;
    case KIND_CITY: return art::ROW2D_CITY;
    case KIND_INDUSTRIAL: return art::ROW2D_INDUSTRIAL;
    case KIND_IMPASSIBLE: return art::ROW2D_IMPASSIBLE;
    default: return -1;
    }
}
}

void CTerrainView::DrawTerrain2D(int x0, int y0, int columns, int rows)
{
    using Pass = void (CTerrainView::*)(int, int);
    // The order stacks the picture: roads cover streams, woods and houses cover roads, and
    // crossings come last so that no other pass covers them.
    constexpr Pass kPasses[] = {&CTerrainView::DrawGround2D, &CTerrainView::DrawLineHexsides2D,
                                &CTerrainView::DrawRoadsAndMarks2D, &CTerrainView::DrawFeatures2D,
                                &CTerrainView::DrawCrossings2D};
    // A pass runs over the whole range before the next starts. Going hex by hex instead would let
    // the ground of one hex cover a line or road reaching over from a hex drawn earlier.
    for (const Pass pass : kPasses)
        for (int x = x0; x < x0 + columns; ++x)
            for (int y = y0; y < y0 + rows; ++y)
                (this->*pass)(x, y);
}

void CTerrainView::DrawGround2D(int x, int y)
{
    const int terrain = Terrain(x, y);
    const int cx = GetHexCentreX(x, y);
    const int cy = GetHexCentreY(x, y);
    // Water has a cell of its own in the feature sheet, so it gets neither an elevation row nor a
    // ground feature.
    if (terrain == KIND_WATER) {
        DrawCell(SHEET_2D_FEATURES, art::FEATURES_2D, GetCellVariant(x, y, art::FEATURE_VARIANTS), art::ROW2D_WATER,
                 cx, cy);
        return;
    }
    // Beach and sand share one fixed row and look the same at each height; for other kinds the
    // elevation index is itself the row, index 3 giving row 3.
    const int row = terrain == KIND_BEACH || terrain == KIND_SAND ? art::GROUND_2D_BEACH_ROW
                                                                  : GetMap().GetElevationIndex(x, y);
    DrawCell(SHEET_2D_GROUND, art::GROUND_2D, GetCellVariant(x, y, art::GROUND_2D_VARIANTS), row, cx,
             cy + art::GROUND_2D_DROP);
    const int featureRow = GroundFeatureRow(terrain);
    if (featureRow >= 0)
        DrawCell(SHEET_2D_FEATURES, art::FEATURES_2D, GetCellVariant(x, y, art::FEATURE_VARIANTS), featureRow, cx,
                 cy);
}

void CTerrainView::DrawLineHexsides2D(int x, int y)
{
    const int cx = GetHexCentreX(x, y);
    const int cy = GetHexCentreY(x, y);
    for (const CLineRow& line : kLines) {
        // The masked bits serve as the cell number: a mask of 3 draws column 2. Zero would give
        // column -1, hence the test before drawing.
        const int n = Hexsides(x, y, line.layer).GetValue() & kUpperSides;
        if (n != 0)
            DrawCell(SHEET_2D_HEXSIDES, art::HEXSIDES_2D, n - 1, line.row, cx, cy);
    }
    for (const CLineRow& bank : kBanks) {
        const CHexDirection sides = Hexsides(x, y, bank.layer);
        // Here the column is the side's index, not a mask, so a hex with banks on two sides draws
        // two cells.
        for (int index = 0; index < 6; ++index)
            if (sides.Contains(DirectionFromIndex(index).GetValue()))
                DrawCell(SHEET_2D_HEXSIDES, art::HEXSIDES_2D, index, bank.row, cx, cy);
    }
}

void CTerrainView::DrawRoadsAndMarks2D(int x, int y)
{
    DrawRoads(x, y, false);
    const int cx = GetHexCentreX(x, y);
    const int cy = GetHexCentreY(x, y);
    // The ditch has its own query instead of a line layer, but follows the same mask and column
    // rule as kLines.
    const int ditch = GetDitchHexsides(x, y).GetValue() & kUpperSides;
    if (ditch != 0)
        DrawCell(SHEET_2D_HEXSIDES, art::HEXSIDES_2D, ditch - 1, art::HEXROW_DITCH, cx, cy);
    DrawWaterBridge(x, y, SHEET_2D_FEATURES, art::FEATURES_2D, art::ROW2D_WATER_BRIDGE);
    const CBitmapSurface* symbols = GetSymbolSheet();
    // Without the symbol sheet just the damage marks are lost. Drawing added below this return
    // would be lost with them.
    if (!symbols)
        return;
    const CPixelRect mark = GetSymbolCell(art::MARK2D_DAMAGED_HEXSIDE);
    for (int index = 0; index < 3; ++index) {
        if (!IsHexsideDamaged(x, y, DirectionFromIndex(index)))
            continue;
        CPixelPoint from;
        CPixelPoint to;
        GetSideEnds(x, y, index, from, to);
        // The mark is centred on the middle of the side: ends at (10, 20) and (30, 28) give (20,
        // 24), and a mark of 8 by 8 starts at (16, 20).
        const int mx = (from.x + to.x) / 2;
        const int my = (from.y + to.y) / 2;
        symbols->BlitTo(CPixelRect::FromSize(mx - mark.Width() / 2, my - mark.Height() / 2, mark.Width(),
                                             mark.Height()),
                        *this, mark.TopLeft(), true);
    }
}

void CTerrainView::DrawFeatures2D(int x, int y)
{
    // Rubble takes the place of the whole feature, road-aware or not. DrawRubble returns true only
    // for a ruined village, town, city or industrial hex.
    if (DrawRubble(x, y, SHEET_2D_FEATURES, art::FEATURES_2D, art::ROW2D_RUBBLE))
        return;
    const int terrain = Terrain(x, y);
    const int cx = GetHexCentreX(x, y);
    const int cy = GetHexCentreY(x, y);
    const int roads = AllRoadSides(x, y).GetValue();
    if (roads != 0) {
        if (const std::optional<art::RoadAwareCell> cell = RoadAwareCell(terrain, roads)) {
            DrawCell(SHEET_2D_FEATURES, art::FEATURES_2D, cell->column, cell->row, cx, cy);
            return;
        }
    }
    const int row = FeatureRow(terrain);
    if (row < 0)
        return;
    // The impassible row is drawn from column 0 alone; the other kinds vary their picture by hex.
    const int column = terrain == KIND_IMPASSIBLE ? 0 : GetCellVariant(x, y, art::FEATURE_VARIANTS);
    DrawCell(SHEET_2D_FEATURES, art::FEATURES_2D, column, row, cx, cy);
}

void CTerrainView::DrawCrossings2D(int x, int y)
{
    const int cx = GetHexCentreX(x, y);
    const int cy = GetHexCentreY(x, y);
    for (const CLineRow& crossing : kCrossings) {
        const CHexDirection sides = Hexsides(x, y, crossing.layer);
        // Crossings on the other three sides are left to the neighbours that share them, so a
        // bridge is not drawn twice.
        for (int index = 0; index < 3; ++index)
            if (sides.Contains(DirectionFromIndex(index).GetValue()))
                DrawCell(SHEET_2D_HEXSIDES, art::HEXSIDES_2D, index, crossing.row, cx, cy);
    }
}

void CTerrainView::GetOverviewCells(int x, int y, COverviewCell& ground, COverviewCell& feature) const
{
    const int terrain = Terrain(x, y);
    feature = {SHEET_2D_FEATURES, -1};
    if (terrain == KIND_WATER) {
        ground = {SHEET_2D_FEATURES, art::ROW2D_WATER};
        return;
    }
    // This choice must match DrawGround2D, or the overview would show other ground than the map.
    ground = {SHEET_2D_GROUND, terrain == KIND_BEACH || terrain == KIND_SAND ? art::GROUND_2D_BEACH_ROW
                                                                            : GetMap().GetElevationIndex(x, y)};
    const int row = FeatureRow(terrain);
    // A field gets -1 from FeatureRow and then its row from GroundFeatureRow. If both give -1, the
    // row stays -1 and GetMeanCellColour answers black.
    feature.row = row >= 0 ? row : GroundFeatureRow(terrain);
}

ColourRef CTerrainView::GetMeanCellColour(const COverviewCell& cell) const
{
    // The second argument asks for the half-size sheet, which is why the cell sizes below are
    // halved.
    const CBitmapSurface* sheet = m_sheets.Get(cell.sheet, true);
    if (!sheet || !sheet->GetSurface() || cell.row < 0)
        return MakeColour(0, 0, 0);
    const art::SheetGrid& grid = cell.sheet == SHEET_2D_GROUND ? art::GROUND_2D : art::FEATURES_2D;
    const CSurface& pixels = *sheet->GetSurface();
    // Column 0 stands for the whole row; the other variants are not measured.
    const int width = std::min(grid.cellWidth / 2, pixels.GetWidth());
    // With cells 80 high, row 2 covers the pixel rows 80 to 119 of the half-size sheet.
    const int top = cell.row * grid.cellHeight / 2;
    const int bottom = std::min(top + grid.cellHeight / 2, pixels.GetHeight());
    // The corner pixel gives the background colour. Counting such pixels would pull the mean
    // towards it.
    const Pixel key = pixels.GetPixel(0, 0) & kPixelColourBits;
    long sums[3] = {};
    long count = 0;
    for (int py = top; py < bottom; ++py)
        for (int px = 0; px < width; ++px) {
            const Pixel p = pixels.GetPixel(px, py) & kPixelColourBits;
            if (p == key)
                continue;
            const ColourRef colour = ColourOf(p);
            sums[0] += RedOf(colour);
            sums[1] += GreenOf(colour);
            sums[2] += BlueOf(colour);
            ++count;
        }
    // The count is zero when the cell holds nothing but background or lies below the end of the
    // sheet; the division needs this guard.
    if (count == 0)
        return MakeColour(0, 0, 0);
    return MakeColour(static_cast<int>(sums[0] / count), static_cast<int>(sums[1] / count),
                      static_cast<int>(sums[2] / count));
}
