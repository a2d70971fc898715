/*
 * Plays the shipped scenario through the real game frame with the computer in charge of one side,
 * both or neither. Dialogs are answered from a queue filled beforehand, so the answers must be
 * queued in the order the dialogs will appear. The computer works in steps driven by the event
 * loop: a test queues its answers, issues a command and runs events until a condition holds. A
 * recording subclass of the frame keeps what the battle looked like before each advance and which
 * reports were sent. Fixed random seeds make the computer's choices repeat.
 */
#include "AIStepTable.h"
#include "CAIDialog.h"
#include "CComputerBattle.h"
#include "CAdvantageDialog.h"
#include "CChooseDialog.h"
#include "COrderDialog.h"
#include "CMapView.h"
#include "CRandom.h"
#include "FrameCommands.h"
#include "GameFrameTestSupport.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QElapsedTimer>
#include <QPlainTextEdit>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A frame that keeps the battle's text as each advance starts, and what
// its send hooks would send.
class CAIRecordingFrame : public CPlayModeFrame {
public:
    CAIRecordingFrame() : CPlayModeFrame("", START_NORMAL, false) {}

    // The battle is written before the base class advances, so the stored text is the state in
    // which the side ended its play. Written afterwards, it would already contain the change of
    // side.
    bool AdvanceTurn(bool fromUser) override
    {
        std::ostringstream text;
        GetGame().WriteBattle(text);
        m_advances.push_back({fromUser, text.str()});
        return CPlayModeFrame::AdvanceTurn(fromUser);
    }
    // The base class is not called, so a report is kept here and goes no further.
    void SendReport(const char* report) override { m_reports.push_back(report); }

    struct CAdvance {
        bool fromUser;
        std::string battle;
    };
    std::vector<CAdvance> m_advances;
    std::vector<std::string> m_reports;
};

class AIFrameTest : public GameFrameTest {
protected:
    std::unique_ptr<CAIRecordingFrame> MakeAIFrame()
    {
        QSettings().setValue("Options/prompt", 0);
        auto frame = std::make_unique<CAIRecordingFrame>();
        EXPECT_TRUE(frame->Create("Brackenridge"));
        frame->resize(1000, 700);
        frame->show();
        QApplication::processEvents();
        // The map's delays are recorded and not waited for, which keeps computer play quick. The
        // function captures the fixture, so the frame must not outlive it; the tests hold the
        // frame in a local variable.
        frame->GetMapView().SetDelayFunction([this](int milliseconds) { m_waits.push_back(milliseconds); });
        frame->GetOptions().autoSave = false;
        // As the application sets it, and the computer battle.
        frame->GetGame().m_reactionFireFactor = 1.5;
        // Every chance and choice repeats.
        SetRandomSeed(5);
        // The chooser has a seed of its own, so both must be set for a run to repeat.
        CRandomChooser::SetSeed(5);
        return frame;
    }

    // The start options' buttons clicked and the command report accepted.
    void AnswerStart(std::vector<int> clicks)
    {
        // Queues two answers, for the start options and for the command report after them. It must
        // be called before the scenario is opened, since opening it shows those dialogs.
        m_answers.m_dialogs.Then([clicks](QDialog& dialog) {
            for (int id : clicks)
                FindControl<QAbstractButton>(dialog, id)->click();
            dialog.accept();
        });
        m_answers.m_dialogs.ThenAccept();
    }

    // The shipped scenario started so.
    bool StartWith(CPlayModeFrame& frame, std::vector<int> clicks)
    {
        AnswerStart(std::move(clicks));
        return frame.OpenScenario("Marrach.scn");
    }

    // The A/I dialog's next showing gets the action; report boxes shown
    // before it are accepted. Queue nothing after it.
    void OnAIDialog(std::function<void(CAIDialog&)> action)
    {
        // An answer serves one dialog. If that dialog is a report box, it is accepted and the
        // action is queued again, at the end of the queue. An answer queued behind it would
        // therefore be used up before the action gets its turn.
        m_answers.m_dialogs.Then([this, action](QDialog& dialog) {
            if (auto* computer = qobject_cast<CAIDialog*>(&dialog)) {
                action(*computer);
                return;
            }
            dialog.accept();
            OnAIDialog(action);
        });
    }

    // Events until the condition holds; false after the time given.
    static bool RunUntil(const std::function<bool()>& done, int milliseconds = 120000)
    {
        // The condition is tested before events are handled, so one that already holds returns at
        // once. A condition that is always false turns this into a plain wait, as several tests
        // use it to show that nothing more happens.
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            if (clock.elapsed() > milliseconds)
                return false;
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return true;
    }

    // The command's menu item: its text and check mark.
    static std::string Item(CPlayModeFrame& frame, int id)
    {
        // The items are refreshed first, otherwise the text and check mark could be those of an
        // earlier state.
        frame.UpdateCommands();
        const QAction* item = frame.GetCommand(id);
        return item->text().toStdString() + (item->isChecked() ? " [x]" : "");
    }

    std::vector<int> m_waits;
};

// The six side commands are consecutive, three to a side in the order manual, automatic, fog, and
// the menu test computes them from the first. With that one at 1100, side 1 automatic is 1100 + 3
// + 1 = 1104.
enum : int {
    ID_SIDE0_AUTOMATIC = 1101,
    ID_SIDE0_FOG = 1102,
    ID_SIDE1_MANUAL = 1103,
    ID_SIDE1_AUTOMATIC = 1104,
    ID_SIDE1_FOG = 1105,
    ID_SET_ADVANTAGE = 1106,
    ID_ACTIVATE_AI = 1107,
    ID_ACTIVATE_AI_MOVEMENT = 1109,
    ID_VIEW_ORDERS = 1110,
    ID_AI_FASTEST = 1809,
};

// The optional-rule bits of the battle.
unsigned int RulesOf(const CGame& game)
{
    // The loop ends when the single set bit is shifted out of the unsigned value and leaves 0, so
    // the highest bit is tested too.
    unsigned int rules = 0;
    for (unsigned int bit = 1; bit != 0; bit <<= 1)
        if (game.HasOptionalRule(bit))
            rules |= bit;
    return rules;
}

// The same turn is played twice, once through the frame and once by the plain computer battle, and
// the two resulting battles must be equal.
TEST_F(AIFrameTest, SideOnesTurnAtTheFastestSpeedPlaysAsTheComputerBattleAndItsCompletionAdvances)
{
    auto frame = MakeAIFrame();
    // F8 before the dialog was ever shown: no text or report is shown.
    frame->GetAIDialog().OnFastest();
    // The seeds are set again just before the start, and once more before the reference battle.
    // Any random draw between seeding and starting would make the two runs differ.
    SetRandomSeed(11);
    CRandomChooser::SetSeed(11);
    AnswerStart({CChooseDialog::ID_SIDE1_AUTOMATIC});
    m_answers.m_dialogs.ThenAccept(); // side 0's command report
    ASSERT_TRUE(frame->OpenScenario("Marrach.scn"));
    CGame& game = frame->GetGame();
    ASSERT_TRUE(RunUntil([&] { return !frame->m_advances.empty(); }));
    EXPECT_EQ(frame->GetAIDialog().GetText().GetText(), std::string("A/I processing completed"));
    EXPECT_EQ(frame->GetAIDialog().GetDelay(), 0);
    // The advance that the computer makes on completion is passed on as if the user had asked for
    // it.
    EXPECT_TRUE(frame->m_advances[0].fromUser);
    EXPECT_EQ(game.m_turnRecord.m_side, 0);
    EXPECT_FALSE(m_waits.empty());

    CGame reference;
    SetRandomSeed(11);
    CRandomChooser::SetSeed(11);
    std::ifstream in("Marrach.scn");
    const int computerRun[2] = {0, 1};
    const bool fog[2] = {false, false};
    // The reference takes its optional rules from the frame's game, so both battles run under the
    // same ones.
    ASSERT_TRUE(reference.StartScenario(in, computerRun, fog, RulesOf(game)));
    std::ostringstream text;
    CComputerBattle battle(reference, text);
    battle.ResolveStrategyDecisions();
    EXPECT_GT(battle.RunSteps(), 0);
    // The recorded text dates from before the advance, which matches the reference, where the
    // side's steps are run without advancing.
    EXPECT_EQ(frame->m_advances[0].battle, BattleText(reference));
}

TEST_F(AIFrameTest, TheMenuNamesTheSidesAndMarksWhoPlaysThemOneUnderTheComputerUnlessSwitched)
{
    auto frame = MakeAIFrame();
    ASSERT_TRUE(StartWith(*frame, {}));
    CGame& game = frame->GetGame();
    ASSERT_EQ(game.m_turnRecord.m_side, 1);
    EXPECT_EQ(Item(*frame, ID_SET_ADVANTAGE), "Set Advantage");
    EXPECT_EQ(Item(*frame, ID_ACTIVATE_AI), "Activate A/I");
    EXPECT_EQ(Item(*frame, 1108), "Activate A/I Firing");
    EXPECT_EQ(Item(*frame, ID_ACTIVATE_AI_MOVEMENT), "Activate A/I Movement");
    EXPECT_EQ(Item(*frame, ID_VIEW_ORDERS), "View/Delete A/I Orders");
    const auto marks = [&] {
        std::vector<std::string> items;
        for (int id = frame::ID_AI_SIDE0_MANUAL; id <= ID_SIDE1_FOG; ++id)
            items.push_back(Item(*frame, id));
        return items;
    };
    EXPECT_EQ(marks(), (std::vector<std::string>{"NATO (Manual) [x]", "NATO (Automatic)",
                                                 "NATO (Automatic with Fog-of-War)", "Warsaw Pact (Manual) [x]",
                                                 "Warsaw Pact (Automatic)",
                                                 "Warsaw Pact (Automatic with Fog-of-War)"}));
    // Each row starts from the state the row before it left. Without the hidden switch, giving one
    // side to the computer returns the other to its player; with it, the fifth row reaches both.
    // Side 1 becomes the computer's in the third and fifth rows and merely stays so in the sixth,
    // hence the two action dialogs counted at the end.
    const struct {
        const char* what;
        int command;
        bool hiddenSwitch;
        int computer[2];
        bool fog[2];
    } cases[] = {
        {"side 0 automatic", ID_SIDE0_AUTOMATIC, false, {1, 0}, {false, false}},
        {"side 0 with fog", ID_SIDE0_FOG, false, {1, 0}, {true, false}},
        {"side 1 with fog makes side 0 manual", ID_SIDE1_FOG, false, {0, 1}, {false, true}},
        {"side 0 automatic makes side 1 manual", ID_SIDE0_AUTOMATIC, false, {1, 0}, {false, false}},
        {"with Ctrl+Alt+T both sides", ID_SIDE1_AUTOMATIC, true, {1, 1}, {false, false}},
        {"side 0 manual", frame::ID_AI_SIDE0_MANUAL, true, {0, 1}, {false, false}},
        {"side 1 manual", ID_SIDE1_MANUAL, true, {0, 0}, {false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.hiddenSwitch)
            frame->RunCommand(frame::ID_HIDDEN_SWITCH);
        // A computer side to move starts at once; its first action waits
        // and is cancelled here.
        if (c.computer[1])
            OnAIDialog([](CAIDialog& dialog) { dialog.OnCancel(); });
        // Cleared here so that the check at the end of the loop shows this command marked the file
        // as changed.
        frame->SetFileChanged(false);
        frame->RunCommand(c.command);
        RunUntil([&] { return !frame->GetAIDialog().isVisible(); }, 2000);
        for (int side = 0; side < 2; ++side) {
            EXPECT_EQ(game.IsSideComputerRun(side), c.computer[side] != 0) << side;
            EXPECT_EQ(game.IsSideHiddenAi(side), c.fog[side]) << side;
            // The kind is 0 for manual, 1 for automatic and 2 for automatic with fog, matching the
            // order of the commands. Exactly one of a side's three items may be checked.
            const int kind = !c.computer[side] ? 0 : c.fog[side] ? 2 : 1;
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(frame->GetCommand(frame::ID_AI_SIDE0_MANUAL + 3 * side + k)->isChecked(), k == kind) << side << k;
        }
        EXPECT_TRUE(frame->IsFileChanged());
    }
    // Side 1 to move was started each time it became the computer's.
    EXPECT_EQ(std::count(m_answers.m_dialogs.m_captions.begin(), m_answers.m_dialogs.m_captions.end(),
                         "A/I Action Dialog"),
              2);
}

TEST_F(AIFrameTest, InASpecialModeAPlayerSwitchesOnlyHisOwnSideAndNeverTheFogOfWar)
{
    auto frame = MakeAIFrame();
    ASSERT_TRUE(StartWith(*frame, {}));
    CGame& game = frame->GetGame();
    frame->SetPlayMode(MODE_HOT_SEAT); // the local side is side 0; side 1 moves
    const struct {
        int command;
        bool refused;
    } cases[] = {
        {ID_SIDE1_AUTOMATIC, true}, {ID_SIDE1_MANUAL, true}, {ID_SIDE0_FOG, true},
        {ID_SIDE0_AUTOMATIC, false}, {frame::ID_AI_SIDE0_MANUAL, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // An earlier refusal left in the status bar would otherwise be taken for one from this
        // command.
        frame->GetStatusBar().SetMessageText("");
        frame->RunCommand(c.command);
        EXPECT_EQ(StatusText(*frame) == "No A/I changes when special modes are being used", c.refused);
        EXPECT_FALSE(game.IsSideComputerRun(1));
    }
    EXPECT_FALSE(game.IsSideComputerRun(0));

    frame->RunCommand(ID_VIEW_ORDERS);
    EXPECT_EQ(StatusText(*frame), "Cannot view A/I Orders while under Remote Control");

    // The dialog is shown first, then the change refused.
    game.m_advantage = 10;
    m_answers.m_dialogs.Then([](QDialog& dialog) {
        FindControl<QSlider>(dialog, CAdvantageDialog::ID_TRACKBAR)->setValue(40);
        dialog.accept();
    });
    frame->RunCommand(ID_SET_ADVANTAGE);
    EXPECT_EQ(StatusText(*frame), "Advantage value cannot be changed during Special modes");
    EXPECT_EQ(game.m_advantage, 10);
    frame->SetPlayMode(MODE_NONE);
    frame->SetFileChanged(false);
    m_answers.m_dialogs.Then([](QDialog& dialog) {
        // The dialog opens at 100 - 10 = 90, which also proves that the refused change left
        // nothing behind. This time position 40 is taken over as 60.
        EXPECT_EQ(FindControl<QSlider>(dialog, CAdvantageDialog::ID_TRACKBAR)->value(), 90);
        FindControl<QSlider>(dialog, CAdvantageDialog::ID_TRACKBAR)->setValue(40);
        dialog.accept();
    });
    frame->RunCommand(ID_SET_ADVANTAGE);
    EXPECT_EQ(game.m_advantage, 60);
    EXPECT_TRUE(frame->IsFileChanged());
    m_answers.m_dialogs.Then([](QDialog& dialog) {
        // Position 0 would mean an advantage of 100, but the dialog is rejected, so 60 has to
        // remain.
        FindControl<QSlider>(dialog, CAdvantageDialog::ID_TRACKBAR)->setValue(0);
        dialog.reject();
    });
    frame->RunCommand(ID_SET_ADVANTAGE);
    EXPECT_EQ(game.m_advantage, 60);
    EXPECT_EQ(m_answers.m_dialogs.m_captions.back(), "Advantage Dialog");
}

TEST_F(AIFrameTest, AComputerSidePlaysThroughStepAndRunAndCancelStopsIt)
{
    auto frame = MakeAIFrame();
    // Cancelled at once, the first action never runs.
    AnswerStart({CChooseDialog::ID_SIDE1_AUTOMATIC});
    OnAIDialog([](CAIDialog& dialog) { FindControl<QPushButton>(dialog, CAIDialog::ID_CANCEL)->click(); });
    ASSERT_TRUE(frame->OpenScenario("Marrach.scn"));
    CGame& game = frame->GetGame();
    CAIDialog& dialog = frame->GetAIDialog();
    ASSERT_TRUE(RunUntil([&] { return !dialog.isVisible(); }, 5000));
    const std::string cancelled = BattleText(game);
    QApplication::processEvents();
    EXPECT_EQ(BattleText(game), cancelled);
    // Cancelling hides the dialog and leaves the state at a waiting action, so a hidden dialog
    // does not mean the computer has finished.
    EXPECT_EQ(frame->GetAIDialogState(), CAIFrame::AI_ACTION_WAITING);

    // Activate A/I starts the phase's steps again; each Step goes on by one
    // action.
    frame->RunCommand(ID_ACTIVATE_AI);
    ASSERT_TRUE(dialog.isVisible());
    std::vector<std::string> texts{dialog.GetText().GetText()};
    for (int i = 0; i < 3; ++i) {
        const std::string before = BattleText(game);
        FindControl<QPushButton>(dialog, CAIDialog::ID_STEP)->click();
        ASSERT_TRUE(dialog.isVisible());
        texts.push_back(dialog.GetText().GetText());
        // The list began with the text already on show, so even the first step has a predecessor
        // to differ from.
        EXPECT_NE(texts.back(), texts[texts.size() - 2]);
        // A move is made as it is computed, so each step changes the battle.
        EXPECT_NE(BattleText(game), before);
    }
    EXPECT_EQ(frame->GetAIStep(), AI_STEP_MOVE);
    // Run steps on its timer, with the dialog's delay.
    dialog.OnSlower(); // Run, from a delay of 2000
    EXPECT_TRUE(dialog.IsRunning());
    EXPECT_TRUE(dialog.IsTimerSet());
    EXPECT_EQ(dialog.GetTimerInterval(), 2000);
    FindControl<QPushButton>(dialog, CAIDialog::ID_RUN)->click(); // Pause
    // Taken after the pause, since Run has already played an action. From here on neither the
    // cancel nor the wait may change the battle.
    const std::string paused = BattleText(game);
    EXPECT_FALSE(dialog.IsTimerSet());
    FindControl<QPushButton>(dialog, CAIDialog::ID_CANCEL)->click();
    EXPECT_FALSE(dialog.isVisible());
    RunUntil([] { return false; }, 100);
    EXPECT_EQ(BattleText(game), paused);
    EXPECT_EQ(game.m_turnRecord.m_side, 1);
    EXPECT_TRUE(frame->m_advances.empty());
}

// The movement command plays a side that still belongs to its player. The computer carries out
// that side's orders and then stops, leaving it to the player to end the turn.
TEST_F(AIFrameTest, ActivatedMovementOfAPlayersSideEndsWithoutAdvancing)
{
    auto frame = MakeAIFrame();
    ASSERT_TRUE(StartWith(*frame, {}));
    CGame& game = frame->GetGame();
    // The player's order for the Soviet division.
    game.AnalyzeMap();
    game.CreateAIOrder(game.m_ob.FindById(300), 30, 20, true);
    const std::string before = BattleText(game);
    frame->GetAIDialog().OnFastest();
    frame->RunCommand(ID_ACTIVATE_AI_MOVEMENT);
    ASSERT_TRUE(RunUntil([&] { return frame->GetAIDialogState() == CAIFrame::AI_COMPLETED; }));
    // Completion alone does not prove that no advance follows, so events run on for a while before
    // the list of advances is checked.
    RunUntil([] { return false; }, 100);
    EXPECT_EQ(frame->GetAIDialog().GetText().GetText(), std::string("A/I processing completed"));
    EXPECT_EQ(frame->GetAIStep(), AI_STEP_MOVE_ACTIVATED);
    EXPECT_NE(BattleText(game), before);
    EXPECT_TRUE(frame->m_advances.empty());
    EXPECT_EQ(game.m_turnRecord.m_side, 1);
    // F5 of the frame is the computer's side's only.
    frame->RunCommand(1812);
    // The dialog's own F5 would have turned the delay from 0 into 1, so 0 shows that the command
    // was ignored.
    EXPECT_EQ(frame->GetAIDialog().GetDelay(), 0);
    // With its orders carried out, Next advances.
    EXPECT_EQ(game.GetCurrentOrder(), nullptr);
    m_answers.m_dialogs.ThenAccept();
    frame->RunCommand(frame::ID_NEXT_TURN);
    EXPECT_EQ(game.m_turnRecord.m_side, 0);
}

// Cancelling leaves side 1 with its turn unfinished. Next then starts the computer again, and the
// single recorded advance is the one that ends its play.
TEST_F(AIFrameTest, NextOnAComputerSideRunsTheComputerInsteadOfAdvancing)
{
    auto frame = MakeAIFrame();
    AnswerStart({CChooseDialog::ID_SIDE1_AUTOMATIC});
    OnAIDialog([](CAIDialog& dialog) { dialog.OnCancel(); });
    ASSERT_TRUE(frame->OpenScenario("Marrach.scn"));
    ASSERT_TRUE(RunUntil([&] { return !frame->GetAIDialog().isVisible(); }, 5000));
    frame->GetAIDialog().OnFastest();
    // Queued only now, after the dialog's action has been used, because that action must be the
    // last answer in the queue.
    m_answers.m_dialogs.ThenAccept(); // side 0's command report
    frame->RunCommand(frame::ID_NEXT_TURN);
    ASSERT_TRUE(RunUntil([&] { return frame->GetGame().m_turnRecord.m_side == 0; }));
    ASSERT_EQ(frame->m_advances.size(), 1u);
    EXPECT_EQ(frame->GetAIDialog().GetText().GetText(), std::string("A/I processing completed"));
}

TEST_F(AIFrameTest, AFireOnATargetTheSideHasNotIdentifiedShowsNoReportThoughItIsSent)
{
    auto frame = MakeAIFrame();
    AnswerStart({CChooseDialog::ID_SIDE1_AUTOMATIC});
    m_answers.m_dialogs.ThenAccept(); // side 0's command report
    CAIDialog& dialog = frame->GetAIDialog();
    dialog.OnFastest();
    ASSERT_TRUE(frame->OpenScenario("Marrach.scn"));
    CGame& game = frame->GetGame();
    // Between the timer's OKs: a fire chosen waits to be performed.
    ASSERT_TRUE(RunUntil([&] {
        // Both conditions are needed: the step must be one that fires, and its action must be
        // chosen but not yet performed. Only then does the last fire name a target that can still
        // be changed.
        return GetAIStepFireMode(frame->GetAIStep()) >= 0 && frame->GetAIDialogState() == CAIFrame::AI_ACTION_WAITING;
    }));
    const CLastFire fire = game.GetLastFire();
    // The target's hex is lowered to merely detected for side 1, after the computer has chosen it
    // and before the fire is carried out.
    game.m_spotLevels[1].At(fire.x2, fire.y2) = SPOT_DETECTED;
    const std::size_t sent = frame->m_reports.size();
    // Step performs the waiting fire within the click, so the text and the report can be checked
    // without running events.
    FindControl<QPushButton>(dialog, CAIDialog::ID_STEP)->click();
    EXPECT_EQ(dialog.GetText().GetText(), std::string("Fire on empty or unspotted hex"));
    EXPECT_FALSE(FindControl<QPushButton>(dialog, CAIDialog::ID_CANCEL)->isEnabled());
    // What is sent does not depend on what the side may see: one report goes out, and it names the
    // target unit that the dialog withholds.
    ASSERT_EQ(frame->m_reports.size(), sent + 1);
    EXPECT_NE(frame->m_reports.back().find("Target unit"), std::string::npos) << frame->m_reports.back();
    ASSERT_TRUE(RunUntil([&] { return !frame->m_advances.empty(); }));
}

TEST_F(AIFrameTest, TheOrdersDialogHighlightsTheChosenOrdersOrganizationAndDeletesItsOrder)
{
    auto frame = MakeAIFrame();
    ASSERT_TRUE(StartWith(*frame, {}));
    CGame& game = frame->GetGame();
    const CObNode* division = game.m_ob.FindById(300);
    game.AnalyzeMap();
    game.CreateAIOrder(division, 30, 20, true);
    game.CreateAIOrder(game.m_ob.FindById(310), 31, 21, true);
    CMapView& view = frame->GetMapView();
    // The answer runs inside the command below, while the dialog is open, so the locals it
    // captures by reference are still alive. A failed assertion in it leaves only this function,
    // not the test.
    m_answers.m_dialogs.Then([&](QDialog& dialog) {
        auto& orders = static_cast<COrderDialog&>(dialog);
        EXPECT_EQ(frame->GetOrderDialog(), &orders);
        ASSERT_EQ(orders.GetList().count(), 2);
        // The subordinate's order is listed first, which puts the division at row 1.
        orders.GetList().setCurrentRow(1);
        EXPECT_EQ(view.GetHighlightedOrganization(), division);
        EXPECT_TRUE(view.AreAIOrdersShown());
        FindControl<QPushButton>(dialog, COrderDialog::ID_DELETE)->click();
        EXPECT_EQ(orders.GetList().count(), 1);
        EXPECT_EQ(view.GetHighlightedOrganization(), nullptr);
        EXPECT_FALSE(view.AreAIOrdersShown());
        // Another order is selected before closing, so the checks after the command show that
        // closing removes the highlight too, not only deleting.
        orders.GetList().setCurrentRow(0);
        dialog.accept();
    });
    frame->RunCommand(ID_VIEW_ORDERS);
    EXPECT_EQ(m_answers.m_dialogs.m_captions.back(), "A/I Order Dialog");
    EXPECT_EQ(FindAIOrder(division, game.GetOrderList(1)), nullptr);
    EXPECT_EQ(game.GetOrderList(1).GetCount(), 1);
    EXPECT_EQ(frame->GetOrderDialog(), nullptr);
    EXPECT_EQ(view.GetHighlightedOrganization(), nullptr);
    EXPECT_FALSE(view.AreAIOrdersShown());
}

TEST_F(AIFrameTest, WithBothSidesUnderTheComputerAWholeGameTurnPlaysItself)
{
    auto frame = MakeAIFrame();
    ASSERT_TRUE(StartWith(*frame, {}));
    CGame& game = frame->GetGame();
    frame->RunCommand(frame::ID_HIDDEN_SWITCH);
    frame->RunCommand(ID_SIDE0_AUTOMATIC);
    // A speed key before the dialog was ever shown only sets the delay;
    // at 0 the computer still goes on.
    frame->GetAIDialog().OnFastest();
    // The dialogs of the scenario's start are forgotten, so the comparison at the end covers only
    // this game turn.
    m_answers.m_dialogs.m_captions.clear();
    m_answers.m_dialogs.ThenAccept(); // side 0's command report
    // Side 1's next report: the battle handed back to the players.
    m_answers.m_dialogs.Then([&game](QDialog& dialog) {
        // Giving both sides back while the report is open stops the computer before it plays side
        // 1 again. Without this the two sides would go on taking turns.
        game.SetSideManual(0);
        game.SetSideManual(1);
        dialog.accept();
    });
    frame->RunCommand(ID_SIDE1_AUTOMATIC);
    // Side 1 moves first, so the first advance passes play to side 0 and the second opens turn 2
    // with side 1 to move.
    ASSERT_TRUE(RunUntil([&] { return frame->m_advances.size() == 2; }));
    RunUntil([] { return false; }, 100);
    EXPECT_EQ(game.m_turnRecord.m_turn, 2);
    EXPECT_EQ(game.m_turnRecord.m_side, 1);
    EXPECT_EQ(m_answers.m_dialogs.m_captions,
              (std::vector<std::string>{"NATO Command Report", "Warsaw Pact Command Report"}));
    EXPECT_FALSE(frame->GetAIDialog().isVisible());
}

} // namespace
