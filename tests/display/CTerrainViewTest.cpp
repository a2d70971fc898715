/*
 * Checks map drawing in four view modes by reading pixels from two buffers: the terrain, and the
 * composition, which copies the terrain and adds the hot spot, labels and other layers. Most tests
 * search the loaded map for a suitable hex, bring it into view with ShowHex and compare what was
 * drawn with a pixel taken from the bitmap sheets or with an earlier picture. Window coordinates
 * become buffer coordinates by subtracting GetBufferOffset. Tests that count repaints use a view
 * class that overrides DrawRect.
 */
#include "ArtLayout.h"
#include "CBitmapSurface.h"
#include "CSurfaceDC.h"
#include "MapWindowFixture.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {
constexpr ColourRef kRed = MakeColour(255, 0, 0);
constexpr ColourRef kWhite = MakeColour(255, 255, 255);
constexpr EViewMode kModes[] = {VIEW_3D_NORMAL, VIEW_2D_NORMAL, VIEW_2D_ZOOM_OUT, VIEW_3D_ZOOM_OUT};

// Zoomed-out modes draw from the half-size sheets, so this result also selects the sheet, cell
// size and cell position in CellPixel.
bool IsHalf(EViewMode mode)
{
    return mode == VIEW_2D_ZOOM_OUT || mode == VIEW_3D_ZOOM_OUT;
}

struct CHex {
    int x;
    int y;
};

bool HasNoHexsides(const CHexMap& map, int x, int y)
{
    for (int layer = 0; layer < HEXSIDE_LAYER_COUNT; ++layer)
        if (!map.GetHexsides(x, y, layer).IsEmpty())
            return false;
    return true;
}

// A hex away from the edges whose six neighbours are all like it: clear
// ground of one elevation with no hexside features.
std::optional<CHex> FindPlainHex(const CHexMap& map, int fromX, int fromY)
{
    for (int x = fromX; x < map.GetWidth() - 1; ++x) {
        // The lower bound on y applies to every column and not only to the first, so hexes above
        // fromY are never considered.
        for (int y = std::max(1, fromY); y < map.GetHeight() - 1; ++y) {
            bool plain = map.GetTerrain(x, y) == KIND_CLEAR && HasNoHexsides(map, x, y);
            for (int d = 0; plain && d < 6; ++d) {
                int nx = 0;
                int ny = 0;
                // GetNeighbour has to come first because it fills nx and ny, which the remaining
                // checks read.
                plain = map.GetNeighbour(DirectionFromIndex(d), x, y, nx, ny) && map.GetTerrain(nx, ny) == KIND_CLEAR &&
                        HasNoHexsides(map, nx, ny) &&
                        map.GetElevationIndex(nx, ny) == map.GetElevationIndex(x, y);
            }
            if (plain)
                return CHex{x, y};
        }
    }
    return std::nullopt;
}

// Scans column by column and returns the first match, so one map gives the same hex on every run.
// The outermost columns and rows are skipped. A test can also record details of the match through
// its captures, since the scan stops there.
std::optional<CHex> FindHex(const CHexMap& map, const std::function<bool(int, int)>& test)
{
    for (int x = 1; x < map.GetWidth() - 1; ++x)
        for (int y = 1; y < map.GetHeight() - 1; ++y)
            if (test(x, y))
                return CHex{x, y};
    return std::nullopt;
}

// Brings a hex near the top left of the window in a view mode.
void ShowHex(CMapView& view, EViewMode mode, CHex hex)
{
    // The mode goes first because the pitches and scroll limits depend on it, and the scroll
    // position is counted in hexes of that mode.
    view.SetViewMode(mode, 0, 0);
    // Two columns and rows are left before the hex so that its neighbours are visible too. Near
    // the edge the position stops at zero: hex (1, 5) scrolls to (0, 3).
    view.ScrollToCell(std::max(0, hex.x - 2), std::max(0, hex.y - 2));
    view.RedrawAll();
}

// The pixel of a sheet cell that a centred cell puts at (dx, dy) from the
// point it is centred on, in the sheet size of the view mode.
ColourRef CellPixel(const CMapView& view, ETerrainSheet sheet, const art::SheetGrid& grid, int column, int row,
                    int dx, int dy, bool half)
{
    // The half size is a separate bitmap with its own cell positions, so left and top come from
    // the half helpers and not from halving the full-size ones.
    const CBitmapSurface* surface = view.GetSheets().Get(sheet, half);
    const int width = half ? grid.cellWidth / 2 : grid.cellWidth;
    const int height = half ? grid.cellHeight / 2 : grid.cellHeight;
    const int left = half ? art::HalfCellX(grid, column) : art::CellX(grid, column);
    const int top = half ? art::HalfCellY(grid, row) : art::CellY(grid, row);
    return ColourOf(surface->GetSurface()->GetPixel(left + width / 2 + dx, top + height / 2 + dy));
}

// Sheet pixels of this colour are not drawn and let the layer below show through, so they cannot
// serve as an expected colour.
constexpr ColourRef kKey = MakeColour(art::KEY_RED, art::KEY_GREEN, art::KEY_BLUE);

// Where two pictures of one size differ: the count and the bounds; empty
// when they are the same.
std::string DifferingPixels(const QImage& a, const QImage& b)
{
    int count = 0;
    // The bounds start inside out, so the first differing pixel sets all four sides.
    CPixelRect bounds{a.width(), a.height(), -1, -1};
    // Only the size of the first picture is used, so the second must be at least as large.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ++count;
                bounds = {std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x + 1),
                          std::max(bounds.bottom, y + 1)};
            }
    if (count == 0)
        return "";
    // Right and bottom are one past the last difference. A single differing pixel at (5, 7) reads
    // "1 pixels in (5,7)-(6,8)".
    return std::to_string(count) + " pixels in (" + std::to_string(bounds.left) + "," + std::to_string(bounds.top) +
           ")-(" + std::to_string(bounds.right) + "," + std::to_string(bounds.bottom) + ")";
}

// Runs the event loop (timers included) for about the given time.
void ProcessEventsFor(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    // processEvents returns once nothing is pending, which may be long before the time is up, so
    // it is repeated until the clock has run.
    while (clock.elapsed() < milliseconds)
        QApplication::processEvents(QEventLoop::AllEvents, milliseconds);
}
}

TEST(CTerrainView, CellVariantIsTheFixedHexFormula)
{
    // All five cases fit ((y + 1) * (18 + 11x + 5y) + (7x + 10) * (x + 1)) mod n. For (2, 3) with
    // n = 12 that is 220 + 72 = 292, and 292 mod 12 = 4. The same position and n must always give
    // the same cell, or partial redraws would not match their surroundings.
    struct Case {
        int x, y, n, variant;
    } const cases[] = {
        {0, 0, 12, 4},  // 1 * 18 + 10 * 1 = 28
        {1, 0, 6, 3},   // 1 * 29 + 17 * 2 = 63
        {2, 3, 12, 4},  // 4 * 55 + 24 * 3 = 292
        {5, 7, 3, 0},   // 8 * 108 + 45 * 6 = 1134
        {59, 44, 6, 3}, // 45 * 887 + 423 * 60 = 65295
    };
    for (const Case& c : cases)
        EXPECT_EQ(CTerrainView::GetCellVariant(c.x, c.y, c.n), c.variant) << c.x << "," << c.y;
}

TEST(CTerrainView, CompassTextFollowsTheOrientation)
{
    // The first argument turns the compass and the second picks one of the six hex directions: at
    // direction 0, orientation 0 reads N and orientation 4 reads S. The pair (7, 5) is the last
    // one inside the table.
    EXPECT_STREQ(CTerrainView::GetCompassText(0, 0), "N");
    EXPECT_STREQ(CTerrainView::GetCompassText(0, 5), "NW");
    EXPECT_STREQ(CTerrainView::GetCompassText(2, 3), "W");
    EXPECT_STREQ(CTerrainView::GetCompassText(4, 0), "S");
    EXPECT_STREQ(CTerrainView::GetCompassText(7, 0), "NW");
    EXPECT_STREQ(CTerrainView::GetCompassText(7, 5), "SW");
    // Outside the table nothing is written.
    EXPECT_STREQ(CTerrainView::GetCompassText(8, 0), "");
    EXPECT_STREQ(CTerrainView::GetCompassText(-1, 0), "");
    EXPECT_STREQ(CTerrainView::GetCompassText(0, 6), "");
}

TEST(CTerrainSheets, FileNamesFollowSizeAndGroundCondition)
{
    // Ground and tree names follow the condition, and frozen shares the snow pictures. The feature
    // sheet keeps its name even in mud. The 2D symbols end in Lg and Sm where the others use 100
    // and 50, and the condition number 9 falls back to normal ground.
    struct Case {
        ETerrainSheet sheet;
        bool half;
        int condition;
        const char* name;
    } const cases[] = {
        {SHEET_2D_FEATURES, false, CONDITION_MUD, "Map/2DFeatures100.bmp"},
        {SHEET_3D_SAND_DUNES, true, CONDITION_NORMAL, "Map/3DSandDunes50.bmp"},
        {SHEET_2D_SYMBOLS, false, CONDITION_NORMAL, "Map/2DSymbolsLg.bmp"},
        {SHEET_2D_SYMBOLS, true, CONDITION_NORMAL, "Map/2DSymbolsSm.bmp"},
        {SHEET_3D_SYMBOLS, true, CONDITION_NORMAL, "Map/3DSymbols50.bmp"},
        {SHEET_2D_GROUND, false, CONDITION_NORMAL, "Map/2DNormal100.bmp"},
        {SHEET_2D_GROUND, true, CONDITION_SOFT, "Map/2DSoft50.bmp"},
        {SHEET_3D_GROUND, false, CONDITION_MUD, "Map/3DMud100.bmp"},
        {SHEET_3D_GROUND, true, CONDITION_SNOW, "Map/3DSnow50.bmp"},
        {SHEET_2D_GROUND, false, CONDITION_FROZEN, "Map/2DSnow100.bmp"},
        {SHEET_3D_TREES, false, CONDITION_MUD, "Map/3DTrees100.bmp"},
        {SHEET_3D_TREES, true, CONDITION_FROZEN, "Map/3DTreesSnow50.bmp"},
        {SHEET_2D_GROUND, false, 9, "Map/2DNormal100.bmp"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CTerrainSheets::GetFileName(c.sheet, c.half, c.condition), c.name);
}

TEST(CTerrainView, NothingIsDrawnBeforeTheFirstLayout)
{
    CMapWindowFixture<> window(320, 240, false);
    ASSERT_TRUE(window.IsMapRead());
    // Both redraw calls must return without painting while the view has no layout.
    window.View().RedrawAll();
    window.View().RedrawHex(3, 3);
    const QImage terrain = window.TerrainImage();
    const QImage composition = window.CompositionImage();
    // The buffers start out white, so any other colour shows that something was painted. Sampling
    // every seventh pixel each way covers the whole picture with few reads.
    for (int y = 0; y < 240; y += 7)
        for (int x = 0; x < 320; x += 7) {
            ASSERT_EQ(ColourOf(terrain.pixel(x, y)), kWhite) << x << "," << y;
            ASSERT_EQ(ColourOf(composition.pixel(x, y)), kWhite) << x << "," << y;
        }
}

TEST(CTerrainView, GroundCellLiesAtTheHexCentreInEveryView)
{
    CMapWindowFixture<> window;
    ASSERT_TRUE(window.IsMapRead());
    const std::optional<CHex> hex = FindPlainHex(window.Map(), 4, 4);
    ASSERT_TRUE(hex);
    CMapView& view = window.View();
    view.ShowHexOutlines(false);
    for (const EViewMode mode : kModes) {
        SCOPED_TRACE(mode);
        ShowHex(view, mode, *hex);
        const bool half = IsHalf(mode);
        // The elevation picks the row of the ground sheet, while the position formula picks the
        // column among the variants.
        const int elevation = window.Map().GetElevationIndex(hex->x, hex->y);
        const int cx = view.GetHexCentreX(hex->x, hex->y);
        const int cy = view.GetHexCentreY(hex->x, hex->y);
        ColourRef expected = 0;
        if (Is3DView(mode)) {
            // The cell is centred below the hex centre by this drop, so the pixel at the hex
            // centre lies that far above the middle of the cell, hence the minus sign. 3D has a
            // separate drop for half size, while 2D uses one value for both sizes.
            const int drop = half ? art::GROUND_3D_DROP_HALF : art::GROUND_3D_DROP;
            expected = CellPixel(view, SHEET_3D_GROUND, art::GROUND_3D,
                                 CTerrainView::GetCellVariant(hex->x, hex->y, art::GROUND_3D_VARIANTS), elevation, 0,
                                 -drop, half);
        } else {
            expected = CellPixel(view, SHEET_2D_GROUND, art::GROUND_2D,
                                 CTerrainView::GetCellVariant(hex->x, hex->y, art::GROUND_2D_VARIANTS), elevation, 0,
                                 -art::GROUND_2D_DROP, half);
        }
        // A key pixel here would mean the ground cell leaves the hex centre uncovered, and the
        // comparison below would say nothing about its position.
        ASSERT_NE(expected, kKey);
        EXPECT_EQ(window.TerrainAt(cx, cy), expected);
    }
}

TEST(CTerrainView, RiverSideIsDrawnOnBothHexes)
{
    CMapWindowFixture<> window;
    ASSERT_TRUE(window.IsMapRead());
    CHexMap& map = window.Map();
    // A river side between two land hexes of one height.
    int direction = 0;
    CHex other{};
    const std::optional<CHex> hex = FindHex(map, [&](int x, int y) {
        for (int index = 0; index < 6; ++index) {
            const CHexDirection d = DirectionFromIndex(index);
            int nx = 0;
            int ny = 0;
            if (map.GetHexsides(x, y, HEXSIDE_RIVER).Contains(d.GetValue()) && map.GetNeighbour(d, x, y, nx, ny) &&
                map.GetTerrain(x, y) != KIND_WATER && map.GetTerrain(nx, ny) != KIND_WATER &&
                map.GetElevationIndex(x, y) == map.GetElevationIndex(nx, ny)) {
                // FindHex returns only the hex, so the side and the neighbour leave the lambda
                // through captured variables.
                direction = d.GetValue();
                other = {nx, ny};
                return true;
            }
        }
        return false;
    });
    ASSERT_TRUE(hex);
    const int opposite = CHexDirection(direction).Opposite().GetValue();
    // The map stores a river side on both hexes, under opposite directions. The test relies on
    // this when it removes and restores the river.
    ASSERT_TRUE(map.GetHexsides(other.x, other.y, HEXSIDE_RIVER).Contains(opposite));
    CMapView& view = window.View();
    view.ShowHexOutlines(false);
    for (const EViewMode mode : kModes) {
        SCOPED_TRACE(mode);
        ShowHex(view, mode, *hex);
        const QImage withRiver = window.TerrainImage();
        // Both entries have to go, since a leftover one would still draw its half of the river in
        // the second picture.
        map.GetCell(hex->x, hex->y).hexsides[HEXSIDE_RIVER].Remove(direction);
        map.GetCell(other.x, other.y).hexsides[HEXSIDE_RIVER].Remove(opposite);
        view.RedrawAll();
        const QImage without = window.TerrainImage();
        // The river is put back so that the next mode again starts with it. No redraw is needed
        // here because ShowHex redraws everything.
        map.GetCell(hex->x, hex->y).hexsides[HEXSIDE_RIVER].Add(direction);
        map.GetCell(other.x, other.y).hexsides[HEXSIDE_RIVER].Add(opposite);

        // Along the line between the two centres: the river shows on the
        // half nearer each hex.
        const CPixelPoint offset = view.GetBufferOffset();
        // Pictures are indexed from the corner of the buffer, so window coordinates have to be
        // shifted by the buffer offset.
        const CPixelPoint a{view.GetHexCentreX(hex->x, hex->y) - offset.x,
                            view.GetHexCentreY(hex->x, hex->y) - offset.y};
        const CPixelPoint b{view.GetHexCentreX(other.x, other.y) - offset.x,
                            view.GetHexCentreY(other.x, other.y) - offset.y};
        // The line between the centres is sampled at steps 1 to 39. Steps below 20 count for the
        // first hex and the rest for its neighbour.
        constexpr int kSteps = 40;
        int changedNearA = 0;
        int changedNearB = 0;
        for (int step = 1; step < kSteps; ++step) {
            const int px = a.x + (b.x - a.x) * step / kSteps;
            const int py = a.y + (b.y - a.y) * step / kSteps;
            // The 5 by 5 patches of neighbouring steps can overlap and count a pixel twice, so
            // only zero or non-zero is meaningful.
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    if (withRiver.pixel(px + dx, py + dy) != without.pixel(px + dx, py + dy))
                        ++(step < kSteps / 2 ? changedNearA : changedNearB);
        }
        EXPECT_GT(changedNearA, 0);
        EXPECT_GT(changedNearB, 0);
    }
}

TEST(CTerrainView, RoadTakesTheCellOfItsDirectionPattern)
{
    CMapWindowFixture<> window;
    ASSERT_TRUE(window.IsMapRead());
    const CHexMap& map = window.Map();
    // Clear ground with a primary road and nothing else on its sides, and no
    // crossings around it.
    const std::optional<CHex> hex = FindHex(map, [&](int x, int y) {
        if (map.GetTerrain(x, y) != KIND_CLEAR || map.GetHexsides(x, y, HEXSIDE_PRIMARY).IsEmpty())
            return false;
        // Any other hexside feature could be drawn over the road or beside it and change the
        // pixels compared below.
        for (int layer = 0; layer < HEXSIDE_LAYER_COUNT; ++layer)
            if (layer != HEXSIDE_PRIMARY && !map.GetHexsides(x, y, layer).IsEmpty())
                return false;
        return true;
    });
    ASSERT_TRUE(hex);
    // The set of road directions becomes a cell number, six cells to a row: place 8 is column 2,
    // row 1. A negative number means the pattern has no cell.
    const int place = art::RoadPatternPlace(map.GetHexsides(hex->x, hex->y, HEXSIDE_PRIMARY).GetValue());
    ASSERT_GE(place, 0);
    CMapView& view = window.View();
    view.ShowHexOutlines(false);
    for (const EViewMode mode : kModes) {
        SCOPED_TRACE(mode);
        ShowHex(view, mode, *hex);
        const bool half = IsHalf(mode);
        const bool threeD = Is3DView(mode);
        const int cx = view.GetHexCentreX(hex->x, hex->y);
        const int cy = view.GetHexCentreY(hex->x, hex->y);
        // The middle of the cell, where no neighbour's cell reaches.
        const int reach = half ? 3 : 6;
        int roadPixels = 0;
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                const ColourRef road = CellPixel(view, threeD ? SHEET_3D_PRIMARY : SHEET_2D_PRIMARY,
                                                 threeD ? art::ROADS_3D : art::ROADS_2D, place % 6, place / 6, dx,
                                                 dy, half);
                // The ground shows through at a key pixel, so the road sheet cannot tell what
                // colour to expect there.
                if (road == kKey)
                    continue;
                ++roadPixels;
                EXPECT_EQ(window.TerrainAt(cx + dx, cy + dy), road) << dx << "," << dy;
            }
        }
        // Without this the test would pass with nothing compared if the middle of the cell held
        // only key pixels.
        EXPECT_GT(roadPixels, 0);
    }
}

TEST(CTerrainView, HotSpotOutlineIsRedOnTheCompositionOnly)
{
    CMapWindowFixture<> window;
    ASSERT_TRUE(window.IsMapRead());
    const std::optional<CHex> hex = FindPlainHex(window.Map(), 4, 4);
    ASSERT_TRUE(hex);
    CMapView& view = window.View();
    for (const EViewMode mode : kModes) {
        SCOPED_TRACE(mode);
        ShowHex(view, mode, *hex);
        // Moving the hot spot must leave the blink in its visible phase; in the other phase there
        // would be no outline to find.
        view.MoveHotSpot(hex->x, hex->y);
        ASSERT_TRUE(view.IsBlinkPhaseOn());
        const CHexOutline inset = view.GetInsetHexOutline(hex->x, hex->y);
        ASSERT_GE(inset.count, 5);
        // The middle of the outline's first edge (the top).
        const int mx = (inset.points[0].x + inset.points[1].x) / 2;
        const int my = inset.points[0].y;
        EXPECT_EQ(window.CompositionAt(mx, my), kRed);
        // The composition is rebuilt from the terrain, so an outline that reached the terrain
        // buffer could not be taken away again when the hot spot blinks or moves.
        EXPECT_NE(window.TerrainAt(mx, my), kRed);
    }
}

namespace {
constexpr ColourRef kCover = MakeColour(0, 0, 200);

// A top layer that covers everything the terrain layer copied with one
// colour, as units drawn over the terrain would, and counts the repaints.
class CCoveringView : public CMapView {
public:
    using CMapView::CMapView;
    void DrawRect(const CPixelRect& rect, bool withTerrain) override
    {
        // The base class paints first, so the fill below ends up over everything it drew. The
        // count rises even when covering is off, which lets the same class serve tests that only
        // count repaints.
        CMapView::DrawRect(rect, withTerrain);
        ++repaints;
        if (!cover)
            return;
        CSurface* composition = GetCompositionBuffer();
        const CPixelPoint offset = GetBufferOffset();
        // The rectangle arrives in window coordinates and is shifted into those of the buffer.
        composition->FillRect(rect.Offset(-offset.x, -offset.y), PixelOf(kCover));
    }
    bool cover = false;
    int repaints = 0;
};
}

TEST(CTerrainView, HotSpotLiesOverUnitsIn2DAndUnderThemIn3D)
{
    CMapWindowFixture<CCoveringView> window;
    ASSERT_TRUE(window.IsMapRead());
    const std::optional<CHex> hex = FindPlainHex(window.Map(), 4, 4);
    ASSERT_TRUE(hex);
    CCoveringView& view = window.View();
    view.cover = true;
    for (const EViewMode mode : kModes) {
        SCOPED_TRACE(mode);
        ShowHex(view, mode, *hex);
        view.MoveHotSpot(hex->x, hex->y);
        const CHexOutline inset = view.GetInsetHexOutline(hex->x, hex->y);
        const int mx = (inset.points[0].x + inset.points[1].x) / 2;
        // In 2D red survives, so the outline must be drawn after DrawRect has returned. In 3D the
        // fill hides it, so it must already be there when the fill runs.
        EXPECT_EQ(window.CompositionAt(mx, inset.points[0].y), Is3DView(mode) ? kCover : kRed);
    }
}

TEST(CTerrainView, MovingTheHotSpotRedrawsOldAndNewHex)
{
    CMapWindowFixture<CCoveringView> window;
    ASSERT_TRUE(window.IsMapRead());
    CCoveringView& view = window.View();
    // Puts the hot spot on a known hex first, so the counts below do not depend on where it
    // started.
    view.MoveHotSpot(3, 3);
    view.repaints = 0;
    view.MoveHotSpot(3, 3);
    // Staying on the same hex costs one repaint. The real move adds two, one for the hex left and
    // one for the hex entered, which makes 3 in total.
    EXPECT_EQ(view.repaints, 1);
    view.MoveHotSpot(4, 3);
    EXPECT_EQ(view.repaints, 3);
    EXPECT_EQ(view.GetHotSpotX(), 4);
    EXPECT_EQ(view.GetHotSpotY(), 3);
}

TEST(CTerrainView, RedrawWithoutTerrainLeavesTheTerrainBufferAlone)
{
    CMapWindowFixture<> window;
    ASSERT_TRUE(window.IsMapRead());
    const std::optional<CHex> hex = FindPlainHex(window.Map(), 4, 4);
    ASSERT_TRUE(hex);
    CMapView& view = window.View();
    ShowHex(view, VIEW_2D_NORMAL, *hex);
    const QImage before = window.TerrainImage();
    const int cx = view.GetHexCentreX(hex->x, hex->y);
    const int cy = view.GetHexCentreY(hex->x, hex->y);
    const ColourRef ground = window.TerrainAt(cx, cy);

    // Writing straight to the map cell redraws nothing, so map and terrain buffer now disagree
    // until a redraw that includes the terrain.
    window.Map().GetCell(hex->x, hex->y).terrain = KIND_WATER;
    view.RedrawView(false);
    EXPECT_EQ(window.TerrainImage(), before);
    // The composition is rebuilt from the unchanged terrain.
    EXPECT_EQ(window.CompositionAt(cx, cy), ground);

    view.RedrawView(true);
    EXPECT_NE(window.TerrainAt(cx, cy), ground);
    // The full redraw must carry the new ground through both buffers, not just the first.
    EXPECT_EQ(window.CompositionAt(cx, cy), window.TerrainAt(cx, cy));
}

TEST(CTerrainView, GrowingTheWindowRedrawsAndShrinkingDoesNot)
{
    CMapWindowFixture<CCoveringView> window(400, 300);
    ASSERT_TRUE(window.IsMapRead());
    CCoveringView& view = window.View();
    // The blink timer's repaints of the hot spot would count too on a slow run.
    view.SetBlinkHotSpot(false);
    view.repaints = 0;
    view.resize(view.width() - 40, view.height() - 30);
    // Resize events may still be waiting, so they are handled before the count is read.
    QApplication::processEvents();
    EXPECT_EQ(view.repaints, 0);
    // The size is relative to the shrunken window, so the view ends up 20 wider than at the start
    // while its height stays reduced.
    view.resize(view.width() + 60, view.height());
    QApplication::processEvents();
    // On a busy machine the platform may deliver the growth in two steps.
    EXPECT_GE(view.repaints, 1);
}

TEST(CTerrainView, ScrollRangesLeaveTheVisibleHexesOutOfTheLimit)
{
    CMapWindowFixture<> window(640, 480);
    ASSERT_TRUE(window.IsMapRead());
    CMapView& view = window.View();
    ASSERT_EQ(view.GetClientSize(), (CPixelSize{640, 480}));
    const int width = window.Map().GetWidth();
    const int height = window.Map().GetHeight();
    struct Case {
        EViewMode mode;
        int columnPitch, rowPitch;
    } const cases[] = {
        {VIEW_3D_NORMAL, 76, 43}, {VIEW_2D_NORMAL, 26, 30}, {VIEW_2D_ZOOM_OUT, 13, 15}, {VIEW_3D_ZOOM_OUT, 38, 21}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        view.SetViewMode(c.mode, 30, 20);
        // Integer division drops the partly visible column, and one more is taken off. In the
        // first case 640 / 76 - 1 = 7 columns and 480 / 43 - 2 = 9 rows.
        const int columns = std::clamp(640 / c.columnPitch - 1, 0, width);
        const int rows = std::clamp(480 / c.rowPitch - 2, 0, height);
        EXPECT_EQ(view.GetHorzPitch(), c.columnPitch);
        EXPECT_EQ(view.GetVertPitch(), c.rowPitch);
        EXPECT_EQ(view.GetHorzLimit(), width - columns);
        EXPECT_EQ(view.GetVertLimit(), std::max(0, height - rows));
        // The given hex in the middle of the window.
        EXPECT_EQ(view.GetHorzScrollPos(), std::clamp(30 - columns / 2, 0, width - columns));
        EXPECT_EQ(view.GetVertScrollPos(), std::clamp(20 - rows / 2, 0, std::max(0, height - rows)));
    }
}

TEST(CTerrainView, ResetViewPutsHotSpotAndScrollBackToTheCorner)
{
    CMapWindowFixture<> window;
    ASSERT_TRUE(window.IsMapRead());
    CMapView& view = window.View();
    // The hot spot, mouse hex and scroll position are all moved off zero first, so the zeros
    // checked below must come from ResetView.
    view.MoveHotSpot(30, 20);
    view.SetMouseHex(31, 21);
    view.ScrollToCell(10, 10);
    view.ShowLabels(true);
    view.ResetView();
    EXPECT_EQ(view.GetHotSpotX(), 0);
    EXPECT_EQ(view.GetHotSpotY(), 0);
    EXPECT_EQ(view.GetMouseHexX(), 0);
    EXPECT_EQ(view.GetMouseHexY(), 0);
    EXPECT_EQ(view.GetHorzScrollPos(), 0);
    EXPECT_EQ(view.GetVertScrollPos(), 0);
    EXPECT_EQ(view.GetLabelAnchorX(), 1);
    EXPECT_EQ(view.GetLabelAnchorY(), 1);
    EXPECT_TRUE(view.IsDrawingEnabled());
}

TEST(CTerrainView, LabelAnchorFollowsTheScrollPosition)
{
    CMapWindowFixture<> window;
    ASSERT_TRUE(window.IsMapRead());
    CMapView& view = window.View();
    struct Case {
        int column, row, anchorX, anchorY;
    } const cases[] = {{5, 3, 6, 3}, {4, 3, 5, 4}, {4, 0, 5, 1}, {0, 0, 1, 1}};
    // The anchor column is one right of the scroll column. The row goes up by one when the scroll
    // column is even and stays when it is odd: (4, 3) gives row 4, but (5, 3) gives row 3.
    for (const Case& c : cases) {
        view.ScrollToCell(c.column, c.row);
        view.ShowLabels(true);
        EXPECT_EQ(view.GetLabelAnchorX(), c.anchorX);
        EXPECT_EQ(view.GetLabelAnchorY(), c.anchorY);
    }
}

TEST(CTerrainView, SmallestLabelsAreLeftOutWhenZoomedOut)
{
    CMapWindowFixture<> window;
    ASSERT_TRUE(window.IsMapRead());
    CHexMap& map = window.Map();
    // The map's own labels are removed so that they cannot change pixels near the two added here.
    map.GetLabels().Clear();
    CMapLabel small;
    small.x = 6.5;
    small.y = 4.5;
    small.font = 0;
    small.alignment = CMapLabel::ALIGN_CENTRE;
    small.text = "Small";
    // The copy keeps the centred alignment, so the labels differ only in position, font and text.
    CMapLabel large = small;
    large.x = 3.5;
    large.y = 6.5;
    large.font = 1;
    large.text = "Large";
    map.GetLabels().Append(small);
    map.GetLabels().Append(large);
    CMapView& view = window.View();
    for (const EViewMode mode : kModes) {
        SCOPED_TRACE(mode);
        view.SetViewMode(mode, 0, 0);
        // Both pictures are taken in the same mode and scroll position, so a difference around a
        // label's point comes from the labels.
        view.ShowLabels(false);
        const QImage plain = window.CompositionImage();
        view.ShowLabels(true);
        const QImage labelled = window.CompositionImage();
        const CPixelPoint offset = view.GetBufferOffset();
        const auto changedAround = [&](const CMapLabel& label) {
            const int px = view.GetPointX(label.x) - offset.x;
            const int py = view.GetPointY(label.x, label.y) - offset.y;
            // The box reaches 6 pixels above the label's point, 2 below and 12 to either side. One
            // changed pixel inside is enough.
            for (int y = py - 6; y <= py + 2; ++y)
                for (int x = px - 12; x <= px + 12; ++x)
                    if (plain.pixel(x, y) != labelled.pixel(x, y))
                        return true;
            return false;
        };
        EXPECT_EQ(changedAround(small), !IsHalf(mode));
        EXPECT_TRUE(changedAround(large));
    }
}

TEST(CTerrainView, ScrollingRepaintsOnlyTheStripAndMatchesAFullRedraw)
{
    // The screen can only be asked for its size once an application object exists, and here that
    // is before the first window fixture.
    QtTestApplication();
    const QSize screen = QGuiApplication::primaryScreen()->size();
    // The buffers are screen-sized: a window larger than the screen shows,
    // and scrolls, only the part the buffers hold.
    // (In 2D Zoom-Out the whole map fits across such a screen.)
    const struct {
        QSize client;
        std::vector<EViewMode> modes;
    } cases[] = {
        {{640, 480}, {std::begin(kModes), std::end(kModes)}},
        {{screen.width() + 100, screen.height() + 60}, {VIEW_3D_NORMAL, VIEW_2D_NORMAL, VIEW_3D_ZOOM_OUT}},
    };
    for (const auto& [client, modes] : cases) {
        CMapWindowFixture<> window(client.width(), client.height());
        ASSERT_TRUE(window.IsMapRead());
        CMapView& view = window.View();
        view.ShowLabels(true);
        for (const EViewMode mode : modes) {
            SCOPED_TRACE(testing::Message() << client.width() << "x" << client.height() << " " << mode);
            // Shows hex (8, 6) by scrolling to (6, 4). One step right, one left and two down then
            // end at (6, 6), so strips are repainted on different sides.
            ShowHex(view, mode, CHex{8, 6});
            view.ScrollLineRight();
            view.ScrollLineDown();
            view.ScrollLineLeft();
            view.ScrollLineDown();
            ASSERT_EQ(view.GetHorzScrollPos(), 6);
            ASSERT_EQ(view.GetVertScrollPos(), 6);
            // These pictures hold the result of the partial repaints and must be taken before
            // RedrawAll replaces it. Any seam or stale strip then shows up as a difference.
            const QImage terrain = window.TerrainImage();
            const QImage composition = window.CompositionImage();
            view.RedrawAll();
            EXPECT_EQ(DifferingPixels(window.TerrainImage(), terrain), "");
            EXPECT_EQ(DifferingPixels(window.CompositionImage(), composition), "");
        }
    }
}

TEST(CTerrainView, HotSpotBlinksUntilBlinkingIsSwitchedOff)
{
    CMapWindowFixture<> window;
    ASSERT_TRUE(window.IsMapRead());
    CMapView& view = window.View();
    const std::optional<CHex> hex = FindPlainHex(window.Map(), 4, 4);
    ASSERT_TRUE(hex);
    ShowHex(view, VIEW_2D_NORMAL, *hex);
    view.MoveHotSpot(hex->x, hex->y);
    const CHexOutline inset = view.GetInsetHexOutline(hex->x, hex->y);
    const int mx = (inset.points[0].x + inset.points[1].x) / 2;
    const int my = inset.points[0].y;
    ASSERT_EQ(window.CompositionAt(mx, my), kRed);
    // Waits for one tick of the blink timer.
    const auto waitForTick = [&view](bool phase) {
        // Waits about a second at most in slices of 25 ms and leaves as soon as the phase changes.
        // A timeout is caught by the assertion after the call.
        for (int wait = 0; wait < 40 && view.IsBlinkPhaseOn() != phase; ++wait)
            ProcessEventsFor(25);
    };
    waitForTick(false);
    ASSERT_FALSE(view.IsBlinkPhaseOn());
    EXPECT_NE(window.CompositionAt(mx, my), kRed);

    view.SetBlinkHotSpot(false);
    // No events are processed since blinking was switched off, so the call itself must restore the
    // visible phase and repaint the outline.
    EXPECT_TRUE(view.IsBlinkPhaseOn());
    EXPECT_EQ(window.CompositionAt(mx, my), kRed);
    // One and a half intervals leave time for one tick but not for two. A timer still running
    // would have the phase off now, whereas after two ticks it would look right again.
    ProcessEventsFor(3 * CTerrainView::BLINK_INTERVAL_MS / 2);
    EXPECT_TRUE(view.IsBlinkPhaseOn());
    EXPECT_EQ(window.CompositionAt(mx, my), kRed);
}

TEST(CMapView, RedrawEntryPointsRepaintTheirHexes)
{
    CMapWindowFixture<CCoveringView> window;
    ASSERT_TRUE(window.IsMapRead());
    CCoveringView& view = window.View();
    // The list names hex (2, 3) twice. The three repaints show that duplicates are not merged.
    CHexList list;
    list.Append(CHexPair(2, 3));
    list.Append(CHexPair(5, 1));
    list.Append(CHexPair(2, 3));
    view.repaints = 0;
    view.RedrawHexList(list);
    EXPECT_EQ(view.repaints, 3);

    // A span costs one repaint, whichever end is named first. The ends are not treated alike: a
    // column of -2 in the first hex stops the redraw, while in the second hex it does not.
    struct Case {
        int x1, y1, x2, y2;
        int repaints;
    } const spans[] = {
        {2, 3, 4, 5, 1},
        {4, 5, 2, 3, 1},
        {2, 3, 2, 3, 0},   // the same hex
        {-1, -1, 2, 3, 0}, // unset
        {2, 3, -1, -1, 0},
        {-2, 3, 2, 3, 0},  // the first off the map
        {2, 3, -2, 3, 1},
    };
    for (const Case& c : spans) {
        view.repaints = 0;
        view.RedrawHexSpan(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(view.repaints, c.repaints) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    }
}

TEST(CMapView, RedrawAroundAHexCoversTwoPitchesEachWay)
{
    CMapWindowFixture<> window;
    ASSERT_TRUE(window.IsMapRead());
    CMapView& view = window.View();
    // Scrolls to (4, 4), which leaves four columns and four rows before hex (8, 8). The rectangle
    // of two pitches and the marks around it therefore fit in the window.
    ShowHex(view, VIEW_2D_NORMAL, CHex{6, 6});
    const int cx = view.GetHexCentreX(8, 8);
    const int cy = view.GetHexCentreY(8, 8);
    const int k = view.GetMetrics().columnPitch;
    const int r = view.GetMetrics().rowPitch;
    // Marks on the composition just inside and just outside the rectangle.
    CSurface* composition = view.GetCompositionBuffer();
    const CPixelPoint offset = view.GetBufferOffset();
    // The rectangle includes its left and top edges but not its right and bottom ones. With
    // pitches of 26 and 30 it runs from cx - 52 to cx + 51 and from cy - 60 to cy + 59.
    const CPixelPoint inside[] = {{cx - 2 * k, cy - 2 * r}, {cx + 2 * k - 1, cy + 2 * r - 1}};
    const CPixelPoint outside[] = {{cx - 2 * k - 1, cy}, {cx + 2 * k, cy}, {cx, cy - 2 * r - 1}, {cx, cy + 2 * r}};
    // The marks are set directly in the composition and exist nowhere else, so any repaint from
    // the terrain wipes them out.
    for (const CPixelPoint p : inside)
        composition->SetPixel(p.x - offset.x, p.y - offset.y, PixelOf(kCover));
    for (const CPixelPoint p : outside)
        composition->SetPixel(p.x - offset.x, p.y - offset.y, PixelOf(kCover));
    view.RedrawAroundHex(8, 8);
    for (const CPixelPoint p : inside)
        EXPECT_NE(window.CompositionAt(p.x, p.y), kCover) << p.x << "," << p.y;
    // A mark that survives proves that the repaint stopped exactly at the edge beside it.
    for (const CPixelPoint p : outside)
        EXPECT_EQ(window.CompositionAt(p.x, p.y), kCover) << p.x << "," << p.y;
}
