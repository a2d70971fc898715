// Network play between frames in one process over loopback: a host and its
// callers, their player lists and Commanders, and the host's checks.

#include "CCommDialog.h"
#include "CConnectionDialog.h"
#include "CDirectPlaySession.h"
#include "CGame.h"
#include "CKeyDialog.h"
#include "CMainStatusBar.h"
#include "CMainFrame.h"
#include "CPlayerDialog.h"
#include "FrameCommands.h"
#include "FrameTestSupport.h"
#include "GameStartup.h"
#include "NetworkBattleFile.h"
#include "NetworkSettings.h"
#include "QtTestApplication.h"
#include "session/SessionTestSupport.h"

#include <QCheckBox>
#include <QLineEdit>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The players of a side as id and name, the Commander first.
std::vector<std::pair<std::uint32_t, std::string>> Players(CMainFrame& frame, int side)
{
    std::vector<std::pair<std::uint32_t, std::string>> players;
    for (const CPlayerRecord& player : frame.GetPlayers(side))
        players.emplace_back(player.m_id, player.m_name.GetText());
    return players;
}

using CPlayers = std::vector<std::pair<std::uint32_t, std::string>>;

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
        if (qobject_cast<CPlayerDialog*>(&dialog))
            dialog.findChild<QLineEdit*>()->setText(QString::fromStdString(name));
        if (qobject_cast<CKeyDialog*>(&dialog))
            dialog.findChild<QLineEdit*>()->setText(QStringLiteral("alpha"));
        dialog.accept();
    }

    // A frame started in a network start mode as the named player.
    std::unique_ptr<CMainFrame> Start(const char* startFile, EStartMode mode, const char* name)
    {
        auto frame = std::make_unique<CMainFrame>(startFile, mode, false);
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

    CTemporarySettings m_settings;
    CDialogAnswers m_answers;
    std::map<QWidget*, std::string> m_names;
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

// The battle as a text without the per-side spotting each computer works
// out for itself.
std::string BattleText(CMainFrame& frame)
{
    std::ostringstream out;
    EXPECT_TRUE(frame.GetGame().WriteBattle(out));
    return out.str();
}

TEST_F(NetworkPlayTest, AllHoldOneBattleAndEachSidesCommanderEndsItsPhases)
{
    StartHostAndCallers();
    ASSERT_TRUE(WaitFor([&] { return !m_carl->GetGame().m_ob.m_nodes.IsEmpty(); }));
    EXPECT_EQ(BattleText(*m_anna), BattleText(*m_host));
    EXPECT_EQ(BattleText(*m_carl), BattleText(*m_host));
    EXPECT_EQ(m_anna->GetLocalSide(), 1);

    CGame& game = m_host->GetGame();
    const auto turn = [](CMainFrame& frame) { return std::string(frame.GetGame().m_turnRecord.GetText(true).GetText()); };
    const auto advanceTo = [&](int side) {
        for (int guard = 0; guard < 20 && game.m_turnRecord.m_side != side; ++guard) {
            CMainFrame& mover = game.m_turnRecord.m_side == 0 ? *m_host : *m_anna;
            const std::string before = turn(mover);
            mover.RunCommand(frame::ID_NEXT_PHASE);
            ASSERT_TRUE(WaitFor([&] { return turn(*m_host) != before && turn(*m_anna) == turn(*m_host) &&
                                             turn(*m_carl) == turn(*m_host); }));
        }
    };
    advanceTo(0);
    // The host's side moves: the others follow its phase.
    m_host->RunCommand(frame::ID_NEXT_PHASE);
    ASSERT_TRUE(WaitFor([&] { return turn(*m_anna) == turn(*m_host) && turn(*m_carl) == turn(*m_host); }));
    advanceTo(1);
    ASSERT_EQ(game.m_turnRecord.m_side, 1);
    // Carl is not the Commander: his Next only marks him done.
    const std::string phase = turn(*m_host);
    m_carl->RunCommand(frame::ID_NEXT_PHASE);
    ASSERT_TRUE(WaitFor([&] {
        return (m_host->GetPlayers(1).GetTail()->value.m_flags & CPlayerRecord::TURN_COMPLETED) &&
               (m_anna->GetPlayers(1).GetTail()->value.m_flags & CPlayerRecord::TURN_COMPLETED);
    }));
    EXPECT_EQ(turn(*m_host), phase);
    EXPECT_EQ(turn(*m_carl), phase);
    // Anna commands side 1: hers ends the phase everywhere.
    m_anna->RunCommand(frame::ID_NEXT_PHASE);
    ASSERT_TRUE(WaitFor([&] { return turn(*m_host) != phase && turn(*m_carl) == turn(*m_host); }));
    EXPECT_EQ(BattleText(*m_carl), BattleText(*m_host));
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

TEST_F(NetworkPlayTest, ChatLinesReachEveryoneOrTheSendersSideOnly)
{
    StartHostAndCallers();
    const auto say = [](CMainFrame& frame, const char* text, bool sideOnly) {
        CCommDialog& chat = frame.GetChatDialog();
        chat.findChild<QCheckBox*>()->setChecked(sideOnly);
        chat.findChild<QLineEdit*>()->setText(QString::fromLatin1(text));
        chat.SendInputLine();
    };
    const auto heard = [](CMainFrame& frame, const char* line) {
        return frame.GetChatDialog().GetHistory().contains(QString::fromLatin1(line));
    };
    say(*m_anna, "flank left", true);
    say(*m_host, "good luck", false);
    say(*m_carl, "<b>hi</b>", false);
    ASSERT_TRUE(WaitFor([&] { return heard(*m_carl, "(Anna): flank left") && heard(*m_anna, "Carl: <b>hi</b>"); }));
    ASSERT_TRUE(WaitFor([&] { return heard(*m_anna, "Hank: good luck") && heard(*m_carl, "Hank: good luck") &&
                                     heard(*m_host, "Carl: <b>hi</b>"); }));
    EXPECT_FALSE(heard(*m_host, "flank left"));
}

// What a caller forges: the host applies none of it and relays none of it.
TEST_F(NetworkPlayTest, TheHostNeitherAppliesNorRelaysForgedRecords)
{
    StartHostAndCallers();
    CRawPeer forger, listener;
    PlayerId forgerId = 0, listenerId = 0;
    ASSERT_TRUE(JoinRaw(forger, m_port, forgerId));
    ASSERT_TRUE(JoinRaw(listener, m_port, listenerId));
    const std::string join = "e" + std::to_string(forgerId) + " 1 Raw";
    forger.Write(FRAME_DATA, forgerId, 0, QByteArray::fromStdString(join));
    ASSERT_TRUE(WaitFor([&] { return Players(*m_carl, 1).size() == 3; }));
    const CPlayers before[2] = {Players(*m_host, 0), Players(*m_host, 1)};
    // The listener has heard everything so far.
    QCoreApplication::processEvents();
    listener.socket.readAll();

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
    };
    for (const std::string& record : forged)
        forger.Write(FRAME_DATA, 1, 0, QByteArray::fromStdString(record));
    forger.Write(FRAME_DATA, 1, 0, "c00Raw: done");
    ASSERT_TRUE(WaitFor([&] { return listener.socket.bytesAvailable() > 0; }));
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
}

} // namespace
