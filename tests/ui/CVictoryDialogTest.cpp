/*
 * Checks how losses, objective points and thresholds become the victory dialog's figures and its
 * outcome text. The outcome function is first tried alone against small threshold tables. The
 * fixture then starts a scenario and overwrites its inputs with chosen numbers, so the dialog
 * built on that game shows totals that can be worked out by hand. The last test opens the dialog
 * through the main frame's command instead, with a queued answer closing it.
 */
#include "CGame.h"
#include "CMainFrame.h"
#include "CVictoryDialog.h"
#include "DialogControls.h"
#include "FrameCommands.h"
#include "FrameTestSupport.h"
#include "QtTestApplication.h"
#include "display/ShippedScenario.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>

#include <memory>

namespace {

std::string Text(const QWidget& dialog, int id)
{
    // A missing label yields a text naming the id instead of a null dereference, so the failed
    // comparison tells which control was absent.
    const auto* label = FindControl<QLabel>(dialog, id);
    return label ? label->text().toStdString() : "(no control " + std::to_string(id) + ")";
}

TEST(VictoryOutcomeTest, TheDefeatsAreTestedFirstThenTheVictories)
{
    const int limits[4] = {-20, -10, 10, 20};
    // These ranges overlap, which exposes the order of the tests: 7 is within the major defeat
    // limit of 10 although it also reaches 5; 15 misses 10 but is within 20; 25 passes both
    // defeats and reaches 5, so the major victory is found before the minor one at 0.
    const int overlapping[4] = {10, 20, 0, 5};
    const struct {
        const int* thresholds;
        long long total;
        const char* outcome;
    } cases[] = {
        {limits, -25, "NATO Major Defeat"},   {limits, -20, "NATO Major Defeat"},
        {limits, -19, "NATO Minor Defeat"},   {limits, -10, "NATO Minor Defeat"},
        {limits, -9, "Draw"},                 {limits, 9, "Draw"},
        {limits, 10, "NATO Minor Victory"},   {limits, 19, "NATO Minor Victory"},
        {limits, 20, "NATO Major Victory"},   {limits, 5000000000LL, "NATO Major Victory"},
        {overlapping, 7, "NATO Major Defeat"}, {overlapping, 15, "NATO Minor Defeat"},
        {overlapping, 25, "NATO Major Victory"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(GetVictoryOutcome(c.total, c.thresholds, "NATO").GetText(), c.outcome) << c.total;
}

class VictoryDialogTest : public testing::Test, public CWithQtApplication {
protected:
    VictoryDialogTest()
    {
        // The ASSERT macros return from the function and cannot stand in a constructor, so the
        // result is kept and the tests that read m_game assert it first.
        m_started = StartShippedScenario(m_game);
        m_game.m_firstSide = 0;
        // One objective of the first side's, worth 30.
        m_game.m_objectives.Fill(CObjective());
        m_game.m_objectives.At(3, 3) = CObjective{30, NATIONALITY_AMERICAN};
        const int thresholds[4] = {-40, -15, 15, 40};
        std::copy(std::begin(thresholds), std::end(thresholds), m_game.m_victoryThresholds);
        // Losses by class (men, guns, vehicles, air, naval turrets, ships)
        // and the points as stored, shown scaled by 100, 10, 10, 2, 1, 1.
        const int losses[TARGET_CLASS_COUNT][2] = {{120, 340}, {3, 5}, {7, 11}, {1, 2}, {4, 0}, {1, 3}};
        // 3450 and 59 are no multiples of their divisors: they show as 34 and 5, so scaling drops
        // the fraction. Side 0 adds up to 12+3+7+4+4+2 = 32, side 1 to 34+5+11+3+0+3 = 56.
        const int points[TARGET_CLASS_COUNT][2] = {{1200, 3450}, {30, 59}, {70, 110}, {8, 6}, {4, 0}, {2, 3}};
        for (int c = 0; c < TARGET_CLASS_COUNT; ++c)
            for (int side = 0; side < 2; ++side) {
                m_game.m_losses[c][side] = losses[c][side];
                m_game.m_lossPoints[c][side] = points[c][side];
            }
    }

    CTemporarySettings m_settings;
    CDialogAnswers m_answers;
    CGame m_game;
    bool m_started = false;
};

TEST_F(VictoryDialogTest, TheDialogShowsBothSidesLossesAndTheOutcome)
{
    ASSERT_TRUE(m_started);
    CVictoryDialog dialog(nullptr, m_game);
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Victory Dialog");
    EXPECT_EQ(Text(dialog, CVictoryDialog::ID_FIRST_SIDE), "NATO");
    EXPECT_EQ(Text(dialog, CVictoryDialog::ID_OBJECTIVE_POINTS), "30");
    EXPECT_EQ(FindControl<QGroupBox>(dialog, CVictoryDialog::ID_SIDE0_GROUP)->title().toStdString(), "NATO Losses");
    EXPECT_EQ(FindControl<QGroupBox>(dialog, CVictoryDialog::ID_SIDE1_GROUP)->title().toStdString(),
              "Warsaw Pact Losses");
    // Men, guns, vehicles, naval (classes 4 and 5), air (class 3).
    const char* const losses[2][5] = {{"120", "3", "7", "5", "1"}, {"340", "5", "11", "3", "2"}};
    // The naval row adds two classes, 4 + 2 = 6 for side 0, and the air row comes after it
    // although its class number is lower.
    const char* const points[2][5] = {{"12", "3", "7", "6", "4"}, {"34", "5", "11", "3", "3"}};
    for (int side = 0; side < 2; ++side)
        for (int row = 0; row < 5; ++row) {
            EXPECT_EQ(Text(dialog, CVictoryDialog::LOSS_IDS[side][row]), losses[side][row]) << side << " " << row;
            EXPECT_EQ(Text(dialog, CVictoryDialog::POINT_IDS[side][row]), points[side][row]) << side << " " << row;
        }
    // The labels are reached as ID_MAJOR_DEFEAT + i, so the four ids must stay consecutive and in
    // threshold order.
    const char* const thresholds[4] = {"-40", "-15", "15", "40"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Text(dialog, CVictoryDialog::ID_MAJOR_DEFEAT + i), thresholds[i]);
    // 30 objective points + 56 of the other side's - 32 of the first side's.
    EXPECT_EQ(Text(dialog, CVictoryDialog::ID_TOTAL), "54");
    // 54 reaches the last threshold, 40.
    EXPECT_EQ(Text(dialog, CVictoryDialog::ID_OUTCOME), "NATO Major Victory");

    dialog.show();
    EXPECT_TRUE(SaveScreenshot(dialog.grab().toImage(), "victory-dialog.png"));
}

TEST_F(VictoryDialogTest, TheOutcomeIsTheFirstSidesWhenTheOtherSideMovesFirst)
{
    ASSERT_TRUE(m_started);
    // Must be set before the dialog is built. Swapping the side turns the sign of the loss
    // balance, while the thresholds stay as the fixture set them.
    m_game.m_firstSide = 1;
    m_game.m_objectives.Fill(CObjective());
    CVictoryDialog dialog(nullptr, m_game);
    EXPECT_EQ(Text(dialog, CVictoryDialog::ID_FIRST_SIDE), "Warsaw Pact");
    EXPECT_EQ(Text(dialog, CVictoryDialog::ID_OBJECTIVE_POINTS), "0");
    // 32 of side 0's - 56 of side 1's.
    EXPECT_EQ(Text(dialog, CVictoryDialog::ID_TOTAL), "-24");
    // -24 is within the minor limit of -15 but above the major one of -40.
    EXPECT_EQ(Text(dialog, CVictoryDialog::ID_OUTCOME), "Warsaw Pact Minor Defeat");
}

TEST_F(VictoryDialogTest, TheInfoMenuShowsTheVictoryDialog)
{
    // The frame runs its own battle; the fixture's m_game plays no part here.
    auto frame = std::make_unique<CMainFrame>("", START_NORMAL, false);
    ASSERT_TRUE(frame->Create("Brackenridge"));
    frame->UpdateCommands();
    EXPECT_TRUE(frame->GetCommand(frame::ID_VICTORY)->isEnabled());
    // Queued before the command, because the dialog opens and closes within RunCommand.
    m_answers.m_dialogs.ThenAccept();
    frame->RunCommand(frame::ID_VICTORY);
    EXPECT_EQ(m_answers.m_dialogs.m_captions, std::vector<std::string>{"Victory Dialog"});
}

} // namespace
