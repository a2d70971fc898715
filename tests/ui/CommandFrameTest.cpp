/*
 * Runs the main frame's unit commands by number on a loaded scenario and checks what they leave
 * behind: status line, changed flag, selection, stack and the battle as written out. A test
 * chooses a hex with FindOwnStack or PutStack, which set m_x and m_y, has its units selected, and
 * then calls Run. Run wipes the status text and the changed flag first, so what is read afterwards
 * belongs to that command. Comparing Battle() from before and after shows that a refusal left the
 * game alone. Answers to message boxes and dialogs are queued before Run, because the command
 * opens them while it runs.
 */
#include "CGame.h"
#include "CHexInfoWnd.h"
#include "CMainFrame.h"
#include "CMainStatusBar.h"
#include "CMapView.h"
#include "CRandom.h"
#include "CSelectionDialog.h"
#include "CStackListBox.h"
#include "DialogControls.h"
#include "DialogTestSupport.h"
#include "FrameTestSupport.h"
#include "GameFlags.h"
#include "ModalAnswers.h"
#include "PlainHex.h"
#include "display/TestSoundDevice.h"
#include "display/UnitsFixture.h"

#include <QAction>
#include <QRadioButton>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// More records of the shipped order of battle.
constexpr int kCompany = 117;         // E Company 1-15 Infantry
constexpr int kRecon = 120;           // 1-52 Cavalry
constexpr int kBridgeEngineers = 125; // 52nd Engineer AVLB Platoon

// The game's window on the shipped scenario, with the local control and
// the Alt key the test chooses.
class CCommandTestFrame : public CMainFrame {
public:
    CCommandTestFrame() : CMainFrame("Marrach.scn", START_NORMAL, false) {}
    bool IsLocalControl() override { return m_local; }
    bool IsAltHeld() const override { return m_alt; }
    // Counts the call and does not pass it to the base class, so a mine attack has no further
    // effect here.
    void SendMineAttack(int, int) override { ++m_mineAttacks; }
    // Adds up over calls: lists of 3 and 4 hexes give 7. A test can therefore ask for at least one
    // hex without knowing how many lists were sent.
    void SendHexListStates(const CHexList& hexes) override { m_sentHexes += hexes.GetCount(); }

    // Cleared by the remote control test after its stack is selected, so the setting-up still runs
    // under local control.
    bool m_local = true;
    bool m_alt = false;
    int m_mineAttacks = 0;
    int m_sentHexes = 0;
};

class CommandFrameTest : public testing::Test, public CWithQtApplication {
protected:
    void SetUp() override
    {
        // Comes before the frame is constructed, so that whatever the constructor reads of the
        // settings is already initialised.
        InitialiseGameSettings();
        m_frame = std::make_unique<CCommandTestFrame>();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use m_frame
        // without checking it again.
        ASSERT_TRUE(m_frame->Create("Brackenridge"));
        m_frame->resize(1000, 700);
        m_frame->show();
        // Lets the events of resizing and showing be handled now, not in the middle of a test.
        QApplication::processEvents();
    }

    CGame& Game() { return m_frame->GetGame(); }
    CMapView& Map() { return m_frame->GetMapView(); }
    std::string Status() { return m_frame->GetStatusBar().GetMessageText().toStdString(); }
    // No refusal shown: the status line is empty or back to the turn.
    bool Succeeded()
    {
        // Run empties the line, so a command that writes nothing leaves it empty, and one that
        // refreshes the status bar leaves the frame's own text. Any other text counts as a
        // refusal.
        const std::string status = Status();
        return status.empty() || status == m_frame->GetStatusText().GetText();
    }
    // The whole battle in its written form, for comparing as one string. A change shows up when it
    // reaches that form; the selection and the changed flag are checked separately by the tests.
    std::string Battle()
    {
        std::ostringstream out;
        EXPECT_TRUE(Game().WriteBattle(out));
        return out.str();
    }
    int Selected() { return m_frame->GetInfoWindow().GetSelection().GetSelectedCount(); }
    // Looked up again at each call, so after a command it gives the hex as the command left it.
    // m_x and m_y must have been set first.
    const CStackList& Stack() { return Game().GetStackAt(m_x, m_y); }

    // The first hex of the side to move; asked for two units, the head of
    // the side's next stack joins it.
    void FindOwnStack(int units)
    {
        const int side = Game().m_turnRecord.m_side;
        // Filled column by column, so own[0] has the lowest x and, within that column, the lowest
        // y.
        std::vector<std::pair<int, int>> own;
        for (int x = 0; x < Game().m_map.GetWidth(); ++x)
            for (int y = 0; y < Game().m_map.GetHeight(); ++y)
                if (Game().GetHexSide(x, y) == side)
                    own.emplace_back(x, y);
        // Two hexes are required even when one unit is asked for, because own[1] is read below.
        ASSERT_GE(own.size(), 2U);
        m_x = own[0].first;
        m_y = own[0].second;
        if (units > 1 && Stack().GetCount() < 2) {
            // Copied by value, and its own hex is not touched here, so this adds an entry and does
            // not move one. A first stack of 1 grows to 2; one that already has 2 skips the
            // branch.
            const CPlacedUnit unit = Game().GetStackAt(own[1].first, own[1].second).GetHead()->value;
            Game().AddUnitToHex(unit, m_x, m_y);
        }
    }
    // A click and a double click on the hex: the hot spot with all its
    // units selected.
    void SelectStack()
    {
        // No mouse event is sent. The hex under the mouse is set by hand, and then the frame's two
        // handlers run in the order in which a real double click would bring them.
        Map().SetMouseHex(m_x, m_y);
        Map().MoveHotSpot(m_x, m_y); // the view's own part of a click
        m_frame->OnMapClick();
        m_frame->OnMapDoubleClick();
        ASSERT_EQ(Map().GetHotSpotX(), m_x);
        ASSERT_EQ(Map().GetHotSpotY(), m_y);
        // With the full selection confirmed here, a different count later in a test is the
        // command's doing.
        ASSERT_EQ(Selected(), Stack().GetCount());
    }
    // The records below are American.
    void NatoToMove() { Game().m_turnRecord.m_side = 0; }
    // The hex holding only copies of these records, in order, selected by
    // a click and a double click.
    void PutStack(int x, int y, std::initializer_list<int> ids)
    {
        // Set before anything else, since SelectStack and Stack() work on these two members.
        m_x = x;
        m_y = y;
        // Removes whatever stood there, so the indices a test uses follow from the order of ids
        // alone. Each id must name a unit record, as the result of FindById is used unchecked.
        Game().GetStackAt(x, y).Clear();
        for (int id : ids)
            Game().AddUnitToHex(CPlacedUnit::FromUnit(Game().m_ob.FindById(id)->AsUnit()), x, y);
        m_frame->MoveHotSpot(x, y); // the hex information window lists the new stack
        SelectStack();
    }
    void PutStack(CHexPair hex, std::initializer_list<int> ids) { PutStack(hex.GetX(), hex.GetY(), ids); }
    // An empty plain hex among empty plain neighbours, the hex two rows
    // below it empty too.
    CHexPair FindPlainHex()
    {
        const CHexMap& map = Game().m_map;
        auto empty = [this](int x, int y) { return Game().GetStackAt(x, y).IsEmpty(); };
        // The margins keep the hex and the row two below it on the map. With a height of 20, y
        // runs from 2 to 16, and y + 2 reaches 18 where the last row is 19.
        for (int x = 2; x < map.GetWidth() - 2; ++x)
            for (int y = 2; y < map.GetHeight() - 3; ++y) {
                // The hex two rows down is where the deception test puts its unit.
                bool plain = IsPlainHex(map, x, y) && empty(x, y) && empty(x, y + 2);
                // Having plain in the condition ends the walk at the first unsuitable neighbour,
                // and the search goes on with the next hex.
                for (CHexDirection d = CHexDirection::UP; d.IsValid() && plain; d.Next()) {
                    int nx = 0;
                    int ny = 0;
                    // A side without a neighbour on the map disqualifies the hex too. nx and ny
                    // are used after GetNeighbour has returned true, never before.
                    plain = map.GetNeighbour(d, x, y, nx, ny) && IsPlainHex(map, nx, ny) && empty(nx, ny);
                }
                if (plain)
                    return CHexPair(x, y);
            }
        // The ASSERT macros need a function returning void, so the failure is recorded here and
        // the first hex of the search is returned.
        ADD_FAILURE() << "no plain hex";
        return CHexPair(2, 2);
    }
    std::vector<int> SelectedIndices()
    {
        int indices[CHexInfoWnd::MAX_SELECTION];
        const int count =
            m_frame->GetInfoWindow().GetSelection().GetSelectedItems(indices, CHexInfoWnd::MAX_SELECTION);
        // Copies the filled part of the buffer: with count 2, indices[0] and indices[1].
        return std::vector<int>(indices, indices + count);
    }
    void Run(int id)
    {
        // Without these two resets, a text or flag left by an earlier command or by the setting-up
        // could pass for the result of this one.
        m_frame->GetStatusBar().SetMessageText(QString());
        m_frame->SetFileChanged(false);
        m_frame->RunCommand(id);
    }
    // True for an empty stack, as NoneHas is. For a stack where some units have the status and
    // others do not, both return false, so one is not the opposite of the other.
    bool AllHave(unsigned status)
    {
        for (const CStackNode* node = Stack().GetHead(); node; node = node->next)
            if (!node->value.HasStatus(status))
                return false;
        return true;
    }
    bool NoneHas(unsigned status)
    {
        for (const CStackNode* node = Stack().GetHead(); node; node = node->next)
            if (node->value.HasStatus(status))
                return false;
        return true;
    }
    // Facings from head to tail. Two results can be compared index by index as long as the order
    // of the stack has not changed in between.
    std::vector<int> Facings()
    {
        std::vector<int> facings;
        for (const CStackNode* node = Stack().GetHead(); node; node = node->next)
            facings.push_back(node->value.m_facing.GetValue());
        return facings;
    }
    // The record numbers from head to tail. Copies of one record repeat its number, so they cannot
    // be told apart by it.
    std::vector<int> Ids()
    {
        std::vector<int> ids;
        for (const CStackNode* node = Stack().GetHead(); node; node = node->next)
            ids.push_back(node->value.m_unit->m_id);
        return ids;
    }

    CTemporarySettings m_settings;
    CDialogAnswers m_answers;
    CTestSoundDeviceScope m_device;
    // Declared after the settings, answers and sound device, so it is destroyed before them and
    // they outlive the window.
    std::unique_ptr<CCommandTestFrame> m_frame;
    int m_x = -1;
    int m_y = -1;
};

TEST_F(CommandFrameTest, ModeCommandsChangeTheSelectedUnitsAndMarkTheBattleChanged)
{
    FindOwnStack(2);
    SelectStack();
    // False also when the units differ. The first command is then expected to give the mode to all
    // of them, and the second to take it from all of them.
    const bool before = AllHave(TRAVEL_MODE);
    Run(305); // T
    EXPECT_TRUE(Succeeded()) << Status();
    EXPECT_TRUE(before ? NoneHas(TRAVEL_MODE) : AllHave(TRAVEL_MODE));
    EXPECT_TRUE(m_frame->IsFileChanged());
    EXPECT_EQ(Map().GetHotSpotX(), m_x);
    EXPECT_EQ(Map().GetHotSpotY(), m_y);
    Run(305);
    EXPECT_TRUE(Succeeded()) << Status();
    EXPECT_TRUE(before ? AllHave(TRAVEL_MODE) : NoneHas(TRAVEL_MODE));

    // A refusal of the rules changes nothing.
    const std::string battle = Battle();
    // The two mode changes above are what make the units count as having moved, so this refusal
    // has to be tested after them.
    Run(308); // D
    EXPECT_EQ(Status(), "Units which have moved or fired cannot initiate Digging-In");
    EXPECT_EQ(Battle(), battle);
    EXPECT_FALSE(m_frame->IsFileChanged());
    EXPECT_EQ(Selected(), Stack().GetCount());
}

TEST_F(CommandFrameTest, AModeChangeInAMinedHexSetsOffTheMines)
{
    FindOwnStack(1);
    SelectStack();
    Run(305);
    EXPECT_EQ(m_frame->m_mineAttacks, 0);
    // The same command runs before and after this line, so the mines are what the two runs differ
    // in and the count going from 0 to 1 is due to them.
    Game().SetHexFlags(m_x, m_y, HEX_MINES_3);
    Run(305);
    EXPECT_TRUE(Succeeded()) << Status();
    EXPECT_EQ(m_frame->m_mineAttacks, 1);
}

TEST_F(CommandFrameTest, TurnsAndStackMovesRotateAndReorderTheSelection)
{
    FindOwnStack(2);
    SelectStack();
    // Kept from before the turn: the right turn is checked as one step clockwise for each unit,
    // and the left turn must bring back exactly these values.
    const std::vector<int> facings = Facings();
    Run(303); // R
    EXPECT_TRUE(Succeeded()) << Status();
    EXPECT_TRUE(m_frame->IsFileChanged());
    for (std::size_t i = 0; i < facings.size(); ++i)
        EXPECT_EQ(Facings()[i], CHexDirection(facings[i]).Clockwise().GetValue()) << i;
    Run(304); // L
    EXPECT_EQ(Facings(), facings);

    const std::vector<int> ids = Ids();
    const int second = 1;
    // The address of a single int serves as an array of one index. Positions count from 0, so this
    // selects the second unit alone, and the move must bring ids[1] to the head.
    m_frame->SetHotSpotWithSelection(m_x, m_y, &second, 1);
    Run(301); // To Top of Stack
    EXPECT_TRUE(Succeeded()) << Status();
    EXPECT_EQ(Ids().front(), ids[1]);
    EXPECT_TRUE(m_frame->IsFileChanged());
}

TEST_F(CommandFrameTest, RemoveFromMapAsksFirstAndTakesTheStackOffOnlyFromAnExitHex)
{
    FindOwnStack(1);
    SelectStack();
    const std::string battle = Battle();
    // Queued before Run, since the question is asked and answered inside the command.
    m_answers.Answer(ANSWER_NO);
    Run(313); // X
    ASSERT_EQ(m_answers.m_messages.size(), 1U);
    // Refers into the answers' message list, so it is read before the next command, which may add
    // to that list.
    const CMessageBoxRequest& question = m_answers.m_messages[0];
    EXPECT_EQ(question.text, "OK to remove selected units from map?");
    EXPECT_EQ(question.caption, "Remove Dialog");
    EXPECT_EQ(question.buttons, MESSAGE_YES_NO);
    EXPECT_EQ(question.icon, ICON_QUESTION);
    EXPECT_EQ(Battle(), battle);
    EXPECT_FALSE(m_frame->IsFileChanged());

    // Yes: refused away from an exit hex, the stack taken off on one.
    NatoToMove();
    // The units stay the same for the next two runs; the hex is made an exit hex in between, which
    // separates the refusal from the success.
    PutStack(FindPlainHex(), {kTanks, kTanks2});
    ASSERT_FALSE(Game().IsValidExitHex(m_x, m_y));
    const std::string placed = Battle();
    m_answers.Answer(ANSWER_YES);
    Run(313);
    EXPECT_EQ(Status(), "Units are not on a valid exit hex");
    EXPECT_EQ(Battle(), placed);
    EXPECT_FALSE(m_frame->IsFileChanged());
    CObjective& exit = Game().m_objectives.At(m_x, m_y);
    // These two values make the hex an exit for the side to move, as the assertion below confirms
    // before the command is tried again.
    exit.m_value = -1;
    exit.m_owner = NATIONALITY_AMERICAN;
    ASSERT_TRUE(Game().IsValidExitHex(m_x, m_y));
    m_answers.Answer(ANSWER_YES);
    Run(313);
    EXPECT_TRUE(Succeeded()) << Status();
    EXPECT_TRUE(Stack().IsEmpty());
    EXPECT_TRUE(m_frame->IsFileChanged());
    // The hot spot stays on the hex although its stack is gone.
    EXPECT_EQ(Map().GetHotSpotX(), m_x);
    EXPECT_EQ(Map().GetHotSpotY(), m_y);
    // One question for each of the three runs: the No, the refused Yes and the Yes that worked.
    // The question thus comes before the check for an exit hex.
    EXPECT_EQ(m_answers.m_messages.size(), 3U);
}

// Goes through 20 commands with the same units selected. Each must set its own text and leave the
// changed flag clear; the battle is compared once at the end, so a difference there does not tell
// which command made it.
TEST_F(CommandFrameTest, UnderRemoteControlEveryCommandRefusesWithItsOwnTextAndChangesNothing)
{
    FindOwnStack(1);
    SelectStack();
    m_frame->m_local = false;
    const std::string battle = Battle();
    struct Row {
        int id;
        const char* text;
    } const rows[] = {
        {301, "Cannot change units while under Remote Control"},
        {302, "Cannot change units while under Remote Control"},
        {303, "Cannot move units while under Remote Control"},
        {304, "Cannot move units while under Remote Control"},
        {305, "Cannot change Travel or Rail Mode while under Remote Control"},
        {306, "Cannot change Travel or Rail Mode while under Remote Control"},
        {307, "Cannot buy bullet under Remote Control"},
        {308, "Cannot toggle digging-in while under Remote Control"},
        {309, "Cannot damage rail while under Remote Control"},
        {310, "Cannot Combine/Breakdown while under Remote Control"},
        {311, "Optional Rule Recon Spotting not enabled"},
        {312, "Cannot change to On-Foot while under Remote Control"},
        {313, "May not remove units under Remote Control"},
        {401, "Cannot change bridge operations under Remote Control"},
        {402, "Cannot perform minefield or rubble operations while under Remote Control"},
        {403, "Cannot perform minefield or rubble operations while under Remote Control"},
        {404, "Cannot damage bridge or AT ditch while under Remote Control"},
        {1807, "Cannot move units while under Remote Control"},
        {1808, "Cannot move units while under Remote Control"},
        {1813, "Selection Dialog is not available under Remote Control"},
    };
    for (const Row& row : rows) {
        Run(row.id);
        EXPECT_EQ(Status(), row.text) << row.id;
        EXPECT_FALSE(m_frame->IsFileChanged()) << row.id;
    }
    EXPECT_EQ(Battle(), battle);
    // Command 313 asks a question under local control, so an empty list shows that remote control
    // is checked before the question.
    EXPECT_TRUE(m_answers.m_messages.empty());

    // In the table 311 names the missing optional rule, not remote control, because the rule is
    // checked first. With the rule on, the same command reaches the check for control.
    Game().m_optionalRules |= RULE_RECON_SPOTTING;
    Run(311);
    EXPECT_EQ(Status(), "Cannot perform Recon Spotting while under Remote Control");
}

TEST_F(CommandFrameTest, DamagingRefusesBeforeTheDialogWhenNoHexsideIsATarget)
{
    FindOwnStack(1);
    SelectStack();
    // A ditch already damaged is no target either.
    Game().m_antiTankDitches.At(m_x, m_y) = CHexDirection(CHexDirection::ALL);
    // Ditches lie on all hexsides, so the refusal comes from the damage marks and not from a lack
    // of ditches.
    Game().SetDamagedHexsides(m_x, m_y, CHexDirection(CHexDirection::ALL));
    const std::string battle = Battle();
    CModalAnswers dialogs;
    Run(404);
    // A dialog opened through a posted event would appear here, before the captions are found
    // empty.
    QApplication::processEvents();
    EXPECT_EQ(Status(), "No valid bridge or AT ditch exists adjacent to current Hot Spot hex");
    EXPECT_TRUE(dialogs.m_captions.empty());
    EXPECT_EQ(Battle(), battle);
    EXPECT_FALSE(m_frame->IsFileChanged());
}

TEST_F(CommandFrameTest, DamagingAnUndamagedDitchOffersItsHexsideAndCancelChangesNothing)
{
    FindOwnStack(1);
    SelectStack();
    Game().m_damagedHexsides.At(m_x, m_y).Clear();
    CHexDirection side = CHexDirection::NONE;
    // Looks for the first side that leads to a hex on the map, with no intact bridge across it and
    // no wired bridge in the neighbour, so that the ditch placed there is what makes this side a
    // target.
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        int nx = 0;
        int ny = 0;
        if (Game().m_map.GetNeighbour(d, m_x, m_y, nx, ny) && !Game().HasIntactBridge(m_x, m_y, nx, ny) &&
            !(Game().GetHexFlags(nx, ny) & HEX_BRIDGE_WIRED)) {
            side = d;
            break;
        }
    }
    ASSERT_TRUE(side.IsValid());
    // Replaces whatever ditches the hex had, leaving one side to be offered.
    Game().m_antiTankDitches.At(m_x, m_y) = side;
    const std::string battle = Battle();
    CModalAnswers dialogs;
    int offered = 0;
    // Runs while command 404 has its dialog open. It notes which of the six side buttons is
    // checked and then cancels; offered stays 0 if none is.
    dialogs.Then([&offered](QDialog& dialog) {
        for (int id = 101; id <= 106; ++id)
            if (FindControl<QRadioButton>(dialog, id)->isChecked())
                offered = id;
        dialog.reject();
    });
    Run(404);
    EXPECT_EQ(dialogs.m_captions, std::vector<std::string>{"Bridge Damage Dialog"});
    // The buttons number the sides from 101, so a direction with index 2 is button 103.
    EXPECT_EQ(offered, 101 + DirectionIndex(side));
    EXPECT_TRUE(Succeeded()) << Status();
    EXPECT_EQ(Battle(), battle);
    EXPECT_FALSE(m_frame->IsFileChanged());
}

TEST_F(CommandFrameTest, SelectionDialogNarrowsTheSelectionAndRefusesAHiddenHex)
{
    FindOwnStack(2);
    SelectStack();
    CModalAnswers dialogs;
    std::vector<int> marked;
    // Called with the dialog open: first it notes which entries are already marked, which must be
    // the whole selection, and then it leaves entry 1 alone marked and accepts.
    dialogs.Then([&marked](QDialog& dialog) {
        // Holds as long as the first dialog to open is the selection dialog. The caption is
        // checked after the command has returned.
        auto& selection = static_cast<CSelectionDialog&>(dialog);
        for (int i = 0; i < selection.GetList().count(); ++i)
            if (selection.GetList().item(i)->isSelected())
                marked.push_back(i);
        selection.GetList().clearSelection();
        selection.GetList().item(1)->setSelected(true);
        dialog.accept();
    });
    const std::string battle = Battle();
    Run(1813); // Space
    EXPECT_EQ(dialogs.m_captions, std::vector<std::string>{"Selection Dialog"});
    EXPECT_EQ(static_cast<int>(marked.size()), Stack().GetCount());
    EXPECT_EQ(Selected(), 1);
    EXPECT_TRUE(m_frame->GetInfoWindow().GetSelection().IsSelected(1));
    EXPECT_EQ(Battle(), battle);
    EXPECT_FALSE(m_frame->IsFileChanged());

    // An empty hex.
    for (int x = 0; x < Game().m_map.GetWidth(); ++x)
        if (Game().GetStackAt(x, 0).IsEmpty()) {
            // Moves the hot spot but not m_x and m_y, so from here on Stack() no longer gives the
            // hot spot's hex.
            m_frame->MoveHotSpot(x, 0);
            break;
        }
    Run(1813);
    EXPECT_EQ(Status(), "Hex is empty or contains unknown units");

    // Units the computer's fog of war hides from the viewer.
    ASSERT_TRUE(StartMarrach(Game(), 0, false, true));
    // A hidden hex is one whose stack holds units while IsHexOccupied returns false. The search
    // stops at the first, and the test fails if the restarted game has none.
    bool hidden = false;
    for (int x = 0; x < Game().m_map.GetWidth() && !hidden; ++x)
        for (int y = 0; y < Game().m_map.GetHeight() && !hidden; ++y)
            if (!Game().GetStackAt(x, y).IsEmpty() && !Game().IsHexOccupied(x, y)) {
                m_frame->MoveHotSpot(x, y);
                hidden = true;
            }
    ASSERT_TRUE(hidden);
    Run(1813);
    EXPECT_EQ(Status(), "Hex is empty or contains unknown units");
    QApplication::processEvents();
    // Still the one dialog from the start of the test: neither refusal opened another.
    EXPECT_EQ(dialogs.m_captions.size(), 1U);
}

TEST_F(CommandFrameTest, ForwardAndBackwardPlaceTheSelectionTowardsItsFacingOrAway)
{
    NatoToMove();
    FindOwnStack(1);
    PutStack(m_x, m_y, {kTanks});
    // A reference to the entry in the stack itself, so m_place can be set before and read after
    // each command. It depends on the commands leaving that entry in the list.
    CPlacedUnit& unit = Game().GetStackAt(m_x, m_y).GetHead()->value;
    const CHexDirection facing = unit.m_facing;
    struct Row {
        int id;
        CHexDirection place;
    } const rows[] = {{1807, facing}, {1808, facing.Opposite()}};
    for (const Row& row : rows) {
        // Two steps round from the facing is neither the facing nor its opposite, which is three
        // steps away, so both commands have to change the place to pass.
        unit.m_place = facing.Rotate(2);
        Run(row.id); // F, B
        EXPECT_TRUE(Succeeded()) << Status();
        EXPECT_EQ(unit.m_place.GetValue(), row.place.GetValue()) << row.id;
        EXPECT_TRUE(m_frame->IsFileChanged()) << row.id;
        EXPECT_EQ(Map().GetHotSpotX(), m_x);
        EXPECT_EQ(Map().GetHotSpotY(), m_y);
        EXPECT_EQ(Selected(), 1) << row.id;
    }
}

TEST_F(CommandFrameTest, CombineMergesTheSelectedCompaniesAndWithAltEveryTwinInTheHex)
{
    NatoToMove();
    FindOwnStack(1);
    // Entries 0 and 1 are the companies and entry 2 the tanks; the index arrays below depend on
    // this order.
    PutStack(m_x, m_y, {kCompany, kCompany, kTanks});
    const int strength = Stack().GetHead()->value.m_strength;
    const int companies[] = {0, 1};
    m_frame->SetHotSpotWithSelection(m_x, m_y, companies, 2);
    Run(310);
    EXPECT_TRUE(Succeeded()) << Status();
    ASSERT_EQ(Stack().GetCount(), 2);
    EXPECT_EQ(Stack().GetHead()->value.m_strength, 2 * strength);
    EXPECT_TRUE(Stack().GetHead()->value.HasStatus(COMBINED));
    // The selection follows the merge: entries 0 and 1 have become entry 0, and the next run of
    // 310 acts on it without a new selection.
    EXPECT_EQ(SelectedIndices(), std::vector<int>{0});
    EXPECT_TRUE(m_frame->IsFileChanged());
    EXPECT_EQ(Map().GetHotSpotX(), m_x);
    EXPECT_EQ(Map().GetHotSpotY(), m_y);

    // The combined unit alone breaks down again.
    Run(310);
    EXPECT_TRUE(Succeeded()) << Status();
    EXPECT_EQ(Stack().GetCount(), 3);
    EXPECT_EQ(Stack().GetHead()->value.m_strength, strength);
    EXPECT_FALSE(Stack().GetHead()->value.HasStatus(COMBINED));

    // A company with the tanks is refused.
    const int mixed[] = {1, 2};
    m_frame->SetHotSpotWithSelection(m_x, m_y, mixed, 2);
    const std::string battle = Battle();
    Run(310);
    EXPECT_EQ(Status(), "Units cannot be combined");
    EXPECT_EQ(Battle(), battle);
    EXPECT_FALSE(m_frame->IsFileChanged());

    // With Alt the three companies above the selected tanks merge, and the
    // tanks' old place lies past the stack: the hex's list is made afresh
    // with nothing selected.
    PutStack(m_x, m_y, {kCompany, kCompany, kCompany, kTanks});
    const int tanks = 3;
    m_frame->SetHotSpotWithSelection(m_x, m_y, &tanks, 1);
    // Set just before this run, so the earlier runs of 310 were limited to the selected units.
    m_frame->m_alt = true;
    Run(310);
    EXPECT_TRUE(Succeeded()) << Status();
    ASSERT_EQ(Stack().GetCount(), 2);
    EXPECT_EQ(Stack().GetHead()->value.m_strength, 3 * strength);
    EXPECT_TRUE(SelectedIndices().empty());
    // Counts the entries in the list, not the selected ones. Four units have become two, so the
    // valid places are 0 and 1 and the old index 3 names none.
    EXPECT_EQ(m_frame->GetInfoWindow().GetSelection().GetCount(), 2);
    EXPECT_TRUE(m_frame->IsFileChanged());
}

TEST_F(CommandFrameTest, RailModeNeedsARailLineAndPutsTheSelectionOnTheTrain)
{
    NatoToMove();
    // Set by hand, so that the result does not hang on the capacity the scenario gives this side.
    Game().m_parameters.m_railCapacity[Game().m_turnRecord.m_side] = 10;
    bool found = false;
    for (int x = 0; x < Game().m_map.GetWidth() && !found; ++x)
        for (int y = 0; y < Game().m_map.GetHeight() && !found; ++y)
            if (Game().GetStackAt(x, y).IsEmpty() && Game().HasRailLine(x, y)) {
                PutStack(x, y, {kTanks, kTanks2});
                found = true;
            }
    ASSERT_TRUE(found);
    Run(306); // Rail Mode
    EXPECT_TRUE(Succeeded()) << Status();
    EXPECT_TRUE(AllHave(RAIL_MODE));
    EXPECT_TRUE(AllHave(TRAVEL_MODE));
    EXPECT_TRUE(m_frame->IsFileChanged());
    EXPECT_EQ(Map().GetHotSpotX(), m_x);
    EXPECT_EQ(Map().GetHotSpotY(), m_y);
    EXPECT_EQ(Selected(), 2);

    struct Row {
        bool railLine;
        const char* refusal;
    } const rows[] = {
        {true, "Movement allowance exceeded"}, // the change spent their points
        {false, "Can only change to Rail Mode in hex containing valid rail line"},
    };
    // The order of the rows matters: the first uses the units that have just changed to Rail Mode,
    // and the second puts fresh tanks on a plain hex.
    for (const Row& row : rows) {
        if (!row.railLine)
            PutStack(FindPlainHex(), {kTanks});
        // Taken after PutStack, which changes the battle itself.
        const std::string battle = Battle();
        Run(306);
        EXPECT_EQ(Status(), row.refusal);
        EXPECT_EQ(Battle(), battle);
        EXPECT_FALSE(m_frame->IsFileChanged());
    }
}

TEST_F(CommandFrameTest, ReconSpottingWithTheRuleOnSpotsTheEnemyNextDoor)
{
    NatoToMove();
    Game().m_optionalRules |= RULE_RECON_SPOTTING;
    // Searched for once and reused: with units on it the hex no longer counts as empty, so a
    // second search would pass it over.
    const CHexPair hex = FindPlainHex();
    PutStack(hex, {kTanks});
    Run(311);
    EXPECT_EQ(Status(), "Selected unit is not a Recon unit");
    EXPECT_FALSE(m_frame->IsFileChanged());

    PutStack(hex, {kRecon});
    CPlacedUnit& recon = Game().GetStackAt(m_x, m_y).GetHead()->value;
    recon.m_strength = 5000; // sure to see
    int ex = 0;
    int ey = 0;
    // FindPlainHex has made sure that this neighbour is on the map and empty, so the enemy will
    // stand there alone.
    ASSERT_TRUE(Game().m_map.GetNeighbour(CHexDirection::UP, m_x, m_y, ex, ey));
    Game().AddUnitToHex(CPlacedUnit::FromUnit(Game().m_ob.FindById(kRussianTanks)->AsUnit()), ex, ey);
    // Refers to the game's own entry for the side to move. It is set to unseen before the command
    // and shows the new level after it.
    int& level = Game().m_spotLevels[Game().m_turnRecord.m_side].At(ex, ey);
    level = SPOT_UNSEEN;
    // Fixes the sequence of random numbers, so a spotting roll comes out the same on each run.
    SetRandomSeed(1);
    Run(311);
    EXPECT_TRUE(Succeeded()) << Status();
    EXPECT_NE(level, SPOT_UNSEEN);
    EXPECT_GT(recon.m_movementUsed, 0);
    EXPECT_GE(m_frame->m_sentHexes, 1);
    EXPECT_TRUE(m_frame->IsFileChanged());
    EXPECT_EQ(Map().GetHotSpotX(), m_x);
    EXPECT_EQ(Map().GetHotSpotY(), m_y);
}

TEST_F(CommandFrameTest, BridgeOperationsBesideARiverOfferOnlyItsRiverSides)
{
    NatoToMove();
    Game().m_parameters.m_pontoonValue[Game().m_turnRecord.m_side] = 0;
    const CHexPair hex = FindPlainHex();
    for (CHexDirection d : {CHexDirection(CHexDirection::UP_RIGHT), CHexDirection(CHexDirection::DOWN)}) {
        int nx = 0;
        int ny = 0;
        ASSERT_TRUE(Game().m_map.GetNeighbour(d, hex.GetX(), hex.GetY(), nx, ny));
        CHexMap::SetHexside(Game().m_map.GetCell(hex.GetX(), hex.GetY()), d, HEXSIDE_RIVER);
        // Two cells record the same hexside, each from its own side. The river is therefore
        // written a second time, under the opposite direction, so that the two hexes agree.
        CHexMap::SetHexside(Game().m_map.GetCell(nx, ny), d.Opposite(), HEXSIDE_RIVER);
    }
    PutStack(hex, {kBridgeEngineers});
    CModalAnswers dialogs;
    std::vector<int> enabled;
    int checked = 0;
    // Notes the enabled and the checked buttons and accepts without touching one, so the command
    // goes on with the side the dialog had preselected.
    dialogs.Then([&](QDialog& dialog) {
        for (int id = 101; id <= 106; ++id) {
            const auto* button = FindControl<QRadioButton>(dialog, id);
            if (button->isEnabled())
                enabled.push_back(id);
            if (button->isChecked())
                checked = id;
        }
        dialog.accept();
    });
    Run(401);
    EXPECT_EQ(dialogs.m_captions, std::vector<std::string>{"Bridge Build Dialog"});
    const int upRight = 101 + DirectionIndex(CHexDirection(CHexDirection::UP_RIGHT));
    // The buttons are visited by rising number, so the list has to name the up-right side before
    // the one below.
    EXPECT_EQ(enabled, (std::vector<int>{upRight, 101 + DirectionIndex(CHexDirection(CHexDirection::DOWN))}));
    EXPECT_EQ(checked, upRight);
    EXPECT_TRUE(Succeeded()) << Status();
    const CPlacedUnit& engineers = Stack().GetHead()->value;
    EXPECT_TRUE(engineers.HasStatus(BUILDING_BRIDGE));
    // The facing gives the side being bridged: it is the preselected one.
    EXPECT_EQ(engineers.m_facing.GetValue(), CHexDirection::UP_RIGHT);
    EXPECT_TRUE(m_frame->IsFileChanged());
    EXPECT_EQ(Selected(), 1);
}

TEST_F(CommandFrameTest, DamagingADitchBlowsItUpUnlessADeceptionUnitFoilsTheEngineers)
{
    NatoToMove();
    const int enemy = OtherSide(Game().m_turnRecord.m_side);
    // Keeps reaction fire from playing a part in the result.
    Game().m_reactionFireFactor = 0;
    // The deception unit stands two rows below the engineers, inside this range of 3.
    Game().m_parameters.m_deceptionRange[enemy] = 3;
    const CHexPair hex = FindPlainHex();
    // Both passes use the same hex, so stack, ditch, damage and deception units are set afresh at
    // the start of each. Otherwise the side blown up in the first pass would no longer be a target
    // in the second.
    for (bool deceived : {false, true}) {
        PutStack(hex, {kEngineers});
        Game().m_antiTankDitches.At(m_x, m_y) = CHexDirection(CHexDirection::UP);
        Game().m_damagedHexsides.At(m_x, m_y).Clear();
        Game().m_deceptionUnits.At(m_x, m_y + 2).Clear();
        if (deceived)
            Game().m_deceptionUnits.At(m_x, m_y + 2)
                .Append(CPlacedUnit::FromUnit(Game().m_ob.FindById(kRussianTanks)->AsUnit()));
        Game().m_parameters.m_deceptionDamage[enemy] = deceived ? 100 : 0;
        SetRandomSeed(3);
        // The device goes on counting through the test, so the explosion is measured against this
        // value: from 4 it must go to 5, or stay at 4 when the attempt fails.
        const std::size_t sounds = m_device.OutputCount();
        m_answers.m_messages.clear();
        CModalAnswers dialogs;
        dialogs.ThenAccept();
        Run(404);
        EXPECT_EQ(dialogs.m_captions, std::vector<std::string>{"Bridge Damage Dialog"}) << deceived;
        EXPECT_TRUE(Succeeded()) << Status();
        // Holds in both passes: an attempt that is foiled still counts as a change to the battle.
        EXPECT_TRUE(m_frame->IsFileChanged()) << deceived;
        const CHexDirection damaged = Game().m_damagedHexsides.At(m_x, m_y);
        if (deceived) {
            ASSERT_EQ(m_answers.m_messages.size(), 1U);
            EXPECT_EQ(m_answers.m_messages[0].caption, "Damage Attempt");
            EXPECT_EQ(m_answers.m_messages[0].text, "*** Bridge damage fails because of Deception Unit ***");
            EXPECT_TRUE(damaged.IsEmpty());
            EXPECT_EQ(m_device.OutputCount(), sounds); // nothing explodes
        } else {
            EXPECT_TRUE(m_answers.m_messages.empty());
            EXPECT_EQ(damaged.GetValue(), CHexDirection::UP); // across the chosen side
            EXPECT_EQ(m_device.OutputCount(), sounds + 1);
        }
    }
}

} // namespace
