// Every bitmap the display loads, checked as the build wrote it into the run
// folder: its size and grid against the shared layout table, the key colour
// in the first pixel of each keyed sheet, and art in every cell the display
// uses (not blank, and not a copy of a neighbour that must look different).

#include "UnitPictureFile.h"
#include "ArtLayout.h"
#include "CDibFile.h"
#include "CObOrganization.h"
#include "CObUnit.h"
#include "COrderOfBattle.h"
#include "Vocabulary.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace art;

namespace {

// The exact colour that counts as background in sheets keyed by their first pixel; a pixel that is
// off by one in a channel already counts as art.
const ColourRef KEY = MakeColour(KEY_RED, KEY_GREEN, KEY_BLUE);
const ColourRef WHITE = MakeColour(255, 255, 255);

// Covers x to x + w - 1 and y to y + h - 1; the right and bottom edges lie outside, so
// neighbouring cells share no pixels.
struct Rect {
    int x, y, w, h;
};

// A BMP as the game reads it.
class Bitmap {
public:
    explicit Bitmap(const std::string& path) : m_dib(path.c_str()) {}
    bool IsEmpty() const { return m_dib.IsEmpty(); }
    int Width() const { return m_dib.GetWidth(); }
    int Height() const { return m_dib.GetHeight(); }
    int Depth() const { return m_dib.GetBitsPerPixel(); }
    ColourRef At(int x, int y) const { return m_dib.GetColourAt(x, y); }

    // Pixels of the rectangle that are not the key (all pixels of an opaque picture).
    int ArtPixels(Rect r, Keying keying) const
    {
        int n = 0;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) {
                const ColourRef c = At(x, y);
                // Each comparison adds 0 or 1. An opaque picture has no background colour, so it
                // adds 1 for every pixel and the result is simply w * h.
                n += keying == Keying::FIRST_PIXEL ? c != KEY : keying == Keying::WHITE ? c != WHITE : 1;
            }
        return n;
    }
    // A cell filled with one colour gives 1. This is the blankness test for opaque pictures, where
    // counting pixels against a key would say nothing.
    int DistinctColours(Rect r) const
    {
        std::set<ColourRef> colours;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x)
                colours.insert(At(x, y));
        return int(colours.size());
    }
    // Pixels that are not the key but lie close to it in every channel: what
    // a fringe blended toward the key leaves, a halo around keyed art.
    int NearKeyPixels() const
    {
        int n = 0;
        for (int y = 0; y < Height(); ++y)
            for (int x = 0; x < Width(); ++x) {
                const ColourRef c = At(x, y);
                // Red sits in the lowest byte of the colour value, then green, then blue.
                const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
                // All three channels have to be within 80 of the key at once: a pixel 80 off in
                // each is counted, one that is 81 off in a single channel is not. The key itself
                // is left out, since it is proper background.
                n += c != KEY && std::abs(r - KEY_RED) <= 80 && std::abs(g - KEY_GREEN) <= 80 &&
                     std::abs(b - KEY_BLUE) <= 80;
            }
        return n;
    }
    // The size comes from the first rectangle alone, so the second must be at least as large.
    // Callers pass two cells of one grid, which have equal sizes. It stops at the first pixel that
    // differs.
    bool Same(Rect a, Rect b) const
    {
        for (int y = 0; y < a.h; ++y)
            for (int x = 0; x < a.w; ++x)
                if (At(a.x + x, a.y + y) != At(b.x + x, b.y + y))
                    return false;
        return true;
    }

private:
    CDibFile m_dib;
};

// A sheet: its file, its grid (half size when `half`), the cells the display
// uses and pairs of those cells that must differ.
struct SheetCase {
    std::string file;
    SheetGrid grid;
    // Set when the picture is the full-size grid scaled down by two. Sheets that have a half-size
    // grid of their own pass that grid and leave this false, or their sizes would be halved twice.
    bool half;
    Keying keying;
    std::vector<std::pair<int, int>> cells;                          // (column, row)
    // Each entry is two (column, row) cells. Pairs are listed one by one, so cells that may look
    // alike are just not paired.
    std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> differ;
    // Added for full-size sheets only; a case with half set has to leave it at 0.
    int left = 0;       // where the grid starts across the picture
    // A width or height of 0 means that this measure is taken from the grid.
    PictureSize size{}; // the whole picture, when it is more than the grid
};

// Turns a cell into the pixels it covers in the file, so the cases can be written in columns and
// rows whatever the scale of the picture.
Rect CellRect(const SheetCase& s, std::pair<int, int> cell)
{
    const SheetGrid g = s.grid;
    if (s.half)
        return {HalfCellX(g, cell.first), HalfCellY(g, cell.second), g.cellWidth / 2, g.cellHeight / 2};
    return {s.left + CellX(g, cell.first), CellY(g, cell.second), g.cellWidth, g.cellHeight};
}

using Cells = std::vector<std::pair<int, int>>;

// Lists the cells row by row, columns from 0: Block(3, 0, 2) gives (0,0), (1,0), (2,0), (0,1),
// (1,1), (2,1). RowNeighbours relies on this order, as it looks only at entries that follow each
// other.
Cells Block(int columns, int firstRow, int rows)
{
    Cells cells;
    for (int r = firstRow; r < firstRow + rows; ++r)
        for (int c = 0; c < columns; ++c)
            cells.push_back({c, r});
    return cells;
}
// Turns running indexes into cells, counted along the rows: with 6 columns, index 8 becomes column
// 2, row 1. The order of the list is kept.
Cells Indexes(const std::vector<int>& indexes, int columns = SYMBOL_COLUMNS)
{
    Cells cells;
    for (int i : indexes)
        cells.push_back({i % columns, i / columns});
    return cells;
}
// The same conversion for a single index, used to write the pairs that must differ. The column
// count has to match the one the sheet's cells were made with.
std::pair<int, int> At(int index, int columns = SYMBOL_COLUMNS) { return {index % columns, index / columns}; }

// Neighbours along each row of the cells must differ.
std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> RowNeighbours(const Cells& cells)
{
    // Pairs each entry with the one before it when both lie in the same row. For Block(3, 0, 2)
    // that is four pairs; (2,0) and (0,1) are not paired because the row changes. Starting at 1
    // makes an empty or one-cell list give no pairs.
    std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> pairs;
    for (size_t i = 1; i < cells.size(); ++i)
        if (cells[i].second == cells[i - 1].second)
            pairs.push_back({cells[i - 1], cells[i]});
    return pairs;
}

// Builds the common case, a sheet keyed by its first pixel. The cell list is moved into the result
// first, so the neighbour pairs are taken from s.cells and no longer from the parameter.
SheetCase Grid(const std::string& file, SheetGrid g, bool half, Cells cells, bool neighboursDiffer = true)
{
    SheetCase s{file, g, half, Keying::FIRST_PIXEL, std::move(cells), {}};
    if (neighboursDiffer)
        s.differ = RowNeighbours(s.cells);
    return s;
}

// Most sheets here come in two scales, so the loop body runs once for each; the two 2D symbol
// sheets after it exist in one size each and are added once. What a list leaves out is not checked
// for art.
std::vector<SheetCase> MapSheets()
{
    std::vector<SheetCase> sheets;
    for (bool half : {false, true}) {
        const std::string size = half ? "50.bmp" : "100.bmp";
        const std::string map = MAP_FOLDER;
        for (const char* set : {"Normal", "Soft", "Mud", "Snow"}) {
            SheetCase g2 = Grid(map + "2D" + set + size, GROUND_2D, half, Block(12, 0, 15));
            // RowNeighbours compares along rows only, so the step from one row to the next needs
            // its own pairs, taken in column 0.
            for (int r = 0; r + 1 < ELEVATION_ROWS; ++r)
                g2.differ.push_back({{0, r}, {0, r + 1}}); // one shade step per elevation index
            sheets.push_back(g2);
            // Sixteen full rows, then a single cell of the impassible row and the full beach row;
            // the other columns of the impassible row may stay empty.
            Cells g3 = Block(6, 0, 16);
            g3.push_back({0, ROW3D_IMPASSIBLE});
            for (const auto& c : Block(6, ROW3D_BEACH, 1))
                g3.push_back(c);
            sheets.push_back(Grid(map + "3D" + set + size, GROUND_3D, half, g3));
        }
        Cells features = Block(6, 0, 28);
        // Rows 11 and 20 are not required to hold art, and the impassible row needs it in column 0
        // only. This happens before the sheet is built, so the neighbour pairs are made from the
        // remaining cells.
        std::erase_if(features, [](std::pair<int, int> c) {
            return c.second == 11 || c.second == 20 || (c.second == ROW2D_IMPASSIBLE && c.first > 0);
        });
        sheets.push_back(Grid(map + "2DFeatures" + size, FEATURES_2D, half, features));
        // The rows fall into three groups by how many columns they fill: 7, 3 and 6. Asking for 7
        // in a bridge row, for example, would report empty cells as missing art.
        Cells sides;
        for (int row : {HEXROW_STREAM, HEXROW_RIVER, HEXROW_GULLY, HEXROW_CANAL, HEXROW_DUNES, HEXROW_DITCH})
            for (int c = 0; c < 7; ++c)
                sides.push_back({c, row});
        for (int row : {HEXROW_LT_BRIDGE, HEXROW_MED_BRIDGE, HEXROW_HVY_BRIDGE, HEXROW_FORD})
            for (int c = 0; c < 3; ++c)
                sides.push_back({c, row});
        for (int row : {HEXROW_CLIFF, HEXROW_EMBANK, HEXROW_DIKE, HEXROW_ESCARP})
            for (int c = 0; c < 6; ++c)
                sides.push_back({c, row});
        sheets.push_back(Grid(map + "2DHexSides" + size, HEXSIDES_2D, half, sides));
        sheets.push_back(Grid(map + "2DFords" + size, FORDS_2D, half, Block(3, 0, 1)));
        // One cell per road pattern, laid out 6 to a row: pattern 7 is column 1, row 1. The same
        // list serves the 2D and the 3D sheets.
        std::vector<int> places;
        for (int p = 0; p < ROAD_PATTERN_COUNT; ++p)
            places.push_back(p);
        for (const char* road : {"Trails", "Secondary", "Primary", "Rails", "Damage"}) {
            sheets.push_back(Grid(map + "2D" + road + size, ROADS_2D, half, Indexes(places, 6)));
            sheets.push_back(Grid(map + "3D" + road + size, ROADS_3D, half, Indexes(places, 6)));
        }
        sheets.push_back(Grid(map + "3DWater" + size, WATER_3D, half, Block(6, 0, 1)));
        Cells f3 = Block(6, 0, 16);
        // The fortification row is filled only up to the obstacles column; the cells after it are
        // dropped.
        std::erase_if(f3, [](std::pair<int, int> c) { return c.second == ROW3D_FORTIFICATION && c.first > FORT3D_OBSTACLES; });
        sheets.push_back(Grid(map + "3DFeatures" + size, FEATURES_3D, half, f3));
        sheets.push_back(Grid(map + "3DTrees" + size, TREES_3D, half, Block(6, 0, 9)));
        sheets.push_back(Grid(map + "3DTreesSnow" + size, TREES_3D, half, Block(6, 0, 9)));
        for (const char* line : {"Streams", "Rivers", "Canals", "Gullies", "SandDunes"}) {
            SheetCase s = Grid(map + "3D" + line + size, SEGMENTS_3D, half, Block(12, 0, 4));
            for (int c = 0; c < 12; ++c) // a line that goes on past its corner looks unlike one that ends there
                s.differ.push_back({{c, SegmentRow(true, false)}, {c, SegmentRow(false, false)}});
            sheets.push_back(s);
        }
        sheets.push_back(Grid(map + "3DWalls" + size, WALLS_3D, half, Block(6, 0, 3)));
        sheets.push_back(Grid(map + "3DDrops" + size, DROPS_3D, half, Block(6, 0, 2)));
        sheets.push_back(Grid(map + "3DSmBridges" + size, SM_BRIDGES_3D, half, Block(6, 0, 2)));
        sheets.push_back(Grid(map + "3DLgBridges" + size, LG_BRIDGES_3D, half, Block(6, 0, 2)));

        // These three sheets have a separate grid for the small scale, so the grid is chosen here
        // and half stays false in the case.
        const SheetGrid e = half ? EXPLOSIONS_HALF : EXPLOSIONS;
        sheets.push_back({map + "3DExplosions" + size, e, false, Keying::FIRST_PIXEL, Block(12, EXPLOSION_FIRST_ROW, 9), {}});
        // The pairs are made from the cells already stored in the sheet just added, so this line
        // has to follow its push_back directly.
        sheets.back().differ = RowNeighbours(sheets.back().cells);
        const SheetGrid f = half ? FIRING_HALF : FIRING;
        sheets.push_back({map + "3DFiring" + size, f, false, Keying::FIRST_PIXEL, Block(7, 0, 6), {}});
        sheets.back().differ = RowNeighbours(sheets.back().cells);
        const SheetGrid c = half ? COUNTERS_3D_HALF : COUNTERS_3D;
        sheets.push_back({map + "3DCounters" + size, c, false, Keying::FIRST_PIXEL, Block(1, 0, 1), {}});

        // The 3D marker and figure sheet.
        std::vector<int> cells = {MARK3D_BASE, MARK3D_HIGHLIGHT, MARK3D_MINES_3, MARK3D_MINES_2, MARK3D_MINES_1,
                                  MARK3D_TARGET, MARK3D_BLOCKED_SIGHT, MARK3D_UNIDENTIFIED, MARK3D_UNIDENTIFIED + 1,
                                  MARK3D_CHEMICALS, MARK3D_SUPPLY, MARK3D_SUPPLY + 1, MARK3D_AIR_DEFENCE,
                                  MARK3D_AIR_DEFENCE + 1, MARK3D_VACATED};
        // Trails and unit bridges take six consecutive indexes each, one per direction.
        for (int d = 0; d < 6; ++d) {
            cells.push_back(MARK3D_TRAIL + d);
            cells.push_back(MARK3D_UNIT_BRIDGE + d);
        }
        SheetCase s3{map + (half ? "3DSymbols50.bmp" : "3DSymbols100.bmp"), half ? SYMBOLS_3D_HALF : SYMBOLS_3D, false,
                     Keying::FIRST_PIXEL, {}, {}};
        for (int row = 0; row < FIGURE_ROWS; ++row) {
            // The row has no figures; without the skip its empty cells would be reported as blank.
            if (row == FIGURE_UNUSED_ROW)
                continue;
            for (int facing = 0; facing < 6; ++facing) {
                // Each figure row takes 12 indexes, of which the first six from the side's base
                // are its facings: row 2, facing 3 is the base plus 27.
                const int side1 = FIGURE_BASE_SIDE_1 + 12 * row + facing, side0 = FIGURE_BASE_SIDE_0 + 12 * row + facing;
                cells.push_back(side1);
                cells.push_back(side0);
                // The sides must be told apart in every facing. Turning is checked on side 0
                // alone, each facing against the one before it, so facing 0 has no partner.
                s3.differ.push_back({At(side1), At(side0)});
                if (facing > 0)
                    s3.differ.push_back({At(side0 - 1), At(side0)});
            }
        }
        for (int d = 1; d < 6; ++d)
            s3.differ.push_back({At(MARK3D_TRAIL + d - 1), At(MARK3D_TRAIL + d)});
        s3.differ.push_back({At(MARK3D_MINES_3), At(MARK3D_MINES_1)});
        // Has to come after the loops, since they add to the index list. No neighbour pairs are
        // made for this sheet; only those listed above must differ.
        s3.cells = Indexes(cells);
        sheets.push_back(s3);
    }

    // The 2D marker and symbol sheets.
    std::vector<int> large;
    for (int i = 0; i < 36; ++i)
        large.push_back(i);
    // Picture numbers, not sheet indexes: the loop below adds the base of the large sheet. The
    // numbers have gaps, so they are spelled out after the first run of 0 to 59.
    std::vector<int> pictures;
    for (int i = 0; i <= 59; ++i)
        pictures.push_back(i);
    for (int i : {103, 104, 156, 157, 158, 159, 160, 161, 162, 163})
        pictures.push_back(i);
    for (int p : pictures)
        large.push_back(SYMBOL_BASE_LARGE + p);
    // Some of these indexes can also be in the list already; a cell listed twice is only checked
    // twice.
    for (int i = 0; i < ICON_PICTURES; ++i) {
        large.push_back(ICON_BASE_SIDE_1 + i);
        large.push_back(ICON_BASE_SIDE_0 + i);
    }
    for (int i : std::initializer_list<int>{MARK2D_VACATED, MARK2D_AIR_DEFENCE, MARK2D_AIR_DEFENCE + 1, MARK2D_CHEMICALS, MARK2D_DECEPTION,
                  MARK2D_DECEPTION + 1})
        large.push_back(i);
    SheetCase lg{std::string(MAP_FOLDER) + "2DSymbolsLg.bmp", SYMBOLS_2D_LARGE, false, Keying::FIRST_PIXEL, Indexes(large), {}};
    // Starts at 1 because each direction is compared with the one before it, which gives five
    // pairs for six directions.
    for (int d = 1; d < 6; ++d) {
        lg.differ.push_back({At(MARK2D_TRAIL + d - 1), At(MARK2D_TRAIL + d)});
        lg.differ.push_back({At(MARK2D_UNIT_BRIDGE + d - 1), At(MARK2D_UNIT_BRIDGE + d)});
    }
    lg.differ.push_back({At(MARK2D_MINES_1), At(MARK2D_MINES_2)});
    lg.differ.push_back({At(MARK2D_MINES_2), At(MARK2D_MINES_3)});
    lg.differ.push_back({At(MARK2D_SUPPLY_SIDE_0), At(MARK2D_SUPPLY_SIDE_1)});
    // An icon should differ between the sides. The two exceptions are side 1 icons whose cells are
    // also those of pictures 103 and 104, and no difference is asked of them.
    for (int i = 0; i < ICON_PICTURES; ++i)
        if (ICON_BASE_SIDE_1 + i != SYMBOL_BASE_LARGE + 103 && ICON_BASE_SIDE_1 + i != SYMBOL_BASE_LARGE + 104)
            lg.differ.push_back({At(ICON_BASE_SIDE_1 + i), At(ICON_BASE_SIDE_0 + i)});
    // Ten pairs, from pictures 0 and 1 up to 9 and 10, so two neighbouring echelons cannot share a
    // symbol.
    for (int p = 1; p <= 10; ++p) // headquarters by echelon
        lg.differ.push_back({At(SYMBOL_BASE_LARGE + p - 1), At(SYMBOL_BASE_LARGE + p)});
    sheets.push_back(lg);

    std::vector<int> small;
    for (int i = 0; i < 24; ++i)
        small.push_back(i);
    small.push_back(MARK2D_BLOCKED_SIGHT);
    // The blocked sight mark was added just above; if its index falls within this run it is not
    // listed again.
    for (int p = 0; p <= 67; ++p)
        if (SYMBOL_BASE_SMALL + p != MARK2D_BLOCKED_SIGHT)
            small.push_back(SYMBOL_BASE_SMALL + p);
    for (int i : std::initializer_list<int>{SYMBOL_BASE_SMALL + 103, SYMBOL_BASE_SMALL + 104, SMALL_REGIMENT_HQ_CELL, MARKSM_AIR_DEFENCE,
                  MARKSM_AIR_DEFENCE + 1, MARKSM_CHEMICALS, MARKSM_DECEPTION, MARKSM_DECEPTION + 1})
        small.push_back(i);
    SheetCase sm{std::string(MAP_FOLDER) + "2DSymbolsSm.bmp", SYMBOLS_2D_SMALL, false, Keying::FIRST_PIXEL, Indexes(small), {}};
    // The regiment headquarters has a cell of its own in the small sheet. It is compared with the
    // blocked sight mark and with picture 6, so a copy of either would be noticed.
    sm.differ.push_back({At(MARK2D_BLOCKED_SIGHT), At(SMALL_REGIMENT_HQ_CELL)});
    sm.differ.push_back({At(SMALL_REGIMENT_HQ_CELL), At(SYMBOL_BASE_SMALL + 6)});
    sheets.push_back(sm);
    return sheets;
}

// Every nationality has a folder named by its token with the same set of files, so one missing
// file in one folder is reported under its own path.
std::vector<SheetCase> NationSheets()
{
    std::vector<SheetCase> sheets;
    for (int n = 0; n < NATIONALITY_COUNT; ++n) {
        const std::string folder = std::string(GetNationalityToken(n)) + "/";
        // The large and small sheets share one grid and so must have the same size, but the large
        // one uses five cells and the small one four.
        sheets.push_back({folder + "2DSymbolsLg.bmp", NATION_SYMBOLS_2D, false, Keying::FIRST_PIXEL, Block(5, 0, 1), {}});
        sheets.back().differ = RowNeighbours(sheets.back().cells);
        sheets.push_back({folder + "2DSymbolsSm.bmp", NATION_SYMBOLS_2D, false, Keying::FIRST_PIXEL, Block(4, 0, 1), {}});
        sheets.back().differ = RowNeighbours(sheets.back().cells);
        for (bool half : {false, true}) {
            sheets.push_back({folder + (half ? "3DSymbols50.bmp" : "3DSymbols100.bmp"),
                              half ? NATION_SYMBOLS_3D_HALF : NATION_SYMBOLS_3D, false, Keying::FIRST_PIXEL, Block(5, 0, 1), {}});
            sheets.back().differ = RowNeighbours(sheets.back().cells);
            sheets.push_back({folder + (half ? "3DCounters50.bmp" : "3DCounters100.bmp"),
                              half ? COUNTERS_3D_HALF : COUNTERS_3D, false, Keying::FIRST_PIXEL, Block(3, 0, 1), {}});
            sheets.back().differ = RowNeighbours(sheets.back().cells);
        }
        // The unit box is drawn without a mask, so its two cells are tested for distinct colours,
        // and they must not be the same picture.
        sheets.push_back({folder + "Unitbox.bmp", {UNIT_BOX_WIDTH, UNIT_BOX_HEIGHT, 2, 1}, false, Keying::OPAQUE_PICTURE,
                          Block(2, 0, 1), {{{0, 0}, {1, 0}}}});
        sheets.push_back({folder + "Flag.bmp", {FLAG_WIDTH, FLAG_HEIGHT, 1, 1}, false, Keying::WHITE, Block(1, 0, 1), {}});
    }
    return sheets;
}

std::vector<SheetCase> OtherPictures()
{
    // Treats a whole picture as a sheet with one cell. CheckSheet then requires exactly this size
    // and looks for art over the full area.
    auto single = [](std::string file, PictureSize size, Keying keying) {
        return SheetCase{std::move(file), {size.width, size.height, 1, 1}, false, keying, Block(1, 0, 1), {}};
    };
    std::vector<SheetCase> sheets;
    const std::string info = INFO_FOLDER;
    sheets.push_back(single(info + "TerrainV.bmp", INFO_TERRAIN_V, Keying::OPAQUE_PICTURE));
    sheets.push_back(single(info + "TerrainH.bmp", INFO_TERRAIN_H, Keying::OPAQUE_PICTURE));
    sheets.push_back(single(info + "BlankboxV.bmp", INFO_BLANKBOX_V, Keying::OPAQUE_PICTURE));
    sheets.push_back(single(info + "BlankboxH.bmp", INFO_BLANKBOX_H, Keying::OPAQUE_PICTURE));
    sheets.push_back(single(info + "Unitname.bmp", INFO_UNIT_NAME, Keying::OPAQUE_PICTURE));
    sheets.push_back({info + "Unknown.bmp", {UNIT_PICTURE_WIDTH, UNIT_PICTURE_HEIGHT, 2, 1}, false, Keying::FIRST_PIXEL,
                      Block(2, 0, 1), {{{0, 0}, {1, 0}}}});
    for (const char* arrow : {"ShiftUp", "ShiftDown", "ShiftLeft", "ShiftRight"})
        for (const char* state : {"U", "D", "X"}) {
            // The sixth letter tells the direction: "ShiftUp" has U there and "ShiftDown" has D,
            // while L and R mean the horizontal size.
            const bool vertical = arrow[5] == 'U' || arrow[5] == 'D';
            sheets.push_back(single(info + arrow + state + ".bmp", vertical ? INFO_SHIFT_VERTICAL : INFO_SHIFT_HORIZONTAL,
                                    Keying::OPAQUE_PICTURE));
        }
    // The one case that uses left and size: the cells start one pixel in from the left, and the
    // picture's size is given outright instead of being worked out from the grid.
    SheetCase phase{"phasebox.bmp", {PHASE_CELL_WIDTH, PHASE_CELL_HEIGHT, PHASE_COLUMNS, 2}, false, Keying::OPAQUE_PICTURE,
                    Block(PHASE_COLUMNS, 0, 2), {}};
    phase.differ = RowNeighbours(phase.cells);
    phase.left = 1;
    phase.size = PHASE_BOX;
    // Adds the pairs down each column to those along the rows, so the two states of a phase have
    // to look different.
    for (int c = 0; c < PHASE_COLUMNS; ++c)
        phase.differ.push_back({{c, 0}, {c, 1}});
    sheets.push_back(phase);
    for (const char* picture : {"cover.bmp", "avictory.bmp", "xvictory.bmp", "nvictory.bmp"})
        sheets.push_back(single(picture, FULL_SCREEN_PICTURE, Keying::OPAQUE_PICTURE));
    const std::string res = RESOURCE_FOLDER;
    for (const char* bar : {"DayBar.bmp", "NightBar.bmp", "TwilightBar.bmp"})
        sheets.push_back(single(res + bar, DAY_BAR, Keying::OPAQUE_PICTURE));
    sheets.push_back(single(res + "Star.bmp", {FLAG_WIDTH, FLAG_HEIGHT}, Keying::WHITE));
    sheets.push_back(single(res + "ProgramIcon_lg.bmp", {PROGRAM_ICON_LARGE, PROGRAM_ICON_LARGE}, Keying::FIRST_PIXEL));
    sheets.push_back(single(res + "ProgramIcon_sm.bmp", {PROGRAM_ICON_SMALL, PROGRAM_ICON_SMALL}, Keying::FIRST_PIXEL));
    sheets.push_back({res + "Orgs.bmp", {FLAG_WIDTH, FLAG_HEIGHT, ECHELON_IMAGES, 1}, false, Keying::WHITE,
                      Block(ECHELON_IMAGES, 0, 1), {}});
    sheets.back().differ = RowNeighbours(sheets.back().cells);
    // The strips have one row of equal images and differ only in how many. The count fixes the
    // required width, so a strip with an image too few or too many fails on size.
    for (auto [file, images] : {std::pair{"Toolbar1.bmp", TOOLBAR_IMAGES_LARGE}, std::pair{"Toolbar2.bmp", TOOLBAR_IMAGES_MEDIUM},
                                std::pair{"Toolbar3.bmp", TOOLBAR_IMAGES_SMALL},
                                std::pair{"EditorToolbar.bmp", EDITOR_TOOLBAR_IMAGES}}) {
        sheets.push_back({res + file, {TOOLBAR_IMAGE_SIZE, TOOLBAR_IMAGE_SIZE, images, 1}, false, Keying::WHITE,
                          Block(images, 0, 1), {}});
        sheets.back().differ = RowNeighbours(sheets.back().cells);
    }
    sheets.push_back({res + "Players.bmp", {FLAG_WIDTH, FLAG_HEIGHT, PLAYER_IMAGES, 1}, false, Keying::WHITE,
                      Block(PLAYER_IMAGES, 0, 1), {}});
    sheets.back().differ = RowNeighbours(sheets.back().cells);
    return sheets;
}

// The whole sheet must have the grid's size, be 24-bit, carry its key first
// and have art in every used cell.
void CheckSheet(const SheetCase& s)
{
    SCOPED_TRACE(s.file);
    const Bitmap bmp(s.file);
    // A failed ASSERT leaves this function only, so the calling test goes on with the next sheet;
    // without it the checks below would read pixels from a picture that was not loaded.
    ASSERT_FALSE(bmp.IsEmpty()) << "missing or unreadable";
    EXPECT_EQ(bmp.Depth(), 24);
    // Both measures are for the full scale; a half sheet is compared with half of them, so the
    // grid is described once for both files.
    const int w = s.size.width ? s.size.width : SheetWidth(s.grid), h = s.size.height ? s.size.height : SheetHeight(s.grid);
    EXPECT_EQ(bmp.Width(), s.half ? w / 2 : w);
    EXPECT_EQ(bmp.Height(), s.half ? h / 2 : h);
    if (s.keying == Keying::FIRST_PIXEL) {
        EXPECT_EQ(bmp.At(0, 0), KEY) << "the first pixel is not the key colour";
        EXPECT_EQ(bmp.NearKeyPixels(), 0) << "pixels near the key colour would show as a halo";
    }
    for (const auto& cell : s.cells) {
        const Rect r = CellRect(s, cell);
        // An opaque cell may use the key colour as ordinary paint, so it is judged by variety: a
        // plain fill with a border has two colours and still counts as flat.
        if (s.keying == Keying::OPAQUE_PICTURE) {
            EXPECT_GE(bmp.DistinctColours(r), 3) << "cell " << cell.first << "," << cell.second << " is flat";
        } else {
            // Even the smallest mark covers a few pixels of its cell.
            const int least = std::max(4, r.w * r.h / 200);
            EXPECT_GE(bmp.ArtPixels(r, s.keying), least) << "cell " << cell.first << "," << cell.second << " is blank";
        }
    }
    for (const auto& [a, b] : s.differ)
        EXPECT_FALSE(bmp.Same(CellRect(s, a), CellRect(s, b)))
            << "cells " << a.first << "," << a.second << " and " << b.first << "," << b.second << " are the same";
}

TEST(ArtFiles, MapSheetsMatchTheLayout)
{
    for (const SheetCase& s : MapSheets())
        CheckSheet(s);
}

TEST(ArtFiles, NationFoldersMatchTheLayout)
{
    for (const SheetCase& s : NationSheets())
        CheckSheet(s);
}

TEST(ArtFiles, InformationAndFramePicturesMatchTheLayout)
{
    for (const SheetCase& s : OtherPictures())
        CheckSheet(s);
}

TEST(ArtFiles, EveryNationHasItsOwnFlag)
{
    std::vector<std::unique_ptr<Bitmap>> flags;
    // All flags are loaded before comparing, so each file is read once although it takes part in
    // several comparisons.
    for (int n = 0; n < NATIONALITY_COUNT; ++n)
        flags.push_back(std::make_unique<Bitmap>(std::string(GetNationalityToken(n)) + "/Flag.bmp"));
    const Rect whole{0, 0, FLAG_WIDTH, FLAG_HEIGHT};
    for (int a = 0; a < NATIONALITY_COUNT; ++a)
        for (int b = a + 1; b < NATIONALITY_COUNT; ++b) {
            // Compare the two pictures pixel by pixel.
            bool same = true;
            // Bitmap::Same compares two places within one picture, so two files are compared here
            // by hand. The flag in both loop conditions ends the search at the first difference.
            for (int y = 0; y < whole.h && same; ++y)
                for (int x = 0; x < whole.w && same; ++x)
                    same = flags[a]->At(x, y) == flags[b]->At(x, y);
            EXPECT_FALSE(same) << GetNationalityToken(a) << " and " << GetNationalityToken(b) << " share a flag";
        }
}

TEST(ArtFiles, FlagsDrawWhiteAsOffWhiteSoTheMaskKeepsIt)
{
    // Flags are masked on white: a white part drawn pure white would vanish.
    for (int n = 0; n < NATIONALITY_COUNT; ++n) {
        const Bitmap flag(std::string(GetNationalityToken(n)) + "/Flag.bmp");
        // Stricter than the sheet check, which accepts a flag with some art: here every pixel must
        // survive the mask. A single pixel of 255, 255, 255 fails, while 254, 255, 255 passes.
        EXPECT_EQ(flag.ArtPixels({0, 0, FLAG_WIDTH, FLAG_HEIGHT}, Keying::WHITE), FLAG_WIDTH * FLAG_HEIGHT)
            << GetNationalityToken(n);
    }
}

// The image of each command in a toolbar strip, by its button table.
template <int N>
std::vector<std::pair<int, Rect>> ToolbarImages(const int (&buttons)[N])
{
    // A 0 in the table takes no image, so a position is the number of commands before it, not the
    // place in the table: {5, 0, 7} puts command 5 at x = 0 and command 7 one image width further.
    std::vector<std::pair<int, Rect>> images;
    for (int command : buttons)
        if (command != 0)
            images.push_back({command, {int(images.size()) * TOOLBAR_IMAGE_SIZE, 0, TOOLBAR_IMAGE_SIZE, TOOLBAR_IMAGE_SIZE}});
    return images;
}

TEST(ArtFiles, EveryToolbarLayoutShowsACommandAsTheCompleteToolbarDoes)
{
    const std::string res = RESOURCE_FOLDER;
    const Bitmap complete(res + "Toolbar1.bmp");
    ASSERT_FALSE(complete.IsEmpty());
    // Where each command's image lies in the complete strip. The other strips order their commands
    // differently or leave some out, so images are matched by command and not by position.
    std::map<int, Rect> reference;
    for (const auto& [command, rect] : ToolbarImages(TOOLBAR_BUTTONS_LARGE))
        reference[command] = rect;
    const auto check = [&](const std::string& file, const std::vector<std::pair<int, Rect>>& images) {
        SCOPED_TRACE(file);
        const Bitmap strip(res + file);
        ASSERT_FALSE(strip.IsEmpty());
        for (const auto& [command, rect] : images) {
            // Ends the check of this strip when the complete toolbar lacks the command. It has to
            // come before the lookup below, because operator[] would add an empty rectangle for an
            // unknown command.
            ASSERT_TRUE(reference.count(command)) << command;
            const Rect r = reference[command];
            bool same = true;
            for (int y = 0; y < rect.h && same; ++y)
                for (int x = 0; x < rect.w && same; ++x)
                    same = strip.At(rect.x + x, rect.y + y) == complete.At(r.x + x, r.y + y);
            EXPECT_TRUE(same) << "command " << command;
        }
    };
    check("Toolbar2.bmp", ToolbarImages(TOOLBAR_BUTTONS_MEDIUM));
    check("Toolbar3.bmp", ToolbarImages(TOOLBAR_BUTTONS_SMALL));
    // The editor's New, Open and Save are the game's.
    std::vector<std::pair<int, Rect>> editorFiles = ToolbarImages(EDITOR_TOOLBAR_BUTTONS);
    // Cuts the list to its first three commands, so the table must begin with them; the editor's
    // other images are not compared with the game's strip.
    editorFiles.resize(3);
    check("EditorToolbar.bmp", editorFiles);
}

// The picture file of a component, by the lookup's own substitutions.
std::string PictureFile(int nationality, const std::string& component)
{
    return std::string(GetNationalityToken(nationality)) + "/" + UNITS_FOLDER + UnitPictureFileName(component) + ".bmp";
}

// Walks the tree depth first and gathers its units. A node that is not a unit is taken to be an
// organization without a further check, so another kind of node would need a case of its own
// before the cast.
void CollectUnits(const CObNode* node, std::vector<const CObUnit*>& units)
{
    if (const CObUnit* unit = node->AsUnit()) {
        units.push_back(unit);
        return;
    }
    for (const CObNode* child : static_cast<const CObOrganization*>(node)->m_children)
        CollectUnits(child, units);
}

TEST(ArtFiles, EveryUnitOfTheShippedOrderOfBattleHasItsPicture)
{
    std::ifstream in("Marrach.oob");
    ASSERT_TRUE(in) << "the shipped order of battle is not in the run folder";
    COrderOfBattle oob;
    ASSERT_TRUE(oob.Read(in));
    // Points into the tree that oob holds, so oob has to outlive the list.
    std::vector<const CObUnit*> units;
    for (const CObNode* node : oob.m_nodes)
        CollectUnits(node, units);
    // With no units the loop below would check nothing and the test would pass.
    ASSERT_FALSE(units.empty());
    for (const CObUnit* unit : units) {
        // The file depends on nationality and component, so units that share both lead to the same
        // picture, which is then simply checked again.
        const std::string file = PictureFile(unit->m_nationality, unit->m_component.GetText());
        SCOPED_TRACE(file);
        const Bitmap picture(file);
        // Ends the whole test at the first picture that cannot be read, unlike the EXPECT lines
        // below, which report and go on to the next unit.
        ASSERT_FALSE(picture.IsEmpty()) << "missing or unreadable";
        EXPECT_EQ(picture.Width(), UNIT_PICTURE_WIDTH);
        EXPECT_EQ(picture.Height(), UNIT_PICTURE_HEIGHT);
        EXPECT_EQ(picture.At(0, 0), KEY);
        // At least one pixel in twenty must differ from the key, a much higher bar than for sheet
        // cells, as the unit is meant to fill its picture.
        EXPECT_GE(picture.ArtPixels({0, 0, UNIT_PICTURE_WIDTH, UNIT_PICTURE_HEIGHT}, Keying::FIRST_PIXEL),
                  UNIT_PICTURE_WIDTH * UNIT_PICTURE_HEIGHT / 20);
    }
}

} // namespace
