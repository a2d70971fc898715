/*
 * Runs the editor frame's commands one after another on a copy of the shipped order of battle,
 * saves the result over that copy, opens it in a second frame and compares the two trees node by
 * node. Commands act on the selected tree item, and the callbacks given to RunWithDialog fill in
 * and accept the dialogs. The steps form a chain: later ones look nodes up by names that earlier
 * ones typed, so moving or renaming a step affects those after it. Messages collect in answers and
 * are checked as a whole near the end.
 */
#include "CChangeNameDialog.h"
#include "CEditOrgDialog.h"
#include "CObOrganization.h"
#include "CObUnit.h"
#include "COobFindDialog.h"
#include "COrgUnitDialog.h"
#include "DialogControls.h"
#include "EditorCommands.h"
#include "EditorTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <sstream>

namespace {

using Dialog = COrgUnitDialog;

// Every field of two trees, node by node.
void ExpectSameNodes(const CObNodeList& expected, const CObNodeList& actual)
{
    // Equal counts are what let b be followed below without a null check. A fatal failure here
    // leaves only this call, so the caller goes on with its next node.
    ASSERT_EQ(expected.GetCount(), actual.GetCount());
    auto* b = actual.GetHead();
    for (const CObNode* x : expected) {
        const CObNode* y = b->value;
        b = b->next;
        // The recursion runs inside this scope, so a failure deep in the tree is reported with the
        // names of its ancestors as well.
        SCOPED_TRACE(x->m_name.GetText());
        EXPECT_EQ(x->m_id, y->m_id);
        EXPECT_EQ(x->m_nationality, y->m_nationality);
        EXPECT_EQ(x->m_echelon, y->m_echelon);
        EXPECT_EQ(x->m_name, y->m_name);
        // The trees are separate objects, so parents are compared by id, with -1 for a node that
        // has none.
        EXPECT_EQ(x->m_parent ? x->m_parent->m_id : -1, y->m_parent ? y->m_parent->m_id : -1);
        // Fatal because the code below treats y as the same kind as x: v is dereferenced, or y is
        // cast to an organisation without a further check.
        ASSERT_EQ(x->IsUnit(), y->IsUnit());
        if (const CObUnit* u = x->AsUnit()) {
            const CObUnit* v = y->AsUnit();
            EXPECT_EQ(u->m_type, v->m_type);
            EXPECT_EQ(u->m_movementClass, v->m_movementClass);
            EXPECT_EQ(u->m_component, v->m_component);
            // Pointers to members let one loop compare the plain int fields. An int field added to
            // CObUnit is compared only once it is listed here.
            const int CObUnit::*fields[] = {&CObUnit::m_strength, &CObUnit::m_quality, &CObUnit::m_hardAttack,
                                            &CObUnit::m_hardRange, &CObUnit::m_hardMinRange, &CObUnit::m_softAttack,
                                            &CObUnit::m_softRange, &CObUnit::m_softMinRange, &CObUnit::m_aaAttack,
                                            &CObUnit::m_aaRange, &CObUnit::m_aaMinRange, &CObUnit::m_defense,
                                            &CObUnit::m_assault, &CObUnit::m_speed};
            for (const auto field : fields)
                EXPECT_EQ(u->*field, v->*field);
            EXPECT_EQ(u->m_abilities, v->m_abilities);
        } else {
            ExpectSameNodes(static_cast<const CObOrganization*>(x)->m_children,
                            static_cast<const CObOrganization*>(y)->m_children);
        }
    }
}

class COobEditorRoundTripTest : public CEditorFixture, public ::testing::Test {};

// A copy of the shipped order of battle and of the shipped nations'
// component files, changed through every command of the editor, saved and
// read again by a new frame.
TEST_F(COobEditorRoundTripTest, EveryCommandsChangeSurvivesSavingAndReopening)
{
    for (const char* nation : {"American", "West-German", "Russian", "East-German"}) {
        // The sources are relative paths, so the test has to run in the directory that holds the
        // nation folders.
        fs::create_directories(Folder() / nation);
        fs::copy_file(fs::path(nation) / "Units.dat", Folder() / nation / "Units.dat");
    }
    const fs::path copy = Folder() / "Marrach.oob";
    fs::copy_file(SHIPPED_OOB, copy);
    auto frame = Show(copy.string());
    // Set before the first command, so the component lists, updates and Save All work on the
    // copied folders.
    frame->SetComponentFolder(Folder());
    ASSERT_TRUE(answers.m_messages.empty());
    // Looks the item up by name on each call, since the commands below add, move and rename nodes.
    const auto node = [&frame](const char* name) { return COobEditorFrame::GetItemNode(FindItem(*frame, name)); };
    const CObNode* division = frame->GetOrderOfBattle().m_nodes.GetHead()->value;
    const std::string divisionName = division->m_name.GetText();

    // Add: a regiment under the first division, and a unit in it.
    SelectItem(*frame, divisionName.c_str());
    RunWithDialog(*frame, editor::ID_ADD, [](QDialog& dialog) {
        QComboBox& category = *FindControl<QComboBox>(dialog, Dialog::IDC_CATEGORY);
        // The row is found by echelon value because the rows offered depend on the place in the
        // tree, so a fixed index would not do.
        category.setCurrentIndex(category.findData(ECHELON_REGIMENT));
        FindControl<QLineEdit>(dialog, Dialog::IDC_NAME)->setText("99th Test Regiment");
        dialog.accept();
    });
    SelectItem(*frame, "99th Test Regiment");
    RunWithDialog(*frame, editor::ID_ADD, [](QDialog& dialog) {
        FindControl<QCheckBox>(dialog, Dialog::IDC_IS_UNIT)->click();
        // Choosing a component overwrites the ranges, so the soft range is typed after it. "7/2"
        // gives a range of 7 and a minimum range of 2.
        Choose(*FindControl<QComboBox>(dialog, Dialog::IDC_COMPONENT), 0);
        FindControl<QLineEdit>(dialog, Dialog::IDC_NAME)->setText("1-99 Test Battalion");
        FindControl<QLineEdit>(dialog, Dialog::IDC_SOFT_RANGE)->setText("7/2");
        dialog.accept();
    });
    ASSERT_NE(node("1-99 Test Battalion"), nullptr);
    // Edit: the unit's strength, the regiment's name.
    SelectItem(*frame, "1-99 Test Battalion");
    RunWithDialog(*frame, editor::ID_EDIT, [](QDialog& dialog) {
        FindControl<QLineEdit>(dialog, Dialog::IDC_STRENGTH)->setText("777");
        dialog.accept();
    });
    // From here on the regiment is found under its new name, 98th Test Regiment.
    SelectItem(*frame, "99th Test Regiment");
    RunWithDialog(*frame, editor::ID_EDIT, [](QDialog& dialog) {
        FindControl<QLineEdit>(dialog, CEditOrgDialog::IDC_NAME)->setText("98th Test Regiment");
        dialog.accept();
    });
    // Copy the regiment and paste it under the division; cut a unit out and
    // paste it back at the top level; raise and lower.
    SelectItem(*frame, "98th Test Regiment");
    frame->RunCommand(editor::ID_COPY);
    SelectItem(*frame, divisionName.c_str());
    frame->RunCommand(editor::ID_PASTE);
    SelectItem(*frame, "1-99 Test Battalion");
    frame->RunCommand(editor::ID_DELETE);
    // With nothing selected, the paste goes to the top level instead of under a node.
    SelectItem(*frame, nullptr);
    frame->RunCommand(editor::ID_PASTE);
    SelectItem(*frame, "1-99 Test Battalion");
    frame->RunCommand(editor::ID_RAISE);
    SelectItem(*frame, "98th Test Regiment");
    frame->RunCommand(editor::ID_LOWER);
    // Find and Find Next.
    RunWithDialog(*frame, editor::ID_FIND, [](QDialog& dialog) {
        FindControl<QLineEdit>(dialog, COobFindDialog::IDC_TEXT)->setText("Test");
        dialog.accept();
    });
    frame->RunCommand(editor::ID_FIND_NEXT);
    EXPECT_NE(COobEditorFrame::GetItemNode(SelectedItem(*frame)), nullptr);
    // The component updates, Change Name and Save All over the copied files.
    frame->RunCommand(editor::ID_UPDATE_VALUES);
    frame->RunCommand(editor::ID_UPDATE_STRENGTH);
    SelectItem(*frame, "1-99 Test Battalion");
    frame->RunCommand(editor::ID_UPDATE_UNIT_VALUE);
    frame->RunCommand(editor::ID_UPDATE_UNIT_STRENGTH);
    // Fetched after the updates. The nationality goes into the callback by value to pick the right
    // nation there.
    const CObUnit* battalion = node("1-99 Test Battalion")->AsUnit();
    const int nationality = battalion->m_nationality;
    RunWithDialog(*frame, editor::ID_CHANGE_NAME, [nationality](QDialog& dialog) {
        QComboBox& nation = *FindControl<QComboBox>(dialog, CChangeNameDialog::IDC_NATION);
        // The nation comes first because choosing it fills the list of old names.
        Choose(nation, nation.findData(nationality));
        // This list is sorted, while the battalion took the first component in file order. The
        // check below relies on both being the same component in the shipped data.
        FindControl<QComboBox>(dialog, CChangeNameDialog::IDC_OLD_NAME)->setCurrentIndex(0);
        FindControl<QLineEdit>(dialog, CChangeNameDialog::IDC_NEW_NAME)->setText("Renamed Component");
        dialog.accept();
    });
    EXPECT_STREQ(battalion->m_component.GetText(), "Renamed Component");
    frame->RunCommand(editor::ID_SAVE_ALL);
    frame->RunCommand(editor::ID_FIX_INDEXING);
    // The answer has to be set before the command that asks for a file.
    answers.ChooseFile((Folder() / "Order of Battle.txt").string());
    frame->RunCommand(editor::ID_PRINT);
    // The tab and the newline pin the name to the end of an indented line, whatever its depth.
    EXPECT_NE(ReadWholeFile(Folder() / "Order of Battle.txt").find("\t98th Test Regiment\n"), std::string::npos);
    // Compares the whole message log, so this also shows that the other commands ran without a
    // message.
    EXPECT_EQ(answers.Texts(), (std::vector<std::string>{"No problems found with OB indexing"}));

    answers.ChooseFile(copy.string());
    frame->RunCommand(editor::ID_FILE_SAVE_AS);
    EXPECT_FALSE(frame->IsFileChanged());
    // The first frame stays open, as its tree in memory is the expected side of the comparison.
    auto again = Show(copy.string());
    again->SetComponentFolder(Folder());
    ExpectSameNodes(frame->GetOrderOfBattle().m_nodes, again->GetOrderOfBattle().m_nodes);
    EXPECT_EQ(again->GetOrderOfBattle().m_nextId, frame->GetOrderOfBattle().m_nextId);
    EXPECT_FALSE(again->GetOrderOfBattle().FixIndexing());
}

} // namespace
