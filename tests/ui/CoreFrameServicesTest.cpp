/*
 * Checks what the main frame does around a running game: status texts and beeps, the click mode
 * under Ctrl, the hexes and organisations marked for the selected units, the caption, the turn
 * menu and the day bar. Most tests that deal with units move the hot spot, select in the hex
 * information window and then read the result from the map view or the frame. StartAgain loads the
 * scenario anew with a hidden side or other rules; after it, units moved by a test are back in
 * place and have to be stacked again.
 */
#include "CGame.h"
#include "CHexInfoWnd.h"
#include "CMainFrame.h"
#include "CMainStatusBar.h"
#include "CMapView.h"
#include "CObOrganization.h"
#include "MaskedImages.h"
#include "FrameTestSupport.h"
#include "GameStartup.h"
#include "HexGeometry.h"
#include "QtTestApplication.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QWindow>

#include <fstream>
#include <memory>
#include <vector>

namespace {

class CoreFrameServicesTest : public testing::Test, public CWithQtApplication {
protected:
    // Qt keeps the keyboard modifiers for the whole application, so a test that ended with Ctrl
    // held would pass it on to the next. The body runs before the members are destroyed, so the
    // window is still there to take the event.
    ~CoreFrameServicesTest() override { HoldCtrl(false); }

    // Ctrl held or released, as the window system tells it with the mouse.
    void HoldCtrl(bool held)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton, Qt::NoButton,
                         held ? Qt::ControlModifier : Qt::NoModifier);
        // Sent to the native window, not to a widget, so that it takes the path of real mouse
        // input. sendEvent returns after delivery, so the new state can be read at once.
        QApplication::sendEvent(m_frame->windowHandle(), &move);
    }
    // The hexes, in column order, that hold units of the side.
    std::vector<CHexPair> FindUnits(int side) const
    {
        std::vector<CHexPair> hexes;
        const CGame& game = m_frame->GetGame();
        for (int x = 0; x < game.m_map.GetWidth(); ++x)
            for (int y = 0; y < game.m_map.GetHeight(); ++y)
                if (game.GetHexSide(x, y) == side)
                    hexes.emplace_back(x, y);
        return hexes;
    }
    // A hex of side 0 with the units of the next two hexes of the side
    // stacked under its own.
    CHexPair MakeStackOfThree()
    {
        // A copy of the places as they were. The loop below can empty hexes[1] and hexes[2]
        // without disturbing it.
        const std::vector<CHexPair> hexes = FindUnits(0);
        if (hexes.size() < 3)
            return CHexPair();
        CGame& game = m_frame->GetGame();
        CStackList& stack = game.GetStackAt(hexes[0].GetX(), hexes[0].GetY());
        for (int i = 1; i <= 2; ++i) {
            CStackList& from = game.GetStackAt(hexes[i].GetX(), hexes[i].GetY());
            // Has to come before Remove, which takes away the node this value is read from. One
            // unit moves from each of the two hexes, so a first hex with 1 unit ends with 3.
            stack.Append(from.GetHead()->value);
            from.Remove(from.GetHead());
        }
        return hexes[0];
    }
    // The shipped scenario again, a side (-1 none) run by the computer with its fog of war.
    void StartAgain(int fogSide, unsigned int rules)
    {
        // A relative path: the tests must run in the directory that holds the scenario.
        std::ifstream in("Marrach.scn");
        // With fogSide 1 both arrays are {false, true}; with -1 neither comparison holds and both
        // sides stay visible and played by hand.
        const int computerRun[2] = {fogSide == 0, fogSide == 1};
        const bool aiFog[2] = {fogSide == 0, fogSide == 1};
        ASSERT_TRUE(m_frame->GetGame().StartScenario(in, computerRun, aiFog, rules));
        // The scenario was started on the game directly, so the frame has to be told before its
        // menus, caption and view are checked.
        m_frame->OnGameStarted();
    }
    // Reports the two turn buttons in the order they stand in the toolbar rows. A button present
    // twice would be listed twice, so comparing with a single number also shows that the other is
    // missing.
    std::vector<int> ToolbarIds() const
    {
        std::vector<int> ids;
        for (const QToolBar* row : m_frame->GetToolBarRows())
            for (QAction* action : row->actions())
                for (int id : {201, 202})
                    if (action == m_frame->GetCommand(id))
                        ids.push_back(id);
        return ids;
    }

    CTemporarySettings m_settings;
    CDialogAnswers m_answers;
    CBeepCounter m_beeps;
    // The last member, so it is created when the settings, answers and beep counter are in place,
    // and destroyed before them.
    std::unique_ptr<CMainFrame> m_frame = MakeShownMainFrame();
};

TEST_F(CoreFrameServicesTest, RefusalsBeepOnlyWithBeepOnErrorAndStatusTipsGiveTheTextBack)
{
    CMainStatusBar& bar = m_frame->GetStatusBar();
    m_frame->SetStatusText("Turn text");
    EXPECT_EQ(bar.GetMessageText().toStdString(), "Turn text");
    EXPECT_EQ(m_beeps.m_beeps, 0);
    m_frame->ShowStatusMessage("Units are not under your command");
    EXPECT_EQ(bar.GetMessageText().toStdString(), "Units are not under your command");
    EXPECT_EQ(m_beeps.m_beeps, 1);
    m_frame->GetMapView().SetBeepOnError(false);
    m_frame->ShowStatusMessage("Not now");
    // The count stays at 1 although the message was shown; the text itself is checked further
    // down.
    EXPECT_EQ(m_beeps.m_beeps, 1);

    // A menu item's status tip shows over the text, which comes back after it.
    QStatusTipEvent tip(QStringLiteral("Quit the game"));
    QApplication::sendEvent(m_frame.get(), &tip);
    EXPECT_EQ(bar.GetMessageText().toStdString(), "Quit the game");
    // An empty tip is how Qt says that the pointer has left the item. What comes back is the last
    // message, not the turn text set at the beginning.
    QStatusTipEvent over{QString()};
    QApplication::sendEvent(m_frame.get(), &over);
    EXPECT_EQ(bar.GetMessageText().toStdString(), "Not now");
}

TEST_F(CoreFrameServicesTest, CtrlInvertsTheClickModeWhileHeldAndRestoreGoesBackOneLevel)
{
    EXPECT_TRUE(m_frame->IsMoveMode());
    // Ctrl turns round what IsMoveMode reports, not the mode that is kept. Kept true reads false
    // while held; setting false then reads true; and on release the kept false shows again.
    HoldCtrl(true);
    EXPECT_FALSE(m_frame->IsMoveMode());
    m_frame->SetClickMode(false);
    EXPECT_TRUE(m_frame->IsMoveMode());
    HoldCtrl(false);
    EXPECT_FALSE(m_frame->IsMoveMode());

    m_frame->SetClickMode(true);
    m_frame->SetClickMode(false);
    m_frame->RestoreClickMode();
    EXPECT_TRUE(m_frame->IsMoveMode()); // the mode before the second call
    m_frame->RestoreClickMode();
    EXPECT_TRUE(m_frame->IsMoveMode()); // one level only
}

TEST_F(CoreFrameServicesTest, SelectedEntriesBecomeStackPositionsOfUnitsOfTheHexOnly)
{
    const CHexPair stack = MakeStackOfThree();
    ASSERT_FALSE(stack.IsNone());
    const int units = m_frame->GetGame().GetStackAt(stack.GetX(), stack.GetY()).GetCount();
    m_frame->MoveHotSpot(stack.GetX(), stack.GetY());
    m_frame->SelectAllUnitsInHex();
    int positions[CHexInfoWnd::MAX_SELECTION];
    ASSERT_EQ(m_frame->GetSelectedStackPositions(stack.GetX(), stack.GetY(), positions), units);
    // The window counts its entries from 0 and stack positions count from 1, so entry 0 gives
    // position 1.
    for (int i = 0; i < units; ++i)
        EXPECT_EQ(positions[i], i + 1);

    // Another hex with fewer units: the entries past its stack name nothing.
    const CHexPair single = [&] {
        const CGame& game = m_frame->GetGame();
        for (int x = 0; x < game.m_map.GetWidth(); ++x)
            for (int y = 0; y < game.m_map.GetHeight(); ++y)
                if (game.GetStackAt(x, y).GetCount() == 1)
                    return CHexPair(x, y);
        return CHexPair();
    }();
    ASSERT_FALSE(single.IsNone());
    // The entries selected for the larger stack are still selected. Against a stack of one unit,
    // the first gives position 1 and the others are dropped.
    ASSERT_EQ(m_frame->GetSelectedStackPositions(single.GetX(), single.GetY(), positions), 1);
    EXPECT_EQ(positions[0], 1);
    EXPECT_EQ(m_frame->GetSelectedStackPositions(-1, 0, positions), 0);
    // The width is one past the last column, so this and the call before it try both ends of the
    // range.
    EXPECT_EQ(m_frame->GetSelectedStackPositions(m_frame->GetGame().m_map.GetWidth(), 0, positions), 0);
}

TEST_F(CoreFrameServicesTest, TheSelectionMarksTheStackHighlightsItsOrganisationAndTellsTheHex)
{
    const CHexPair stack = MakeStackOfThree();
    ASSERT_FALSE(stack.IsNone());
    CMapView& view = m_frame->GetMapView();
    view.SetHighlightKind(HIGHLIGHT_ORGANIZATION);
    m_frame->MoveHotSpot(stack.GetX(), stack.GetY());
    EXPECT_EQ(m_frame->GetStatusBar().GetHexText(), QStringLiteral("(%1, %2)").arg(stack.GetX()).arg(stack.GetY()));
    // No unit selected: nothing is highlighted yet, and that stays.
    EXPECT_EQ(view.GetHighlightedOrganization(), nullptr);

    m_frame->GetInfoWindow().SelectUnit(1);
    EXPECT_TRUE(view.IsStackPositionSelected(1));
    EXPECT_FALSE(view.IsStackPositionSelected(0));
    // GetStackUnit counts from 1, so 2 is the unit that SelectUnit(1) and
    // IsStackPositionSelected(1) mean.
    const CPlacedUnit& second = *m_frame->GetGame().GetStackUnit(stack.GetX(), stack.GetY(), 2);
    EXPECT_EQ(view.GetHighlightedOrganization(), second.m_unit->m_parent);

    // A selection switched off changes nothing.
    m_frame->SetSelectionCallbackOn(false);
    // The window's own selection changes, but the view is not told and does not mark entry 0.
    m_frame->GetInfoWindow().SelectUnit(0);
    EXPECT_FALSE(view.IsStackPositionSelected(0));
    m_frame->SetSelectionCallbackOn(true);

    // Units of a side hidden by the computer's fog of war highlight nothing.
    StartAgain(0, 0);
    // The restart has put the units back in their hexes, so the stack is made a second time.
    const CHexPair hidden = MakeStackOfThree();
    view.SetHighlightKind(HIGHLIGHT_ORGANIZATION);
    m_frame->MoveHotSpot(hidden.GetX(), hidden.GetY());
    m_frame->GetInfoWindow().SelectUnit(1);
    EXPECT_EQ(view.GetHighlightedOrganization(), nullptr);
}

TEST_F(CoreFrameServicesTest, TheSelectedHeadquartersOrUnitGivesTheShadingItsRanges)
{
    CGame& game = m_frame->GetGame();
    CMapView& view = m_frame->GetMapView();
    // The first headquarters of side 0 with a command range, and the first
    // unit that is none.
    CHexPair hq;
    CHexPair other;
    // Looks at the head of each stack because the test later selects entry 0. A headquarters
    // without a command range is taken for neither.
    for (const CHexPair& hex : FindUnits(0)) {
        const CPlacedUnit& unit = game.GetStackAt(hex.GetX(), hex.GetY()).GetHead()->value;
        if (hq.IsNone() && unit.m_unit->IsHQ() && game.GetCommandRange(unit) > 0)
            hq = hex;
        else if (other.IsNone() && !unit.m_unit->IsHQ())
            other = hex;
    }
    ASSERT_FALSE(hq.IsNone());
    ASSERT_FALSE(other.IsNone());
    const int range = game.GetCommandRange(game.GetStackAt(hq.GetX(), hq.GetY()).GetHead()->value);
    // A hex beyond the range, on the map.
    const CHexPair far = [&] {
        for (int x = 0; x < game.m_map.GetWidth(); ++x)
            for (int y = 0; y < game.m_map.GetHeight(); ++y)
                if (HexDistance(hq.GetX(), hq.GetY(), x, y) > range + 1)
                    return CHexPair(x, y);
        return CHexPair();
    }();
    ASSERT_FALSE(far.IsNone());

    view.SetShadeMode(SHADE_COMMAND_RANGE);
    // A unit that is no headquarters sets no range.
    m_frame->MoveHotSpot(other.GetX(), other.GetY());
    m_frame->GetInfoWindow().SelectUnit(0);
    // The hex beyond the range is clear here and shaded below, so the shading comes from selecting
    // the headquarters and not from the shade mode alone.
    EXPECT_TRUE(view.IsHexClear(far.GetX(), far.GetY()));
    m_frame->MoveHotSpot(hq.GetX(), hq.GetY());
    m_frame->GetInfoWindow().SelectUnit(0);
    EXPECT_TRUE(view.IsHexClear(hq.GetX(), hq.GetY()));
    EXPECT_FALSE(view.IsHexClear(far.GetX(), far.GetY()));
    EXPECT_EQ(view.GetShadeMode(), SHADE_COMMAND_RANGE);

    // Maximum Range takes any unit: hexes past its reach are shaded.
    view.SetShadeMode(SHADE_MAXIMUM_RANGE);
    m_frame->MoveHotSpot(other.GetX(), other.GetY());
    m_frame->GetInfoWindow().SelectUnit(0);
    const CObUnit& record = *game.GetStackAt(other.GetX(), other.GetY()).GetHead()->value.m_unit;
    // A unit reaches as far as the longer of its two ranges.
    const int reach = std::max(record.m_hardRange, record.m_softRange);
    // Searches the unit's own row; one shaded hex beyond the reach is enough. If the reach covered
    // the whole row, none would be found and the test would fail.
    bool beyondShaded = false;
    for (int x = 0; x < game.m_map.GetWidth() && !beyondShaded; ++x)
        if (HexDistance(other.GetX(), other.GetY(), x, other.GetY()) > reach)
            beyondShaded = !view.IsHexClear(x, other.GetY());
    EXPECT_TRUE(beyondShaded);
}

TEST_F(CoreFrameServicesTest, ForIndirectFireSpottersAnArtilleryUnitHighlightsItsCommandingOrganisation)
{
    CGame& game = m_frame->GetGame();
    CMapView& view = m_frame->GetMapView();
    CHexPair artillery;
    CHexPair other;
    for (const CHexPair& hex : FindUnits(0)) {
        const CPlacedUnit& unit = game.GetStackAt(hex.GetX(), hex.GetY()).GetHead()->value;
        const bool indirect = unit.m_unit->HasAbility(ABILITY_INDIRECT_FIRE);
        // Requires a commanding organisation as well, since the test compares the highlight with
        // it and a null pointer would match a view that highlights nothing.
        if (artillery.IsNone() && indirect && game.GetCommandingOrganization(unit, false))
            artillery = hex;
        else if (other.IsNone() && !indirect)
            other = hex;
    }
    ASSERT_FALSE(artillery.IsNone());
    ASSERT_FALSE(other.IsNone());
    view.SetHighlightKind(HIGHLIGHT_INDIRECT_FIRE_SPOTTERS);
    m_frame->MoveHotSpot(artillery.GetX(), artillery.GetY());
    m_frame->GetInfoWindow().SelectUnit(0);
    const CObNode* commanding =
        game.GetCommandingOrganization(game.GetStackAt(artillery.GetX(), artillery.GetY()).GetHead()->value, false);
    EXPECT_EQ(view.GetHighlightedOrganization(), commanding);
    // A unit without indirect fire changes nothing.
    m_frame->MoveHotSpot(other.GetX(), other.GetY());
    m_frame->GetInfoWindow().SelectUnit(0);
    // The highlight is left from the artillery unit selected before.
    EXPECT_EQ(view.GetHighlightedOrganization(), commanding);
}

TEST_F(CoreFrameServicesTest, ReachableHexesComeFromTheSelectedUnitsOfTheHotSpot)
{
    CMapView& view = m_frame->GetMapView();
    view.SetShadeMode(SHADE_REACHABLE_HEXES);
    const int side = m_frame->GetGame().m_turnRecord.m_side;
    // The first unit of the side to move that can go anywhere.
    CHexPair from;
    for (const CHexPair& hex : FindUnits(side)) {
        m_frame->MoveHotSpot(hex.GetX(), hex.GetY());
        m_frame->GetInfoWindow().SelectUnit(0);
        // The list begins with the unit's own hex, so a count of 1 means that it can go nowhere.
        if (m_frame->GetReachableHexes().GetCount() > 1) {
            from = hex;
            break;
        }
    }
    ASSERT_FALSE(from.IsNone());
    const CHexRecordList& reachable = m_frame->GetReachableHexes();
    const CHexRecord& start = reachable.GetHead()->value;
    EXPECT_EQ(CHexPair(start.x, start.y), from);
    const CHexRecord& far = reachable.GetTail()->value;
    CHexList path;
    // The result is false when a path was found and true when there is none, as for the hex off
    // the map below.
    EXPECT_FALSE(m_frame->GetPathToReachableHex(path, from.GetX(), from.GetY(), far.x, far.y));
    EXPECT_EQ(path.GetTail()->value, CHexPair(far.x, far.y));
    EXPECT_TRUE(m_frame->GetPathToReachableHex(path, from.GetX(), from.GetY(), -5, -5));

    // With no unit selected the last list stays.
    const int count = reachable.GetCount();
    m_frame->GetInfoWindow().SelectAllUnits(false);
    EXPECT_EQ(m_frame->GetReachableHexes().GetCount(), count);

    // The hexes of a side hidden by the computer's fog of war reach nowhere.
    StartAgain(side, 0);
    view.SetShadeMode(SHADE_REACHABLE_HEXES);
    m_frame->MoveHotSpot(from.GetX(), from.GetY());
    m_frame->GetInfoWindow().SelectUnit(0);
    EXPECT_TRUE(m_frame->GetReachableHexes().IsEmpty());
}

TEST_F(CoreFrameServicesTest, TheCaptionIsEmptyBetweenPreparingAGameAndItsStart)
{
    const std::string title = m_frame->GetGame().m_title.GetText();
    ASSERT_FALSE(title.empty());
    // Set first, so that finding the flag clear afterwards shows that PrepareNewGame cleared it.
    m_frame->SetFileChanged(true);
    m_frame->PrepareNewGame();
    EXPECT_TRUE(m_frame->windowTitle().isEmpty());
    EXPECT_FALSE(m_frame->IsFileChanged());
    StartAgain(-1, 0);
    EXPECT_EQ(m_frame->windowTitle().toStdString(), title);
}

TEST_F(CoreFrameServicesTest, TheTurnMenuAndItsButtonFollowWhetherTurnsArePhased)
{
    // The third case switches on a different rule and must look like the first: the title and
    // button depend on the rule for phased turns, not on whether some rule is set.
    const struct {
        unsigned int rules;
        const char* title;
        int id;
        int other;
    } cases[] = {
        {0, "Turn", 202, 201},
        {RULE_PHASED_TURNS, "Phase", 201, 202},
        {RULE_LOCKING_ZOC, "Turn", 202, 201},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        StartAgain(-1, c.rules);
        const QMenu* menu = m_frame->GetMenu(frame::MENU_TURN);
        EXPECT_EQ(menu->title().toStdString(), c.title);
        EXPECT_TRUE(menu->actions().contains(m_frame->GetCommand(c.id)));
        EXPECT_FALSE(menu->actions().contains(m_frame->GetCommand(c.other)));
        EXPECT_EQ(m_frame->GetCommand(c.id)->text().toStdString(), "Next");
        EXPECT_EQ(ToolbarIds(), std::vector<int>{c.id});
        // A rebuilt toolbar keeps the game's button.
        m_frame->RebuildToolBar();
        EXPECT_EQ(ToolbarIds(), std::vector<int>{c.id});
    }
}

TEST_F(CoreFrameServicesTest, TheDayBarShowsTheTurnOfTheGameDay)
{
    CGame& game = m_frame->GetGame();
    game.m_turnRecord.m_date.m_hour = 22;
    // The hour was written straight into the turn record, so the bar has to be refreshed before it
    // is read.
    m_frame->RefreshStatusBar();
    const CParameterData& parameters = game.m_parameters;
    // The expected state is put together from the same parameters as the game's. The last value is
    // 0 for a scenario without dawn and dusk.
    CDayBarState night{22, parameters.m_nightTurnHours, parameters.m_dawnHour, parameters.m_duskHour,
                       parameters.m_hasDawnAndDusk ? parameters.m_dayTurnHours : 0};
    const QImage bar = LoadDibImage("Resources/DayBar.bmp");
    // Two images that failed to load would compare as equal, so the source picture is checked
    // first.
    ASSERT_FALSE(bar.isNull());
    EXPECT_EQ(m_frame->GetStatusBar().GetDayBarImage(),
              DrawDayBar(bar, LoadDibImage("Resources/NightBar.bmp"), LoadDibImage("Resources/TwilightBar.bmp"),
                         night));
    EXPECT_EQ(m_frame->GetStatusBar().GetMessageText().toStdString(), game.TurnText().GetText());
}

} // namespace
