// Network play between frames in one process over loopback: a host and its
// callers, their player lists and Commanders, and the host's checks.

#include "ArtLayout.h"
#include "CAssignmentTreeCtrl.h"
#include "CCommDialog.h"
#include "CConnectionDialog.h"
#include "CDirectPlaySession.h"
#include "CFileSelDialog.h"
#include "CGame.h"
#include "CKeyDialog.h"
#include "CMainStatusBar.h"
#include "CMainFrame.h"
#include "CMapView.h"
#include "CMultiPlayerDialog.h"
#include "CPlayerListBox.h"
#include "CPlayerDialog.h"
#include "CSessionDialog.h"
#include "CTimerDialog.h"
#include "DialogControls.h"
#include "FrameCommands.h"
#include "FrameTestSupport.h"
#include "GameStartup.h"
#include "MaskedImages.h"
#include "NetworkBattleFile.h"
#include "NetworkSettings.h"
#include "QtTestApplication.h"
#include "multiplayer/RecordTexts.h"
#include "session/SessionTestSupport.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTcpServer>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The turn and phase as the status line names them.
std::string TurnText(CMainFrame& frame)
{
    return frame.GetGame().m_turnRecord.GetText(true).GetText();
}

// The players of a side as id and name, the Commander first.
std::vector<std::pair<std::uint32_t, std::string>> Players(CMainFrame& frame, int side)
{
    std::vector<std::pair<std::uint32_t, std::string>> players;
    for (const CPlayerRecord& player : frame.GetPlayers(side))
        players.emplace_back(player.m_id, player.m_name.GetText());
    return players;
}

using CPlayers = std::vector<std::pair<std::uint32_t, std::string>>;

// A main frame whose turn timer a test makes arrive at once, and which
// keeps the records it sent.
class CNetworkPlayFrame : public CMainFrame {
public:
    using CMainFrame::CMainFrame;
    void ExpireTurnTimer() { OnTimer(TIMER_TURN); }
    void SendToPlayer(const CStr& record, std::uint32_t playerId) override
    {
        m_sent.push_back(record.GetText());
        CMainFrame::SendToPlayer(record, playerId);
    }
    std::vector<std::string> m_sent;
};

const std::vector<std::string>& SentRecords(CMainFrame& frame)
{
    return static_cast<CNetworkPlayFrame&>(frame).m_sent;
}

class NetworkPlayTest : public testing::Test, public CWithQtApplication {
protected:
    NetworkPlayTest()
    {
        InitialiseGameSettings();
        QSettings().setValue(QStringLiteral("Network/port"), 0);
        // Every dialog of the starts is answered as its frame's player would.
        for (int i = 0; i < 100; ++i)
            m_answers.m_dialogs.Then([this](QDialog& dialog) { Respond(dialog); });
        SetHostAddressPrompt([this](CStr& address) {
            address = ("127.0.0.1:" + std::to_string(m_port)).c_str();
            return true;
        });
    }
    ~NetworkPlayTest() override
    {
        SetHostAddressPrompt({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void Respond(QDialog& dialog)
    {
        const std::string name = m_names[dialog.parentWidget()];
        m_shown.emplace_back(dialog.parentWidget(), dialog.windowTitle().toStdString());
        if (qobject_cast<CPlayerDialog*>(&dialog)) {
            dialog.findChild<QLineEdit*>()->setText(QString::fromStdString(name));
            if (m_hostSide.count(name))
                dialog.findChild<QCheckBox*>()->setChecked(true);
        }
        if (qobject_cast<CKeyDialog*>(&dialog))
            dialog.findChild<QLineEdit*>()->setText(QString::fromStdString(m_key));
        if (qobject_cast<CTimerDialog*>(&dialog))
            FindControl<QLineEdit>(dialog, CTimerDialog::ID_MINUTES)->setText(QString::fromStdString(m_minutes));
        dialog.accept();
    }

    // A frame started in a network start mode as the named player.
    std::unique_ptr<CMainFrame> Start(const char* startFile, EStartMode mode, const char* name)
    {
        std::unique_ptr<CMainFrame> frame = std::make_unique<CNetworkPlayFrame>(startFile, mode, false);
        m_names[frame.get()] = name;
        ShowMainFrame(*frame);
        if (mode == START_HOST && frame->GetSession())
            m_port = frame->GetSession()->GetListenPort();
        return frame;
    }

    // The texts of the message boxes a frame showed.
    std::vector<std::string> Boxes(const CMainFrame& frame) const
    {
        std::vector<std::string> texts;
        for (const CMessageBoxRequest& message : m_answers.m_messages)
            if (message.owner == &frame)
                texts.push_back(message.text);
        return texts;
    }
    bool Showed(const CMainFrame& frame, const std::string& text) const
    {
        const std::vector<std::string> texts = Boxes(frame);
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // The caption of the frame's first box with the text; "(none)" when it
    // showed none.
    std::string CaptionOf(const CMainFrame& frame, const std::string& text) const
    {
        for (const CMessageBoxRequest& message : m_answers.m_messages)
            if (message.owner == &frame && message.text == text)
                return message.caption;
        return "(none)";
    }

    // Host H on side 0 with the shipped scenario, waiting for its first
    // caller; A and C join the other side.
    void StartHostAndCallers()
    {
        m_host = Start("Marrach.scn", START_HOST, "Hank");
        ASSERT_EQ(m_host->GetPlayMode(), MODE_HOST);
        EXPECT_TRUE(m_host->IsWaitingForCaller());
        m_anna = Start("", START_CALLER, "Anna");
        ASSERT_EQ(m_anna->GetPlayMode(), MODE_CALLER);
        ASSERT_TRUE(WaitFor([&] { return !m_host->IsWaitingForCaller(); }));
        m_carl = Start("", START_CALLER, "Carl");
        ASSERT_TRUE(WaitFor([&] { return Players(*m_anna, 1).size() == 2 && Players(*m_carl, 1).size() == 2; }));
    }

    // The three frames at one phase again after the mover's change.
    bool FollowedPhase(const std::string& before)
    {
        return WaitFor([&] { return TurnText(*m_host) != before && TurnText(*m_anna) == TurnText(*m_host) &&
                                    TurnText(*m_carl) == TurnText(*m_host); });
    }
    // Two raw test clients join: the forger on side 1 as "Raw", and a
    // listener that has heard everything up to now.
    void JoinForgerAndListener(CRawPeer& forger, CRawPeer& listener, PlayerId& forgerId)
    {
        PlayerId listenerId = 0;
        ASSERT_TRUE(JoinRaw(forger, m_port, forgerId));
        ASSERT_TRUE(JoinRaw(listener, m_port, listenerId));
        const std::string join = "e" + std::to_string(forgerId) + " 1 Raw";
        forger.Write(FRAME_DATA, forgerId, 0, QByteArray::fromStdString(join));
        ASSERT_TRUE(WaitFor([&] { return Players(*m_carl, 1).size() == 3; }));
        QCoreApplication::processEvents();
        listener.socket.readAll();
    }
    // Next from each side's Commander until the host's battle is done;
    // Anna and the followers take each phase.
    void AdvanceUntil(const std::function<bool(const CGame&)>& done, std::initializer_list<CMainFrame*> followers)
    {
        const CGame& game = m_host->GetGame();
        for (int guard = 0; guard < 20 && !done(game); ++guard) {
            CMainFrame& mover = game.m_turnRecord.m_side == 0 ? *m_host : *m_anna;
            const std::string before = TurnText(mover);
            mover.RunCommand(frame::ID_NEXT_PHASE);
            ASSERT_TRUE(WaitFor([&] {
                if (TurnText(*m_host) == before || TurnText(*m_anna) != TurnText(*m_host))
                    return false;
                for (CMainFrame* follower : followers)
                    if (TurnText(*follower) != TurnText(*m_host))
                        return false;
                return true;
            }));
        }
        ASSERT_TRUE(done(game));
    }
    // Next from each side's Commander until the side moves.
    void AdvanceTo(int side)
    {
        AdvanceUntil([side](const CGame& game) { return game.m_turnRecord.m_side == side; }, {m_carl.get()});
    }

    CTemporarySettings m_settings;
    CDialogAnswers m_answers;
    std::map<QWidget*, std::string> m_names;
    std::string m_key = "alpha";  // typed into every key dialog
    std::string m_minutes = "1"; // typed into every timer dialog
    std::set<std::string> m_hostSide; // callers who play the host's side
    std::vector<std::pair<QWidget*, std::string>> m_shown; // each dialog's frame and caption
    int m_port = 0;
    std::unique_ptr<CMainFrame> m_host, m_anna, m_carl;
};

TEST_F(NetworkPlayTest, TheFirstCallerOfTheOtherSideCommandsItAndItsKeyStartsTheHostsScenario)
{
    StartHostAndCallers();
    const CPlayers hosts{{1, "Hank"}};
    const CPlayers others{{2, "Anna"}, {3, "Carl"}};
    for (CMainFrame* frame : {m_host.get(), m_anna.get(), m_carl.get()}) {
        EXPECT_EQ(Players(*frame, 0), hosts);
        EXPECT_EQ(Players(*frame, 1), others);
    }
    EXPECT_EQ(m_anna->GetLocalSide(), 1);
    EXPECT_EQ(m_carl->GetLocalSide(), 1);
    EXPECT_TRUE(Showed(*m_anna, "You are the Commander for your side"));
    EXPECT_FALSE(Showed(*m_carl, "You are the Commander for your side"));
    EXPECT_EQ(m_host->GetNetworkKey(), "alpha");
    EXPECT_EQ(m_anna->GetNetworkKey(), "");  // the sender keeps its own
    EXPECT_FALSE(m_host->GetGame().m_ob.m_nodes.IsEmpty()); // the scenario started with the key
    // The Commander of a side gets its top-level organisations.
    EXPECT_FALSE(m_host->GetPlayers(1).GetHead()->value.m_organisations.IsEmpty());
    EXPECT_TRUE(m_host->GetPlayers(1).GetTail()->value.m_organisations.IsEmpty());
}

TEST_F(NetworkPlayTest, AllHoldOneBattleAndEachSidesCommanderEndsItsPhases)
{
    StartHostAndCallers();
    ASSERT_TRUE(WaitFor([&] { return !m_carl->GetGame().m_ob.m_nodes.IsEmpty(); }));
    EXPECT_EQ(BattleText(m_anna->GetGame()), BattleText(m_host->GetGame()));
    EXPECT_EQ(BattleText(m_carl->GetGame()), BattleText(m_host->GetGame()));
    EXPECT_EQ(m_anna->GetLocalSide(), 1);

    CGame& game = m_host->GetGame();
    AdvanceTo(0);
    // The host's side moves: the others follow its phase.
    m_host->RunCommand(frame::ID_NEXT_PHASE);
    ASSERT_TRUE(WaitFor(
        [&] { return TurnText(*m_anna) == TurnText(*m_host) && TurnText(*m_carl) == TurnText(*m_host); }));
    AdvanceTo(1);
    ASSERT_EQ(game.m_turnRecord.m_side, 1);
    // Carl is not the Commander: his Next only marks him done.
    const std::string phase = TurnText(*m_host);
    m_carl->RunCommand(frame::ID_NEXT_PHASE);
    ASSERT_TRUE(WaitFor([&] {
        return (m_host->GetPlayers(1).GetTail()->value.m_flags & CPlayerRecord::TURN_COMPLETED) &&
               (m_anna->GetPlayers(1).GetTail()->value.m_flags & CPlayerRecord::TURN_COMPLETED);
    }));
    EXPECT_EQ(TurnText(*m_host), phase);
    EXPECT_EQ(TurnText(*m_carl), phase);
    // Anna commands side 1: hers ends the phase everywhere.
    m_anna->RunCommand(frame::ID_NEXT_PHASE);
    ASSERT_TRUE(WaitFor([&] { return TurnText(*m_host) != phase && TurnText(*m_carl) == TurnText(*m_host); }));
    EXPECT_EQ(BattleText(m_carl->GetGame()), BattleText(m_host->GetGame()));
    // Side 1's phase starts were Anna's to bring in: Carl sent only his join
    // and his completed turn.
    EXPECT_EQ(SentRecords(*m_carl), (std::vector<std::string>{"e3 1 Carl", "j3"}));
}

TEST_F(NetworkPlayTest, WhenTheCommanderLeavesTheNextPlayerCommandsAndAJoinerGetsTheLists)
{
    StartHostAndCallers();
    m_anna->LeaveSpecialMode();
    EXPECT_EQ(m_anna->GetPlayMode(), MODE_NONE);
    EXPECT_EQ(m_anna->GetSession(), nullptr);
    ASSERT_TRUE(WaitFor([&] { return Players(*m_host, 1).size() == 1 && Players(*m_carl, 1).size() == 1; }));
    EXPECT_EQ(Players(*m_carl, 1), (CPlayers{{3, "Carl"}}));
    EXPECT_TRUE(Showed(*m_host, "Player 'Anna' has left the game"));
    EXPECT_TRUE(Showed(*m_carl, "Player 'Anna' has left the game"));
    EXPECT_TRUE(Showed(*m_carl, "You are the Commander for your side"));
    EXPECT_FALSE(Showed(*m_host, "You are the Commander for your side"));

    // Anna comes back with a new id, behind Carl.
    m_anna->RunCommand(1202);
    ASSERT_TRUE(WaitFor([&] { return Players(*m_anna, 1).size() == 2 && Players(*m_carl, 1).size() == 2; }));
    EXPECT_EQ(Players(*m_anna, 1), (CPlayers{{3, "Carl"}, {4, "Anna"}}));
    EXPECT_EQ(Players(*m_anna, 0), (CPlayers{{1, "Hank"}}));
    EXPECT_EQ(Players(*m_host, 1), Players(*m_anna, 1));
}

TEST_F(NetworkPlayTest, AHostThatClosesLeavesItsCallersOutOfNetworkPlay)
{
    StartHostAndCallers();
    m_host->SetModifiedFlag(false);
    ASSERT_TRUE(m_host->LeaveSpecialMode());
    ASSERT_TRUE(WaitFor([&] { return m_anna->GetPlayMode() == MODE_NONE && m_carl->GetPlayMode() == MODE_NONE; }));
    EXPECT_TRUE(Showed(*m_anna, "Connection to other players has been lost"));
    EXPECT_TRUE(Showed(*m_carl, "Connection to other players has been lost"));
    EXPECT_EQ(m_carl->GetSession(), nullptr);
}

TEST_F(NetworkPlayTest, PromoteAndSwitchReachEveryPlayer)
{
    StartHostAndCallers();
    m_host->PromotePlayer(1, 0); // already first: nothing
    m_host->PromotePlayer(1, 1);
    const CPlayers promoted{{3, "Carl"}, {2, "Anna"}};
    ASSERT_TRUE(WaitFor([&] { return Players(*m_anna, 1) == promoted && Players(*m_carl, 1) == promoted; }));
    EXPECT_EQ(Players(*m_host, 1), promoted);
    EXPECT_TRUE(Showed(*m_anna, "You have been demoted from Commander of your side"));
    EXPECT_TRUE(Showed(*m_carl, "You have been promoted to Commander of your side"));

    m_host->SwitchPlayer(1, 1);
    ASSERT_TRUE(WaitFor([&] { return m_anna->GetLocalSide() == 0 && Players(*m_carl, 0).size() == 2; }));
    for (CMainFrame* frame : {m_host.get(), m_anna.get(), m_carl.get()}) {
        EXPECT_EQ(Players(*frame, 0), (CPlayers{{1, "Hank"}, {2, "Anna"}}));
        EXPECT_EQ(Players(*frame, 1), (CPlayers{{3, "Carl"}}));
    }
    EXPECT_TRUE(m_anna->IsOnSendersSide());
    ASSERT_TRUE(WaitFor([&] { return Showed(*m_carl, "Player 'Anna' has changed sides"); }));
    EXPECT_TRUE(Showed(*m_anna, "You have been switched to the other side"));
    m_host->SwitchPlayer(0, 0); // the host itself stays
    EXPECT_EQ(Players(*m_host, 0).size(), 2u);
}

// Marrach's side 1 holds the 27th Guards Motor Rifle Division (300), whose
// regiments 310 and 320 lead units 312 and 321, and the 16th Air Army (500);
// side 0 the 52nd Armored Division (100), with the 2nd Brigade (110), the
// Panzergrenadierbrigade 35 (200) and the 2nd Allied Tactical Air Force (180).
enum EMarrachNode { US_DIVISION = 100, US_BRIGADE = 110, ALLIED_AIR_FORCE = 180, BRIGADE_35 = 200,
                    RUSSIAN_DIVISION = 300, TANK_REGIMENT = 310, TANK_BATTALION = 312, RIFLE_REGIMENT = 320,
                    RIFLE_HQ = 321, AIR_ARMY = 500 };

using CAssignments = std::vector<std::vector<int>>;

// The organisations of each player of a side, the Commander first.
CAssignments Assignments(CMainFrame& frame, int side)
{
    CAssignments assignments;
    for (const CPlayerRecord& player : frame.GetPlayers(side)) {
        assignments.emplace_back();
        for (int id : player.m_organisations)
            assignments.back().push_back(id);
    }
    return assignments;
}

const CObNode* Node(CMainFrame& frame, int id)
{
    return frame.GetGame().m_ob.FindById(id);
}

CAssignmentTreeCtrl& Tree(CMainFrame& frame, int side)
{
    return *FindControl<CAssignmentTreeCtrl>(frame.GetMultiPlayerDialog(), CMultiPlayerDialog::ID_TREE_0 + side);
}

// In the frame's open multi-player window: the organisation in its side's
// tree (0 none) and the line of a side's player list (side -1 none).
void Select(CMainFrame& frame, int organization, int side, int line)
{
    CMultiPlayerDialog& dialog = frame.GetMultiPlayerDialog();
    if (organization) {
        const CObNode* node = Node(frame, organization);
        ASSERT_NE(node, nullptr) << organization;
        CAssignmentTreeCtrl& tree = Tree(frame, GetNationalitySide(node->m_nationality));
        ASSERT_NE(tree.FindItem(node), nullptr) << organization;
        tree.setCurrentItem(tree.FindItem(node));
    }
    if (side >= 0)
        FindControl<CPlayerListBox>(dialog, CMultiPlayerDialog::ID_PLAYERS_0 + side)->setCurrentRow(line);
}

void Press(CMainFrame& frame, int button)
{
    FindControl<QPushButton>(frame.GetMultiPlayerDialog(), button)->click();
}

// Whether the map's current highlight shows the unit.
bool Highlighted(CMainFrame& frame, int unit)
{
    return frame.GetMapView().IsUnitHighlighted(CPlacedUnit::FromUnit(Node(frame, unit)->AsUnit()), 0, 0);
}

TEST_F(NetworkPlayTest, AssignRefusesWithoutSelectionsForTheOtherSideAcrossSidesAndForAPlayerWhoDoesNotCommand)
{
    StartHostAndCallers();
    ASSERT_TRUE(WaitFor([&] { return !m_carl->GetGame().m_ob.m_nodes.IsEmpty(); }));
    // Carl's buttons are off; pressed anyway, they do nothing.
    m_carl->GetMultiPlayerDialog().SetAssignEnabled(true);
    struct {
        CMainFrame* frame;
        int organization; // 0 none
        int side;         // of the player list a line is selected in; -1 none
        int line;
        const char* message;
    } const cases[] = {
        // No line of a list is selected yet.
        {m_anna.get(), 0, -1, 0, "No selections have been made for assignment"},
        {m_anna.get(), TANK_REGIMENT, -1, 0, "No selections have been made for assignment"},
        {m_anna.get(), 0, 1, 1, "No selections have been made for assignment"},
        {m_anna.get(), US_BRIGADE, 0, 0, "Cannot make assignments for other side"},
        {m_anna.get(), TANK_REGIMENT, 0, 0, "Cannot make assignments for other side"},
        {m_anna.get(), US_BRIGADE, 1, 1, "Cannot make assignments across sides"},
        {m_carl.get(), TANK_REGIMENT, 1, 1, ""},
    };
    const CAssignments before[2] = {Assignments(*m_anna, 0), Assignments(*m_anna, 1)};
    EXPECT_EQ(before[1], (CAssignments{{RUSSIAN_DIVISION, AIR_ARMY}, {}}));
    for (const auto& c : cases) {
        CMainFrame& frame = *c.frame;
        // Reopened, the window has no organisation selected.
        frame.GetMultiPlayerDialog().reject();
        frame.GetMultiPlayerDialog().Open();
        Select(frame, c.organization, c.side, c.line);
        frame.GetStatusBar().SetMessageText(QString());
        Press(frame, CMultiPlayerDialog::ID_ASSIGN);
        EXPECT_EQ(frame.GetStatusBar().GetMessageText().toStdString(), c.message) << c.organization << c.side;
        EXPECT_EQ(Assignments(frame, 0), before[0]) << c.organization << c.side;
        EXPECT_EQ(Assignments(frame, 1), before[1]) << c.organization << c.side;
    }
    // Nor does Carl's Deassign; nothing went to the others.
    Press(*m_carl, CMultiPlayerDialog::ID_DEASSIGN);
    QCoreApplication::processEvents();
    for (CMainFrame* frame : {m_host.get(), m_anna.get(), m_carl.get()})
        EXPECT_EQ(Assignments(*frame, 1), before[1]);
    EXPECT_FALSE(Showed(*m_carl, "Your org assignments have been changed"));
}

TEST_F(NetworkPlayTest, AnAssignmentGivesTheUnitsOfTheOrganisationToThePlayerOnEveryFrame)
{
    StartHostAndCallers();
    ASSERT_TRUE(WaitFor([&] { return !m_carl->GetGame().m_ob.m_nodes.IsEmpty(); }));
    const auto everywhere = [&](const CAssignments& side1) {
        return WaitFor([&] {
            return Assignments(*m_host, 1) == side1 && Assignments(*m_anna, 1) == side1 &&
                   Assignments(*m_carl, 1) == side1;
        });
    };
    const auto controls = [](CMainFrame& frame, int unit) { return frame.IsUnitControlled(Node(frame, unit)); };
    CMultiPlayerDialog& annas = m_anna->GetMultiPlayerDialog();
    annas.Open();
    Select(*m_anna, TANK_REGIMENT, 1, 1);
    // Both show the units they command.
    m_anna->HighlightControlledOrganizations();
    m_carl->HighlightControlledOrganizations();
    EXPECT_TRUE(Highlighted(*m_anna, TANK_BATTALION));
    EXPECT_FALSE(Highlighted(*m_carl, TANK_BATTALION));
    EXPECT_TRUE(controls(*m_anna, TANK_BATTALION));

    // Anna gives Carl the tank regiment; the rest of her division stays hers.
    Press(*m_anna, CMultiPlayerDialog::ID_ASSIGN);
    ASSERT_TRUE(everywhere({{RUSSIAN_DIVISION, AIR_ARMY}, {TANK_REGIMENT}}));
    EXPECT_TRUE(m_carl->GetMultiPlayerDialog().HasWindow());
    EXPECT_TRUE(Showed(*m_carl, "Your org assignments have been changed"));
    EXPECT_FALSE(Showed(*m_anna, "Your org assignments have been changed"));
    EXPECT_FALSE(Showed(*m_host, "Your org assignments have been changed"));
    for (CMainFrame* frame : {m_anna.get(), m_carl.get()}) {
        const bool carls = frame == m_carl.get();
        EXPECT_EQ(controls(*frame, TANK_REGIMENT), carls);
        EXPECT_EQ(controls(*frame, TANK_BATTALION), carls);
        EXPECT_EQ(controls(*frame, RIFLE_HQ), !carls);
        EXPECT_EQ(Highlighted(*frame, TANK_BATTALION), carls);
        EXPECT_EQ(Highlighted(*frame, RIFLE_HQ), !carls);
    }
    EXPECT_FALSE(controls(*m_host, TANK_BATTALION));
    // Anna's tree shows Carl's number on the regiment and keeps its selection.
    CAssignmentTreeCtrl& tree = Tree(*m_anna, 1);
    QTreeWidgetItem* regiment = tree.FindItem(Node(*m_anna, TANK_REGIMENT));
    EXPECT_EQ(tree.currentItem(), regiment);
    const std::vector<QIcon> images = LoadStripIcons("Resources/Players.bmp", art::PLAYER_IMAGES);
    const auto picture = [](const QIcon& icon) { return icon.pixmap(18, 12).toImage(); };
    EXPECT_EQ(picture(regiment->icon(0)), picture(images[2]));
    EXPECT_EQ(picture(tree.FindItem(Node(*m_anna, RUSSIAN_DIVISION))->icon(0)), picture(images[1]));
    tree.expandAll();
    annas.resize(annas.sizeHint().expandedTo(QSize(560, 520)));
    QCoreApplication::processEvents();
    EXPECT_TRUE(SaveScreenshot(annas.grab().toImage(), "MultiDialog-assigned.png"));

    // Given to Anna, it leaves Carl first.
    Select(*m_anna, 0, 1, 0);
    Press(*m_anna, CMultiPlayerDialog::ID_ASSIGN);
    ASSERT_TRUE(everywhere({{RUSSIAN_DIVISION, AIR_ARMY, TANK_REGIMENT}, {}}));
    EXPECT_FALSE(controls(*m_carl, TANK_BATTALION));
    EXPECT_FALSE(Highlighted(*m_carl, TANK_BATTALION));

    // Back to Carl, then taken back: the Commander keeps what nobody holds.
    Select(*m_anna, 0, 1, 1);
    Press(*m_anna, CMultiPlayerDialog::ID_ASSIGN);
    ASSERT_TRUE(everywhere({{RUSSIAN_DIVISION, AIR_ARMY}, {TANK_REGIMENT}}));
    Press(*m_anna, CMultiPlayerDialog::ID_DEASSIGN);
    ASSERT_TRUE(everywhere({{RUSSIAN_DIVISION, AIR_ARMY}, {}}));
    for (CMainFrame* frame : {m_anna.get(), m_carl.get()}) {
        EXPECT_EQ(controls(*frame, TANK_BATTALION), frame == m_anna.get());
        EXPECT_EQ(Highlighted(*frame, TANK_BATTALION), frame == m_anna.get());
    }
    // A node of the other side is not Anna's to take away.
    Select(*m_anna, US_DIVISION, -1, 0);
    Press(*m_anna, CMultiPlayerDialog::ID_DEASSIGN);

    // The host's own assignment reaches its callers unchecked.
    m_host->GetMultiPlayerDialog().Open();
    Select(*m_host, US_BRIGADE, 0, 0);
    Press(*m_host, CMultiPlayerDialog::ID_ASSIGN);
    const CAssignments side0{{US_DIVISION, BRIGADE_35, ALLIED_AIR_FORCE, US_BRIGADE}};
    ASSERT_TRUE(WaitFor([&] { return Assignments(*m_anna, 0) == side0 && Assignments(*m_carl, 0) == side0; }));
    EXPECT_EQ(Assignments(*m_host, 0), side0);
    EXPECT_EQ(Assignments(*m_carl, 1), (CAssignments{{RUSSIAN_DIVISION, AIR_ARMY}, {}}));
}

TEST_F(NetworkPlayTest, WhenTheSelectedPlayerLeavesAnAssignmentGoesToTheSidesLastPlayer)
{
    StartHostAndCallers();
    ASSERT_TRUE(WaitFor([&] { return !m_carl->GetGame().m_ob.m_nodes.IsEmpty(); }));
    m_anna->GetMultiPlayerDialog().Open();
    Select(*m_anna, TANK_REGIMENT, 1, 1);
    m_carl->LeaveSpecialMode();
    ASSERT_TRUE(WaitFor([&] { return Players(*m_anna, 1).size() == 1 && Players(*m_host, 1).size() == 1; }));
    // The window filled again still shows the regiment it assigns.
    EXPECT_EQ(Tree(*m_anna, 1).currentItem(), Tree(*m_anna, 1).FindItem(Node(*m_anna, TANK_REGIMENT)));
    Press(*m_anna, CMultiPlayerDialog::ID_ASSIGN);
    const CAssignments side1{{RUSSIAN_DIVISION, AIR_ARMY, TANK_REGIMENT}};
    EXPECT_EQ(Assignments(*m_anna, 1), side1);
    ASSERT_TRUE(WaitFor([&] { return Assignments(*m_host, 1) == side1; }));
}

TEST_F(NetworkPlayTest, TheTreeSelectionHighlightsItsOrganisationUntilNothingIsSelected)
{
    StartHostAndCallers();
    ASSERT_TRUE(WaitFor([&] { return !m_carl->GetGame().m_ob.m_nodes.IsEmpty(); }));
    CMultiPlayerDialog& dialog = m_carl->GetMultiPlayerDialog();
    CMapView& map = m_carl->GetMapView();
    dialog.Open();
    Select(*m_carl, RIFLE_REGIMENT, -1, 0);
    EXPECT_EQ(map.GetHighlightKind(), HIGHLIGHT_ORGANIZATION);
    EXPECT_EQ(map.GetHighlightedOrganization(), Node(*m_carl, RIFLE_REGIMENT));
    EXPECT_TRUE(Highlighted(*m_carl, RIFLE_HQ));
    EXPECT_FALSE(Highlighted(*m_carl, TANK_BATTALION));
    // The root names no organisation.
    Tree(*m_carl, 1).setCurrentItem(Tree(*m_carl, 1).topLevelItem(0));
    EXPECT_EQ(map.GetHighlightKind(), HIGHLIGHT_NONE);
    EXPECT_EQ(map.GetHighlightedOrganization(), nullptr);
    Select(*m_carl, TANK_REGIMENT, -1, 0);
    EXPECT_TRUE(Highlighted(*m_carl, TANK_BATTALION));
    dialog.reject(); // closed: its organisation goes off the map
    EXPECT_EQ(map.GetHighlightKind(), HIGHLIGHT_NONE);
    EXPECT_FALSE(Highlighted(*m_carl, TANK_BATTALION));

    // Another highlight chosen meanwhile stays when the window closes.
    dialog.Open();
    Select(*m_carl, TANK_REGIMENT, -1, 0);
    map.SetHighlightKind(HIGHLIGHT_HEADQUARTERS);
    dialog.reject();
    EXPECT_EQ(map.GetHighlightKind(), HIGHLIGHT_HEADQUARTERS);
}

TEST_F(NetworkPlayTest, TheNetworkBattleFileKeepsTheSideAndTheKeyAndARefusedOneChangesNothing)
{
    StartHostAndCallers();
    CGame& game = m_host->GetGame();
    std::ostringstream before;
    ASSERT_TRUE(game.WriteBattle(before));
    std::ostringstream file;
    ASSERT_TRUE(m_host->WriteNetworkBattle(file));
    EXPECT_NE(file.str().substr(0, 2), "0\n"); // enciphered with "alpha"
    std::istringstream again(file.str());
    ASSERT_TRUE(m_host->ReadNetworkBattle(again));
    EXPECT_EQ(m_host->GetLocalSide(), 0);

    // A plain battle file opened as a network one, and a damaged one.
    for (const std::string& bad : {before.str(), file.str().substr(0, file.str().size() / 2) + std::string(1, '\x01')}) {
        std::istringstream in(bad);
        EXPECT_FALSE(m_host->ReadNetworkBattle(in));
        std::ostringstream after;
        ASSERT_TRUE(game.WriteBattle(after));
        EXPECT_TRUE(after.str() == before.str());
        EXPECT_EQ(Players(*m_host, 0), (CPlayers{{1, "Hank"}}));
    }

    // A file the host saved while it played side 1 gives it side 1 and its
    // lists, and tells nobody.
    std::ostringstream battle;
    ASSERT_TRUE(game.WriteBattle(battle));
    std::ostringstream side1;
    ASSERT_TRUE(WriteNetworkBattleFile(side1, 1, battle.str(), "alpha"));
    std::istringstream in(side1.str());
    ASSERT_TRUE(m_host->ReadNetworkBattle(in));
    EXPECT_EQ(m_host->GetLocalSide(), 1);
    EXPECT_EQ(Players(*m_host, 1), (CPlayers{{1, "Hank"}}));
    QCoreApplication::processEvents();
    EXPECT_EQ(m_anna->GetLocalSide(), 1);
}

TEST_F(NetworkPlayTest, AWaitingHostRefusesNewAndOpenAndACancelledStartWaitsForNobody)
{
    m_host = Start("Marrach.scn", START_HOST, "Hank");
    ASSERT_TRUE(m_host->IsWaitingForCaller());
    const size_t asked = m_answers.m_fileDialogs.size();
    for (int command : {frame::ID_FILE_NEW, frame::ID_FILE_OPEN}) {
        m_host->GetStatusBar().SetMessageText(QString());
        m_host->RunCommand(command);
        EXPECT_EQ(m_host->GetStatusBar().GetMessageText().toStdString(), "Waiting for connection from Modem Caller");
    }
    EXPECT_EQ(m_answers.m_fileDialogs.size(), asked);
    EXPECT_TRUE(m_host->GetGame().m_ob.m_nodes.IsEmpty()); // nothing opened before the key

    // The player dialog cancelled: no session, no mode, no wait.
    CModalAnswers cancel;
    cancel.Then([](QDialog& dialog) { dialog.reject(); });
    auto lone = std::make_unique<CMainFrame>("Marrach.scn", START_HOST, false);
    ShowMainFrame(*lone);
    EXPECT_EQ(lone->GetPlayMode(), MODE_NONE);
    EXPECT_EQ(lone->GetSession(), nullptr);
    EXPECT_FALSE(lone->IsWaitingForCaller());
}

TEST_F(NetworkPlayTest, ALobbyStartSaysThatNoLobbyStartedTheProgram)
{
    auto frame = std::make_unique<CMainFrame>("", START_LOBBY, false);
    ShowMainFrame(*frame);
    EXPECT_EQ(frame->GetPlayMode(), MODE_NONE);
    std::vector<std::pair<std::string, std::string>> boxes;
    for (const CMessageBoxRequest& message : m_answers.m_messages)
        boxes.emplace_back(message.text, message.caption);
    EXPECT_EQ(boxes, (std::vector<std::pair<std::string, std::string>>{
                         {"Application not lobbied", "Direct Play Message"},
                         {"Error initializing Direct Play", "Direct Play Error"}}));
}

// The starts that fail for real over loopback: each says why (nothing when
// the player cancelled the address), closes its session and leaves the
// mode as it was.
TEST_F(NetworkPlayTest, AStartThatFailsSaysWhyAndClosesItsSession)
{
    QTcpServer taken;
    ASSERT_TRUE(taken.listen(QHostAddress::Any));
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const std::string idle = "127.0.0.1:" + std::to_string(probe.serverPort());
    probe.close();
    using CBoxes = std::vector<std::pair<std::string, std::string>>;
    const struct {
        const char* trace;
        EStartMode mode;
        int port;            // "Network"/"port"
        std::string address; // typed at the prompt; "" cancels it
        bool hostGoes;       // the host closes while its session is chosen
        CBoxes boxes;
    } cases[] = {
        {"a caller at an idle port", START_CALLER, 0, idle, false,
         {{"No valid sessions exist on specified connection", "Direct Play Error"}}},
        {"a host at a port taken", START_HOST, taken.serverPort(), "", false,
         {{"Error establishing system as host", "Direct Play Error"}}},
        {"an address with no port", START_CALLER, 0, "127.0.0.1:99999", false,
         {{"Error establishing system as caller", "Direct Play Error"}}},
        {"the address cancelled", START_CALLER, 0, "", false, {}},
        {"a host gone before the join", START_CALLER, 0, "", true, {{"join session error", ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trace);
        m_answers.m_messages.clear();
        QSettings().setValue(QStringLiteral("Network/port"), c.port);
        CEndpoint host;
        std::string address = c.address;
        if (c.hostGoes) {
            ASSERT_TRUE(host.session.HostSession("Brackenridge", "Host", CConnectionEntry()));
            address = "127.0.0.1:" + std::to_string(host.session.GetListenPort());
        }
        SetHostAddressPrompt([&address](CStr& typed) {
            typed = address.c_str();
            return !address.empty();
        });
        CModalAnswers answers;
        for (int i = 0; i < 5; ++i)
            answers.Then([&](QDialog& dialog) {
                if (c.hostGoes && qobject_cast<CSessionDialog*>(&dialog))
                    host.session.Close();
                Respond(dialog);
            });
        const std::unique_ptr<CMainFrame> frame = Start(c.mode == START_HOST ? "Marrach.scn" : "", c.mode, "Hank");
        CBoxes boxes;
        for (const CMessageBoxRequest& message : m_answers.m_messages)
            boxes.emplace_back(message.text, message.caption);
        EXPECT_EQ(boxes, c.boxes);
        EXPECT_EQ(frame->GetSession(), nullptr);
        EXPECT_EQ(frame->GetPlayMode(), MODE_NONE);
        EXPECT_FALSE(frame->IsWaitingForCaller());
    }
}

TEST_F(NetworkPlayTest, TheHostAndTheEarlierCallersAreToldOfAJoiner)
{
    StartHostAndCallers();
    const auto status = [](CMainFrame& frame) { return frame.GetStatusBar().GetMessageText().toStdString(); };
    EXPECT_TRUE(WaitFor([&] {
        return status(*m_host) == "Player 'Carl' has joined the game" &&
               status(*m_anna) == "Player 'Carl' has joined the game";
    }));
}

// A Normal "New" battle of the shipped scenario in the mode chosen.
CModalAnswers::Action ChooseShippedScenario(int modeButton)
{
    return [modeButton](QDialog& dialog) {
        FindControl<QAbstractButton>(dialog, modeButton)->click();
        auto* files = FindControl<QListWidget>(dialog, CFileSelDialog::ID_FILES);
        files->setCurrentItem(files->findItems(QStringLiteral("Marrach.scn"), Qt::MatchExactly).value(0));
        dialog.accept();
    };
}

// File Selection ends the network play that is on, telling the others,
// before the choice starts afresh, also in the same network mode.
TEST_F(NetworkPlayTest, FileSelectionEndsTheNetworkPlayThatIsOnFirst)
{
    const struct {
        const char* trace;
        bool byHost; // else Carl chooses
        int modeButton;
        EPlayMode mode;
        bool battle; // a battle follows: the scenario, or the host's state
    } cases[] = {
        {"the host, Normal", true, CFileSelDialog::ID_NORMAL, MODE_NONE, true},
        {"the host, Play-By-E-Mail", true, CFileSelDialog::ID_PBEM, MODE_PBEM, true},
        {"the host, hosting again", true, CFileSelDialog::ID_HOST, MODE_HOST, false},
        {"a caller, Normal", false, CFileSelDialog::ID_NORMAL, MODE_NONE, true},
        {"a caller, calling again", false, CFileSelDialog::ID_CALLER, MODE_CALLER, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trace);
        m_answers.m_messages.clear();
        StartHostAndCallers();
        ASSERT_TRUE(WaitFor([&] { return !m_carl->GetGame().m_ob.m_nodes.IsEmpty(); }));
        CMainFrame& chooser = c.byHost ? *m_host : *m_carl;
        {
            CModalAnswers answers;
            answers.Then(ChooseShippedScenario(c.modeButton));
            for (int i = 0; i < 8; ++i)
                answers.Then([this](QDialog& dialog) { Respond(dialog); });
            if (c.byHost)
                m_answers.Answer(ANSWER_NO); // the save question
            chooser.RunCommand(frame::ID_FILE_SELECTION);
        }
        const std::vector<std::string> boxes = Boxes(chooser);
        EXPECT_EQ(std::count(boxes.begin(), boxes.end(), "Do you want to save the current file?"), c.byHost ? 1 : 0);
        EXPECT_EQ(chooser.GetPlayMode(), c.mode);
        EXPECT_EQ(chooser.GetSession() != nullptr, c.mode == MODE_HOST || c.mode == MODE_CALLER);
        EXPECT_TRUE(WaitFor([&] { return chooser.GetGame().m_title.IsEmpty() != c.battle; }));
        if (c.byHost) {
            EXPECT_EQ(chooser.IsWaitingForCaller(), c.mode == MODE_HOST);
            for (CMainFrame* caller : {m_anna.get(), m_carl.get()}) {
                EXPECT_TRUE(WaitFor([&] { return caller->GetPlayMode() == MODE_NONE; }));
                EXPECT_TRUE(Showed(*caller, "Connection to other players has been lost"));
            }
        } else {
            // Carl left (3), then joined again as a new player (4).
            const CPlayers after = c.mode == MODE_CALLER ? CPlayers{{2, "Anna"}, {4, "Carl"}} : CPlayers{{2, "Anna"}};
            EXPECT_TRUE(WaitFor([&] { return Players(*m_host, 1) == after && Players(*m_anna, 1) == after; }));
            EXPECT_TRUE(Showed(*m_host, "Player 'Carl' has left the game"));
            EXPECT_EQ(m_host->GetPlayMode(), MODE_HOST);
        }
        m_carl.reset();
        m_anna.reset();
        m_host.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Cancel at the save question keeps the host, its session and the start it
// waits for: its caller's key still starts that scenario.
TEST_F(NetworkPlayTest, FileSelectionCancelledAtTheSaveQuestionKeepsTheWaitingHost)
{
    m_host = Start("Marrach.scn", START_HOST, "Hank");
    ASSERT_TRUE(m_host->IsWaitingForCaller());
    m_host->SetModifiedFlag(true);
    {
        CModalAnswers answers;
        answers.Then([](QDialog& dialog) {
            FindControl<QAbstractButton>(dialog, CFileSelDialog::ID_OLD_BY_NAME)->click();
            dialog.accept();
        });
        m_answers.Answer(ANSWER_CANCEL);
        m_host->RunCommand(frame::ID_FILE_SELECTION);
    }
    EXPECT_EQ(Boxes(*m_host), std::vector<std::string>{"Do you want to save the current file?"});
    EXPECT_EQ(m_host->GetPlayMode(), MODE_HOST);
    ASSERT_NE(m_host->GetSession(), nullptr);
    EXPECT_TRUE(m_host->IsWaitingForCaller());
    EXPECT_EQ(m_host->GetStartMode(), START_HOST);
    EXPECT_FALSE(m_host->GetOpenFlag());
    EXPECT_EQ(m_host->GetStartFileName(), "Marrach.scn");
    m_port = m_host->GetSession()->GetListenPort();
    m_anna = Start("", START_CALLER, "Anna");
    EXPECT_TRUE(WaitFor([&] { return !m_host->GetGame().m_ob.m_nodes.IsEmpty(); }));
}

// Hosting or joining replaces the battle: an unsaved one is offered for
// saving first, and Cancel keeps it with no start.
TEST_F(NetworkPlayTest, AStartOffersTheUnsavedBattleForSavingFirst)
{
    m_host = Start("Marrach.scn", START_NORMAL, "Hank");
    ASSERT_FALSE(m_host->GetGame().m_ob.m_nodes.IsEmpty());
    for (int command : {1201, 1202}) {
        m_host->SetModifiedFlag(true);
        m_answers.m_messages.clear();
        m_answers.Answer(ANSWER_CANCEL);
        m_host->RunCommand(command);
        EXPECT_EQ(Boxes(*m_host), std::vector<std::string>{"Do you want to save the current file?"}) << command;
        EXPECT_EQ(m_host->GetPlayMode(), MODE_NONE);
        EXPECT_EQ(m_host->GetSession(), nullptr);
        EXPECT_TRUE(m_host->IsFileChanged());
        EXPECT_FALSE(m_host->GetGame().m_ob.m_nodes.IsEmpty());
    }
    m_answers.m_messages.clear();
    m_answers.Answer(ANSWER_NO);
    m_host->RunCommand(1201);
    EXPECT_EQ(Boxes(*m_host), std::vector<std::string>{"Do you want to save the current file?"});
    EXPECT_EQ(m_host->GetPlayMode(), MODE_HOST);
}

// A chat line typed into the frame's chat window and sent.
void Say(CMainFrame& frame, const char* text, bool sideOnly)
{
    CCommDialog& chat = frame.GetChatDialog();
    chat.findChild<QCheckBox*>()->setChecked(sideOnly);
    chat.findChild<QLineEdit*>()->setText(QString::fromLatin1(text));
    chat.SendInputLine();
}

bool Heard(CMainFrame& frame, const std::string& line)
{
    return frame.GetChatDialog().GetHistory().contains(QString::fromStdString(line));
}

// The frames a raw peer receives up to the first whose payload is the last
// wanted, that one included; empty when it does not come.
std::vector<std::pair<PlayerId, std::string>> ReadUntil(CRawPeer& peer,
                                                        const std::function<bool(const std::string&)>& last)
{
    std::vector<std::pair<PlayerId, std::string>> frames;
    CFrameHeader header;
    QByteArray payload;
    while (peer.Read(header, payload)) {
        frames.emplace_back(header.from, payload.toStdString());
        if (last(frames.back().second))
            return frames;
    }
    return {};
}

TEST_F(NetworkPlayTest, ChatLinesReachEveryoneOrTheSendersSideOnly)
{
    StartHostAndCallers();
    Say(*m_anna, "flank left", true);
    Say(*m_host, "good luck", false);
    Say(*m_carl, "<b>hi</b>", false);
    ASSERT_TRUE(WaitFor([&] { return Heard(*m_carl, "(Anna): flank left") && Heard(*m_anna, "Carl: <b>hi</b>"); }));
    ASSERT_TRUE(WaitFor([&] { return Heard(*m_anna, "Hank: good luck") && Heard(*m_carl, "Hank: good luck") &&
                                     Heard(*m_host, "Carl: <b>hi</b>"); }));
    EXPECT_FALSE(Heard(*m_host, "flank left"));
}

TEST_F(NetworkPlayTest, EachChatLineReachesThePlayersItsBoxNames)
{
    StartHostAndCallers();
    m_hostSide.insert("Dora");
    auto dora = Start("", START_CALLER, "Dora");
    ASSERT_TRUE(WaitFor([&] { return Players(*dora, 1).size() == 2 && Players(*m_carl, 0).size() == 2; }));
    ASSERT_EQ(dora->GetLocalSide(), 0);
    // A raw player of side 1 shows what reaches that side at all.
    CRawPeer ears;
    PlayerId earsId = 0;
    ASSERT_TRUE(JoinRaw(ears, m_port, earsId));
    ears.Write(FRAME_DATA, earsId, 0, QByteArray::fromStdString("e" + std::to_string(earsId) + " 1 Ears"));
    ASSERT_TRUE(WaitFor([&] { return Players(*m_carl, 1).size() == 3; }));
    CMainFrame* const frames[] = {m_host.get(), m_anna.get(), m_carl.get(), dora.get()};
    const char* const names[] = {"Hank", "Anna", "Carl", "Dora"}; // Hank and Dora on side 0
    struct CLine {
        int sender;
        const char* text;
        bool sideOnly;
        bool heard[4]; // by Hank, Anna, Carl, Dora
    };
    const CLine lines[] = {
        {0, "all of you", false, {true, true, true, true}},
        {0, "hold the bridge", true, {true, false, false, true}},
        {1, "flank left", true, {false, true, true, false}},
        {3, "ready", true, {true, false, false, true}},
        {2, "<b>hi</b>", false, {true, true, true, true}},
    };
    for (const CLine& line : lines)
        Say(*frames[line.sender], line.text, line.sideOnly);
    // A last line of each for everyone: once it is heard, so are the lines
    // its sender sent before it.
    for (CMainFrame* frame : frames)
        Say(*frame, "over", false);
    ASSERT_TRUE(WaitFor([&] {
        for (CMainFrame* frame : frames)
            for (const char* name : names)
                if (!Heard(*frame, std::string(name) + ": over"))
                    return false;
        return true;
    }));
    int overs = 0;
    std::set<std::string> reached;
    for (const auto& frame : ReadUntil(ears, [&](const std::string& record) {
             return record.ends_with(": over") && ++overs == 4;
         }))
        reached.insert(frame.second);
    ASSERT_EQ(overs, 4);
    for (const CLine& line : lines) {
        const std::string name = names[line.sender];
        const std::string shown = (line.sideOnly ? "(" + name + ")" : name) + ": " + line.text;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Heard(*frames[i], shown), line.heard[i]) << shown << " on " << names[i];
        // Side 1 hears the lines Anna and Carl hear: nothing of side 0's own.
        const bool hostSide = line.sender == 0 || line.sender == 3;
        const std::string record = std::string("c") + (line.sideOnly ? "1" : "0") + (hostSide ? "1" : "0") + shown;
        EXPECT_EQ(reached.count(record), line.heard[1] ? 1u : 0u) << record;
    }
}

// The side to move in the phase after this one.
int NextSide(const CGame& game)
{
    CTurnRecord next = game.m_turnRecord;
    next.Advance(game.m_firstSide, 0, game.IsPhased());
    return next.m_side;
}

TEST_F(NetworkPlayTest, ACallersEndOfPhaseReachesTheOthersBeforeTheRecordsItCauses)
{
    StartHostAndCallers();
    ASSERT_TRUE(WaitFor([&] { return BattleText(m_carl->GetGame()) == BattleText(m_host->GetGame()); }));
    CRawPeer listener;
    PlayerId listenerId = 0;
    ASSERT_TRUE(JoinRaw(listener, m_port, listenerId));
    // Anna's side moves, and the phase she ends gives way to the host's.
    ASSERT_NO_FATAL_FAILURE(AdvanceUntil(
        [](const CGame& game) { return game.m_turnRecord.m_side == 1 && NextSide(game) == 0; }, {m_carl.get()}));
    Say(*m_host, "mark", false);
    ASSERT_FALSE(ReadUntil(listener, [](const std::string& record) { return record == "c01Hank: mark"; }).empty());

    m_anna->RunCommand(frame::ID_NEXT_PHASE);
    // The host begins its phase and sends its records, its side's report last.
    const auto frames = ReadUntil(listener, [](const std::string& record) { return record[0] == 'n'; });
    ASSERT_GE(frames.size(), 2u);
    EXPECT_EQ(frames[0], (std::pair<PlayerId, std::string>{2, "p"}));
    for (std::size_t i = 1; i < frames.size(); ++i)
        EXPECT_EQ(frames[i].first, 1u) << frames[i].second;
    EXPECT_EQ(m_host->GetGame().m_turnRecord.m_side, 0);
    EXPECT_TRUE(WaitFor([&] {
        return TurnText(*m_carl) == TurnText(*m_host) && BattleText(m_carl->GetGame()) == BattleText(m_host->GetGame()) &&
               BattleText(m_anna->GetGame()) == BattleText(m_host->GetGame());
    }));
}

TEST_F(NetworkPlayTest, OnlyTheCommanderOfASideBeginsItsPhases)
{
    StartHostAndCallers();
    ASSERT_TRUE(WaitFor([&] { return BattleText(m_carl->GetGame()) == BattleText(m_host->GetGame()); }));
    ASSERT_NO_FATAL_FAILURE(AdvanceUntil(
        [](const CGame& game) { return game.m_turnRecord.m_side == 0 && NextSide(game) == 1; }, {m_carl.get()}));
    const auto reports = [&](CMainFrame& frame) {
        return std::count_if(m_shown.begin(), m_shown.end(), [&](const auto& shown) {
            return shown.first == &frame && shown.second.ends_with(" Command Report");
        });
    };
    const auto carlReports = reports(*m_carl);
    const auto annaReports = reports(*m_anna);
    m_host->RunCommand(frame::ID_NEXT_PHASE);
    // Once Anna's line after her phase start is heard, all her records are.
    ASSERT_TRUE(WaitFor([&] { return TurnText(*m_carl) == TurnText(*m_host) && reports(*m_anna) > annaReports; }));
    Say(*m_anna, "begun", false);
    ASSERT_TRUE(WaitFor([&] { return Heard(*m_carl, "Anna: begun"); }));
    // Carl sees Anna's report alone, and holds her battle.
    EXPECT_EQ(reports(*m_carl), carlReports + 1);
    EXPECT_EQ(reports(*m_anna), annaReports + 1);
    EXPECT_TRUE(WaitFor([&] { return BattleText(m_carl->GetGame()) == BattleText(m_host->GetGame()); }));
    EXPECT_EQ(BattleText(m_anna->GetGame()), BattleText(m_host->GetGame()));
}

TEST_F(NetworkPlayTest, APlayerWhoJoinsWhileTheHostWaitsGetsTheListsButNoBattle)
{
    m_host = Start("Marrach.scn", START_HOST, "Hank");
    ASSERT_TRUE(m_host->IsWaitingForCaller());
    m_hostSide.insert("Dora");
    auto dora = Start("", START_CALLER, "Dora");
    ASSERT_EQ(dora->GetPlayMode(), MODE_CALLER);
    // A battle would have come before the lists.
    ASSERT_TRUE(WaitFor([&] { return Players(*dora, 0) == CPlayers{{1, "Hank"}, {2, "Dora"}}; }));
    EXPECT_TRUE(m_host->IsWaitingForCaller());
    EXPECT_TRUE(dora->GetGame().m_ob.m_nodes.IsEmpty());

    // The other side's first caller gives the key: the battle reaches all.
    m_anna = Start("", START_CALLER, "Anna");
    ASSERT_TRUE(WaitFor([&] { return !dora->GetGame().m_ob.m_nodes.IsEmpty(); }));
    EXPECT_TRUE(WaitFor([&] { return BattleText(dora->GetGame()) == BattleText(m_host->GetGame()); }));
    EXPECT_EQ(Players(*dora, 1), (CPlayers{{3, "Anna"}}));
}

TEST_F(NetworkPlayTest, APlayerWhoJoinsAgainGetsTheBattleAsItNowStands)
{
    StartHostAndCallers();
    ASSERT_TRUE(WaitFor([&] { return BattleText(m_carl->GetGame()) == BattleText(m_host->GetGame()); }));
    m_carl->LeaveSpecialMode();
    ASSERT_EQ(m_carl->GetPlayMode(), MODE_NONE);
    ASSERT_TRUE(WaitFor([&] { return Players(*m_host, 1).size() == 1; }));
    // The battle goes on while Carl is away.
    const std::string left = TurnText(*m_host);
    ASSERT_NO_FATAL_FAILURE(AdvanceUntil([&](const CGame&) { return TurnText(*m_host) != left; }, {}));

    m_carl->RunCommand(1202);
    ASSERT_TRUE(WaitFor([&] { return Players(*m_carl, 1).size() == 2; }));
    EXPECT_TRUE(WaitFor([&] { return BattleText(m_carl->GetGame()) == BattleText(m_host->GetGame()); }));
    EXPECT_EQ(TurnText(*m_carl), TurnText(*m_host));
    EXPECT_EQ(m_carl->GetLocalSide(), 1);
}

// The frame's own one-step move of a unit of the side to move into a hex
// next to it that is not the enemy's; false when no unit can go.
bool MoveAUnit(CMainFrame& frame, CHexPair& to)
{
    const CGame& game = frame.GetGame();
    const int side = game.m_turnRecord.m_side;
    for (int x = 0; x < game.m_map.GetWidth(); ++x)
        for (int y = 0; y < game.m_map.GetHeight(); ++y) {
            if (game.GetHexSide(x, y) != side)
                continue;
            for (CHexDirection d(CHexDirection::UP); d.IsValid(); d.Next()) {
                int nx = 0;
                int ny = 0;
                if (!game.m_map.GetNeighbour(d, x, y, nx, ny) || game.GetHexSide(nx, ny) == 1 - side)
                    continue;
                const int first[] = {0};
                frame.SetHotSpotWithSelection(x, y, first, 1);
                if (frame.MoveOneStep(nx, ny)) {
                    to = CHexPair(nx, ny);
                    return true;
                }
            }
        }
    return false;
}

TEST_F(NetworkPlayTest, UnitsMovedByEachSideInItsPhaseMoveOnEveryComputer)
{
    StartHostAndCallers();
    ASSERT_TRUE(WaitFor([&] { return BattleText(m_carl->GetGame()) == BattleText(m_host->GetGame()); }));
    const auto sameBattle = [&] {
        return WaitFor([&] {
            const std::string host = BattleWithoutSpotting(m_host->GetGame());
            return BattleWithoutSpotting(m_anna->GetGame()) == host && BattleWithoutSpotting(m_carl->GetGame()) == host;
        });
    };
    const auto movementOf = [](int side) {
        return [side](const CGame& game) {
            return game.m_turnRecord.m_side == side && game.m_turnRecord.m_phase == PHASE_MOVEMENT;
        };
    };
    for (int side = 0; side < 2; ++side) {
        ASSERT_NO_FATAL_FAILURE(AdvanceUntil(movementOf(side), {m_carl.get()}));
        ASSERT_TRUE(sameBattle()) << side;
        CMainFrame& mover = side == 0 ? *m_host : *m_anna;
        const std::string before = BattleWithoutSpotting(m_host->GetGame());
        CHexPair to;
        ASSERT_TRUE(MoveAUnit(mover, to)) << side;
        EXPECT_EQ(mover.GetGame().GetHexSide(to.GetX(), to.GetY()), side);
        EXPECT_TRUE(sameBattle()) << side;
        EXPECT_NE(BattleWithoutSpotting(m_host->GetGame()), before) << side;
        EXPECT_EQ(m_carl->GetGame().GetHexSide(to.GetX(), to.GetY()), side);
    }
}

// What a caller forges: the host applies none of it and relays none of it.
TEST_F(NetworkPlayTest, TheHostNeitherAppliesNorRelaysForgedRecords)
{
    StartHostAndCallers();
    ASSERT_TRUE(WaitFor([&] { return BattleText(m_carl->GetGame()) == BattleText(m_host->GetGame()); }));
    CRawPeer forger, mover, listener;
    PlayerId forgerId = 0, moverId = 0;
    ASSERT_NO_FATAL_FAILURE(JoinForgerAndListener(forger, listener, forgerId));
    // The mover plays the side to move, beside its Commander.
    ASSERT_TRUE(JoinRaw(mover, m_port, moverId));
    const int moving = m_host->GetGame().m_turnRecord.m_side;
    const std::string moverJoin = "e" + std::to_string(moverId) + " " + std::to_string(moving) + " Mover";
    mover.Write(FRAME_DATA, moverId, 0, QByteArray::fromStdString(moverJoin));
    const std::string added = "d" + std::to_string(moving) + " " + std::to_string(moverId) + " Mover";
    ASSERT_FALSE(ReadUntil(listener, [&](const std::string& record) { return record == added; }).empty());
    ASSERT_TRUE(WaitFor([&] { return Players(*m_carl, 0).size() + Players(*m_carl, 1).size() == 5; }));
    const CPlayers before[2] = {Players(*m_host, 0), Players(*m_host, 1)};
    const std::string battle = BattleText(m_host->GetGame());

    const std::string id = std::to_string(forgerId);
    const std::vector<std::string> forged = {
        "d0 " + id + " Raw",          // moving itself to the host's side
        "u0 2 Anna",                  // moving another
        "y3 1",                       // promoting itself
        "q",                          // swapping the sides
        "A5",                         // setting the timer
        "s0\n12 0",                   // replacing the battle
        "e2 0 Anna",                  // posing as another
        "e" + id + " 0 Raw",          // a second join
        "j2",                         // finishing another's turn
        "t1 " + id + " 0",            // assignments without command
        "p",                          // ending a phase it does not command
        "z",
        "c00" + std::string(2000, 'x'), // a chat line no window composes
        "k" + std::string(40, 'k'),     // a key too long
        "c11(Raw): psst",               // a line for the host's side
        "c01Raw: we are many",          // a line from the host's side
        // What follows a NUL would pass unchecked.
        "c00Raw: hidden" + std::string(1, '\0') + std::string(1 << 20, 'x'),
    };
    for (const std::string& record : forged)
        forger.Write(FRAME_DATA, 1, 0, QByteArray::fromStdString(record));
    forger.Write(FRAME_DATA, 1, 0, "c00Raw: done");
    CFrameHeader header;
    QByteArray payload;
    ASSERT_TRUE(listener.Read(header, payload));
    EXPECT_EQ(payload, "c00Raw: done"); // the only record relayed
    EXPECT_EQ(header.from, forgerId);
    EXPECT_EQ(Players(*m_host, 0), before[0]);
    EXPECT_EQ(Players(*m_host, 1), before[1]);
    EXPECT_EQ(m_host->GetTurnTimerMinutes(), 0);
    EXPECT_EQ(m_host->GetLocalSide(), 0);
    EXPECT_EQ(Players(*m_carl, 1), before[1]);
    EXPECT_EQ(BattleText(m_host->GetGame()), battle);
    for (const char* line : {"psst", "we are many", "hidden"})
        EXPECT_FALSE(Heard(*m_host, line)) << line;

    // Game records from a player of the side to move that no reader takes.
    const std::vector<std::string> malformed = {
        "x-1 0 0\n1 1 0", // a move from off the map
        "x0 0",
        "g999 999 0",
        "hx y",
        "B-1 -1 999", // an air unit that is not there
        "f",
    };
    for (const std::string& record : malformed)
        mover.Write(FRAME_DATA, moverId, 0, QByteArray::fromStdString(record));
    const std::string end = std::string("c0") + (moving == 0 ? "1" : "0") + "Mover: end";
    mover.Write(FRAME_DATA, moverId, 0, QByteArray::fromStdString(end));
    ASSERT_TRUE(WaitFor([&] { return Heard(*m_anna, "Mover: end") && Heard(*m_carl, "Mover: end"); }));
    for (CMainFrame* frame : {m_host.get(), m_anna.get(), m_carl.get()})
        EXPECT_EQ(BattleText(frame->GetGame()), battle);
}

TEST_F(NetworkPlayTest, ACallerTakesNoRecordHoldingANul)
{
    StartHostAndCallers();
    const std::string record = "c01Hank: hidden" + std::string(1, '\0') + "and more";
    ASSERT_TRUE(m_host->GetSession()->Send(0, record.data(), int(record.size())));
    Say(*m_host, "after", false);
    ASSERT_TRUE(WaitFor([&] { return Heard(*m_anna, "Hank: after") && Heard(*m_carl, "Hank: after"); }));
    EXPECT_FALSE(Heard(*m_anna, "hidden"));
    EXPECT_FALSE(Heard(*m_carl, "hidden"));
}

int ControlIcon(CMainFrame& frame)
{
    return frame.GetStatusBar().GetControlIcon();
}

bool IsTurnTimerSet(const CMainFrame& frame)
{
    return frame.IsTimerSet(CModeFrame::TIMER_TURN);
}

void ExpireTurnTimer(CMainFrame& frame)
{
    static_cast<CNetworkPlayFrame&>(frame).ExpireTurnTimer();
}

bool IsButtonEnabled(CMainFrame& frame, int id)
{
    return FindControl<QPushButton>(frame.GetMultiPlayerDialog(), id)->isEnabled();
}

// A one-minute limit warns the side to move's Commander at once; the next
// expiry ends its phase, and each phase start sets the next Commander's.
TEST_F(NetworkPlayTest, AOneMinuteTimerWarnsAtOnceAndItsNextExpiryEndsThePhaseEverywhere)
{
    StartHostAndCallers();
    ASSERT_TRUE(WaitFor([&] { return !m_carl->GetGame().m_ob.m_nodes.IsEmpty(); }));
    AdvanceTo(0);
    const CGame& game = m_host->GetGame();
    m_host->RunCommand(1210);
    ASSERT_TRUE(WaitFor([&] { return ControlIcon(*m_anna) == 3 && ControlIcon(*m_carl) == 3; }));
    EXPECT_EQ(ControlIcon(*m_host), 2);
    EXPECT_TRUE(IsTurnTimerSet(*m_host)); // the minute of warning
    for (CMainFrame* frame : {m_anna.get(), m_carl.get()}) {
        EXPECT_EQ(CaptionOf(*frame, "Timer has been set to 1 minutes"), "Timer Message");
        EXPECT_EQ(frame->GetTurnTimerMinutes(), 1);
        EXPECT_FALSE(IsTurnTimerSet(*frame));
    }
    EXPECT_EQ(m_host->GetTurnTimerMinutes(), 1);
    EXPECT_FALSE(Showed(*m_host, "Timer has been set to 1 minutes"));

    for (int guard = 0; guard < 20 && game.m_turnRecord.m_side == 0; ++guard) {
        ASSERT_TRUE(WaitFor([&] { return ControlIcon(*m_host) == 2 && IsTurnTimerSet(*m_host); }));
        const std::string phase = TurnText(*m_host);
        ExpireTurnTimer(*m_host);
        ASSERT_TRUE(FollowedPhase(phase));
    }
    ASSERT_EQ(game.m_turnRecord.m_side, 1);
    // Side 1's phase start set Anna's timer: she is warned, and the others
    // see it as their control shows it (Carl plays the side to move).
    ASSERT_TRUE(WaitFor([&] { return ControlIcon(*m_anna) == 2 && ControlIcon(*m_host) == 3 &&
                                     ControlIcon(*m_carl) == 2; }));
    EXPECT_TRUE(IsTurnTimerSet(*m_anna));
    EXPECT_FALSE(IsTurnTimerSet(*m_host));
    EXPECT_FALSE(IsTurnTimerSet(*m_carl));
    const std::string phase = TurnText(*m_host);
    ExpireTurnTimer(*m_anna);
    ASSERT_TRUE(FollowedPhase(phase));
    EXPECT_TRUE(WaitFor([&] { return BattleText(m_carl->GetGame()) == BattleText(m_host->GetGame()); }));

    // A resync starts the game again on the callers: their warning goes.
    AdvanceTo(0);
    ASSERT_TRUE(WaitFor([&] { return ControlIcon(*m_anna) == 3 && ControlIcon(*m_carl) == 3; }));
    m_host->RunCommand(1207);
    ASSERT_TRUE(WaitFor([&] { return ControlIcon(*m_anna) == 4 && ControlIcon(*m_carl) == 4; }));

    m_minutes = "0";
    m_host->RunCommand(1210);
    ASSERT_TRUE(WaitFor([&] { return m_anna->GetTurnTimerMinutes() == 0 && m_carl->GetTurnTimerMinutes() == 0; }));
    for (CMainFrame* frame : {m_host.get(), m_anna.get(), m_carl.get()}) {
        EXPECT_FALSE(IsTurnTimerSet(*frame));
        EXPECT_EQ(ControlIcon(*frame), frame == m_host.get() ? 1 : 4);
    }
    EXPECT_EQ(CaptionOf(*m_carl, "Timer has been canceled"), "Timer Message");
}

TEST_F(NetworkPlayTest, TheCommanderLeavingMidTurnHandsTheTurnAndTheTimerToTheNextPlayer)
{
    StartHostAndCallers();
    ASSERT_TRUE(WaitFor([&] { return !m_carl->GetGame().m_ob.m_nodes.IsEmpty(); }));
    AdvanceTo(1);
    m_minutes = "5";
    m_host->RunCommand(1210);
    ASSERT_TRUE(WaitFor([&] { return m_anna->GetTurnTimerMinutes() == 5 && m_carl->GetTurnTimerMinutes() == 5; }));
    EXPECT_TRUE(IsTurnTimerSet(*m_anna));
    EXPECT_FALSE(IsTurnTimerSet(*m_carl));
    const std::string hostBattle = BattleText(m_host->GetGame());
    const std::string carlBattle = BattleText(m_carl->GetGame());
    const std::string phase = TurnText(*m_host);

    m_anna->LeaveSpecialMode();
    ASSERT_TRUE(WaitFor([&] { return Players(*m_host, 1).size() == 1 && Players(*m_carl, 1).size() == 1; }));
    EXPECT_EQ(CaptionOf(*m_host, "Player 'Anna' has left the game"), "Multi-Player Message");
    EXPECT_EQ(CaptionOf(*m_carl, "Player 'Anna' has left the game"), "Multi-Player Message");
    EXPECT_EQ(CaptionOf(*m_carl, "You are the Commander for your side"), "");
    EXPECT_TRUE(m_carl->IsLocalCommander());
    EXPECT_TRUE(IsTurnTimerSet(*m_carl));
    EXPECT_EQ(ControlIcon(*m_carl), 1);
    EXPECT_TRUE(IsButtonEnabled(*m_carl, CMultiPlayerDialog::ID_ASSIGN));
    EXPECT_TRUE(IsButtonEnabled(*m_carl, CMultiPlayerDialog::ID_DEASSIGN));
    EXPECT_FALSE(IsButtonEnabled(*m_carl, CMultiPlayerDialog::ID_PROMOTE));
    EXPECT_EQ(BattleText(m_host->GetGame()), hostBattle);
    EXPECT_EQ(BattleText(m_carl->GetGame()), carlBattle);
    EXPECT_EQ(TurnText(*m_carl), phase);

    // Carl's Next now ends side 1's phase everywhere.
    m_carl->RunCommand(frame::ID_NEXT_PHASE);
    ASSERT_TRUE(WaitFor([&] { return TurnText(*m_host) != phase && TurnText(*m_carl) == TurnText(*m_host); }));
    // The phase start's records follow the phase's end.
    EXPECT_TRUE(WaitFor([&] { return BattleText(m_carl->GetGame()) == BattleText(m_host->GetGame()); }));

    // Anna joins again behind Carl and gets the battle as it now stands,
    // and is told of the timer again.
    const auto timerBoxes = [&] {
        const std::vector<std::string> texts = Boxes(*m_anna);
        return std::count(texts.begin(), texts.end(), "Timer has been set to 5 minutes");
    };
    ASSERT_EQ(timerBoxes(), 1);
    m_anna->RunCommand(1202);
    ASSERT_TRUE(WaitFor([&] { return Players(*m_anna, 1).size() == 2 && BattleText(m_anna->GetGame()) == BattleText(m_host->GetGame()); }));
    EXPECT_EQ(Players(*m_anna, 1), Players(*m_host, 1));
    EXPECT_EQ(TurnText(*m_anna), TurnText(*m_host));
    EXPECT_TRUE(WaitFor([&] { return timerBoxes() == 2; }));
}

TEST_F(NetworkPlayTest, ACallersKeyReachesTheOthersAndTheModeWindowsOpenInASession)
{
    StartHostAndCallers();
    const CStr ownKey = m_carl->GetNetworkKey();
    m_key = "bravo";
    m_carl->RunCommand(1206);
    ASSERT_TRUE(WaitFor([&] { return m_host->GetNetworkKey() == "bravo" && m_anna->GetNetworkKey() == "bravo"; }));
    EXPECT_EQ(m_carl->GetNetworkKey(), ownKey); // the sender keeps its own
    EXPECT_EQ(CaptionOf(*m_host, "New encryption key has been received"), "Modem Message");

    // The chat window each start opened comes back when closed.
    m_carl->GetChatDialog().close();
    ASSERT_FALSE(m_carl->GetChatDialog().isVisible());
    m_carl->RunCommand(1209);
    EXPECT_TRUE(m_carl->GetChatDialog().isVisible());

    // The players' window: the host's buttons on the host, the Commander's
    // on each side's Commander.
    const struct {
        CMainFrame* frame;
        bool host;
        bool commander;
    } windows[] = {{m_host.get(), true, true}, {m_anna.get(), false, true}, {m_carl.get(), false, false}};
    for (const auto& window : windows) {
        window.frame->RunCommand(1211);
        ASSERT_TRUE(window.frame->GetMultiPlayerDialog().HasWindow());
        EXPECT_EQ(IsButtonEnabled(*window.frame, CMultiPlayerDialog::ID_PROMOTE), window.host);
        EXPECT_EQ(IsButtonEnabled(*window.frame, CMultiPlayerDialog::ID_SWITCH), window.host);
        EXPECT_EQ(IsButtonEnabled(*window.frame, CMultiPlayerDialog::ID_ASSIGN), window.commander);
    }
}

// A caller's battle never counts as changed, whatever its play changes, so
// leaving network play asks nothing.
TEST_F(NetworkPlayTest, ACallerNeverMarksTheBattleChangedNorIsAskedToSave)
{
    StartHostAndCallers();
    ASSERT_TRUE(WaitFor([&] { return !m_anna->GetGame().m_ob.m_nodes.IsEmpty(); }));
    AdvanceTo(1);
    m_anna->MarkChangedAndMoveHotSpot(3, 3); // as an assault ends
    EXPECT_FALSE(m_anna->IsFileChanged());
    EXPECT_TRUE(m_host->IsFileChanged());
    const size_t boxes = m_answers.m_messages.size();
    EXPECT_TRUE(m_anna->LeaveSpecialMode());
    EXPECT_EQ(m_answers.m_messages.size(), boxes);
}

// No host migration here: nothing sends "this computer became the host",
// but a caller told so takes the host's part and its controls. The host is
// a script that answers the query and the join, then says so.
TEST_F(NetworkPlayTest, ACallerToldItBecameTheHostTakesTheHostsControls)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    m_port = server.serverPort();
    QTcpSocket* joined = nullptr;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [&, socket] {
            CFrameHeader header;
            QByteArray payload;
            while (ReadFrame(*socket, 1024, header, payload) == FRAME_COMPLETE) {
                if (header.kind == FRAME_QUERY)
                    WriteFrame(*socket, FRAME_SESSION, 1, 0, EncodeSessionAnswer({CSessionGuid{}, "Brackenridge"}));
                if (header.kind == FRAME_JOIN) {
                    WriteFrame(*socket, FRAME_ACCEPTED, 1, 2, QByteArray());
                    joined = socket;
                }
            }
        });
    });
    m_anna = Start("", START_CALLER, "Anna");
    ASSERT_EQ(m_anna->GetPlayMode(), MODE_CALLER);
    ASSERT_NE(joined, nullptr);
    EXPECT_FALSE(IsButtonEnabled(*m_anna, CMultiPlayerDialog::ID_PROMOTE));
    WriteFrame(*joined, FRAME_SYSTEM, 0, 2, EncodeSystemMessage({SYSTEM_BECAME_HOST, 2, "Anna"}));
    ASSERT_TRUE(WaitFor([&] { return m_anna->GetPlayMode() == MODE_HOST; }));
    EXPECT_EQ(CaptionOf(*m_anna, "You are now the host computer"), "Multi-Player Message");
    EXPECT_TRUE(IsButtonEnabled(*m_anna, CMultiPlayerDialog::ID_PROMOTE));
    EXPECT_TRUE(IsButtonEnabled(*m_anna, CMultiPlayerDialog::ID_SWITCH));
    m_anna.reset();
}

// A record holding a NUL is refused whole: neither the text before the NUL
// nor what follows it is taken or relayed.
TEST_F(NetworkPlayTest, TheHostRefusesARecordHoldingANul)
{
    StartHostAndCallers();
    CRawPeer forger, listener;
    PlayerId forgerId = 0;
    ASSERT_NO_FATAL_FAILURE(JoinForgerAndListener(forger, listener, forgerId));

    forger.Write(FRAME_DATA, forgerId, 0, QByteArray("c00Raw: hi\0A5", 13));
    forger.Write(FRAME_DATA, forgerId, 0, "c00Raw: done");
    CFrameHeader header;
    QByteArray payload;
    ASSERT_TRUE(listener.Read(header, payload));
    EXPECT_EQ(payload, QByteArray("c00Raw: done"));
    ASSERT_TRUE(WaitFor([&] { return Heard(*m_carl, "Raw: done"); }));
    EXPECT_FALSE(Heard(*m_carl, "Raw: hi"));
    EXPECT_FALSE(Heard(*m_host, "Raw: hi"));
    EXPECT_EQ(m_host->GetTurnTimerMinutes(), 0);
}

} // namespace
