/*
 * Plays the assault commands of a main frame on a cleared board, from choosing a target to
 * resolving the assault. The fixture starts the frame, empties the stacks and finds three hexes A,
 * D and E; a test places units there, selects attackers in A and sends a command number or a mouse
 * event. Results are read from the game, the status line and m_log, where the position of an entry
 * tells when it came. An assault needs its steps in order: a defending hex, then committed
 * attackers, then the resolve command.
 */
#include "CGame.h"
#include "CHexInfoWnd.h"
#include "CMainFrame.h"
#include "CMainStatusBar.h"
#include "CMapView.h"
#include "CObUnit.h"
#include "CRandom.h"
#include "CReportDialog.h"
#include "FrameTestSupport.h"
#include "GameStartup.h"
#include "MessageBox.h"
#include "PlainHex.h"
#include "QtTestApplication.h"
#include "display/UnitsFixture.h"

#include <QTimer>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A main frame whose local control a test takes away and whose report
// records are noted.
class CAssaultTestFrame : public CMainFrame {
public:
    // The frame keeps a reference to the caller's log, so that log has to outlive the frame.
    explicit CAssaultTestFrame(std::vector<std::string>& log)
        : CMainFrame("Marrach.scn", START_NORMAL, false), m_log(log)
    {
    }
    bool IsLocalControl() override { return m_local; }
    void SendReport(const char* report) override { m_log.push_back(std::string("send report ") + report); }

    bool m_local = true;

private:
    std::vector<std::string>& m_log;
};

// The shipped scenario on an empty board, NATO to move in the Assault
// Phase of phased turns. The attackers' hex A has enemy hexes above (D)
// and below (E) it, all three clear with no hexside features; no enemy
// fires back. Message boxes, report boxes and sent reports go into one log.
class AssaultFrameTest : public testing::Test, public CWithQtApplication {
protected:
    AssaultFrameTest()
    {
        InitialiseGameSettings();
        // Answering OK at once keeps a message box from opening and holding up the test; the
        // request is noted as caption and text.
        SetMessageBoxSink([this](const CMessageBoxRequest& request) {
            m_log.push_back("message " + request.caption + ": " + request.text);
            return ANSWER_OK;
        });
        m_frame = std::make_unique<CAssaultTestFrame>(m_log);
        ShowMainFrame(*m_frame);
        Map().SetDelayFunction([](int) {});
        m_frame->GetOptions().soundEffects = false;
        // An interval of 0 makes the timer fire whenever the event loop has nothing else to do. A
        // modal box runs an event loop of its own, so the timer still fires while the box is open
        // and can close it.
        m_boxCloser.setInterval(0);
        QObject::connect(&m_boxCloser, &QTimer::timeout, [this] {
            // With no modal widget, or one of another type, the cast gives null and the tick does
            // nothing.
            if (auto* box = qobject_cast<CReportDialog*>(QApplication::activeModalWidget())) {
                // The box's own line ends.
                std::string text = box->GetText();
                // Without the carriage returns, and with a line end added, the entry can be
                // compared character for character with the record passed to SendReport.
                std::erase(text, '\r');
                m_log.push_back("box " + box->windowTitle().toStdString() + ": " + text + "\n");
                m_boxPicture = box->grab().toImage();
                box->accept();
            }
        });
        m_boxCloser.start();
        ClearBoard();
        SetRandomSeed(5);
    }
    // The sink captured this fixture, so it is removed before the members it writes to are
    // destroyed.
    ~AssaultFrameTest() override { SetMessageBoxSink({}); }

    CGame& Game() { return m_frame->GetGame(); }
    CMapView& Map() { return m_frame->GetMapView(); }
    std::string Status() { return m_frame->GetStatusBar().GetMessageText().toStdString(); }
    // The battle as WriteBattle writes it. Tests compare the text before and after a refused
    // command to see that nothing in it changed.
    std::string Battle()
    {
        std::ostringstream out;
        EXPECT_TRUE(Game().WriteBattle(out));
        return out.str();
    }

    bool IsPlain(int x, int y) { return IsPlainHex(Game().m_map, x, y); }
    void ClearBoard()
    {
        CGame& game = Game();
        game.SetOptionalRules(RULE_PHASED_TURNS);
        for (int x = 0; x < game.m_map.GetWidth(); ++x)
            for (int y = 0; y < game.m_map.GetHeight(); ++y) {
                game.GetStackAt(x, y).Clear();
                game.m_deceptionUnits.At(x, y).Clear();
            }
        game.m_hexFlags.Fill(0);
        game.m_reactionFireFactor = 0;
        game.m_turnRecord.m_side = 0;
        game.m_turnRecord.m_phase = PHASE_ASSAULT;
        // Takes the first hex that fits: both loop conditions test m_a, so setting it ends the
        // search. The margin of 4 also keeps the hex at x + 2, which a test uses as an empty
        // target, on the map.
        for (int x = 4; x < game.m_map.GetWidth() - 4 && m_a.IsNone(); ++x)
            for (int y = 4; y < game.m_map.GetHeight() - 4 && m_a.IsNone(); ++y) {
                int ux = 0, uy = 0, dx = 0, dy = 0;
                if (IsPlain(x, y) && game.m_map.GetNeighbour(CHexDirection::UP, x, y, ux, uy) && IsPlain(ux, uy) &&
                    game.m_map.GetNeighbour(CHexDirection::DOWN, x, y, dx, dy) && IsPlain(dx, dy)) {
                    m_a = CHexPair(x, y);
                    m_d = CHexPair(ux, uy);
                    m_e = CHexPair(dx, dy);
                }
            }
        ASSERT_FALSE(m_a.IsNone());
        m_frame->GoToHex(m_a.GetX(), m_a.GetY(), true);
        Map().RedrawAll();
        // The flag and the log are reset last, so that neither the start-up's boxes nor the
        // clearing count as something a test did.
        m_frame->SetFileChanged(false);
        m_log.clear();
    }

    // A unit of the shipped order of battle at the bottom of the hex's stack.
    CPlacedUnit& Place(int id, CHexPair hex, unsigned status = 0)
    {
        // The returned reference is to the entry in the stack, not to this local unit. Units go in
        // at the tail, so the first one placed in an empty hex has position 1 and the next has
        // position 2.
        CPlacedUnit unit = CPlacedUnit::FromUnit(Game().m_ob.FindById(id)->AsUnit());
        unit.m_status = status;
        Game().AddUnitToHex(unit, hex.GetX(), hex.GetY());
        return Game().GetStackAt(hex.GetX(), hex.GetY()).GetTail()->value;
    }
    // Enemies in D and E.
    void PlaceEnemies()
    {
        Place(kRussianInfantry, m_d);
        Place(kRussianTanks, m_e);
    }
    // The hot spot on A with every unit of it selected.
    void SelectAttackers()
    {
        // The hot spot must be on A first, because the selection call names no hex.
        m_frame->MoveHotSpot(m_a.GetX(), m_a.GetY());
        m_frame->SelectAllUnitsInHex();
    }
    // The index counts from 0, while IsCommitted counts from 1: the unit picked with
    // SelectAttacker(0) is checked with IsCommitted(m_a, 1).
    void SelectAttacker(int index)
    {
        m_frame->SetHotSpotWithSelection(m_a.GetX(), m_a.GetY(), &index, 1);
    }
    // Empties the status line and the changed flag first, so what a test reads afterwards comes
    // from this command. The numbers used are 501 to begin an assault, 502 to clear it, 503 to add
    // the selection, 504 to resolve and 505 for the odds.
    void Run(int id)
    {
        m_frame->GetStatusBar().SetMessageText(QString());
        m_frame->SetFileChanged(false);
        m_frame->RunCommand(id);
    }
    bool IsCommitted(CHexPair hex, int position)
    {
        const CPlacedUnit* unit = Game().GetStackUnit(hex.GetX(), hex.GetY(), position);
        // A position with no unit counts as not committed.
        return unit && (unit->m_marks & MARK_COMMITTED_TO_ASSAULT) != 0;
    }
    // No refusal shown: the status line is empty or back to the turn.
    bool Succeeded()
    {
        const std::string status = Status();
        return status.empty() || status == m_frame->GetStatusText().GetText();
    }
    CHexPair HotSpot() { return CHexPair(Map().GetHotSpotX(), Map().GetHotSpotY()); }
    std::string Odds() { return Game().GetAssaultOddsText().GetText(); }

    // Members are destroyed in reverse order: m_boxCloser goes before m_frame, and m_log, which
    // the frame refers to, goes after it.
    std::vector<std::string> m_log;
    CTemporarySettings m_settings;
    CDialogAnswers m_answers; // the start-up's dialogs
    std::unique_ptr<CAssaultTestFrame> m_frame;
    QTimer m_boxCloser;
    QImage m_boxPicture;
    CHexPair m_a;
    CHexPair m_d;
    CHexPair m_e;
};

TEST_F(AssaultFrameTest, BeginAssaultChoosesTheTargetAndARefusalKeepsTheOldOne)
{
    PlaceEnemies();
    Place(kTanks, m_a);
    Map().ShowAssaultTarget(false);
    m_frame->BeginAssaultAt(m_d.GetX(), m_d.GetY());
    EXPECT_EQ(Game().GetDefendingHex(), m_d);
    EXPECT_TRUE(Map().IsAssaultTargetShown());
    EXPECT_EQ(HotSpot(), m_d);

    // Each row spoils one condition of a valid assault: the phase, an enemy in the hex, a unit in
    // the hex or local control. The target D set above has to outlast all four.
    struct Row {
        int phase;
        bool local;
        CHexPair hex;
        const char* refusal;
    } const rows[] = {
        {PHASE_OFFENSIVE_FIRE, true, m_e, "Can only initiate assault in Assault Phase"},
        {PHASE_ASSAULT, true, m_a, "Cannot assault against own units"},
        {PHASE_ASSAULT, true, CHexPair(m_a.GetX() + 2, m_a.GetY()), "No units in target hex"},
        {PHASE_ASSAULT, false, m_e, "Cannot begin assault when under Remote Control"},
    };
    for (const Row& row : rows) {
        Game().m_turnRecord.m_phase = row.phase;
        m_frame->m_local = row.local;
        m_frame->MoveHotSpot(row.hex.GetX(), row.hex.GetY());
        Run(501);
        EXPECT_EQ(Status(), row.refusal);
        EXPECT_EQ(Game().GetDefendingHex(), m_d) << row.refusal;
        EXPECT_FALSE(m_frame->IsFileChanged()) << row.refusal;
    }

    // The menu's Begin Assault at the hot spot; a committed attacker of the
    // old target is let go.
    m_frame->m_local = true;
    Game().m_turnRecord.m_phase = PHASE_ASSAULT;
    SelectAttacker(0);
    Run(503);
    ASSERT_TRUE(IsCommitted(m_a, 1)) << Status();
    m_frame->MoveHotSpot(m_e.GetX(), m_e.GetY());
    Run(501);
    EXPECT_EQ(Game().GetDefendingHex(), m_e) << Status();
    EXPECT_FALSE(IsCommitted(m_a, 1));
    EXPECT_TRUE(m_log.empty());
}

TEST_F(AssaultFrameTest, AddingCommitsTheSelectionAndCancelLetsItGo)
{
    PlaceEnemies();
    Place(kTanks, m_a);
    Place(kDivisionHQ, m_a);
    m_frame->BeginAssaultAt(m_d.GetX(), m_d.GetY());
    SelectAttacker(0);
    Run(503);
    EXPECT_TRUE(Succeeded()) << Status();
    EXPECT_TRUE(IsCommitted(m_a, 1));
    EXPECT_TRUE(m_frame->IsFileChanged());
    // The tanks are still selected, so the same command now meets a unit that already has the
    // mark.
    Run(503);
    EXPECT_EQ(Status(), "Unit is already commited to assault");
    EXPECT_FALSE(m_frame->IsFileChanged());
    SelectAttacker(1);
    Run(503);
    EXPECT_EQ(Status(), "HQ units cannot assault");
    EXPECT_FALSE(IsCommitted(m_a, 2));

    // The odds, asked for without local control, change nothing.
    m_frame->m_local = false;
    const std::string odds = Odds();
    EXPECT_NE(odds, "");
    const std::string battle = Battle();
    Run(505);
    EXPECT_EQ(m_log, std::vector<std::string>{"message Assault Odds: " + odds});
    EXPECT_EQ(Battle(), battle);
    EXPECT_FALSE(m_frame->IsFileChanged());

    // Every other command refuses under remote control.
    struct Row {
        int id;
        const char* refusal;
    } const rows[] = {
        {502, "Cannot clear assault when under Remote Control"},
        {503, "Cannot add to assault when under Remote Control"},
        {504, "Cannot resolve assault when under Remote Control"},
    };
    for (const Row& row : rows) {
        Run(row.id);
        EXPECT_EQ(Status(), row.refusal);
        EXPECT_EQ(Game().GetDefendingHex(), m_d) << row.id;
        EXPECT_TRUE(IsCommitted(m_a, 1)) << row.id;
    }
    // The one entry is the odds box, so these refusals went to the status line and opened no box.
    EXPECT_EQ(m_log.size(), 1U);

    m_frame->m_local = true;
    Run(502);
    EXPECT_TRUE(Game().GetDefendingHex().IsNone());
    EXPECT_FALSE(IsCommitted(m_a, 1));
}

TEST_F(AssaultFrameTest, AClickWhereEveryUnitIsRefusedListsEachRefusalAndDropsTheNewTarget)
{
    // Outside phased turns and the Assault Phase a right click assaults.
    Game().SetOptionalRules(0);
    Game().m_turnRecord.m_phase = PHASE_MOVEMENT;
    PlaceEnemies();
    Place(kDivisionHQ, m_a);
    // One unit is refused as an HQ and the other for its rail mode, so the box must hold two
    // lines, in stack order.
    Place(kTanks, m_a, RAIL_MODE);
    SelectAttackers();
    const std::string battle = Battle();
    // The click handler takes no arguments; the hex under the mouse has to be set on the map
    // beforehand.
    Map().SetMouseHex(m_d.GetX(), m_d.GetY());
    m_frame->OnMapRightClick();
    EXPECT_EQ(m_log, std::vector<std::string>{
                         "message Assault Status: HQ units cannot assault\nUnits in Rail Mode cannot assault\n"});
    EXPECT_TRUE(Game().GetDefendingHex().IsNone());
    EXPECT_EQ(Battle(), battle);
    EXPECT_FALSE(m_frame->IsFileChanged());
    EXPECT_EQ(HotSpot(), m_a);

    // Nothing selected: the rules' refusal, not an empty box.
    m_log.clear();
    m_frame->MoveHotSpot(m_a.GetX(), m_a.GetY());
    ASSERT_EQ(m_frame->GetInfoWindow().GetSelection().GetSelectedCount(), 0);
    m_frame->OnMapRightClick();
    EXPECT_EQ(m_log, std::vector<std::string>{"message Assault Status: No attacking units have been selected\n"});
    EXPECT_TRUE(Game().GetDefendingHex().IsNone());
}

TEST_F(AssaultFrameTest, AClickOnAnotherEnemyHexMovesTheAssaultThere)
{
    Game().SetOptionalRules(0);
    Game().m_turnRecord.m_phase = PHASE_MOVEMENT;
    PlaceEnemies();
    Place(kTanks, m_a);
    Place(kDivisionHQ, m_a);
    SelectAttackers();
    Map().ShowAssaultTarget(false);
    Map().SetMouseHex(m_d.GetX(), m_d.GetY());
    m_frame->OnMapRightClick();
    ASSERT_EQ(m_log.size(), 1U);
    EXPECT_EQ(m_log[0], "message Assault Status: HQ units cannot assault\n" + Odds());
    EXPECT_EQ(Game().GetDefendingHex(), m_d);
    EXPECT_TRUE(IsCommitted(m_a, 1));
    EXPECT_TRUE(Map().IsAssaultTargetShown());
    EXPECT_TRUE(m_frame->IsFileChanged());
    EXPECT_EQ(HotSpot(), m_a);
    Map().RedrawAll();
    EXPECT_TRUE(SaveScreenshot(m_frame->grab().toImage(), "assault-target.png"));

    m_log.clear();
    SelectAttackers();
    Map().SetMouseHex(m_e.GetX(), m_e.GetY());
    m_frame->OnMapRightClick();
    ASSERT_EQ(m_log.size(), 1U);
    // The tanks were still committed to D when this click came, yet the box has no refusal for
    // them: the move to E lets them go and commits them again.
    EXPECT_EQ(m_log[0], "message Assault Status: HQ units cannot assault\n" + Odds());
    EXPECT_EQ(Game().GetDefendingHex(), m_e);
    EXPECT_TRUE(IsCommitted(m_a, 1));
    EXPECT_EQ(Odds().rfind("Attacking at ", 0), 0U) << Odds();
}

TEST_F(AssaultFrameTest, ResolveRefusesWithoutTargetOrAttackers)
{
    PlaceEnemies();
    Place(kTanks, m_a);
    const std::string battle = Battle();
    // Target and attackers are both absent here, and the target is the one reported.
    Run(504);
    EXPECT_EQ(Status(), "No defending hex has been specified");
    m_frame->BeginAssaultAt(m_d.GetX(), m_d.GetY());
    Run(504);
    EXPECT_EQ(Status(), "No attacking units have been selected");
    EXPECT_EQ(Game().GetDefendingHex(), m_d);
    // The text was taken before D became the target, so a chosen target by itself does not show in
    // it.
    EXPECT_EQ(Battle(), battle);
    EXPECT_FALSE(m_frame->IsFileChanged());
    EXPECT_TRUE(m_log.empty());
}

TEST_F(AssaultFrameTest, ResolveSendsTheReportBeforeTheLocalBoxShowsIt)
{
    PlaceEnemies();
    Place(kTanks, m_a);
    Place(kTanks2, m_a);
    SelectAttackers();
    // A drag onto an enemy neighbour in the Assault Phase assaults it.
    Map().SetMouseHex(m_d.GetX(), m_d.GetY());
    m_frame->OnMapDragEnd();
    ASSERT_EQ(m_log.size(), 1U);
    EXPECT_EQ(m_log[0], "message Assault Status: " + Odds());
    ASSERT_TRUE(IsCommitted(m_a, 1) && IsCommitted(m_a, 2));

    m_log.clear();
    Run(504);
    QApplication::processEvents();
    ASSERT_EQ(m_log.size(), 2U);
    // Cuts off the 12 characters of the prefix; what is left must match the box's text.
    const std::string sent = m_log[0].substr(std::string("send report ").size());
    EXPECT_EQ(m_log[0].rfind("send report Loss of ", 0), 0U) << m_log[0];
    EXPECT_EQ(m_log[1], "box Assault Results: " + sent);
    EXPECT_TRUE(Game().GetDefendingHex().IsNone());
    EXPECT_FALSE(Map().IsAssaultTargetShown());
    EXPECT_EQ(HotSpot(), m_d);
    EXPECT_TRUE(m_frame->IsFileChanged());
    bool assaulted = false;
    // The attackers may end in A or in D, so both stacks are searched, and the side check leaves
    // defenders out.
    for (CHexPair hex : {m_a, m_d})
        for (const CPlacedUnit& unit : Game().GetStackAt(hex.GetX(), hex.GetY()))
            assaulted = assaulted || (unit.GetSide() == 0 && unit.HasStatus(ASSAULTED));
    EXPECT_TRUE(assaulted);
    EXPECT_TRUE(SaveScreenshot(m_boxPicture, "assault-results.png"));
}

} // namespace
