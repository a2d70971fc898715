/*
 * Compares the rows of the schedule, arrival, release and withdrawal dialogs with the shipped
 * scenario, and checks what selecting and double-clicking them does. A started game is the shared
 * state: tests change its clock or reinforcement lists directly, then open a dialog, which builds
 * its rows from the game at that moment. Where a dialog reports back through a callback, the
 * recorder counts the calls and can run an action that reads the dialog or changes the game in the
 * middle of the call. Games with fog of war are started separately, as locals of their tests.
 */
#include "CArrivedDialog.h"
#include "CCounterListBox.h"
#include "CCounterListDialog.h"
#include "CEventListDialog.h"
#include "CObNode.h"
#include "CScheduleDialog.h"
#include "DialogTestSupport.h"

namespace {

using Rows = std::vector<std::string>;

// Counts the callback's calls and runs an action on each.
struct CCallRecorder {
    // Counts first, so the call is recorded whatever the action does. The action is optional, and
    // calling an empty std::function would throw.
    void Call()
    {
        ++m_calls;
        if (m_action)
            m_action();
    }
    int m_calls = 0;
    std::function<void()> m_action;
};

class ScheduleDialogsTest : public testing::Test, public CWithQtApplication {
protected:
    // A fatal failure here makes the framework skip the test body, so no test runs on a game that
    // did not start.
    void SetUp() override { ASSERT_TRUE(StartMarrach(m_game)); }

    // The callback keeps the address of the fixture's recorder. That holds because the dialogs are
    // locals of the test body and are gone before the fixture's members.
    template <class TDialog>
    void Listen(TDialog& dialog)
    {
        dialog.SetCallback(MakeMemberCallback(&m_recorder, &CCallRecorder::Call));
    }
    // The dialogs give out their list as const; the tests need to change the current row and emit
    // its signals.
    static QListWidget& ListOf(const CUnitsMenuDialog& dialog) { return const_cast<QListWidget&>(dialog.GetList()); }
    // Imitates a double click without mouse events: the row is made current first, as the first
    // press would do, so the dialog's selection is set by the time the signal arrives.
    static void DoubleClick(const CUnitsMenuDialog& dialog, int row)
    {
        ListOf(dialog).setCurrentRow(row);
        emit ListOf(dialog).itemDoubleClicked(ListOf(dialog).item(row));
    }
    // The clock of the shipped scenario (05:00 18 June 1985) set to the hour.
    void SetHour(int hour) { m_game.m_turnRecord.m_date.m_hour = hour; }

    CGame m_game;
    CCallRecorder m_recorder;
};

TEST_F(ScheduleDialogsTest, ScheduledRowsShowDateChanceHexModeAndFirstUnitOfTheSidesShown)
{
    CScheduleDialog dialog(nullptr, &m_game);
    ShowAndShoot(dialog, "schedule-dialog.png");
    // The rows keep the order of the schedule, not of the clock: 11:00 stands above 09:00.
    EXPECT_EQ(RowTexts(dialog.GetList()),
              (Rows{"11:00 18 June 1985 (100%) at (0, 23) NATO 3-64 Armor, 52nd Armored Division, ...",
                    "09:00 18 June 1985 (100%) at (59, 17) Warsaw Pact 3rd Tank Battalion 68th GTR, 27th Guards Motor Rifle Division",
                    "13:00 18 June 1985 (75%) at (59, 33) Warsaw Pact III. Mot.-Schuetzenbataillon 17, 27th Guards Motor Rifle Division",
                    "23:00 18 June 1985 (100%) at (24, 17) (Heli) Warsaw Pact 27th Guards Air Assault Company, 27th Guards Motor Rifle Division"}));
    EXPECT_EQ(dialog.windowTitle(), "Scheduled Dialog");

    // Each opening builds the list again: dates passed strictly before the
    // clock are starred, a group gone from the schedule is gone.
    dialog.hide();
    // At 11:00 the 09:00 row gets its star, while the row due at exactly 11:00 does not. Both
    // changes are made while the dialog is hidden, so only the next opening can pick them up.
    SetHour(11);
    m_game.m_scheduledReinforcements.Remove(m_game.m_scheduledReinforcements.GetTail());
    dialog.show();
    EXPECT_EQ(RowTexts(dialog.GetList()),
              (Rows{"11:00 18 June 1985 (100%) at (0, 23) NATO 3-64 Armor, 52nd Armored Division, ...",
                    "* 09:00 18 June 1985 (100%) at (59, 17) Warsaw Pact 3rd Tank Battalion 68th GTR, 27th Guards Motor Rifle Division",
                    "13:00 18 June 1985 (75%) at (59, 33) Warsaw Pact III. Mot.-Schuetzenbataillon 17, 27th Guards Motor Rifle Division"}));

    // The computer's fog of war on side 1: its groups go, side 0's chances
    // read "??".
    CGame hidden;
    ASSERT_TRUE(StartMarrach(hidden, 0, false, true));
    CScheduleDialog fogged(nullptr, &hidden);
    fogged.show();
    EXPECT_EQ(RowTexts(fogged.GetList()), (Rows{"11:00 18 June 1985 (?\?) at (0, 23) NATO 3-64 Armor, 52nd Armored Division, ..."}));
}

TEST_F(ScheduleDialogsTest, ASelectedScheduledRowGivesItsArrivalHexToTheCallback)
{
    CScheduleDialog dialog(nullptr, &m_game);
    int x = 0, y = 0;
    // Reads the hex from inside the callback, which proves that the dialog stores the new
    // selection before it calls out.
    m_recorder.m_action = [&] { x = dialog.GetSelectedX(), y = dialog.GetSelectedY(); };
    Listen(dialog);
    dialog.show();
    // Before a row is selected both coordinates are -1, which is no hex of the map.
    EXPECT_EQ(dialog.GetSelectedX(), -1);
    EXPECT_EQ(dialog.GetSelectedY(), -1);
    ListOf(dialog).setCurrentRow(2);
    EXPECT_EQ(m_recorder.m_calls, 1);
    EXPECT_EQ(x, 59);
    EXPECT_EQ(y, 33);
    ListOf(dialog).setCurrentRow(3);
    EXPECT_EQ(x, 24);
    EXPECT_EQ(y, 17);
}

TEST_F(ScheduleDialogsTest, ADoubleClickedScheduledGroupListsItsUnitsInTheDialogsIconMode)
{
    // Fog of war on side 0: the visible rows are side 1's, counted alone.
    CGame hidden;
    ASSERT_TRUE(StartMarrach(hidden, 0, true, false));
    CScheduleDialog dialog(nullptr, &hidden);
    dialog.show();
    ASSERT_EQ(dialog.GetList().count(), 3);
    EXPECT_TRUE(dialog.GetList().item(0)->text().contains(QStringLiteral("(?\?)")));
    // The first node is side 0's group and hidden by the fog, so visible row 0 stands for the
    // second node. A dialog that used the row as an index into the whole schedule would list the
    // wrong units.
    const CStackList& expected = hidden.m_scheduledReinforcements.GetHead()->next->value.m_group.m_units;
    for (bool icons : {true, false}) {
        dialog.SetIconMode(icons);
        Rows listed;
        // Starts as the opposite of what is expected, so a handler that never ran cannot pass.
        bool iconMode = !icons;
        OnNextModal([&](QDialog& shown) {
            auto* units = dynamic_cast<CCounterListDialog*>(&shown);
            // Not a fatal assertion, because that would leave the handler before accept and the
            // modal dialog would stay open.
            EXPECT_NE(units, nullptr);
            if (units) {
                iconMode = units->GetList().IsIconMode();
                for (int row = 0; row < units->GetList().count(); ++row)
                    listed.push_back(units->GetList().GetItemUnit(row)->m_unit->GetName().GetText());
            }
            shown.accept();
        });
        DoubleClick(dialog, 0);
        // Must hold before front() is used, which is not allowed on an empty list.
        ASSERT_EQ(listed.size(), static_cast<size_t>(expected.GetCount()));
        EXPECT_EQ(listed.front(), expected.GetHead()->value.m_unit->GetName().GetText());
        EXPECT_EQ(iconMode, icons);
    }
}

TEST_F(ScheduleDialogsTest, ArrivedRowsAreTheSideToMovesGroupsNumberedFromOne)
{
    CArrivedDialog dialog(nullptr, &m_game);
    dialog.show();
    EXPECT_EQ(dialog.GetList().count(), 0);
    // Group numbers start at 1, which leaves 0 to mean that no group is selected.
    EXPECT_EQ(dialog.GetSelectedGroupNumber(), 0);
    dialog.hide();

    // Side 1 to move: its two groups arrive; side 0's stays scheduled.
    m_game.ArriveReinforcementGroup(m_game.m_scheduledReinforcements.GetTail());
    m_game.ArriveReinforcementGroup(m_game.m_scheduledReinforcements.GetHead()->next);
    ShowAndShoot(dialog, "arrived-dialog.png");
    EXPECT_EQ(RowTexts(dialog.GetList()),
              (Rows{"Warsaw Pact 27th Guards Air Assault Company, 27th Guards Motor Rifle Division at (24, 17)",
                    "Warsaw Pact 3rd Tank Battalion 68th GTR, 27th Guards Motor Rifle Division at (59, 17)"}));
    EXPECT_EQ(dialog.windowTitle(), "Arrived Dialog");
    ListOf(dialog).setCurrentRow(1);
    EXPECT_EQ(dialog.GetSelectedGroupNumber(), 2);
    EXPECT_EQ(m_recorder.m_calls, 0) << "selecting does not place";

    // Closing keeps the row selected then.
    dialog.accept();
    EXPECT_EQ(dialog.GetSelectedGroupNumber(), 2);
}

TEST_F(ScheduleDialogsTest, ADoubleClickedArrivedGroupIsHandedOverAndTheListIsBuiltAgainWithoutASelection)
{
    m_game.ArriveReinforcementGroup(m_game.m_scheduledReinforcements.GetTail());
    m_game.ArriveReinforcementGroup(m_game.m_scheduledReinforcements.GetHead()->next);
    CArrivedDialog dialog(nullptr, &m_game);
    // No group has this number, so it shows if the callback was not called.
    int number = -1;
    // The frame's part: the group named leaves the list.
    m_recorder.m_action = [&] {
        number = dialog.GetSelectedGroupNumber();
        CReinforcementGroupList& groups = m_game.GetAvailableReinforcements(-1);
        // Two groups are waiting, so number 1 is the head and number 2 the tail. The group is
        // removed while the callback runs, and the dialog must read the list again only afterwards
        // for the row to be gone.
        groups.Remove(number == 1 ? groups.GetHead() : groups.GetTail());
    };
    Listen(dialog);
    dialog.show();
    DoubleClick(dialog, 1);
    EXPECT_EQ(m_recorder.m_calls, 1);
    EXPECT_EQ(number, 2);
    EXPECT_EQ(RowTexts(dialog.GetList()),
              (Rows{"Warsaw Pact 27th Guards Air Assault Company, 27th Guards Motor Rifle Division at (24, 17)"}));
    EXPECT_TRUE(dialog.GetList().selectedItems().isEmpty());
    // OK without a new selection names no group.
    dialog.accept();
    // The number 2 seen in the callback must not survive the rebuilding, or closing with OK would
    // name a group that has already left.
    EXPECT_EQ(dialog.GetSelectedGroupNumber(), 0);
}

TEST_F(ScheduleDialogsTest, ReleaseAndWithdrawalRowsShowDateChanceSideAndOrganization)
{
    CReleaseDialog releases(nullptr, &m_game);
    ShowAndShoot(releases, "release-dialog.png");
    EXPECT_EQ(RowTexts(releases.GetList()), (Rows{"09:00 18 June 1985 (100%) NATO 2-64 Armor",
                                                  "11:00 18 June 1985 (50%T) NATO Jaegerbataillon 521",
                                                  "11:00 18 June 1985 (100%) Warsaw Pact Tank Battalion 243rd GMRR"}));
    CWithdrawDialog withdrawals(nullptr, &m_game);
    ShowAndShoot(withdrawals, "withdrawal-dialog.png");
    // These rows are not sorted by date either: 09:00 stands above 05:00 of the same day.
    EXPECT_EQ(RowTexts(withdrawals.GetList()), (Rows{"09:00 19 June 1985 (100%) NATO 4-52 Aviation",
                                                     "05:00 19 June 1985 (100%) Warsaw Pact 27th Guards Attack Helicopter Squadron"}));
    EXPECT_EQ(releases.windowTitle(), "Release Dialog");
    EXPECT_EQ(withdrawals.windowTitle(), "Withdrawal Dialog");

    // Reopened at 05:00 19 June: the passed dates are starred, the equal
    // one is not.
    releases.hide();
    withdrawals.hide();
    // Only the day changes and the hour stays 5, so the clock equals the date of the second
    // withdrawal. Passed means strictly earlier, which is why that row has no star.
    m_game.m_turnRecord.m_date.m_day = 19;
    releases.show();
    withdrawals.show();
    EXPECT_EQ(RowTexts(releases.GetList()).front(), "* 09:00 18 June 1985 (100%) NATO 2-64 Armor");
    EXPECT_EQ(RowTexts(withdrawals.GetList()), (Rows{"09:00 19 June 1985 (100%) NATO 4-52 Aviation",
                                                     "05:00 19 June 1985 (100%) Warsaw Pact 27th Guards Attack Helicopter Squadron"}));

    CGame hidden;
    ASSERT_TRUE(StartMarrach(hidden, 0, false, true));
    CReleaseDialog hiddenReleases(nullptr, &hidden);
    hiddenReleases.show();
    // The fog removes side 1's row and hides every chance of side 0, the 50% one as well as the
    // certain one.
    EXPECT_EQ(RowTexts(hiddenReleases.GetList()),
              (Rows{"09:00 18 June 1985 (?\?) NATO 2-64 Armor", "11:00 18 June 1985 (?\?) NATO Jaegerbataillon 521"}));
    CWithdrawDialog hiddenWithdrawals(nullptr, &hidden);
    hiddenWithdrawals.show();
    EXPECT_EQ(RowTexts(hiddenWithdrawals.GetList()), (Rows{"09:00 19 June 1985 (?\?) NATO 4-52 Aviation"}));
}

TEST_F(ScheduleDialogsTest, ASelectedEventKeepsItsOrganizationAndADoubleClickClosesAsOk)
{
    // Fog of war on side 0: the one row left is side 1's event.
    CGame hidden;
    ASSERT_TRUE(StartMarrach(hidden, 0, true, false));
    CReleaseDialog releases(nullptr, &hidden);
    CWithdrawDialog withdrawals(nullptr, &hidden);
    // The casts give the list one element type, so the same steps run on both dialogs through
    // their base class.
    for (CEventListDialog* dialog : {static_cast<CEventListDialog*>(&releases), static_cast<CEventListDialog*>(&withdrawals)}) {
        // The recorder is shared by both passes, so the count starts again for each dialog.
        m_recorder.m_calls = 0;
        Listen(*dialog);
        dialog->show();
        ASSERT_EQ(dialog->GetList().count(), 1);
        EXPECT_EQ(dialog->GetSelectedOrganization(), nullptr);
        DoubleClick(*dialog, 0);
        // Selecting the row and double-clicking it make one call together, not one each.
        EXPECT_EQ(m_recorder.m_calls, 1);
        ASSERT_NE(dialog->GetSelectedOrganization(), nullptr);
        EXPECT_EQ(GetNationalitySide(dialog->GetSelectedOrganization()->m_nationality), 1);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
    }
    // The dialogs are closed by now, and each still gives the organization that was selected.
    EXPECT_EQ(releases.GetSelectedOrganization()->GetName(), "Tank Battalion 243rd GMRR");
    EXPECT_EQ(withdrawals.GetSelectedOrganization()->GetName(), "27th Guards Attack Helicopter Squadron");
}

TEST_F(ScheduleDialogsTest, EveryOpeningCentresTheDialogAtThreeQuartersOfItsParent)
{
    QWidget parent;
    parent.setGeometry(100, 80, 800, 600);
    parent.show();
    CWithdrawDialog dialog(&parent, &m_game);
    // Taken after the parent is shown, since the size of a window's frame is known only then. With
    // no border, the centre lies at 100 + 600 = 700 across and 80 + 450 = 530 down.
    const QRect frame = parent.frameGeometry();
    for (int opening = 0; opening < 2; ++opening) {
        dialog.show();
        const QSize size = dialog.frameGeometry().size();
        EXPECT_EQ(dialog.frameGeometry().topLeft(),
                  QPoint(frame.left() + frame.width() * 3 / 4 - size.width() / 2, frame.top() + frame.height() * 3 / 4 - size.height() / 2));
        dialog.hide();
        // Moved away while hidden, so the second pass succeeds only if the opening itself places
        // the dialog again; this kind does not return to where it was left.
        dialog.move(0, 0);
    }
}

} // namespace
