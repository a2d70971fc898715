/*
 * Checks how the editor's frame loads a file, shows it as a tree and saves it, and how the start
 * file is taken from the command line. Each frame test makes its own frame with Show, which loads
 * the named file or asks for one, so replies for the first dialog are queued before it. The tree
 * is then held against the model: a bold root without a node, and below it one item per node in
 * the same order. Saving is checked by loading the result in a second frame and comparing trees
 * and bytes.
 */
#include "COobEditorApp.h"
#include "CObOrganization.h"
#include "EditorCommands.h"
#include "OrganizationImages.h"
#include "EditorTestSupport.h"
#include "OobNodeLabel.h"

#include <QToolBar>

#include <functional>

namespace {

// Two nations: an American division holding an American battalion and a
// West-German brigade with its battalion.
const char* const SMALL_OOB = "1\n"
                              "10\n"
                              "American D 1 Alpha Division\n"
                              "  Begin\n"
                              "  B. 2 ARM  TRK  44   5  24   3   0  12   2   0   1   1   0  12   8  45 1024 1-64 Armor, US M1 Abrams\n"
                              "  West-German G 3 Ally Brigade\n"
                              "    Begin\n"
                              "    B. 4 INF  TRK 500   5   6   2   0  20   2   0   1   1   0   6  10  45    0 Bataillon 352, GE Marder\n"
                              "    End\n"
                              "  End\n";

TEST(ParseStartFile, TakesTheLineAfterItsLeadingBlanksAsItStands)
{
    // Blanks and tabs are skipped in front only. A blank behind the name and quotes around it
    // remain part of the name, and a null line is accepted.
    const struct {
        const char* line;
        const char* startFile;
    } cases[] = {
        {nullptr, ""},
        {"", ""},
        {"Marrach.oob", "Marrach.oob"},
        {"   \t Marrach.oob", "Marrach.oob"},
        {"  my file.oob ", "my file.oob "},
        {"\"quoted.oob\"", "\"quoted.oob\""},
    };
    for (const auto& test : cases)
        EXPECT_STREQ(ParseStartFile(test.line).GetText(), test.startFile) << (test.line ? test.line : "null");
}

// Has no SetUp of its own, because the tests differ in the file they start with.
class COobEditorFrameTest : public CEditorFixture, public ::testing::Test {};

// Every item below the root shows its node's label and holds the node, in
// the model's order.
void ExpectItemsMatchNodes(QTreeWidgetItem* item, const CObNodeList& nodes)
{
    int index = 0;
    for (CObNode* node : nodes) {
        // Stops this call when the tree has too few items, since child() would give null for the
        // next one. In a helper function the assertion leaves just the function, not the test.
        ASSERT_LT(index, item->childCount());
        QTreeWidgetItem* child = item->child(index++);
        EXPECT_EQ(COobEditorFrame::GetItemNode(child), node);
        EXPECT_EQ(child->text(0).toStdString(), GetOobNodeLabel(*node).GetText());
        if (!node->IsUnit())
            ExpectItemsMatchNodes(child, static_cast<CObOrganization*>(node)->m_children);
    }
    // The loop would not notice items left over behind the last node, so the counts are compared
    // at the end.
    EXPECT_EQ(index, item->childCount());
}

TEST_F(COobEditorFrameTest, ShowsTheShippedOrderOfBattleUnderTheRoot)
{
    auto frame = Show(SHIPPED_OOB);
    EXPECT_TRUE(answers.m_messages.empty());
    EXPECT_EQ(frame->windowTitle().toStdString(), "Ironvale Order of Battle Editor - Marrach.oob");
    QTreeWidgetItem* root = frame->GetRootItem();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(frame->GetTree()->topLevelItemCount(), 1);
    EXPECT_EQ(root->text(0).toStdString(), "Order Of Battle");
    EXPECT_TRUE(root->font(0).bold());
    // The root is a heading and stands for no node, which code that asks an item for its node has
    // to allow for.
    EXPECT_EQ(COobEditorFrame::GetItemNode(root), nullptr);
    EXPECT_EQ(SelectedItem(*frame), root);
    EXPECT_TRUE(root->isExpanded());
    ASSERT_FALSE(frame->GetOrderOfBattle().m_nodes.IsEmpty());
    ExpectItemsMatchNodes(root, frame->GetOrderOfBattle().m_nodes);
    QTreeWidgetItem* division = root->child(0);
    EXPECT_TRUE(division->isExpanded());
    // The first 22 characters are the name and the blank behind it. The totals that follow are
    // left to the comparison with GetOobNodeLabel above.
    EXPECT_EQ(division->text(0).left(22).toStdString(), "52nd Armored Division ");
    // Flags and echelon symbols are drawn from the generated bitmaps.
    EXPECT_FALSE(root->icon(0).isNull());
    EXPECT_FALSE(division->icon(0).isNull());
    EXPECT_FALSE(division->child(0)->icon(0).isNull());
    // Filling the tree must not count as a change to the file.
    EXPECT_FALSE(frame->IsFileChanged());
    EXPECT_TRUE(SaveScreenshot(frame->grab().toImage(), "editor-marrach.png"));
}

TEST_F(COobEditorFrameTest, ANodeShowsItsFlagUnlessItsParentIsOfItsNation)
{
    const fs::path path = Folder() / "small.oob";
    WriteWholeFile(path, SMALL_OOB);
    auto frame = Show(path.string());
    ASSERT_TRUE(answers.m_messages.empty());
    // The counts are asserted before child() is called, so that a tree of the wrong shape ends the
    // test and no null item is used.
    ASSERT_EQ(frame->GetRootItem()->childCount(), 1);
    QTreeWidgetItem* division = frame->GetRootItem()->child(0);
    ASSERT_EQ(division->childCount(), 2);
    QTreeWidgetItem* battalion = division->child(0);
    QTreeWidgetItem* brigade = division->child(1);
    ASSERT_EQ(brigade->childCount(), 1);
    QTreeWidgetItem* germanBattalion = brigade->child(0);
    // The division has no parent and the brigade has one of another nation, so both show flags.
    // The two battalions are of their parents' nations and show the echelon symbol.
    const struct {
        QTreeWidgetItem* item;
        int image;
    } cases[] = {
        {division, IMAGE_FIRST_FLAG + NATIONALITY_AMERICAN},
        {battalion, IMAGE_FIRST_ECHELON + ECHELON_BATTALION},
        {brigade, IMAGE_FIRST_FLAG + NATIONALITY_WEST_GERMAN},
        {germanBattalion, IMAGE_FIRST_ECHELON + ECHELON_BATTALION},
    };
    for (const auto& test : cases)
        EXPECT_EQ(COobEditorFrame::GetNodeImage(*COobEditorFrame::GetItemNode(test.item)), test.image)
            << test.item->text(0).toStdString();
    // The flag differs from the echelon symbol on screen too.
    EXPECT_NE(division->icon(0).pixmap(18, 12).toImage(), battalion->icon(0).pixmap(18, 12).toImage());
    // The brigade's totals come from its single battalion, which has a strength of 500.
    EXPECT_EQ(brigade->text(0).toStdString(), "Ally Brigade (500 Men, 1 Units)");
}

TEST_F(COobEditorFrameTest, AStartFileThatCannotBeOpenedIsToldAndKeptAsTheFileName)
{
    // The second name is that of a file that exists, but with quotes around it. They are taken as
    // part of the name, so opening it fails like the first.
    for (const std::string& name : {(Folder() / "missing.oob").string(), "\"" + std::string(SHIPPED_OOB) + "\""}) {
        answers.m_messages.clear();
        auto frame = Show(name);
        ASSERT_EQ(answers.m_messages.size(), 1u) << name;
        EXPECT_EQ(answers.m_messages[0].text, "Error opening file");
        EXPECT_EQ(answers.m_messages[0].caption, "File Open Error");
        // The name stays when the file could not be opened at all. It is dropped when a file was
        // opened but read in part, as the next test shows.
        EXPECT_STREQ(frame->GetFileName().GetText(), name.c_str());
        EXPECT_EQ(frame->windowTitle().toStdString(), "Ironvale Order of Battle Editor - " + name);
        EXPECT_EQ(frame->GetRootItem()->childCount(), 0);
    }
}

// What was read shows, but it is no longer the file's: Save asks for a name.
TEST_F(COobEditorFrameTest, AStartFileReadInPartShowsWhatWasRead)
{
    const fs::path path = Folder() / "broken.oob";
    std::string text = SMALL_OOB;
    // Both strings have 12 characters, so just the type of the brigade's battalion becomes
    // unreadable. The American battalion stands before it and has been read by then.
    text.replace(text.find("INF  TRK 500"), 12, "XYZ  TRK 500");
    WriteWholeFile(path, text);
    auto frame = Show(path.string());
    ASSERT_EQ(answers.m_messages.size(), 1u);
    EXPECT_EQ(answers.m_messages[0].text, "Error reading file");
    EXPECT_EQ(answers.m_messages[0].caption, "File Read Error");
    ASSERT_EQ(frame->GetRootItem()->childCount(), 1);
    EXPECT_EQ(frame->GetRootItem()->child(0)->child(0)->text(0).left(10).toStdString(), "1-64 Armor");
    EXPECT_TRUE(frame->GetFileName().IsEmpty());
    EXPECT_EQ(frame->windowTitle().toStdString(), "Ironvale Order of Battle Editor");
}

TEST_F(COobEditorFrameTest, WithoutAStartFileTheFirstShowAsksForAFile)
{
    // The choice must be queued before Show, which opens the dialog itself. The absolute path then
    // appears whole in the title.
    answers.ChooseFile(fs::absolute(SHIPPED_OOB).string());
    auto frame = Show("");
    ASSERT_EQ(answers.m_fileDialogs.size(), 1u);
    const CFileDialogRequest& request = answers.m_fileDialogs[0];
    EXPECT_EQ(request.kind, CFileDialogRequest::OPEN);
    EXPECT_EQ(request.filter, "Order of Battle Files (*.oob)|*.oob|");
    EXPECT_EQ(request.defaultExtension, "oob");
    EXPECT_EQ(request.defaultFileName, "*.oob");
    // The flags are bits, so this one is tested by itself whatever others are set.
    EXPECT_TRUE(request.flags & CFileDialogRequest::FILE_MUST_EXIST);
    EXPECT_GT(frame->GetRootItem()->childCount(), 0);
    EXPECT_EQ(frame->windowTitle().toStdString(),
              "Ironvale Order of Battle Editor - " + fs::absolute(SHIPPED_OOB).string());
}

// The shipped file is written with aligned columns, the editor writes
// single blanks: the same order of battle, and stable from then on.
TEST_F(COobEditorFrameTest, SavedUnchangedTheShippedFileKeepsEveryNode)
{
    const fs::path copy = Folder() / "copy.oob";
    auto frame = Show(SHIPPED_OOB);
    answers.ChooseFile(copy.string());
    frame->RunCommand(editor::ID_FILE_SAVE_AS);
    ASSERT_EQ(answers.m_fileDialogs.size(), 1u);
    EXPECT_EQ(answers.m_fileDialogs[0].kind, CFileDialogRequest::SAVE);
    EXPECT_EQ(answers.m_fileDialogs[0].defaultFileName, "main.oob");
    EXPECT_TRUE(answers.m_fileDialogs[0].flags & CFileDialogRequest::OVERWRITE_PROMPT);
    // The frame goes over to the new file: the title shows its name and nothing is left to save.
    EXPECT_EQ(frame->windowTitle().toStdString(), "Ironvale Order of Battle Editor - " + copy.string());
    EXPECT_FALSE(frame->IsFileChanged());

    // Reopened in a new frame, it shows the same tree, and saves the same bytes.
    auto again = Show(copy.string());
    ASSERT_TRUE(answers.m_messages.empty());
    // A std::function has a name that the lambda can capture and call again for the children. The
    // assertion on the counts keeps child() from being asked for an item that one of the trees
    // lacks.
    const std::function<void(QTreeWidgetItem*, QTreeWidgetItem*)> expectSame = [&](QTreeWidgetItem* a,
                                                                                     QTreeWidgetItem* b) {
        EXPECT_EQ(a->text(0), b->text(0));
        ASSERT_EQ(a->childCount(), b->childCount()) << a->text(0).toStdString();
        for (int i = 0; i < a->childCount(); ++i)
            expectSame(a->child(i), b->child(i));
    };
    expectSame(frame->GetRootItem(), again->GetRootItem());
    // The counter is not seen in the tree, so it is compared separately.
    EXPECT_EQ(again->GetOrderOfBattle().m_nextId, frame->GetOrderOfBattle().m_nextId);
    const fs::path second = Folder() / "second.oob";
    answers.ChooseFile(second.string());
    again->RunCommand(editor::ID_FILE_SAVE_AS);
    EXPECT_EQ(ReadWholeFile(second), ReadWholeFile(copy));
}

TEST_F(COobEditorFrameTest, NewEmptiesTheTreeAndDropsTheFileName)
{
    auto frame = Show(SHIPPED_OOB);
    // The file has just been loaded and is unchanged, so New asks nothing and no reply is queued.
    frame->RunCommand(editor::ID_FILE_NEW);
    EXPECT_EQ(frame->GetRootItem()->childCount(), 0);
    EXPECT_TRUE(frame->GetOrderOfBattle().m_nodes.IsEmpty());
    // An empty order of battle counts from 0, not from where the last file had stopped.
    EXPECT_EQ(frame->GetOrderOfBattle().m_nextId, 0);
    EXPECT_EQ(frame->windowTitle().toStdString(), "Ironvale Order of Battle Editor");
    EXPECT_EQ(SelectedItem(*frame), frame->GetRootItem());
}

TEST_F(COobEditorFrameTest, TheToolbarWrapsAtItsSeparatorsWhenNarrow)
{
    auto frame = Show(SHIPPED_OOB);
    // There is one tool bar per row, and at the frame's first width everything fits into one.
    EXPECT_EQ(frame->GetToolBarRows().size(), 1u);
    frame->resize(200, 500);
    // Lets the waiting resize and layout events run, so that the rows are counted after the tool
    // bar has wrapped.
    QCoreApplication::processEvents();
    // New Open Save | Add .. Find Next | Help: three rows.
    ASSERT_EQ(frame->GetToolBarRows().size(), 3u);
    // The second row holds the nine commands between the two separators, so a group is kept
    // together even in a narrow window.
    EXPECT_EQ(frame->GetToolBarRows()[1]->actions().size(), 9);
    EXPECT_TRUE(SaveScreenshot(frame->grab().toImage(), "editor-narrow.png"));
}

} // namespace
