/*
 * Runs the editor commands that open a dialog, filling in the controls as a user would, and checks
 * the nodes, the labels and the files afterwards. RunWithDialog takes a command and a function
 * that works on the open dialog and ends it with accept or reject. The fixture puts a small order
 * of battle and an American component file into its folder and shows the former in a frame.
 * Commands therefore act on whatever item was selected just before, and a message that a command
 * brings up needs its reply queued first.
 */
#include "CChangeNameDialog.h"
#include "CComponentDef.h"
#include "CEditOrgDialog.h"
#include "CObOrganization.h"
#include "CObUnit.h"
#include "COobFindDialog.h"
#include "COrgUnitDialog.h"
#include "DialogControls.h"
#include "EditorCommands.h"
#include "OrganizationImages.h"
#include "EditorTestSupport.h"
#include "OobNodeLabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <sstream>

namespace {

using Dialog = COrgUnitDialog;

// An American division with a brigade holding a tank battalion, and a
// West-German battalion with the same component name.
const char* const COMMANDS_OOB = "1\n"
                                 "10\n"
                                 "American D 1 Alpha Division\n"
                                 "  Begin\n"
                                 "  G 2 First Brigade\n"
                                 "    Begin\n"
                                 "    B. 3 ARM TRK 44 5 24 3 0 12 2 0 1 1 0 12 8 45 1024 1-64 Armor, US M1 Abrams\n"
                                 "    End\n"
                                 "  End\n"
                                 "West-German B. 4 ARM TRK 44 5 24 3 0 12 2 0 1 1 0 12 8 45 0 Panzer 1, US M1 Abrams\n";

// The columns are those of a unit in the order of battle, without the quality that follows the
// strength there. The carrier stands before the tank on purpose for the checks: the order is not
// sorted, so a rewritten file can be told from an untouched one.
const char* const AMERICAN_UNITS = "INF TRK 99 1 1 0 1 1 0 1 1 0 1 1 1 0 US M113 Carrier\n"
                                   "ARM TRK 50 30 4 0 10 2 0 1 1 0 9 14 55 1024 US M1 Abrams\n";

QComboBox* List(const QWidget& dialog, int id)
{
    return FindControl<QComboBox>(dialog, id);
}
QLineEdit* Edit(const QWidget& dialog, int id)
{
    return FindControl<QLineEdit>(dialog, id);
}

// Adds component files to the frame under test. The order of battle stays on disk under m_path, so
// a test can load it afresh after changing the data in memory.
class COobEditorDialogCommandsTest : public CEditorFixture, public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(Folder() / "American");
        fs::create_directories(Folder() / "West-German");
        WriteWholeFile(Folder() / "American" / "Units.dat", AMERICAN_UNITS);
        m_path = Folder() / "commands.oob";
        WriteWholeFile(m_path, COMMANDS_OOB);
        // The frame loads the order of battle first and is told afterwards where the component
        // files are, which is before any command here needs them.
        m_frame = Show(m_path.string());
        m_frame->SetComponentFolder(Folder());
    }

    CObNode* Node(const char* name) const { return COobEditorFrame::GetItemNode(FindItem(*m_frame, name)); }
    // The name must be in the tree, because the node is used without a test for null.
    CObUnit* Unit(const char* name) const { return Node(name)->AsUnit(); }
    std::string Written() const
    {
        std::ostringstream out;
        m_frame->GetOrderOfBattle().Write(out);
        return out.str();
    }

    fs::path m_path;
    std::unique_ptr<COobEditorFrame> m_frame;
};

TEST_F(COobEditorDialogCommandsTest, AddAndEditTakeWhatTheDialogsWereGivenAndSaveIt)
{
    // A division at the top level.
    SelectItem(*m_frame, nullptr);
    RunWithDialog(*m_frame, editor::ID_ADD, [](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle().toStdString(), "Org/Unit Dialog");
        Choose(*List(dialog, Dialog::IDC_NATION), 0);
        // In the list for organisations the position is the echelon's own number. The unit below
        // looks its category up by text instead.
        List(dialog, Dialog::IDC_CATEGORY)->setCurrentIndex(ECHELON_DIVISION);
        Edit(dialog, Dialog::IDC_NAME)->setText("Bravo Division");
        dialog.accept();
    });
    const CObNode* bravo = Node("Bravo Division");
    ASSERT_NE(bravo, nullptr);
    EXPECT_FALSE(bravo->IsUnit());
    EXPECT_EQ(bravo->m_echelon, ECHELON_DIVISION);
    EXPECT_EQ(bravo->m_nationality, NATIONALITY_AMERICAN);
    // The new node takes the file's next id, 10, and the counter moves on to 11.
    EXPECT_EQ(bravo->m_id, 10);
    EXPECT_EQ(m_frame->GetOrderOfBattle().m_nextId, 11);
    // Added nodes go to the end, here behind the West-German battalion.
    EXPECT_EQ(m_frame->GetOrderOfBattle().m_nodes.GetTail()->value, bravo);
    EXPECT_TRUE(m_frame->IsFileChanged());

    // A unit in it, from a component, with quality "A".
    SelectItem(*m_frame, "Bravo Division");
    RunWithDialog(*m_frame, editor::ID_ADD, [](QDialog& dialog) {
        // The dialog opens with the nation of the organisation that will hold the new node.
        EXPECT_EQ(List(dialog, Dialog::IDC_NATION)->currentText().toStdString(), "American");
        // click() sends the clicked signal as a user's click does, which setChecked() would not.
        // The box is ticked before the component is chosen because a division has none.
        FindControl<QCheckBox>(dialog, Dialog::IDC_IS_UNIT)->click();
        QComboBox& component = *List(dialog, Dialog::IDC_COMPONENT);
        Choose(component, component.findText("US M1 Abrams"));
        List(dialog, Dialog::IDC_QUALITY)->setCurrentIndex(0);
        List(dialog, Dialog::IDC_CATEGORY)->setCurrentIndex(List(dialog, Dialog::IDC_CATEGORY)->findText("Battalion"));
        Edit(dialog, Dialog::IDC_NAME)->setText("1-8 Cavalry");
        dialog.accept();
    });
    const CObUnit* cavalry = Unit("1-8 Cavalry");
    ASSERT_NE(cavalry, nullptr);
    EXPECT_EQ(cavalry->m_parent, bravo);
    // Quality is the one value that the component does not supply: the first entry of the list,
    // "A", is stored as 6. Strength 50, hard attack 30, assault 9 and defense 14 come from the
    // tank's line in Units.dat.
    EXPECT_EQ(cavalry->m_quality, 6);
    EXPECT_EQ(cavalry->m_strength, 50);
    EXPECT_EQ(cavalry->m_hardAttack, 30);
    EXPECT_EQ(cavalry->m_assault, 9);
    EXPECT_EQ(cavalry->m_defense, 14);
    EXPECT_EQ(cavalry->m_type, ARM);
    EXPECT_EQ(cavalry->m_echelon, ECHELON_BATTALION);
    EXPECT_STREQ(cavalry->m_component.GetText(), "US M1 Abrams");
    QTreeWidgetItem* bravoItem = FindItem(*m_frame, "Bravo Division");
    // Adding opens the parent's item so that the new node shows, and the parent's label counts the
    // unit.
    EXPECT_TRUE(bravoItem->isExpanded());
    EXPECT_EQ(bravoItem->text(0).toStdString(), GetOobNodeLabel(*bravo).GetText());
    EXPECT_NE(bravoItem->text(0).indexOf("1 Units"), -1);

    // Cancel changes nothing.
    const std::string before = Written();
    RunWithDialog(*m_frame, editor::ID_ADD, [](QDialog& dialog) {
        Edit(dialog, Dialog::IDC_NAME)->setText("Never Added");
        dialog.reject();
    });
    EXPECT_EQ(Written(), before);

    // The unit edited: a new strength and a minimum range.
    SelectItem(*m_frame, "1-8 Cavalry");
    RunWithDialog(*m_frame, editor::ID_EDIT, [](QDialog& dialog) {
        Edit(dialog, Dialog::IDC_STRENGTH)->setText("58");
        // A range field takes the range and the minimum range with a slash between them, so "5/1"
        // is stored as 5 and 1.
        Edit(dialog, Dialog::IDC_HARD_RANGE)->setText("5/1");
        dialog.accept();
    });
    // The pointer from before the edit is still used, so Edit has to change the node in place and
    // not put a new one there.
    EXPECT_EQ(cavalry->m_strength, 58);
    EXPECT_EQ(cavalry->m_hardRange, 5);
    EXPECT_EQ(cavalry->m_hardMinRange, 1);
    EXPECT_EQ(FindItem(*m_frame, "1-8 Cavalry")->text(0).toStdString(), GetOobNodeLabel(*cavalry).GetText());
    // The division's label must follow too, since its total comes from this one unit and goes from
    // 50 to 58.
    EXPECT_EQ(bravoItem->text(0).toStdString(), GetOobNodeLabel(*bravo).GetText());
    EXPECT_NE(bravoItem->text(0).indexOf("58 "), -1);

    // Saved and read again in a new frame, the nodes are as entered.
    answers.ChooseFile((Folder() / "saved.oob").string());
    m_frame->RunCommand(editor::ID_FILE_SAVE_AS);
    // Taken before the frame goes, because its order of battle goes with it. The pointers to the
    // division and the unit must not be used after the reset, so the unit is looked up again in
    // the new frame.
    const std::string saved = Written();
    m_frame.reset();
    auto reopened = Show((Folder() / "saved.oob").string());
    std::ostringstream again;
    reopened->GetOrderOfBattle().Write(again);
    EXPECT_EQ(again.str(), saved);
    const CObUnit* read = COobEditorFrame::GetItemNode(FindItem(*reopened, "1-8 Cavalry"))->AsUnit();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->m_hardMinRange, 1);
    EXPECT_EQ(read->m_quality, 6);
    EXPECT_EQ(read->m_parent->m_name, "Bravo Division");
}

TEST_F(COobEditorDialogCommandsTest, EditingAnOrganisationsNationAsksWhetherItsSubtreeFollows)
{
    for (const EMessageAnswer answer : {ANSWER_NO, ANSWER_YES}) {
        // Each reply gets a frame freshly loaded from the file, as the first round has changed the
        // nation and the name in memory.
        m_frame = Show(m_path.string());
        m_frame->SetComponentFolder(Folder());
        QTreeWidgetItem* brigadeItem = FindItem(*m_frame, "First Brigade");
        // The key tells one icon from another and is read before the edit, while brigade and
        // division are still of one nation.
        const qint64 echelonIcon = brigadeItem->icon(0).cacheKey();
        answers.m_messages.clear();
        answers.Answer(answer);
        SelectItem(*m_frame, "Alpha Division");
        RunWithDialog(*m_frame, editor::ID_EDIT, [](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle().toStdString(), "Edit Organization Dialog");
            QComboBox& nation = *List(dialog, CEditOrgDialog::IDC_NATION);
            Choose(nation, nation.findData(NATIONALITY_WEST_GERMAN));
            // The blanks around the name are dropped, as the lookup of "Alpha Korps" below shows.
            Edit(dialog, CEditOrgDialog::IDC_NAME)->setText(" Alpha Korps ");
            dialog.accept();
        });
        ASSERT_EQ(answers.Texts(), (std::vector<std::string>{"Apply nation change to suborganizations?"}));
        EXPECT_EQ(answers.m_messages[0].caption, "Edit Option");
        EXPECT_EQ(answers.m_messages[0].buttons, MESSAGE_YES_NO);
        const CObNode* division = Node("Alpha Korps");
        ASSERT_NE(division, nullptr);
        EXPECT_EQ(division->m_nationality, NATIONALITY_WEST_GERMAN);
        const CObNode* brigade = Node("First Brigade");
        const CObNode* armor = Node("1-64 Armor");
        // The division changes its nation with either reply. The reply decides for the brigade and
        // also for the battalion two levels down.
        const ENationality below = answer == ANSWER_YES ? NATIONALITY_WEST_GERMAN : NATIONALITY_AMERICAN;
        EXPECT_EQ(brigade->m_nationality, below);
        EXPECT_EQ(armor->m_nationality, below);
        // With No the brigade is no longer of its parent's nation: its flag
        // shows in place of its echelon symbol.
        EXPECT_EQ(COobEditorFrame::GetNodeImage(*brigade),
                  answer == ANSWER_YES ? IMAGE_FIRST_ECHELON + ECHELON_BRIGADE : IMAGE_FIRST_FLAG + NATIONALITY_AMERICAN);
        // With Yes both are West-German, so the brigade keeps its echelon symbol and its icon. The
        // item from before the edit is still in use, so the tree must not be rebuilt.
        EXPECT_EQ(brigadeItem->icon(0).cacheKey() != echelonIcon, answer == ANSWER_NO);
        EXPECT_TRUE(m_frame->IsFileChanged());
    }
}

TEST_F(COobEditorDialogCommandsTest, FindTakesItsPatternFromTheDialog)
{
    RunWithDialog(*m_frame, editor::ID_FIND, [this](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle().toStdString(), "Find Dialog");
        // Centred over the editor's window.
        EXPECT_LE((dialog.frameGeometry().center() - m_frame->frameGeometry().center()).manhattanLength(), 4);
        Edit(dialog, COobFindDialog::IDC_TEXT)->setText("Abrams");
        dialog.accept();
    });
    EXPECT_EQ(COobEditorFrame::GetItemNode(SelectedItem(*m_frame)), Node("1-64 Armor"));
    // The search goes on in tree order, out of the American division and into the West-German
    // battalion at the top level.
    m_frame->RunCommand(editor::ID_FIND_NEXT);
    EXPECT_EQ(COobEditorFrame::GetItemNode(SelectedItem(*m_frame)), Node("Panzer 1"));
    // The next Find starts with the last pattern; Cancel leaves the place.
    RunWithDialog(*m_frame, editor::ID_FIND, [](QDialog& dialog) {
        EXPECT_EQ(Edit(dialog, COobFindDialog::IDC_TEXT)->text().toStdString(), "Abrams");
        Edit(dialog, COobFindDialog::IDC_TEXT)->setText("Brigade");
        // Nothing is searched for after a cancel, so the selection stays on the second match
        // although the field held another pattern.
        dialog.reject();
    });
    EXPECT_EQ(COobEditorFrame::GetItemNode(SelectedItem(*m_frame)), Node("Panzer 1"));
    EXPECT_TRUE(answers.m_messages.empty());
}

TEST_F(COobEditorDialogCommandsTest, ChangeNameRenamesTheDefinitionAndTheNationsUnits)
{
    // Without a new name nothing happens.
    RunWithDialog(*m_frame, editor::ID_CHANGE_NAME, [](QDialog& dialog) {
        Choose(*List(dialog, CChangeNameDialog::IDC_NATION), 0);
        List(dialog, CChangeNameDialog::IDC_OLD_NAME)->setCurrentIndex(0);
        dialog.accept();
    });
    // The same bytes, still unsorted, show that the file was not written back at all.
    EXPECT_EQ(ReadWholeFile(Folder() / "American" / "Units.dat"), AMERICAN_UNITS);
    EXPECT_FALSE(m_frame->IsFileChanged());

    RunWithDialog(*m_frame, editor::ID_CHANGE_NAME, [](QDialog& dialog) {
        QComboBox& nation = *List(dialog, CChangeNameDialog::IDC_NATION);
        Choose(nation, nation.findData(NATIONALITY_AMERICAN));
        QComboBox& oldName = *List(dialog, CChangeNameDialog::IDC_OLD_NAME);
        // A blank sorts before a digit, so "US M1 Abrams" comes ahead of "US M113 Carrier",
        // although the file has them the other way round.
        EXPECT_EQ(oldName.itemText(0).toStdString(), "US M1 Abrams"); // sorted
        oldName.setCurrentIndex(0);
        Edit(dialog, CChangeNameDialog::IDC_NEW_NAME)->setText("US M1A1");
        dialog.accept();
    });
    // Written back in sorted order, the renamed one where it was.
    EXPECT_EQ(ReadWholeFile(Folder() / "American" / "Units.dat"),
              "ARM TRK 50 30 4 0 10 2 0 1 1 0 9 14 55 1024 US M1A1\n"
              "INF TRK 99 1 1 0 1 1 0 1 1 0 1 1 1 0 US M113 Carrier\n");
    EXPECT_STREQ(Unit("1-64 Armor")->m_component.GetText(), "US M1A1");
    EXPECT_STREQ(Unit("Panzer 1")->m_component.GetText(), "US M1 Abrams"); // another nation's
    // The label of the unit's item has to show the new component name without the file being
    // loaded again.
    EXPECT_NE(FindItem(*m_frame, "1-64 Armor")->text(0).indexOf("US M1A1"), -1);
    EXPECT_TRUE(m_frame->IsFileChanged());
}

} // namespace
