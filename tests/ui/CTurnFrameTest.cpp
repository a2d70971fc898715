/*
 * Drives the game frame through the end of a phase: the questions asked first, the automatic save,
 * strategy decisions that fall due and the end of the scenario. A test makes a frame, starts a
 * scenario, queues answers in m_answers and then runs the next-turn command or calls a frame
 * method. Answers have to be queued beforehand, because the dialogs and messages appear while that
 * call is still running. Afterwards the tests compare the questions shown, the clock, the saved
 * file and the game's lists. m_answers outlives the rows of a table, so the tests clear its
 * records or count from a baseline.
 */
#include "CObUnit.h"
#include "CRandom.h"
#include "CSoundPictureDialog.h"
#include "CVictoryDialog.h"
#include "CViewStrategyDialog.h"
#include "FrameCommands.h"
#include "GameFrameTestSupport.h"

#include <QLabel>
#include <QListWidget>

#include <set>

namespace fs = std::filesystem;

namespace {

// Adds to the frame fixture what the turn tests share: a shortened scenario, an accepted advance,
// a readable clock and a way to make the Single Use question due.
class TurnFrameTest : public GameFrameTest {
protected:
    // The shipped scenario in the test's folder, ending after the given turn
    // (its data files are found in the working folder).
    std::string ShortScenario(int lastTurn)
    {
        std::ifstream in("Marrach.scn");
        std::ostringstream text;
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            // Replaces the last word of the third line, keeping everything up to and including the
            // last space: with lastTurn 1, a line ending in " 12" would end in " 1". If the line
            // had no space, rfind would give npos, npos + 1 wraps to 0, and the whole line would
            // be replaced.
            if (number == 3)
                line = line.substr(0, line.rfind(' ') + 1) + std::to_string(lastTurn);
            text << line << '\n';
        }
        const std::string path = Path("short.scn");
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before the caller opens it by the returned path.
        std::ofstream(path) << text.str();
        return path;
    }

    // Next, its command report accepted.
    void Next(CPlayModeFrame& frame)
    {
        // Queued before the command, since the report is shown inside RunCommand. If a question
        // stops the advance, no report appears and this answer stays in the queue for the caller
        // to deal with.
        m_answers.m_dialogs.ThenAccept();
        frame.RunCommand(frame::ID_NEXT_TURN);
    }

    // Gives turn and side as "turn/side". In the shipped scenario side 1 moves first, so "1/0"
    // means that the second side is to move in turn 1.
    static std::string Clock(const CGame& game)
    {
        return std::to_string(game.m_turnRecord.m_turn) + "/" + std::to_string(game.m_turnRecord.m_side);
    }

    // A unit of the side to move becomes a Single Use unit.
    static void MakeSingleUseUnit(CGame& game)
    {
        // Goes down each column in turn and marks the head unit of the first stack that isn't
        // empty, then stops. The placed unit is reached through a const path, hence the cast; the
        // change lands on the unit record itself.
        for (int x = 0; x < game.m_map.GetWidth(); ++x)
            for (int y = 0; y < game.m_map.GetHeight(); ++y)
                if (!game.GetStackAt(x, y).IsEmpty()) {
                    const_cast<CObUnit*>(game.GetStackAt(x, y).GetHead()->value.m_unit)->m_abilities |=
                        ABILITY_SINGLE_USE;
                    return;
                }
    }
};

TEST_F(TurnFrameTest, TheQuestionsBeforeAnAdvanceMayStopItAndThenNothingIsSaved)
{
    const struct {
        const char* what;
        bool ask;
        bool singleUse;
        std::vector<EMessageAnswer> answers;
        std::vector<std::string> questions;
        bool advances;
    } cases[] = {
        {"no question", false, false, {}, {}, true},
        {"ask, OK", true, false, {ANSWER_OK}, {"OK to advance to next turn/phase?"}, true},
        {"ask, Cancel", true, false, {ANSWER_CANCEL}, {"OK to advance to next turn/phase?"}, false},
        {"Single Use, Cancel", true, true, {ANSWER_CANCEL}, {"Single Use units will be removed"}, false},
        {"Single Use, OK, then ask, Cancel", true, true, {ANSWER_OK, ANSWER_CANCEL},
         {"Single Use units will be removed", "OK to advance to next turn/phase?"}, false},
        {"Single Use, OK, no asking", false, true, {ANSWER_OK}, {"Single Use units will be removed"}, true},
    };
    // The rows also fix the order of the questions: the Single Use warning comes first, and
    // cancelling it means the general question is never put. OK to the first followed by Cancel to
    // the second still stops the advance.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto frame = MakeFrame();
        ASSERT_TRUE(StartScenario(*frame));
        const std::string saved = Path("saved.btl");
        // The path is the same in each row, so a file left by an earlier row would make the check
        // for a save succeed wrongly.
        fs::remove(saved);
        // With a name set, the automatic save can write straight to this path instead of asking
        // for one through Save As.
        frame->SetFileName(saved.c_str());
        frame->GetOptions().askBeforeAdvancing = c.ask;
        if (c.singleUse)
            MakeSingleUseUnit(frame->GetGame());
        // Confirms that the setup had its effect: the removal must be due just in the rows that
        // mark a unit, or the expected questions would mean nothing.
        ASSERT_EQ(frame->GetGame().IsSingleUseRemovalDue(), c.singleUse);
        // Drops the messages of earlier rows and of starting the scenario, so that Texts() holds
        // only what this advance asks.
        m_answers.m_messages.clear();
        for (EMessageAnswer answer : c.answers)
            m_answers.Answer(answer);
        // The whole battle as text, taken before the command. After a cancelled advance it must
        // match exactly, which covers the clock, the units and everything else that is written
        // out.
        const std::string before = BattleText(frame->GetGame());
        Next(*frame);
        EXPECT_EQ(m_answers.Texts(), c.questions);
        EXPECT_EQ(fs::exists(saved), c.advances);
        if (c.advances) {
            EXPECT_EQ(Clock(frame->GetGame()), "1/0");
        } else {
            EXPECT_EQ(BattleText(frame->GetGame()), before);
            m_answers.m_dialogs.Then([](QDialog& dialog) { dialog.reject(); }); // the unused report answer
        }
    }
}

TEST_F(TurnFrameTest, AutoSaveWritesTheBattleAsThePhaseEndedUnlessItIsOffOrTheComputerPlays)
{
    const struct {
        const char* what;
        bool autoSave;
        bool named;
        bool computerRun;
        bool asksForAName;
        bool saved;
    } cases[] = {
        {"named", true, true, false, false, true},
        {"unnamed: Save As, cancelled, and the advance goes on", true, false, false, true, false},
        {"off", false, true, false, false, false},
        {"the computer plays the side to move", true, true, true, false, false},
    };
    // The unnamed row shows that cancelling Save As skips the save but not the advance; all four
    // rows reach the same clock.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto frame = MakeFrame();
        ASSERT_TRUE(StartScenario(*frame));
        const std::string saved = Path("auto.btl");
        fs::remove(saved);
        if (c.named)
            frame->SetFileName(saved.c_str());
        frame->GetOptions().autoSave = c.autoSave;
        // Side 1 is the side to move here, so this makes the phase that is about to end the
        // computer's.
        if (c.computerRun)
            frame->GetGame().SetSideAutomatic(1, false);
        // Taken while the old phase still stands. The saved file is compared with this text, so a
        // save made after the clock moved on would fail.
        const std::string before = BattleText(frame->GetGame());
        // The list of file dialogs keeps growing from row to row, so the check below counts from
        // here.
        const size_t asked = m_answers.m_fileDialogs.size();
        if (c.computerRun) {
            // Next runs the computer, whose completed phase advances so.
            m_answers.m_dialogs.ThenAccept();
            frame->AdvanceTurn(true);
        } else {
            Next(*frame);
        }
        EXPECT_EQ(Clock(frame->GetGame()), "1/0");
        EXPECT_EQ(m_answers.m_fileDialogs.size(), asked + (c.asksForAName ? 1 : 0));
        ASSERT_EQ(fs::exists(saved), c.saved);
        if (c.saved) {
            std::ifstream in(saved);
            // The stream-buffer iterators read every character including white space, where
            // operator>> would skip some; the empty braces make the end iterator.
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), before);
            EXPECT_TRUE(frame->IsFileChanged()); // by the new phase
        }
    }
}

// Due strategy decisions: each option schedules one group far in the future
// whose x, off the map, names the decision and the option.
class StrategyDecisionTest : public TurnFrameTest {
protected:
    // Added to ten times the decision's number plus the option's index. Option 1 of decision 4
    // gets x = 5000 + 40 + 1 = 5041, which ScheduledMarkers turns back into 41. A decision may
    // have at most ten options, or its codes would run into those of the next.
    static constexpr int kMarker = 5000;

    // Appends a decision dated daysAhead days from the game's present date: 0 is due now, -1 was
    // due yesterday and 2 is still to come. With options 0 the loop doesn't run and the decision
    // offers nothing to choose.
    void AddDecision(CGame& game, int number, int options, int side, int daysAhead)
    {
        CStrategyDecision decision;
        decision.m_title = ("Decision " + std::to_string(number)).c_str();
        decision.m_side = side;
        decision.m_date = game.m_turnRecord.m_date;
        decision.m_date.AdvanceHours(24 * daysAhead);
        for (int i = 0; i < options; ++i) {
            CScheduledReinforcement group;
            group.m_date = game.m_turnRecord.m_date;
            // Thirty days ahead, so a chosen group stays in the schedule where the test can find
            // it instead of arriving at once.
            group.m_date.AdvanceHours(24 * 30);
            group.m_group.m_x = kMarker + number * 10 + i;
            CScheduledReinforcementList groups;
            groups.Append(group);
            decision.m_options.Append(CStrategyOption("Option", groups));
        }
        game.m_strategyDecisions.Append(decision);
    }

    // Returns the codes of the marked groups in schedule order. The scenario's own groups are
    // passed over, as their x is below kMarker.
    static std::vector<int> ScheduledMarkers(const CGame& game)
    {
        std::vector<int> markers;
        for (const CScheduledReinforcement& group : game.m_scheduledReinforcements)
            if (group.m_group.m_x >= kMarker)
                markers.push_back(group.m_group.m_x - kMarker);
        return markers;
    }

    static std::vector<std::string> DecisionTitles(const CGame& game)
    {
        std::vector<std::string> titles;
        for (const CStrategyDecision& decision : game.m_strategyDecisions)
            titles.push_back(decision.m_title.GetText());
        return titles;
    }
};

TEST_F(StrategyDecisionTest, TheComputerMeetsEveryDueDecisionInOnePassEachWithItsOwnRandomOption)
{
    const auto frame = MakeFrame();
    ASSERT_TRUE(StartScenario(*frame));
    CGame& game = frame->GetGame();
    const int side = game.m_turnRecord.m_side;
    // Puts the computer in charge of the side to move, so the decisions are settled without a
    // dialog; no answer is queued in this test.
    game.SetSideAutomatic(side, false);
    std::set<int> chosen;
    for (int seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        game.m_strategyDecisions.Clear();
        // Decisions 1 and 4 are due for this side, one today and one since yesterday. Decision 3
        // belongs to the other side and decision 5 lies two days ahead, so these two must remain
        // in the list.
        AddDecision(game, 1, 2, side, 0);
        AddDecision(game, 2, 0, side, 0); // no options: dropped, nothing arrives
        AddDecision(game, 3, 2, 1 - side, 0);
        AddDecision(game, 4, 2, side, -1);
        AddDecision(game, 5, 2, side, 2);
        // The scenario has groups of its own in the schedule, so the additions are counted from
        // here: two decisions with one group each make two more.
        const int scheduled = game.m_scheduledReinforcements.GetCount();
        SetRandomSeed(seed);
        frame->ResolveStrategyDecisions();
        EXPECT_EQ(DecisionTitles(game), (std::vector<std::string>{"Decision 3", "Decision 5"}));
        const std::vector<int> markers = ScheduledMarkers(game);
        ASSERT_EQ(game.m_scheduledReinforcements.GetCount(), scheduled + 2);
        ASSERT_EQ(markers.size(), 2u);
        // Decision 1 comes before decision 4 in the list, and their groups must be scheduled in
        // that order: first 10 or 11, then 40 or 41.
        EXPECT_TRUE(markers[0] == 10 || markers[0] == 11) << markers[0];
        EXPECT_TRUE(markers[1] == 40 || markers[1] == 41) << markers[1];
        chosen.insert(markers.begin(), markers.end());
        // Takes this pass's groups off the end until the count is back at its starting value, so
        // the next seed meets the same schedule.
        while (game.m_scheduledReinforcements.GetCount() > scheduled)
            game.m_scheduledReinforcements.Remove(game.m_scheduledReinforcements.GetTail());
    }
    // Taken together, the twelve seeds must bring up both options of both decisions; a fixed
    // choice would leave a code out.
    EXPECT_EQ(chosen, (std::set<int>{10, 11, 40, 41}));
}

TEST_F(StrategyDecisionTest, ThePlayerChoosesInTheStrategyDialogAndADecisionWithoutOptionsIsDropped)
{
    const auto frame = MakeFrame();
    ASSERT_TRUE(StartScenario(*frame));
    CGame& game = frame->GetGame();
    const int side = game.m_turnRecord.m_side;
    game.m_strategyDecisions.Clear();
    // Has no options, so it must vanish without a dialog: three decisions, but just two captions
    // below.
    AddDecision(game, 1, 0, side, 0);
    AddDecision(game, 2, 2, side, 0);
    AddDecision(game, 3, 2, side, 0);
    // Decision 3's first option brings a group that arrives at once.
    CScheduledReinforcement& arriving = game.m_strategyDecisions.GetTail()->value.m_options.GetHead()->value.m_groups.GetHead()->value;
    // The reference reaches into the stored decision, so these changes affect the group the dialog
    // will offer. Its date moves from thirty days ahead to now.
    arriving.m_date = game.m_turnRecord.m_date;
    for (int x = 0; x < game.m_map.GetWidth() && arriving.m_group.m_units.IsEmpty(); ++x)
        for (int y = 0; y < game.m_map.GetHeight() && arriving.m_group.m_units.IsEmpty(); ++y)
            if (game.GetHexSide(x, y) == side)
                arriving.m_group.m_units.Append(game.GetStackAt(x, y).GetHead()->value);
    const int scheduled = game.m_scheduledReinforcements.GetCount();
    const int available = game.GetAvailableReinforcements(side).GetCount();

    m_answers.m_dialogs.m_captions.clear();
    // Answers are used in the order they are queued. This one meets decision 2 and picks its
    // second row, code 21; the next meets decision 3 and leaves the first row selected, code 30.
    m_answers.m_dialogs.Then([](QDialog& dialog) {
        dialog.findChild<QListWidget*>()->setCurrentRow(1);
        dialog.accept();
    });
    m_answers.m_dialogs.ThenAccept(); // the first option, selected at the start
    frame->ResolveStrategyDecisions();
    EXPECT_TRUE(game.m_strategyDecisions.IsEmpty());
    EXPECT_EQ(m_answers.m_dialogs.m_captions, std::vector<std::string>(2, "View Strategy Dialog"));
    // The notice that decision time has come appears once although two dialogs follow, and the
    // arrival is reported after it.
    EXPECT_EQ(m_answers.Texts(),
              (std::vector<std::string>{"Strategy decision time reached", "Reinforcements have arrived"}));
    for (const CMessageBoxRequest& message : m_answers.m_messages)
        EXPECT_EQ(message.caption, "Strategy Decision Point");
    // Just 21 is left in the schedule. The group coded 30 was due at once, so it is found among
    // the side's available reinforcements, with x = 5030.
    EXPECT_EQ(ScheduledMarkers(game), std::vector<int>{21});
    EXPECT_EQ(game.m_scheduledReinforcements.GetCount(), scheduled + 1);
    ASSERT_EQ(game.GetAvailableReinforcements(side).GetCount(), available + 1);
    EXPECT_EQ(game.GetAvailableReinforcements(side).GetTail()->value.m_x, kMarker + 30);
}

TEST_F(TurnFrameTest, TheLastTurnEndsWithTheWinnersPictureAndTheVictoryDialog)
{
    // The shipped scenario's thresholds are 0, 80, 180 and 300 for the
    // Warsaw Pact, which moves first.
    const struct {
        const char* what;
        int firstSideLoss;
        int otherSideLoss;
        const char* picture;
        const char* outcome;
    } cases[] = {
        {"the first side wins", 0, 200, "xvictory.bmp", "Warsaw Pact Minor Victory"},
        {"a draw", 0, 100, "nvictory.bmp", "Draw"},
        {"the first side loses", 20, 0, "avictory.bmp", "Warsaw Pact Major Defeat"},
        {"exactly the minor defeat", 0, 80, "avictory.bmp", "Warsaw Pact Minor Defeat"},
    };
    // Both defeats show the same picture as they have the same winner; the outcome text tells
    // major from minor.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto frame = MakeFrame();
        // With turn 1 as the last, two advances are enough: the first passes the move to the
        // second side, the second runs into the time limit.
        ASSERT_TRUE(StartScenario(*frame, ShortScenario(1).c_str()));
        CGame& game = frame->GetGame();
        // The battle has no name, so an automatic save would open Save As in the middle of the
        // sequence.
        frame->GetOptions().autoSave = false;
        Next(*frame);
        ASSERT_EQ(Clock(game), "1/0");
        // Empty objectives leave the loss points to decide the result. The expected outcomes fit
        // the other side's loss minus the first side's: 200 reaches 180 for a minor victory, 100
        // lies between 80 and 180 for a draw, 0 - 20 = -20 falls below 0 for a major defeat, and
        // exactly 80 still counts as a minor defeat.
        game.m_objectives.Fill(CObjective());
        game.m_lossPoints[4][1] = c.firstSideLoss;
        game.m_lossPoints[4][0] = c.otherSideLoss;
        m_answers.m_messages.clear();
        m_answers.m_dialogs.m_captions.clear();
        std::string outcome;
        // The outcome is copied out while the dialog is open, since its label can't be relied on
        // after the command returns.
        m_answers.m_dialogs.Then([&outcome](QDialog& dialog) {
            outcome = FindControl<QLabel>(dialog, CVictoryDialog::ID_OUTCOME)->text().toStdString();
            dialog.accept();
        });
        // Run directly, not through Next: the one dialog expected is the victory dialog, and its
        // answer is already queued.
        frame->RunCommand(frame::ID_NEXT_TURN);
        // Stops the test here if the count is wrong, before element 0 is read.
        ASSERT_EQ(m_answers.m_messages.size(), 1u);
        EXPECT_EQ(m_answers.m_messages[0].text, "Time limit reached in scenario");
        EXPECT_EQ(m_answers.m_messages[0].caption, "Command Report");
        EXPECT_STREQ(frame->GetVictoryPictureFile().GetText(), c.picture);
        ASSERT_NE(frame->GetVictoryPicture(), nullptr);
        EXPECT_TRUE(frame->GetVictoryPicture()->HasPicture());
        EXPECT_EQ(m_answers.m_dialogs.m_captions, std::vector<std::string>{"Victory Dialog"});
        EXPECT_EQ(outcome, c.outcome);
        // The game is over: both sides manual, the clock where it ended.
        EXPECT_EQ(Clock(game), "1/0");
        EXPECT_TRUE(frame->IsCompleted());
        EXPECT_FALSE(game.IsSideComputerRun(0));
        EXPECT_FALSE(game.IsSideComputerRun(1));
    }
}

TEST_F(TurnFrameTest, TheNuclearTerminationEndsTheBattleWithTheNuclearEndingAndTheVictoryDialog)
{
    const auto frame = MakeFrame();
    ASSERT_TRUE(StartScenario(*frame, ShortScenario(1).c_str()));
    CGame& game = frame->GetGame();
    frame->GetOptions().autoSave = false;
    Next(*frame);
    ASSERT_EQ(Clock(game), "1/0");
    // The second side's turn of the middle turn, with the first side's
    // score beyond its minor-victory threshold.
    game.SetOptionalRules(game.m_optionalRules | RULE_NUCLEAR_TERMINATION);
    // Loss points of 1000 for the second side, with no objectives to weigh against them, put the
    // first side far beyond its threshold of 180.
    game.m_objectives.Fill(CObjective());
    game.m_lossPoints[4][0] = 1000;
    // Checks the condition before the command runs, so a later failure points to the advance and
    // not to this setup.
    ASSERT_TRUE(game.IsSuddenDeathReached());
    m_answers.m_messages.clear();
    m_answers.m_media.clear();
    m_answers.m_dialogs.m_captions.clear();
    m_answers.m_dialogs.ThenAccept();
    frame->RunCommand(frame::ID_NEXT_TURN);
    // The last turn is ending as well, but the message about the time limit must not appear beside
    // this one.
    EXPECT_EQ(m_answers.Texts(), std::vector<std::string>{"Nuclear Scenario Termination Option invoked"});
    ASSERT_EQ(m_answers.m_media.size(), 1u);
    EXPECT_EQ(m_answers.m_media[0].kind, CFullScreenMediaRequest::VIDEO);
    EXPECT_TRUE(m_answers.m_media[0].file.ends_with("nuclear.avi"));
    // Unlike an ending by time limit, this one shows the video and leaves no victory picture
    // behind.
    EXPECT_EQ(frame->GetVictoryPicture(), nullptr);
    EXPECT_EQ(m_answers.m_dialogs.m_captions, std::vector<std::string>{"Victory Dialog"});
    EXPECT_TRUE(frame->IsCompleted());
}

} // namespace
