/*
 * Checks how the play mode decides who controls the game, what the status text says and which
 * question is asked before a game is left. The fixture owns one created frame; tests put it in a
 * mode with SetPlayMode, set the side, phase or options on its game, and read the predicates back.
 * Questions are answered from m_answers, which also records them, so an answer has to be queued
 * before the call that asks.
 */
#include "CGame.h"
#include "CMainFrame.h"
#include "CReportDialog.h"
#include "FrameTestSupport.h"
#include "GameStartup.h"
#include "QtTestApplication.h"

#include <QPlainTextEdit>

#include <memory>
#include <string>

namespace {

// A main frame whose play mode the test sets, as the play modes' start would.
class CModeTestFrame : public CMainFrame {
public:
    // The using-declaration below makes SetPlayMode public here, so a test can enter a mode
    // directly without a connection or a log file.
    CModeTestFrame() : CMainFrame("", START_NORMAL, false) {}
    using CModeFrame::SetPlayMode;
};

class ModeFrameTest : public testing::Test, public CWithQtApplication {
protected:
    // The settings are initialised before Create, while the frame object itself already exists as
    // a member.
    ModeFrameTest()
    {
        InitialiseGameSettings();
        EXPECT_TRUE(m_frame.Create("Brackenridge"));
    }

    CTemporarySettings m_settings;
    CDialogAnswers m_answers;
    // Declared last, so it is built after the temporary settings and the dialog answers and
    // destroyed before them.
    CModeTestFrame m_frame;
};

TEST_F(ModeFrameTest, ThePredicatesOfEachMode)
{
    // The predicates overlap and are no opposites of each other: MODE_RECORD publishes its state
    // yet counts as normal, and MODE_CALLER is network play without publishing.
    const struct {
        EPlayMode mode;
        bool publisher;
        bool moveLog;
        bool network;
        bool normal;
    } cases[] = {
        {MODE_NONE, false, false, false, true},     {MODE_HOST, true, false, true, false},
        {MODE_CALLER, false, false, true, false},   {MODE_PBEM, true, true, false, false},
        {MODE_RECORD, true, false, false, true},    {MODE_HOT_SEAT, true, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        m_frame.SetPlayMode(c.mode);
        EXPECT_EQ(m_frame.IsStatePublisher(), c.publisher);
        EXPECT_EQ(m_frame.IsPbemOrHotSeat(), c.moveLog);
        EXPECT_EQ(m_frame.IsNetworkPlay(), c.network);
        EXPECT_EQ(m_frame.IsNormalMode(), c.normal);
        EXPECT_FALSE(m_frame.IsReplaying());
    }
}

TEST_F(ModeFrameTest, LocalControlAndTheStatusTextFollowTheSideToMove)
{
    const std::string turn = m_frame.GetGame().TurnText().GetText();
    // With no mode or while recording, control is local whichever side moves, and no control
    // suffix appears. In the other modes side 0 is local and side 1 remote. Completion replaces
    // the control suffix; it also ends local control in MODE_PBEM, but not in MODE_NONE.
    const struct {
        EPlayMode mode;
        int sideToMove;
        bool completed;
        bool local;
        const char* suffix;
    } cases[] = {
        {MODE_NONE, 1, false, true, ""},
        {MODE_NONE, 0, true, true, " (Completed)"},
        {MODE_RECORD, 1, false, true, ""},
        {MODE_HOST, 0, false, true, " (Local Control)"},
        {MODE_CALLER, 1, false, false, " (Remote Control)"},
        {MODE_HOT_SEAT, 1, false, false, " (Remote Control)"},
        {MODE_PBEM, 0, false, true, " (Local Control)"},
        {MODE_PBEM, 0, true, false, " (Completed)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " side " << c.sideToMove << (c.completed ? " completed" : ""));
        m_frame.SetPlayMode(c.mode);
        // Mode, completion and side are all set in every row, so nothing carries over: the second
        // row completes the game and the third must see it open again.
        m_frame.SetCompleted(c.completed);
        m_frame.GetGame().m_turnRecord.m_side = c.sideToMove;
        EXPECT_EQ(m_frame.IsLocalControl(), c.local);
        // The turn text is asked for again after the side has been set, so the expected text
        // follows the side to move.
        EXPECT_EQ(std::string(m_frame.GetStatusText().GetText()), m_frame.GetGame().TurnText().GetText() + std::string(c.suffix));
    }
}

TEST_F(ModeFrameTest, ACallerNeverMarksTheFileChangedNorAsksToSave)
{
    m_frame.SetModifiedFlag(true);
    EXPECT_TRUE(m_frame.IsFileChanged());
    // Cleared before the mode changes; otherwise the flag from the normal mode would still be set
    // at the check below.
    m_frame.SetModifiedFlag(false);
    m_frame.SetPlayMode(MODE_CALLER);
    m_frame.SetModifiedFlag(true);
    EXPECT_FALSE(m_frame.IsFileChanged());
    // SetFileChanged goes past the caller's refusal and really sets the flag, so SaveModified has
    // to stay silent because of the mode and not for want of a change.
    m_frame.SetFileChanged(true);
    EXPECT_TRUE(m_frame.SaveModified());
    EXPECT_TRUE(m_answers.m_messages.empty());
}

TEST_F(ModeFrameTest, LeavingNoSpecialModeIsTheSaveQuestionAndANewScenarioClearsCompleted)
{
    // With an unchanged file there is nothing to ask, and leaving succeeds.
    EXPECT_TRUE(m_frame.LeaveSpecialMode());
    EXPECT_TRUE(m_answers.m_messages.empty());
    m_frame.SetFileChanged(true);
    m_answers.Answer(ANSWER_CANCEL);
    // Cancel on the save question means staying, so the result is false.
    EXPECT_FALSE(m_frame.LeaveSpecialMode());
    EXPECT_EQ(m_answers.Texts(), std::vector<std::string>{"Do you want to save the current file?"});
    EXPECT_EQ(m_frame.GetPlayMode(), MODE_NONE);

    m_frame.SetCompleted(true);
    m_frame.ResetPbemLog();
    EXPECT_FALSE(m_frame.IsCompleted());
}

TEST_F(ModeFrameTest, AnEncipheredPlayByEMailFileWithoutSavingAsksBeforeItIsLeft)
{
    m_frame.SetPlayMode(MODE_PBEM);
    // Encryption alone does not disable saving; the second option is needed as well.
    m_frame.GetOptions().pbemEncryption = true;
    EXPECT_TRUE(m_frame.IsEncryptedPbem());
    EXPECT_FALSE(m_frame.IsSaveDisabled());
    m_frame.GetOptions().pbemNoFileSave = true;
    EXPECT_TRUE(m_frame.IsSaveDisabled());

    EXPECT_TRUE(m_frame.SaveModified()); // nothing changed: no question
    EXPECT_TRUE(m_answers.m_messages.empty());
    m_frame.SetFileChanged(true);
    // Queues a single Cancel. The first question uses it and returns false; the file still counts
    // as changed, so the second call asks again and, with no Cancel left, returns true.
    m_answers.Answer(ANSWER_CANCEL);
    EXPECT_FALSE(m_frame.SaveModified());
    EXPECT_TRUE(m_frame.SaveModified());
    EXPECT_EQ(m_answers.Texts(), (std::vector<std::string>{"OK to exit without saving?", "OK to exit without saving?"}));
    EXPECT_EQ(m_answers.m_messages.front().caption, "PBEM File No Save");
    EXPECT_EQ(m_answers.m_messages.front().buttons, MESSAGE_OK_CANCEL);

    // Encryption counts in play by e-mail only.
    m_frame.SetPlayMode(MODE_HOT_SEAT);
    // Both options are still on, so only the change of mode can turn these two off.
    EXPECT_FALSE(m_frame.IsEncryptedPbem());
    EXPECT_FALSE(m_frame.IsSaveDisabled());
}

// Leaving a mode asks the frame's own question: no offer to save a game
// that disabled saving, nothing for a caller, who never saves.
TEST_F(ModeFrameTest, LeavingAModeAsksOnlyTheQuestionOfThatMode)
{
    // Cancel keeps MODE_PBEM and OK ends in MODE_NONE. The caller's row queues a Cancel too, yet
    // it leaves, because no question is asked that could use it.
    const struct {
        EPlayMode mode;
        EMessageAnswer answer;
        bool left;
        std::vector<std::string> asked;
    } cases[] = {
        {MODE_PBEM, ANSWER_CANCEL, false, {"OK to exit without saving?"}},
        {MODE_PBEM, ANSWER_OK, true, {"OK to exit without saving?"}},
        {MODE_CALLER, ANSWER_CANCEL, true, {}},
    };
    m_frame.GetOptions().pbemEncryption = true;
    m_frame.GetOptions().pbemNoFileSave = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // The record of messages grows over the whole test, so it is emptied before each row is
        // compared.
        m_answers.m_messages.clear();
        m_frame.SetPlayMode(c.mode);
        // Needed in each row, since an unchanged file would be left without a question.
        m_frame.SetFileChanged(true);
        m_answers.Answer(c.answer);
        EXPECT_EQ(m_frame.LeaveSpecialMode(), c.left);
        EXPECT_EQ(m_answers.Texts(), c.asked);
        EXPECT_EQ(m_frame.GetPlayMode(), c.left ? MODE_NONE : c.mode);
    }
}

TEST_F(ModeFrameTest, TheComputerFiresTheAbsentPlayersDefensiveFireInPlayByEMail)
{
    CGame& game = m_frame.GetGame();
    // The first check has every condition met: the mode, the phase, side 1 and the rule. Each
    // later check takes away just one of them and puts back what the one before had changed.
    game.SetOptionalRules(RULE_PHASED_TURNS | RULE_AUTO_DEFENSIVE_FIRE);
    game.m_turnRecord.m_phase = PHASE_DEFENSIVE_FIRE;
    game.m_turnRecord.m_side = 1;
    m_frame.SetPlayMode(MODE_PBEM);
    EXPECT_TRUE(m_frame.IsPbemAutomaticDefensiveFire());
    game.m_turnRecord.m_side = 0; // the local player's own fire
    EXPECT_FALSE(m_frame.IsPbemAutomaticDefensiveFire());
    game.m_turnRecord.m_side = 1;
    game.m_turnRecord.m_phase = PHASE_OFFENSIVE_FIRE;
    EXPECT_FALSE(m_frame.IsPbemAutomaticDefensiveFire());
    game.m_turnRecord.m_phase = PHASE_DEFENSIVE_FIRE;
    // Phased turns stay on, so the missing automatic fire rule is the only difference.
    game.SetOptionalRules(RULE_PHASED_TURNS);
    EXPECT_FALSE(m_frame.IsPbemAutomaticDefensiveFire());
    game.SetOptionalRules(RULE_PHASED_TURNS | RULE_AUTO_DEFENSIVE_FIRE);
    m_frame.SetPlayMode(MODE_HOT_SEAT);
    EXPECT_FALSE(m_frame.IsPbemAutomaticDefensiveFire());
}

TEST_F(ModeFrameTest, TheMessageWindowIsParkedHiddenUntilAReportComes)
{
    CReportDialog* window = m_frame.GetReportWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isVisible());
    // Setting a report is enough to show the window; no separate show() is called. The final line
    // break of the report does not appear in the edit's text.
    window->SetReport("*** Message ***\nfrom the other player\n", "Message");
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle().toStdString(), "Message");
    EXPECT_EQ(window->GetEdit()->toPlainText().toStdString(), "*** Message ***\nfrom the other player");
}

} // namespace
