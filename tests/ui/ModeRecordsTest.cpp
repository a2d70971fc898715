// The send hooks of the frame and the dispatcher of the records it
// receives: a hot-seat log written by one frame's commands played into a
// second frame.

#include "CHexInfoWnd.h"
#include "CMainStatusBar.h"
#include "CMapView.h"
#include "CReportDialog.h"
#include "GameFrameTestSupport.h"
#include "multiplayer/RecordTexts.h"
#include "RecordWriters.h"

#include <sstream>
#include <string>
#include <vector>

namespace {

class ModeRecordsTest : public GameFrameTest {
protected:
    // A frame in hot-seat play on the shipped scenario.
    std::unique_ptr<CPlayModeFrame> MakeHotSeatFrame()
    {
        auto frame = MakeFrame();
        frame->RunCommand(1204);
        EXPECT_EQ(frame->GetPlayMode(), MODE_HOT_SEAT);
        EXPECT_TRUE(StartScenario(*frame));
        return frame;
    }

    // The last hex of the side holding units, in column order: on the
    // shipped map the farthest from the enemy.
    static CHexPair FindSideHex(const CGame& game, int side)
    {
        CHexPair hex;
        for (int x = 0; x < game.m_map.GetWidth(); ++x)
            for (int y = 0; y < game.m_map.GetHeight(); ++y)
                if (game.GetHexSide(x, y) == side)
                    hex = {x, y};
        return hex;
    }
};

TEST_F(ModeRecordsTest, AHotSeatLogPlayedIntoAnotherFrameGivesItTheSameBattle)
{
    auto a = MakeHotSeatFrame();
    CGame& game = a->GetGame();
    const CHexPair hex = FindSideHex(game, game.m_turnRecord.m_side);
    ASSERT_FALSE(hex.IsNone());
    const int all[] = {0};
    a->SetHotSpotWithSelection(hex.GetX(), hex.GetY(), all, 1);
    for (int command : {303, 305, 308, 303}) // turn, travel mode, dig in, turn
        a->RunCommand(command);
    a->SendReport("A report|with a bar\nand a line end");
    const std::string played = BattleWithoutSpotting(game);

    const std::vector<std::string> records = ReadLogRecords(a->GetMoveLog());
    ASSERT_GE(records.size(), 3u);
    EXPECT_EQ(records.front()[0], 's');
    EXPECT_EQ(records.back(), "mA report with a bar\nand a line end");

    auto b = MakeFrame();
    b->SetPlayMode(MODE_HOT_SEAT);
    m_answers.m_dialogs.ThenAccept(); // the report box of "m"
    for (const std::string& record : records)
        b->DispatchRecord(record.c_str());
    // Each player sees the battle from its own side: the fog of war is
    // exchanged.
    CGame& other = b->GetGame();
    for (int side = 0; side < 2; ++side) {
        EXPECT_EQ(other.IsSideHiddenAi(side), game.IsSideHiddenAi(1 - side)) << side;
        other.SetAIFogOfWar(side, game.IsSideHiddenAi(side));
    }
    EXPECT_EQ(BattleWithoutSpotting(other), played);
    EXPECT_EQ(b->GetLocalSide(), 1 - a->GetLocalSide()); // the other player
    EXPECT_TRUE(b->IsFileChanged());

    // The end of the phase goes over, and both frames stand in the next.
    a->SetFileChanged(false);
    // The hot-seat hand-over saves the battle; its save question cancelled,
    // the battle stays on the screen.
    m_answers.Answer(ANSWER_CANCEL);
    a->RunCommand(game.IsPhased() ? frame::ID_NEXT_PHASE : frame::ID_NEXT_TURN);
    const std::vector<std::string> after = ReadLogRecords(a->GetMoveLog());
    ASSERT_EQ(after.size(), records.size() + 1);
    EXPECT_EQ(after.back(), "p");
    for (int side = 0; side < 2; ++side)
        other.SetAIFogOfWar(side, game.IsSideHiddenAi(1 - side));
    b->DispatchRecord("p");
    EXPECT_EQ(b->GetGame().m_turnRecord.m_side, game.m_turnRecord.m_side);
    EXPECT_EQ(b->GetGame().m_turnRecord.m_date.m_hour, game.m_turnRecord.m_date.m_hour);
}

TEST_F(ModeRecordsTest, AReadErrorEndsAReplayButIsSilentInNetworkPlay)
{
    auto frame = MakeFrame();
    ASSERT_TRUE(StartScenario(*frame));
    const std::string battle = BattleText(frame->GetGame());
    frame->SetPlayMode(MODE_CALLER);
    frame->DispatchRecord("g-1 0 0");
    EXPECT_TRUE(m_answers.m_messages.empty());
    EXPECT_FALSE(frame->IsTimerSet(CModeFrame::TIMER_REPLAY));

    frame->SetPlayMode(MODE_HOT_SEAT);
    frame->DispatchRecord("g-1 0 0");
    ASSERT_EQ(m_answers.Texts(), std::vector<std::string>{"Error reading from replay file"});
    EXPECT_EQ(m_answers.m_messages[0].caption, "Replay Error");
    EXPECT_EQ(m_answers.m_messages[0].icon, ICON_ERROR);
    EXPECT_TRUE(frame->IsTimerSet(CModeFrame::TIMER_REPLAY)); // the next tick ends the replay

    // A letter that is no record's, or a reader whose answer does not
    // count, goes on without a message.
    for (const char* record : {"Q1", "n1", "D99 99 9"})
        frame->DispatchRecord(record);
    EXPECT_EQ(m_answers.m_messages.size(), 1u);
    EXPECT_EQ(BattleText(frame->GetGame()), battle);
}

TEST_F(ModeRecordsTest, TheEnemysActionsScrollTheMapOnlyWhenAskedAndVisible)
{
    auto frame = MakeFrame();
    ASSERT_TRUE(StartScenario(*frame));
    CGame& game = frame->GetGame();
    frame->SetPlayMode(MODE_HOT_SEAT);
    const int side = game.m_turnRecord.m_side;
    const CHexPair hex = FindSideHex(game, side);
    const CStr record = WriteHexStateRecord(game, 'o', hex.GetX(), hex.GetY());
    CMapView& map = frame->GetMapView();
    const struct {
        const char* why;
        int localSide;
        bool scroll;
        bool hidden;
        bool scrolls;
    } cases[] = {
        {"the enemy's action", 1 - side, true, false, true},
        {"the player's own action", side, true, false, false},
        {"Scroll to View Enemy Action off", 1 - side, false, false, false},
        {"a hex the other side has not seen", 1 - side, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        frame->SetLocalSide(c.localSide);
        if (frame->IsScrollToViewEnemyAction() != c.scroll)
            frame->RunCommand(1212);
        game.SetAIFogOfWar(side, c.hidden);
        game.m_spotLevels[1 - side].At(hex.GetX(), hex.GetY()) = SPOT_UNSEEN;
        frame->MoveHotSpot(0, 0);
        frame->DispatchRecord(record.GetText());
        EXPECT_EQ(map.GetHotSpotX() == hex.GetX() && map.GetHotSpotY() == hex.GetY(), c.scrolls);
    }
}

TEST_F(ModeRecordsTest, ReportRecordsShowToTheirPlayerOnly)
{
    auto frame = MakeFrame();
    ASSERT_TRUE(StartScenario(*frame));
    frame->SetPlayMode(MODE_HOT_SEAT);
    frame->SetLocalSide(0);
    const std::size_t captions = m_answers.m_dialogs.m_captions.size();
    frame->DispatchRecord("n1 For the other side");
    EXPECT_EQ(m_answers.m_dialogs.m_captions.size(), captions);

    // "m" in a box that Cancel switches off for the rest of the replay.
    m_answers.m_dialogs.Then([](QDialog& dialog) { dialog.reject(); });
    frame->DispatchRecord("mFirst");
    ASSERT_EQ(m_answers.m_dialogs.m_captions.size(), captions + 1);
    EXPECT_EQ(m_answers.m_dialogs.m_captions.back(), "Report");
    EXPECT_EQ(frame->GetReportDelay(), 0);
    frame->DispatchRecord("mSecond");
    EXPECT_EQ(m_answers.m_dialogs.m_captions.size(), captions + 1);

    // In network play the report goes to the message window.
    frame->SetPlayMode(MODE_CALLER);
    frame->DispatchRecord("mFrom the host");
    EXPECT_TRUE(frame->GetReportWindow()->isVisible());
    EXPECT_EQ(frame->GetReportWindow()->GetText(), "From the host");
}

TEST_F(ModeRecordsTest, TheSendHooksSendTheirRecordsInOrderAndOnlyInASpecialMode)
{
    auto frame = MakeFrame();
    ASSERT_TRUE(StartScenario(*frame));
    CGame& game = frame->GetGame();
    const CHexPair hex = FindSideHex(game, game.m_turnRecord.m_side);
    const int x = hex.GetX();
    const int y = hex.GetY();
    frame->SendAssault(x, y); // mode none: nothing
    frame->SendEndOfPhase();
    EXPECT_TRUE(frame->GetMoveLog().empty());

    m_answers.Answer(ANSWER_NO);
    frame->RunCommand(1203);
    ASSERT_TRUE(StartScenario(*frame));
    const std::size_t start = ReadLogRecords(frame->GetMoveLog()).size();
    frame->SendMineAttack(x, y);
    frame->SendDamageRail(x, y);
    frame->SendSideReport("not in play by e-mail");
    CIntList numbers;
    numbers.Append(1);
    numbers.Append(0);
    frame->SendReleases(numbers);
    frame->SendEndOfPhase();
    std::vector<std::string> letters;
    const std::vector<std::string> records = ReadLogRecords(frame->GetMoveLog());
    for (std::size_t i = start; i < records.size(); ++i)
        letters.push_back(records[i].substr(0, 1));
    EXPECT_EQ(letters, (std::vector<std::string>{"l", "g", "o", "C", "w", "w", "p"}));
    EXPECT_EQ(records[records.size() - 3], "w1");
    EXPECT_EQ(records[records.size() - 2], "w0");
}

TEST_F(ModeRecordsTest, AFullStateForTheOtherSideSwapsThePlayerLists)
{
    auto frame = MakeFrame();
    ASSERT_TRUE(StartScenario(*frame));
    frame->SetPlayMode(MODE_HOT_SEAT);
    frame->SetLocalSide(0);
    for (int side = 0; side < 2; ++side) {
        CPlayerRecord player;
        player.m_id = static_cast<std::uint32_t>(side + 1);
        frame->GetPlayers(side).Append(player);
    }
    const std::string state = WriteFullStateRecord(frame->GetGame(), 0).GetText();
    frame->DispatchRecord(state.c_str());
    EXPECT_EQ(frame->GetLocalSide(), 1); // the sender's opponent
    EXPECT_EQ(frame->GetPlayers(0).GetHead()->value.m_id, 2u);
    EXPECT_EQ(frame->GetPlayers(1).GetHead()->value.m_id, 1u);
    frame->DispatchRecord(state.c_str()); // the side stays: the lists too
    EXPECT_EQ(frame->GetLocalSide(), 1);
    EXPECT_EQ(frame->GetPlayers(0).GetHead()->value.m_id, 2u);
    EXPECT_TRUE(m_answers.m_messages.empty());
}

} // namespace
