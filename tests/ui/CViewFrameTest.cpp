/*
 * Drives the main frame's View commands by number and compares the resulting map view state with
 * the check marks of the menu items. Each test gets a fresh frame showing a battle whose changed
 * flag has been cleared, and the teardown expects that flag to be still clear. The tests cover
 * display toggles, view modes and zoom, shading, highlighting, and the walk through the stacks of
 * the side to move. Where the Alt key matters, the handler is called directly, since RunCommand is
 * given nothing but an id.
 */
#include "CGame.h"
#include "CMainStatusBar.h"
#include "CMapView.h"
#include "CObOrganization.h"
#include "FrameTestSupport.h"
#include "QtTestApplication.h"

#include <QAction>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

class ViewFrameTest : public testing::Test, public CWithQtApplication {
protected:
    void SetUp() override
    {
        m_frame = MakeShownMainFrame();
        m_frame->SetModifiedFlag(false); // a new battle starts changed
    }
    // Runs after each test, so every test here also proves that its commands leave the battle
    // unchanged.
    void TearDown() override { EXPECT_FALSE(m_frame->IsFileChanged()) << "a View command changed the battle"; }

    bool IsChecked(int id)
    {
        // Refreshes the actions from the current state before the check mark is read; a caller
        // need not do so after RunCommand.
        m_frame->UpdateCommands();
        QAction* item = m_frame->GetCommand(id);
        // This does not stop the test, so the return below guards against a null item again and
        // reports it as unchecked.
        EXPECT_TRUE(item && item->isEnabled()) << id;
        return item && item->isChecked();
    }
    // The ids of a range whose items are checked.
    std::vector<int> CheckedIn(int first, int last)
    {
        std::vector<int> ids;
        // Ids without a command are passed over, which allows gaps such as 1013. An item that
        // exists must be enabled, however, or IsChecked records a failure.
        for (int id = first; id <= last; ++id)
            if (m_frame->GetCommand(id) && IsChecked(id))
                ids.push_back(id);
        return ids;
    }
    CMapView& Map() { return m_frame->GetMapView(); }
    // A second-level organisation of the order of battle.
    const CObNode* ChildOrganization()
    {
        // Looks just below the top level, so the node found has a parent, and that parent has none
        // above it. The Alt test relies on this: one step up reaches m_parent, a second finds
        // nothing. Returns null if no top-level organisation contains another organisation.
        for (const CObNode* top : m_frame->GetGame().m_ob.m_nodes)
            if (!top->IsUnit())
                for (const CObNode* child : static_cast<const CObOrganization*>(top)->m_children)
                    if (!child->IsUnit())
                        return child;
        return nullptr;
    }

    CTemporarySettings m_settings;
    CDialogAnswers m_answers;
    // Declared last and so destroyed first, while the settings and the scripted answers still
    // exist.
    std::unique_ptr<CMainFrame> m_frame;
};

TEST_F(ViewFrameTest, EachDisplayToggleTurnsItsMapSettingOverAndChecksWhatItsTextSays)
{
    // Each function tells what the item's check should be, in the sense of its text. 801 and 802
    // hide something, so they negate the setting; the others return it as it is.
    struct {
        int id;
        std::function<bool(CMainFrame&)> checked; // from the map view's own state
    } const toggles[] = {
        {801, [](CMainFrame& f) { return !f.GetMapView().AreUnitsShown(); }},
        {802, [](CMainFrame& f) { return !f.GetMapView().AreUnitBasesShown(); }},
        {803, [](CMainFrame& f) { return f.GetMapView().AreObjectivesShown(); }},
        {804, [](CMainFrame& f) { return f.GetMapView().AreSupplySourcesShown(); }},
        {806, [](CMainFrame& f) { return f.IsFullScreenMap(); }},
        {807, [](CMainFrame& f) { return f.GetMapView().AreContoursShown(); }},
        {811, [](CMainFrame& f) { return f.GetMapView().AreDivisionalMarkingsShown(); }},
        {812, [](CMainFrame& f) { return f.GetMapView().AreSpecialMarkersOnTop(); }},
        {813, [](CMainFrame& f) { return f.GetMapView().AreAIOrdersShown(); }},
        {814, [](CMainFrame& f) { return f.GetMapView().AreLocalSupplyValuesShown(); }},
        {815, [](CMainFrame& f) { return f.GetMapView().AreAreaBoundariesShown(); }},
    };
    for (const auto& t : toggles) {
        // The starting state is read, not assumed, so the table holds no defaults. Two runs flip
        // the setting and bring it back, which leaves the next toggle undisturbed.
        const bool before = t.checked(*m_frame);
        EXPECT_EQ(IsChecked(t.id), before) << t.id;
        for (bool expected : {!before, before}) {
            m_frame->RunCommand(t.id);
            EXPECT_EQ(t.checked(*m_frame), expected) << t.id;
            EXPECT_EQ(IsChecked(t.id), expected) << t.id;
        }
    }
    // Units Off hides the units: the item's check is the inverse of the setting.
    ASSERT_TRUE(Map().AreUnitsShown());
    m_frame->RunCommand(801);
    EXPECT_FALSE(Map().AreUnitsShown());
    m_frame->RunCommand(801);
}

TEST_F(ViewFrameTest, ViewModesAreRadioCheckedAndZoomStepsThroughTheMagnificationOrderStoppingAtEitherEnd)
{
    // Id order is not magnification order: zooming in goes 817, 818, 820, 819.
    const std::pair<int, EViewMode> items[] = {
        {817, VIEW_2D_ZOOM_OUT}, {818, VIEW_2D_NORMAL}, {819, VIEW_3D_NORMAL}, {820, VIEW_3D_ZOOM_OUT}};
    for (const auto& [id, mode] : items) {
        m_frame->RunCommand(id);
        EXPECT_EQ(Map().GetViewMode(), mode) << id;
        EXPECT_EQ(CheckedIn(817, 820), std::vector<int>{id});
    }
    // Starts the climb from the smallest magnification; the expected steps below depend on it.
    m_frame->RunCommand(817);
    // The last mode appears twice because a further zoom in at the top end changes nothing.
    const EViewMode up[] = {VIEW_2D_NORMAL, VIEW_3D_ZOOM_OUT, VIEW_3D_NORMAL, VIEW_3D_NORMAL};
    for (EViewMode mode : up) {
        m_frame->RunCommand(1701);
        EXPECT_EQ(Map().GetViewMode(), mode);
    }
    // Continues from VIEW_3D_NORMAL, where the climb ended, and repeats the last mode at the
    // bottom end.
    const EViewMode down[] = {VIEW_3D_ZOOM_OUT, VIEW_2D_NORMAL, VIEW_2D_ZOOM_OUT, VIEW_2D_ZOOM_OUT};
    for (EViewMode mode : down) {
        m_frame->RunCommand(1702);
        EXPECT_EQ(Map().GetViewMode(), mode);
    }
}

TEST_F(ViewFrameTest, AShadeItemSetsItsModeAndChosenAgainTurnsShadingOff)
{
    for (int id = 901; id <= 908; ++id) {
        m_frame->RunCommand(id);
        // The shade modes are numbered in menu order: 901 gives 1 and 908 gives 8. Reordering
        // either the ids or the modes breaks this.
        EXPECT_EQ(Map().GetShadeMode(), id - 900) << id;
        EXPECT_EQ(CheckedIn(901, 908), std::vector<int>{id});
        m_frame->RunCommand(id);
        EXPECT_EQ(Map().GetShadeMode(), SHADE_NONE) << id;
        EXPECT_TRUE(CheckedIn(901, 908).empty()) << id;
    }
    // One item after another replaces the mode without turning it off.
    m_frame->RunCommand(901);
    // 906 - 900 = 6, the value SHADE_SAM_COVERAGE must have for the loop above to hold as well.
    m_frame->RunCommand(906);
    EXPECT_EQ(Map().GetShadeMode(), SHADE_SAM_COVERAGE);
}

TEST_F(ViewFrameTest, AHighlightItemSetsItsKindAndChosenAgainTurnsItOff)
{
    // The highlight range has a hole at this id, so the loop and CheckedIn must step over it.
    EXPECT_FALSE(m_frame->GetCommand(1013));
    for (int id = 1001; id <= 1017; ++id) {
        // 1009 and 1017 are the organisation highlights, which have their own test below.
        if (id == 1013 || id == 1009 || id == 1017)
            continue;
        m_frame->RunCommand(id);
        // Kinds count from 0 here, unlike the shade modes: 1001 gives 0 and 1004 gives 3, the
        // headquarters kind used below.
        EXPECT_EQ(Map().GetHighlightKind(), id - 1001) << id;
        EXPECT_EQ(CheckedIn(1001, 1017), std::vector<int>{id});
        m_frame->RunCommand(id);
        EXPECT_EQ(Map().GetHighlightKind(), HIGHLIGHT_NONE) << id;
        EXPECT_TRUE(CheckedIn(1001, 1017).empty()) << id;
    }
    // Another kind drops a highlighted organisation first.
    const CObNode* organization = ChildOrganization();
    ASSERT_NE(organization, nullptr);
    m_frame->HighlightOrganization(organization);
    // The kind and the organisation are separate state, so both are checked after the change.
    m_frame->RunCommand(1004);
    EXPECT_EQ(Map().GetHighlightKind(), HIGHLIGHT_HEADQUARTERS);
    EXPECT_EQ(Map().GetHighlightedOrganization(), nullptr);
}

TEST_F(ViewFrameTest, OrganizationHighlightAgainStepsUpWithAltAndSwitchesOffWithout)
{
    const CObNode* organization = ChildOrganization();
    ASSERT_NE(organization, nullptr);
    for (int id : {1009, 1017}) {
        m_frame->RunCommand(id);
        EXPECT_EQ(Map().GetHighlightKind(), id - 1001) << id;
        m_frame->HighlightOrganization(organization);
        // With Alt the repeated command moves the highlight to the parent and keeps the kind,
        // instead of switching it off.
        m_frame->OnHighlight(id, true);
        EXPECT_EQ(Map().GetHighlightedOrganization(), organization->m_parent) << id;
        EXPECT_EQ(Map().GetHighlightKind(), id - 1001) << id;
        // Above a top-level organisation Alt finds nothing: off.
        m_frame->OnHighlight(id, true);
        EXPECT_EQ(Map().GetHighlightedOrganization(), nullptr) << id;
        EXPECT_EQ(Map().GetHighlightKind(), HIGHLIGHT_NONE) << id;
        // The kind is back to none at this point, so this run turns the highlight on again.
        m_frame->RunCommand(id);
        m_frame->HighlightOrganization(organization);
        // Without Alt the highlight ends at once, although the organisation does have a parent to
        // step to.
        m_frame->OnHighlight(id, false);
        EXPECT_EQ(Map().GetHighlightedOrganization(), nullptr) << id;
        EXPECT_EQ(Map().GetHighlightKind(), HIGHLIGHT_NONE) << id;
    }
}

TEST_F(ViewFrameTest, CommandedUnitsTurnsOnAndASecondTimeOff)
{
    m_frame->RunCommand(1014);
    EXPECT_EQ(Map().GetHighlightKind(), HIGHLIGHT_COMMANDED);
    EXPECT_EQ(CheckedIn(1001, 1017), std::vector<int>{1014});
    m_frame->RunCommand(1014);
    EXPECT_EQ(Map().GetHighlightKind(), HIGHLIGHT_NONE);
}

TEST_F(ViewFrameTest, NextStackWalksTheSideToMovesStacksInMapOrderThenSaysAllWereConsideredAndStartsOver)
{
    CGame& game = m_frame->GetGame();
    const int side = game.m_turnRecord.m_side;
    std::vector<std::pair<int, int>> walk;
    // Each run moves the hot spot to the next stack until a message box appears. The limit of
    // 10000 ends the loop if that message never comes.
    for (int guard = 0; guard < 10000 && m_answers.m_messages.empty(); ++guard) {
        m_frame->RunCommand(1703);
        // The run that raises the message found no further stack, so its hot spot is not recorded.
        if (m_answers.m_messages.empty())
            walk.emplace_back(Map().GetHotSpotX(), Map().GetHotSpotY());
    }
    // With fewer than two stacks the order check below would have nothing to compare.
    ASSERT_GE(walk.size(), 2u);
    for (size_t i = 0; i < walk.size(); ++i) {
        EXPECT_EQ(game.GetHexSide(walk[i].first, walk[i].second), side) << i;
        if (i > 0) {
            // Pairs compare by x and then y, so (3, 9) comes before (4, 0). Being strict, the
            // comparison also rules out visiting a hex twice.
            EXPECT_LT(walk[i - 1], walk[i]) << "column order at " << i;
        }
    }
    ASSERT_EQ(m_answers.m_messages.size(), 1u);
    EXPECT_EQ(m_answers.m_messages[0].text, "All units have been considered");
    EXPECT_EQ(m_answers.m_messages[0].caption, "Next Stack Dialog");
    EXPECT_EQ(m_answers.m_messages[0].buttons, MESSAGE_OK);
    // After the message the walk begins again at the first stack.
    m_frame->RunCommand(1703);
    EXPECT_EQ(std::make_pair(Map().GetHotSpotX(), Map().GetHotSpotY()), walk.front());
}

TEST_F(ViewFrameTest, NextStackWithAltOffersTheActiveUnitsOfEachHexOneAtATimeSelected)
{
    const auto walkHexes = [&](bool alt) {
        std::vector<std::pair<int, int>> hexes;
        std::vector<int> selected; // the 1-based stack position chosen at each step
        // The first walk leaves its closing message behind, which would end the second walk before
        // its first step.
        m_answers.m_messages.clear();
        for (int guard = 0; guard < 10000 && m_answers.m_messages.empty(); ++guard) {
            m_frame->OnNextStack(alt);
            if (!m_answers.m_messages.empty())
                break;
            const int x = Map().GetHotSpotX();
            const int y = Map().GetHotSpotY();
            int positions[16];
            const int count = m_frame->GetSelectedStackPositions(x, y, positions);
            if (alt) {
                EXPECT_EQ(count, 1) << x << ", " << y;
                // Staying on the same hex is right only if the choice moves on to a later position
                // in the stack.
                if (!hexes.empty() && hexes.back() == std::make_pair(x, y)) {
                    EXPECT_GT(positions[0], selected.back()) << "the same unit offered twice at " << x << ", " << y;
                }
                // A step without a selection still adds an entry, so selected.back() is valid for
                // the next comparison.
                selected.push_back(count > 0 ? positions[0] : -1);
            }
            // Steps within one hex are folded together: three active units in a stack make three
            // steps but one hex.
            if (hexes.empty() || hexes.back() != std::make_pair(x, y))
                hexes.emplace_back(x, y);
        }
        EXPECT_EQ(m_answers.Texts(), std::vector<std::string>{"All units have been considered"});
        return std::make_pair(hexes, selected.size());
    };
    // The plain walk comes first and ends with the message, so the Alt walk starts from the top
    // again and can be compared hex by hex.
    const auto [hexes, steps] = walkHexes(false);
    const auto [altHexes, altSteps] = walkHexes(true);
    EXPECT_EQ(altHexes, hexes);
    EXPECT_GE(altSteps, hexes.size());
}

TEST_F(ViewFrameTest, NextStackIsRefusedWhileTheSideToMoveIsHiddenByTheComputersFog)
{
    CGame& game = m_frame->GetGame();
    game.SetAIFogOfWar(game.m_turnRecord.m_side, true);
    // Taken just before the command, to show that a refusal leaves the hot spot where it was.
    const std::pair<int, int> before(Map().GetHotSpotX(), Map().GetHotSpotY());
    m_frame->RunCommand(1703);
    // The refusal goes to the status bar; no message box is raised.
    EXPECT_EQ(m_frame->GetStatusBar().GetMessageText().toStdString(),
              "Next Stack may not be used when FOW is in effect");
    EXPECT_EQ(std::make_pair(Map().GetHotSpotX(), Map().GetHotSpotY()), before);
    EXPECT_TRUE(m_answers.m_messages.empty());
    game.SetAIFogOfWar(game.m_turnRecord.m_side, false);
}

} // namespace
