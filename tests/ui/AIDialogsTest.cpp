/*
 * Drives the computer player's action dialog, the order list and the advantage slider without a
 * running game frame. Counting callbacks stand in for the frame: the tests show a text, press a
 * key or button, and read how many OKs or cancels came out. Timed steps arrive only while events
 * are processed, so a count read before Pump shows what happened at once and one read after it
 * shows what the timer added. The order tests need a started scenario, because their list is
 * filled from the game's orders.
 */
#include "CAIDialog.h"
#include "CAdvantageDialog.h"
#include "CAdvantageSlider.h"
#include "CMemberCallback.h"
#include "COrderDialog.h"
#include "DialogControls.h"
#include "DialogTestSupport.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSlider>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// A callback that runs a function.
class CFunctionCallback : public CMemberCallback {
public:
    explicit CFunctionCallback(std::function<void()> function) : m_function(std::move(function)) {}
    void Invoke() override { m_function(); }

private:
    std::function<void()> m_function;
};

std::unique_ptr<CMemberCallback> Counting(int& count)
{
    // The count is captured by reference, so it must outlive whatever object holds the callback.
    return std::make_unique<CFunctionCallback>([&count] { ++count; });
}

// The counters are registered as callbacks in the constructor body, when all members are already
// initialised. The frame is declared before the dialog, so the dialog is destroyed first and
// detaches itself from its parent; in the other order the parent would delete a member.
class AIDialogTest : public testing::Test, public CWithQtApplication {
protected:
    AIDialogTest() { m_dialog.SetCallbacks(Counting(m_oks), Counting(m_cancels)); }

    std::string Shown() const { return m_dialog.GetEdit()->toPlainText().toStdString(); }
    QPushButton* Button(int id) const { return FindControl<QPushButton>(m_dialog, id); }
    void Key(int key) { PressKey(&m_dialog, key); }
    // Handles events for the whole time given, even when nothing is pending, so a zero or short
    // timer gets its chance to fire.
    static void Pump(int milliseconds = 20)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < milliseconds)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    QWidget m_frame;
    CAIDialog m_dialog{&m_frame};
    int m_oks = 0;
    int m_cancels = 0;
};

TEST_F(AIDialogTest, BeforeAnyTextTheSpeedKeysOnlyChangeTheDelay)
{
    // The rows build on one another, starting from a delay of 1000. Doubling 0 would stay at 0, so
    // slower after fastest gives 1, and F6 goes straight back to 1000.
    const struct {
        int key;
        int delay;
    } keys[] = {
        {Qt::Key_F5, 2000}, {Qt::Key_F7, 1000}, {Qt::Key_F7, 500}, {Qt::Key_F6, 1000}, {Qt::Key_F8, 0},
        {Qt::Key_F5, 1}, {Qt::Key_F6, 1000},
    };
    for (const auto& k : keys) {
        Key(k.key);
        EXPECT_EQ(m_dialog.GetDelay(), k.delay) << k.key;
        EXPECT_FALSE(m_dialog.IsRunning());
        EXPECT_FALSE(m_dialog.isVisible());
    }
    EXPECT_EQ(m_oks, 0);
    EXPECT_FALSE(m_dialog.WasShownOnce());
}

TEST_F(AIDialogTest, SlowerDoublesUpToSixteenSecondsAndFasterHalvesDownToOne)
{
    m_dialog.Show("Air mission at (3, 4)", true);
    std::vector<int> slower;
    for (int i = 0; i < 5; ++i) {
        Key(Qt::Key_F5);
        slower.push_back(m_dialog.GetDelay());
    }
    EXPECT_EQ(slower, (std::vector<int>{2000, 4000, 8000, 16000, 16000}));
    // The first key of a shown dialog starts Run, which steps at once.
    EXPECT_TRUE(m_dialog.IsRunning());
    // Five keys give one OK: the first starts Run, and the later ones only change the delay.
    EXPECT_EQ(m_oks, 1);
    int last = m_dialog.GetDelay();
    // Integer halving from 16000 passes 125, 62, 31, 15, 7 and 3 and reaches 1 on the thirteenth
    // key. The remaining seven keys show that it stays there and does not fall to 0, which is the
    // fastest setting.
    for (int i = 0; i < 20; ++i) {
        Key(Qt::Key_F7);
        EXPECT_EQ(m_dialog.GetDelay(), std::max(1, last / 2));
        last = m_dialog.GetDelay();
    }
    EXPECT_EQ(last, 1);
}

TEST_F(AIDialogTest, FastestHidesTheTextsAndNormalBringsThemBack)
{
    m_dialog.Show("Moving units at (40, 9)", true);
    ASSERT_TRUE(m_dialog.isVisible());
    Key(Qt::Key_F8);
    EXPECT_FALSE(m_dialog.isVisible());
    EXPECT_EQ(m_dialog.GetDelay(), 0);
    EXPECT_TRUE(m_dialog.IsRunning());
    EXPECT_EQ(m_oks, 1);
    // At delay 0 a new text stays hidden, and its OK comes through the event loop, not from within
    // Show. That is why the second OK is expected only after Pump.
    m_dialog.Show("Moving units at (38, 10)", true);
    EXPECT_FALSE(m_dialog.isVisible());
    Pump();
    EXPECT_EQ(m_oks, 2);
    m_dialog.OnNormalSpeed();
    EXPECT_EQ(m_oks, 2); // nothing waits
    m_dialog.Show("Moving units at (35, 10)", true);
    EXPECT_TRUE(m_dialog.isVisible());
    EXPECT_EQ(m_dialog.GetTimerInterval(), CAIDialog::NORMAL_DELAY);
    // Back from a longer delay, the waiting text steps on.
    m_dialog.OnSlower();
    // Here a text is waiting and the delay drops from 2000 to 1000, which gives an OK at once. The
    // same call above gave none because its text had already been stepped past.
    m_dialog.OnNormalSpeed();
    EXPECT_EQ(m_oks, 3);
}

TEST_F(AIDialogTest, ADelayOfZeroStepsOnThoughRunWasNeverPressed)
{
    // Set before a text is shown, the zero delay does not start Run, so the OK below comes from
    // the delay alone.
    m_dialog.OnFastest();
    m_dialog.Show("Moving units at (40, 9)", true);
    EXPECT_FALSE(m_dialog.isVisible());
    EXPECT_FALSE(m_dialog.IsRunning());
    Pump();
    EXPECT_EQ(m_oks, 1);
}

TEST_F(AIDialogTest, RunStepsAtOnceAndPauseKeepsTheText)
{
    m_dialog.Show("Moving units at (40, 9)", true);
    Button(CAIDialog::ID_RUN)->click();
    EXPECT_EQ(Button(CAIDialog::ID_RUN)->text().toStdString(), "Pause");
    EXPECT_EQ(m_oks, 1);
    EXPECT_FALSE(m_dialog.isVisible());
    m_dialog.Show("Moving units at (38, 10)", true);
    EXPECT_TRUE(m_dialog.isVisible());
    EXPECT_TRUE(m_dialog.IsTimerSet());
    // The same button now pauses: the timer is cleared and the text stays without an OK, until
    // Step gives the second one.
    Button(CAIDialog::ID_RUN)->click();
    EXPECT_EQ(Button(CAIDialog::ID_RUN)->text().toStdString(), "Run");
    EXPECT_FALSE(m_dialog.IsTimerSet());
    EXPECT_TRUE(m_dialog.isVisible());
    EXPECT_EQ(Shown(), "Moving units at (38, 10)");
    EXPECT_EQ(m_oks, 1);
    Button(CAIDialog::ID_STEP)->click();
    EXPECT_EQ(m_oks, 2);
    EXPECT_FALSE(m_dialog.isVisible());
}

TEST_F(AIDialogTest, WhileRunningDetailsAreLeftOutAndHiddenMovesAreNotShown)
{
    // A leading exclamation mark flags a detail line. The mark itself is dropped when the line is
    // shown, and the whole line is left out while running.
    const char* report = "Target unit: 2-64 Armor at (5, 6)\n!      Range = 4\nStrength lost: 2\n";
    m_dialog.Show(report, true);
    EXPECT_EQ(Shown(), "Target unit: 2-64 Armor at (5, 6)\n      Range = 4\nStrength lost: 2\n");
    m_dialog.OnRun();
    EXPECT_EQ(m_oks, 1);
    m_dialog.Show(report, true);
    EXPECT_EQ(Shown(), "Target unit: 2-64 Armor at (5, 6)\nStrength lost: 2\n");
    Button(CAIDialog::ID_STEP)->click();
    m_dialog.Show(CAIDialog::HIDDEN_MOVE_TEXT, true);
    EXPECT_FALSE(m_dialog.isVisible());
    EXPECT_EQ(m_dialog.GetTimerInterval(), 0);
    Pump();
    // One OK each from Run, from Step and from the hidden move, whose timer interval is 0.
    EXPECT_EQ(m_oks, 3);
    // The acting side's form of a choice.
    m_dialog.OnRun();
    m_dialog.Show("Fire at <2-64 Armor|Unknown>\n", true);
    // Of the two alternatives between the angle brackets, the first is the one shown.
    EXPECT_EQ(Shown(), "Fire at 2-64 Armor\n");
}

TEST_F(AIDialogTest, CancelCallsItsCallbackOrElseOKs)
{
    m_dialog.Show("Assault at (7, 7)", false);
    EXPECT_FALSE(Button(CAIDialog::ID_CANCEL)->isEnabled());
    m_dialog.Show("Assault at (7, 7)", true);
    EXPECT_TRUE(Button(CAIDialog::ID_CANCEL)->isEnabled());
    Key(Qt::Key_Escape);
    EXPECT_EQ(m_cancels, 1);
    EXPECT_EQ(m_oks, 0);
    EXPECT_FALSE(m_dialog.isVisible());

    int oks = 0;
    CAIDialog alone(&m_frame);
    // With no cancel callback, the button falls back to the OK callback, so whoever waits for an
    // answer still gets one.
    alone.SetCallbacks(Counting(oks), nullptr);
    alone.Show("Assault at (7, 7)", true);
    FindControl<QPushButton>(alone, CAIDialog::ID_CANCEL)->click();
    EXPECT_EQ(oks, 1);
}

TEST_F(AIDialogTest, TheDialogStandsAtTheScreensLowerRightCorner)
{
    m_dialog.Show("Firing unit at (44, 30)\n    Artillerieabteilung 17\nTarget hex at (31, 9)", true);
    QApplication::processEvents();
    const QRect screen = m_dialog.screen()->geometry();
    const QRect frame = m_dialog.frameGeometry();
    EXPECT_EQ(screen.right() - frame.right(), 20);
    EXPECT_EQ(screen.bottom() - frame.bottom(), 60);
    EXPECT_EQ(m_dialog.windowTitle().toStdString(), "A/I Action Dialog");
    EXPECT_TRUE(SaveScreenshot(m_dialog.grab().toImage(), "ai-action-dialog.png"));
}

class OrderDialogTest : public testing::Test, public CWithQtApplication {
protected:
    OrderDialogTest()
    {
        // A fatal assertion cannot be used in a constructor, so a failed start is only recorded
        // here.
        EXPECT_TRUE(StartMarrach(m_game));
        m_side = m_game.m_turnRecord.m_side;
        m_game.CreateAIOrder(m_game.m_ob.FindById(300), 20, 15, true);
        m_game.CreateAIOrder(m_game.m_ob.FindById(310), 22, 17, true);
    }
    const CObNode* Node(int id) { return m_game.m_ob.FindById(id); }

    CGame m_game;
    int m_side = 0;
    QWidget m_frame;
};

TEST_F(OrderDialogTest, TheOrdersOfTheSideToMoveAreListedAndDeletedOnlyWhenGone)
{
    ASSERT_EQ(m_side, 1);
    COrderDialog dialog(&m_frame, m_game);
    int selections = 0;
    bool refuse = false;
    // The callback does the deleting and the dialog then looks whether the order is gone. Setting
    // refuse leaves the order in place, and the row must then stay. The dialog is captured by
    // reference, which holds because it owns the callback.
    dialog.SetCallbacks(Counting(selections), std::make_unique<CFunctionCallback>([&] {
                            if (dialog.GetChosenOrganization() && !refuse)
                                m_game.DeleteAIOrder(dialog.GetChosenOrganization());
                        }));
    EXPECT_EQ(dialog.windowTitle().toStdString(), "A/I Order Dialog");
    // An organisation's order stands before its superiors'.
    const std::vector<std::string> lines{"68th Guards Tank Regiment, 27th Guards Motor Rifle Division => (22, 17)",
                                         "27th Guards Motor Rifle Division => (20, 15)"};
    EXPECT_EQ(RowTexts(dialog.GetList()), lines);

    // Nothing selected: the callback finds no organisation.
    dialog.OnDelete();
    EXPECT_EQ(RowTexts(dialog.GetList()), lines);

    dialog.GetList().setCurrentRow(1);
    EXPECT_EQ(selections, 1);
    EXPECT_EQ(dialog.GetChosenOrganization(), Node(300));
    refuse = true;
    FindControl<QPushButton>(dialog, COrderDialog::ID_DELETE)->click();
    EXPECT_EQ(dialog.GetList().count(), 2);
    refuse = false;
    FindControl<QPushButton>(dialog, COrderDialog::ID_DELETE)->click();
    EXPECT_EQ(RowTexts(dialog.GetList()), std::vector<std::string>{lines[0]});
    // Deleting leaves no organisation chosen, even though a row remains, and does not count as a
    // new selection.
    EXPECT_EQ(dialog.GetChosenOrganization(), nullptr);
    EXPECT_EQ(selections, 1);
    EXPECT_EQ(FindAIOrder(Node(300), m_game.GetOrderList(m_side)), nullptr);
}

TEST_F(OrderDialogTest, TheDialogCentresAtTwoThirdsAndThreeQuartersOfItsParent)
{
    m_frame.setGeometry(100, 80, 900, 600);
    m_frame.show();
    COrderDialog dialog(&m_frame, m_game);
    ShowAndShoot(dialog, "ai-order-dialog.png");
    const QRect parent = m_frame.frameGeometry();
    const QPoint centre = dialog.frameGeometry().center();
    // For a frame of 900 by 600 the centre lies 600 right of and 450 below its top left corner.
    // One pixel of tolerance covers the integer rounding.
    EXPECT_NEAR(centre.x(), parent.left() + parent.width() * 2 / 3, 1);
    EXPECT_NEAR(centre.y(), parent.top() + parent.height() * 3 / 4, 1);
}

TEST(AdvantageDialogTest, TheTrackbarRunsFromTheFirstSidesHundredToTheOthers)
{
    QtTestApplication();
    InitialiseGameSettings();
    QWidget frame;
    CAdvantageDialog dialog(&frame);
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Advantage Dialog");
    EXPECT_EQ(FindControl<QLabel>(dialog, CAdvantageDialog::ID_SIDE0_TEXT)->text().toStdString(), "NATO");
    EXPECT_EQ(FindControl<QLabel>(dialog, CAdvantageDialog::ID_SIDE1_TEXT)->text().toStdString(), "Warsaw Pact");
    auto* slider = FindControl<QSlider>(dialog, CAdvantageDialog::ID_TRACKBAR);
    EXPECT_EQ(slider->minimum(), 0);
    EXPECT_EQ(slider->maximum(), 200);
    EXPECT_EQ(slider->tickInterval(), 10);
    // The position is 100 minus the value, so 30 stands at 70 and -100 at 200. Moving the slider
    // to 150 and accepting therefore reads back as -50.
    const struct {
        int value;
        int position;
    } cases[] = {{0, 100}, {30, 70}, {100, 0}, {-100, 200}};
    for (const auto& c : cases) {
        dialog.SetValue(c.value);
        EXPECT_EQ(slider->value(), c.position) << c.value;
        dialog.done(QDialog::Accepted);
        EXPECT_EQ(dialog.GetValue(), c.value);
    }
    slider->setValue(150);
    dialog.done(QDialog::Accepted);
    EXPECT_EQ(dialog.GetValue(), -50);
    dialog.SetValue(25);
    ShowAndShoot(dialog, "advantage-dialog.png");
}

} // namespace
