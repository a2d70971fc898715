/*
 * Drives the multi-player dialog on a small battle, without a frame or a network, and checks its
 * trees, player lists, buttons and callbacks. The fixture owns the game and the two player lists
 * that the dialog is built on. A test changes these first and then makes the matching call, such
 * as AddPlayer, RemovePlayer or a refresh, to bring the window up to date. The callbacks end in
 * Note, which stores the dialog's selection at that moment, so m_calls holds both the order and
 * the content of the calls. Which player holds an organisation is read from its picture, compared
 * with the images of the strip.
 */
#include "ArtLayout.h"
#include "CAssignmentTreeCtrl.h"
#include "CGame.h"
#include "CMultiPlayerDialog.h"
#include "CPlayerListBox.h"
#include "DialogControls.h"
#include "DialogTestSupport.h"
#include "MaskedImages.h"
#include "SmallBattle.h"
#include "TreeLines.h"

#include <QFocusEvent>
#include <QLabel>
#include <QPushButton>

#include <sstream>
#include <string>
#include <vector>

namespace {

// The small battle's order of battle, with the computer's fog of war to set.
class CFogGame : public CGame {
public:
    CFogGame()
    {
        InitialiseGameSettings();
        std::istringstream in(SmallBattleOobText());
        EXPECT_TRUE(m_ob.Read(in));
    }
    // Changes the game only; an open dialog shows the new fog after RefreshTrees.
    void SetFog(int side, bool on) { m_aiFog[side] = on; }
};

// One callback with the selection the dialog gave during it. Organisations are compared by
// address, so expected calls must use nodes of the order of battle now loaded. Player and side are
// -1 as long as no line was selected.
struct CCall {
    std::string what;
    const CObNode* organization;
    int player;
    int side;
    bool operator==(const CCall&) const = default;
};

// The application base is constructed before the members, which matters because the dialog and the
// icons among them need a running QApplication.
class MultiPlayerDialogTest : public testing::Test, public CWithQtApplication {
protected:
    MultiPlayerDialogTest()
    {
        m_dialog.SetCallback(CMultiPlayerDialog::CALLBACK_SELECTION,
                             MakeMemberCallback(this, &MultiPlayerDialogTest::OnSelection));
        m_dialog.SetCallback(CMultiPlayerDialog::CALLBACK_ASSIGN,
                             MakeMemberCallback(this, &MultiPlayerDialogTest::OnAssign));
        m_dialog.SetCallback(CMultiPlayerDialog::CALLBACK_DEASSIGN,
                             MakeMemberCallback(this, &MultiPlayerDialogTest::OnDeassign));
        m_dialog.SetCallback(CMultiPlayerDialog::CALLBACK_PROMOTE,
                             MakeMemberCallback(this, &MultiPlayerDialogTest::OnPromote));
        m_dialog.SetCallback(CMultiPlayerDialog::CALLBACK_SWITCH,
                             MakeMemberCallback(this, &MultiPlayerDialogTest::OnSwitch));
    }
    // Asks the dialog from within the callback. A dialog that called first and updated its
    // selection afterwards would be noted with the old one.
    void Note(const char* what)
    {
        m_calls.push_back({what, m_dialog.GetSelectedOrganization(), m_dialog.GetSelectedPlayer(),
                           m_dialog.GetSelectedSide()});
    }
    void OnSelection() { Note("selection"); }
    void OnAssign() { Note("assign"); }
    void OnDeassign() { Note("deassign"); }
    void OnPromote() { Note("promote"); }
    void OnSwitch() { Note("switch"); }

    // Adds the player to the side's list without telling the dialog, so a test can choose between
    // AddPlayer, a refresh and Open to show it. The ids start at 100 on both sides and are unique
    // only within a side, and only while nobody is removed.
    CPlayerRecord& AddRecord(int side, const char* name, std::vector<int> organisations = {}, unsigned flags = 0)
    {
        CPlayerRecord record;
        record.m_id = 100 + m_players[side].GetCount();
        record.m_name = name;
        for (int id : organisations)
            record.m_organisations.Append(id);
        record.m_flags = flags;
        return m_players[side].Append(record)->value;
    }
    // The side is added to the control's id, so the ids of the two trees must follow each other;
    // the same holds for the two player lists below.
    CAssignmentTreeCtrl& Tree(int side) const
    {
        return *FindControl<CAssignmentTreeCtrl>(m_dialog, CMultiPlayerDialog::ID_TREE_0 + side);
    }
    CPlayerListBox& List(int side) const
    {
        return *FindControl<CPlayerListBox>(m_dialog, CMultiPlayerDialog::ID_PLAYERS_0 + side);
    }
    QPushButton& Button(int id) const { return *FindControl<QPushButton>(m_dialog, id); }
    const CObNode* Node(int id) const { return m_game.m_ob.FindById(id); }
    // The organisation's picture in the side's tree, null when it shows none.
    QImage Picture(int side, int id) const
    {
        const QTreeWidgetItem* item = Tree(side).FindItem(Node(id));
        EXPECT_NE(item, nullptr) << id;
        // A missing item and an item without a picture both give a null image; only the
        // expectation above tells the two apart.
        return item && !item->icon(0).isNull() ? item->icon(0).pixmap(18, 12).toImage() : QImage();
    }
    // Drawn at the same 18 by 12 size as in Picture, since images of different sizes would never
    // compare equal.
    QImage Strip(int image) const { return m_images[image].pixmap(18, 12).toImage(); }

    CFogGame m_game;
    CPlayerList m_players[2];
    // Declared after the game and the lists it is built on: members are constructed in this order
    // and destroyed in reverse, so the dialog goes before its data.
    CMultiPlayerDialog m_dialog{nullptr, m_game, m_players};
    std::vector<CCall> m_calls;
    const std::vector<QIcon> m_images = LoadStripIcons("Resources/Players.bmp", art::PLAYER_IMAGES);
};

TEST_F(MultiPlayerDialogTest, EachTreeShowsItsOwnSideUnlessTheComputersFogHidesIt)
{
    EXPECT_EQ(m_dialog.windowTitle().toStdString(), "Multi-Player Dialog");
    const std::vector<std::string> side0 = {"Available Organizations", "  V Corps", "    3rd Division",
                                            "      1st Brigade", "    8th Division", "  VII Corps",
                                            "    1st Armored"};
    const std::vector<std::string> side1 = {"Available Organizations", "  7th Brigade"};
    const std::vector<std::string> none = {"Available Organizations"};
    struct {
        bool fog0;
        bool fog1;
        std::vector<std::string> tree0;
        std::vector<std::string> tree1;
    } const cases[] = {
        {false, false, side0, side1},
        {true, false, none, side1},
        {false, true, side0, none},
        {true, true, none, none},
    };
    m_dialog.Open();
    // The two sides' fogs are tried in all four combinations, which shows that each hides its own
    // tree and leaves the other's alone. A hidden tree keeps its root line.
    for (const auto& c : cases) {
        m_game.SetFog(0, c.fog0);
        m_game.SetFog(1, c.fog1);
        m_dialog.RefreshTrees();
        EXPECT_EQ(TreeLines(Tree(0)), c.tree0) << c.fog0 << c.fog1;
        EXPECT_EQ(TreeLines(Tree(1)), c.tree1) << c.fog0 << c.fog1;
    }
    struct {
        int id;
        const char* text;
    } const labels[] = {{109, "NATO Players"}, {110, "Warsaw Pact Players"}, {111, "NATO Assignments"},
                        {112, "Warsaw Pact Assignments"}};
    for (const auto& label : labels)
        EXPECT_EQ(FindControl<QLabel>(m_dialog, label.id)->text().toStdString(), label.text);
    const char* buttons[] = {"Assign", "Deassign", "Promote", "Switch"};
    for (int id = 105; id <= 108; ++id)
        EXPECT_EQ(Button(id).text().toStdString(), buttons[id - 105]);
}

TEST_F(MultiPlayerDialogTest, AnOrganisationShowsTheNumberOfItsSidesPlayerHoldingItAndTheRootTheCommanders)
{
    AddRecord(0, "Harding");
    AddRecord(0, "Keller", {THIRD_DIVISION});
    AddRecord(0, "Marsh <b>", {VII_CORPS, FIRST_ARMORED}, CPlayerRecord::TURN_COMPLETED);
    AddRecord(1, "Volkov", {ENEMY_BRIGADE});
    AddRecord(1, "Brandt");
    AddRecord(1, "Petrov", {}, CPlayerRecord::TURN_COMPLETED);
    m_dialog.Open();
    ASSERT_EQ(m_images.size(), 9u);
    EXPECT_EQ(Tree(0).topLevelItem(0)->icon(0).pixmap(18, 12).toImage(), Strip(1));
    struct {
        int side;
        int id;
        int image;
    } const cases[] = {
        {0, V_CORPS, 0}, {0, THIRD_DIVISION, 2}, {0, FIRST_BRIGADE, 0}, {0, EIGHTH_DIVISION, 0},
        {0, VII_CORPS, 3}, {0, FIRST_ARMORED, 3}, {1, ENEMY_BRIGADE, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Picture(c.side, c.id), Strip(c.image)) << c.id;
    EXPECT_EQ(RowTexts(List(0)), (std::vector<std::string>{"Harding", "Keller", "Marsh <b>"}));
    EXPECT_EQ(List(0).GetItemFlags(2), CPlayerRecord::TURN_COMPLETED);
    EXPECT_EQ(List(1).GetItemFlags(0), 0u);
    Tree(0).setCurrentItem(Tree(0).FindItem(Node(THIRD_DIVISION)));
    List(0).setCurrentRow(0);
    ShowAndShoot(m_dialog, "MultiDialog.png");

    // The second of three leaves: the third is the second now.
    m_players[0].Remove(m_players[0].GetHead()->next);
    CPlayerRecord left;
    left.m_organisations.Append(THIRD_DIVISION);
    m_dialog.RemovePlayer(left, 1, 0);
    EXPECT_EQ(RowTexts(List(0)), (std::vector<std::string>{"Harding", "Marsh <b>"}));
    EXPECT_EQ(Picture(0, THIRD_DIVISION), Strip(0));
    EXPECT_EQ(Picture(0, VII_CORPS), Strip(2));
    EXPECT_EQ(Picture(0, FIRST_ARMORED), Strip(2));

    // A ninth player's organisations show no image, in the tree as in the list.
    for (int i = 3; i < 8; ++i)
        AddRecord(1, "Reserve");
    m_players[1].GetHead()->value.m_organisations.Clear();
    m_players[1].GetTail()->value.m_organisations.Append(ENEMY_BRIGADE);
    m_dialog.RefreshTrees();
    m_dialog.RefreshPlayerLists();
    EXPECT_EQ(Picture(1, ENEMY_BRIGADE), Strip(8));
    const CPlayerRecord& ninth = AddRecord(1, "Ninth", {ENEMY_BRIGADE});
    // The ninth is the tail now, so the node behind it is the eighth player. He gives up the
    // brigade so that the ninth alone holds it, whose image 9 would lie past the strip's end.
    m_players[1].GetTail()->back->value.m_organisations.Clear();
    m_dialog.AddPlayer(ninth, 1);
    EXPECT_TRUE(Picture(1, ENEMY_BRIGADE).isNull());
    // Filling the tree anew must give the same result as the single update by AddPlayer.
    m_dialog.RefreshTrees();
    EXPECT_TRUE(Picture(1, ENEMY_BRIGADE).isNull());
}

TEST_F(MultiPlayerDialogTest, TheFramesCallsWaitForTheWindowButTheEnableSettersAreRemembered)
{
    // Set before there are any buttons; Open has to apply it. The call for the player, in
    // contrast, leaves no trace in the window, and Open takes him from the list.
    m_dialog.SetAssignEnabled(true);
    const CPlayerRecord& host = AddRecord(0, "Host", {V_CORPS});
    m_dialog.AddPlayer(host, 0);
    m_dialog.RefreshTrees();
    EXPECT_FALSE(m_dialog.HasWindow());
    EXPECT_EQ(List(0).count(), 0);
    EXPECT_EQ(Tree(0).topLevelItemCount(), 0);
    EXPECT_EQ(m_dialog.GetSelectedPlayer(), -1);

    m_dialog.Open();
    EXPECT_TRUE(m_dialog.HasWindow());
    EXPECT_TRUE(m_dialog.isVisible());
    EXPECT_EQ(RowTexts(List(0)), std::vector<std::string>{"Host"});
    EXPECT_EQ(Picture(0, V_CORPS), Strip(1));
    // One setter serves two buttons: 105 and 106 go with assigning, 107 and 108 with promoting.
    // The second check turns both round to show that neither setter touches the other pair.
    for (int id = 105; id <= 108; ++id)
        EXPECT_EQ(Button(id).isEnabled(), id <= 106) << id;
    m_dialog.SetPromoteEnabled(true);
    m_dialog.SetAssignEnabled(false);
    for (int id = 105; id <= 108; ++id)
        EXPECT_EQ(Button(id).isEnabled(), id >= 107) << id;

    // A copy and not a reference, because the record is still needed for RemovePlayer after its
    // entry has been taken from the list.
    const CPlayerRecord caller = AddRecord(0, "Caller", {EIGHTH_DIVISION}, CPlayerRecord::TURN_COMPLETED);
    m_dialog.AddPlayer(caller, 0);
    EXPECT_EQ(RowTexts(List(0)), (std::vector<std::string>{"Host", "Caller"}));
    // Adding a player selects his new line, and with it his side.
    EXPECT_EQ(List(0).currentRow(), 1);
    EXPECT_EQ(m_dialog.GetSelectedPlayer(), 1);
    EXPECT_EQ(m_dialog.GetSelectedSide(), 0);
    EXPECT_EQ(Picture(0, EIGHTH_DIVISION), Strip(2));
    m_dialog.ClearOrganisationImages(caller, 0);
    EXPECT_EQ(Picture(0, EIGHTH_DIVISION), Strip(0));
    // The number is that of the image itself and not a line: 5 shows image 5, though this player's
    // line would give 2.
    m_dialog.SetOrganisationImages(caller, 5, 0);
    EXPECT_EQ(Picture(0, EIGHTH_DIVISION), Strip(5));

    m_players[0].GetTail()->value.m_flags = 0;
    m_players[0].GetHead()->value.m_flags = CPlayerRecord::TURN_COMPLETED;
    // The flags were exchanged in the lists only; this call carries them into the lines without a
    // refill.
    m_dialog.RefreshCompletion();
    EXPECT_EQ(List(0).GetItemFlags(0), CPlayerRecord::TURN_COMPLETED);
    EXPECT_EQ(List(0).GetItemFlags(1), 0u);

    // Removing a line takes the selection from the list again: removing the
    // selected line leaves none.
    const CPlayerRecord third = AddRecord(0, "Third");
    m_dialog.AddPlayer(third, 0);
    m_players[0].Remove(m_players[0].GetHead()->next);
    m_dialog.RemovePlayer(caller, 1, 0);
    EXPECT_EQ(RowTexts(List(0)), (std::vector<std::string>{"Host", "Third"}));
    EXPECT_EQ(m_dialog.GetSelectedPlayer(), 1);
    m_players[0].Remove(m_players[0].GetTail());
    m_dialog.RemovePlayer(third, 1, 0);
    EXPECT_EQ(m_dialog.GetSelectedPlayer(), -1);
    EXPECT_TRUE(List(0).selectedItems().isEmpty());
    // Selecting lines from code, as adding and removing do, must not call back.
    EXPECT_TRUE(m_calls.empty());
}

TEST_F(MultiPlayerDialogTest, ButtonsAndTreeSelectionsCallBackWithTheSelectionAndClosingSelectsNothing)
{
    AddRecord(0, "Host");
    AddRecord(1, "Volkov");
    AddRecord(1, "Brandt");
    m_dialog.SetAssignEnabled(true);
    m_dialog.SetPromoteEnabled(true);
    m_dialog.Open();
    const CObNode* third = Node(THIRD_DIVISION);
    const CObNode* enemy = Node(ENEMY_BRIGADE);

    Tree(0).setCurrentItem(Tree(0).FindItem(third));
    Tree(0).setCurrentItem(Tree(0).FindItem(third)); // no change, no call
    // A line selected in a list makes no call of its own; it shows in the calls that follow, which
    // carry player 1 of side 1.
    List(1).setCurrentRow(1);
    for (int id = 105; id <= 108; ++id)
        Button(id).click();
    Tree(1).setCurrentItem(Tree(1).FindItem(enemy));
    // A tree that gets the focus announces its selection again.
    QFocusEvent focus(QEvent::FocusIn);
    // The tree's own selection has not changed, but the dialog's last one came from the other
    // tree, so the first focus event brings a call. The second finds the selection already
    // announced and brings none.
    QApplication::sendEvent(&Tree(0), &focus);
    QApplication::sendEvent(&Tree(0), &focus);
    List(0).setCurrentRow(0);
    Tree(0).setCurrentItem(Tree(0).topLevelItem(0)); // the root names no organisation
    // Closing calls back with no organisation even though the root had just cleared it, hence the
    // two equal calls at the end of the list.
    m_dialog.reject();
    EXPECT_EQ(m_calls, (std::vector<CCall>{
                           {"selection", third, -1, -1},
                           {"assign", third, 1, 1},
                           {"deassign", third, 1, 1},
                           {"promote", third, 1, 1},
                           {"switch", third, 1, 1},
                           {"selection", enemy, 1, 1},
                           {"selection", third, 1, 1},
                           {"selection", nullptr, 0, 0},
                           {"selection", nullptr, 0, 0},
                       }));
    m_calls.clear();

    Tree(0).setCurrentItem(Tree(0).FindItem(third));
    EXPECT_TRUE(m_calls.empty()); // the closed window's trees are empty
    m_dialog.Open();
    Tree(1).setCurrentItem(Tree(1).FindItem(enemy));
    m_dialog.reject();
    EXPECT_FALSE(m_dialog.HasWindow());
    EXPECT_FALSE(m_dialog.isVisible());
    EXPECT_EQ(m_calls, (std::vector<CCall>{{"selection", enemy, 0, 0}, {"selection", nullptr, 0, 0}}));
}

TEST_F(MultiPlayerDialogTest, RefillsKeepTheSelectionShownAndAShorterListSelectsNoLine)
{
    AddRecord(0, "Host");
    AddRecord(1, "Volkov");
    AddRecord(1, "Brandt");
    m_dialog.Open();
    const CObNode* eighth = Node(EIGHTH_DIVISION);
    Tree(0).setCurrentItem(Tree(0).FindItem(eighth));
    List(1).setCurrentRow(1);
    // Drops the call made by the selection above, so that the check at the end covers the refills
    // alone.
    m_calls.clear();
    m_dialog.RefreshTrees();
    m_dialog.RefreshPlayerLists();
    // The item is looked up again after the refill, as a pointer taken before it need not be valid
    // any longer.
    EXPECT_EQ(Tree(0).currentItem(), Tree(0).FindItem(eighth));
    EXPECT_EQ(Tree(1).currentItem(), nullptr);
    EXPECT_EQ(List(1).currentRow(), 1);
    EXPECT_TRUE(List(1).item(1)->isSelected());
    EXPECT_TRUE(List(0).selectedItems().isEmpty());
    EXPECT_EQ(m_dialog.GetSelectedOrganization(), eighth);

    // The selected line's player left: no other line is taken for it.
    m_players[1].Remove(m_players[1].GetTail());
    m_dialog.RefreshPlayerLists();
    EXPECT_EQ(m_dialog.GetSelectedPlayer(), -1);
    EXPECT_EQ(m_dialog.GetSelectedSide(), 1);
    EXPECT_TRUE(List(1).selectedItems().isEmpty());
    EXPECT_TRUE(m_calls.empty());
}

TEST_F(MultiPlayerDialogTest, ANewBattleClearsTheSelectedOrganisationAndFillsTheTreesAgain)
{
    m_dialog.Open();
    Tree(0).setCurrentItem(Tree(0).FindItem(Node(VII_CORPS)));
    ASSERT_EQ(m_dialog.GetSelectedOrganization(), Node(VII_CORPS));
    std::istringstream in("1 1000\nAmerican K 7 II Corps\n  Begin\n  End\n");
    // Reading replaces the order of battle, so the selection and the tree items would point to
    // nodes of the old one. ForgetOrganizations must therefore come next, before the dialog is
    // asked for anything.
    ASSERT_TRUE(m_game.m_ob.Read(in));
    m_dialog.ForgetOrganizations();
    EXPECT_EQ(m_dialog.GetSelectedOrganization(), nullptr);
    EXPECT_EQ(TreeLines(Tree(0)), (std::vector<std::string>{"Available Organizations", "  II Corps"}));
    // The refill selects nothing by itself, so the new battle starts without a current item.
    EXPECT_EQ(Tree(0).currentItem(), nullptr);
}

} // namespace
