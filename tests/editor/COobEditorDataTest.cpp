/*
 * Runs the order of battle editor's commands on a small file and checks what cutting, pasting,
 * moving, finding, renumbering, printing and reading do to the data. The fixture writes a text to
 * its folder and shows it in a frame, where tree items lead to the nodes of the model. Tests pick
 * an item by name, run a command and compare the tree, the model written back as text, or both.
 * Messages and file dialogs go to the fixture's answers object, so a file choice or a reply has to
 * be queued before the command that asks for it.
 */
#include "CComponentDef.h"
#include "CObOrganization.h"
#include "CObUnit.h"
#include "EditorCommands.h"
#include "EditorTestSupport.h"
#include "OrderOfBattleText.h"

#include <QAction>

#include <cstring>
#include <set>
#include <sstream>

namespace {

// An American division of two brigades (two and one battalions) and an
// empty Kampfgruppe, and a Russian division with a regiment of one
// battalion.
const char* const DATA_OOB = "1\n"
                             "20\n"
                             "American D 1 Alpha Division\n"
                             "  Begin\n"
                             "  G 2 First Brigade\n"
                             "    Begin\n"
                             "    B. 3 ARM TRK 44 5 24 3 0 12 2 0 1 1 0 12 8 45 1024 1-64 Armor, US M1 Abrams\n"
                             "    B. 4 INF TRK 560 5 8 3 0 20 2 0 1 1 0 6 10 45 1024 1-15 Infantry, US M2 Bradley\n"
                             "    End\n"
                             "  G 5 Second Brigade\n"
                             "    Begin\n"
                             "    B. 6 ARM TRK 44 5 24 3 0 12 2 0 1 1 0 12 8 45 1024 2-64 Armor, US M1 Abrams\n"
                             "    End\n"
                             "  KG 7 Task Group Blue\n"
                             "    Begin\n"
                             "    End\n"
                             "  End\n"
                             "Russian D 8 Red Division\n"
                             "  Begin\n"
                             "  R 9 Red Regiment\n"
                             "    Begin\n"
                             "    B. 10 ARM TRK 31 4 20 3 0 10 2 0 1 1 0 10 6 50 0 1st Tank Battalion, SU T-80\n"
                             "    End\n"
                             "  End\n";

// Starts each test with DATA_OOB open in m_frame. ChildNames and Selected read the tree items,
// while Written and Ids read the order of battle, so a test that uses one of each shows that tree
// and model changed together.
class COobEditorDataTest : public CEditorFixture, public ::testing::Test {
protected:
    void SetUp() override { m_frame = Open(DATA_OOB); }

    // Writes the text over data.oob before the frame loads it, so a second call replaces the file
    // as well as giving a new frame. The folder is named as the component folder too, though these
    // tests put no component definitions in it.
    std::unique_ptr<COobEditorFrame> Open(const std::string& text)
    {
        const fs::path path = Folder() / "data.oob";
        WriteWholeFile(path, text);
        auto frame = Show(path.string());
        frame->SetComponentFolder(Folder());
        return frame;
    }

    // Null when no item has the name, which is how a test sees that a node has left the tree.
    QTreeWidgetItem* Item(const char* name) const { return FindItem(*m_frame, name); }
    CObNode* Node(const char* name) const { return COobEditorFrame::GetItemNode(Item(name)); }
    void Select(const char* name) const { SelectItem(*m_frame, name); }
    bool IsEnabled(int id) const { return m_frame->GetCommand(id)->isEnabled(); }
    // The names of the children of a node's item, in order.
    std::vector<std::string> ChildNames(const char* name) const
    {
        std::vector<std::string> names;
        // A null name stands for the root, whose children are the top-level nodes. Any other name
        // must be in the tree, because the item is used without a test for null.
        QTreeWidgetItem* item = name ? Item(name) : m_frame->GetRootItem();
        for (int i = 0; i < item->childCount(); ++i)
            names.push_back(COobEditorFrame::GetItemNode(item->child(i))->m_name.GetText());
        return names;
    }
    std::string Selected() const
    {
        // The root item carries no node, so a null node is told as "(root)".
        const CObNode* node = COobEditorFrame::GetItemNode(SelectedItem(*m_frame));
        return node ? node->m_name.GetText() : "(root)";
    }
    std::string Written() const
    {
        // The written text stands for the state of the model: two equal strings mean the same
        // nodes in the same order with the same written values.
        std::ostringstream out;
        m_frame->GetOrderOfBattle().Write(out);
        return out.str();
    }
    // Every id of the order of battle, in tree order.
    std::vector<int> Ids() const
    {
        std::vector<int> ids;
        // The lambda is handed itself because it has no name inside its own body, and its return
        // type is spelt out because the recursive call comes before one could be deduced. A
        // parent's id goes in before those of its children.
        const auto walk = [&ids](auto& self, const CObNodeList& nodes) -> void {
            for (const CObNode* node : nodes) {
                ids.push_back(node->m_id);
                // A unit has no child list, so the cast has to wait until IsUnit has ruled one
                // out.
                if (!node->IsUnit())
                    self(self, static_cast<const CObOrganization*>(node)->m_children);
            }
        };
        walk(walk, m_frame->GetOrderOfBattle().m_nodes);
        return ids;
    }

    std::unique_ptr<COobEditorFrame> m_frame;
};

TEST_F(COobEditorDataTest, CommandsAreEnabledByTheSelection)
{
    // Raise needs a sibling before the node and Lower one after it. Alpha Division comes first
    // with Red Division behind it, so it can only be lowered; Task Group Blue is the last of three
    // and can only be raised; Second Brigade, in the middle, can go both ways. A unit takes no
    // children, hence no Add, but it alone has the unit updates.
    const struct {
        const char* selected; // null: the root
        bool nodeCommands;
        bool raise;
        bool lower;
        bool unitUpdates;
        bool add;
    } cases[] = {
        {nullptr, false, false, false, false, true},
        {"Alpha Division", true, false, true, false, true},
        {"Second Brigade", true, true, true, false, true},
        {"Task Group Blue", true, true, false, false, true},
        {"1-64 Armor", true, false, true, true, false},
    };
    for (const auto& test : cases) {
        Select(test.selected);
        const char* name = test.selected ? test.selected : "(root)";
        EXPECT_EQ(IsEnabled(editor::ID_DELETE), test.nodeCommands) << name;
        EXPECT_EQ(IsEnabled(editor::ID_COPY), test.nodeCommands) << name;
        EXPECT_EQ(IsEnabled(editor::ID_EDIT), test.nodeCommands) << name;
        EXPECT_EQ(IsEnabled(editor::ID_ADD), test.add) << name;
        EXPECT_EQ(IsEnabled(editor::ID_RAISE), test.raise) << name;
        EXPECT_EQ(IsEnabled(editor::ID_LOWER), test.lower) << name;
        EXPECT_EQ(IsEnabled(editor::ID_UPDATE_UNIT_VALUE), test.unitUpdates) << name;
        EXPECT_EQ(IsEnabled(editor::ID_UPDATE_UNIT_STRENGTH), test.unitUpdates) << name;
        // These do not depend on the selected node, so they stay enabled for every row, the root
        // included. Find Next is enabled even though no pattern has been given yet.
        for (int id : {editor::ID_SAVE_ALL, editor::ID_PRINT, editor::ID_FIX_INDEXING, editor::ID_UPDATE_VALUES,
                       editor::ID_UPDATE_STRENGTH, editor::ID_FIND, editor::ID_FIND_NEXT, editor::ID_CHANGE_NAME})
            EXPECT_TRUE(IsEnabled(id)) << id;
    }
    // Nothing selected: nothing that works on a node.
    m_frame->GetTree()->setCurrentItem(nullptr);
    // Brings the command states in line with the empty selection before they are read.
    m_frame->UpdateCommands();
    for (int id : {editor::ID_ADD, editor::ID_EDIT, editor::ID_DELETE, editor::ID_COPY, editor::ID_PASTE,
                   editor::ID_RAISE, editor::ID_LOWER, editor::ID_UPDATE_UNIT_VALUE})
        EXPECT_FALSE(IsEnabled(id)) << id;
}

TEST_F(COobEditorDataTest, PasteTakesARootOrAnOrganisationOfTheSideAboveTheKeptNode)
{
    // The root would take the brigade, as the table below shows, so here it is the empty clipboard
    // alone that forbids pasting.
    Select(nullptr);
    EXPECT_FALSE(m_frame->CanPaste()); // nothing kept
    Select("Second Brigade");
    m_frame->RunCommand(editor::ID_COPY);
    ASSERT_NE(m_frame->GetClipboardNode(), nullptr);
    // The kept node is an American brigade. The target's nation, its kind and its echelon each
    // rule out some rows.
    const struct {
        const char* target;
        bool pastes;
    } cases[] = {
        {nullptr, true},             // the root
        {"Alpha Division", true},    // a division holds a brigade
        {"First Brigade", false},    // not above a brigade
        {"Task Group Blue", true},   // a Kampfgruppe holds anything
        {"1-64 Armor", false},       // a unit
        {"Red Division", false},     // the other side
        {"Red Regiment", false},
    };
    for (const auto& test : cases) {
        Select(test.target);
        EXPECT_EQ(m_frame->CanPaste(), test.pastes) << (test.target ? test.target : "(root)");
        // The command's state has to agree with CanPaste after the selection alone has changed,
        // with no call to UpdateCommands from the test.
        EXPECT_EQ(IsEnabled(editor::ID_PASTE), test.pastes);
    }
}

TEST_F(COobEditorDataTest, DeleteThenPasteRestoresTheIdsAndASecondPasteRenumbers)
{
    const std::string before = Written();
    // The label carries totals of the units below, so it must change when the brigade goes and
    // come back exactly when it returns.
    const QString divisionLabel = Item("Alpha Division")->text(0);
    Select("First Brigade");
    m_frame->RunCommand(editor::ID_DELETE);
    EXPECT_TRUE(m_frame->IsFileChanged());
    EXPECT_EQ(Item("First Brigade"), nullptr);
    EXPECT_EQ(Selected(), "Alpha Division"); // no sibling before it
    EXPECT_NE(Item("Alpha Division")->text(0), divisionLabel);
    EXPECT_EQ(ChildNames("Alpha Division"), (std::vector<std::string>{"Second Brigade", "Task Group Blue"}));

    // Nothing is selected here first: the deletion left Alpha Division selected, and that is where
    // the brigade goes, behind the two children that remained.
    m_frame->RunCommand(editor::ID_PASTE);
    EXPECT_EQ(ChildNames("Alpha Division"),
              (std::vector<std::string>{"Second Brigade", "Task Group Blue", "First Brigade"}));
    EXPECT_EQ(Item("Alpha Division")->text(0), divisionLabel);
    // Ids 2, 3 and 4 were free again after the deletion, so the brigade and its battalions get
    // them back. They now follow 5, 6 and 7 because the list is in tree order.
    EXPECT_EQ(Ids(), (std::vector<int>{1, 5, 6, 7, 2, 3, 4, 8, 9, 10}));
    EXPECT_EQ(ChildNames("First Brigade"), (std::vector<std::string>{"1-64 Armor", "1-15 Infantry"}));

    // Pasted again, into the Kampfgruppe: ids above every id in use.
    Select("Task Group Blue");
    m_frame->RunCommand(editor::ID_PASTE);
    const std::vector<int> ids = Ids();
    // A set drops repeated values, so equal sizes mean that no id occurs twice.
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size());
    const CObNode* copy = COobEditorFrame::GetItemNode(Item("Task Group Blue")->child(0));
    // Restoring the old ids used up no new one, so the counter still stood at the file's 20. The
    // copied brigade and its two battalions need three ids, 20 to 22, which leaves the counter at
    // 23 or more.
    EXPECT_EQ(copy->m_id, 20);
    EXPECT_EQ(copy->m_parent, Node("Task Group Blue"));
    EXPECT_GE(m_frame->GetOrderOfBattle().m_nextId, 23);
    EXPECT_NE(Written(), before);
    // False here says that the indexing needed no repair, so pasting left both the ids and the
    // counter in order.
    EXPECT_FALSE(m_frame->GetOrderOfBattle().FixIndexing());
}

TEST_F(COobEditorDataTest, DeleteSelectsThePreviousSiblingAndCopyKeepsTheModel)
{
    Select("Task Group Blue");
    m_frame->RunCommand(editor::ID_DELETE);
    EXPECT_EQ(Selected(), "Second Brigade");

    const std::string before = Written();
    // The deletion above has marked the file as changed. Clearing the mark lets the check below
    // speak for Copy alone.
    m_frame->SetFileChanged(false);
    Select("Red Regiment");
    m_frame->RunCommand(editor::ID_COPY);
    EXPECT_EQ(m_frame->GetClipboardNode()->m_id, 9); // ids kept
    EXPECT_EQ(Written(), before);
    EXPECT_FALSE(m_frame->IsFileChanged());
    // Pasting the copy renumbers the nodes whose ids are in use.
    Select("Red Division");
    // Ids 9 and 10 still belong to the regiment that was copied and its battalion, so the pasted
    // pair must get others.
    m_frame->RunCommand(editor::ID_PASTE);
    EXPECT_EQ(ChildNames("Red Division"), (std::vector<std::string>{"Red Regiment", "Red Regiment"}));
    const std::vector<int> ids = Ids();
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size());
}

TEST_F(COobEditorDataTest, TheKeptNodeSurvivesOpeningAnotherFile)
{
    Select("First Brigade");
    m_frame->RunCommand(editor::ID_DELETE);
    // The deletion has marked the file as changed, so New asks before it drops the data. The reply
    // must be waiting by then.
    answers.Answer(ANSWER_NO); // do not save the changes
    m_frame->RunCommand(editor::ID_FILE_NEW);
    ASSERT_EQ(answers.Texts(), (std::vector<std::string>{"Do you want to save the current file?"}));
    ASSERT_NE(m_frame->GetClipboardNode(), nullptr);
    // The former parent belonged to the data that New has dropped, so the kept brigade must not
    // point to it any longer.
    EXPECT_EQ(m_frame->GetClipboardNode()->m_parent, nullptr);
    Select(nullptr);
    m_frame->RunCommand(editor::ID_PASTE);
    EXPECT_EQ(ChildNames(nullptr), (std::vector<std::string>{"First Brigade"}));
    EXPECT_EQ(Node("First Brigade")->m_parent, nullptr);
    // Pasting at the top level leaves the brigade without a parent, while its battalion must point
    // to the pasted brigade.
    EXPECT_EQ(Node("1-64 Armor")->m_parent, Node("First Brigade"));
}

TEST_F(COobEditorDataTest, RaiseAndLowerSwapSiblingsInTheModelAndTheTree)
{
    // The order goes from First, Second, Blue to First, Blue, Second by the raise, then to Blue,
    // First, Second by lowering the first brigade.
    Select("Task Group Blue");
    m_frame->RunCommand(editor::ID_RAISE);
    EXPECT_EQ(ChildNames("Alpha Division"),
              (std::vector<std::string>{"First Brigade", "Task Group Blue", "Second Brigade"}));
    EXPECT_EQ(Selected(), "Task Group Blue");
    Select("First Brigade");
    m_frame->RunCommand(editor::ID_LOWER);
    EXPECT_EQ(ChildNames("Alpha Division"),
              (std::vector<std::string>{"Task Group Blue", "First Brigade", "Second Brigade"}));
    // The brigade's battalions have to move along with it and keep their own order.
    EXPECT_EQ(ChildNames("First Brigade"), (std::vector<std::string>{"1-64 Armor", "1-15 Infantry"}));
    EXPECT_TRUE(m_frame->IsFileChanged());
    // ChildNames reads the tree items, so the model is checked by writing it out and reading it
    // into a fresh order of battle.
    std::istringstream in(Written());
    COrderOfBattle reread;
    ASSERT_TRUE(reread.Read(in));
    // Alpha Division is still the first top-level node at this point, and it is an organisation,
    // which the cast relies on.
    const CObOrganization* division = static_cast<const CObOrganization*>(reread.m_nodes.GetHead()->value);
    std::vector<std::string> names;
    for (const CObNode* child : division->m_children)
        names.push_back(child->m_name.GetText());
    EXPECT_EQ(names, ChildNames("Alpha Division"));
    // Top-level nodes move too.
    Select("Red Division");
    m_frame->RunCommand(editor::ID_RAISE);
    EXPECT_EQ(ChildNames(nullptr), (std::vector<std::string>{"Red Division", "Alpha Division"}));
}

TEST_F(COobEditorDataTest, FindNextWalksTheMatchesThenStartsAgainFromTheTop)
{
    // "Abrams" is in two units' component names only.
    m_frame->FindPattern("Abrams");
    EXPECT_EQ(Selected(), "1-64 Armor");
    m_frame->RunCommand(editor::ID_FIND_NEXT);
    EXPECT_EQ(Selected(), "2-64 Armor");
    EXPECT_TRUE(answers.m_messages.empty());
    // There is no third match, so the search reports that and leaves its place. The next call
    // begins at the top again and finds the first unit once more.
    m_frame->RunCommand(editor::ID_FIND_NEXT);
    ASSERT_EQ(answers.m_messages.size(), 1u);
    EXPECT_EQ(answers.m_messages[0].text, "String was not found in data");
    EXPECT_EQ(answers.m_messages[0].caption, "Data Find");
    m_frame->RunCommand(editor::ID_FIND_NEXT);
    EXPECT_EQ(Selected(), "1-64 Armor");

    // The match cut out: the next search starts from the top.
    m_frame->RunCommand(editor::ID_DELETE);
    m_frame->RunCommand(editor::ID_FIND_NEXT);
    EXPECT_EQ(Selected(), "2-64 Armor");
    m_frame->FindPattern("Brigade");
    EXPECT_EQ(Selected(), "First Brigade");
    m_frame->FindPattern("");
    EXPECT_EQ(Selected(), "Alpha Division");
}

TEST_F(COobEditorDataTest, FixIndexingRaisesTheNextIdAndRenumbersRepeatedIds)
{
    // In the first row the text is replaced by itself, as a sound file. In the second the counter
    // of 5 lies below the highest id, 10, so it becomes 11. In the third two battalions have id 3:
    // the first in tree order keeps it, the second takes 20 and the counter moves to 21.
    const struct {
        const char* from;
        const char* to;
        const char* message;
        std::vector<int> ids;
        int nextId;
    } cases[] = {
        {"\n20\n", "\n20\n", "No problems found with OB indexing", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 20},
        {"\n20\n", "\n5\n", "All problems with OB indexing fixed", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 11},
        {"B. 6 ", "B. 3 ", "All problems with OB indexing fixed", {1, 2, 3, 4, 5, 20, 7, 8, 9, 10}, 21},
    };
    for (const auto& test : cases) {
        std::string text = DATA_OOB;
        text.replace(text.find(test.from), std::strlen(test.from), test.to);
        m_frame = Open(text);
        // The answers object outlives each frame, so the last row's message has to go before the
        // count of one can hold.
        answers.m_messages.clear();
        m_frame->RunCommand(editor::ID_FIX_INDEXING);
        ASSERT_EQ(answers.m_messages.size(), 1u);
        EXPECT_EQ(answers.m_messages[0].text, test.message);
        EXPECT_EQ(answers.m_messages[0].caption, "Fix Order of Battle Indexing");
        EXPECT_EQ(Ids(), test.ids) << test.to;
        EXPECT_EQ(m_frame->GetOrderOfBattle().m_nextId, test.nextId);
        // The file counts as changed just when something was repaired.
        EXPECT_EQ(m_frame->IsFileChanged(), std::string(test.message) != "No problems found with OB indexing");
    }
}

TEST_F(COobEditorDataTest, PrintWritesTheNamesToTheChosenFile)
{
    const fs::path path = Folder() / "print.txt";
    WriteWholeFile(path, "old text that is much longer than nothing\n");
    // Two choices are queued at once: the first Print takes the existing file, the second a path
    // in a folder that does not exist.
    answers.ChooseFile(path.string());
    answers.ChooseFile((Folder() / "no-such-folder" / "print.txt").string());
    m_frame->RunCommand(editor::ID_PRINT);
    ASSERT_EQ(answers.m_fileDialogs.size(), 1u);
    EXPECT_EQ(answers.m_fileDialogs[0].kind, CFileDialogRequest::SAVE);
    EXPECT_EQ(answers.m_fileDialogs[0].defaultFileName, "Order of Battle.txt");
    EXPECT_EQ(answers.m_fileDialogs[0].defaultExtension, "txt");
    EXPECT_EQ(answers.m_fileDialogs[0].filter, "Text Files (*.txt)|*.txt|");
    // The command's file is compared with what the text writer gives for the same data, so this
    // checks the saving, not the layout. The search for a brigade's name makes sure that the
    // expected text is not empty.
    std::ostringstream expected;
    WriteOrderOfBattleText(m_frame->GetOrderOfBattle(), expected);
    EXPECT_EQ(ReadWholeFile(path), expected.str());
    EXPECT_NE(expected.str().find("First Brigade"), std::string::npos);
    EXPECT_TRUE(answers.m_messages.empty());

    m_frame->RunCommand(editor::ID_PRINT);
    ASSERT_EQ(answers.m_messages.size(), 1u);
    EXPECT_EQ(answers.m_messages[0].text, "Error opening file");
    EXPECT_EQ(answers.m_messages[0].caption, "File Print Error");
    EXPECT_FALSE(m_frame->IsFileChanged());

    // A target that takes no writing is left as it is, and told.
    const fs::path folder = Folder() / "a folder.txt";
    // A directory with something in it stands where the file should go, so it can neither be
    // written to nor give way to a file.
    fs::create_directories(folder / "inside");
    answers.ChooseFile(folder.string());
    m_frame->RunCommand(editor::ID_PRINT);
    ASSERT_EQ(answers.m_messages.size(), 2u);
    EXPECT_EQ(answers.m_messages[1].text, "Error opening file");
    EXPECT_TRUE(fs::is_directory(folder / "inside"));
    // The three entries are data.oob, print.txt and the directory, so the failed prints have left
    // no further file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder()), fs::directory_iterator()), 3); // nothing left over
}

TEST_F(COobEditorDataTest, AFileReadInPartIsNoLongerTheDocumentsFile)
{
    // Opening a broken file after a good one: Save must not write the
    // fragment over either.
    const fs::path good = Folder() / "data.oob";
    const fs::path broken = Folder() / "broken.oob";
    std::string text = DATA_OOB;
    // Both strings are 11 characters long, so only the type of the second battalion becomes
    // unreadable.
    text.replace(text.find("INF TRK 560"), 11, "INF XYZ 560");
    WriteWholeFile(broken, text);
    answers.ChooseFile(broken.string());
    m_frame->RunCommand(editor::ID_FILE_OPEN);
    ASSERT_EQ(answers.Texts(), (std::vector<std::string>{"Error reading file"}));
    EXPECT_TRUE(m_frame->GetFileName().IsEmpty());
    EXPECT_EQ(m_frame->windowTitle().toStdString(), "Ironvale Order of Battle Editor");
    EXPECT_EQ(ChildNames("First Brigade"), (std::vector<std::string>{"1-64 Armor"})); // the half-read unit dropped

    // Save asks for a name, and what it writes reads back whole.
    const fs::path saved = Folder() / "saved.oob";
    answers.ChooseFile(saved.string());
    m_frame->RunCommand(editor::ID_FILE_SAVE);
    // The first dialog was that of Open. The second shows that Save asked for a name instead of
    // writing to a file it had before.
    ASSERT_EQ(answers.m_fileDialogs.size(), 2u);
    EXPECT_EQ(answers.m_fileDialogs[1].kind, CFileDialogRequest::SAVE);
    EXPECT_EQ(ReadWholeFile(good), DATA_OOB);
    std::ifstream in(saved);
    COrderOfBattle reread;
    EXPECT_TRUE(reread.Read(in));
}

} // namespace
