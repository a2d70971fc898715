/*
 * Draws the 2D map in a real window and compares it, pixel by pixel, with pictures put together
 * from the same art sheets. Most tests clear the board, place a few units on a quiet hex, call
 * Show and then build a CExpectedPicture from the view. That picture starts as the bare terrain;
 * the test adds cells in the order the view must draw them, and Differences returns an empty
 * string when the given rectangle matches. Other tests ask the view directly which units are
 * highlighted or what state a hex is in. The view and the game belong to the fixture and are
 * shared by all steps of a test, so settings carry over until they are changed.
 */
#include "ArtLayout.h"
#include "CBitmapSurface.h"
#include "CObOrganization.h"
#include "CObUnit.h"
#include "CSurface.h"
#include "MapWindowFixture.h"
#include "UnitsFixture.h"
#include "UnitSymbols.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <unistd.h>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// Counters of a stack of up to four, from the lowest shown to the top.
std::vector<CPixelRect> CounterRects(const CExpectedPicture& picture, int x, int y, int count, bool small)
{
    // The counters step up and to the right round the middle of the hex. Four in normal size lie
    // at offsets (-3, 3), (-1, 1), (1, -1) and (3, -3). Zoomed out the step is 1 and the shift 3 /
    // 2 = 1, so they run from (-1, 1) to (2, -2), no longer evenly about the centre. A single
    // counter is not shifted.
    const int shift = small ? (count - 1) / 2 : count - 1;
    const int step = small ? 1 : 2;
    std::vector<CPixelRect> rects;
    CPixelRect rect = picture.Around(x, y).Offset(-shift, shift);
    for (int i = 0; i < count; ++i) {
        rects.push_back(rect);
        rect = rect.Offset(step, -step);
    }
    return rects;
}

}

// The shipped scenario started in a map window.
class CUnits2DViewTest : public ::testing::Test {
protected:
    // A failed assertion in SetUp keeps the test body from running on a battle that did not start.
    void SetUp() override { ASSERT_TRUE(fixture.IsStarted()); }

    // Must come before the two references below, which are taken from it when the members are
    // initialised in this order.
    CUnitsFixture<> fixture;
    CMapView& view = fixture.View();
    CGame& game = fixture.Game();
};

TEST_F(CUnits2DViewTest, TheShippedScenarioShowsEachTopUnitsCounterAndSymbol)
{
    const CHexMap& map = fixture.Map();
    struct CView {
        EViewMode mode;
        bool icons;
        const char* picture;
    };
    for (const CView& shown : {CView{VIEW_2D_NORMAL, true, "units-2D-normal-icons.png"},
                               CView{VIEW_2D_NORMAL, false, "units-2D-normal-symbols.png"},
                               CView{VIEW_2D_ZOOM_OUT, true, "units-2D-zoomed-out.png"}}) {
        view.SetGraphicalUnitIcons(shown.icons);
        view.SetViewMode(shown.mode, 25, 20);
        // Puts the hot spot on a known hex, which the loop below then leaves out of the
        // comparison.
        view.MoveHotSpot(0, 0);
        view.RedrawAll();
        const CPixelSize client = view.GetClientSize();
        // Saved for viewing by eye; no check reads the file.
        fixture.CompositionImage().copy(0, 0, client.width, client.height).save(shown.picture);
        const bool small = shown.mode == VIEW_2D_ZOOM_OUT;
        int compared = 0;
        for (int x = view.GetHorzScrollPos(); x < view.GetHorzScrollPos() + view.GetHorzPage() - 1; ++x)
            for (int y = view.GetVertScrollPos(); y < view.GetVertScrollPos() + view.GetVertPage() - 2; ++y) {
                // Only hexes with exactly one unit and nothing else to draw are compared, so the
                // expected picture needs no stack offsets, objectives or markers.
                if (game.CountUnitsInHex(x, y) != 1 || game.m_objectives.At(x, y).m_value != 0 ||
                    game.GetHexFlags(x, y) != 0 || (x == 0 && y == 0))
                    continue;
                // Zoomed out, neighbours' cells overlap the middle of the hex.
                bool crowded = false;
                // In normal size the condition is false from the start, so no neighbour is looked
                // at and crowded stays false.
                for (int d = 0; small && d < 6; ++d) {
                    int nx = 0;
                    int ny = 0;
                    // The && matters: nx and ny are used only when GetNeighbour reports a
                    // neighbour, not at the edge of the map.
                    crowded |= map.GetNeighbour(DirectionFromIndex(d), x, y, nx, ny) &&
                               (game.CountUnitsInHex(nx, ny) > 0 || game.m_objectives.At(nx, ny).m_value != 0);
                }
                if (crowded)
                    continue;
                const CPlacedUnit& unit = game.GetStackAt(x, y).GetHead()->value;
                CExpectedPicture expected(view);
                // The order is that of the view: counter at the bottom, then the travel mark, then
                // the symbol over both.
                expected.Cell(view.GetNationSheet(unit.GetNationality()), art::NATION_COUNTER, expected.Around(x, y));
                if (unit.HasStatus(TRAVEL_MODE))
                    expected.Marker(art::MARK2D_TRAVEL, x, y);
                // Zoomed out the small symbol is expected even though that case has icons switched
                // on.
                const int symbol = shown.icons && !small ? GetUnitIconIndex(unit) : GetUnitSymbolIndex(unit, small);
                expected.Marker(symbol, x, y);
                // The middle of the cell, which the neighbours' cells leave alone.
                const CPixelRect middle = Grow(CPixelRect::FromSize(view.GetHexCentreX(x, y), view.GetHexCentreY(x, y), 0, 0), 10);
                EXPECT_EQ(expected.Differences(view, middle), "")
                    << "unit " << unit.m_unit->m_id << " at " << x << "," << y << " in " << shown.picture;
                ++compared;
            }
        // Guards against a pass in which the filters above left hardly any hex to compare.
        EXPECT_GT(compared, 3) << shown.picture;
    }
}

TEST_F(CUnits2DViewTest, AStackShowsFourCountersAndTheTopUnitsSymbol)
{
    const CHexPair hex = fixture.ClearBoardAndFindQuietHex();
    const int x = hex.GetX();
    const int y = hex.GetY();
    // The first unit placed ends up on top, so the list reads from the top down. Six are placed
    // but four are shown: the last two must leave no trace.
    const int ids[] = {kTanks, kDivisionHQ, kInfantry, kInfantry2, kMortars, kTanks2};
    for (const int id : ids)
        fixture.Place(id, x, y);
    fixture.Game().GetStackAt(x, y).GetHead()->value.m_status |= TRAVEL_MODE;
    for (const bool alternative : {false, true}) {
        for (const EViewMode mode : {VIEW_2D_NORMAL, VIEW_2D_ZOOM_OUT}) {
            const bool small = mode == VIEW_2D_ZOOM_OUT;
            view.SetAlternativeHighlighting(alternative);
            // Setting the kind that is already set turns it off, so without this test every second
            // pass would run without highlighting.
            if (view.GetHighlightKind() != HIGHLIGHT_HEADQUARTERS)
                view.SetHighlightKind(HIGHLIGHT_HEADQUARTERS);
            fixture.Show(mode, x, y);
            CExpectedPicture expected(view);
            const std::vector<CPixelRect> rects = CounterRects(expected, x, y, 4, small);
            // The fourth unit from the top is drawn first; the HQ second from the top is highlighted.
            for (int i = 0; i < 4; ++i) {
                // Turns drawing order into stack order. For i = 0 it is 3, kInfantry2 in the
                // lowest rectangle; for i = 2 it is 1, the headquarters with its highlighted cell;
                // for i = 3 it is 0, the tanks on top.
                const int position = 3 - i;
                const int cell = ids[position] == kDivisionHQ
                                     ? (alternative ? art::NATION_ALT_HIGHLIGHTED : art::NATION_HIGHLIGHTED)
                                     : art::NATION_COUNTER;
                expected.Cell(view.GetNationSheet(NATIONALITY_AMERICAN), cell, rects[i]);
            }
            const CPlacedUnit& top = fixture.Game().GetStackAt(x, y).GetHead()->value;
            // Only the top counter, rects[3], carries a travel mark and a symbol; the ones beneath
            // show bare counters.
            expected.Cell(view.GetSymbolSheet(), art::MARK2D_TRAVEL, rects[3]);
            expected.Cell(view.GetSymbolSheet(), small ? GetUnitSymbolIndex(top, true) : GetUnitIconIndex(top), rects[3]);
            EXPECT_EQ(expected.Differences(view, Grow(expected.Around(x, y), 6)), "")
                << "mode " << mode << (alternative ? " alternative" : "");
        }
    }
    // A broken top unit shows the broken mark for its symbol.
    fixture.Game().GetStackAt(x, y).GetHead()->value.m_status = BROKEN;
    view.SetHighlightKind(HIGHLIGHT_HEADQUARTERS); // off again
    fixture.Show(VIEW_2D_NORMAL, x, y);
    CExpectedPicture expected(view);
    const std::vector<CPixelRect> rects = CounterRects(expected, x, y, 4, false);
    for (const CPixelRect& rect : rects)
        expected.Cell(view.GetNationSheet(NATIONALITY_AMERICAN), art::NATION_COUNTER, rect);
    expected.Cell(view.GetSymbolSheet(), art::MARK2D_BROKEN, rects[3]);
    EXPECT_EQ(expected.Differences(view, Grow(expected.Around(x, y), 6)), "");
}

TEST_F(CUnits2DViewTest, MarkersSitesAndUnitsOfAHexFollowTheirPriorities)
{
    struct CCase {
        const char* name;
        unsigned flags;
        bool units;
        bool markersOnTop;
        bool unitsShown;
        int airDefenceSide;
        int supplySide;
        std::vector<int> markers;     // marker cells drawn before the stack
        bool stack;                   // counter and symbol of the tanks
        std::vector<int> markersAfter; // marker cells drawn after
    };
    // The two sides use -1 for no site. With markers on top the stack is not drawn at all, rather
    // than drawn beneath. With units off, an occupied hex with HEX_MINES_1 shows cell 0, while an
    // empty one with HEX_MINES_3 keeps its mine cell 3. The air-defence cell follows the side: 201
    // for side 0, 202 for side 1.
    const CCase cases[] = {
        {"obstacles before mines", HEX_OBSTACLES | HEX_MINES_1, false, false, true, -1, -1, {9}, false, {}},
        {"known mines", HEX_MINES_2 | HEX_MINES_KNOWN, false, false, true, -1, -1, {2, 14}, false, {}},
        {"chemicals hide known mines", HEX_CHEMICALS | HEX_MINES_1 | HEX_MINES_KNOWN, false, false, true, -1, -1,
         {203}, false, {}},
        {"improved position before trench", HEX_IMPROVED | HEX_TRENCH | HEX_BUNKER, false, false, true, -1, -1, {6},
         false, {}},
        {"mines under units", HEX_MINES_1, true, false, true, -1, -1, {1}, true, {}},
        {"mines on top of units", HEX_MINES_1, true, true, true, -1, -1, {1}, false, {}},
        {"an air-defence site", 0, false, false, true, 1, -1, {202}, false, {}},
        {"no site mark under units", 0, true, false, true, 0, -1, {}, true, {}},
        {"a site on top of units", 0, true, true, true, 0, -1, {201}, false, {}},
        {"a supply source", 0, false, false, true, -1, 1, {8}, false, {}},
        {"units off", HEX_MINES_1, true, false, false, -1, -1, {0}, false, {}},
        {"units off on an empty mined hex", HEX_MINES_3, false, false, false, -1, -1, {3}, false, {}},
        {"vacated by fire", HEX_VACATED_BY_FIRE, false, false, true, -1, -1, {}, false, {191}},
    };
    const CHexPair hex = fixture.ClearBoardAndFindQuietHex();
    const int x = hex.GetX();
    const int y = hex.GetY();
    for (const CCase& c : cases) {
        // Takes away the tanks of the case before; the flags and both sides are overwritten in
        // full by the next lines, so no case depends on another.
        fixture.ClearBoard();
        game.SetHexFlags(x, y, c.flags);
        game.m_samCover.At(x, y).m_side = c.airDefenceSide;
        game.m_supplySources.At(x, y).m_side = c.supplySide;
        if (c.units)
            fixture.Place(kTanks, x, y);
        view.SetSpecialMarkersOnTop(c.markersOnTop);
        view.ShowUnits(c.unitsShown);
        fixture.Show(VIEW_2D_NORMAL, x, y);
        CExpectedPicture expected(view);
        for (const int cell : c.markers)
            expected.Marker(cell, x, y);
        if (c.stack) {
            const CPlacedUnit& unit = game.GetStackAt(x, y).GetHead()->value;
            expected.Cell(view.GetNationSheet(NATIONALITY_AMERICAN), art::NATION_COUNTER, expected.Around(x, y));
            expected.Marker(GetUnitIconIndex(unit), x, y);
        }
        for (const int cell : c.markersAfter)
            expected.Marker(cell, x, y);
        // The margin of 4 pixels also catches anything drawn just outside the marker's cell.
        EXPECT_EQ(expected.Differences(view, Grow(expected.Around(x, y), 4)), "") << c.name;
    }
}

TEST_F(CUnits2DViewTest, AStackHiddenByFogShowsUnidentifiedWhereDetected)
{
    const CHexPair hex = fixture.ClearBoardAndFindQuietHex();
    const int x = hex.GetX();
    const int y = hex.GetY();
    fixture.Place(kRussianTanks, x, y);
    fixture.Place(kRussianInfantry, x, y);
    // Side 1 is hidden by fog; what is shown of it then depends on the spot level that side 0 has
    // for the hex, which the loop sets.
    game.SetAIFogOfWar(1, true);
    struct CCase {
        const char* name;
        int spotLevel; // of the hex by side 0
        bool unidentified;
    };
    // Unseen adds nothing to the expected picture, so the hex must look like bare terrain although
    // two units stand there.
    for (const CCase& c : {CCase{"unseen", SPOT_UNSEEN, false}, CCase{"detected", SPOT_DETECTED, true}}) {
        game.m_spotLevels[0].At(x, y) = c.spotLevel;
        fixture.Show(VIEW_2D_NORMAL, x, y);
        CExpectedPicture expected(view);
        if (c.unidentified) {
            // The top unit's counter, alone, under the unidentified mark.
            expected.Cell(view.GetNationSheet(NATIONALITY_RUSSIAN), art::NATION_COUNTER, expected.Around(x, y));
            expected.Marker(art::MARK2D_UNIDENTIFIED, x, y);
        }
        EXPECT_EQ(expected.Differences(view, Grow(expected.Around(x, y), 4)), "") << c.name;
    }
    // Identified, the stack shows.
    game.m_spotLevels[0].At(x, y) = SPOT_IDENTIFIED;
    fixture.Show(VIEW_2D_NORMAL, x, y);
    CExpectedPicture expected(view);
    for (const CPixelRect& rect : CounterRects(expected, x, y, 2, false))
        expected.Cell(view.GetNationSheet(NATIONALITY_RUSSIAN), art::NATION_COUNTER, rect);
    // With two counters the offsets are (-1, 1) and (1, -1); index 1 is the upper one, which alone
    // carries the symbol.
    expected.Cell(view.GetSymbolSheet(), GetUnitIconIndex(game.GetStackAt(x, y).GetHead()->value),
                  CounterRects(expected, x, y, 2, false)[1]);
    EXPECT_EQ(expected.Differences(view, Grow(expected.Around(x, y), 4)), "");
}

TEST_F(CUnits2DViewTest, PontoonsAndUnitBridgesShowOnTheWater)
{
    fixture.ClearBoard();
    std::optional<CHexPair> water;
    // Both loops test water, so the search ends at the first match. Water with a road across is
    // passed over, and two hexes are kept free along each edge of the map.
    for (int x = 2; x < fixture.Map().GetWidth() - 2 && !water; ++x)
        for (int y = 2; y < fixture.Map().GetHeight() - 2 && !water; ++y)
            if (game.GetTerrain(x, y) == KIND_WATER && !fixture.Map().IsWaterHexWithRoadAcross(x, y))
                water = CHexPair(x, y);
    ASSERT_TRUE(water);
    const int x = water->GetX();
    const int y = water->GetY();
    // A reference into the stack, not a copy: the facing set on the next line has to reach the
    // unit that is drawn.
    CPlacedUnit& engineers = fixture.Place(kEngineers, x, y, MAINTAINING_BRIDGE);
    engineers.m_facing = CHexDirection::DOWN;
    // Icons are off here, which is why the expected marker below comes from GetUnitSymbolIndex and
    // not from GetUnitIconIndex.
    view.SetGraphicalUnitIcons(false);
    fixture.Show(VIEW_2D_NORMAL, x, y);
    CExpectedPicture expected(view);
    // The whole water bridge along the Up axis, then the stack, then the
    // mark of the bridge toward Down.
    const int cx = view.GetHexCentreX(x, y);
    const int cy = view.GetHexCentreY(x, y);
    const art::SheetGrid& grid = art::FEATURES_2D;
    // The piece is centred on the hex: half a cell is taken off each way from the centre to find
    // its top left corner.
    expected.Piece(view.GetSheets().Get(SHEET_2D_FEATURES, false),
                   {art::CellX(grid, 3), art::CellY(grid, art::ROW2D_WATER_BRIDGE)},
                   CPixelRect::FromSize(cx - grid.cellWidth / 2, cy - grid.cellHeight / 2, grid.cellWidth, grid.cellHeight));
    expected.Cell(view.GetNationSheet(NATIONALITY_AMERICAN), art::NATION_COUNTER, expected.Around(x, y));
    expected.Marker(GetUnitSymbolIndex(engineers, false), x, y);
    expected.Marker(art::MARK2D_UNIT_BRIDGE + 3, x, y);
    // The pontoon of the water below, which the engineers face too, is drawn after.
    const CPixelRect above{cx - 20, cy - 20, cx + 20, cy + view.GetMetrics().halfRow};
    EXPECT_EQ(expected.Differences(view, above), "");
}

TEST_F(CUnits2DViewTest, ObjectivesShowTheOwnersMarkAndTheirValue)
{
    const CHexPair hex = fixture.ClearBoardAndFindQuietHex();
    const int x = hex.GetX();
    const int y = hex.GetY();
    game.m_objectives.At(x, y) = {50, NATIONALITY_WEST_GERMAN};
    // Zoomed out: the mark only.
    fixture.Show(VIEW_2D_ZOOM_OUT, x, y);
    {
        CExpectedPicture expected(view);
        expected.Cell(view.GetNationSheet(NATIONALITY_WEST_GERMAN), art::NATION_OBJECTIVE, expected.Around(x, y));
        EXPECT_EQ(expected.Differences(view, Grow(expected.Around(x, y), 2)), "");
    }
    // In 2D Normal the value is written over the mark; an objective without
    // owner shows its value alone; objectives off show nothing.
    fixture.Show(VIEW_2D_NORMAL, x, y);
    CExpectedPicture markOnly(view);
    markOnly.Cell(view.GetNationSheet(NATIONALITY_WEST_GERMAN), art::NATION_OBJECTIVE, markOnly.Around(x, y));
    // Shows only that something is drawn over the mark, the value; the digits themselves are not
    // compared.
    EXPECT_NE(markOnly.Differences(view, markOnly.Around(x, y)), "");
    // A negative value with no owner: there is no nation sheet to take a mark from, so the number
    // is all that can differ from the terrain.
    game.m_objectives.At(x, y) = {-1201, -1};
    view.RedrawView(false);
    // Built while the value is on display, yet it holds terrain only. That lets the same picture
    // serve for both checks: different now, equal once objectives are off.
    const CExpectedPicture terrain(view);
    EXPECT_NE(terrain.Differences(view, terrain.Around(x, y)), "");
    view.ShowObjectives(false);
    EXPECT_EQ(terrain.Differences(view, Grow(terrain.Around(x, y), 4)), "");
}

TEST(CUnits2DView, HighlightingAnOrganizationWaitsForItAndTogglesOff)
{
    CUnitsFixture<CRepaintCountingView> fixture;
    ASSERT_TRUE(fixture.IsStarted());
    CRepaintCountingView& view = fixture.View();
    CGame& game = fixture.Game();
    const CHexPair hex = fixture.ClearBoardAndFindQuietHex();
    const int x = hex.GetX();
    const int y = hex.GetY();
    fixture.Place(kTanks, x, y);
    fixture.Place(kInfantry, x + 3, y);
    fixture.Show(VIEW_2D_NORMAL, x, y);

    // The counter is set back to 0 before each step, so that the checks see only the repaints this
    // step caused.
    view.m_repaints = 0;
    view.SetHighlightKind(HIGHLIGHT_ORGANIZATION);
    // The kind alone has no organisation to highlight yet, so nothing on the map changes and no
    // repaint is due.
    EXPECT_EQ(view.m_repaints, 0);
    EXPECT_EQ(view.GetHighlightKind(), HIGHLIGHT_ORGANIZATION);

    const CObNode* brigade = game.m_ob.FindById(kBrigade);
    view.HighlightOrganization(brigade);
    EXPECT_GT(view.m_repaints, 0);
    CExpectedPicture expected(view);
    // The tanks belong to the brigade, so their counter comes from the highlighted cell.
    expected.Cell(view.GetNationSheet(NATIONALITY_AMERICAN), art::NATION_HIGHLIGHTED, expected.Around(x, y));
    expected.Marker(GetUnitIconIndex(game.GetStackAt(x, y).GetHead()->value), x, y);
    EXPECT_EQ(expected.Differences(view, expected.Around(x, y)), "");

    view.m_repaints = 0;
    view.HighlightOrganization(brigade);
    // Choosing the organisation that is already highlighted costs no repaint and, unlike setting
    // the same kind again, does not switch it off.
    EXPECT_EQ(view.m_repaints, 0);
    // An organisation chosen without the kind set highlights by organisation.
    view.SetHighlightKind(HIGHLIGHT_ORGANIZATION);
    // The same kind a second time switches highlighting off, and the chosen organisation is
    // dropped along with it.
    EXPECT_EQ(view.GetHighlightKind(), HIGHLIGHT_NONE);
    EXPECT_EQ(view.GetHighlightedOrganization(), nullptr);
    EXPECT_GT(view.m_repaints, 0);
    view.HighlightOrganization(game.m_ob.FindById(kDivision));
    EXPECT_EQ(view.GetHighlightKind(), HIGHLIGHT_ORGANIZATION);
    view.HighlightOrganization(nullptr);
    EXPECT_EQ(view.GetHighlightKind(), HIGHLIGHT_NONE);
}

TEST_F(CUnits2DViewTest, HighlightKindsTestTheUnitsOfTheHex)
{
    fixture.ClearBoard();
    // These references, and the pointers in the cases, lead into the stacks on the board. The
    // board must not be cleared until the last check has used them.
    CPlacedUnit& tanks = fixture.Place(kTanks, 10, 10);
    CPlacedUnit& engineers = fixture.Place(kEngineers, 12, 10);
    CPlacedUnit& hq = fixture.Place(kDivisionHQ, 14, 10);
    struct CCase {
        int kind;
        std::function<void()> change;
        const CPlacedUnit* highlighted; // of the three; null for none
    };
    // Each change touches one unit, which must then be the only one of the three that is
    // highlighted. With HIGHLIGHT_NONE a unit committed to an assault still is. The kinds with an
    // empty change depend on what the unit is, not on its state, and HIGHLIGHT_SINGLE_USE fits
    // none of the three.
    const CCase cases[] = {
        {HIGHLIGHT_NONE, [&] { tanks.m_marks |= MARK_COMMITTED_TO_ASSAULT; }, &tanks},
        {HIGHLIGHT_USING_MOVEMENT_POINTS, [&] { hq.m_movementUsed = 2; }, &hq},
        {HIGHLIGHT_DISRUPTED_OR_BROKEN, [&] { engineers.m_status |= DISRUPTED; }, &engineers},
        {HIGHLIGHT_HEADQUARTERS, [] {}, &hq},
        {HIGHLIGHT_ENGINEERS, [] {}, &engineers},
        {HIGHLIGHT_NON_FULL_STRENGTH, [&] { tanks.m_strength -= 1; }, &tanks},
        {HIGHLIGHT_FIXED, [&] { hq.m_status |= FIXED; }, &hq},
        {HIGHLIGHT_ISOLATED, [&] { tanks.m_status |= ISOLATED; }, &tanks},
        {HIGHLIGHT_LOW_AMMO_OR_FUEL, [&] { engineers.m_status |= LOW_FUEL; }, &engineers},
        {HIGHLIGHT_HIGH_FATIGUE, [&] { hq.m_fatigue = 200; }, &hq},
        {HIGHLIGHT_DETACHED, [&] { tanks.m_status |= DETACHED; }, &tanks},
        {HIGHLIGHT_SINGLE_USE, [] {}, nullptr},
    };
    CPlacedUnit* units[] = {&tanks, &engineers, &hq};
    const int xs[] = {10, 12, 14};
    for (const CCase& c : cases) {
        // Builds all three afresh from their records, so the status, strength or fatigue changed
        // by the case before does not leak into this one. The unit is overwritten in place, which
        // keeps the references valid.
        for (CPlacedUnit* unit : units)
            *unit = CPlacedUnit::FromUnit(unit->m_unit);
        c.change();
        // Skips a kind that is already on, because setting it again would turn it off.
        if (view.GetHighlightKind() != c.kind)
            view.SetHighlightKind(c.kind);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(view.IsUnitHighlighted(*units[i], xs[i], 10), units[i] == c.highlighted)
                << "kind " << c.kind << " unit " << units[i]->m_unit->m_id;
    }
    // Commanded units: the local player's organisation unless another
    // player's nearer one commands them.
    CObNodeRefList local;
    CObNodeRefList other;
    // The local player has the division and the other one the brigade inside it. For the tanks the
    // brigade is nearer, so the other player commands them; the engineers and the headquarters
    // have only the division above them and stay with the local player.
    local.Append(game.m_ob.FindById(kDivision));
    other.Append(game.m_ob.FindById(kBrigade));
    view.HighlightCommandedUnits(local, other);
    EXPECT_EQ(view.GetHighlightKind(), HIGHLIGHT_COMMANDED);
    EXPECT_FALSE(view.IsUnitHighlighted(tanks, 10, 10)); // in the other player's brigade
    EXPECT_TRUE(view.IsUnitHighlighted(engineers, 12, 10));
    EXPECT_TRUE(view.IsUnitHighlighted(hq, 14, 10));
}

TEST_F(CUnits2DViewTest, FireTargetsAreTheUnitsTheArtilleryMayFireAt)
{
    // The shipped scenario's artillery and, of the units on the map, one it
    // may fire at and one it may not.
    int ax = 0;
    int ay = 0;
    const CObUnit* record = game.m_ob.FindById(121)->AsUnit();
    ASSERT_GT(game.FindUnitHex(record, ax, ay), 0);
    // A copy, because the board is cleared further down and the artillery is put back from it.
    const CPlacedUnit artillery = game.GetStackAt(ax, ay).GetHead()->value;
    // An enemy unit in range, in sight of the artillery.
    int ey = ay + 2;
    // Starts two rows below the artillery and goes on down to the first empty hex, so the new unit
    // is alone and therefore on top there.
    while (!game.GetStackAt(ax, ey).IsEmpty())
        ++ey;
    fixture.Place(331, ax, ey);
    std::optional<CHexPair> target;
    std::optional<CHexPair> other;
    std::vector<CHexPair> occupied;
    game.ListOccupiedHexes(occupied);
    for (const CHexPair& hex : occupied) {
        const CPlacedUnit& unit = game.GetStackAt(hex.GetX(), hex.GetY()).GetHead()->value;
        const bool can = game.CanUnitFireAtUnit(artillery, ax, ay, unit, hex.GetX(), hex.GetY(), false);
        (can ? target : other) = hex;
    }
    ASSERT_TRUE(target && other);
    view.HighlightFireTargets(artillery, ax, ay);
    EXPECT_EQ(view.GetHighlightKind(), HIGHLIGHT_FIRE_TARGETS);
    // Copies once more: clearing the board below destroys the stacks they come from.
    const CPlacedUnit hit = game.GetStackAt(target->GetX(), target->GetY()).GetHead()->value;
    const CPlacedUnit missed = game.GetStackAt(other->GetX(), other->GetY()).GetHead()->value;
    EXPECT_TRUE(view.IsUnitHighlighted(hit, target->GetX(), target->GetY()));
    EXPECT_FALSE(view.IsUnitHighlighted(missed, other->GetX(), other->GetY()));
    // The target's counter shows highlighted.
    fixture.ClearBoard();
    // Only the artillery and its target return to the board, so no other unit's counter reaches
    // into the compared area. The highlighting chosen above stays on.
    game.AddUnitToHex(artillery, ax, ay);
    game.AddUnitToHex(hit, target->GetX(), target->GetY());
    fixture.Show(VIEW_2D_NORMAL, target->GetX(), target->GetY());
    CExpectedPicture expected(view);
    const CPlacedUnit& shown = game.GetStackAt(target->GetX(), target->GetY()).GetHead()->value;
    expected.Cell(view.GetNationSheet(shown.GetNationality()), art::NATION_HIGHLIGHTED,
                  expected.Around(target->GetX(), target->GetY()));
    expected.Marker(GetUnitIconIndex(shown), target->GetX(), target->GetY());
    const CPixelRect middle = Grow(CPixelRect::FromSize(view.GetHexCentreX(target->GetX(), target->GetY()),
                                                        view.GetHexCentreY(target->GetX(), target->GetY()), 0, 0),
                                   10);
    EXPECT_EQ(expected.Differences(view, middle), "");
}

TEST_F(CUnits2DViewTest, LocalSupplyValuesShowUnderTheHexCentre)
{
    CStr result;
    CHexList changed;
    // Has to run before the search below, which reads the supply values it works out.
    game.TraceSupply(result, changed);
    std::optional<CHexPair> supplied;
    std::optional<CHexPair> unsupplied;
    // Keeps the last hex of each sort, at least four hexes from every edge. A supplied one is
    // required; the part that needs an unsupplied one is skipped if there is none.
    for (int x = 4; x < fixture.Map().GetWidth() - 4; ++x)
        for (int y = 4; y < fixture.Map().GetHeight() - 4; ++y)
            (game.GetHexSupplyValue(x, y) != 0 ? supplied : unsupplied) = CHexPair(x, y);
    ASSERT_TRUE(supplied);
    fixture.Show(VIEW_2D_NORMAL, supplied->GetX(), supplied->GetY());
    // Taken with the values still off. It is used again at the end, after the same hex has been
    // shown again.
    const CExpectedPicture before(view);
    view.ShowLocalSupplyValues(true);
    const int cx = view.GetHexCentreX(supplied->GetX(), supplied->GetY());
    // The value stands half a row below the centre of the hex; the 16 x 16 pixels round that point
    // are examined.
    const int cy = view.GetHexCentreY(supplied->GetX(), supplied->GetY()) + view.GetMetrics().halfRow;
    const CPixelRect text{cx - 8, cy - 8, cx + 8, cy + 8};
    EXPECT_NE(before.Differences(view, text), "");
    const CPixelSize client = view.GetClientSize();
    fixture.CompositionImage().copy(0, 0, client.width, client.height).save("units-2D-supply-values.png");
    // White glyphs in a dark halo (the text is smoothed).
    int white = 0;
    int black = 0;
    for (int my = text.top; my < text.bottom; ++my)
        for (int mx = text.left; mx < text.right; ++mx) {
            const ColourRef pixel = fixture.CompositionAt(mx, my);
            // The smallest part above 200 means all three are bright, so the pixel is nearly
            // white; the largest below 50 means nearly black. The grey pixels of smoothed edges
            // count as neither.
            const int lightest = std::min({RedOf(pixel), GreenOf(pixel), BlueOf(pixel)});
            const int darkest = std::max({RedOf(pixel), GreenOf(pixel), BlueOf(pixel)});
            white += lightest > 200;
            black += darkest < 50;
        }
    EXPECT_GT(white, 3);
    EXPECT_GT(black, 3);
    // Nothing is written where the value is 0, nor while the side to move is
    // hidden by the computer's fog of war.
    if (unsupplied) {
        const int ux = view.GetHexCentreX(unsupplied->GetX(), unsupplied->GetY());
        const int uy = view.GetHexCentreY(unsupplied->GetX(), unsupplied->GetY()) + view.GetMetrics().halfRow;
        // Scrolls to another hex, so the first picture no longer fits and a new one is taken with
        // the values off.
        fixture.Show(VIEW_2D_NORMAL, unsupplied->GetX(), unsupplied->GetY());
        view.ShowLocalSupplyValues(false);
        const CExpectedPicture off(view);
        view.ShowLocalSupplyValues(true);
        EXPECT_EQ(off.Differences(view, {ux - 8, uy - 8, ux + 8, uy + 8}), "");
    }
    // Back to the position in which the first picture was taken; otherwise its terrain would not
    // match.
    fixture.Show(VIEW_2D_NORMAL, supplied->GetX(), supplied->GetY());
    game.SetAIFogOfWar(game.m_turnRecord.m_side, true);
    view.RedrawView(false);
    EXPECT_EQ(before.Differences(view, text), "");
}

TEST_F(CUnits2DViewTest, NearestListedOrganizationIsTheDeepestAncestorListed)
{
    const COrderOfBattle& ob = fixture.Game().m_ob;
    const CObNode* tanks = ob.FindById(kTanks);
    CObNodeRefList list;
    // An empty list has no match, and the result is null.
    EXPECT_EQ(CUnits2DView::FindNearestListedOrganization(list, tanks), nullptr);
    list.Append(ob.FindById(kDivision));
    list.Append(ob.FindById(kBrigade));
    // Not above the tanks in the order of battle, so it must not be chosen although it was added
    // last.
    list.Append(ob.FindById(200)); // another nation's brigade
    // The division comes first in the list, but the brigade is nearer to the tanks: depth decides,
    // not the order of the list.
    EXPECT_EQ(CUnits2DView::FindNearestListedOrganization(list, tanks), ob.FindById(kBrigade));
    EXPECT_EQ(CUnits2DView::FindNearestListedOrganization(list, ob.FindById(kEngineers)), ob.FindById(kDivision));
    list.Append(tanks);
    // The node itself counts as well and, being the deepest, goes before the brigade.
    EXPECT_EQ(CUnits2DView::FindNearestListedOrganization(list, tanks), tanks);
}

TEST(CUnits2DView, OrganizationColoursComeFromTheName)
{
    struct CCase {
        const char* name;
        ColourRef colour;
    };
    // The parts of the expected colours are all multiples of 51. In the case with bytes above 127,
    // those bytes are negative wherever plain char is signed; the expected colour holds the
    // calculation to one result for them.
    const CCase cases[] = {
        {"A", MakeColour(51, 204, 255)},
        {"3rd Armored Division", MakeColour(102, 255, 204)},
        {"Panzergrenadierbrigade 35", MakeColour(153, 51, 51)},
        {"\xE9t\xE9", MakeColour(102, 102, 204)}, // bytes above 127
        {"", MakeColour(51, 51, 51)},
    };
    for (const CCase& c : cases)
        EXPECT_EQ(CUnits2DView::GetOrganizationColour(c.name), c.colour) << c.name;
}

TEST_F(CUnits2DViewTest, DivisionalMarkingsShowTheFormationsColour)
{
    const CHexPair hex = fixture.ClearBoardAndFindQuietHex();
    const int x = hex.GetX();
    const int y = hex.GetY();
    // The tanks' brigade lies between them and the division, so the search for a formation has to
    // climb past it.
    fixture.Place(kTanks, x, y);
    view.ShowDivisionalMarkings(true);
    fixture.Show(VIEW_2D_NORMAL, x, y);
    // The brigade is no formation; its division, at the top level, is. The
    // marking lies between the counter and the symbol.
    const ColourRef colour = CUnits2DView::GetOrganizationColour("52nd Armored Division");
    CExpectedPicture expected(view);
    const CPixelRect counter = expected.Around(x, y);
    expected.Cell(view.GetNationSheet(NATIONALITY_AMERICAN), art::NATION_COUNTER, counter);
    // In whole numbers 32 / 3 + 1 is 11 and 32 / 4 is 8: the bar starts 11 pixels in from the left
    // and the top of the counter and is 11 wide and 8 high.
    expected.Fill(CPixelRect::FromSize(counter.left + 32 / 3 + 1, counter.top + 32 / 3 + 1, 32 / 3 + 1, 32 / 4),
                  colour);
    expected.Marker(GetUnitIconIndex(fixture.Game().GetStackAt(x, y).GetHead()->value), x, y);
    EXPECT_EQ(expected.Differences(view, counter), "");
    view.ShowDivisionalMarkings(false);
    // The expected picture still has the bar in it, so a difference shows that the bar is gone
    // from the window.
    EXPECT_NE(expected.Differences(view, counter), "");
}

TEST_F(CUnits2DViewTest, ReadingAnotherBattleForgetsEveryHighlightedUnit)
{
    const CObNode* brigade = game.m_ob.FindById(kBrigade);
    CObNodeRefList list;
    list.Append(brigade);
    // The kinds tested here are set up with nodes or units of the order of battle, so they cannot
    // outlive it.
    for (const int kind : {HIGHLIGHT_ORGANIZATION, HIGHLIGHT_INDIRECT_FIRE_SPOTTERS, HIGHLIGHT_COMMANDED,
                           HIGHLIGHT_FIRE_TARGETS}) {
        if (kind == HIGHLIGHT_COMMANDED) {
            // Each of these kinds is reached by its own call: two lists for commanded units, a
            // unit and its hex for fire targets. The other two need the kind first and then the
            // organisation.
            view.HighlightCommandedUnits(list, list);
        } else if (kind == HIGHLIGHT_FIRE_TARGETS) {
            int x = 0;
            int y = 0;
            const CObUnit* artillery = game.m_ob.FindById(121)->AsUnit();
            game.FindUnitHex(artillery, x, y);
            view.HighlightFireTargets(CPlacedUnit::FromUnit(artillery), x, y);
        } else {
            view.SetHighlightKind(kind);
            view.HighlightOrganization(brigade);
        }
        // Makes sure the kind was really on; if it had never been set, the check for
        // HIGHLIGHT_NONE below would prove nothing.
        ASSERT_EQ(view.GetHighlightKind(), kind);
        // The order of battle the highlights point into is freed.
        ASSERT_TRUE(fixture.StartScenario());
        EXPECT_EQ(view.GetHighlightKind(), HIGHLIGHT_NONE) << kind;
        EXPECT_EQ(view.GetHighlightedOrganization(), nullptr);
        // Draws the new battle once, which would go through freed nodes if the view had kept any
        // of the old pointers.
        view.RedrawAll();
        // The brigade and the list still point into the freed order of battle, so both are renewed
        // before the next kind uses them.
        brigade = game.m_ob.FindById(kBrigade);
        list.Clear();
        list.Append(brigade);
    }
    // Other kinds stay.
    view.SetHighlightKind(HIGHLIGHT_HEADQUARTERS);
    ASSERT_TRUE(fixture.StartScenario());
    EXPECT_EQ(view.GetHighlightKind(), HIGHLIGHT_HEADQUARTERS);
}

TEST(CUnits2DView, HexStateQueriesAnswerFromTheGame)
{
    {
        // Before a battle the game knows the map only.
        CMapWindowFixture<> mapOnly;
        EXPECT_FALSE(mapOnly.View().IsRubble(3, 3));
        EXPECT_FALSE(mapOnly.View().IsTrenchShown(3, 3));
        EXPECT_TRUE(mapOnly.View().GetDitchHexsides(3, 3).IsEmpty());
    }
    CUnitsFixture<> fixture;
    ASSERT_TRUE(fixture.IsStarted());
    CMapView& view = fixture.View();
    CGame& game = fixture.Game();
    fixture.ClearBoard();
    // All four flags go on one hex, so each query has to pick out its own bit.
    game.SetHexFlags(5, 5, HEX_TRENCH | HEX_RAIL_OUT | HEX_BRIDGE_DAMAGED | HEX_RUBBLE);
    // Two hexsides joined in one value, which GetDitchHexsides must return whole and not one side
    // at a time.
    game.m_antiTankDitches.At(5, 5) = CHexDirection(CHexDirection::UP | CHexDirection::DOWN);
    game.SetDamagedHexsides(5, 5, CHexDirection(CHexDirection::UP_RIGHT));
    EXPECT_TRUE(view.IsTrenchShown(5, 5));
    EXPECT_TRUE(view.IsRailDamaged(5, 5));
    EXPECT_TRUE(view.IsBridgeDamaged(5, 5));
    EXPECT_TRUE(view.IsRubble(5, 5));
    EXPECT_EQ(view.GetDitchHexsides(5, 5), CHexDirection(CHexDirection::UP | CHexDirection::DOWN));
    EXPECT_TRUE(view.IsHexsideDamaged(5, 5, CHexDirection::UP_RIGHT));
    // Damage is kept by hexside: the damaged upper right side does not make the upper side of the
    // same hex damaged.
    EXPECT_FALSE(view.IsHexsideDamaged(5, 5, CHexDirection::UP));
    // Runs the same four queries through member pointers on a hex beside it, where none of the
    // flags were set.
    for (const auto query : {&CMapView::IsTrenchShown, &CMapView::IsRailDamaged, &CMapView::IsBridgeDamaged,
                             &CMapView::IsRubble})
        EXPECT_FALSE((view.*query)(6, 5));
}

TEST(CUnits2DView, ANationWithoutItsLargeSheetShowsSymbolsWithoutCounters)
{
    namespace fs = std::filesystem;
    // An absolute path, which the links made below need: a relative target would be looked up from
    // the temporary folder.
    const fs::path runFolder = fs::current_path();
    // The process number keeps test processes running at the same time out of each other's
    // folders; remove_all clears what an earlier process with that number may have left.
    const fs::path folder = fs::temp_directory_path() / ("units2d-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    // The run folder's files, but the Americans' folder lacks its large sheet.
    for (const fs::directory_entry& entry : fs::directory_iterator(runFolder)) {
        const fs::path name = entry.path().filename();
        // The American folder is not linked as a whole, since a link would bring the large sheet
        // along. It becomes a real folder with links to everything in it but that sheet.
        if (name != "American")
            fs::create_symlink(entry.path(), folder / name);
    }
    fs::create_directory(folder / "American");
    for (const fs::directory_entry& entry : fs::directory_iterator(runFolder / "American"))
        if (entry.path().filename() != "2DSymbolsLg.bmp")
            fs::create_symlink(entry.path(), folder / "American" / entry.path().filename());
    fs::current_path(folder);
    {
        // The block ends the fixture while the temporary folder is still there and still the
        // current one.
        CUnitsFixture<> fixture;
        // EXPECT instead of ASSERT: a failed ASSERT returns from the test at once and would skip
        // the lines at the end that restore the folder.
        EXPECT_TRUE(fixture.IsStarted());
        CMapView& view = fixture.View();
        EXPECT_EQ(view.GetNationSheet(NATIONALITY_AMERICAN), nullptr);
        const CHexPair hex = fixture.ClearBoardAndFindQuietHex();
        const int x = hex.GetX();
        const int y = hex.GetY();
        const CPlacedUnit& tanks = fixture.Place(kTanks, x, y);
        fixture.Place(201, x + 3, y); // a West German HQ keeps its counter
        fixture.Show(VIEW_2D_NORMAL, x, y);
        CExpectedPicture expected(view);
        // No counter is added for the tanks. The symbol comes from another sheet, which is
        // present, and is expected right on the terrain.
        expected.Marker(GetUnitIconIndex(tanks), x, y);
        const CPlacedUnit& hq = fixture.Game().GetStackAt(x + 3, y).GetHead()->value;
        expected.Cell(view.GetNationSheet(NATIONALITY_WEST_GERMAN), art::NATION_COUNTER, expected.Around(x + 3, y));
        expected.Marker(GetUnitIconIndex(hq), x + 3, y);
        EXPECT_EQ(expected.Differences(view, Grow(expected.Around(x, y), 4)), "");
        // The second nation shows that the gap stays with the one whose sheet is missing: its
        // headquarters has counter and symbol as usual.
        EXPECT_EQ(expected.Differences(view, Grow(expected.Around(x + 3, y), 4)), "");
        EXPECT_NE(view.GetNationSheet(NATIONALITY_WEST_GERMAN), nullptr);
    }
    // The process goes back first, so that the folder being removed is not the current one.
    // remove_all deletes the links and not what they point to, so the real files stay.
    fs::current_path(runFolder);
    fs::remove_all(folder);
}
