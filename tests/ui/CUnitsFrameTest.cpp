/*
 * Triggers commands 604, 605, 606, 608 and 609 on a shown frame and checks which dialogs open,
 * which refusals reach the status bar and what is left in the game. A test first sets the
 * conditions the commands look at, namely remote control, fog of war, the hour and the phase. It
 * then queues its answers, because trigger() doesn't return until a modal dialog has been closed.
 * IsFileChanged tells whether the battle was marked as changed.
 */
#include "CAirAvailDialog.h"
#include "CCorpsAttachDialog.h"
#include "CDeceptionDialog.h"
#include "CGame.h"
#include "CMainStatusBar.h"
#include "CMapView.h"
#include "CObOrganization.h"
#include "CObUnit.h"
#include "CStrategyDialog.h"
#include "CSupplyVarDialog.h"
#include "CViewOperationDialog.h"
#include "CViewStrategyDialog.h"
#include "DialogTestSupport.h"
#include "ModalAnswers.h"
#include "RemoteControlFrame.h"

#include <QAction>
#include <QMenu>

#include <memory>

namespace {

class UnitsFrameTest : public CShownFrameTest {
protected:
    CGame& Game() { return m_frame->GetGame(); }
    std::string Status() const { return m_frame->GetStatusBar().GetMessageText().toStdString(); }
    // Starts the shipped scenario again in the frame's game with the
    // computer's fog of war over the side to move.
    void HideSideToMove()
    {
        // Read before the restart, as the flags depend on it: side 1 to move gives false for side
        // 0 and true for side 1. The final assertion confirms that the restarted game has the same
        // side to move and hides it. A failed assertion here leaves this helper, not the calling
        // test.
        const int side = Game().m_turnRecord.m_side;
        ASSERT_TRUE(StartMarrach(Game(), 0, side == 0, side == 1));
        ASSERT_TRUE(Game().IsSideHiddenAi(Game().m_turnRecord.m_side));
    }
    // Sets the hour and the phase at which corps attachments can be changed. In the refusal test
    // below, the row without this call is turned away because of the time.
    void MidnightMovementPhase()
    {
        Game().m_turnRecord.m_date.m_hour = 0;
        Game().m_turnRecord.m_phase = PHASE_MOVEMENT;
    }

    CModalAnswers m_modal;
};

TEST_F(UnitsFrameTest, AirAvailabilitySupplyVariationsAndStrategiesOpenUnderRemoteControlAndFogOfWar)
{
    HideSideToMove();
    m_frame->m_local = false;
    // Remote control and fog of war are both in force now, and neither may keep these three
    // dialogs from opening. The expected captions follow the order of the numbers.
    for (int id : {604, 606, 609}) {
        m_modal.ThenAccept();
        m_frame->GetCommand(id)->trigger();
    }
    EXPECT_EQ(m_modal.m_captions,
              (std::vector<std::string>{"Air Availability Dialog", "Supply Variation Dialog", "Strategy Dialog"}));
    // 609 is the last item of the Units menu.
    const QList<QAction*> items = m_frame->GetMenu(frame::MENU_UNITS)->actions();
    ASSERT_FALSE(items.isEmpty());
    EXPECT_EQ(items.last(), m_frame->GetCommand(609));
    EXPECT_EQ(items.last()->text().toStdString(), "Strategies");
    // Opening and accepting the dialogs without a change must leave the battle unmarked.
    EXPECT_FALSE(m_frame->IsFileChanged());
}

TEST_F(UnitsFrameTest, CorpsAttachmentsAndDeceptionUnitsAreRefusedInTheirOrder)
{
    struct Case {
        int id;
        bool local;
        bool hidden;
        bool midnight;
        const char* refusal;
    } cases[] = {
        {605, false, true, true, "Cannot manage Corps Attachments while under remote control"},
        {605, true, true, true, "Cannot manage Corps Attachments for side under Fog-Of-War"},
        {605, true, false, false, "Corps Attachments are not possible at this time"},
        {608, false, true, true, "Cannot deploy Deception Units while under remote control"},
        {608, true, true, true, "Cannot deploy Deception Units for side under Fog-Of-War"},
    };
    // The rows fix the order of the checks. Where remote control and fog both apply, remote
    // control is named; with the frame local, fog is named. Those rows are set to midnight, so the
    // time can't be the cause of their refusal.
    for (const Case& c : cases) {
        // Both branches start the scenario again, so an hour or phase set by one row doesn't reach
        // the next.
        if (c.hidden)
            HideSideToMove();
        else
            ASSERT_TRUE(StartMarrach(Game()));
        if (c.midnight)
            MidnightMovementPhase();
        m_frame->m_local = c.local;
        // Cleared so that a refusal left by the previous row can't be taken for this one's.
        m_frame->GetStatusBar().SetMessageText(QString());
        m_frame->GetCommand(c.id)->trigger();
        EXPECT_EQ(Status(), c.refusal) << c.id;
    }
    EXPECT_TRUE(m_modal.m_captions.empty()) << "no dialog opened";
}

TEST_F(UnitsFrameTest, CorpsAttachmentsChangedInTheDialogAreKeptAfterTheCloseBoxAndMarkTheBattle)
{
    // Needed for the dialog to open at all; at another time the command would only write a
    // refusal.
    MidnightMovementPhase();
    CObNode* brigade = Game().m_ob.FindById(110);
    CObNode* division = Game().m_ob.FindById(100);
    CObNode* other = Game().m_ob.FindById(200);
    // The test goes on to use all three nodes, so it stops here if the scenario lacks one.
    ASSERT_TRUE(brigade && division && other);
    // Nothing changed: nothing marked.
    m_modal.Then([](QDialog& shown) { shown.close(); });
    m_frame->GetCommand(605)->trigger();
    EXPECT_FALSE(m_frame->IsFileChanged());

    m_modal.Then([&](QDialog& shown) {
        auto* dialog = qobject_cast<CCorpsAttachDialog*>(&shown);
        ASSERT_NE(dialog, nullptr);
        // The attachment takes effect as it is added and not on OK, which is why closing the
        // window below doesn't undo it.
        dialog->Add(brigade, other);
        shown.close(); // the close box
    });
    m_frame->GetCommand(605)->trigger();
    EXPECT_EQ(brigade->m_parent, other);
    // The brigade now hangs under its new parent, and the single attachment record remembers the
    // division it came from.
    ASSERT_EQ(Game().m_corpsAttachments.GetCount(), 1);
    EXPECT_EQ(Game().m_corpsAttachments.GetHead()->value.m_oldParent, division);
    EXPECT_TRUE(m_frame->IsFileChanged());
}

// A deception unit of the side to move, the Warsaw Pact, put at (x, y):
// a tank battalion still waiting in the schedule.
constexpr int DECOY_ID = 314;
// Flags the unit's record as a deception unit, puts it on the hex and returns the last node of
// that stack as the one just added. The node belongs to the stack, so it must not be used once the
// unit has been deployed and has left.
CStackNode* PlaceDecoy(CGame& game, int x, int y)
{
    CObUnit* record = game.m_ob.FindById(DECOY_ID)->AsUnit();
    record->m_abilities |= ABILITY_DECEPTION_UNIT;
    game.AddUnitToHex(CPlacedUnit::FromUnit(record), x, y);
    return game.GetStackAt(x, y).GetTail();
}

TEST_F(UnitsFrameTest, DeceptionUnitsDeployToTheHotSpotOrAreRefusedWithTheRulesText)
{
    // The range is stored by side, and the decoy belongs to side 1, so the test stops if another
    // side is to move.
    ASSERT_EQ(Game().m_turnRecord.m_side, 1);
    Game().m_parameters.m_deceptionRange[1] = 3;
    // The decoy stands three rows from the hot spot chosen next, (50, 5), in the same column; the
    // range of 3 is set to reach it.
    CStackNode* decoy = PlaceDecoy(Game(), 50, 2);
    m_frame->GoToHex(50, 5, false);
    ASSERT_EQ(m_frame->GetMapView().GetHotSpotX(), 50);
    ASSERT_EQ(m_frame->GetMapView().GetHotSpotY(), 5);

    // Cancel, and OK without a unit: nothing.
    m_modal.Then([](QDialog& shown) { shown.reject(); });
    // The two queued answers serve the two triggers that follow, in order: the first is cancelled,
    // the second accepted with no unit chosen.
    m_modal.ThenAccept();
    m_frame->GetCommand(608)->trigger();
    m_frame->GetCommand(608)->trigger();
    EXPECT_EQ(Game().GetStackAt(50, 2).GetTail(), decoy);
    EXPECT_FALSE(m_frame->IsFileChanged());

    // Moved this turn: the rules refuse, though a double click closed the
    // dialog as OK.
    decoy->value.m_movementUsed = 3;
    // Makes the first row current and then emits the list's signal itself, so the dialog reacts as
    // to a double click without any mouse event. It is used twice, once for the refusal and once
    // for the deployment.
    auto chooseFirst = [](QDialog& shown) {
        auto* dialog = qobject_cast<CDeceptionDialog*>(&shown);
        ASSERT_NE(dialog, nullptr);
        dialog->GetAvailableList().setCurrentRow(0);
        emit dialog->GetAvailableList().itemDoubleClicked(dialog->GetAvailableList().item(0));
    };
    m_modal.Then(chooseFirst);
    m_frame->GetCommand(608)->trigger();
    EXPECT_EQ(Status(), "Deception Units cannot move and deploy in same turn");
    EXPECT_FALSE(m_frame->IsFileChanged());

    // Takes away the one obstacle, so the same choice that was refused must now succeed.
    decoy->value.m_movementUsed = 0;
    m_modal.Then(chooseFirst);
    m_frame->GetCommand(608)->trigger();
    EXPECT_TRUE(m_frame->IsFileChanged());
    // The deployed unit is filed under the hot spot's hex and not the hex it came from.
    ASSERT_EQ(Game().m_deceptionUnits.At(50, 5).GetCount(), 1);
    EXPECT_EQ(Game().m_deceptionUnits.At(50, 5).GetHead()->value.m_unit, Game().m_ob.FindById(DECOY_ID));
    int x = -1;
    int y = -1;
    EXPECT_EQ(Game().FindUnitHex(Game().m_ob.FindById(DECOY_ID)->AsUnit(), x, y), 0) << "it left its stack";

    // Chosen among the deployed units by day: refused by the frame.
    m_frame->SetFileChanged(false);
    m_modal.Then([](QDialog& shown) {
        auto* dialog = qobject_cast<CDeceptionDialog*>(&shown);
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(dialog->GetDeployedList().isEnabled());
        // A disabled list still accepts a current row set from code. The choice therefore gets
        // past the dialog, and the frame's own check has to refuse it.
        dialog->GetDeployedList().setCurrentRow(0);
        shown.accept();
    });
    m_frame->GetCommand(608)->trigger();
    EXPECT_EQ(Status(), "Deception Unit redeployment is not possible at this time");
    EXPECT_EQ(Game().m_deceptionUnits.At(50, 5).GetCount(), 1);
    EXPECT_FALSE(m_frame->IsFileChanged());
}

TEST_F(UnitsFrameTest, AGroupSelectedThreeDeepMovesTheHotSpotWhileTheDialogsStayOpen)
{
    // Builds a decision with one option holding one group at (40, 21). This gives each of the
    // three nested dialogs a first row to open or select.
    CStrategyDecision decision;
    decision.m_side = 0;
    decision.m_title = "Reserve";
    decision.m_date = Game().m_turnRecord.m_date;
    CScheduledReinforcement scheduled;
    scheduled.m_group.m_x = 40;
    scheduled.m_group.m_y = 21;
    scheduled.m_group.m_units.Append(CPlacedUnit::FromUnit(Game().m_ob.FindById(DECOY_ID)->AsUnit()));
    CScheduledReinforcementList groups;
    groups.Append(scheduled);
    decision.m_options.Append(CStrategyOption("Counterattack", groups));
    Game().m_strategyDecisions.Append(decision);
    m_frame->GoToHex(3, 3, false);

    // Each dialog opens the next by a double click on its first row; the
    // answers nest, as the dialogs do (the answers' timer cannot).
    std::vector<QDialog*> open;
    // Captions are noted as the dialogs open, so the list also records the order of nesting.
    std::vector<std::string> captions;
    bool checked = false;
    // Held in a std::function so that the body can pass itself on as the handler of the next
    // dialog. It captures by reference, so the lists and the flag it fills must last until all the
    // dialogs have closed.
    std::function<void(QDialog&)> doubleClickFirst = [&](QDialog& shown) {
        open.push_back(&shown);
        captions.push_back(shown.windowTitle().toStdString());
        auto* list = shown.findChild<QListWidget*>();
        ASSERT_NE(list, nullptr);
        // The third dialog ends the chain. Selecting its row, without accepting anything, must
        // already move the hot spot from (3, 3) to the group's hex.
        if (qobject_cast<CViewOperationDialog*>(&shown)) {
            list->setCurrentRow(0);
            EXPECT_EQ(m_frame->GetMapView().GetHotSpotX(), 40);
            EXPECT_EQ(m_frame->GetMapView().GetHotSpotY(), 21);
            // All three dialogs must still be visible at this point, so the map was moved beneath
            // them.
            for (QDialog* dialog : open)
                EXPECT_TRUE(dialog->isVisible()) << dialog->windowTitle().toStdString();
            checked = true;
        } else {
            list->setCurrentRow(0);
            // Registered before the signal is emitted, because emitting it opens the next dialog
            // and doesn't return until that one closes. The dialogs are thus accepted from the
            // innermost outwards.
            OnNextModal(doubleClickFirst);
            emit list->itemDoubleClicked(list->item(0));
        }
        shown.accept();
    };
    OnNextModal(doubleClickFirst);
    m_frame->GetCommand(609)->trigger();
    // The checks on the hot spot sit inside the handler; had the chain stopped early, they would
    // never have run and nothing else would show it.
    EXPECT_TRUE(checked);
    EXPECT_EQ(captions, (std::vector<std::string>{"Strategy Dialog", "View Strategy Dialog", "View Operation Dialog"}));
    // Once the dialogs are gone the callback goes nowhere.
    EXPECT_EQ(g_openOperationDialog, nullptr);
    // With no operation dialog open the call must do nothing, so the hot spot stays where the last
    // selection put it.
    m_frame->OnOperationSelect();
    EXPECT_EQ(m_frame->GetMapView().GetHotSpotX(), 40);
}

} // namespace
