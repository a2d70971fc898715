/*
 * Tests the chain of dialogs that leads from the list of decision points to a decision's options,
 * to the groups of one option and to the units of one group. The fixture puts two decision points
 * into the small battle, one with two options and one with none. Deeper dialogs are opened by
 * emitting a list's double-click signal, which blocks until the new modal dialog closes, so what
 * happens inside is registered beforehand with OnNextModal and has to close the dialog itself.
 * While an operation dialog is open, a global pointer lets a callback read the selected group's
 * hex.
 */
#include "CCounterListBox.h"
#include "CCounterListDialog.h"
#include "CMemberCallback.h"
#include "CStrategyDialog.h"
#include "CViewOperationDialog.h"
#include "CViewStrategyDialog.h"
#include "DialogTestSupport.h"
#include "SmallBattle.h"

namespace {

// Reads the open operation dialog's hex when called, as the frame does.
struct CHexReader {
    void Read()
    {
        ++m_calls;
        // The dialog is found through the global pointer and not passed in. With none open, m_open
        // becomes null and the coordinates keep their last values.
        m_open = g_openOperationDialog;
        if (m_open) {
            m_x = m_open->GetSelectedX();
            m_y = m_open->GetSelectedY();
        }
    }
    int m_calls = 0;
    CViewOperationDialog* m_open = nullptr;
    // -1 is no hex of the map, so it shows that nothing has been read yet.
    int m_x = -1;
    int m_y = -1;
};

class StrategyDialogsTest : public testing::Test, public CWithQtApplication {
protected:
    StrategyDialogsTest()
    {
        // The groups read x, y, unit, chance, flags: the rifles arrive at (3, 4) with a chance of
        // 60 and flag 0x1, the decoy at (6, 2) with 100 and no flag. The decisions are also kept
        // in a vector, so that a test can add the same ones to another game.
        m_decisions.push_back(Decision(0, "Northern Thrust", {{"Hold", {}}, {"Strike", {{3, 4, RIFLES, 60, 0x1}, {6, 2, DECOY, 100, 0}}}}));
        m_decisions.push_back(Decision(1, "Second Echelon", {}));
        for (const CStrategyDecision& decision : m_decisions)
            m_game.m_strategyDecisions.Append(decision);
    }

    // Filled by position from the braces in the constructor, so the order of the fields matters.
    struct Group {
        int x, y, unit, chance;
        unsigned int flags;
    };
    // Builds a decision point from plain values. Its date is the battle's clock with the day set
    // to 20, hence noon of 20 June 1985, and all its groups are scheduled for that same date. Each
    // group gets one unit, looked up by id in the battle's order of battle.
    CStrategyDecision Decision(int side, const char* title, std::vector<std::pair<const char*, std::vector<Group>>> options)
    {
        CStrategyDecision decision;
        decision.m_side = side;
        decision.m_title = title;
        decision.m_date = m_battle.m_game.m_turnRecord.m_date;
        decision.m_date.m_day = 20;
        for (const auto& [name, groups] : options) {
            CScheduledReinforcementList list;
            for (const Group& g : groups) {
                CScheduledReinforcement scheduled;
                scheduled.m_date = decision.m_date;
                scheduled.m_chance = g.chance;
                scheduled.m_group.m_x = g.x;
                scheduled.m_group.m_y = g.y;
                scheduled.m_group.m_arrivalFlags = g.flags;
                scheduled.m_group.m_units.Append(CPlacedUnit::FromUnit(m_battle.Node(g.unit)->AsUnit()));
                list.Append(scheduled);
            }
            decision.m_options.Append(CStrategyOption(name, list));
        }
        return decision;
    }
    // The option dialog of the first decision point, opened from the list.
    void OpenFirstDecision(CStrategyDialog& dialog, std::function<void(CViewStrategyDialog&)> action)
    {
        // Registered before the signal, because the signal does not return until the option dialog
        // has closed. The action given must therefore close it.
        OnNextModal([action](QDialog& shown) {
            auto* options = qobject_cast<CViewStrategyDialog*>(&shown);
            ASSERT_NE(options, nullptr);
            action(*options);
        });
        emit const_cast<QListWidget&>(dialog.GetList()).itemDoubleClicked(dialog.GetList().item(0));
    }

    // Must be declared before m_game, which refers into it; the decisions built in the constructor
    // also take their dates and units from it.
    CSmallBattle m_battle;
    CGame& m_game = m_battle.m_game;
    std::vector<CStrategyDecision> m_decisions;
};

// Checks the rows for both sides in the small battle, then in a second game where one side's plans
// are hidden.
TEST_F(StrategyDialogsTest, TheStrategyListShowsVisibleDecisionPointsWithTheirOptionCounts)
{
    CStrategyDialog dialog(nullptr, &m_game);
    ShowAndShoot(dialog, "strategy-dialog.png");
    EXPECT_EQ(RowTexts(dialog.GetList()),
              (std::vector<std::string>{"NATO: Northern Thrust 12:00 20 June 1985 (2 Operations)",
                                        "Warsaw Pact: Second Echelon 12:00 20 June 1985 (0 Operations)"}));
    EXPECT_EQ(dialog.GetList().currentRow(), 0);

    // A side under the computer's fog of war keeps its decision points.
    CGame hidden;
    ASSERT_TRUE(StartMarrach(hidden, 0, false, true));
    CStrategyDialog none(nullptr, &hidden);
    EXPECT_EQ(none.GetList().count(), 0);
    // Both decision points are added, but the new dialog lists only NATO's; the Warsaw Pact's
    // stays hidden.
    for (const CStrategyDecision& decision : m_decisions)
        hidden.m_strategyDecisions.Append(decision);
    CStrategyDialog visible(nullptr, &hidden);
    EXPECT_EQ(RowTexts(visible.GetList()),
              (std::vector<std::string>{"NATO: Northern Thrust 12:00 20 June 1985 (2 Operations)"}));
}

TEST_F(StrategyDialogsTest, OperationRowsShowEveryGroupWithDateChanceHexModeAndFirstUnit)
{
    // The second option of the first decision point, the one that has groups.
    const CStrategyOption& strike = m_game.m_strategyDecisions.GetHead()->value.m_options.GetTail()->value;
    CViewOperationDialog dialog(nullptr, &strike);
    ShowAndShoot(dialog, "view-operation-dialog.png");
    EXPECT_EQ(RowTexts(dialog.GetList()),
              (std::vector<std::string>{"12:00 20 June 1985 (60%) at (3, 4) (Para) NATO 1-7 Infantry, 3rd Division",
                                        "12:00 20 June 1985 (100%) at (6, 2) NATO decoy battalion, 3rd Division"}));
    // Unlike the list of decision points, this one opens with no row selected.
    EXPECT_TRUE(dialog.GetList().selectedItems().isEmpty());

    // A copy, so that the changes below do not reach the option in the game.
    CScheduledReinforcement scheduled = strike.m_groups.GetHead()->value;
    // When several flags are set, the lowest one names the mode: 0x6 holds 0x2 and 0x4 and gives
    // Glider, 0xF gives Para. Without a flag the mode is left out, as in the decoy's row above.
    struct Case {
        unsigned int flags;
        const char* mode;
    } cases[] = {{0x2, "(Glider) "}, {0x4, "(Amphib) "}, {0x8, "(Heli) "}, {0x6, "(Glider) "}, {0xF, "(Para) "}};
    for (const Case& c : cases) {
        scheduled.m_group.m_arrivalFlags = c.flags;
        EXPECT_EQ(CViewOperationDialog::FormatRow(scheduled).toStdString(),
                  std::string("12:00 20 June 1985 (60%) at (3, 4) ") + c.mode + "NATO 1-7 Infantry, 3rd Division");
    }
    // A row names the group's first unit only; a second one shows as ", ...".
    scheduled.m_group.m_units.Append(CPlacedUnit::FromUnit(m_battle.Node(DECOY)->AsUnit()));
    EXPECT_TRUE(CViewOperationDialog::FormatRow(scheduled).endsWith(QStringLiteral("3rd Division, ...")));
}

TEST_F(StrategyDialogsTest, ADoubleClickedGroupListsItsUnits)
{
    // Works on a copy whose last group gets the rifles as a second unit after the decoy, so the
    // order of the listed units can be checked.
    CStrategyOption option = m_game.m_strategyDecisions.GetHead()->value.m_options.GetTail()->value;
    option.m_groups.GetTail()->value.m_group.m_units.Append(CPlacedUnit::FromUnit(m_battle.Node(RIFLES)->AsUnit()));
    CViewOperationDialog dialog(nullptr, &option);
    dialog.show();
    QListWidget& list = const_cast<QListWidget&>(dialog.GetList());
    std::vector<std::string> listed;
    OnNextModal([&](QDialog& shown) {
        auto* units = dynamic_cast<CCounterListDialog*>(&shown);
        EXPECT_NE(units, nullptr);
        // A plain condition instead of a fatal assertion, which would return before accept() and
        // leave the modal dialog running.
        if (units)
            for (int row = 0; row < units->GetList().count(); ++row)
                listed.push_back(units->GetList().GetItemUnit(row)->m_unit->GetName().GetText());
        shown.accept();
    });
    list.setCurrentRow(1);
    emit list.itemDoubleClicked(list.item(1));
    EXPECT_EQ(listed, (std::vector<std::string>{"decoy battalion", "1-7 Infantry"}));
}

TEST_F(StrategyDialogsTest, ThreeDeepTheSelectedGroupIsReadThroughTheOpenOperationDialogWhileAllStayOpen)
{
    CHexReader reader;
    // The dialog is given a bare pointer, so the callback is declared first and thereby outlives
    // it.
    const auto callback = MakeMemberCallback(&reader, &CHexReader::Read);
    CStrategyDialog dialog(nullptr, &m_game);
    dialog.SetCallback(callback.get());
    dialog.show();
    // Set in the innermost handler. Without it the test would pass even if the operation dialog
    // never opened.
    bool checked = false;
    OpenFirstDecision(dialog, [&](CViewStrategyDialog& options) {
        EXPECT_EQ(RowTexts(options.GetList()), (std::vector<std::string>{"Hold (0 Reinforcements)", "Strike (2 Reinforcements)"}));
        const_cast<QListWidget&>(options.GetList()).setCurrentRow(1);
        // Registered from inside the option dialog's handler, for the dialog opened one level
        // deeper.
        OnNextModal([&](QDialog& shown) {
            auto* operation = qobject_cast<CViewOperationDialog*>(&shown);
            ASSERT_NE(operation, nullptr);
            EXPECT_EQ(g_openOperationDialog, operation);
            // No row was selected before, so this is the first change and calls the reader once.
            // Row 1 is the decoy's group at (6, 2).
            const_cast<QListWidget&>(operation->GetList()).setCurrentRow(1);
            EXPECT_EQ(reader.m_calls, 1);
            EXPECT_EQ(reader.m_open, operation);
            EXPECT_EQ(reader.m_x, 6);
            EXPECT_EQ(reader.m_y, 2);
            EXPECT_TRUE(dialog.isVisible() && options.isVisible() && operation->isVisible());
            SaveScreenshot(operation->grab().toImage(), "view-operation-dialog-open.png");
            checked = true;
            shown.accept();
        });
        // Returns only after the handler above has accepted the operation dialog, so the global
        // pointer must be null on the next line.
        emit const_cast<QListWidget&>(options.GetList()).itemDoubleClicked(options.GetList().item(1));
        EXPECT_EQ(g_openOperationDialog, nullptr) << "cleared once the operation dialog closed";
        options.accept();
    });
    EXPECT_TRUE(checked);
    // The callback after the operation dialog is gone finds none.
    callback->Invoke();
    EXPECT_EQ(reader.m_open, nullptr);
}

// Covers the untouched selection, the close box, a cleared selection and a decision point without
// options.
TEST_F(StrategyDialogsTest, TheChosenOptionIsTheSelectedRowWhetherOkOrTheCloseBoxEndedIt)
{
    const CStrategyDecision& decision = m_game.m_strategyDecisions.GetHead()->value;
    // The results are compared by address: the dialog must return a pointer to the decision's own
    // option, not to a copy. Such a pointer is valid only as long as the decision is.
    const CStrategyOption* hold = &decision.m_options.GetHead()->value;
    const CStrategyOption* strike = &decision.m_options.GetTail()->value;
    {
        CViewStrategyDialog untouched(nullptr, &decision);
        // Before the dialog has run there is no choice, although the first row will count once it
        // is accepted.
        EXPECT_EQ(untouched.GetChosenOption(), nullptr);
        OnNextModal([](QDialog& shown) { shown.accept(); });
        untouched.exec();
        EXPECT_EQ(untouched.GetChosenOption(), hold) << "the first row starts selected";
    }
    {
        CViewStrategyDialog closed(nullptr, &decision);
        OnNextModal([](QDialog& shown) {
            ShowAndShoot(shown, "view-strategy-dialog.png");
            static_cast<CViewStrategyDialog&>(shown).findChild<QListWidget*>()->setCurrentRow(1);
            shown.close(); // the close box
        });
        closed.exec();
        EXPECT_EQ(closed.GetChosenOption(), strike);
    }
    {
        CViewStrategyDialog cleared(nullptr, &decision);
        OnNextModal([](QDialog& shown) {
            // Clearing removes the selection but leaves the list's current row as it is, so the
            // null result shows that the choice follows the selection.
            shown.findChild<QListWidget*>()->clearSelection();
            shown.accept();
        });
        cleared.exec();
        EXPECT_EQ(cleared.GetChosenOption(), nullptr);
    }
    // The second decision point has no options, so there is no row to select and even OK gives
    // null.
    CViewStrategyDialog withoutOptions(nullptr, &m_game.m_strategyDecisions.GetTail()->value);
    OnNextModal([](QDialog& shown) { shown.accept(); });
    withoutOptions.exec();
    EXPECT_EQ(withoutOptions.GetChosenOption(), nullptr);
}

} // namespace
