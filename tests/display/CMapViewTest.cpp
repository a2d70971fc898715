/*
 * Drives a map window on a cleared board and checks its shading, markers, trails, fire line and
 * A/I order arrows. SetUp picks one quiet hex (x, y), and the tests place their pieces relative to
 * it. Most tests change the game or the view first, call Show to set the mode and repaint, and
 * then read the result back. Colours are read pixel by pixel from the composition, while markers
 * are checked against a picture built up separately in CExpectedPicture. A check that expects a
 * match is often paired with one that expects a difference, so that a marker which draws nothing
 * cannot pass.
 */
#include "ArtLayout.h"
#include "CObOrganization.h"
#include "CSurface.h"
#include "MapWindowFixture.h"
#include "UnitsFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {
// A map window that notes the rectangles it repaints.
class CRepaintNotingView : public CMapView {
public:
    using CMapView::CMapView;
    void DrawRect(const CPixelRect& rect, bool withTerrain) override
    {
        // Noted before the base class paints, so any repaint started from inside the base call
        // would come later in the list.
        m_rects.push_back(rect);
        CMapView::DrawRect(rect, withTerrain);
    }
    // Grows with every repaint until a test clears it. The rectangles are compared with
    // GetBufferOffset, so they are in buffer pixels, not client pixels.
    std::vector<CPixelRect> m_rects;
};

// A composition pixel at half the terrain's colour, as shading leaves it.
bool IsShaded(ColourRef terrain, ColourRef shown)
{
    // Each channel is halved as an integer, so 255 becomes 127. The last condition rejects black
    // terrain: half of black is black, and it would count as shaded whether or not shading took
    // place.
    return shown == MakeColour(RedOf(terrain) / 2, GreenOf(terrain) / 2, BlueOf(terrain) / 2) && terrain != shown;
}
}

// The shipped scenario on a cleared board in a map window.
class CMapViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on with x
        // and y still 0.
        ASSERT_TRUE(fixture.IsStarted());
        const CHexPair hex = fixture.ClearBoardAndFindQuietHex();
        x = hex.GetX();
        y = hex.GetY();
        // With blinking on, the pixels of the hot spot would depend on the moment at which the
        // composition is read.
        view.SetBlinkHotSpot(false);
        // Called on the class and not on an object, so the blocked hex outlasts a single test and
        // has to be reset before each one.
        CGameLineOfSight::ResetBlockedHex();
    }

    void Show(EViewMode mode)
    {
        view.SetViewMode(mode, x, y);
        // Parks the hot spot on the corner hex, so that its own mark does not lie over the hexes
        // whose pixels are compared.
        view.MoveHotSpot(0, 0);
        view.RedrawAll();
    }

    // Whether the centre of a hex shows shaded.
    bool IsCentreShaded(int hx, int hy)
    {
        // Terrain and composition are sampled at the same single pixel, five off the centre each
        // way. Anything else drawn over that pixel makes a shaded hex read as unshaded.
        const int cx = view.GetHexCentreX(hx, hy) + 5;
        const int cy = view.GetHexCentreY(hx, hy) + 5;
        return IsShaded(fixture.TerrainAt(cx, cy), fixture.CompositionAt(cx, cy));
    }

    // Must stay above view and game: members are initialised in declaration order, and both
    // references are taken from the fixture.
    CUnitsFixture<CRepaintNotingView> fixture;
    CRepaintNotingView& view = fixture.View();
    CGame& game = fixture.Game();
    int x = 0;
    int y = 0;
};

TEST_F(CMapViewTest, CommandRangeShadesNothingUntilAUnitIsSetAndTogglesOff)
{
    CPlacedUnit& hq = fixture.Place(kDivisionHQ, x, y);
    Show(VIEW_2D_NORMAL);
    const int range = game.GetCommandRange(hq);
    ASSERT_GT(range, 0);
    // The first hex beyond the range has to be on the map. With x = 20 and a width of 60, the
    // range may be at most 38.
    ASSERT_LT(x + range + 1, fixture.Map().GetWidth());
    view.SetShadeMode(SHADE_COMMAND_RANGE);
    EXPECT_EQ(view.GetShadeMode(), SHADE_COMMAND_RANGE);
    view.RedrawAll();
    EXPECT_FALSE(IsCentreShaded(x + range + 1, y));
    // No RedrawAll follows, so setting the unit has to repaint the view by itself. The range is
    // inclusive: with a range of 4, x + 4 stays clear and x + 5 is shaded.
    view.SetShadeUnit(hq, x, y);
    EXPECT_FALSE(IsCentreShaded(x, y));
    EXPECT_FALSE(IsCentreShaded(x + range, y));
    EXPECT_TRUE(IsCentreShaded(x + range + 1, y));
    // Choosing the mode that is already on switches shading off, and the composition must show
    // that without a further redraw.
    view.SetShadeMode(SHADE_COMMAND_RANGE);
    EXPECT_EQ(view.GetShadeMode(), SHADE_NONE);
    EXPECT_FALSE(IsCentreShaded(x + range + 1, y));
    // Chosen anew, the unit is forgotten.
    view.SetShadeMode(SHADE_COMMAND_RANGE);
    view.RedrawAll();
    EXPECT_FALSE(IsCentreShaded(x + range + 1, y));
}

TEST_F(CMapViewTest, InVisibleHexesMovingTheHotSpotRedrawsTheWholeView)
{
    Show(VIEW_2D_NORMAL);
    const CPixelPoint offset = view.GetBufferOffset();
    const CPixelSize shown = view.GetShownSize();
    // One rectangle has to cover the whole shown area; several partial repaints that add up to it
    // do not count.
    const auto coversView = [&](const CPixelRect& rect) {
        return rect.left <= offset.x && rect.top <= offset.y && rect.right >= offset.x + shown.width &&
               rect.bottom >= offset.y + shown.height;
    };
    struct CCase {
        int mode;
        bool whole;
    };
    // The order matters: the second case leaves the visible-hex shading switched on for the checks
    // after the loop.
    for (const CCase c : {CCase{SHADE_NONE, false}, CCase{SHADE_VISIBLE_HEXES, true}}) {
        // Setting the current mode again would toggle it off, hence the comparison first.
        if (view.GetShadeMode() != c.mode)
            view.SetShadeMode(c.mode);
        // Cleared after the mode change, so that only repaints caused by moving the hot spot are
        // judged.
        view.m_rects.clear();
        view.MoveHotSpot(x + 1, y);
        bool whole = false;
        for (const CPixelRect& rect : view.m_rects)
            whole |= coversView(rect);
        EXPECT_EQ(whole, c.whole) << c.mode;
        EXPECT_EQ(view.GetHotSpotX(), x + 1);
        // Puts the hot spot back so that the next case makes a real move, and so that the
        // line-of-sight checks below start from (x, y).
        view.MoveHotSpot(x, y);
    }
    // The hot spot sees itself; a hex it does not see is shaded.
    EXPECT_FALSE(IsCentreShaded(x, y));
    bool someShaded = false;
    // The bounds stop short of the full page, by one column and two rows, to leave out hexes that
    // are cut off at the window's edge.
    for (int hx = view.GetHorzScrollPos(); hx < view.GetHorzScrollPos() + view.GetHorzPage() - 1; ++hx)
        for (int hy = view.GetVertScrollPos(); hy < view.GetVertScrollPos() + view.GetVertPage() - 2; ++hy)
            if (!game.TestLineOfSight(x, y, hx, hy)) {
                EXPECT_TRUE(IsCentreShaded(hx, hy)) << hx << "," << hy;
                someShaded = true;
            }
    // Without this, a spot that sees every hex in the window would pass with no shaded hex ever
    // checked.
    EXPECT_TRUE(someShaded);
}

TEST_F(CMapViewTest, TheFireLineAndTargetShowOnlyInThe2DViews)
{
    game.SetLastFire(CHexDirection::UP, x, y, CHexDirection::UP, x + 4, y);
    const int mx = (view.GetHexCentreX(x, y) + view.GetHexCentreX(x + 4, y)) / 2;
    for (const EViewMode mode : {VIEW_2D_NORMAL, VIEW_3D_NORMAL}) {
        Show(mode);
        const int my = view.GetHexCentreY(x, y) + (view.GetHexCentreY(x + 4, y) - view.GetHexCentreY(x, y)) / 2;
        bool red = false;
        // Five rows around the midpoint allow for rounding, both in the halved coordinates and in
        // the drawn line.
        for (int dy = -2; dy <= 2; ++dy)
            red |= fixture.CompositionAt(mx, my + dy) == MakeColour(255, 0, 0);
        EXPECT_EQ(red, mode == VIEW_2D_NORMAL) << mode;
    }
    // The 2D target marker, above the fire line through its centre.
    Show(VIEW_2D_NORMAL);
    CExpectedPicture expected(view);
    const CPixelRect cell = expected.Around(x + 4, y);
    expected.Piece(view.GetSymbolSheet(), {32, 32}, cell);
    // Differences gives an empty string when the pictures agree. The comparison stops two pixels
    // above the centre because the fire line ends there and is not part of the expected picture.
    EXPECT_EQ(expected.Differences(view, {cell.left, cell.top, cell.right, view.GetHexCentreY(x + 4, y) - 2}), "");
    // A picture with neither marker nor line must differ.
    EXPECT_NE(CExpectedPicture(view).Differences(view, cell), "");
}

TEST_F(CMapViewTest, TheTrailMarksTheHexesLeftButNotWhereTheMoveEnded)
{
    int nx = 0;
    int ny = 0;
    ASSERT_TRUE(fixture.Map().GetNeighbour(CHexDirection::DOWN_RIGHT, x, y, nx, ny));
    game.RecordTrailStep(x, y, nx, ny);
    // The hex moved into keeps 0, which stands for no trail.
    ASSERT_EQ(game.GetTrail(nx, ny), 0);
    const int trail = game.GetTrail(x, y);
    // The direction is stored plus one, so that direction index 0 can be told from an empty hex.
    ASSERT_EQ(trail, 1 + DirectionIndex(CHexDirection::DOWN_RIGHT));
    struct CCase {
        EViewMode mode;
        int cell;
    };
    // The sheet cell follows from the trail value: for direction index 2 the trail is 3, which
    // gives cell 17 in 2D and cell 14 in 3D.
    for (const CCase c : {CCase{VIEW_2D_NORMAL, 14 + trail}, CCase{VIEW_3D_NORMAL, 11 + trail}}) {
        Show(c.mode);
        CExpectedPicture expected(view);
        expected.Marker(c.cell, x, y);
        EXPECT_EQ(expected.Differences(view, expected.Around(x, y)), "") << c.mode;
        // The rectangle is shrunk by 8 pixels, so that parts of the marker next door reaching over
        // the border are not taken for a trail on this hex.
        EXPECT_EQ(CExpectedPicture(view).Differences(view, Grow(expected.Around(nx, ny), -8)), "") << c.mode;
    }
}

// Asks IsHexClear directly instead of reading pixels, so no repaint is needed between the cases.
TEST_F(CMapViewTest, EachShadeModeLeavesItsHexesClear)
{
    const int side = game.m_turnRecord.m_side;
    CHexList reachable;
    reachable.Append(CHexPair(x, y));
    struct CCase {
        const char* name;
        int mode;
        // Runs before the mode is chosen, and for reachable hexes once more after it.
        std::function<void()> prepare;
        CHexPair hex;
        bool clear;
    };
    // The rows build on one another and must keep their order: "at the limit" uses the limit of 2
    // set by the row above it. One strike is below 2 and leaves the hex clear, two strikes do not,
    // and a limit of 0 means no limit even with five strikes.
    const CCase cases[] = {
        {"no limit", SHADE_AIR_STRIKE_LIMITS, [&] { game.m_parameters.m_airStrikeHexLimit = 0; game.m_airStrikes.At(x, y) = 5; }, {x, y}, true},
        {"below the limit", SHADE_AIR_STRIKE_LIMITS, [&] { game.m_parameters.m_airStrikeHexLimit = 2; game.m_airStrikes.At(x, y) = 1; }, {x, y}, true},
        {"at the limit", SHADE_AIR_STRIKE_LIMITS, [&] { game.m_airStrikes.At(x, y) = 2; }, {x, y}, false},
        {"reachable, empty list", SHADE_REACHABLE_HEXES, [&] {}, {x + 3, y}, true},
        {"reachable, listed", SHADE_REACHABLE_HEXES, [&] { view.SetReachableHexes(reachable); }, {x, y}, true},
        {"reachable, not listed", SHADE_REACHABLE_HEXES, [&] { view.SetReachableHexes(reachable); }, {x + 3, y}, false},
        {"SAM, none", SHADE_SAM_COVERAGE, [&] {}, {x + 3, y}, true},
        {"SAM, in range", SHADE_SAM_COVERAGE, [&] { game.m_samCover.At(x, y) = {side, 2}; }, {x + 2, y}, true},
        {"SAM, out of range", SHADE_SAM_COVERAGE, [&] { game.m_samCover.At(x, y) = {side, 2}; }, {x + 3, y}, false},
        {"SAM of the enemy", SHADE_SAM_COVERAGE, [&] { game.m_samCover.At(x, y) = {OtherSide(side), 2}; }, {x, y}, true},
    };
    for (const CCase& c : cases) {
        // Removes the cover placed by the previous row. With no cover of the side to move, every
        // tested hex counts as clear, which is also why cover of the enemy alone shades nothing.
        game.m_samCover.Fill({});
        if (view.GetShadeMode() == c.mode)
            view.SetShadeMode(c.mode); // off, so that choosing it starts afresh
        c.prepare();
        view.SetShadeMode(c.mode);
        // Handed over again once the mode is on, so that the list is in place whatever choosing
        // the mode did to it.
        if (c.mode == SHADE_REACHABLE_HEXES)
            c.prepare();
        EXPECT_EQ(view.IsHexClear(c.hex.GetX(), c.hex.GetY()), c.clear) << c.name;
    }
    // The enemy's waiting airborne group protects the hexes within its
    // radius; the side to move's own group does not.
    const auto group = [&](int id, int radius) {
        CReinforcementGroup waiting;
        // The unit goes in first, because the group's side is read from GetSide below to pick the
        // list it joins.
        waiting.m_units.Append(CPlacedUnit::FromUnit(game.m_ob.FindById(id)->AsUnit()));
        waiting.m_x = x;
        waiting.m_y = y;
        waiting.m_strikeRadius = radius;
        game.m_availableReinforcements[waiting.GetSide()].Append(waiting);
        return waiting.GetSide();
    };
    const bool russiansToMove = side == 1;
    // The unit is picked so that its side fits: with side 0 to move, the Russian infantry forms
    // the enemy group of radius 2 and the tanks the own group of radius 4.
    ASSERT_EQ(group(russiansToMove ? kTanks : kRussianInfantry, 2), OtherSide(side));
    ASSERT_EQ(group(russiansToMove ? kRussianInfantry : kTanks, 4), side);
    view.SetShadeMode(SHADE_PROTECTED_HEXES);
    // The radius is exclusive: distance 1 is below 2 and protected, distance 2 is not. The hexes
    // at 2 and 3 also lie inside the own group's radius of 4, so their being clear shows that this
    // group is ignored.
    EXPECT_FALSE(view.IsHexClear(x + 1, y));
    EXPECT_TRUE(view.IsHexClear(x + 2, y));
    EXPECT_TRUE(view.IsHexClear(x + 3, y));
}

TEST_F(CMapViewTest, TheAssaultTargetIsMarkedWhileShown)
{
    const int side = game.m_turnRecord.m_side;
    fixture.Place(side == 0 ? kRussianTanks : kTanks, x + 2, y);
    // The phase is set and an enemy unit is in place before the hex is selected as the assault's
    // target.
    game.m_turnRecord.m_phase = PHASE_ASSAULT;
    ASSERT_TRUE(game.TrySelectDefendingHex(x + 2, y));
    game.GetStackAt(x + 2, y).Clear(); // the marker alone on the hex
    struct CCase {
        EViewMode mode;
        bool shown;
    };
    for (const CCase c : {CCase{VIEW_2D_NORMAL, true}, CCase{VIEW_2D_NORMAL, false}, CCase{VIEW_3D_NORMAL, true},
                          CCase{VIEW_3D_NORMAL, false}}) {
        // Set before Show, so that the repaint in it already takes the new setting into account.
        view.ShowAssaultTarget(c.shown);
        Show(c.mode);
        CExpectedPicture expected(view);
        const CPixelRect cell = expected.Around(x + 2, y);
        if (c.shown && c.mode == VIEW_2D_NORMAL)
            expected.Piece(view.GetSymbolSheet(), {32, 32}, cell);
        else if (c.shown)
            expected.Marker(art::MARK3D_TARGET, x + 2, y);
        EXPECT_EQ(expected.Differences(view, cell), "") << c.mode << " " << c.shown;
        // Guards against a marker that paints nothing, which would match the expected picture
        // without being visible.
        if (c.shown) {
            EXPECT_NE(CExpectedPicture(view).Differences(view, cell), "") << c.mode;
        }
    }
}

// The first and last row of a column, within rows of the axis, that show
// the colour; {-1, -1} when none does.
std::pair<int, int> ColourRows(CUnitsFixture<CRepaintNotingView>& fixture, int mx, int top, int bottom,
                               ColourRef colour)
{
    // Rows in between need not match, so two parallel lines give their outer extent: lines on rows
    // 90-91 and 110-111 yield {90, 111}.
    std::pair<int, int> rows{-1, -1};
    for (int my = top; my <= bottom; ++my)
        if (fixture.CompositionAt(mx, my) == colour) {
            if (rows.first < 0)
                rows.first = my;
            rows.second = my;
        }
    return rows;
}

// Each case puts a single order into one side's list and measures the arrow along one pixel column
// that crosses its shaft.
TEST_F(CMapViewTest, AIOrderArrowsOfShownSidesRunToTheirObjectivesInTheSidesPens)
{
    CObNode* brigade = game.m_ob.FindById(kBrigade);
    CObNode* division = game.m_ob.FindById(kDivision);
    CObNode* russians = game.m_ob.FindById(kRussianTanks)->m_parent;
    ASSERT_EQ(division->m_echelon, ECHELON_DIVISION);
    // A larger echelon value is a smaller formation. The arrow's width depends on it: one row
    // pitch for the brigade, two for the division, three for a corps.
    ASSERT_GT(brigade->m_echelon, ECHELON_DIVISION);
    // Kept because the loop changes the echelon in the game's own organization tree, and it has to
    // be put back afterwards.
    const EEchelon russianEchelon = russians->m_echelon;
    const ColourRef blue = MakeColour(0, 0, 255);
    const ColourRef red = MakeColour(255, 0, 0);
    const CHexPair none;
    struct CCase {
        const char* name;
        int side;
        const CObNode* organization;
        CHexPair leader;
        bool withRect;      // the units' rectangle centred on (x, y)
        unsigned flags;
        bool hidden;        // the side under A/I fog of war
        const CObNode* highlighted;
        ColourRef colour;   // 0: no arrow
        int rows;           // the arrow's width in row pitches
        int penWidth;
    };
    const CCase cases[] = {
        {"brigade from its leader", 0, brigade, {x, y}, false, 0, false, nullptr, blue, 1, 2},
        {"brigade from its rectangle", 0, brigade, none, true, 0, false, nullptr, blue, 1, 2},
        {"division, scenario order", 0, division, {x, y}, false, AI_ORDER_SCENARIO_TARGET, false, nullptr, blue, 2, 4},
        {"corps-sized", 1, russians, {x, y}, false, 0, false, nullptr, red, 3, 2},
        {"highlighted superior", 0, brigade, {x, y}, false, 0, false, division, blue, 1, 2},
        {"no start", 0, brigade, none, false, 0, false, nullptr, 0, 0, 0},
        {"hidden side", 1, russians, {x, y}, false, 0, true, nullptr, 0, 0, 0},
        {"another highlighted", 0, division, {x, y}, false, 0, false, brigade, 0, 0, 0},
    };
    view.ShowAIOrders(true);
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        russians->m_echelon = c.rows == 3 ? ECHELON_CORPS : russianEchelon;
        // Both sides are reset for each case, so that no arrow or fog setting of the previous one
        // remains.
        for (int s = 0; s < 2; ++s) {
            game.GetOrderList(s).Clear();
            game.SetAIFogOfWar(s, c.hidden && s == c.side);
        }
        CAIOrder order;
        order.m_organization = c.organization;
        order.m_leaderHex = c.leader;
        // The rectangle's centre is (x, y), so the arrow starts where it would with a leader there
        // and the same measurements apply.
        if (c.withRect)
            order.m_rect.Set(x - 2, y - 2, x + 2, y + 2);
        order.SetObjective(x + 8, y);
        order.m_flags = c.flags;
        game.GetOrderList(c.side).Append(order);
        // With nothing highlighted all orders show. A highlighted superior keeps its subordinate's
        // arrow, but a highlighted brigade hides the arrow of the division above it.
        view.HighlightOrganization(c.highlighted);
        Show(VIEW_2D_NORMAL);
        const int from = view.GetHexCentreX(x, y);
        // A quarter of the way along: with centres at 400 and 608 the column is 452.
        const int mx = from + (view.GetHexCentreX(x + 8, y) - from) / 4; // before the head
        const int cy = view.GetHexCentreY(x, y);
        // The widest arrow spans three row pitches, one and a half either side of the axis, so
        // four each way include it with room to spare.
        const int reach = 4 * view.GetMetrics().rowPitch;
        const std::pair<int, int> blueRows = ColourRows(fixture, mx, cy - reach, cy + reach, blue);
        const std::pair<int, int> redRows = ColourRows(fixture, mx, cy - reach, cy + reach, red);
        if (!c.colour) {
            EXPECT_EQ(blueRows.first, -1);
            EXPECT_EQ(redRows.first, -1);
            continue;
        }
        const std::pair<int, int> rows = c.colour == blue ? blueRows : redRows;
        EXPECT_EQ((c.colour == blue ? redRows : blueRows).first, -1);
        ASSERT_GE(rows.first, 0);
        // The two long sides lie half the width either side of the axis.
        const int width = c.rows * view.GetMetrics().rowPitch;
        // From the first row of the upper line to the last row of the lower one. With a pitch of
        // 30, the division's scenario arrow gives 2 * 30 + 4 - 1 = 63.
        EXPECT_NEAR(rows.second - rows.first, width + c.penWidth - 1, 2);
        EXPECT_NEAR((rows.first + rows.second) / 2, cy, 2);
    }
    russians->m_echelon = russianEchelon;
    // In 3D the arrow is drawn too; switched off, no view draws it.
    view.HighlightOrganization(nullptr);
    // The last case left side 1's list empty and the fog off for both sides, so only side 0's list
    // needs clearing.
    game.GetOrderList(0).Clear();
    CAIOrder order;
    order.m_organization = brigade;
    order.m_leaderHex = CHexPair(x, y);
    order.SetObjective(x + 8, y);
    game.GetOrderList(0).Append(order);
    for (const bool shown : {true, false}) {
        view.ShowAIOrders(shown);
        for (const EViewMode mode : {VIEW_2D_NORMAL, VIEW_3D_NORMAL}) {
            Show(mode);
            const int from = view.GetHexCentreX(x, y);
            const int mx = from + (view.GetHexCentreX(x + 8, y) - from) / 4;
            const int cy = view.GetHexCentreY(x, y);
            const int reach = 4 * view.GetMetrics().rowPitch;
            // Only the presence of the arrow is checked here, not its width.
            EXPECT_EQ(ColourRows(fixture, mx, cy - reach, cy + reach, blue).first >= 0, shown) << mode;
        }
    }
}
