/*
 * Plays the shipped scenario through the real main frame: it starts the game, advances four
 * phases, saves, closes, starts again from the saved file and compares the two states as text.
 * Dialogs and message boxes are met by prepared answers, so an answer has to be in place before
 * the command that asks for it. The battle text and clock text live outside the first game's
 * block, because that game is gone before the second one starts. Both runs use one scratch folder,
 * which the fixture creates and removes.
 */
#include "CFileSelDialog.h"
#include "CGame.h"
#include "DialogControls.h"
#include "FrameCommands.h"
#include "StartedGame.h"

#include <QListWidget>
#include <QSettings>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The battle in its file form, so that one string comparison covers all that a save writes.
std::string BattleText(const CGame& game)
{
    std::ostringstream text;
    game.WriteBattle(text);
    return text.str();
}

std::string ClockText(const CGame& game)
{
    const CTurnRecord& clock = game.m_turnRecord;
    return "turn " + std::to_string(clock.m_turn) + " side " + std::to_string(clock.m_side) + " " +
           GetPhaseName(clock.m_phase);
}

// Picks the shipped scenario in the file selection.
void ChooseShippedScenario(QDialog& dialog)
{
    // When the name is not listed the selection stays as it was and the dialog is still accepted;
    // the title checks after the start then show which scenario was loaded.
    auto* files = FindControl<QListWidget>(dialog, CFileSelDialog::ID_FILES);
    const QList<QListWidgetItem*> found = files->findItems(QStringLiteral("Marrach.scn"), Qt::MatchExactly);
    if (!found.isEmpty())
        files->setCurrentItem(found.front());
    dialog.accept();
}

class PlayTest : public testing::Test {
protected:
    ~PlayTest() override { fs::remove_all(m_folder); }

    // The process id keeps test processes that run at the same time apart. Members are initialised
    // in this order, so the folder exists before a test body writes to the two paths below.
    fs::path m_folder = fs::temp_directory_path() / ("play-" + std::to_string(QCoreApplication::applicationPid()));
    bool m_made = fs::create_directories(m_folder);
    std::string m_autoSave = (m_folder / "auto.btl").string();
    std::string m_battle = (m_folder / "battle.btl").string();
};

TEST_F(PlayTest, APlayerStartsTheShippedScenarioPlaysPhasesOfBothSidesSavesAndReopensIt)
{
    std::string saved;
    std::string clock;
    {
        // Runs once the application and its temporary settings exist but before the game starts,
        // so the rule is set before the start can read it. The three answers are used in the order
        // of the captions checked below.
        CStartedGame game({}, 1280, 800, [](CDialogAnswers& answers) {
            QSettings().setValue("Options/rules", RULE_PHASED_TURNS);
            answers.m_dialogs.Then(ChooseShippedScenario);
            answers.m_dialogs.ThenAccept(); // the start options
            answers.m_dialogs.ThenAccept(); // the command report
        });
        ASSERT_TRUE(game.IsStarted());
        CMainFrame& frame = game.Frame();
        CGame& state = frame.GetGame();
        CDialogAnswers& answers = game.Answers();
        EXPECT_EQ(answers.m_dialogs.m_captions,
                  (std::vector<std::string>{"File Selection Dialog", "A/I Selection Dialog", "Warsaw Pact Command Report"}));
        EXPECT_STREQ(state.m_title.GetText(), "The Marrach Line 18 June 1985");
        EXPECT_EQ(frame.windowTitle().toStdString(), "The Marrach Line 18 June 1985");
        EXPECT_TRUE(state.IsPhased());
        EXPECT_EQ(ClockText(state), "turn 1 side 1 Movement Phase");
        EXPECT_TRUE(frame.IsFileChanged());

        // The first advance saves the unnamed battle through Save As; the
        // file holds the battle as the player's phase ended.
        const std::string beforeAdvance = BattleText(state);
        // Prepared once for four advances: the request count of 1 after the loop shows that the
        // later saves reuse this name.
        answers.ChooseFile(m_autoSave);
        const struct {
            const char* clock;
            const char* report;
            bool moveMode;
        } phases[] = {
            {"turn 1 side 0 Defensive Fire Phase", "NATO Command Report", false},
            {"turn 1 side 1 Offensive Fire Phase", "Warsaw Pact Command Report", false},
            {"turn 1 side 1 Assault Phase", "Warsaw Pact Command Report", true},
            {"turn 1 side 0 Movement Phase", "NATO Command Report", true},
        };
        for (const auto& phase : phases) {
            SCOPED_TRACE(phase.clock);
            // Cleared so that each pass sees just the report its own advance opens.
            answers.m_dialogs.m_captions.clear();
            answers.m_dialogs.ThenAccept();
            frame.RunCommand(frame::ID_NEXT_PHASE);
            EXPECT_EQ(ClockText(state), phase.clock);
            EXPECT_EQ(answers.m_dialogs.m_captions, std::vector<std::string>{phase.report});
            EXPECT_EQ(frame.IsMoveMode(), phase.moveMode);
            EXPECT_TRUE(frame.IsFileChanged());
        }
        ASSERT_EQ(answers.m_fileDialogs.size(), 1u);
        EXPECT_EQ(answers.m_fileDialogs.front().kind, CFileDialogRequest::SAVE);
        EXPECT_EQ(answers.m_fileDialogs.front().defaultFileName, "battle.btl");
        // Auto Save wrote the battle at the end of the last phase.
        CGame autoSaved;
        std::ifstream in(m_autoSave);
        ASSERT_TRUE(autoSaved.ReadBattle(in, true));
        // The file stands one phase behind the running game, which is now in side 0's Movement
        // Phase: the save comes before the clock moves.
        EXPECT_EQ(ClockText(autoSaved), "turn 1 side 1 Assault Phase");
        EXPECT_NE(BattleText(autoSaved), beforeAdvance);

        answers.ChooseFile(m_battle);
        frame.RunCommand(frame::ID_FILE_SAVE_AS);
        EXPECT_FALSE(frame.IsFileChanged());
        EXPECT_STREQ(frame.GetFileName().GetText(), m_battle.c_str());
        saved = BattleText(state);
        clock = ClockText(state);
        const size_t messages = answers.m_messages.size();
        EXPECT_TRUE(frame.close());
        EXPECT_EQ(answers.m_messages.size(), messages); // nothing to ask
    }
    // Qt allows one application object at a time, so this start has to wait for the end of the
    // block above.
    CStartedGame game({"-o", m_battle});
    ASSERT_TRUE(game.IsStarted());
    CMainFrame& frame = game.Frame();
    EXPECT_EQ(ClockText(frame.GetGame()), clock);
    EXPECT_EQ(BattleText(frame.GetGame()), saved);
    EXPECT_STREQ(frame.GetFileName().GetText(), m_battle.c_str());
    EXPECT_FALSE(frame.IsFileChanged());
    EXPECT_EQ(frame.windowTitle().toStdString(), "The Marrach Line 18 June 1985");

    // A changed battle asks on close: Cancel keeps the window, No closes it.
    CDialogAnswers& answers = game.Answers();
    answers.m_dialogs.ThenAccept();
    frame.RunCommand(frame::ID_NEXT_PHASE);
    EXPECT_TRUE(frame.IsFileChanged());
    // Dropped so that the count of 2 below covers the Cancel and the No question alone.
    answers.m_messages.clear();
    answers.Answer(ANSWER_CANCEL);
    EXPECT_FALSE(frame.close());
    EXPECT_TRUE(frame.isVisible());
    answers.Answer(ANSWER_NO);
    EXPECT_TRUE(frame.close());
    ASSERT_EQ(answers.m_messages.size(), 2u);
    for (const CMessageBoxRequest& question : answers.m_messages)
        EXPECT_EQ(question.text, "Do you want to save the current file?");
}

} // namespace
