#include "CGame.h"
#include "CHexInfoWnd.h"
#include "CMainFrame.h"
#include "CMainStatusBar.h"
#include "CMapView.h"
#include "CSelectionDialog.h"
#include "CStackListBox.h"
#include "DialogControls.h"
#include "DialogTestSupport.h"
#include "FrameTestSupport.h"
#include "GameFlags.h"
#include "ModalAnswers.h"

#include <QAction>
#include <QRadioButton>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The game's window on the shipped scenario, with the local control and
// the Alt key the test chooses.
class CCommandTestFrame : public CMainFrame {
public:
    CCommandTestFrame() : CMainFrame("Marrach.scn", START_NORMAL, false) {}
    bool IsLocalControl() override { return m_local; }
    bool IsAltHeld() const override { return m_alt; }
    void SendMineAttack(int, int) override { ++m_mineAttacks; }

    bool m_local = true;
    bool m_alt = false;
    int m_mineAttacks = 0;
};

class CommandFrameTest : public testing::Test, public CWithQtApplication {
protected:
    void SetUp() override
    {
        InitialiseGameSettings();
        m_frame = std::make_unique<CCommandTestFrame>();
        ASSERT_TRUE(m_frame->Create("Brackenridge"));
        m_frame->resize(1000, 700);
        m_frame->show();
        QApplication::processEvents();
    }

    CGame& Game() { return m_frame->GetGame(); }
    CMapView& Map() { return m_frame->GetMapView(); }
    std::string Status() { return m_frame->GetStatusBar().GetMessageText().toStdString(); }
    // No refusal shown: the status line is empty or back to the turn.
    bool Succeeded()
    {
        const std::string status = Status();
        return status.empty() || status == m_frame->GetStatusText().GetText();
    }
    std::string Battle()
    {
        std::ostringstream out;
        EXPECT_TRUE(Game().WriteBattle(out));
        return out.str();
    }
    int Selected() { return m_frame->GetInfoWindow().GetSelection().GetSelectedCount(); }
    const CStackList& Stack() { return Game().GetStackAt(m_x, m_y); }

    // The first hex of the side to move; asked for two units, the head of
    // the side's next stack joins it.
    void FindOwnStack(int units)
    {
        const int side = Game().m_turnRecord.m_side;
        std::vector<std::pair<int, int>> own;
        for (int x = 0; x < Game().m_map.GetWidth(); ++x)
            for (int y = 0; y < Game().m_map.GetHeight(); ++y)
                if (Game().GetHexSide(x, y) == side)
                    own.emplace_back(x, y);
        ASSERT_GE(own.size(), 2U);
        m_x = own[0].first;
        m_y = own[0].second;
        if (units > 1 && Stack().GetCount() < 2) {
            const CPlacedUnit unit = Game().GetStackAt(own[1].first, own[1].second).GetHead()->value;
            Game().AddUnitToHex(unit, m_x, m_y);
        }
    }
    // A click and a double click on the hex: the hot spot with all its
    // units selected.
    void SelectStack()
    {
        Map().SetMouseHex(m_x, m_y);
        Map().MoveHotSpot(m_x, m_y); // the view's own part of a click
        m_frame->OnMapClick();
        m_frame->OnMapDoubleClick();
        ASSERT_EQ(Map().GetHotSpotX(), m_x);
        ASSERT_EQ(Map().GetHotSpotY(), m_y);
        ASSERT_EQ(Selected(), Stack().GetCount());
    }
    void Run(int id)
    {
        m_frame->GetStatusBar().SetMessageText(QString());
        m_frame->SetFileChanged(false);
        m_frame->RunCommand(id);
    }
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
    std::vector<int> Facings()
    {
        std::vector<int> facings;
        for (const CStackNode* node = Stack().GetHead(); node; node = node->next)
            facings.push_back(node->value.m_facing.GetValue());
        return facings;
    }
    std::vector<int> Ids()
    {
        std::vector<int> ids;
        for (const CStackNode* node = Stack().GetHead(); node; node = node->next)
            ids.push_back(node->value.m_unit->m_id);
        return ids;
    }

    CTemporarySettings m_settings;
    CDialogAnswers m_answers;
    std::unique_ptr<CCommandTestFrame> m_frame;
    int m_x = -1;
    int m_y = -1;
};

TEST_F(CommandFrameTest, ModeCommandsChangeTheSelectedUnitsAndMarkTheBattleChanged)
{
    FindOwnStack(2);
    SelectStack();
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
    Game().SetHexFlags(m_x, m_y, HEX_MINES_3);
    Run(305);
    EXPECT_TRUE(Succeeded()) << Status();
    EXPECT_EQ(m_frame->m_mineAttacks, 1);
}

TEST_F(CommandFrameTest, TurnsAndStackMovesRotateAndReorderTheSelection)
{
    FindOwnStack(2);
    SelectStack();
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
    m_frame->SetHotSpotWithSelection(m_x, m_y, &second, 1);
    Run(301); // To Top of Stack
    EXPECT_TRUE(Succeeded()) << Status();
    EXPECT_EQ(Ids().front(), ids[1]);
    EXPECT_TRUE(m_frame->IsFileChanged());
}

TEST_F(CommandFrameTest, RemoveFromMapAsksFirstAndAnswerNoRemovesNothing)
{
    FindOwnStack(1);
    SelectStack();
    const std::string battle = Battle();
    m_answers.Answer(ANSWER_NO);
    Run(313); // X
    ASSERT_EQ(m_answers.m_messages.size(), 1U);
    const CMessageBoxRequest& question = m_answers.m_messages[0];
    EXPECT_EQ(question.text, "OK to remove selected units from map?");
    EXPECT_EQ(question.caption, "Remove Dialog");
    EXPECT_EQ(question.buttons, MESSAGE_YES_NO);
    EXPECT_EQ(question.icon, ICON_QUESTION);
    EXPECT_EQ(Battle(), battle);
    EXPECT_FALSE(m_frame->IsFileChanged());

    m_answers.Answer(ANSWER_YES);
    const int units = Stack().GetCount();
    Run(313);
    if (Status().empty()) {
        EXPECT_LT(Stack().GetCount(), units);
        EXPECT_TRUE(m_frame->IsFileChanged());
    } else {
        EXPECT_EQ(Battle(), battle) << Status();
    }
}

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
    EXPECT_TRUE(m_answers.m_messages.empty());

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
    Game().SetDamagedHexsides(m_x, m_y, CHexDirection(CHexDirection::ALL));
    const std::string battle = Battle();
    CModalAnswers dialogs;
    Run(404);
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
    Game().m_antiTankDitches.At(m_x, m_y) = side;
    const std::string battle = Battle();
    CModalAnswers dialogs;
    int offered = 0;
    dialogs.Then([&offered](QDialog& dialog) {
        for (int id = 101; id <= 106; ++id)
            if (FindControl<QRadioButton>(dialog, id)->isChecked())
                offered = id;
        dialog.reject();
    });
    Run(404);
    EXPECT_EQ(dialogs.m_captions, std::vector<std::string>{"Bridge Damage Dialog"});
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
    dialogs.Then([&marked](QDialog& dialog) {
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
            m_frame->MoveHotSpot(x, 0);
            break;
        }
    Run(1813);
    EXPECT_EQ(Status(), "Hex is empty or contains unknown units");

    // Units the computer's fog of war hides from the viewer.
    ASSERT_TRUE(StartMarrach(Game(), 0, false, true));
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
    EXPECT_EQ(dialogs.m_captions.size(), 1U);
}

} // namespace
