// Terrain of the 3D views: back to front, row by row from the top and within
// a row the odd columns (which sit higher) before the even ones.
#include "CTerrainView.h"

#include "ArtLayout.h"

#include <optional>

namespace {
// Line hexsides drawn as chains of half segments, with their sheets.
struct CSegmentLine {
    int layer;
    ETerrainSheet sheet;
};
// Listed in drawing order: a stream covers a gully, and a river covers both. DrawSegments3D reads
// these sheets with the one grid SEGMENTS_3D, so a new entry needs a sheet of that layout.
constexpr CSegmentLine kSegmentLines[] = {
    {HEXSIDE_GULLY, SHEET_3D_GULLIES}, {HEXSIDE_STREAM, SHEET_3D_STREAMS}, {HEXSIDE_RIVER, SHEET_3D_RIVERS},
    {HEXSIDE_CANAL, SHEET_3D_CANALS},  {HEXSIDE_DUNE, SHEET_3D_SAND_DUNES},
};

int Wrap(int directionIndex)
{
    // In C++ the remainder keeps the sign of the dividend, so -1 % 6 is -1; adding 6 and taking
    // the remainder again gives 5. Likewise 6 becomes 0.
    return (directionIndex % 6 + 6) % 6;
}

// The row of the 3D ground sheet: the elevation index, or a row of its own.
int GroundRow(int terrain, int elevationIndex)
{
    // Kinds with a row of their own look the same at every elevation. Water does not get here, as
    // DrawHex3D handles it first.
    switch (terrain) {
    case KIND_MARSH:
    case KIND_SWAMP: return art::ROW3D_MARSH;
    case KIND_BEACH:
    case KIND_SAND: return art::ROW3D_BEACH;
    case KIND_ROUGH: return art::ROW3D_ROUGH;
    case KIND_IMPASSIBLE: return art::ROW3D_IMPASSIBLE;
    default: return elevationIndex;
    }
}

// The features drawn right after the ground, before the hexsides.
int LowFeatureRow(int terrain)
{
    switch (terrain) {
    case KIND_FIELD: return art::ROW3D_FIELD;
    case KIND_VINEYARD: return art::ROW3D_VINEYARD;
    case KIND_BOCAGE: return art::ROW3D_BOCAGE;
    default: return -1;
    }
}

struct CFeatureCell {
    // The sheet also decides the grid: DrawFeatures3D takes TREES_3D for the tree sheet and
    // FEATURES_3D otherwise, so a third sheet would need a change there.
    ETerrainSheet sheet;
    int row;
};

// The features drawn over the hexsides.
std::optional<CFeatureCell> HighFeature(int terrain)
{
    // Swamp shows up twice: GroundRow gives it marsh ground, and this cell goes on top after the
    // hexsides.
    switch (terrain) {
    case KIND_BRUSH: return CFeatureCell{SHEET_3D_TREES, art::ROW3D_BRUSH};
    case KIND_ORCHARD: return CFeatureCell{SHEET_3D_TREES, art::ROW3D_ORCHARD};
    case KIND_FOREST: return CFeatureCell{SHEET_3D_TREES, art::ROW3D_FOREST};
    case KIND_JUNGLE: return CFeatureCell{SHEET_3D_TREES, art::ROW3D_JUNGLE};
    case KIND_SWAMP: return CFeatureCell{SHEET_3D_FEATURES, art::ROW3D_SWAMP};
    case KIND_BROKEN: return CFeatureCell{SHEET_3D_FEATURES, art::ROW3D_BROKEN};
    case KIND_VILLAGE: return CFeatureCell{SHEET_3D_FEATURES, art::ROW3D_VILLAGE};
    case KIND_TOWN: return CFeatureCell{SHEET_3D_FEATURES, art::ROW3D_TOWN};
    case KIND_CITY: return CFeatureCell{SHEET_3D_FEATURES, art::ROW3D_CITY};
    case KIND_INDUSTRIAL: return CFeatureCell{SHEET_3D_FEATURES, art::ROW3D_INDUSTRIAL};
    default: return std::nullopt;
    }
}

// The road-aware cell of a wooded, swampy or built-up hex with roads.
std::optional<CFeatureCell> RoadAwareFeature(int terrain, int roads, int& column)
{
    std::optional<art::RoadAwareCell> cell;
    ETerrainSheet sheet = SHEET_3D_TREES;
    switch (terrain) {
    case KIND_BRUSH: cell = art::FindRoadAwareCell(art::BRUSH_ROAD_3D, roads); break;
    case KIND_ORCHARD: cell = art::FindRoadAwareCell(art::ORCHARD_ROAD_3D, roads); break;
    case KIND_FOREST: cell = art::FindRoadAwareCell(art::FOREST_ROAD_3D, roads); break;
    case KIND_SWAMP:
        cell = art::FindRoadAwareCell(art::SWAMP_ROAD_3D, roads);
        sheet = SHEET_3D_FEATURES;
        break;
    case KIND_VILLAGE:
        cell = art::FindRoadAwareCell(art::VILLAGE_ROAD_3D, roads);
        sheet = SHEET_3D_FEATURES;
        break;
    default: return std::nullopt;
    }
    column = cell->column;
    return CFeatureCell{sheet, cell->row};
}
}

void CTerrainView::DrawTerrain3D(int x0, int y0, int columns, int rows)
{
    // x0 = 4 gives 5 and 4, x0 = 3 gives 3 and 4. The test for 1 relies on x0 not being negative,
    // since -1 % 2 is -1.
    const int firstOdd = x0 % 2 == 1 ? x0 : x0 + 1;
    const int firstEven = x0 % 2 == 0 ? x0 : x0 + 1;
    // Unlike in the 2D passes, a hex is finished, features included, before the next begins, so
    // that a nearer hex can cover what stands behind it. With x0 = 2 and five columns a row runs
    // 3, 5, 2, 4, 6.
    for (int y = y0; y < y0 + rows; ++y) {
        for (int x = firstOdd; x < x0 + columns; x += 2)
            DrawHex3D(x, y);
        for (int x = firstEven; x < x0 + columns; x += 2)
            DrawHex3D(x, y);
    }
}

void CTerrainView::DrawHex3D(int x, int y)
{
    const int terrain = Terrain(x, y);
    const int cx = GetHexCentreX(x, y);
    const int cy = GetHexCentreY(x, y);
    // One variant serves the water, ground, low feature and trench cells of the hex; the features
    // drawn last pick their own.
    const int variant = GetCellVariant(x, y, art::GROUND_3D_VARIANTS);
    if (terrain == KIND_WATER) {
        DrawCell(SHEET_3D_WATER, art::WATER_3D, variant, 0, cx, cy);
        // A water hex skips DrawBanks3D, so its dikes appear without the check for a higher
        // neighbour, and its other banks do not appear.
        DrawSidePieces3D(x, y, Hexsides(x, y, HEXSIDE_DIKE), SHEET_3D_WALLS, art::WALLS_3D, art::WALL3D_DIKE);
    } else {
        const int row = GroundRow(terrain, GetMap().GetElevationIndex(x, y));
        // DrawCell halves the cell but not the centre it is given, so the half-size view needs its
        // own drop.
        const int drop = IsHalfSizeView() ? art::GROUND_3D_DROP_HALF : art::GROUND_3D_DROP;
        DrawCell(SHEET_3D_GROUND, art::GROUND_3D, terrain == KIND_IMPASSIBLE ? 0 : variant, row, cx, cy + drop);
        DrawBanks3D(x, y);
        const int low = LowFeatureRow(terrain);
        if (low >= 0)
            DrawCell(SHEET_3D_FEATURES, art::FEATURES_3D, variant, low, cx, cy);
    }
    if (IsTrenchShown(x, y))
        DrawCell(SHEET_3D_FEATURES, art::FEATURES_3D, variant, art::ROW3D_TRENCH, cx, cy);
    // Hexsides come after ground, banks, low feature and trench and so cover them; the high
    // features then cover the roads.
    DrawHexsides3D(x, y);
    DrawFeatures3D(x, y);
}

void CTerrainView::DrawBanks3D(int x, int y)
{
    // A bank shows only where the neighbour does not stand higher.
    int visible = 0;
    // Off the map IsNeighbourHigher is false, so banks at the map edge show. Between elevation
    // indexes 2 and 3 the lower hex leaves its piece out; at equal height neither hex does.
    for (int index = 0; index < 6; ++index)
        if (!IsNeighbourHigher(x, y, index))
            visible |= DirectionFromIndex(index).GetValue();
    const auto sides = [&](int layer) { return CHexDirection(Hexsides(x, y, layer).GetValue() & visible); };
    DrawSidePieces3D(x, y, sides(HEXSIDE_EMBANK), SHEET_3D_WALLS, art::WALLS_3D, art::WALL3D_EMBANK);
    DrawSidePieces3D(x, y, sides(HEXSIDE_DIKE), SHEET_3D_WALLS, art::WALLS_3D, art::WALL3D_DIKE);
    DrawSidePieces3D(x, y, sides(HEXSIDE_ESCARP), SHEET_3D_DROPS, art::DROPS_3D, art::DROP3D_ESCARP);
    DrawSidePieces3D(x, y, sides(HEXSIDE_CLIFF), SHEET_3D_DROPS, art::DROPS_3D, art::DROP3D_CLIFF);
}

void CTerrainView::DrawSidePieces3D(int x, int y, CHexDirection sides, ETerrainSheet sheet,
                                    const art::SheetGrid& grid, int row)
{
    if (sides.IsEmpty())
        return;
    const int cx = GetHexCentreX(x, y);
    const int cy = GetHexCentreY(x, y);
    for (int index = 0; index < 6; ++index) {
        if (!sides.Contains(DirectionFromIndex(index).GetValue()))
            continue;
        // The offset leads from the hex centre to the top left corner of the piece, which is what
        // DrawCellAt expects; DrawCell would centre the piece instead.
        const art::Offset offset =
            IsHalfSizeView() ? art::SidePieceOffsetHalf(grid, index) : art::SidePieceOffset(grid, index);
        DrawCellAt(sheet, grid, index, row, cx + offset.dx, cy + offset.dy);
    }
}

void CTerrainView::DrawHexsides3D(int x, int y)
{
    // Roads lie under the lines here, while the 2D view puts them above. Crossings follow both, so
    // a bridge covers the stream it spans.
    DrawRoads(x, y, true);
    for (const CSegmentLine& line : kSegmentLines)
        DrawSegments3D(x, y, line.layer, line.sheet);
    DrawSidePieces3D(x, y, GetDitchHexsides(x, y), SHEET_3D_WALLS, art::WALLS_3D, art::WALL3D_DITCH);
    DrawSidePieces3D(x, y, Hexsides(x, y, HEXSIDE_FORD), SHEET_3D_SM_BRIDGES, art::SM_BRIDGES_3D,
                     art::SMBRIDGE3D_FORD);
    DrawSidePieces3D(x, y, Hexsides(x, y, HEXSIDE_LT_BRIDGE), SHEET_3D_SM_BRIDGES, art::SM_BRIDGES_3D,
                     art::SMBRIDGE3D_LIGHT);
    DrawSidePieces3D(x, y, Hexsides(x, y, HEXSIDE_MED_BRIDGE), SHEET_3D_LG_BRIDGES, art::LG_BRIDGES_3D,
                     art::LGBRIDGE3D_MEDIUM);
    DrawSidePieces3D(x, y, Hexsides(x, y, HEXSIDE_HVY_BRIDGE), SHEET_3D_LG_BRIDGES, art::LG_BRIDGES_3D,
                     art::LGBRIDGE3D_HEAVY);
    DrawWaterBridge(x, y, SHEET_3D_FEATURES, art::FEATURES_3D, art::ROW3D_WATER_BRIDGE);
}

void CTerrainView::DrawSegments3D(int x, int y, int layer, ETerrainSheet sheet)
{
    const CHexDirection sides = Hexsides(x, y, layer);
    if (sides.IsEmpty())
        return;
    const CHexMap& map = GetMap();
    const int cx = GetHexCentreX(x, y);
    const int cy = GetHexCentreY(x, y);
    const int elevation = map.GetElevationIndex(x, y);
    // The calls below pass indexes from -1 to 7, which Wrap brings back to 0 to 5.
    const auto has = [&](int hx, int hy, int index) {
        return Hexsides(hx, hy, layer).Contains(DirectionFromIndex(Wrap(index)).GetValue());
    };
    for (int d = 0; d < 6; ++d) {
        if (!sides.Contains(DirectionFromIndex(d).GetValue()))
            continue;
        int nx = 0;
        int ny = 0;
        // The order of the test matters: nx and ny are read only after GetNeighbour has succeeded.
        // A side at the map edge counts as not lower.
        const bool lower = map.GetNeighbour(DirectionFromIndex(d), x, y, nx, ny) &&
                           map.GetElevationIndex(nx, ny) < elevation;
        // A side is drawn as two halves, half 0 at corner d and half 1 at corner d + 1, so that
        // its two ends can differ.
        for (int half = 0; half < 2; ++half) {
            // Corner c lies between this hex's sides c - 1 and c; the third
            // side meeting there leaves the neighbour toward c - 1 toward c + 1.
            const int corner = d + half;
            // The hex's own next side is tried first: for d = 0 that is side 5 at half 0 and side
            // 1 at half 1.
            bool continues = has(x, y, half == 0 ? d - 1 : d + 1);
            int cxn = 0;
            int cyn = 0;
            // For d = 0 and half 0 the neighbour toward 5 is asked for its side 1. For d = 5 and
            // half 1, corner 6 is the same corner and leads to the same neighbour and side. With
            // no neighbour there the line ends at the corner.
            if (!continues && map.GetNeighbour(DirectionFromIndex(Wrap(corner - 1)), x, y, cxn, cyn))
                continues = has(cxn, cyn, corner + 1);
            const art::Offset offset =
                IsHalfSizeView() ? art::SegmentOffsetHalf(d, half) : art::SegmentOffset(d, half);
            DrawCellAt(sheet, art::SEGMENTS_3D, art::SegmentColumn(d, half), art::SegmentRow(continues, lower),
                       cx + offset.dx, cy + offset.dy);
        }
    }
}

void CTerrainView::DrawFeatures3D(int x, int y)
{
    // As in the 2D view, a ruined hex shows no other feature.
    if (DrawRubble(x, y, SHEET_3D_FEATURES, art::FEATURES_3D, art::ROW3D_RUBBLE))
        return;
    const int terrain = Terrain(x, y);
    const int cx = GetHexCentreX(x, y);
    const int cy = GetHexCentreY(x, y);
    const int roads = AllRoadSides(x, y).GetValue();
    int column = 0;
    if (roads != 0) {
        if (const std::optional<CFeatureCell> cell = RoadAwareFeature(terrain, roads, column)) {
            DrawCell(cell->sheet, cell->sheet == SHEET_3D_TREES ? art::TREES_3D : art::FEATURES_3D, column, cell->row,
                     cx, cy);
            return;
        }
    }
    // Reached without roads, or with roads for kinds RoadAwareFeature does not serve: a town keeps
    // its plain cell. The variant is picked from FEATURE_VARIANTS, not from the ground's number of
    // variants.
    if (const std::optional<CFeatureCell> cell = HighFeature(terrain))
        DrawCell(cell->sheet, cell->sheet == SHEET_3D_TREES ? art::TREES_3D : art::FEATURES_3D,
                 GetCellVariant(x, y, art::FEATURE_VARIANTS), cell->row, cx, cy);
}
