/*
 * Drives the hex information window with units placed in a scenario and checks both what it says
 * and what it draws. The usual path is to place units or set flags in the shared game, call
 * ShowHex, send mouse events, then read the selection, the text lines, the callback count or the
 * shown pixels. The line getters work from the current game state, so many tests change a unit and
 * ask again without showing the hex anew, while pixel checks need ShowHex or Refresh first. Two
 * screenshot tests write pictures to disk, and a last test runs the window with its pictures out
 * of reach.
 */
#include "ArtLayout.h"
#include "HexInfoWndFixture.h"
#include "HexInfoStyle.h"

#include <QDir>
#include <QTemporaryDir>

#include <filesystem>
#include <functional>

using namespace hexinfo;

namespace {

// A unit box's height is the unit of nearly every y position below: box n of the visible ones
// starts at n * kBox when the window is docked upright.
constexpr int kBox = art::UNIT_BOX_HEIGHT;
constexpr int kPanel = art::INFO_TERRAIN_V.height;

// Drops the colours, for checks that look for a text wherever it stands in the list.
std::vector<std::string> Texts(const std::vector<CInfoLine>& lines)
{
    std::vector<std::string> texts;
    for (const CInfoLine& line : lines)
        texts.push_back(line.text);
    return texts;
}

// Room for four boxes, with a little to spare for the arrows.
class HexInfoStackTest : public HexInfoWndTest {
protected:
    // The arrows need 16 of the spare 60 pixels, and the rest is less than a box, so a fifth box
    // cannot fit. Several tests rely on exactly four. A fatal failure here keeps the test body
    // from running.
    void SetUp() override
    {
        StartWindow(art::UNIT_BOX_WIDTH, kPanel + 4 * kBox + 60);
        m_hex = FindQuietHex();
        ASSERT_FALSE(m_hex.IsNone());
    }

    // Places the first units found in the order of battle, so a given count gives the same stack
    // on each run. A failed assertion ends this helper alone; the calling test goes on.
    void PlaceSide0Units(int count)
    {
        std::vector<const CObUnit*> records;
        for (const CObNode* node : m_game.m_ob.m_nodes)
            Collect(node, records);
        ASSERT_GE(static_cast<int>(records.size()), count);
        for (int i = 0; i < count; ++i)
            Place(records[i], m_hex.GetX(), m_hex.GetY());
    }

    // Walks the tree depth first. A node that is not a unit is taken to be an organization, which
    // is what makes the cast valid. Aircraft and units of side 1 are left out.
    static void Collect(const CObNode* node, std::vector<const CObUnit*>& records)
    {
        if (const CObUnit* unit = node->AsUnit()) {
            if (GetNationalitySide(unit->m_nationality) == 0 && !unit->IsAircraft())
                records.push_back(unit);
            return;
        }
        for (const CObNode* child : static_cast<const CObOrganization*>(node)->m_children)
            Collect(child, records);
    }

    CHexPair m_hex;
};

// Ten units with four boxes leave six below the window. Each forward click moves the view by one
// box, so after one click one unit is hidden above and five below, and the counts drawn on the
// arrows change to match.
TEST_F(HexInfoStackTest, TenUnitsWithRoomForFourScrollByTheArrows)
{
    PlaceSide0Units(10);
    m_info->ShowHex(m_hex.GetX(), m_hex.GetY());
    EXPECT_EQ(m_callbacks, 1);
    EXPECT_EQ(m_info->GetBoxesThatFit(), 4);
    EXPECT_EQ(m_info->GetFirstBox(), 0);
    EXPECT_TRUE(m_info->HasMoreBoxes());
    // The arrows lie side by side directly under the four boxes and push the terrain panel down by
    // their height of 16.
    EXPECT_EQ(m_info->GetBoxesArea(), (CPixelRect{0, 0, art::UNIT_BOX_WIDTH, 4 * kBox}));
    const CPixelRect back = m_info->GetBackArrowRect();
    const CPixelRect forward = m_info->GetForwardArrowRect();
    EXPECT_EQ(back, CPixelRect::FromSize(0, 4 * kBox, 94, 16));
    EXPECT_EQ(forward, CPixelRect::FromSize(94, 4 * kBox, 94, 16));
    EXPECT_EQ(m_info->GetTerrainPanelRect().top, 4 * kBox + 16);
    // The up arrow is the disabled picture with no count; the down arrow carries "6".
    EXPECT_EQ(CountDifferences(back, "Info/ShiftUpX.bmp"), 0);
    // The count is drawn over the arrow picture, so the shown arrow must differ from the bare
    // file. With nothing to scroll to, the picture is shown as it is and matches to the pixel.
    EXPECT_GT(CountDifferences(forward, "Info/ShiftDownU.bmp"), 0);
    const QImage six = Shown().copy(forward.left, forward.top, forward.Width(), forward.Height());

    Mouse(QEvent::MouseButtonPress, forward.left + 40, forward.top + 8, Qt::LeftButton);
    EXPECT_EQ(m_info->GetFirstBox(), 0); // moves on the release
    // The count also covers part of the pressed picture, so neither file matches exactly; the test
    // asks which of the two is nearer.
    EXPECT_LT(CountDifferences(forward, "Info/ShiftDownD.bmp"), CountDifferences(forward, "Info/ShiftDownU.bmp"));
    Mouse(QEvent::MouseButtonRelease, forward.left + 40, forward.top + 8, Qt::LeftButton);
    EXPECT_EQ(m_info->GetFirstBox(), 1);
    EXPECT_TRUE(m_info->HasMoreBoxes());
    EXPECT_EQ(m_callbacks, 2);
    EXPECT_GT(CountDifferences(back, "Info/ShiftUpU.bmp"), 0); // "1"
    const QImage five = Shown().copy(forward.left, forward.top, forward.Width(), forward.Height());
    EXPECT_NE(six, five);

    // A click on the first box shown now toggles stack position 1.
    Click(20, 20);
    EXPECT_TRUE(m_info->GetSelection().IsSelected(1));
    EXPECT_FALSE(m_info->GetSelection().IsSelected(0));

    // Released off the arrow, a press changes nothing.
    Mouse(QEvent::MouseButtonPress, back.left + 10, back.top + 8, Qt::LeftButton);
    // This release lands on a unit box, so it also shows that a press begun on an arrow does not
    // scroll when it ends elsewhere.
    Mouse(QEvent::MouseButtonRelease, back.left + 10, back.top - 40, Qt::LeftButton);
    EXPECT_EQ(m_info->GetFirstBox(), 1);
    Click(back.left + 10, back.top + 8);
    EXPECT_EQ(m_info->GetFirstBox(), 0);
    EXPECT_EQ(CountDifferences(m_info->GetBackArrowRect(), "Info/ShiftUpX.bmp"), 0);
}

// With six units and four boxes the first box can go no further than 6 - 4 = 2. Then units 2 to 5
// are shown, the forward arrow is disabled, and a click on it must not reach the callback either.
TEST_F(HexInfoStackTest, TheLastBoxesLeaveTheForwardArrowDisabled)
{
    PlaceSide0Units(6);
    m_info->ShowHex(m_hex.GetX(), m_hex.GetY());
    const CPixelRect forward = m_info->GetForwardArrowRect();
    Click(forward.left + 40, forward.top + 8);
    Click(forward.left + 40, forward.top + 8);
    EXPECT_EQ(m_info->GetFirstBox(), 2);
    EXPECT_FALSE(m_info->HasMoreBoxes());
    EXPECT_EQ(CountDifferences(m_info->GetForwardArrowRect(), "Info/ShiftDownX.bmp"), 0);
    const int callbacks = m_callbacks;
    Click(forward.left + 40, forward.top + 8); // disabled: nothing
    EXPECT_EQ(m_info->GetFirstBox(), 2);
    EXPECT_EQ(m_callbacks, callbacks);
}

// Three boxes fit without arrows, so the terrain panel starts at 3 * kBox and box n covers n *
// kBox up to (n + 1) * kBox. Each change of the selection calls back once, whether it comes from a
// click or from a method and however many units it touches.
TEST_F(HexInfoStackTest, ABoxClickTogglesItsUnitAndCallsBackOnce)
{
    PlaceSide0Units(3);
    const int selected[] = {0, 2, 7}; // 7 lies outside the stack
    m_info->ShowHexWithSelection(m_hex.GetX(), m_hex.GetY(), selected, 3);
    // A reference, so the checks below see the window's current selection after every click.
    const CUnitSelectionList& selection = m_info->GetSelection();
    ASSERT_EQ(selection.GetCount(), 3);
    EXPECT_EQ(selection.GetName(0), m_game.GetStackAt(m_hex.GetX(), m_hex.GetY()).GetHead()->value.m_unit->GetName().GetText());
    int positions[CHexInfoWnd::MAX_SELECTION];
    // Position 7 is dropped because the stack ends at position 2, leaving 0 and 2. The list still
    // has an entry for each of the three units, selected or not.
    ASSERT_EQ(selection.GetSelectedItems(positions, CHexInfoWnd::MAX_SELECTION), 2);
    EXPECT_EQ(positions[0], 0);
    EXPECT_EQ(positions[1], 2);
    const auto secondBox = [this] { return Shown().copy(0, kBox, art::UNIT_BOX_WIDTH, kBox); };
    const QImage unselected = secondBox();

    // Cleared so that the counts below start after the callback made by showing the hex.
    m_callbacks = 0;
    Click(30, 2 * kBox + 110);
    EXPECT_FALSE(selection.IsSelected(2));
    EXPECT_EQ(m_callbacks, 1);
    // Units 0 and 2 were selected at first. The click before turned 2 off and this one turns 1 on,
    // so two stay selected.
    Click(30, kBox + 110);
    EXPECT_TRUE(selection.IsSelected(1));
    EXPECT_EQ(m_callbacks, 2);
    EXPECT_NE(secondBox(), unselected); // the selected half of the box picture
    EXPECT_EQ(selection.GetSelectedCount(), 2);

    // Below the boxes, on the terrain panel, a click does nothing.
    Click(30, 3 * kBox + 20);
    EXPECT_EQ(m_callbacks, 2);
    // A release without a pressed arrow neither scrolls nor calls back.
    Mouse(QEvent::MouseButtonRelease, 30, 20, Qt::LeftButton);
    EXPECT_EQ(m_callbacks, 2);

    m_info->SelectAllUnits(true);
    EXPECT_EQ(selection.GetSelectedCount(), 3);
    EXPECT_EQ(m_callbacks, 3);
    // Clearing the selection and selecting one unit are two calls and so two callbacks, taking the
    // count from 3 to 5.
    m_info->SelectAllUnits(false);
    m_info->SelectUnit(1);
    EXPECT_TRUE(selection.IsSelected(1));
    EXPECT_EQ(m_callbacks, 5);
}

// Takes one hex with two enemy units through the spotting levels of side 0, with side 1 hidden by
// fog of war. The levels are written straight into the game, so the hex has to be shown again
// after each change.
TEST_F(HexInfoStackTest, HiddenDetectedAndEmptyHexes)
{
    const CObUnit* enemy = FindRecord(1, INF);
    ASSERT_NE(enemy, nullptr);
    Place(enemy, m_hex.GetX(), m_hex.GetY());
    // The same record is placed twice, which makes a stack of two. The detected hex must then show
    // one box for both, and the identified hex two.
    Place(enemy, m_hex.GetX(), m_hex.GetY());
    m_game.SetAIFogOfWar(1, true);
    m_info->ShowHex(-1, 3);
    // Off the map the window is empty, so this pixel gives the plain background to compare with
    // once a box should cover the same spot.
    const Pixel background = PixelAt(art::UNIT_BOX_WIDTH / 2, art::UNIT_PICTURE_HEIGHT / 2);

    // Detected but not identified: one "Unknown" box, nothing to select.
    m_game.m_spotLevels[0].At(m_hex.GetX(), m_hex.GetY()) = SPOT_DETECTED;
    m_info->ShowHex(m_hex.GetX(), m_hex.GetY());
    EXPECT_EQ(m_info->GetSelection().GetCount(), 0);
    EXPECT_TRUE(m_info->GetBoxesArea().IsEmpty());
    EXPECT_EQ(m_info->GetTerrainPanelRect().top, kBox);
    EXPECT_NE(PixelAt(art::UNIT_BOX_WIDTH / 2, art::UNIT_PICTURE_HEIGHT / 2), background);
    Click(30, 30);
    EXPECT_EQ(m_info->GetSelection().GetSelectedCount(), 0);

    // Not even detected: the terrain panel only, and the hex's state stays unknown.
    m_game.m_spotLevels[0].At(m_hex.GetX(), m_hex.GetY()) = SPOT_UNSEEN;
    // Mines would add a pair of lines after the first eight, so a count of eight shows that they
    // are not given away.
    m_game.SetHexFlags(m_hex.GetX(), m_hex.GetY(), HEX_MINES_1);
    m_info->ShowHex(m_hex.GetX(), m_hex.GetY());
    EXPECT_EQ(m_info->GetTerrainPanelRect().top, 0);
    EXPECT_EQ(m_info->GetTerrainLines().size(), 8u);

    // Identified: boxes with what the hidden side lets be known.
    m_game.m_spotLevels[0].At(m_hex.GetX(), m_hex.GetY()) = SPOT_IDENTIFIED;
    m_info->ShowHex(m_hex.GetX(), m_hex.GetY());
    ASSERT_EQ(m_info->GetSelection().GetCount(), 2);
    EXPECT_EQ(m_info->GetTerrainPanelRect().top, 2 * kBox);
    const CPlacedUnit& unit = m_game.GetStackAt(m_hex.GetX(), m_hex.GetY()).GetHead()->value;
    // Even an identified unit of a hidden side keeps its name back, and its strength is shown as a
    // magnitude mark in place of a number.
    EXPECT_EQ(m_info->GetUnitBoxName(unit), "Unknown");
    EXPECT_EQ(m_info->GetStrengthLine(unit).text,
              std::string(GetStrengthMagnitudeMark(unit.m_strength)) + " " + GetStrengthNoun(TARGET_MEN, 2, true));
    EXPECT_EQ(m_info->GetMovementLine(unit).text, "Movement ?");
    EXPECT_EQ(m_info->GetFatigueLine(unit).text, "Fatigue ?");
    // The supply line shows both sides' levels; the hidden side's half becomes question marks
    // while side 0's stays readable.
    EXPECT_EQ(m_info->GetTerrainLines()[7].text, std::to_string(m_game.m_supplyLevel[0]) + "/??");
    // Next to a unit of the player the formation shows through.
    int nx = 0;
    int ny = 0;
    ASSERT_TRUE(m_game.m_map.GetNeighbour(CHexDirection::DOWN, m_hex.GetX(), m_hex.GetY(), nx, ny));
    // The unit is placed next to the stack, not in it, and the same enemy unit is asked for its
    // name again: contact alone changes the answer.
    Place(FindRecord(0, INF), nx, ny);
    EXPECT_EQ(m_info->GetUnitBoxName(unit), GetFormationName(unit.m_unit).GetText());

    // An empty hex: only the terrain panel.
    m_info->ShowHex(m_hex.GetX() + 1, m_hex.GetY() - 1);
    EXPECT_EQ(m_info->GetSelection().GetCount(), 0);
    EXPECT_EQ(m_info->GetTerrainPanelRect().top, 0);
    // Off the map: the background only.
    m_info->ShowHex(-1, 3);
    EXPECT_TRUE(m_info->GetTerrainPanelRect().IsEmpty());
    EXPECT_TRUE(m_info->GetTerrainLines().empty());
}

// A unit has three slots for its status lines. They are filled in a fixed order, and what comes
// after the third is dropped: broken, disrupted and digging in leave no room for low fuel. The
// expected lists therefore test the order as well as the words.
TEST_F(HexInfoStackTest, StatusLinesFillTheirSlotsInOrder)
{
    const CObUnit* infantry = FindRecord(0, INF);
    const CObUnit* artillery = nullptr;
    // The break leaves just the loop over types; the condition on artillery ends the loop over
    // sides. Side 0 is tried first, but the gun may come from side 1, so the cases below ask the
    // unit for its side.
    for (int side = 0; side < 2 && !artillery; ++side)
        for (int type : {ART, HART, ROC, MOR})
            if (const CObUnit* unit = FindRecord(side, type); unit && unit->HasAbility(ABILITY_INDIRECT_FIRE)) {
                artillery = unit;
                break;
            }
    const CObUnit* hq = FindRecord(0, HQ);
    const CObUnit* engineer = FindRecord(0, ENG);
    const CObUnit* supply = FindRecord(0, SUP);
    ASSERT_TRUE(infantry && artillery && hq && engineer && supply);
    struct Case {
        const char* what;
        const CObUnit* record;
        unsigned status;
        unsigned hexFlags;
        bool hidden;
        std::vector<CInfoLine> lines;
    };
    // The same flag reads differently by kind of unit. Low ammunition is LOW AMMO for infantry,
    // UNAVAILABLE for artillery and OUT OF COMMAND for a headquarters. Infantry short of both
    // shares one line, LOW AMMO/FUEL, while artillery uses two slots. When clearing, obstacles are
    // named before mines, and rubble when the hex has neither. Building and maintaining a bridge
    // also share one line.
    const Case cases[] = {
        {"broken, disrupted, digging in, low on fuel", infantry, BROKEN | DISRUPTED | DIGGING_IN | LOW_FUEL, 0, false,
         {{" BROKEN ", STATUS_RED}, {" DISRUPTED ", STATUS_RED}, {" Digging-In ", BLACK}}},
        {"unavailable artillery low on fuel", artillery, LOW_AMMO | LOW_FUEL, 0, false,
         {{" UNAVAILABLE ", STATUS_ORANGE}, {" LOW FUEL ", STATUS_ORANGE}}},
        {"no slot left for the low fuel", artillery, CAPTURED | BROKEN | LOW_AMMO | LOW_FUEL, 0, false,
         {{" CAPTURED ", BLACK}, {" BROKEN ", STATUS_RED}, {" UNAVAILABLE ", STATUS_ORANGE}}},
        {"fixed facing", infantry, FIXED_FACING, 0, false, {{" Facing Down ", BLACK}}},
        {"clearing obstacles in travel mode", engineer, CLEARING | TRAVEL_MODE, HEX_OBSTACLES | HEX_MINES_1, false,
         {{" Clearing Obstacles ", STATUS_ORANGE}}},
        {"clearing mines", engineer, CLEARING, HEX_MINES_2, false, {{" Clearing Mines ", BLACK}}},
        {"clearing rubble", engineer, CLEARING, 0, false, {{" Clearing Rubble ", BLACK}}},
        {"deploying, on foot, bridge work, laying mines", engineer,
         DEPLOYING | ON_FOOT | BUILDING_BRIDGE | MAINTAINING_BRIDGE | LAYING_MINES, 0, false,
         {{" Deploying ", BLACK}, {" On Foot ", BLACK}, {" Bridge Ops ", BLACK}}},
        {"laying mines", engineer, LAYING_MINES, 0, false, {{" Laying Mines ", BLACK}}},
        {"headquarters out of command", hq, LOW_AMMO, 0, false, {{" OUT OF COMMAND ", STATUS_ORANGE}}},
        {"low ammunition and fuel", infantry, LOW_AMMO | LOW_FUEL, 0, false, {{" LOW AMMO/FUEL ", STATUS_ORANGE}}},
        {"low ammunition", infantry, LOW_AMMO, 0, false, {{" LOW AMMO ", STATUS_ORANGE}}},
        {"low fuel", infantry, LOW_FUEL, 0, false, {{" LOW FUEL ", STATUS_ORANGE}}},
        {"supply on the road", supply, TRAVEL_MODE | LOW_AMMO, 0, false, {{" UNAVAILABLE ", STATUS_ORANGE}}},
        {"fixed, isolated, stockpiled", infantry, FIXED | ISOLATED | STOCKPILED, 0, false,
         {{" FIXED ", STATUS_ORANGE}, {" ISOLATED ", STATUS_RED}, {" Stockpiled ", BLACK}}},
        {"engineer setting up", engineer, SETTING_UP, 0, false, {{" Has Boats ", BLACK}}},
        {"gun setting up", artillery, SETTING_UP, 0, false, {{" Setup Required ", STATUS_ORANGE}}},
        {"a hidden side shows isolation only", infantry, ISOLATED | LOW_AMMO | FIXED | STOCKPILED | SETTING_UP, 0,
         true, {{" ISOLATED ", STATUS_RED}}},
        {"nothing", infantry, 0, 0, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the hex and clears its flags, so that neither a unit nor a mine from the case
        // before can change the next result.
        m_game.EliminateHexUnits(m_hex.GetX(), m_hex.GetY());
        m_game.ClearHexFlags(m_hex.GetX(), m_hex.GetY(), ~0u);
        m_game.SetHexFlags(m_hex.GetX(), m_hex.GetY(), c.hexFlags);
        CPlacedUnit& unit = Place(c.record, m_hex.GetX(), m_hex.GetY());
        unit.m_status = c.status;
        // The fixed facing line names this direction, hence "Facing Down".
        unit.m_facing = CHexDirection::DOWN;
        m_game.SetAIFogOfWar(unit.GetSide(), c.hidden);
        // The other side must have identified the hex; otherwise the hidden case would be decided
        // by spotting and not by what the unit's line may tell.
        m_game.m_spotLevels[OtherSide(unit.GetSide())].At(m_hex.GetX(), m_hex.GetY()) = SPOT_IDENTIFIED;
        m_info->ShowHex(m_hex.GetX(), m_hex.GetY());
        EXPECT_EQ(m_info->GetStatusLines(unit), c.lines);
        // The next case may use a unit of the other side, and setting its own flag would not undo
        // this one.
        m_game.SetAIFogOfWar(unit.GetSide(), false);
    }
}

TEST_F(HexInfoStackTest, StatusLinesStandOnWhiteInTheirSlots)
{
    CPlacedUnit& unit = Place(FindRecord(0, INF), m_hex.GetX(), m_hex.GetY());
    m_info->ShowHex(m_hex.GetX(), m_hex.GetY());
    const QImage plain = Shown();
    // The status is changed behind the window's back, so it has to be refreshed before the picture
    // is taken.
    unit.m_status = BROKEN | DISRUPTED | ISOLATED;
    m_info->Refresh();
    const QImage marked = Shown();
    // Each slot's text stands on white; the box has no pure white of its own there.
    const auto whiteIn = [](const QImage& image, int top, int bottom) {
        // The mask leaves out bits that are not colour; a pixel is white when all its colour bits
        // are set.
        int white = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < art::UNIT_BOX_WIDTH; ++x)
                white += (image.pixel(x, y) & kPixelColourBits) == kPixelColourBits;
        return white;
    };
    // The slots' top edges are 16 pixels apart and 16 rows are counted for each: 11 to 26, 27 to
    // 42 and 43 to 58. The ranges meet without overlapping, so white in one slot cannot make up
    // for a missing line in another.
    for (int slotTop : {25, 41, 9}) {
        SCOPED_TRACE(slotTop);
        EXPECT_EQ(whiteIn(plain, slotTop + 2, slotTop + 18), 0);
        EXPECT_GT(whiteIn(marked, slotTop + 2, slotTop + 18), 100);
    }
    EXPECT_NE(plain, marked);
}

// The colour tells how bad a value is. Fatigue 0 is white, 40 and 99 are green, 150 is yellow, and
// 300 is orange and reads as the maximum. Movement is white when unused, green after a little,
// yellow below half and orange at nothing left.
TEST_F(HexInfoStackTest, ValueLinesOfASeenUnit)
{
    const CObUnit* record = FindRecord(0, INF);
    CPlacedUnit& unit = Place(record, m_hex.GetX(), m_hex.GetY());
    const int full = unit.GetFullStrength();
    // The percentage is cut, not rounded: 50 men of 101 give 5000 / 101 = 49%.
    const auto strength = [&](int men) {
        return Number(men) + " " + GetStrengthNoun(unit.GetTargetClass(), men, false) + " (" +
               Number(men * 100 / full) + "%)";
    };
    struct Case {
        const char* what;
        int strength;
        int fatigue;
        unsigned status;
        // A function, because the amount used depends on the allowance, which is known only after
        // the case's status has been set on the unit.
        std::function<int(int)> used; // of the allowance
        CInfoLine strengthLine;
        std::function<CInfoLine(int)> movementLine; // of the allowance
        CInfoLine fatigueLine;
    };
    // With an allowance of 12, "half spent" uses 12 / 2 + 1 = 7 and leaves 5, just below half.
    // "Overspent" uses 14, and the line shows [0] and not a negative number. The letters T and R
    // stand for travel and rail mode.
    const Case cases[] = {
        {"fresh", full, 0, 0, [](int) { return 0; }, {strength(full), WHITE},
         [](int a) { return CInfoLine{"Movement " + Number(a), WHITE}; }, {"Fatigue 0", WHITE}},
        {"worn", full / 2, 150, TRAVEL_MODE, [](int) { return 1; }, {strength(full / 2), YELLOW},
         [](int a) { return CInfoLine{"Movement " + Number(a - 1) + " T", GREEN}; }, {"Fatigue 150", YELLOW}},
        {"half spent", full, 99, 0, [](int a) { return a / 2 + 1; }, {strength(full), WHITE},
         [](int a) { return CInfoLine{"Movement " + Number(a - a / 2 - 1), YELLOW}; }, {"Fatigue 99", GREEN}},
        {"overspent", full, 300, RAIL_MODE | SAVED_MOVEMENT_COSTS, [](int a) { return a + 2; },
         {strength(full), WHITE}, [](int) { return CInfoLine{"Movement [0] R", ORANGE}; }, {"Max Fatigue", ORANGE}},
        {"spent", full, 40, 0, [](int a) { return a; }, {strength(full), WHITE},
         [](int) { return CInfoLine{"Movement 0", ORANGE}; }, {"Fatigue 40", GREEN}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        unit.m_strength = c.strength;
        unit.m_fatigue = c.fatigue;
        unit.m_status = c.status;
        // Asked after the status is set, so it is the allowance of the unit as the case describes
        // it.
        const int allowance = m_game.GetMovementAllowance(unit);
        // Keeps the cases apart. With an allowance of 7, using 1 leaves 6, well above half, while
        // using 7 / 2 + 1 = 4 leaves 3, below it.
        ASSERT_GT(allowance, 6);
        unit.m_movementUsed = c.used(allowance);
        EXPECT_EQ(m_info->GetStrengthLine(unit), c.strengthLine);
        EXPECT_EQ(m_info->GetMovementLine(unit), c.movementLine(allowance));
        EXPECT_EQ(m_info->GetFatigueLine(unit), c.fatigueLine);
    }
    // The last case left the unit with no movement, so "Attacking" shows that the mark goes before
    // the movement value.
    unit.m_marks = MARK_COMMITTED_TO_ASSAULT;
    EXPECT_EQ(m_info->GetMovementLine(unit), (CInfoLine{"Attacking", YELLOW}));
    EXPECT_EQ(m_info->GetUnitBoxName(unit), m_game.GetPlacedUnitName(unit).GetText());
}

// Fatigue of 150 costs one grade. Isolation and low ammunition together cost two. With heavy
// fatigue and three troubles at once no grade is left, and the text changes to "No Morale".
TEST_F(HexInfoStackTest, MoraleFallsWithFatigueAndTrouble)
{
    const CObUnit* record = FindRecord(0, INF);
    const int quality = record->m_quality;
    // The third case needs the letter two grades down, so a lower quality would ask for a grade
    // below 0.
    ASSERT_GE(quality, 2);
    CPlacedUnit& unit = Place(record, m_hex.GetX(), m_hex.GetY());
    const struct {
        int fatigue;
        unsigned status;
        CInfoLine morale;
    } cases[] = {
        {0, 0, {std::string("Morale ") + GetQualityLetter(quality), WHITE}},
        {150, 0, {std::string("Morale ") + GetQualityLetter(quality - 1), YELLOW}},
        {0, ISOLATED | LOW_AMMO, {std::string("Morale ") + GetQualityLetter(quality - 2), YELLOW}},
        {300, LOW_FUEL | BROKEN | ISOLATED, {"No Morale", YELLOW}},
    };
    for (const auto& c : cases) {
        unit.m_fatigue = c.fatigue;
        unit.m_status = c.status;
        EXPECT_EQ(m_info->GetMoraleLine(unit), c.morale) << c.fatigue << " " << c.status;
    }
    // The unit still has the last case's fatigue and status. Hiding the side replaces the text and
    // also takes away the yellow, which would give the trouble away.
    m_game.SetAIFogOfWar(0, true);
    EXPECT_EQ(m_info->GetMoraleLine(unit), (CInfoLine{"Morale ?", WHITE}));
}

// In the two fire phases the movement line of the side to move's units tells whether they can
// still fire. It needs the optional rule as well as the phase: without the rule, the same phase
// number shows plain movement.
TEST_F(HexInfoStackTest, FirePhasesShowWhetherTheUnitMayStillFire)
{
    CPlacedUnit& unit = Place(FindRecord(0, INF), m_hex.GetX(), m_hex.GetY());
    CPlacedUnit& enemy = Place(FindRecord(1, INF), m_hex.GetX() + 3, m_hex.GetY());
    const CObUnit* hq = FindRecord(0, HQ);
    // Joins the same stack as unit, whose reference is used afterwards, so the test relies on
    // stack entries keeping their address when another is added.
    CPlacedUnit& headquarters = Place(hq, m_hex.GetX(), m_hex.GetY());
    m_game.SetOptionalRules(RULE_MANUAL_DEFENSIVE_FIRE);
    m_game.m_turnRecord.m_side = 0;
    for (int phase : {PHASE_DEFENSIVE_FIRE, PHASE_OFFENSIVE_FIRE}) {
        SCOPED_TRACE(phase);
        m_game.m_turnRecord.m_phase = phase;
        unit.m_status = 0;
        unit.m_movementUsed = 0;
        ASSERT_TRUE(m_game.CanUnitFire(unit, false));
        EXPECT_EQ(m_info->GetMovementLine(unit), (CInfoLine{"Not Fired", WHITE}));
        unit.m_movementUsed = 1;
        EXPECT_EQ(m_info->GetMovementLine(unit), (CInfoLine{"Has Moved", WHITE}));
        // The movement used is still 1 here, so "Has Fired" must go before "Has Moved".
        unit.m_status = FIRED;
        EXPECT_EQ(m_info->GetMovementLine(unit), (CInfoLine{"Has Fired", YELLOW}));
        // Whether a headquarters can fire depends on its data, so this is checked just when the
        // game refuses it.
        if (!m_game.CanUnitFire(headquarters, false)) {
            EXPECT_EQ(m_info->GetMovementLine(headquarters), (CInfoLine{"Cannot Fire", WHITE}));
        }
        // The other side's units show their movement.
        EXPECT_EQ(m_info->GetMovementLine(enemy).text.rfind("Movement", 0), 0u);
    }
    // The movement phase, and an unphased game, show the movement.
    unit.m_status = 0;
    m_game.m_turnRecord.m_phase = PHASE_MOVEMENT;
    EXPECT_EQ(m_info->GetMovementLine(unit).text.rfind("Movement", 0), 0u);
    // Back to a fire phase, but without the optional rule: the phase alone must not bring back the
    // fire texts.
    m_game.m_turnRecord.m_phase = PHASE_DEFENSIVE_FIRE;
    m_game.SetOptionalRules(0);
    EXPECT_EQ(m_info->GetMovementLine(unit).text.rfind("Movement", 0), 0u);
}

// The order of the answers matters: the mark for a committed unit beats "Has Assaulted", which
// beats the question whether the unit can assault at all.
TEST_F(HexInfoStackTest, TheAssaultPhaseShowsWhetherTheUnitMayStillAssault)
{
    CPlacedUnit& unit = Place(FindRecord(0, INF), m_hex.GetX(), m_hex.GetY());
    m_game.SetOptionalRules(RULE_MANUAL_DEFENSIVE_FIRE);
    m_game.m_turnRecord.m_side = 0;
    m_game.m_turnRecord.m_phase = PHASE_ASSAULT;
    ASSERT_TRUE(m_game.CanUnitAssault(unit));
    EXPECT_EQ(m_info->GetMovementLine(unit), (CInfoLine{"Not Assaulted", WHITE}));
    unit.m_status = ASSAULTED;
    EXPECT_EQ(m_info->GetMovementLine(unit), (CInfoLine{"Has Assaulted", YELLOW}));
    // ASSAULTED is still set, so this shows the mark taking precedence over it.
    unit.m_marks = MARK_COMMITTED_TO_ASSAULT;
    EXPECT_EQ(m_info->GetMovementLine(unit), (CInfoLine{"Attacking", YELLOW}));
    // The mark has to go first, or "Attacking" would hide the answer for the broken unit.
    unit.m_marks = 0;
    unit.m_status = BROKEN;
    ASSERT_FALSE(m_game.CanUnitAssault(unit));
    EXPECT_EQ(m_info->GetMovementLine(unit), (CInfoLine{"Cannot Assault", WHITE}));
}

// A headquarters has its command range as the first pair of weapon lines, label then value, ahead
// of the anti-air pair.
TEST_F(HexInfoStackTest, AHeadquartersShowsItsCommandRange)
{
    CPlacedUnit& hq = Place(FindRecord(0, HQ), m_hex.GetX(), m_hex.GetY());
    const int base = CGame::GetBaseCommandRange(hq);
    // Leaves room for disruption to lower the range, which the last check needs.
    ASSERT_GE(base, 2);
    std::vector<CInfoLine> lines = m_info->GetWeaponLines(hq);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], (CInfoLine{"HQ", WHITE}));
    EXPECT_EQ(lines[1], (CInfoLine{Number(base), WHITE}));
    EXPECT_EQ(lines[2].text, "AA");
    // The reduced range is shown, in yellow, and not the base value.
    hq.m_status = DISRUPTED;
    lines = m_info->GetWeaponLines(hq);
    EXPECT_EQ(lines[1], (CInfoLine{Number(m_game.GetCommandRange(hq)), YELLOW}));
    EXPECT_LT(m_game.GetCommandRange(hq), base);
}

TEST_F(HexInfoStackTest, LocalSupplyOfAHexTheSideToMoveSupplies)
{
    CStr report;
    CHexList changed;
    m_game.TraceSupply(report, changed);
    const int side = m_game.m_turnRecord.m_side;
    std::vector<CHexPair> occupied;
    m_game.ListOccupiedHexes(occupied);
    CHexPair supplied;
    // Keeps the last hex that fits; it does not matter which one, as long as the trace gave it a
    // value.
    for (const CHexPair& hex : occupied)
        if (m_game.GetHexSide(hex.GetX(), hex.GetY()) == side && m_game.GetHexSupplyValue(hex.GetX(), hex.GetY()) > 0)
            supplied = hex;
    ASSERT_FALSE(supplied.IsNone());
    m_info->ShowHex(supplied.GetX(), supplied.GetY());
    std::vector<CInfoLine> lines = m_info->GetTerrainLines();
    EXPECT_EQ(lines[6], (CInfoLine{"Local Supply", HIGHLIGHT}));
    EXPECT_EQ(lines[7], (CInfoLine{Number(m_game.GetHexSupplyValue(supplied.GetX(), supplied.GetY())), HIGHLIGHT}));
    // Hidden from the player, the side to move shows only the levels.
    m_game.SetAIFogOfWar(side, true);
    lines = m_info->GetTerrainLines();
    EXPECT_EQ(lines[6], (CInfoLine{"Supply", WHITE}));
    // A hex the trace left without value shows the levels too.
    m_game.SetAIFogOfWar(side, false);
    m_info->ShowHex(m_hex.GetX(), m_hex.GetY());
    ASSERT_EQ(m_game.GetHexSupplyValue(m_hex.GetX(), m_hex.GetY()), 0);
    EXPECT_EQ(m_info->GetTerrainLines()[6].text, "Supply");
}

// The flag and the spotted mark use opposite corners of the box, and which side gets which corner
// depends on the side placement. The flag is recognised by comparing the box with the
// nationality's own sheet, pixel by pixel.
TEST_F(HexInfoStackTest, FlagsAndSpottedMarksSitOnOppositeSidesOfTheBox)
{
    const CObUnit* record = FindRecord(0, INF);
    CPlacedUnit& unit = Place(record, m_hex.GetX(), m_hex.GetY());
    const CBitmapSurface* sheet = m_mapView->GetNationSheet(record->m_nationality, VIEW_2D_NORMAL);
    ASSERT_NE(sheet, nullptr);
    const CSurface& cells = *sheet->GetSurface();
    // The sheet's colour key marks transparent pixels. They show whatever lies behind, so they
    // cannot be compared.
    const Pixel key = cells.GetColourKey() & kPixelColourBits;
    // How many of the flag cell's own pixels the box shows at the left edge.
    const auto flagPixelsAt = [&](int left) {
        int shown = 0;
        int own = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                // Cells are 32 x 32 pixels and stand in a row, so the flag's cell begins at its
                // index * 32.
                const Pixel flag = cells.GetPixel(art::NATION_FLAG * 32 + x, y) & kPixelColourBits;
                if (flag == key)
                    continue;
                ++own;
                shown += PixelAt(left + x, 5 + y) == flag;
            }
        // The whole flag must be visible, and a cell with no pixels of its own does not count as
        // found.
        return own > 0 && shown == own;
    };
    const int left = 5;
    // 37 is the cell's 32 pixels and a margin of 5, the same margin as on the left.
    const int right = art::UNIT_BOX_WIDTH - 37;
    m_info->ShowHex(m_hex.GetX(), m_hex.GetY());
    EXPECT_TRUE(flagPixelsAt(right)); // side 0 on the right
    EXPECT_FALSE(flagPixelsAt(left));
    m_info->SetSidePlacement(false);
    m_info->Refresh();
    EXPECT_TRUE(flagPixelsAt(left));
    // The enemy has identified the hex: the spotted mark takes the other side.
    const CBitmapSurface* symbols = m_mapView->GetSheets().Get(SHEET_2D_SYMBOLS, false);
    // Index 1 is what side 1 can see, so this means that the enemy has spotted the player's unit.
    m_game.m_spotLevels[1].At(m_hex.GetX(), m_hex.GetY()) = SPOT_IDENTIFIED;
    const QImage unmarked = Shown().copy(right, 5, 32, 32);
    m_info->Refresh();
    EXPECT_NE(Shown().copy(right, 5, 32, 32), unmarked);
    EXPECT_TRUE(flagPixelsAt(left));
    ASSERT_NE(symbols, nullptr);
    // No flag for a headquarters or a captured unit.
    m_game.m_spotLevels[1].At(m_hex.GetX(), m_hex.GetY()) = SPOT_UNSEEN;
    unit.m_status = CAPTURED;
    m_info->Refresh();
    EXPECT_FALSE(flagPixelsAt(left));
    EXPECT_FALSE(flagPixelsAt(right));
}

// While the right button is down the window shows another page, and the release must bring back
// the very same picture without a callback. The rest reads that page's lines directly: the unit's
// component, its name, then the organizations above it.
TEST_F(HexInfoStackTest, TheOrganisationPanelWhileTheRightButtonIsHeld)
{
    const CObUnit* record = FindRecord(0, INF);
    CPlacedUnit& unit = Place(record, m_hex.GetX(), m_hex.GetY());
    m_info->ShowHex(m_hex.GetX(), m_hex.GetY());
    const QImage normal = Shown();
    m_callbacks = 0;
    Mouse(QEvent::MouseButtonPress, 30, 30, Qt::RightButton);
    EXPECT_TRUE(m_info->IsRightButtonHeld());
    const QImage held = Shown();
    EXPECT_NE(normal, held);
    Mouse(QEvent::MouseButtonRelease, 30, 30, Qt::RightButton);
    EXPECT_FALSE(m_info->IsRightButtonHeld());
    EXPECT_EQ(Shown(), normal);
    EXPECT_EQ(m_callbacks, 0);

    const std::vector<CInfoLine> chain = m_info->GetOrganizationLines(unit);
    ASSERT_EQ(chain.size(), 7u);
    EXPECT_EQ(chain[0].text, record->m_component.GetText());
    EXPECT_EQ(chain[1].text, record->GetName().GetText());
    ASSERT_NE(record->m_parent, nullptr);
    EXPECT_EQ(chain[2], (CInfoLine{record->m_parent->GetName().GetText(), WHITE}));
    // The highlighted organisation is gold; an attachment's new parent is marked.
    m_info->SetHighlightedOrganization(record->m_parent);
    CObOrganization* corps = nullptr;
    // Looks among the top nodes for another organization of side 0 that the parent can be attached
    // to; the last one found is used.
    for (CObNode* node : m_game.m_ob.m_nodes)
        if (node != record->m_parent && !node->IsUnit() && GetNationalitySide(node->m_nationality) == 0)
            corps = static_cast<CObOrganization*>(node);
    ASSERT_NE(corps, nullptr);
    CObOrganization* parent = record->m_parent;
    // An attachment records where the organization came from, so the parent needs a parent of its
    // own.
    ASSERT_NE(parent->m_parent, nullptr);
    // Recording the attachment and moving the organization are separate steps. After the first the
    // chain is unchanged at the parent; after Apply the next line names the new superior, with an
    // arrow in front.
    m_game.m_corpsAttachments.Append(CCorpsAttachment(parent, parent->m_parent, corps));
    EXPECT_EQ(m_info->GetOrganizationLines(unit)[2], (CInfoLine{parent->GetName().GetText(), GOLD}));
    CCorpsAttachment(parent, parent->m_parent, corps).Apply();
    EXPECT_EQ(m_info->GetOrganizationLines(unit)[3].text, std::string("=> ") + corps->GetName().GetText());
    // A new scenario forgets the highlight.
    m_info->ResetForScenario();
    EXPECT_EQ(m_info->GetOrganizationLines(unit)[2].colour, WHITE);
    // Puts the tree back as it was; the weapon lines below are read from the restored order of
    // battle.
    CCorpsAttachment(parent, parent->m_parent, corps).Revert();

    const std::vector<std::string> weapons = Texts(m_info->GetWeaponLines(unit));
    const auto has = [&weapons](const std::string& text) {
        return std::find(weapons.begin(), weapons.end(), text) != weapons.end();
    };
    EXPECT_TRUE(has("Hard") && has("Soft") && has("Assault") && has("AA") && has("Defense"));
    EXPECT_TRUE(has(Number(record->m_assault)));
    // Either text will do, as the unit may be deployed when the scenario places it.
    EXPECT_TRUE(has(GetMovementClassName(record->m_movementClass)) || has("Deployed"));
}

TEST_F(HexInfoStackTest, TerrainLinesOfHexes)
{
    const int x = m_hex.GetX();
    const int y = m_hex.GetY();
    const CParameterData& p = m_game.m_parameters;
    const std::string clear = Number(p.m_terrainCombatModifier[KIND_CLEAR]) + "%";
    std::vector<CInfoLine> common = {{GetTerrainName(KIND_CLEAR), WHITE},
                                     {clear, WHITE},
                                     {"Elevation", WHITE},
                                     {Number(m_game.m_map.GetElevation(x, y)) + "m", WHITE},
                                     {"Visibility", WHITE},
                                     {Number(m_game.GetVisibilityRange()) + " mi", WHITE},
                                     {"Supply", WHITE},
                                     {Number(m_game.m_supplyLevel[0]) + "/" + Number(m_game.m_supplyLevel[1]), WHITE}};
    struct Case {
        const char* what;
        std::function<void()> setUp;
        std::vector<CInfoLine> first;  // lines 0 and 1
        std::vector<CInfoLine> extra;  // from line 8 on
    };
    const CInfoLine clearLines[2] = {common[0], common[1]};
    // Where features compete, one is shown: impassable goes before rubble, obstacles before mines,
    // improved before trench and trench before pillbox. Mines and fortifications are in capitals
    // until their "known" flag is set, as with "MINES x 1" and "Mines x 3". An objective of 12
    // reads 12pts and the exit hex's -301 reads 3pts. A hidden side's supply source is left out
    // altogether.
    const Case cases[] = {
        {"plain", [] {}, {clearLines[0], clearLines[1]}, {}},
        {"impassable", [&] { m_game.SetHexFlags(x, y, HEX_IMPASSABLE | HEX_RUBBLE); },
         {{"IMPASSIBLE", WHITE}, {"", WHITE}}, {}},
        {"rubble", [&] { m_game.SetHexFlags(x, y, HEX_RUBBLE); }, {{"RUBBLE", WHITE}, clearLines[1]}, {}},
        {"cleared rubble", [&] { m_game.SetHexFlags(x, y, HEX_RUBBLE | HEX_RUBBLE_CLEARED); },
         {{"Rubble", WHITE}, clearLines[1]}, {}},
        {"field under snow", [&] {
             m_game.m_map.GetCell(x, y).terrain = KIND_FIELD;
             m_game.m_groundCondition = CONDITION_SNOW;
         },
         {{"[ Field ]", WHITE}, clearLines[1]}, {}},
        {"objective", [&] { m_game.m_objectives.At(x, y) = {12, NATIONALITY_AMERICAN}; }, {clearLines[0], clearLines[1]},
         {{"Objective", HIGHLIGHT}, {"12pts", HIGHLIGHT}}},
        {"exit hex", [&] { m_game.m_objectives.At(x, y) = {-301, NATIONALITY_AMERICAN}; },
         {clearLines[0], clearLines[1]}, {{"Objective", HIGHLIGHT}, {"3pts", HIGHLIGHT}}},
        {"exit hex of a hidden side", [&] {
             m_game.m_objectives.At(x, y) = {-301, NATIONALITY_AMERICAN};
             m_game.SetAIFogOfWar(0, true);
         },
         {clearLines[0], clearLines[1]}, {{"Objective", HIGHLIGHT}, {"?", HIGHLIGHT}}},
        {"source of side 0", [&] { m_game.m_supplySources.At(x, y) = {0, 2}; }, {clearLines[0], clearLines[1]},
         {{"Source", HIGHLIGHT}, {"NATO (2)", HIGHLIGHT}}},
        {"source of side 1", [&] { m_game.m_supplySources.At(x, y) = {1, 3}; }, {clearLines[0], clearLines[1]},
         {{"Src", HIGHLIGHT}, {"Warsaw P (3)", HIGHLIGHT}}},
        {"spent source under explicit supply", [&] {
             m_game.m_supplySources.At(x, y) = {0, 0};
             m_game.SetOptionalRules(RULE_EXPLICIT_SUPPLY);
         },
         {clearLines[0], clearLines[1]}, {{"Source", HIGHLIGHT}, {"[NATO]", HIGHLIGHT}}},
        {"source of a hidden side", [&] {
             m_game.m_supplySources.At(x, y) = {1, 3};
             m_game.SetAIFogOfWar(1, true);
         },
         {clearLines[0], clearLines[1]}, {}},
        {"chemicals, obstacles over mines, improved over trench", [&] {
             m_game.SetHexFlags(x, y, HEX_CHEMICALS | HEX_OBSTACLES | HEX_MINES_2 | HEX_IMPROVED | HEX_TRENCH);
         },
         {clearLines[0], clearLines[1]},
         {{"CHEMICALS", HIGHLIGHT}, {"", HIGHLIGHT}, {"OBSTACLES", HIGHLIGHT}, {"", HIGHLIGHT},
          {"IMPROVED", HIGHLIGHT}, {Number(p.m_improvedModifier) + "%", HIGHLIGHT}}},
        {"known mines and bunker", [&] {
             m_game.SetHexFlags(x, y, HEX_MINES_3 | HEX_MINES_KNOWN | HEX_BUNKER | HEX_FORTIFICATION_KNOWN);
         },
         {clearLines[0], clearLines[1]},
         {{"Mines x 3", HIGHLIGHT}, {"", HIGHLIGHT}, {"Bunker", HIGHLIGHT},
          {Number(p.m_bunkerModifier) + "%+" + Number(p.m_bunkerDefense), HIGHLIGHT}}},
        {"pillbox and trench", [&] { m_game.SetHexFlags(x, y, HEX_PILLBOX | HEX_TRENCH | HEX_MINES_1); },
         {clearLines[0], clearLines[1]},
         {{"MINES x 1", HIGHLIGHT}, {"", HIGHLIGHT}, {"TRENCH", HIGHLIGHT},
          {Number(p.m_trenchModifier) + "%", HIGHLIGHT}}},
        {"pillbox", [&] { m_game.SetHexFlags(x, y, HEX_PILLBOX); }, {clearLines[0], clearLines[1]},
         {{"PILLBOX", HIGHLIGHT}, {Number(p.m_pillboxModifier) + "%+" + Number(p.m_pillboxDefense), HIGHLIGHT}}},
    };
    // Kept because one case turns the hex into a field, and each later case needs the clear
    // terrain back.
    const int terrain = m_game.m_map.GetCell(x, y).terrain;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Everything a case can change is put back before the next one is set up, so the cases do
        // not depend on their order.
        m_game.ClearHexFlags(x, y, ~0u);
        m_game.m_objectives.At(x, y) = {};
        m_game.m_supplySources.At(x, y) = {};
        m_game.m_map.GetCell(x, y).terrain = terrain;
        m_game.m_groundCondition = CONDITION_NORMAL;
        m_game.SetOptionalRules(0);
        m_game.SetAIFogOfWar(0, false);
        m_game.SetAIFogOfWar(1, false);
        c.setUp();
        m_info->ShowHex(x, y);
        // Two lines from the case and six shared ones make eight, which puts the supply levels at
        // index 7.
        std::vector<CInfoLine> expected = c.first;
        expected.insert(expected.end(), common.begin() + 2, common.end());
        // Hiding a side also blanks its supply level in the shared lines. The two literals are
        // joined to one string, but writing them apart keeps a question-mark sequence out of the
        // source that C++ before C++17 reads as a backslash.
        if (m_game.IsSideHiddenAi(0) || m_game.IsSideHiddenAi(1))
            expected[7].text = m_game.IsSideHiddenAi(0) ? "??" "/" + Number(m_game.m_supplyLevel[1])
                                                         : Number(m_game.m_supplyLevel[0]) + "/??";
        expected.insert(expected.end(), c.extra.begin(), c.extra.end());
        EXPECT_EQ(m_info->GetTerrainLines(), expected);
    }
}

// A water hex counts as bridged when a road leaves it on two sides, here up and down. Its terrain
// name then gives the state of the bridge instead of the water.
TEST_F(HexInfoStackTest, WaterCrossedByARoadShowsItsBridge)
{
    const int x = m_hex.GetX();
    const int y = m_hex.GetY();
    CMapCell& cell = m_game.m_map.GetCell(x, y);
    cell.terrain = KIND_WATER;
    CHexMap::SetHexside(cell, CHexDirection::UP, HEXSIDE_PRIMARY);
    CHexMap::SetHexside(cell, CHexDirection::DOWN, HEXSIDE_PRIMARY);
    ASSERT_TRUE(m_game.m_map.IsWaterHexWithRoadAcross(x, y));
    const struct {
        unsigned flags;
        const char* name;
    } cases[] = {{0, "Bridge"}, {HEX_BRIDGE_DAMAGED, "DAMAGED"}, {HEX_BRIDGE_WIRED, "WIRED"}};
    for (const auto& c : cases) {
        m_game.ClearHexFlags(x, y, ~0u);
        m_game.SetHexFlags(x, y, c.flags);
        m_info->ShowHex(x, y);
        EXPECT_EQ(m_info->GetTerrainLines()[0].text, c.name);
    }
    // A unit bridging the water from a neighbour makes it a pontoon.
    int nx = 0;
    int ny = 0;
    ASSERT_TRUE(m_game.m_map.GetNeighbour(CHexDirection::UP_RIGHT, x, y, nx, ny));
    // The engineer stands up and to the right and faces down and to the left, so the bridge it
    // maintains lies in this hex. The wired flag from the last case is still set, so "Pontoon"
    // must go before "WIRED".
    CPlacedUnit& engineer = Place(FindRecord(0, ENG), nx, ny);
    engineer.m_status = MAINTAINING_BRIDGE;
    engineer.m_facing = CHexDirection::DOWN_LEFT;
    EXPECT_EQ(m_info->GetTerrainLines()[0].text, "Pontoon");
}

// A hexside can carry two labels, told apart by the flag in the middle: river and escarpment use
// one place, while roads, rails, bridges and ditches share the other. Sides count clockwise from 0
// at the top, so down is 3 and up-left is 5.
TEST_F(HexInfoStackTest, HexsideLabelsOfAHexWithABridgeAndADitch)
{
    const int x = m_hex.GetX();
    const int y = m_hex.GetY();
    CMapCell& cell = m_game.m_map.GetCell(x, y);
    CHexMap::SetHexside(cell, CHexDirection::UP, HEXSIDE_PRIMARY);   // gives way to the bridge
    CHexMap::SetHexside(cell, CHexDirection::UP, HEXSIDE_LT_BRIDGE); // damaged
    CHexMap::SetHexside(cell, CHexDirection::UP, HEXSIDE_RIVER);
    CHexMap::SetHexside(cell, CHexDirection::DOWN, HEXSIDE_HVY_BRIDGE);
    CHexMap::SetHexside(cell, CHexDirection::DOWN, HEXSIDE_STREAM);  // gives way to the escarpment
    CHexMap::SetHexside(cell, CHexDirection::DOWN, HEXSIDE_ESCARP);
    CHexMap::SetHexside(cell, CHexDirection::DOWN_RIGHT, HEXSIDE_TRAIL); // gives way to the ditch
    CHexMap::SetHexside(cell, CHexDirection::UP_LEFT, HEXSIDE_RAIL);
    // Directions are bits here, so one value can name several hexsides.
    m_game.m_antiTankDitches.At(x, y) = CHexDirection::DOWN_RIGHT | CHexDirection::UP_RIGHT;
    // The bit for up damages the bridge there, and the one for up-right damages the ditch. Both
    // labels become "Damaged", while the river under the bridge keeps its own.
    m_game.m_damagedHexsides.At(x, y) = CHexDirection::UP | CHexDirection::UP_RIGHT;
    // This flag belongs to the whole hex, but it shows on the hexside that has a rail, where it
    // replaces the normal label.
    m_game.SetHexFlags(x, y, HEX_RAIL_OUT);
    m_info->ShowHex(x, y);
    // Step one's ditches first, then the layers in order.
    const std::vector<CHexsideLabel> expected = {
        {1, true, "Damaged"}, {2, true, "Ditch"},      {5, true, "RAIL OUT"}, {0, false, "River"},
        {0, true, "Damaged"}, {3, true, "Hvy Bridge"}, {3, false, "Escarp"},
    };
    EXPECT_EQ(m_info->GetHexsideLabels(), expected);
    // An empty hex has no stacking text at all, not a 0; the number appears with the first unit.
    EXPECT_EQ(m_info->GetStackingText(), "");
    Place(FindRecord(0, INF), x, y);
    m_info->ShowHex(x, y);
    EXPECT_EQ(m_info->GetStackingText(), Number(m_game.GetHexStacking(x, y, true)));
    // The panel is drawn while the right button is held.
    const QImage lines = Shown();
    Mouse(QEvent::MouseButtonPress, 30, 30, Qt::RightButton);
    EXPECT_NE(Shown(), lines);
    Mouse(QEvent::MouseButtonRelease, 30, 30, Qt::RightButton);
}

// The fullest stack of the shipped scenario, its top unit selected, docked at
// Left (with the right button up and held) and at Top, written for a look.
class HexInfoScreenshotTest : public HexInfoWndTest {
protected:
    // Builds a full and varied stack before the window is shown, so that the pictures hold boxes
    // of several kinds. An assertion that fails here ends this helper but not the test that called
    // it.
    void Show(int width, int height, EInfoAreaPosition position)
    {
        StartWindow(width, height, position);
        std::vector<CHexPair> occupied;
        m_game.ListOccupiedHexes(occupied);
        ASSERT_FALSE(occupied.empty());
        // The units of the first five hexes of side 0 gather in the first.
        const CHexPair target = occupied[0];
        int gathered = 0;
        for (const CHexPair& hex : occupied) {
            // Passes over the target itself, which must not be moved onto itself, and hexes not
            // held by side 0, and stops moving units after four hexes.
            if (gathered == 4 || hex == target || m_game.GetHexSide(hex.GetX(), hex.GetY()) != 0)
                continue;
            int positions[] = {1};
            ASSERT_TRUE(m_game.MoveUnits(hex.GetX(), hex.GetY(), target.GetX(), target.GetY(), positions, 1));
            ++gathered;
        }
        // Some of them at work or in trouble.
        const unsigned status[] = {0, DIGGING_IN | FIXED_FACING, LOW_AMMO | LOW_FUEL, BROKEN | DISRUPTED | ISOLATED};
        int n = 0;
        // The four states are dealt out in turn, so a fifth unit gets the first again. They are
        // added to what the scenario already set.
        for (CPlacedUnit& unit : m_game.GetStackAt(target.GetX(), target.GetY()))
            unit.m_status |= status[n++ % 4];
        const int top[] = {0};
        m_info->ShowHexWithSelection(target.GetX(), target.GetY(), top, 1);
    }

    // Saves what the window shows and reads it back, so a file that was written but cannot be
    // loaded fails on its size. The directory macro has to be a string literal, as it is joined to
    // the slash by standing next to it.
    void Write(const char* name)
    {
        const QImage shown = Shown();
        ASSERT_TRUE(QDir().mkpath(BRACKENRIDGE_SCREENSHOT_DIR));
        const QString file = QString(BRACKENRIDGE_SCREENSHOT_DIR "/") + name;
        ASSERT_TRUE(shown.save(file));
        EXPECT_EQ(QImage(file).size(), shown.size());
    }
};

TEST_F(HexInfoScreenshotTest, DockedAtLeft)
{
    Show(art::UNIT_BOX_WIDTH, 700, INFO_AREA_LEFT);
    EXPECT_GT(m_info->GetSelection().GetCount(), 1);
    Write("HexInfo-Left.png");
    Mouse(QEvent::MouseButtonPress, 30, 30, Qt::RightButton);
    Write("HexInfo-Left-RightButton.png");
    Mouse(QEvent::MouseButtonRelease, 30, 30, Qt::RightButton);
}

TEST_F(HexInfoScreenshotTest, DockedAtTop)
{
    // The buffer holds a screen of the offscreen platform: 800 pixels wide.
    Show(790, art::UNIT_BOX_HEIGHT, INFO_AREA_TOP);
    EXPECT_EQ(m_info->GetBoxesThatFit(), 3);
    EXPECT_EQ(m_info->GetTerrainPanelRect().top, 0);
    Write("HexInfo-Top.png");
}

// The window without any of its pictures: no box fits and nothing divides by a size of 0.
TEST(HexInfoWndPictures, WithoutPicturesNoBoxFits)
{
    // Qt needs its application object before the first widget is built.
    QtTestApplication();
    CMessageCatcher messages;
    CGame game;
    ASSERT_TRUE(StartShippedScenario(game));
    // Declared before the map view and the information window, so these children are destroyed
    // first. A parent going first would delete children that were not allocated with new.
    QWidget frame;
    CMapView mapView(game);
    mapView.Create(&frame);
    const std::filesystem::path previous = std::filesystem::current_path();
    QTemporaryDir empty;
    // The pictures are looked up relative to the working directory, so in an empty one they are
    // not found. The map view was created before the switch and is not affected. The directory
    // belongs to the whole process and has to be put back once the window is created.
    std::filesystem::current_path(empty.path().toStdString());
    CHexInfoWnd info(game, mapView);
    info.Create(&frame);
    std::filesystem::current_path(previous);
    info.resize(188, 800);
    frame.show();
    QApplication::processEvents();
    // The box size does not come from the pictures, so the layout still has proper sizes while the
    // number of boxes falls to 0.
    EXPECT_EQ(info.GetBoxSize(), (CPixelSize{art::UNIT_BOX_WIDTH, art::UNIT_BOX_HEIGHT}));
    EXPECT_EQ(info.GetBoxesThatFit(), 0);
    std::vector<CHexPair> occupied;
    game.ListOccupiedHexes(occupied);
    ASSERT_FALSE(occupied.empty());
    info.ShowHex(occupied[0].GetX(), occupied[0].GetY());
    // The press lands where the first box would be. With no box there, nothing may be selected,
    // although the hex holds units.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(20, 20), QPointF(20, 20), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(info.viewport(), &press);
    EXPECT_EQ(info.GetSelection().GetSelectedCount(), 0);
    // Missing pictures are silent.
    for (const auto& message : messages.m_messages)
        EXPECT_EQ(message.text.find("Info/"), std::string::npos) << message.text;
}

} // namespace
