// The Mode menu, the starts and ends of the play modes and their move log.

#include "CMainStatusBar.h"
#include "CRuleDialog.h"
#include "GameFrameTestSupport.h"
#include "multiplayer/RecordTexts.h"

#include <QAction>

#include <sstream>
#include <string>
#include <vector>

namespace {

class ModeMenuTest : public GameFrameTest {
protected:
    // Refreshes the commands before reading the mark, so the answer belongs to the mode the frame
    // is in now and not to an earlier refresh.
    bool IsChecked(CPlayModeFrame& frame, int id)
    {
        frame.UpdateCommands();
        return frame.GetCommand(id)->isChecked();
    }
};

TEST_F(ModeMenuTest, EveryItemIsEnabled)
{
    auto frame = MakeFrame();
    frame->UpdateCommands();
    // Being enabled does not mean that an item can act: with no mode on, 1207 is enabled too and
    // refuses with a status text when it is run.
    for (int id = 1201; id <= 1212; ++id) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(frame->GetCommand(id)->isEnabled());
    }
}

TEST_F(ModeMenuTest, PlayByEMailAndHotSeatToggleAndLeaveEachOther)
{
    auto frame = MakeFrame();
    frame->RunCommand(1204);
    EXPECT_EQ(frame->GetPlayMode(), MODE_HOT_SEAT);
    EXPECT_TRUE(IsChecked(*frame, 1204));
    EXPECT_FALSE(IsChecked(*frame, 1203));
    EXPECT_EQ(frame->GetStatusBar().GetControlIcon(), 0); // no battle has started yet

    // From hot-seat play to play by e-mail: the first mode is left first.
    frame->RunCommand(1203);
    EXPECT_EQ(frame->GetPlayMode(), MODE_PBEM);
    EXPECT_TRUE(IsChecked(*frame, 1203));
    EXPECT_FALSE(IsChecked(*frame, 1204));
    EXPECT_EQ(frame->GetStatusBar().GetControlIcon(), 1); // the local side 0 moves first
    // The side is changed behind the frame's back, so the icon follows only once RestartTurnTimer
    // has run: 1 while side 0 is to move, 4 when it is side 1's turn.
    frame->GetGame().m_turnRecord.m_side = 1;
    frame->RestartTurnTimer();
    EXPECT_EQ(frame->GetStatusBar().GetControlIcon(), 4);
    EXPECT_FALSE(frame->IsTimerSet(CModeFrame::TIMER_TURN)); // no turn timer is set
    frame->GetGame().m_turnRecord.m_side = 0;

    // The item of the mode that is on leaves it.
    frame->RunCommand(1203);
    EXPECT_EQ(frame->GetPlayMode(), MODE_NONE);
    EXPECT_FALSE(IsChecked(*frame, 1203));
    EXPECT_TRUE(m_answers.m_messages.empty());
}

TEST_F(ModeMenuTest, NothingStartsWhenTheSaveQuestionIsCancelled)
{
    auto frame = MakeFrame();
    ASSERT_TRUE(StartScenario(*frame));
    const std::string battle = BattleText(frame->GetGame());

    // The changed mark is what brings up the save question; the answer has to be queued before the
    // command that asks it.
    frame->SetFileChanged(true);
    m_answers.Answer(ANSWER_CANCEL);
    frame->RunCommand(1204);
    EXPECT_EQ(frame->GetPlayMode(), MODE_NONE);
    EXPECT_EQ(BattleText(frame->GetGame()), battle);

    // No goes on without saving. The file still counts as changed from above, because the
    // cancelled start left everything as it was.
    m_answers.Answer(ANSWER_NO);
    frame->RunCommand(1203);
    ASSERT_EQ(frame->GetPlayMode(), MODE_PBEM);
    EXPECT_EQ(CountUnitsOnMap(frame->GetGame()), 0); // a new game is prepared

    // Leaving play by e-mail asks again; Cancel keeps the mode and the log.
    frame->SetFileChanged(true);
    m_answers.Answer(ANSWER_CANCEL);
    frame->RunCommand(1204);
    EXPECT_EQ(frame->GetPlayMode(), MODE_PBEM);
    // One question for each of the three commands: the cancelled start, the start of play by
    // e-mail and the cancelled leaving.
    EXPECT_EQ(m_answers.Texts(), std::vector<std::string>(3, "Do you want to save the current file?"));
}

TEST_F(ModeMenuTest, ResyncSaysWhyItCannotAndOtherwiseLogsTheFullState)
{
    auto frame = MakeFrame();
    ASSERT_TRUE(StartScenario(*frame));
    const struct {
        EPlayMode mode;
        int sideToMove;
        const char* status;
    } refusals[] = {
        {MODE_NONE, 0, "Resync only applies when using modem"},
        {MODE_HOT_SEAT, 1, "Resync can only be performed under local control"},
        {MODE_CALLER, 0, "Resync can only be performed by the host"},
    };
    // The modes are set directly, without the save question and new game of a menu start. The
    // status text is emptied before each command, so a text left by the row before cannot pass for
    // this one's.
    for (const auto& c : refusals) {
        SCOPED_TRACE(c.status);
        frame->SetPlayMode(c.mode);
        frame->GetGame().m_turnRecord.m_side = c.sideToMove;
        frame->SetStatusText("");
        frame->RunCommand(1207);
        EXPECT_EQ(StatusText(*frame), c.status);
    }

    // Back to no mode first, since 1204 run while hot-seat play is on would leave the mode instead
    // of starting it.
    frame->SetPlayMode(MODE_NONE);
    m_answers.Answer(ANSWER_NO);
    frame->RunCommand(1204);
    ASSERT_EQ(frame->GetPlayMode(), MODE_HOT_SEAT);
    ASSERT_TRUE(StartScenario(*frame));
    frame->RunCommand(1207);
    const std::vector<std::string> records = ReadLogRecords(frame->GetMoveLog());
    ASSERT_EQ(records.size(), 2u); // the start's and the resync's
    EXPECT_EQ(records[0], records[1]);
    // A full state is the letter s, the local side's number, a line end and the battle text, so
    // for side 0 it begins with "s0". Nothing changed between the start and the resync, hence the
    // two equal records.
    EXPECT_EQ(records[1], "s" + std::to_string(frame->GetLocalSide()) + "\n" + BattleText(frame->GetGame()));
}

TEST_F(ModeMenuTest, AHotSeatScenarioCallsThePlayerOfTheSideToMove)
{
    auto frame = MakeFrame();
    frame->RunCommand(1204);
    // Both actions are queued before OpenScenario, because the dialogs open and close within that
    // call. They are used in order: the first for the rule dialog, the second for the command
    // report.
    m_answers.m_dialogs.Then([](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName().toStdString(), "RuleDialogAlt");
        dialog.accept();
    });
    m_answers.m_dialogs.ThenAccept(); // the command report
    ASSERT_TRUE(frame->OpenScenario("Marrach.scn"));
    CGame& game = frame->GetGame();
    const int side = game.m_turnRecord.m_side;
    ASSERT_FALSE(m_answers.m_messages.empty());
    EXPECT_EQ(m_answers.m_messages.front().text, std::string("Ready for ") + GetSideName(side) + " player");
    EXPECT_EQ(m_answers.m_messages.front().caption, "Hot-Seat Play");
    EXPECT_EQ(frame->GetLocalSide(), side);
    // The fog lies on the side that is not at the screen: with side 0 to move, side 1 is hidden
    // and side 0 is not.
    EXPECT_FALSE(game.IsSideHiddenAi(side));
    EXPECT_TRUE(game.IsSideHiddenAi(1 - side));
    EXPECT_TRUE(frame->IsLocalControl());
    EXPECT_EQ(frame->GetStatusBar().GetControlIcon(), 1);
    EXPECT_EQ(StatusText(*frame), std::string(game.TurnText().GetText()) + " (Local Control)");
    // The log starts again with the new battle's state.
    const std::vector<std::string> records = ReadLogRecords(frame->GetMoveLog());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].substr(0, 3), "s" + std::to_string(side) + "\n");
    EXPECT_TRUE(SaveScreenshot(frame->grab().toImage(), "hot-seat-start.png"));
}

TEST_F(ModeMenuTest, RecordsGoIntoTheLogOfTheModeOnly)
{
    auto frame = MakeFrame();
    frame->SendRecord("p");
    EXPECT_TRUE(frame->GetMoveLog().empty());
    frame->RunCommand(1203);
    frame->SendRecord("mFrom A|B");
    frame->SendRecord("p");
    // A bar ends each record in the log, so one inside the text would cut the record in two. It is
    // written as a space: "A|B" becomes "A B".
    EXPECT_EQ(frame->GetMoveLog(), "mFrom A B|\np|\n");
    frame->RunCommand(1203); // left: the log closes
    // Sent between two modes, this record must turn up neither in the closed log nor in the one
    // that 1204 begins.
    frame->SendRecord("w1");
    frame->RunCommand(1204);
    EXPECT_EQ(frame->GetMoveLog(), ""); // a new mode starts a new log
}

TEST_F(ModeMenuTest, ScrollToViewEnemyActionIsASwitch)
{
    auto frame = MakeFrame();
    EXPECT_TRUE(IsChecked(*frame, 1212));
    frame->RunCommand(1212);
    EXPECT_FALSE(frame->IsScrollToViewEnemyAction());
    EXPECT_FALSE(IsChecked(*frame, 1212));
    frame->RunCommand(1212);
    EXPECT_TRUE(IsChecked(*frame, 1212));
}

} // namespace
