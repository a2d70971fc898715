/*
 * Builds one picture that shows the map sheets at work. SampleMap fills a small fixed map with
 * terrain, elevations and hexside layers; Preview2D and Preview3D then draw that map from the
 * sheets that ArtOutput finds by name, and WriteMapPreview stacks the two results and saves them.
 * Drawing goes through Blit, fed by Cell and RoadCell, which turn grid places into pixel
 * rectangles. The sheets therefore have to be in the ArtOutput before WriteMapPreview runs; one
 * that Find returns as null is left out of the picture.
 */
#include "Preview.h"

#include "ArtLayout.h"
#include "ArtOutput.h"
#include "Vocabulary.h"

#include <QPainter>

#include <map>
#include <utility>
#include <vector>

using namespace art;

namespace {

constexpr int W = 8, H = 6;

// One map hex. In sides, indexed by layer, bit d stands for direction d, counted clockwise from 0
// at the top; roads and rails leave across that side, while streams, rivers and banks run along
// it.
struct Hex {
    int elevation = 2;
    int terrain = KIND_CLEAR;
    int sides[HEXSIDE_LAYER_COUNT] = {}; // directions of each hexside layer
};
using Map = std::vector<std::vector<Hex>>;

// The neighbour in direction d; odd columns sit half a row higher.
bool Neighbour(int x, int y, int d, int& nx, int& ny)
{
    // Offsets are listed by direction: up, upper right, lower right, down, lower left, upper left.
    // From even column 2 the upper right of (2, 1) is (3, 1); from odd column 3 the upper right of
    // (3, 1) is (4, 0).
    static const int even[6][2] = {{0, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};
    static const int odd[6][2] = {{0, -1}, {1, -1}, {1, 0}, {0, 1}, {-1, 0}, {-1, -1}};
    const auto& o = x % 2 ? odd : even;
    nx = x + o[d][0];
    ny = y + o[d][1];
    return nx >= 0 && ny >= 0 && nx < W && ny < H;
}

int DirectionTo(int x, int y, int tx, int ty)
{
    for (int d = 0; d < 6; ++d) {
        int nx, ny;
        if (Neighbour(x, y, d, nx, ny) && nx == tx && ny == ty)
            return d;
    }
    return -1;
}

// A layer on the side of hex (x, y) toward direction d, held by both hexes
// that share the side (as the map file gives it from either end).
void Join(Map& map, int x, int y, int d, int layer)
{
    // Bit d goes on this hex and bit (d + 3) % 6, the opposite direction, on the neighbour:
    // direction 1 sets 2 here and 16 there. A side on the map's edge is kept by this hex alone.
    map[x][y].sides[layer] |= 1 << d;
    int nx, ny;
    if (Neighbour(x, y, d, nx, ny))
        map[nx][ny].sides[layer] |= 1 << ((d + 3) % 6);
}

void Path(Map& map, std::vector<std::pair<int, int>> path, int layer)
{
    // A step between two listed hexes marks the side they share, so (2, 1) to (3, 1) is direction
    // 1. A pair that does not touch gets -1 from DirectionTo and is skipped, which leaves a gap.
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const auto [x, y] = path[i];
        const auto [tx, ty] = path[i + 1];
        const int d = DirectionTo(x, y, tx, ty);
        if (d >= 0)
            Join(map, x, y, d, layer);
    }
}

Map SampleMap()
{
    Map map(W, std::vector<Hex>(H));
    // Height rises toward the lower right, with hex (5, 2) raised by 3: (5 + 2) / 2 is 3 in whole
    // numbers, so it stands at 6 among neighbours of 2 to 4. The clamp holds the range of the
    // ground sheets' elevation rows.
    for (int x = 0; x < W; ++x)
        for (int y = 0; y < H; ++y)
            map[x][y].elevation = std::min(13, std::max(0, (x + y) / 2 + (x == 5 && y == 2 ? 3 : 0)));
    // A written line is one column of the map from top to bottom, since the first index is x; the
    // table looks turned on its side compared with the preview.
    const int terrain[W][H] = {
        {KIND_FOREST, KIND_FOREST, KIND_CLEAR, KIND_FIELD, KIND_FIELD, KIND_CLEAR},
        {KIND_FOREST, KIND_VILLAGE, KIND_CLEAR, KIND_CLEAR, KIND_MARSH, KIND_WATER},
        {KIND_ORCHARD, KIND_CLEAR, KIND_TOWN, KIND_CLEAR, KIND_WATER, KIND_WATER},
        {KIND_CLEAR, KIND_BRUSH, KIND_CITY, KIND_INDUSTRIAL, KIND_CLEAR, KIND_SWAMP},
        {KIND_ROUGH, KIND_CLEAR, KIND_FOREST, KIND_FOREST, KIND_BOCAGE, KIND_CLEAR},
        {KIND_BROKEN, KIND_VINEYARD, KIND_CLEAR, KIND_FOREST, KIND_CLEAR, KIND_BEACH},
        {KIND_CLEAR, KIND_CLEAR, KIND_VILLAGE, KIND_CLEAR, KIND_JUNGLE, KIND_CLEAR},
        {KIND_IMPASSIBLE, KIND_ROUGH, KIND_CLEAR, KIND_CLEAR, KIND_CLEAR, KIND_CLEAR},
    };
    for (int x = 0; x < W; ++x)
        for (int y = 0; y < H; ++y)
            map[x][y].terrain = terrain[x][y];
    Path(map, {{0, 3}, {1, 2}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {6, 2}, {7, 2}}, HEXSIDE_SECONDARY);
    Path(map, {{2, 1}, {2, 2}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {6, 4}, {7, 4}}, HEXSIDE_SECONDARY);
    Path(map, {{0, 5}, {1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 5}}, HEXSIDE_RAIL);
    for (int y = 0; y < H - 1; ++y) { // the river between columns 4 and 5
        Join(map, 4, y, 1, HEXSIDE_RIVER);
        Join(map, 4, y, 2, HEXSIDE_RIVER);
    }
    Join(map, 2, 0, 1, HEXSIDE_STREAM); // a stream between columns 2 and 3, into the town
    Join(map, 2, 0, 2, HEXSIDE_STREAM);
    Join(map, 2, 1, 1, HEXSIDE_STREAM);
    Join(map, 2, 1, 1, HEXSIDE_FORD);
    Join(map, 4, 1, 1, HEXSIDE_MED_BRIDGE);
    Join(map, 4, 3, 1, HEXSIDE_LT_BRIDGE);
    Join(map, 4, 4, 1, HEXSIDE_HVY_BRIDGE);
    // The raised hex's edges; relief belongs to the higher hex.
    map[5][2].sides[HEXSIDE_CLIFF] = 1 << 2;
    map[5][2].sides[HEXSIDE_ESCARP] = 1 << 3 | 1 << 4;
    map[3][3].sides[HEXSIDE_EMBANK] = 1 << 0 | 1 << 1;
    return map;
}

// Picks a repeatable picture variant from the position alone, so a hex keeps its look from run to
// run. Hex (0, 0) gives 18 + 10 = 28, which is column 4 for n = 6; hex (1, 0) gives 29 + 34 = 63,
// column 3.
int Variant(int x, int y, int n) { return ((y + 1) * (5 * y + 11 * x + 18) + (7 * x + 10) * (x + 1)) % n; }

// A keyed blit: the sheet's first pixel is transparent.
void Blit(QPainter& p, const QImage* sheet, QRect source, QPoint at)
{
    if (!sheet)
        return;
    // The key is the first pixel of the whole sheet, not of the cell, and only exact matches are
    // cleared. The conversion to a format with alpha is needed so that 0 means transparent rather
    // than black.
    const QRgb key = sheet->pixel(0, 0);
    QImage cell = sheet->copy(source).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x)
            if (cell.pixel(x, y) == key)
                cell.setPixel(x, y, 0);
    p.drawImage(at, cell);
}

QRect Cell(SheetGrid g, int column, int row) { return {column * g.cellWidth, row * g.cellHeight, g.cellWidth, g.cellHeight}; }

// -1 means no feature picture: clear ground and beach show ground alone, and water is drawn with
// the ground pass instead.
int FeatureRow2D(int terrain)
{
    switch (terrain) {
    case KIND_FOREST: return ROW2D_FOREST;
    case KIND_ORCHARD: return ROW2D_ORCHARD;
    case KIND_ROUGH: return ROW2D_ROUGH;
    case KIND_MARSH: return ROW2D_MARSH;
    case KIND_SWAMP: return ROW2D_SWAMP;
    case KIND_FIELD: return ROW2D_FIELD;
    case KIND_INDUSTRIAL: return ROW2D_INDUSTRIAL;
    case KIND_CITY: return ROW2D_CITY;
    case KIND_TOWN: return ROW2D_TOWN;
    case KIND_VILLAGE: return ROW2D_VILLAGE;
    case KIND_BOCAGE: return ROW2D_BOCAGE;
    case KIND_VINEYARD: return ROW2D_VINEYARD;
    case KIND_BRUSH: return ROW2D_BRUSH;
    case KIND_BROKEN: return ROW2D_BROKEN;
    case KIND_JUNGLE: return ROW2D_JUNGLE;
    case KIND_IMPASSIBLE: return ROW2D_IMPASSIBLE;
    default: return -1;
    }
}

QRect RoadCell(SheetGrid g, int pattern)
{
    // Road sheets have six cells to a row, so place 8 is column 2 of row 1. Callers check first
    // that the pattern is not 0.
    const int place = RoadPatternPlace(pattern);
    return Cell(g, place % 6, place / 6);
}

// The map's line and bank layers, with their rows of "2DHexSides".
constexpr std::pair<int, int> LINES_2D[] = {{HEXSIDE_STREAM, HEXROW_STREAM}, {HEXSIDE_RIVER, HEXROW_RIVER}};
constexpr std::pair<int, int> BANKS_2D[] = {{HEXSIDE_EMBANK, HEXROW_EMBANK}, {HEXSIDE_ESCARP, HEXROW_ESCARP}, {HEXSIDE_CLIFF, HEXROW_CLIFF}};
constexpr std::pair<int, int> CROSSINGS_2D[] = {{HEXSIDE_FORD, HEXROW_FORD},
                                                {HEXSIDE_LT_BRIDGE, HEXROW_LT_BRIDGE},
                                                {HEXSIDE_MED_BRIDGE, HEXROW_MED_BRIDGE},
                                                {HEXSIDE_HVY_BRIDGE, HEXROW_HVY_BRIDGE}};

QImage Preview2D(const ArtOutput& out, const Map& map)
{
    // K is the column step, R the row step, Hh the centre height that lifts odd columns by half a
    // row, and M a top margin. Hex (0, 0) has its centre at (26, 45) and (1, 0) at (52, 30).
    const int K = 26, R = 30, Hh = 15, M = 15;
    QImage image(K * (W + 1), R * (H + 1) + M, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    const QImage* ground = out.Find("Map/2DNormal100.bmp");
    const QImage* features = out.Find("Map/2DFeatures100.bmp");
    const QImage* sides = out.Find("Map/2DHexSides100.bmp");
    const QImage* roads = out.Find("Map/2DSecondary100.bmp");
    const QImage* rails = out.Find("Map/2DRails100.bmp");
    auto centre = [&](int x, int y) { return QPoint(K * (x + 1), (x % 2 ? Hh : R) + y * R + M); };
    const QPoint sideCell(21, 18);
    // The map is drawn in whole passes: ground, water lines and banks, roads and rails, features,
    // then crossings. Done hex by hex, a later neighbour's ground could cover parts that reach
    // over the shared side.
    for (int x = 0; x < W; ++x)
        for (int y = 0; y < H; ++y) {
            const Hex& h = map[x][y];
            const QPoint c = centre(x, y);
            if (h.terrain == KIND_WATER) {
                Blit(p, features, Cell(FEATURES_2D, Variant(x, y, 6), ROW2D_WATER), c - QPoint(18, 15));
                continue;
            }
            const int row = h.terrain == KIND_BEACH ? GROUND_2D_BEACH_ROW : h.elevation;
            Blit(p, ground, Cell(GROUND_2D, Variant(x, y, 12), row), c + QPoint(-19, 1 - 16));
            const int under = FeatureRow2D(h.terrain);
            // These terrains lie under the roads, so they go down with the ground, and the feature
            // pass below skips the same five. Both lists must stay the same, or a feature is drawn
            // twice or not at all.
            if (under == ROW2D_FIELD || under == ROW2D_VINEYARD || under == ROW2D_MARSH || under == ROW2D_SWAMP || under == ROW2D_BOCAGE)
                Blit(p, features, Cell(FEATURES_2D, Variant(x, y, 6), under), c - QPoint(18, 15));
        }
    for (int x = 0; x < W; ++x)
        for (int y = 0; y < H; ++y) {
            const Hex& h = map[x][y];
            // Join marked a shared side on both hexes, so sides 0 to 2 are enough to draw it once.
            // The three bits together choose a single cell: sides 1 and 2 of the river give n = 6,
            // column 5.
            for (auto [layer, row] : LINES_2D)
                if (const int n = h.sides[layer] & 7)
                    Blit(p, sides, Cell(HEXSIDES_2D, n - 1, row), centre(x, y) - sideCell);
            for (auto [layer, row] : BANKS_2D)
                for (int d = 0; d < 6; ++d)
                    if (h.sides[layer] & (1 << d))
                        Blit(p, sides, Cell(HEXSIDES_2D, d, row), centre(x, y) - sideCell);
        }
    for (int x = 0; x < W; ++x)
        for (int y = 0; y < H; ++y) {
            const Hex& h = map[x][y];
            if (h.sides[HEXSIDE_SECONDARY])
                Blit(p, roads, RoadCell(ROADS_2D, h.sides[HEXSIDE_SECONDARY]), centre(x, y) - QPoint(18, 15));
            if (h.sides[HEXSIDE_RAIL])
                Blit(p, rails, RoadCell(ROADS_2D, h.sides[HEXSIDE_RAIL]), centre(x, y) - QPoint(18, 15));
        }
    for (int x = 0; x < W; ++x)
        for (int y = 0; y < H; ++y) {
            const Hex& h = map[x][y];
            int row = FeatureRow2D(h.terrain);
            if (row < 0 || row == ROW2D_FIELD || row == ROW2D_VINEYARD || row == ROW2D_MARSH || row == ROW2D_SWAMP || row == ROW2D_BOCAGE)
                continue;
            // Road and rail are combined into one set of directions for the lookup. In village (1,
            // 1) the road leaves by sides 2 and 3, so the pattern is 4 + 8 = 12, and
            // FindRoadAwareCell supplies the column and row in place of the variant.
            const int pattern = h.sides[HEXSIDE_SECONDARY] | h.sides[HEXSIDE_RAIL];
            int column = row == ROW2D_IMPASSIBLE ? 0 : Variant(x, y, 6);
            if (pattern && row == ROW2D_FOREST) {
                const RoadAwareCell cell = FindRoadAwareCell(FOREST_ROAD_2D, pattern);
                column = cell.column;
                row = cell.row;
            } else if (pattern && row == ROW2D_VILLAGE) {
                const RoadAwareCell cell = FindRoadAwareCell(VILLAGE_ROAD_2D, pattern);
                column = cell.column;
                row = cell.row;
            }
            Blit(p, features, Cell(FEATURES_2D, column, row), centre(x, y) - QPoint(18, 15));
        }
    // Bridges and fords go last so that they lie over the roads they carry; half the directions
    // suffice, as for the water lines.
    for (int x = 0; x < W; ++x)
        for (int y = 0; y < H; ++y)
            for (auto [layer, row] : CROSSINGS_2D)
                for (int d = 0; d < 3; ++d)
                    if (map[x][y].sides[layer] & (1 << d))
                        Blit(p, sides, Cell(HEXSIDES_2D, d, row), centre(x, y) - sideCell);
    p.end();
    return image.scaled(image.size() * 2);
}

// A 3D piece per side of the set, its cell's middle on the side's middle.
void SidePieces3D(QPainter& p, const QImage* sheet, SheetGrid g, int row, int set, QPoint c)
{
    for (int d = 0; d < 6; ++d)
        if (set & (1 << d)) {
            const Offset o = SidePieceOffset(g, d);
            Blit(p, sheet, Cell(g, d, row), c + QPoint(o.dx, o.dy));
        }
}

QImage Preview3D(const ArtOutput& out, const Map& map)
{
    // E lifts a hex 6 pixels per elevation step. Hex (5, 2), at elevation 6, is drawn 36 pixels
    // above its flat place, at y 135 instead of 171; M leaves headroom for that.
    const int K = 76, R = 43, Hh = 21, M = 64, E = 6;
    QImage image(K * (W + 1), R * (H + 1) + M, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    const QImage* ground = out.Find("Map/3DNormal100.bmp");
    const QImage* water = out.Find("Map/3DWater100.bmp");
    const QImage* features = out.Find("Map/3DFeatures100.bmp");
    const QImage* trees = out.Find("Map/3DTrees100.bmp");
    const QImage* roads = out.Find("Map/3DSecondary100.bmp");
    const QImage* rails = out.Find("Map/3DRails100.bmp");
    const QImage* walls = out.Find("Map/3DWalls100.bmp");
    const QImage* drops = out.Find("Map/3DDrops100.bmp");
    const QImage* smallBridges = out.Find("Map/3DSmBridges100.bmp");
    const QImage* largeBridges = out.Find("Map/3DLgBridges100.bmp");
    const std::pair<int, const QImage*> lines[] = {{HEXSIDE_STREAM, out.Find("Map/3DStreams100.bmp")},
                                                   {HEXSIDE_RIVER, out.Find("Map/3DRivers100.bmp")}};
    auto elevation = [&](int x, int y) { return map[x][y].terrain == KIND_WATER ? 0 : map[x][y].elevation; };
    auto centre = [&](int x, int y) { return QPoint(K * (x + 1), (x % 2 ? Hh : R) + y * R + M - elevation(x, y) * E); };
    // Sides whose neighbour is not higher: where banks and drops show.
    auto notBelow = [&](int x, int y) {
        int set = 0;
        for (int d = 0; d < 6; ++d) {
            int nx, ny;
            // Beyond the map's edge counts as not higher, so banks show there; Neighbour must be
            // tested first because elevation would index outside the map.
            if (!Neighbour(x, y, d, nx, ny) || elevation(nx, ny) <= elevation(x, y))
                set |= 1 << d;
        }
        return set;
    };
    // The double modulo also takes directions outside 0..5: -1 wraps to 5 and 7 to 1, both of
    // which the corner test below asks for.
    auto has = [&](int x, int y, int layer, int d) { return (map[x][y].sides[layer] >> ((d % 6 + 6) % 6)) & 1; };
    // Painted from back to front: rows from the top down, and in a row the odd columns first
    // because they sit half a row higher. Nearer, raised hexes then cover those behind, which is
    // why a hex is finished in one go here.
    for (int y = 0; y < H; ++y)
        for (int parity : {1, 0})
            for (int x = parity; x < W; x += 2) {
                const Hex& h = map[x][y];
                const QPoint c = centre(x, y);
                if (h.terrain == KIND_WATER) {
                    Blit(p, water, Cell(WATER_3D, Variant(x, y, 6), 0), c - QPoint(51, 21));
                } else {
                    int row = h.elevation;
                    if (h.terrain == KIND_MARSH || h.terrain == KIND_SWAMP) row = ROW3D_MARSH;
                    if (h.terrain == KIND_ROUGH) row = ROW3D_ROUGH;
                    if (h.terrain == KIND_IMPASSIBLE) row = ROW3D_IMPASSIBLE;
                    if (h.terrain == KIND_BEACH) row = ROW3D_BEACH;
                    Blit(p, ground, Cell(GROUND_3D, row == ROW3D_IMPASSIBLE ? 0 : Variant(x, y, 6), row), c + QPoint(-51, 10 - 31));
                    const int open = notBelow(x, y);
                    SidePieces3D(p, walls, WALLS_3D, WALL3D_EMBANK, h.sides[HEXSIDE_EMBANK] & open, c);
                    SidePieces3D(p, drops, DROPS_3D, DROP3D_ESCARP, h.sides[HEXSIDE_ESCARP] & open, c);
                    SidePieces3D(p, drops, DROPS_3D, DROP3D_CLIFF, h.sides[HEXSIDE_CLIFF] & open, c);
                }
                const int v = Variant(x, y, 6);
                if (h.terrain == KIND_FIELD) Blit(p, features, Cell(FEATURES_3D, v, ROW3D_FIELD), c - QPoint(50, 31));
                if (h.terrain == KIND_VINEYARD) Blit(p, features, Cell(FEATURES_3D, v, ROW3D_VINEYARD), c - QPoint(50, 31));
                if (h.terrain == KIND_BOCAGE) Blit(p, features, Cell(FEATURES_3D, v, ROW3D_BOCAGE), c - QPoint(50, 31));
                if (h.sides[HEXSIDE_SECONDARY]) Blit(p, roads, RoadCell(ROADS_3D, h.sides[HEXSIDE_SECONDARY]), c - QPoint(42, 21));
                if (h.sides[HEXSIDE_RAIL]) Blit(p, rails, RoadCell(ROADS_3D, h.sides[HEXSIDE_RAIL]), c - QPoint(42, 21));
                for (auto [layer, sheet] : lines)
                    for (int d = 0; d < 6; ++d) {
                        if (!has(x, y, layer, d))
                            continue;
                        int nx, ny;
                        // Worked out before the half loop, which reuses nx and ny for another
                        // neighbour. Off the map counts as not lower.
                        const bool lower = Neighbour(x, y, d, nx, ny) && elevation(nx, ny) < elevation(x, y);
                        for (int half = 0; half < 2; ++half) {
                            // The line goes on at the corner along this hex's other side there, or
                            // along the side between the two neighbours that meet at it.
                            const int corner = d + half;
                            // Corner d lies between sides d - 1 and d. For d = 1 and half 0 the
                            // corner is 1: the line continues along side 0 of this hex, or along
                            // side 2 of the upper neighbour, the side between it and the upper
                            // right one.
                            bool continues = has(x, y, layer, half == 0 ? d - 1 : d + 1);
                            if (!continues && Neighbour(x, y, (corner + 5) % 6, nx, ny))
                                continues = has(nx, ny, layer, corner + 1);
                            const Offset o = SegmentOffset(d, half);
                            Blit(p, sheet, Cell(SEGMENTS_3D, SegmentColumn(d, half), SegmentRow(continues, lower)), c + QPoint(o.dx, o.dy));
                        }
                    }
                SidePieces3D(p, smallBridges, SM_BRIDGES_3D, SMBRIDGE3D_FORD, h.sides[HEXSIDE_FORD], c);
                SidePieces3D(p, smallBridges, SM_BRIDGES_3D, SMBRIDGE3D_LIGHT, h.sides[HEXSIDE_LT_BRIDGE], c);
                SidePieces3D(p, largeBridges, LG_BRIDGES_3D, LGBRIDGE3D_MEDIUM, h.sides[HEXSIDE_MED_BRIDGE], c);
                SidePieces3D(p, largeBridges, LG_BRIDGES_3D, LGBRIDGE3D_HEAVY, h.sides[HEXSIDE_HVY_BRIDGE], c);
                const int pattern = h.sides[HEXSIDE_SECONDARY] | h.sides[HEXSIDE_RAIL];
                auto feature = [&](const QImage* sheet, SheetGrid g, int column, int row) { Blit(p, sheet, Cell(g, column, row), c - QPoint(50, 31)); };
                switch (h.terrain) {
                case KIND_FOREST: {
                    const RoadAwareCell cell = pattern ? FindRoadAwareCell(FOREST_ROAD_3D, pattern) : RoadAwareCell{v, ROW3D_FOREST, 0};
                    feature(trees, TREES_3D, cell.column, cell.row);
                    break;
                }
                case KIND_ORCHARD: feature(trees, TREES_3D, v, ROW3D_ORCHARD); break;
                case KIND_BRUSH: feature(trees, TREES_3D, v, ROW3D_BRUSH); break;
                case KIND_JUNGLE: feature(trees, TREES_3D, v, ROW3D_JUNGLE); break;
                case KIND_SWAMP: feature(features, FEATURES_3D, v, ROW3D_SWAMP); break;
                case KIND_BROKEN: feature(features, FEATURES_3D, v, ROW3D_BROKEN); break;
                case KIND_VILLAGE: {
                    const RoadAwareCell cell = pattern ? FindRoadAwareCell(VILLAGE_ROAD_3D, pattern) : RoadAwareCell{v, ROW3D_VILLAGE, 0};
                    feature(features, FEATURES_3D, cell.column, cell.row);
                    break;
                }
                case KIND_TOWN: feature(features, FEATURES_3D, v, ROW3D_TOWN); break;
                case KIND_CITY: feature(features, FEATURES_3D, v, ROW3D_CITY); break;
                case KIND_INDUSTRIAL: feature(features, FEATURES_3D, v, ROW3D_INDUSTRIAL); break;
                default: break;
                }
            }
    p.end();
    return image;
}

} // namespace

bool WriteMapPreview(const ArtOutput& out, const QString& folder)
{
    const auto map = SampleMap();
    const QImage a = Preview2D(out, map), b = Preview3D(out, map);
    QImage sheet(std::max(a.width(), b.width()), a.height() + b.height() + 8, QImage::Format_RGB32);
    sheet.fill(qRgb(60, 60, 60));
    QPainter p(&sheet);
    p.drawImage(0, 0, a);
    p.drawImage(0, a.height() + 8, b);
    p.end();
    // The result is false if the file cannot be written, for example when folder does not exist,
    // since save does not create it.
    return sheet.save(folder + "/map-preview.png");
}
