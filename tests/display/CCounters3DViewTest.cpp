/*
 * Checks how stacks of units look in the 3D views, as counters or as figures, and how clicks on
 * the hot spot cycle through a stack. SetUp picks an empty, level hex and keeps its picture; the
 * expected pictures are built by laying sheet pieces over it in drawing order and are then
 * compared with the composition buffer. Mouse input goes through real Qt events, so the view's own
 * handlers move the cycle index. Other tests compare the composition buffer with the bare terrain
 * or with an earlier picture. Some also save pictures to disk for viewing.
 */
#include "ArtLayout.h"
#include "CBitmapSurface.h"
#include "CDibFile.h"
#include "CRegion.h"
#include "CSurface.h"
#include "MapWindowFixture.h"
#include "UnitSymbols.h"
#include "UnitsFixture.h"

#include <QMouseEvent>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {
constexpr int kHalfCounter = 32; // s(64) in 3D Zoom-Out
constexpr int kHalfStep = 3;     // s(6) in 3D Zoom-Out

// Sends a left press or double click at the centre of a hex, as the window
// system does.
void SendLeft(CMapView& view, QEvent::Type type, int x, int y)
{
    // Hex centres are map coordinates; subtracting the buffer offset turns them into viewport
    // coordinates, so the hex must be on show for the click to reach it.
    const CPixelPoint offset = view.GetBufferOffset();
    const QPointF point(view.GetHexCentreX(x, y) - offset.x, view.GetHexCentreY(x, y) - offset.y);
    QMouseEvent event(type, point, view.viewport()->mapToGlobal(point), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &event);
    // Every press is followed by its release, so that the next press does not arrive with the
    // button still held.
    QMouseEvent release(QEvent::MouseButtonRelease, point, view.viewport()->mapToGlobal(point), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &release);
}

std::unique_ptr<CBitmapSurface> LoadSheet(const std::string& path)
{
    auto sheet = std::make_unique<CBitmapSurface>(path.c_str());
    // Without the key the first pixel's colour would be drawn as a solid part of each expected
    // piece.
    sheet->SetColourKeyFromFirstPixel();
    return sheet;
}

// One counter of an expected stack: a unit's face side or a blank counter.
struct CCounter {
    int unit; // stack position; -1 a blank counter
    int offset; // pixels above the first counter's place
};
}

// A quiet hex of the shipped scenario shown in 3D Zoom-Out, where counters
// carry no texts, as the hot spot.
class CCounters3DViewTest : public ::testing::Test {
protected:
    // The order matters: the board is emptied before the hex is shown, and the picture is taken
    // before any unit is placed. That picture is in 3D Zoom-Out, so Differences can be used only
    // in that view and at that scroll position.
    void SetUp() override
    {
        ASSERT_TRUE(fixture.IsStarted());
        fixture.ClearBoard();
        FindLevelClearHex();
        view.SetBlinkHotSpot(false);
        Show(VIEW_3D_ZOOM_OUT);
        before = fixture.CompositionImage();
        counters = LoadSheet(std::string(GetNationalityToken(NATIONALITY_AMERICAN)) + "/3DCounters50.bmp");
        blank = LoadSheet(std::string(art::MAP_FOLDER) + "3DCounters50.bmp");
    }

    // A clear hex away from the edges that no front neighbour overlooks.
    void FindLevelClearHex()
    {
        const CHexMap& map = fixture.Map();
        // The loops run on the members x and y themselves, so returning from inside them leaves
        // the hex that was found for all the tests to use.
        for (x = 12; x < map.GetWidth() - 2; ++x)
            for (y = 8; y < map.GetHeight() - 2; ++y) {
                bool level = map.GetTerrain(x, y) == KIND_CLEAR;
                // Directions 2 to 4 are the front neighbours. One that stands higher would cover
                // part of the counters and upset the expected pictures. A missing neighbour rules
                // the hex out, and the elevations are compared only after GetNeighbour has filled
                // nx and ny.
                for (int d = 2; d <= 4 && level; ++d) {
                    int nx = 0;
                    int ny = 0;
                    level = map.GetNeighbour(DirectionFromIndex(d), x, y, nx, ny) &&
                            map.GetElevationIndex(nx, ny) <= map.GetElevationIndex(x, y);
                }
                if (level)
                    return;
            }
        FAIL() << "no level clear hex";
    }

    void Show(EViewMode mode)
    {
        view.SetViewMode(mode, x, y);
        // The hot spot is placed on the hex because the cycling applies to the stack under it.
        view.MoveHotSpot(x, y);
        view.RedrawAll();
    }

    void ClickHotSpot(int times)
    {
        for (int i = 0; i < times; ++i)
            SendLeft(view, QEvent::MouseButtonPress, x, y);
    }

    // The hex's picture over the empty hex: the counters from the lowest
    // drawn up, then the face of a unit on the last counter of that unit.
    std::string Differences(const std::vector<CCounter>& stack, int faceUnit)
    {
        CExpectedPicture expected(view, before);
        const int cx = view.GetHexCentreX(x, y);
        const int cy = view.GetHexCentreY(x, y);
        CPixelRect face{};
        // The list runs from the lowest counter up, and each piece covers the ones before it. A
        // counter's square is centred on the hex and raised by its offset; the square of the unit
        // whose face is wanted is remembered for the symbol.
        for (const CCounter& counter : stack) {
            const CPixelRect rect = CPixelRect::FromSize(cx - kHalfCounter / 2, cy - kHalfCounter / 2 - counter.offset,
                                                         kHalfCounter, kHalfCounter);
            expected.Piece(counter.unit < 0 ? blank.get() : counters.get(), {0, 0}, rect);
            if (counter.unit == faceUnit)
                face = rect;
        }
        if (faceUnit >= 0) {
            // The face's number counts from the head of the stack and must be less than the number
            // of units there, since the pointer found here is used without a check. A value of -1
            // skips the face.
            const CPlacedUnit* unit = nullptr;
            int position = 0;
            for (const CPlacedUnit& placed : game.GetStackAt(x, y))
                if (position++ == faceUnit)
                    unit = &placed;
            // For the counter raised by 9, top and bottom are cy - 25 and cy + 7, so the symbol's
            // middle is cy - 9 - 1 = cy - 10.
            const int middle = (face.top + face.bottom) / 2 - 1;
            const int index = GetUnitIconIndex(*unit);
            // The symbol sheet has 12 icons in a row: index 14 is column 2, row 1, at pixel (64,
            // 32).
            expected.Piece(view.GetSheets().Get(SHEET_2D_SYMBOLS, false),
                           {32 * (index % 12), 32 * (index / 12)},
                           CPixelRect::FromSize(cx - 16, middle - 16, 32, 32));
        }
        // The compared area is larger than the hex's 32 pixels, because a stack of six counters
        // rises 15 pixels above its first one.
        return expected.Differences(view, Grow(CPixelRect::FromSize(cx - 16, cy - 16, 32, 32), 24));
    }

    // The fixture must be declared ahead of the references to its view and game, which are
    // initialised from it.
    CUnitsFixture<> fixture;
    CMapView& view = fixture.View();
    CGame& game = fixture.Game();
    int x = 0;
    int y = 0;
    QImage before;
    std::unique_ptr<CBitmapSurface> counters;
    std::unique_ptr<CBitmapSurface> blank;
};

// With six units the cycle index runs from 0 to 6, one more than the last position. Index 0 shows
// at most four counters, index 5 brings up the last unit, and index 6 shows a blank counter for
// each of the six units.
TEST_F(CCounters3DViewTest, ACycledStackShowsBlankCountersAboveTheChosenUnitsFace)
{
    const int ids[] = {kTanks, kTanks2, kInfantry, kInfantry2, kMortars, kEngineers};
    for (const int id : ids)
        fixture.Place(id, x, y);
    struct CCase {
        int cycle;
        std::vector<CCounter> stack;
        int face;
    };
    const CCase cases[] = {
        // Four counters of the top units, the top unit's face.
        {0, {{3, 0}, {2, 3}, {1, 6}, {0, 9}}, 0},
        // Unit 5's counter under three blank counters.
        {5, {{5, 0}, {-1, 3}, {-1, 6}, {-1, 9}}, 5},
        // Past the last unit: blank counters only.
        {6, {{-1, 0}, {-1, 3}, {-1, 6}, {-1, 9}, {-1, 12}, {-1, 15}}, -1},
    };
    for (const CCase& shown : cases) {
        Show(VIEW_3D_ZOOM_OUT);
        ClickHotSpot(shown.cycle);
        // The drawing is compared only once the clicks are known to have reached the wanted index.
        ASSERT_EQ(view.GetCycleIndex(), shown.cycle);
        EXPECT_EQ(Differences(shown.stack, shown.face), "") << "cycle " << shown.cycle << " at " << view.GetHexCentreX(x, y) << "," << view.GetHexCentreY(x, y);
        // A double click returns the index to 0, which is also where the next case has to start
        // counting its clicks.
        SendLeft(view, QEvent::MouseButtonDblClick, x, y);
        EXPECT_EQ(view.GetCycleIndex(), 0);
    }
    Show(VIEW_3D_NORMAL);
    ClickHotSpot(5);
    const CPixelSize client = view.GetClientSize();
    fixture.CompositionImage().copy(0, 0, client.width, client.height).save("counters-3D-cycled.png");
}

TEST_F(CCounters3DViewTest, ClicksOnTheHotSpotCycleThroughTheStackAndElsewhereReset)
{
    fixture.Place(kTanks, x, y);
    fixture.Place(kInfantry, x, y);
    std::vector<int> cycles;
    for (int i = 0; i < 3; ++i) {
        ClickHotSpot(1);
        cycles.push_back(view.GetCycleIndex());
        if (cycles.back() == 2) {
            EXPECT_EQ(Differences({{-1, 0}, {-1, 3}}, -1), "");
        }
    }
    // Two units give three states: the second unit, then blank counters only, then back to the top
    // unit.
    EXPECT_EQ(cycles, (std::vector<int>{1, 2, 0}));
    ClickHotSpot(1);
    // The index is at 1 before this click, so the 0 that follows comes from the click on another
    // hex, which also takes the hot spot with it.
    SendLeft(view, QEvent::MouseButtonPress, x + 2, y);
    EXPECT_EQ(view.GetCycleIndex(), 0);
    EXPECT_EQ(view.GetHotSpotX(), x + 2);
    // The 2D views do not cycle.
    view.SetViewMode(VIEW_2D_NORMAL, x, y);
    view.MoveHotSpot(x, y);
    ClickHotSpot(1);
    EXPECT_EQ(view.GetCycleIndex(), 0);
}

// The stack shrinks from six units to two while the index stays at 5. An index equal to the number
// of units means blank counters, but one beyond it must be drawn like index 0 and must not reach
// past the end of the stack.
TEST_F(CCounters3DViewTest, ACycleIndexBeyondAStackThatLostUnitsDrawsTheTopUnit)
{
    const int ids[] = {kTanks, kTanks2, kInfantry, kInfantry2, kMortars, kEngineers};
    for (const int id : ids)
        fixture.Place(id, x, y);
    ClickHotSpot(5);
    game.GetStackAt(x, y).Clear();
    fixture.Place(kTanks, x, y);
    fixture.Place(kInfantry, x, y);
    // The view is redrawn without moving the hot spot or clicking, so nothing in the test itself
    // puts the index back.
    view.RedrawAll();
    EXPECT_EQ(Differences({{1, 0}, {0, 3}}, 0), "");
}

TEST_F(CCounters3DViewTest, CountersInNormalShowStrengthMoraleMovementAndFatigue)
{
    CPlacedUnit& unit = fixture.Place(kTanks, x, y);
    Show(VIEW_3D_NORMAL);
    const QImage plain = fixture.CompositionImage();
    const int cx = view.GetHexCentreX(x, y);
    const int cy = view.GetHexCentreY(x, y);
    // The counter sits s(6) lower, then rises s(6): centred on the hex.
    const CPixelRect box{cx - 32 + 7, cy - 32 + 15, cx + 32 - 7, cy + 32 - 19};
    const CPixelRect quarters[4] = {{box.left, box.top, cx, cy}, {cx, box.top, box.right, cy},
                                    {box.left, cy, cx, box.bottom}, {cx, cy, box.right, box.bottom}};
    // Each text in its corner changes only its quarter of the counter.
    struct CChange {
        const char* what;
        std::function<void()> apply;
        int quarter;
    };
    // The changes add up on the same unit. Each is compared with a picture taken just before it,
    // so an earlier change does not count against a later one.
    const CChange changes[] = {{"strength", [&] { unit.m_strength += 11; }, 0},
                               {"morale", [&] { unit.m_status |= LOW_AMMO; }, 1},
                               {"movement", [&] { unit.m_status |= TRAVEL_MODE; }, 2},
                               {"fatigue", [&] { unit.m_fatigue += 50; }, 3}};
    for (const CChange& change : changes) {
        const QImage earlier = fixture.CompositionImage();
        change.apply();
        view.RedrawAll();
        const QImage after = fixture.CompositionImage();
        const CPixelPoint offset = view.GetBufferOffset();
        for (int q = 0; q < 4; ++q) {
            int changed = 0;
            for (int my = quarters[q].top; my < quarters[q].bottom; ++my)
                for (int mx = quarters[q].left; mx < quarters[q].right; ++mx)
                    changed += earlier.pixel(mx - offset.x, my - offset.y) != after.pixel(mx - offset.x, my - offset.y);
            // The travel mark under the face changes the middle too.
            if (q == change.quarter) {
                EXPECT_GT(changed, 0) << change.what;
            } else if (std::string(change.what) != "movement") {
                EXPECT_EQ(changed, 0) << change.what << " in quarter " << q;
            }
        }
    }
    EXPECT_NE(plain, fixture.CompositionImage());
}

// Two units share the Up Right place, and the later one in the stack is the one shown, so two
// figures are expected for three units.
TEST_F(CCounters3DViewTest, FiguresStandAtTheirPlacesOverBasesWithTheSelection)
{
    CPlacedUnit& first = fixture.Place(kTanks, x, y);
    first.m_place = CHexDirection::UP_RIGHT;
    CPlacedUnit& second = fixture.Place(kInfantry, x, y);
    second.m_place = CHexDirection::UP_RIGHT; // takes the first's place
    second.m_facing = CHexDirection::DOWN;
    CPlacedUnit& third = fixture.Place(kMortars, x, y);
    third.m_place = CHexDirection::DOWN_LEFT;
    third.m_facing = CHexDirection::UP_LEFT;
    view.Set3DCounters(false);
    Show(VIEW_3D_ZOOM_OUT);
    // The stack has positions 0 to 2. The entries -1 and 9 name no unit and must be dropped
    // without selecting anything, even when position -1 itself is asked about.
    const int positions[] = {-1, 2, 9};
    view.SetStackSelection(positions, 3);
    for (int p = -1; p <= 8; ++p)
        EXPECT_EQ(view.IsStackPositionSelected(p), p == 2) << p;
    const std::unique_ptr<CBitmapSurface> bases =
        LoadSheet(std::string(GetNationalityToken(NATIONALITY_AMERICAN)) + "/3DSymbols50.bmp");
    CExpectedPicture expected(view, before);
    const int cx = view.GetHexCentreX(x, y);
    const int cy = view.GetHexCentreY(x, y);
    struct CFigure {
        const CPlacedUnit* unit;
        CPixelPoint point;
        int base;
    };
    // Up Right before Down Left; the selected third unit on the selected base.
    for (const CFigure& figure : {CFigure{&second, {cx + 10, cy}, art::NATION3D_BASE},
                                  CFigure{&third, {cx - 8, cy + 4}, art::NATION3D_SELECTED_BASE}}) {
        const CPixelRect rect = CPixelRect::FromSize(figure.point.x - 8, figure.point.y - 8, 16, 16);
        expected.Piece(bases.get(), {16 * figure.base, 0}, rect);
        // Each unit kind has its figures in a row, one for each facing, starting at the index
        // given for the unit. With 12 figures to a row, index 14 is cut from pixel (32, 16).
        const int index = GetUnit3DFigureIndex(*figure.unit) + DirectionIndex(figure.unit->m_facing);
        expected.Piece(view.GetSymbolSheet(), {16 * (index % 12), 16 * (index / 12)}, rect);
    }
    EXPECT_EQ(expected.Differences(view, Grow(CPixelRect::FromSize(cx - 16, cy - 16, 32, 32), 16)), "");
    // Moving the hot spot forgets the selection.
    view.MoveHotSpot(x + 2, y);
    EXPECT_FALSE(view.IsStackPositionSelected(2));
}

// A hex in front that stands higher must hide the part of a stack it overlaps. The test counts the
// pixels that the units changed, separately inside and outside the front hex's prism.
TEST_F(CCounters3DViewTest, UnitsOfALowHexStayBehindItsHigherFrontNeighbours)
{
    fixture.ClearBoard();
    const CHexMap& map = fixture.Map();
    // A hex whose Down neighbour stands higher, away from the edges.
    int lowX = -1;
    int lowY = -1;
    int nx = 0;
    int ny = 0;
    // Both loops also test lowX, so the first hex found ends the whole search. The neighbour has
    // to be at least two elevation steps higher, which makes its prism rise well into the
    // counters.
    for (int hx = 4; hx < map.GetWidth() - 4 && lowX < 0; ++hx)
        for (int hy = 4; hy < map.GetHeight() - 4 && lowX < 0; ++hy)
            if (map.GetNeighbour(CHexDirection::DOWN, hx, hy, nx, ny) &&
                map.GetElevationIndex(nx, ny) > map.GetElevationIndex(hx, hy) + 1) {
                lowX = hx;
                lowY = hy;
            }
    ASSERT_GE(lowX, 0);
    map.GetNeighbour(CHexDirection::DOWN, lowX, lowY, nx, ny);
    const int ids[] = {kTanks, kTanks2, kInfantry, kInfantry2};
    for (const int id : ids)
        fixture.Place(id, lowX, lowY);
    view.SetViewMode(VIEW_3D_NORMAL, lowX, lowY);
    view.MoveHotSpot(0, 0);
    view.RedrawAll();
    const CHexOutline prism = view.GetHexPrism(nx, ny);
    const CRegion front = CRegion::FromPolygon(prism.points, prism.count);
    // The rectangle is 64 wide and reaches 48 above the centre but 32 below it, as the stacked
    // counters grow upward.
    const CPixelRect counter{view.GetHexCentreX(lowX, lowY) - 32, view.GetHexCentreY(lowX, lowY) - 48,
                             view.GetHexCentreX(lowX, lowY) + 32, view.GetHexCentreY(lowX, lowY) + 32};
    int inFront = 0;
    int behind = 0;
    for (int my = counter.top; my < counter.bottom; ++my)
        for (int mx = counter.left; mx < counter.right; ++mx) {
            // A pixel counts as drawn when the composition differs from the terrain below it, so
            // the terrain's own shapes do not matter.
            const bool drawn = fixture.CompositionAt(mx, my) != fixture.TerrainAt(mx, my);
            (front.Contains(mx, my) ? inFront : behind) += drawn;
        }
    EXPECT_EQ(inFront, 0);
    // A stack that was not drawn at all would also leave nothing in front; this bound, out of 64 x
    // 80 = 5120 pixels, rules that out.
    EXPECT_GT(behind, 500);
}

TEST_F(CCounters3DViewTest, TheShippedScenarioShowsCountersAndFiguresIn3D)
{
    ASSERT_TRUE(fixture.StartScenario());
    // Counters and figures are each shown at both 3D scales, which gives four pictures, each with
    // its own file name.
    for (const bool countersOn : {true, false}) {
        view.Set3DCounters(countersOn);
        for (const EViewMode mode : {VIEW_3D_NORMAL, VIEW_3D_ZOOM_OUT}) {
            view.SetViewMode(mode, 25, 20);
            view.MoveHotSpot(25, 20);
            view.RedrawAll();
            const std::string name = std::string("units-3D-") + (mode == VIEW_3D_NORMAL ? "normal" : "zoomed-out") +
                                     (countersOn ? "-counters" : "-figures") + ".png";
            const CPixelSize client = view.GetClientSize();
            fixture.CompositionImage().copy(0, 0, client.width, client.height).save(name.c_str());
            // Every shown hex with units has something over its terrain at its centre.
            int occupied = 0;
            // The range stays inside the visible page by a hex or two, so that units cut off at
            // the window's edge are not sampled.
            for (int hx = view.GetHorzScrollPos() + 1; hx < view.GetHorzScrollPos() + view.GetHorzPage() - 1; ++hx)
                for (int hy = view.GetVertScrollPos() + 1; hy < view.GetVertScrollPos() + view.GetVertPage() - 2; ++hy) {
                    if (game.GetStackAt(hx, hy).IsEmpty())
                        continue;
                    // Figures stand at their places; a unit placed nowhere shows no figure.
                    const CPlacedUnit* top = &game.GetStackAt(hx, hy).GetHead()->value;
                    if (!countersOn) {
                        // Place indices below 6 are real places in the hex. The loop runs on after
                        // a match, so the last such unit is taken, which is the one shown when
                        // several share a place.
                        top = nullptr;
                        for (const CPlacedUnit& unit : game.GetStackAt(hx, hy))
                            if (DirectionIndex(unit.GetPlaceInHex()) < 6)
                                top = &unit;
                        if (!top)
                            continue;
                    }
                    const CPixelPoint point = countersOn ? CPixelPoint{view.GetHexCentreX(hx, hy), view.GetHexCentreY(hx, hy)}
                                                         : view.GetPlacePoint(hx, hy, top->GetPlaceInHex());
                    // A square of 7 x 7 pixels is sampled, because a single pixel of a symbol may
                    // happen to match the terrain under it.
                    int drawn = 0;
                    for (int dy = -3; dy <= 3; ++dy)
                        for (int dx = -3; dx <= 3; ++dx)
                            drawn += fixture.CompositionAt(point.x + dx, point.y + dy) != fixture.TerrainAt(point.x + dx, point.y + dy);
                    EXPECT_GT(drawn, 0) << name << " unit " << top->m_unit->m_id;
                    ++occupied;
                }
            // Guards against an empty check: if few or no stacks were on show, the loop above
            // would pass without having tested much.
            EXPECT_GT(occupied, 3) << name;
        }
    }
}

TEST_F(CCounters3DViewTest, TheSnapshotHasTheClientAreasSizeAndPicture)
{
    fixture.Place(kTanks, x, y);
    Show(VIEW_3D_NORMAL);
    const std::string path = "snapshot-test.bmp";
    ASSERT_TRUE(view.SaveSnapshot(path.c_str()));
    const CDibFile snapshot(path.c_str());
    const CPixelSize client = view.GetClientSize();
    ASSERT_EQ(snapshot.GetWidth(), client.width);
    ASSERT_EQ(snapshot.GetHeight(), client.height);
    EXPECT_EQ(snapshot.GetBitsPerPixel(), 24);
    // The map is wider than the client area, so matching the client size proves that the snapshot
    // is not of the whole map.
    EXPECT_LT(client.width, view.GetMapWidth());
    const CSurface& buffer = *view.GetCompositionBuffer();
    int differing = 0;
    // Every fifth pixel of every seventh row is compared, which covers the whole picture at a
    // small part of the cost.
    for (int py = 0; py < client.height; py += 7)
        for (int px = 0; px < client.width; px += 5)
            differing += snapshot.GetColourAt(px, py) != ColourOf(buffer.GetPixel(px, py));
    EXPECT_EQ(differing, 0);
    std::filesystem::remove(path);
    // A file that cannot be created is reported through the result, here because its folder does
    // not exist.
    EXPECT_FALSE(view.SaveSnapshot("no-such-folder/snapshot.bmp"));
}
