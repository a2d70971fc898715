/*
 * Checks how the frame reports to the player, through the modal box of ShowReport and the line
 * list of ShowCommandReport. PrepareReportText is tested alone first; the other tests drive a
 * whole frame that the fixture builds for them. Both calls block while their dialog is open, so a
 * handler is handed to OnNextModalDialog beforehand; it reads the dialog and normally closes it,
 * and the test compares the noted values afterwards. Settings such as the delay and Continuous
 * Action live in the frame, so their order within a test matters.
 */
#include "CGame.h"
#include "CHexInfoWnd.h"
#include "CMainFrame.h"
#include "CMapView.h"
#include "CPhaseDialog.h"
#include "CReportDialog.h"
#include "CommandReportText.h"
#include "MaskedImages.h"
#include "FrameTestSupport.h"
#include "GameStartup.h"
#include "QtTestApplication.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <fstream>
#include <memory>
#include <string>

namespace {

// Runs the text rules without a window. A line that starts with "!" is a detail: continuous mode
// drops it whole, otherwise only the mark goes and the line stays. Line ends become "\r\n", and
// one at the very end of the text is dropped.
TEST(ReportTextTest, TheBoxHidesDetailsInContinuousModeAndKeepsItsBound)
{
    // Exactly as long as the bound, so the cases below can sit on either side of it. One character
    // less leaves a single place, too few for "\r\n", and the text ends there; two less leaves
    // room for the line end but not for the "z" after it.
    const std::string full(CReportDialog::TEXT_LIMIT, 'x');
    const struct {
        std::string text;
        bool continuous;
        std::string shown;
    } cases[] = {
        {"*** Fire ***\n!  Range 3\n    Target at (1, 2)\n", false, "*** Fire ***\r\n  Range 3\r\n    Target at (1, 2)"},
        {"*** Fire ***\n!  Range 3\n    Target at (1, 2)\n", true, "*** Fire ***\r\n    Target at (1, 2)"},
        {"", false, ""},
        {"\n", false, ""},
        {"a\n\nb", false, "a\r\n\r\nb"},
        {full, false, full},
        {full + "y", false, full},
        // A line end that no longer fits whole ends the text.
        {full.substr(1) + "\nz", false, full.substr(1)},
        {full.substr(2) + "\nz", false, full.substr(2) + "\r\n"},
    };
    for (const auto& c : cases) {
        // The cases built from the bound are traced by their length, because their text would
        // flood a failure message.
        SCOPED_TRACE(c.text.size() > 60 ? std::to_string(c.text.size()) + " characters" : c.text);
        EXPECT_EQ(PrepareReportText(c.text.c_str(), c.continuous), c.shown);
    }
}

// Gives each test its own frame, shown and ready. Tests change the frame's settings freely, since
// the next test starts with a new fixture object.
class ReportBoxTest : public testing::Test, public CWithQtApplication {
protected:

    // The report box that ShowReport opens, as the handler saw it; the
    // handler closes it unless it says otherwise.
    struct CSeenBox {
        bool shown = false;
        std::string text;
        std::string caption;
        std::string button;
        bool timer = false;
        QWidget* parent = nullptr;
    };
    // Registers the handler first, because the frame's ShowReport does not return until the box is
    // closed. The values are copied out inside the handler, while the box surely exists. With
    // close false nothing here ends the box, so its own timer has to.
    CSeenBox ShowReport(const char* text, const char* caption = "", bool close = true)
    {
        CSeenBox seen;
        OnNextModalDialog([&seen, close](QWidget* dialog) {
            auto* box = qobject_cast<CReportDialog*>(dialog);
            // The cast gives null for no dialog as well as for one of another kind; shown then
            // stays false, which is how a test sees that no report box came up.
            if (!box)
                return;
            seen.shown = true;
            seen.text = box->GetEdit()->toPlainText().toStdString();
            seen.caption = box->windowTitle().toStdString();
            seen.button = box->GetOKButton()->text().toStdString();
            seen.timer = box->IsTimerRunning();
            seen.parent = box->parentWidget();
            if (close)
                box->GetOKButton()->click();
        });
        m_frame->ShowReport(text, caption);
        // The handler writes to the local seen by reference, so events still waiting are run
        // before seen goes out of scope.
        QApplication::processEvents();
        return seen;
    }

    // Starts the shipped scenario again with the computer's fog of war on a side.
    void StartWithFogOn(int side)
    {
        std::ifstream in("Marrach.scn");
        const int computerRun[2] = {side == 0, side == 1};
        const bool aiFog[2] = {side == 0, side == 1};
        // A failed assertion leaves only this helper, so the frame is not told of a start that did
        // not happen; the calling test goes on.
        ASSERT_TRUE(m_frame->GetGame().StartScenario(in, computerRun, aiFog, 0));
        m_frame->OnGameStarted();
    }

    // Members are built in this order and destroyed in reverse, so the temporary settings and the
    // dialog answers are there before the frame is made and outlast it.
    CTemporarySettings m_settings;
    CDialogAnswers m_answers;
    std::unique_ptr<CMainFrame> m_frame = MakeShownMainFrame();
};

TEST_F(ReportBoxTest, AReportBoxShowsTheReportWithTheFramesSettings)
{
    CSeenBox seen = ShowReport("*** Fire ***\n!  Range 3\n    Target at (1, 2)\n");
    EXPECT_TRUE(seen.shown);
    // The edit gives its text back with plain "\n", although the prepared text has "\r\n".
    EXPECT_EQ(seen.text, "*** Fire ***\n  Range 3\n    Target at (1, 2)");
    EXPECT_EQ(seen.caption, "Report Dialog");
    EXPECT_EQ(seen.button, "OK");
    EXPECT_FALSE(seen.timer);
    EXPECT_EQ(seen.parent, m_frame.get());

    EXPECT_EQ(ShowReport("Mines!\n", "Mine Attack").caption, "Mine Attack");

    // A delay of 0 means no box at all, not one that closes at once. Restoring the delay brings
    // the boxes back.
    m_frame->SetReportDelay(0);
    EXPECT_FALSE(ShowReport("Not shown\n").shown);
    m_frame->RestoreReportDelay();
    EXPECT_TRUE(ShowReport("Shown again\n").shown);
}

TEST_F(ReportBoxTest, InContinuousActionTheBoxHidesDetailsAndClosesItselfUnlessStopped)
{
    // Both settings are needed: Continuous Action hides the details and starts the timer, and the
    // short delay keeps the wait for the box to close itself brief.
    m_frame->SetContinuousAction(true);
    m_frame->SetReportDelay(30);
    // Nobody presses a button: the box closes after its delay.
    const CSeenBox seen = ShowReport("*** Fire ***\n!  Range 3\n    Target at (1, 2)\n", "", false);
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.text, "*** Fire ***\n    Target at (1, 2)");
    EXPECT_EQ(seen.button, "Stop");
    EXPECT_TRUE(seen.timer);

    // "Stop" keeps the box open with "OK"; the timer no longer closes it.
    bool stillOpen = false;
    std::string afterStop;
    OnNextModalDialog([&](QWidget* dialog) {
        auto* box = qobject_cast<CReportDialog*>(dialog);
        ASSERT_NE(box, nullptr);
        box->GetOKButton()->click();
        afterStop = box->GetOKButton()->text().toStdString();
        // Waits long enough for a timer that was still running to close the box. The box is the
        // context of the call, so if it were destroyed the lambda would not run and stillOpen
        // would stay false. The second click, now on "OK", ends the modal loop.
        QTimer::singleShot(200, box, [&stillOpen, box] {
            stillOpen = box->isVisible();
            box->GetOKButton()->click();
        });
    });
    m_frame->ShowReport("*** Fire ***\n", "");
    EXPECT_EQ(afterStop, "OK");
    EXPECT_TRUE(stillOpen);
}

TEST_F(ReportBoxTest, PushedSettingsHaveOneSavedCopy)
{
    QWidget other;
    m_frame->PushReportSettings(&other, false, 700);
    EXPECT_EQ(m_frame->GetReportParent(), &other);
    EXPECT_FALSE(m_frame->IsContinuousAction());
    EXPECT_EQ(m_frame->GetReportDelay(), 700);
    m_frame->PopReportSettings();
    EXPECT_EQ(m_frame->GetReportParent(), m_frame.get());
    // 1500 is the delay that was in force before the push of 700.
    EXPECT_EQ(m_frame->GetReportDelay(), 1500);

    // Continuous Action is the pushed flag or the current one.
    m_frame->SetContinuousAction(true);
    m_frame->PushReportSettings(&other, false, 0);
    EXPECT_TRUE(m_frame->IsContinuousAction());
    m_frame->PopReportSettings();
    // Turned off again so that the flag expected at the end can come only from a push, not from
    // the frame's current state.
    m_frame->SetContinuousAction(false);

    // A second push before a pop loses the first saved values.
    m_frame->PushReportSettings(&other, true, 10);
    m_frame->PushReportSettings(m_frame.get(), false, 20);
    // The first push saved the frame, false and 1500; the second wrote &other, true and 10 over
    // them. This one pop therefore brings back the first push's values, and 1500 can no longer be
    // reached by popping.
    m_frame->PopReportSettings();
    EXPECT_EQ(m_frame->GetReportParent(), &other);
    EXPECT_TRUE(m_frame->IsContinuousAction());
    EXPECT_EQ(m_frame->GetReportDelay(), 10);
}

// Covers the way from report text to list rows. An empty report still gives one row, a last line
// counts without its line end, and a line end at the close adds no empty row. Accepting the dialog
// returns true, rejecting it false.
TEST_F(ReportBoxTest, TheCommandReportListsItsLinesAndAnswersHowItWasClosed)
{
    const std::string longLine(1500, 'w');
    const struct {
        std::string report;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {NO_CHANGES_IN_COMMAND}},
        {"*** Reinforcements ***\n    1st Company at (12, 7)\nlast", {"*** Reinforcements ***", "    1st Company at (12, 7)", "last"}},
        // A line over 1024 characters is cut; the lines after it stay.
        {longLine + "\nafter\n", {longLine.substr(0, CPhaseDialog::LINE_LIMIT), "after"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report.substr(0, 40));
        std::vector<std::string> lines;
        std::string caption;
        OnNextModalDialog([&](QWidget* dialog) {
            auto* phase = qobject_cast<CPhaseDialog*>(dialog);
            ASSERT_NE(phase, nullptr);
            caption = phase->windowTitle().toStdString();
            for (int i = 0; i < phase->GetList()->count(); ++i)
                lines.push_back(phase->GetList()->item(i)->text().toStdString());
            phase->accept();
        });
        EXPECT_TRUE(m_frame->ShowCommandReport(c.report.c_str(), 1));
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(caption, "Warsaw Pact Command Report");
        // The dialog keeps the whole report after it is closed, even where the list shows a line
        // cut short.
        EXPECT_EQ(m_frame->GetPhaseDialog().GetReport(), c.report.c_str());
    }
    OnNextModalDialog([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    EXPECT_FALSE(m_frame->ShowCommandReport("closed\n", 0));
}

TEST_F(ReportBoxTest, SelectingALineWithAHexOnTheMapGoesThereWithoutCentring)
{
    // A negative x marks a line that must not move the map: one without a hex, or one whose hex is
    // off the map.
    const struct {
        const char* line;
        int x;
        int y;
    } cases[] = {
        {"    1st Company at (12, 7)", 12, 7},
        // The anchor is the last " at (" of the line.
        {"    Task Force at (3, 3) Ridge at (14, 9)", 14, 9},
        {"*** Reinforcements have arrived ***", -1, -1},
        {"    Lost Company at (999, 4)", -1, -1},
        {"    Lost Company at (-3, 4)", -1, -1},
    };
    CMapView& view = m_frame->GetMapView();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Each case starts from (1, 1), so a jump made by the case before cannot pass for the
        // result of this one.
        m_frame->GoToHex(1, 1, true);
        const int scrollX = view.GetHorzScrollPos();
        std::string report = std::string("*** Report ***\n") + c.line + "\n";
        OnNextModalDialog([](QWidget* dialog) {
            auto* phase = qobject_cast<CPhaseDialog*>(dialog);
            ASSERT_NE(phase, nullptr);
            // Row 0 is the "*** Report ***" heading put in front, so the line under test is row 1.
            phase->GetList()->setCurrentRow(1);
            phase->accept();
        });
        m_frame->ShowCommandReport(report.c_str(), 0);
        if (c.x < 0) {
            EXPECT_EQ(view.GetHotSpotX(), 1);
            EXPECT_EQ(view.GetHotSpotY(), 1);
            EXPECT_EQ(view.GetHorzScrollPos(), scrollX);
            continue;
        }
        EXPECT_EQ(view.GetHotSpotX(), c.x);
        EXPECT_EQ(view.GetHotSpotY(), c.y);
        // Brought into the middle half of the window, not into its centre.
        const int columns = view.GetHorzPage();
        // With 20 columns in view, centring would scroll to x - 10. The hex must instead lie 5 to
        // 14 columns from the left edge, and its distance must not be exactly 10.
        EXPECT_NE(view.GetHorzScrollPos(), c.x - columns / 2);
        EXPECT_GE(c.x - view.GetHorzScrollPos(), columns / 4);
        EXPECT_LT(c.x - view.GetHorzScrollPos(), columns - columns / 4);
    }
}

TEST_F(ReportBoxTest, NothingIsShownInContinuousModeOrForASideHiddenByTheComputersFog)
{
    bool opened = false;
    // Shared by all three steps. A null dialog counts as nothing opened, and a dialog that does
    // open is rejected, so that a shown report returns false and a skipped one true.
    const auto watch = [&opened](QWidget* dialog) {
        opened = dialog != nullptr;
        if (dialog)
            static_cast<QDialog*>(dialog)->reject();
    };
    StartWithFogOn(1);
    OnNextModalDialog(watch);
    EXPECT_TRUE(m_frame->ShowCommandReport("hidden\n", 1));
    QApplication::processEvents();
    EXPECT_FALSE(opened);
    OnNextModalDialog(watch);
    EXPECT_FALSE(m_frame->ShowCommandReport("shown\n", 0));
    EXPECT_TRUE(opened);

    m_frame->RunCommand(frame::ID_HIDDEN_SWITCH);
    m_frame->RunCommand(frame::ID_CONTINUOUS_MODE);
    // Still true from the step before, so it has to be cleared. Side 0's report was shown there,
    // which leaves the mode switched on since then as the reason for its absence now.
    opened = false;
    OnNextModalDialog(watch);
    EXPECT_TRUE(m_frame->ShowCommandReport("continuous\n", 0));
    QApplication::processEvents();
    EXPECT_FALSE(opened);
}

TEST_F(ReportBoxTest, ThePhaseDialogReopensWhereItWasLeftAndCommand706ShowsTheLastReport)
{
    QPoint first;
    OnNextModalDialog([&first](QWidget* dialog) {
        first = dialog->pos();
        // Moves the dialog before it closes, since the position it has at closing is the one the
        // next opening must use.
        dialog->move(first + QPoint(40, 30));
        static_cast<QDialog*>(dialog)->accept();
    });
    m_frame->ShowCommandReport("*** First ***\n", 0);
    // First placed with its centre at three quarters of the frame.
    const QRect frame = m_frame->frameGeometry();
    const QSize size = m_frame->GetPhaseDialog().size();
    // A frame at left 0 and 800 wide puts the centre at 600, so a dialog 200 wide starts at 500.
    // The height works the same way.
    EXPECT_EQ(first, QPoint(frame.left() + frame.width() * 3 / 4 - size.width() / 2,
                            frame.top() + frame.height() * 3 / 4 - size.height() / 2));

    QPoint again;
    std::string line;
    OnNextModalDialog([&](QWidget* dialog) {
        again = dialog->pos();
        line = qobject_cast<CPhaseDialog*>(dialog)->GetList()->item(0)->text().toStdString();
        static_cast<QDialog*>(dialog)->accept();
    });
    m_frame->RunCommand(frame::ID_LAST_COMMAND_REPORT);
    EXPECT_EQ(again, first + QPoint(40, 30));
    EXPECT_EQ(line, "*** First ***");
}

// Sets the turn record directly and renders the picture without opening the dialog. Column 0
// serves both sides while phased turns are off; with them on, the phase picks the column.
TEST_F(ReportBoxTest, ThePhasePictureIsTheCellOfTheSideAndPhase)
{
    const QImage sheet = LoadDibImage("phasebox.bmp");
    ASSERT_FALSE(sheet.isNull());
    CPhaseDialog& dialog = m_frame->GetPhaseDialog();
    CTurnRecord& turn = m_frame->GetGame().m_turnRecord;
    const struct {
        bool phased;
        int side;
        int phase;
        int column;
    } cases[] = {
        {false, 0, PHASE_MOVEMENT, 0}, {false, 1, PHASE_MOVEMENT, 0}, {true, 0, PHASE_MOVEMENT, 1},
        {true, 1, PHASE_DEFENSIVE_FIRE, 2}, {true, 0, PHASE_ASSAULT, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.phased << " side " << c.side << " phase " << c.phase);
        m_frame->GetGame().SetOptionalRules(c.phased ? RULE_PHASED_TURNS : 0);
        turn.m_side = c.side;
        turn.m_phase = c.phase;
        const QImage picture = dialog.RenderPicture();
        // The sheet's cells are 100 by 150, with side 1 in the upper row and side 0 below it, and
        // x is shifted by one pixel. For side 1 in column 2, the point (50, 60) is read from the
        // sheet at (251, 60).
        ASSERT_EQ(picture.size(), QSize(100, 150));
        // Away from the two numbers, every pixel is the sheet's.
        for (const QPoint at : {QPoint(0, 0), QPoint(50, 60), QPoint(99, 100)})
            EXPECT_EQ(picture.pixel(at), sheet.pixel(at + QPoint(c.column * 100 + 1, 150 - c.side * 150)))
                << at.x() << ", " << at.y();
    }
}

TEST_F(ReportBoxTest, ScreenshotsOfTheReportBoxesAndTheOpeningCommandReport)
{
    const char* const fire = "*** Fire Report ***\n!  Range = 3 hexes\n    2nd Tank Platoon at (14, 9)\n      Target hit\n";
    for (const bool continuous : {false, true}) {
        m_frame->SetContinuousAction(continuous);
        OnNextModalDialog([continuous](QWidget* dialog) {
            EXPECT_TRUE(SaveScreenshot(dialog->grab().toImage(),
                                       continuous ? "report-box-continuous.png" : "report-box.png"));
            // Accepting closes the box in both modes; a click on the button would only stop the
            // timer while it reads "Stop".
            static_cast<QDialog*>(dialog)->accept();
        });
        m_frame->ShowReport(fire, "Fire Report");
    }

    std::ifstream in("Marrach.scn");
    const int computerRun[2] = {0, 0};
    const bool aiFog[2] = {false, false};
    CStr report;
    // This call also fills in the scenario's opening report, which must have text for the row
    // count below to mean anything.
    ASSERT_TRUE(m_frame->GetGame().StartScenario(in, computerRun, aiFog, RULE_PHASED_TURNS, report));
    m_frame->OnGameStarted();
    ASSERT_FALSE(report.IsEmpty());
    int lines = 0;
    OnNextModalDialog([&lines](QWidget* dialog) {
        lines = qobject_cast<CPhaseDialog*>(dialog)->GetList()->count();
        EXPECT_TRUE(SaveScreenshot(dialog->grab().toImage(), "phase-dialog.png"));
        static_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_TRUE(m_frame->ShowCommandReport(report.GetText(), m_frame->GetGame().m_turnRecord.m_side));
    // The list must have one row for each line the splitter finds. The count stays 0 if no dialog
    // opens, so that fails here too.
    EXPECT_EQ(lines, static_cast<int>(SplitReportLines(report.GetText()).size()));
}

} // namespace
