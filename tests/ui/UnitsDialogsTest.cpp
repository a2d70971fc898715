/*
 * Drives the unit dialogs through their lists and buttons and checks row texts, chosen units and
 * the changes made to the game. The deception and corps attachment tests work on a small battle
 * built by the fixture, the supply and air tests on a started scenario. Dialogs that run modally
 * are answered by a callback which has to be registered before the action that opens them. The
 * attachment tests also follow the parent of each organisation, since the dialog's rows, the
 * game's records and the organisation tree have to agree.
 */
#include "CAddAttachDialog.h"
#include "CAirAvailDialog.h"
#include "CCorpsAttachDialog.h"
#include "CDeceptionDialog.h"
#include "CObOrganization.h"
#include "CSupplyVarDialog.h"
#include "CUnitListDialog.h"
#include "DialogTestSupport.h"
#include "SmallBattle.h"

#include <QPushButton>

namespace {

class UnitsDialogsTest : public testing::Test, public CWithQtApplication {
protected:
    // Comes before m_game, which is a reference into it and could not be bound otherwise.
    CSmallBattle m_battle;
    CGame& m_game = m_battle.m_game;
    CDialogAnswers m_answers;
};

TEST_F(UnitsDialogsTest, DeceptionListsHoldTheSideToMovesUnitsSortedWithTheirHexes)
{
    // An ordinary unit on the same hex as a decoy: it must not appear in the available list.
    m_battle.Place(RIFLES, 1, 1);
    m_battle.Place(DECOY, 1, 1);
    m_battle.Place(SECOND_DECOY, 2, 3)->value.m_movementUsed = 4; // moved: marked
    m_battle.Place(DECOY, 3, 3, BROKEN);                         // broken: not listed
    m_battle.Place(ENEMY_DECOY, 4, 4);                           // the enemy's
    m_battle.Deploy(DECOY, 5, 5)->value.m_status = BROKEN;       // deployed: always listed
    m_battle.Deploy(ENEMY_DECOY, 6, 6);
    CDeceptionDialog dialog(nullptr, &m_game, 1, 2);
    ShowAndShoot(dialog, "deception-dialog.png");
    // The order ignores case: by plain character codes the capital X would come before the small
    // d.
    EXPECT_EQ(RowTexts(dialog.GetAvailableList()),
              (std::vector<std::string>{"decoy battalion, 1st Brigade at (1, 1)", "X Bogus Brigade, 1st Brigade at (2, 3)"}));
    EXPECT_EQ(RowTexts(dialog.GetDeployedList()), (std::vector<std::string>{"decoy battalion, 1st Brigade at (5, 5)"}));
    EXPECT_EQ(dialog.GetChosenUnit(), nullptr);
    EXPECT_EQ(dialog.GetChosenX(), -1);
    // With nothing chosen yet the button is enabled; it is a selection that brings in the rules
    // check.
    EXPECT_TRUE(dialog.GetDeployButton().isEnabled());
    EXPECT_FALSE(dialog.GetDeployedList().isEnabled()) << "not at midnight";
}

TEST_F(UnitsDialogsTest, SelectingAUnitChoosesItAndDeployIsEnabledByTheRulesCheck)
{
    CStackNode* ready = m_battle.Place(DECOY, 1, 1);
    CStackNode* moved = m_battle.Place(SECOND_DECOY, 2, 3);
    moved->value.m_movementUsed = 4;
    // Set before the dialog is constructed, which the assertion on the deployed list below relies
    // on.
    m_battle.SetClock(0); // midnight: the deployed list may be used
    CStackNode* deployed = m_battle.Deploy(DECOY, 5, 5);
    CDeceptionDialog dialog(nullptr, &m_game, 1, 2);
    dialog.show();
    ASSERT_TRUE(dialog.GetDeployedList().isEnabled());

    // Rows sorted "X Bogus..." after "decoy...": data follows the row.
    dialog.GetAvailableList().setCurrentRow(1);
    EXPECT_EQ(dialog.GetChosenUnit(), moved);
    EXPECT_EQ(dialog.GetChosenX(), 2);
    EXPECT_EQ(dialog.GetChosenY(), 3);
    EXPECT_FALSE(dialog.IsRedeployment());
    EXPECT_FALSE(dialog.GetDeployButton().isEnabled()) << "moved this turn";

    dialog.GetAvailableList().setCurrentRow(0);
    EXPECT_EQ(dialog.GetChosenUnit(), ready);
    EXPECT_TRUE(dialog.GetDeployButton().isEnabled());

    dialog.GetDeployedList().setCurrentRow(0);
    EXPECT_EQ(dialog.GetChosenUnit(), deployed);
    EXPECT_EQ(dialog.GetChosenX(), 5);
    EXPECT_TRUE(dialog.IsRedeployment());
    // The arguments are the unit, its present hex (5, 5), the target hex (1, 2) the dialog was
    // opened for, and true for a redeployment. Asking the game keeps the test in step with its
    // rules.
    EXPECT_EQ(dialog.GetDeployButton().isEnabled(), m_game.CanDeployDeceptionUnit(deployed, 5, 5, 1, 2, true));

    // A double click closes as OK even with Deploy disabled.
    dialog.GetAvailableList().setCurrentRow(1);
    ASSERT_FALSE(dialog.GetDeployButton().isEnabled());
    // Emits the signal directly instead of simulating mouse events; row 1 is the moved unit, so it
    // stays chosen although it may not be deployed.
    emit dialog.GetAvailableList().itemDoubleClicked(dialog.GetAvailableList().item(1));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetChosenUnit(), moved);
}

TEST_F(UnitsDialogsTest, SupplyVariationsOfTheShippedScenarioShowTheirStartUntilItHasCome)
{
    CGame game;
    ASSERT_TRUE(StartMarrach(game));
    CSupplyVarDialog dialog(nullptr, &game);
    ShowAndShoot(dialog, "supply-variation-dialog.png");
    EXPECT_EQ(RowTexts(dialog.GetList()),
              (std::vector<std::string>{"NATO 100% ONE TIME Change = 10% Starting 19 June 1985",
                                        "Warsaw Pact 50% ONE TIME Change = -20% Starting 19 June 1985"}));

    // A copy, so the change to m_onceOnly doesn't reach the game's list, while the turn date set
    // below does belong to the game.
    CSupplyVariation variation = game.m_supplyVariations.GetHead()->value;
    variation.m_onceOnly = false;
    // The current date equals the start date, the first day on which the start is no longer shown;
    // without m_onceOnly the ONE TIME part goes too.
    game.m_turnRecord.m_date = variation.m_date;
    EXPECT_EQ(CSupplyVarDialog::FormatRow(game, variation).toStdString(), "NATO 100% Change = 10%");

    CGame hidden;
    // Started with these arguments, the game yields a list without the NATO row; the Warsaw Pact
    // row is unchanged.
    ASSERT_TRUE(StartMarrach(hidden, 0, true, false));
    CSupplyVarDialog hiddenDialog(nullptr, &hidden);
    EXPECT_EQ(RowTexts(hiddenDialog.GetList()),
              (std::vector<std::string>{"Warsaw Pact 50% ONE TIME Change = -20% Starting 19 June 1985"}));
}

TEST_F(UnitsDialogsTest, AirAvailabilityRowsAndADoubleClickListsTheUnitsWithTheirAncestors)
{
    CGame game;
    ASSERT_TRUE(StartMarrach(game));
    CAirAvailDialog dialog(nullptr, &game);
    ShowAndShoot(dialog, "air-availability-dialog.png");
    const std::vector<std::string> rows = RowTexts(dialog.GetList());
    ASSERT_EQ(rows.size(), 2u);
    const CObNode* first = game.m_ob.FindById(184);
    const CObNode* second = game.m_ob.FindById(504);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(rows[0], "NATO 13:00 18 June 1985 AVAIL " + std::string(first->GetName().GetText()) + ", " +
                           first->m_parent->GetName().GetText());
    EXPECT_EQ(rows[1], "Warsaw Pact 05:00 19 June 1985 NOAVAIL " + std::string(second->GetName().GetText()) + ", " +
                           second->m_parent->GetName().GetText());

    std::string listed;
    // Registered before the double click, because the signal doesn't return until the modal dialog
    // has closed. The dialog is accepted whatever its type, so a wrong one fails the check without
    // leaving the test waiting.
    OnNextModal([&](QDialog& shown) {
        auto* units = qobject_cast<CUnitListDialog*>(&shown);
        EXPECT_NE(units, nullptr);
        if (units) {
            SaveScreenshot(units->grab().toImage(), "unit-list-dialog.png");
            listed = units->GetList().item(0)->text().toStdString();
        }
        shown.accept();
    });
    dialog.GetList().setCurrentRow(1);
    emit dialog.GetList().itemDoubleClicked(dialog.GetList().item(1));
    std::string ancestors = second->GetName().GetText();
    // Builds the expected text by walking up to the root: the unit first, then each parent after a
    // comma. The main list's rows name only the direct parent.
    for (const CObNode* up = second->m_parent; up; up = up->m_parent)
        ancestors += std::string(", ") + up->GetName().GetText();
    EXPECT_EQ(listed, ancestors);
    EXPECT_GE(std::count(listed.begin(), listed.end(), ','), 1);

    // More than one unit, and no unit at all.
    CAirAvailabilityEvent event = game.m_airAvailabilityEvents.GetHead()->value;
    event.m_units.Append(second->AsUnit());
    EXPECT_EQ(CAirAvailDialog::FormatRow(event).toStdString(), rows[0] + ", ...");
    // This changes the game's own event, so a newly built dialog drops its row and shows just the
    // second one.
    game.m_airAvailabilityEvents.GetHead()->value.m_units.Clear();
    CAirAvailDialog withoutUnits(nullptr, &game);
    EXPECT_EQ(RowTexts(withoutUnits.GetList()), (std::vector<std::string>{rows[1]}));
}

class CorpsAttachTest : public UnitsDialogsTest {
protected:
    // The cast is unchecked, so the id must belong to an organisation and not to a unit.
    CObOrganization* Org(int id) { return static_cast<CObOrganization*>(m_battle.Node(id)); }
    // Adds through the add dialog, choosing the rows whose texts start so.
    void AddByDialog(CCorpsAttachDialog& dialog, const char* organization, const char* corps)
    {
        // Captures by value and runs inside OnAdd, while the add dialog is open. A null text
        // leaves its list without a selection.
        OnNextModal([=](QDialog& shown) {
            auto* add = qobject_cast<CAddAttachDialog*>(&shown);
            ASSERT_NE(add, nullptr);
            SelectStarting(add->GetAttachableList(), organization);
            SelectStarting(add->GetCorpsList(), corps);
            shown.accept();
        });
        dialog.OnAdd();
    }
    static void SelectStarting(QListWidget& list, const char* start)
    {
        if (!start)
            return;
        // A prefix is enough, so "3rd Division" finds its row whatever corps follows the arrow. "V
        // Corps" doesn't match "VII Corps", as the second characters differ. With several matches
        // the last one wins.
        for (int i = 0; i < list.count(); ++i)
            if (list.item(i)->text().startsWith(QString::fromLatin1(start)))
                list.setCurrentRow(i);
    }
};

TEST_F(CorpsAttachTest, TheAddDialogListsEachCorpsSubordinatesAndTheCorpsAndChoosesOnlyWithBoth)
{
    CAddAttachDialog add(nullptr, &m_game);
    ShowAndShoot(add, "add-attachment-dialog.png");
    EXPECT_EQ(RowTexts(add.GetAttachableList()),
              (std::vector<std::string>{"1st Armored => VII Corps", "3rd Division => V Corps", "8th Division => V Corps"}));
    EXPECT_EQ(RowTexts(add.GetCorpsList()), (std::vector<std::string>{"V Corps", "VII Corps"}));

    add.GetAttachableList().setCurrentRow(1);
    // Only an organisation is selected, so neither getter returns anything, not even the half that
    // was chosen.
    add.accept();
    EXPECT_EQ(add.GetChosenOrganization(), nullptr);
    EXPECT_EQ(add.GetChosenCorps(), nullptr);
    add.GetCorpsList().setCurrentRow(1);
    // With both lists selected even closing by reject keeps the choice: row 1 is the 3rd Division
    // in one list and VII Corps in the other.
    add.reject(); // the close box
    EXPECT_EQ(add.GetChosenOrganization(), m_battle.Node(THIRD_DIVISION));
    EXPECT_EQ(add.GetChosenCorps(), m_battle.Node(VII_CORPS));
}

TEST_F(CorpsAttachTest, AddingReplacingRefusingTheDefaultAndDeleting)
{
    CCorpsAttachDialog dialog(nullptr, &m_game);
    ShowAndShoot(dialog, "corps-attachment-dialog.png");
    EXPECT_EQ(dialog.GetList().count(), 0);

    // Only one list chosen: nothing.
    AddByDialog(dialog, "3rd Division", nullptr);
    EXPECT_FALSE(dialog.IsChanged());
    EXPECT_TRUE(m_game.m_corpsAttachments.IsEmpty());

    AddByDialog(dialog, "3rd Division", "VII Corps");
    EXPECT_TRUE(dialog.IsChanged());
    EXPECT_EQ(RowTexts(dialog.GetList()), (std::vector<std::string>{"3rd Division => VII Corps"}));
    EXPECT_EQ(m_battle.Node(THIRD_DIVISION)->m_parent, Org(VII_CORPS));
    ASSERT_EQ(m_game.m_corpsAttachments.GetCount(), 1);
    // The record keeps the parent the division had before, which is what undoing the attachment
    // needs.
    EXPECT_EQ(m_game.m_corpsAttachments.GetHead()->value.m_oldParent, Org(V_CORPS));

    // The same attachment again: the default message, nothing added.
    AddByDialog(dialog, "3rd Division", "VII Corps");
    EXPECT_EQ(m_answers.Texts(), (std::vector<std::string>{"Corps Attachment is the default"}));
    EXPECT_EQ(m_answers.m_messages.back().caption, "Corps Attachment Message");
    EXPECT_EQ(m_game.m_corpsAttachments.GetCount(), 1);

    // Back to its old parent: the attachment goes, with the message.
    AddByDialog(dialog, "3rd Division", "V Corps");
    // The messages add up over the test: one from the repeated attachment and one from this return
    // to the old parent.
    EXPECT_EQ(m_answers.m_messages.size(), 2u);
    EXPECT_TRUE(m_game.m_corpsAttachments.IsEmpty());
    EXPECT_EQ(dialog.GetList().count(), 0);
    EXPECT_EQ(m_battle.Node(THIRD_DIVISION)->m_parent, Org(V_CORPS));

    // A replacement starts from the parent before any attachment.
    AddByDialog(dialog, "8th Division", "VII Corps");
    // Calls Add directly, without the add dialog, so both nodes can be chosen freely.
    dialog.Add(m_battle.Node(EIGHTH_DIVISION), m_battle.Node(V_CORPS)); // replaced by the default: removed
    dialog.Add(m_battle.Node(FIRST_ARMORED), m_battle.Node(V_CORPS));
    dialog.Add(m_battle.Node(THIRD_DIVISION), m_battle.Node(VII_CORPS));
    dialog.Add(m_battle.Node(THIRD_DIVISION), m_battle.Node(FIRST_ARMORED)); // replaces the one to VII Corps
    EXPECT_EQ(RowTexts(dialog.GetList()),
              (std::vector<std::string>{"1st Armored => V Corps", "3rd Division => 1st Armored"}));
    ASSERT_EQ(m_game.m_corpsAttachments.GetCount(), 2);
    // V Corps and not VII Corps: replacing first undoes the earlier attachment, so the division's
    // original parent is recorded again.
    EXPECT_EQ(m_game.m_corpsAttachments.GetTail()->value.m_oldParent, Org(V_CORPS));
    EXPECT_EQ(m_battle.Node(THIRD_DIVISION)->m_parent, Org(FIRST_ARMORED));

    // Delete the selected row: its attachment is taken back.
    dialog.GetList().setCurrentRow(1);
    dialog.OnDelete();
    EXPECT_EQ(RowTexts(dialog.GetList()), (std::vector<std::string>{"1st Armored => V Corps"}));
    EXPECT_EQ(m_battle.Node(THIRD_DIVISION)->m_parent, Org(V_CORPS));
    EXPECT_EQ(m_game.m_corpsAttachments.GetCount(), 1);
    // Without a selection OnDelete does nothing, and the remaining row stays.
    dialog.GetList().clearSelection();
    dialog.OnDelete();
    EXPECT_EQ(dialog.GetList().count(), 1);
}

TEST_F(CorpsAttachTest, ARefusedRevertKeepsRowAndRecordAndARefusedApplyAddsNothing)
{
    // Two attachments of one organisation, as a file may hold them: the
    // first no longer stands as it says.
    ASSERT_TRUE(m_game.ApplyCorpsAttachment(CCorpsAttachment(m_battle.Node(EIGHTH_DIVISION), Org(V_CORPS), Org(VII_CORPS))));
    m_game.m_corpsAttachments.Append(CCorpsAttachment(m_battle.Node(EIGHTH_DIVISION), Org(V_CORPS), Org(VII_CORPS)));
    ASSERT_TRUE(m_game.ApplyCorpsAttachment(CCorpsAttachment(m_battle.Node(EIGHTH_DIVISION), Org(VII_CORPS), Org(FIRST_ARMORED))));
    m_game.m_corpsAttachments.Append(CCorpsAttachment(m_battle.Node(EIGHTH_DIVISION), Org(VII_CORPS), Org(FIRST_ARMORED)));
    CCorpsAttachDialog dialog(nullptr, &m_game);
    ASSERT_EQ(RowTexts(dialog.GetList()),
              (std::vector<std::string>{"8th Division => 1st Armored", "8th Division => VII Corps"}));
    // Rows are sorted by text, so row 1 is the first record and row 0 the second; deleting has to
    // find the record through the row's data.
    dialog.GetList().setCurrentRow(1);
    dialog.OnDelete();
    EXPECT_FALSE(dialog.IsChanged());
    EXPECT_EQ(dialog.GetList().count(), 2);
    EXPECT_EQ(m_game.m_corpsAttachments.GetCount(), 2);
    EXPECT_EQ(m_battle.Node(EIGHTH_DIVISION)->m_parent, Org(FIRST_ARMORED));

    // Replacing through the stale record is refused before anything moves.
    dialog.Add(m_battle.Node(EIGHTH_DIVISION), m_battle.Node(V_CORPS));
    EXPECT_FALSE(dialog.IsChanged());
    EXPECT_EQ(m_game.m_corpsAttachments.GetCount(), 2);

    // A corps inside the organisation itself cannot take it.
    CCorpsAttachDialog fresh(nullptr, &m_game);
    // The 3rd Division still belongs to V Corps, so accepting this would make the tree a loop.
    fresh.Add(m_battle.Node(V_CORPS), m_battle.Node(THIRD_DIVISION));
    EXPECT_FALSE(fresh.IsChanged());
    EXPECT_EQ(fresh.GetList().count(), 2);
    EXPECT_EQ(m_game.m_corpsAttachments.GetCount(), 2);
}

} // namespace
