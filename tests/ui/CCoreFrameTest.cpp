/*
 * Exercises a main frame outside of play: its menus and keys, its start-up, its media folders and
 * the division of its window. The CoreFrameTest cases build a real frame with MakeFrame, which
 * returns it already painted and started, then send commands or key events and read the state
 * back. The FrameLayoutTest cases need no frame; they pass plain numbers to the layout and toolbar
 * functions. One frame test takes its expected rectangles from the same layout function, so the
 * numbers checked there carry over to the window.
 */
#include "CGame.h"
#include "CHexInfoWnd.h"
#include "CMainFrame.h"
#include "CMainStatusBar.h"
#include "CMapView.h"
#include "CSoundCatalog.h"
#include "FrameCommands.h"
#include "FrameLayout.h"
#include "FrameTestSupport.h"
#include "GameStartup.h"
#include "QtTestApplication.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QToolBar>

#include <algorithm>
#include <memory>

namespace {

// A main frame that counts its start-ups.
class CCountingFrame : public CMainFrame {
public:
    using CMainFrame::CMainFrame;
    bool OnStartup() override
    {
        ++m_startups;
        return CMainFrame::OnStartup();
    }
    int m_startups = 0;
};

class CoreFrameTest : public testing::Test, public CWithQtApplication {
protected:
    CoreFrameTest() { InitialiseGameSettings(); }

    // A created frame on a start file, shown at the given size and started.
    std::unique_ptr<CCountingFrame> MakeFrame(const char* startFile = "", int width = 1000, int height = 700)
    {
        auto frame = std::make_unique<CCountingFrame>(startFile, START_NORMAL, false);
        EXPECT_TRUE(frame->Create("Brackenridge"));
        frame->resize(width, height);
        frame->show();
        // Showing the frame just asks for a paint; handling the events here delivers it, and the
        // first paint runs OnStartup. A caller thus gets a started frame, with any start-up
        // message already in m_answers.
        QApplication::processEvents();
        return frame;
    }

    // Sends the event straight to one widget, whichever has the focus, and can mark it as the
    // repeat of a held key.
    static void SendKey(QWidget* to, QEvent::Type type, int key, bool repeat = false)
    {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), repeat);
        QApplication::sendEvent(to, &event);
    }

    CTemporarySettings m_settings;
    CDialogAnswers m_answers;
};

TEST_F(CoreFrameTest, TheMenuBarHoldsTheTwelveMenusAndEveryTableRowAndToolbarIdHasACommand)
{
    const auto frame = MakeFrame();
    const QList<QAction*> menus = frame->menuBar()->actions();
    ASSERT_EQ(menus.size(), frame::MENU_COUNT);
    const char* const titles[] = {"File", "Phase", "Command", "Engineer", "Assault", "Units",
                                  "Info", "View", "A/I",   "Mode",     "Settings", "Help"};
    for (int i = 0; i < frame::MENU_COUNT; ++i)
        EXPECT_EQ(menus[i]->text().toStdString(), titles[i]);

    EXPECT_TRUE(frame->GetCommand(frame::ID_FILE_EXIT)->isEnabled());
    EXPECT_TRUE(frame->GetCommand(frame::ID_TOGGLE_MOVE_FIRE)->isEnabled());
    EXPECT_TRUE(frame->GetCommand(frame::ID_LAST_COMMAND_REPORT)->isEnabled());
    // Every row of the table has its command, and every toolbar id a row.
    for (int i = 0; i < frame::COMMAND_COUNT; ++i)
        EXPECT_NE(frame->GetCommand(frame::COMMANDS[i].id), nullptr);
    // The id 0 in a strip is a separator and has no command.
    for (int strip = 1; strip <= 3; ++strip)
        for (int id : GetToolbarButtons(strip))
            EXPECT_TRUE(id == 0 || frame::FindCommand(id)) << id;
}

TEST_F(CoreFrameTest, TheAIMenuNamesTheSidesOfTheGame)
{
    const auto frame = MakeFrame();
    const char* const expected[] = {
        "NATO (Manual)",        "NATO (Automatic)",        "NATO (Automatic with Fog-of-War)",
        "Warsaw Pact (Manual)", "Warsaw Pact (Automatic)", "Warsaw Pact (Automatic with Fog-of-War)",
    };
    // The six ids run on without a gap, three modes for side 0 and then three for side 1: the
    // first id plus 4 is Warsaw Pact (Automatic).
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(frame->GetCommand(frame::ID_AI_SIDE0_MANUAL + i)->text().toStdString(), expected[i]);
    // The visibility range was set before the game state was built.
    EXPECT_EQ(frame->GetGame().m_visibilityMax, 3);
}

TEST_F(CoreFrameTest, ContinuousModeWorksOnlyAfterTheHiddenSwitch)
{
    const auto frame = MakeFrame();
    frame->RunCommand(frame::ID_CONTINUOUS_MODE);
    EXPECT_FALSE(frame->IsContinuousMode());
    EXPECT_TRUE(m_answers.m_messages.empty());

    frame->RunCommand(frame::ID_HIDDEN_SWITCH);
    EXPECT_TRUE(frame->IsHiddenSwitchOn());
    frame->RunCommand(frame::ID_CONTINUOUS_MODE);
    EXPECT_TRUE(frame->IsContinuousMode());
    frame->RunCommand(frame::ID_CONTINUOUS_MODE);
    EXPECT_FALSE(frame->IsContinuousMode());
    EXPECT_EQ(m_answers.Texts(), (std::vector<std::string>{"Continuous mode on", "Continuous mode off"}));
    for (const CMessageBoxRequest& message : m_answers.m_messages)
        EXPECT_EQ(message.caption, "Continuous Mode");
    // The switch stays on for the run.
    frame->RunCommand(frame::ID_HIDDEN_SWITCH);
    EXPECT_TRUE(frame->IsHiddenSwitchOn());
}

TEST_F(CoreFrameTest, TheKeysOfTheHiddenSwitchAndContinuousModeReachTheirCommands)
{
    const auto frame = MakeFrame();
    // Qt gives window shortcuts to the active window, so the frame is activated and that event
    // handled before any key is pressed.
    frame->activateWindow();
    QApplication::processEvents();
    // The same key is pressed before and after the switch; the single message at the end shows
    // that the first press had no effect.
    PressKey(frame.get(), Qt::Key_C);
    EXPECT_FALSE(frame->IsContinuousMode());
    PressKey(frame.get(), Qt::Key_T, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(frame->IsHiddenSwitchOn());
    PressKey(frame.get(), Qt::Key_C);
    EXPECT_TRUE(frame->IsContinuousMode());
    EXPECT_EQ(m_answers.Texts(), std::vector<std::string>{"Continuous mode on"});
}

TEST_F(CoreFrameTest, MoveFireTogglesTheClickModeItsCheckMarkAndTheMapCursor)
{
    const auto frame = MakeFrame();
    // Triggering the action follows the path of a menu choice. The check mark is the opposite of
    // move mode, and the cursor goes with it: unchecked with cursor 0 while moving, checked with
    // cursor 1 otherwise.
    QAction* toggle = frame->GetCommand(frame::ID_TOGGLE_MOVE_FIRE);
    EXPECT_TRUE(frame->IsMoveMode());
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_EQ(frame->GetMapView().GetCurrentCursor(), 0);

    toggle->trigger();
    EXPECT_FALSE(frame->IsMoveMode());
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_EQ(frame->GetMapView().GetCurrentCursor(), 1);

    toggle->trigger();
    EXPECT_TRUE(frame->IsMoveMode());
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_EQ(frame->GetMapView().GetCurrentCursor(), 0);
}

TEST_F(CoreFrameTest, ShiftShowsTheLabelsWhileHeldAndArrowsScrollOneHexWhateverHasTheFocus)
{
    const auto frame = MakeFrame("Marrach.scn");
    CMapView& view = frame->GetMapView();
    // Both receivers must give the same result. Qt passes a key event that a child does not accept
    // up to its parent, so a step of exactly one hex also shows that the key is handled once on
    // the way.
    for (QWidget* to : {static_cast<QWidget*>(frame.get()), view.viewport()}) {
        SCOPED_TRACE(to == frame.get() ? "sent to the frame" : "sent to the map");
        SendKey(to, QEvent::KeyPress, Qt::Key_Shift);
        EXPECT_TRUE(view.AreLabelsShown());
        // Releases of a held key's repeats leave the labels on.
        SendKey(to, QEvent::KeyRelease, Qt::Key_Shift, true);
        SendKey(to, QEvent::KeyPress, Qt::Key_Shift, true);
        EXPECT_TRUE(view.AreLabelsShown());
        SendKey(to, QEvent::KeyRelease, Qt::Key_Shift);
        EXPECT_FALSE(view.AreLabelsShown());

        // Each pass takes its own start values and scrolls back to them, so the second one begins
        // where the first did. The view needs room to move right and down.
        const int x = view.GetHorzScrollPos();
        const int y = view.GetVertScrollPos();
        SendKey(to, QEvent::KeyPress, Qt::Key_Right);
        SendKey(to, QEvent::KeyPress, Qt::Key_Down);
        EXPECT_EQ(view.GetHorzScrollPos(), x + 1);
        EXPECT_EQ(view.GetVertScrollPos(), y + 1);
        SendKey(to, QEvent::KeyPress, Qt::Key_Left);
        SendKey(to, QEvent::KeyPress, Qt::Key_Up);
        EXPECT_EQ(view.GetHorzScrollPos(), x);
        EXPECT_EQ(view.GetVertScrollPos(), y);
    }
}

TEST_F(CoreFrameTest, TheFirstPaintStartsTheProgramOnceAndTheScenarioNamesTheWindow)
{
    const auto frame = MakeFrame("Marrach.scn");
    EXPECT_EQ(frame->m_startups, 1);
    EXPECT_EQ(frame->windowTitle().toStdString(), frame->GetGame().m_title.GetText());
    EXPECT_FALSE(frame->windowTitle().isEmpty());
    EXPECT_TRUE(m_answers.m_messages.empty());
    // The hot spot is the units' centre, in view, and the status bar tells it.
    const CHexPair centre = frame->GetGame().GetUnitsCentreHex(nullptr);
    const CMapView& view = frame->GetMapView();
    EXPECT_EQ(view.GetHotSpotX(), centre.GetX());
    EXPECT_EQ(view.GetHotSpotY(), centre.GetY());
    // A sum above 0 shows that the view scrolled in at least one direction; the two checks below
    // show that the centre is not left of or above the view.
    EXPECT_GT(view.GetHorzScrollPos() + view.GetVertScrollPos(), 0);
    EXPECT_LE(view.GetHorzScrollPos(), centre.GetX());
    EXPECT_LE(view.GetVertScrollPos(), centre.GetY());
    EXPECT_EQ(frame->GetStatusBar().GetHexText(),
              QStringLiteral("(%1, %2)").arg(centre.GetX()).arg(centre.GetY()));
    EXPECT_FALSE(frame->GetStatusBar().GetMessageText().isEmpty());

    frame->repaint();
    frame->hide();
    frame->show();
    QApplication::processEvents();
    EXPECT_EQ(frame->m_startups, 1);
}

TEST_F(CoreFrameTest, AMissingScenarioIsReportedAndTheWindowKeepsTheGamesTitle)
{
    const auto frame = MakeFrame("Nowhere.scn");
    EXPECT_EQ(m_answers.Texts(), std::vector<std::string>{"Unable to open scenario file"});
    EXPECT_EQ(m_answers.m_messages.front().caption, "File Read Error");
    EXPECT_EQ(frame->windowTitle().toStdString(), "Brackenridge");
}

TEST_F(CoreFrameTest, TheMediaFoldersComeFromTheInstallSettingsAndTheCatalogueCountsTheirSounds)
{
    int backgroundTracks = 0;
    {
        const auto frame = MakeFrame();
        EXPECT_STREQ(frame->GetSoundsFolder().GetText(), "Media");
        EXPECT_STREQ(frame->GetBackgroundFolder().GetText(), "Media");
        EXPECT_STREQ(frame->GetVideosFolder().GetText(), "Media");
        backgroundTracks = frame->GetSoundCatalog().GetBackgroundCount();
        EXPECT_GT(backgroundTracks, 0);
        EXPECT_GT(frame->GetSoundCatalog().GetAssaultCount(), 0);
    }
    QSettings().setValue(QStringLiteral("Install/background"), QStringLiteral("Elsewhere"));
    QSettings().setValue(QStringLiteral("Install/videos"), QStringLiteral("Films"));
    const auto frame = MakeFrame();
    EXPECT_STREQ(frame->GetSoundsFolder().GetText(), "Media");
    EXPECT_STREQ(frame->GetBackgroundFolder().GetText(), "Elsewhere");
    EXPECT_STREQ(frame->GetVideosFolder().GetText(), "Films");
    EXPECT_EQ(frame->GetSoundCatalog().GetBackgroundCount(), 0);
    EXPECT_GT(frame->GetSoundCatalog().GetAssaultCount(), 0);
}

TEST(FrameLayoutTest, TheInformationAreaIsCutFromTheMapByItsDockPosition)
{
    // A client area of 1000 x 700, the toolbar's bottom at 30, a status bar of 20.
    const struct {
        // Position 0 puts the area at the left, 1 at the right, 2 at the top and 3 at the bottom.
        // The height between the bars is 700 - 30 - 20 = 650. A side area is 188 wide, leaving
        // 1000 - 188 = 812 for the map; a top or bottom area is 125 high, leaving 650 - 125 = 525,
        // so the bottom one starts at 30 + 525 = 555.
        int position;
        bool fullScreen;
        QRect map;
        QRect info;
    } cases[] = {
        {0, false, {188, 30, 812, 650}, {0, 30, 188, 650}},
        {1, false, {0, 30, 812, 650}, {812, 30, 188, 650}},
        {2, false, {0, 155, 1000, 525}, {0, 30, 1000, 125}},
        {3, false, {0, 30, 1000, 525}, {0, 555, 1000, 125}},
        {0, true, {0, 30, 1000, 650}, {0, 30, 188, 650}},
        {3, true, {0, 30, 1000, 650}, {0, 555, 1000, 125}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "position " << c.position << (c.fullScreen ? " full screen" : ""));
        const CFrameLayout layout = ComputeFrameLayout(1000, 700, 30, 20, c.position, c.fullScreen);
        EXPECT_EQ(layout.map, c.map);
        EXPECT_EQ(layout.info, c.info);
        // Full screen gives the map the whole 1000 x 650, yet the area's rectangle is still worked
        // out; infoShown is what tells a caller not to show it.
        EXPECT_EQ(layout.infoShown, !c.fullScreen);
    }
}

TEST(FrameLayoutTest, AClientAreaSmallerThanTheInformationAreaGivesNoNegativeSizes)
{
    for (int position = 0; position < 4; ++position) {
        SCOPED_TRACE(position);
        const CFrameLayout layout = ComputeFrameLayout(100, 80, 30, 20, position, false);
        EXPECT_GE(layout.map.width(), 0);
        EXPECT_GE(layout.map.height(), 0);
        EXPECT_GE(layout.info.width(), 0);
        EXPECT_GE(layout.info.height(), 0);
        // Positions 0 and 1 want 188 of 100 pixels in width, positions 2 and 3 want 125 of 80 - 30
        // - 20 = 30 in height. One side of the map is thus 0 in each case, and so is the product.
        EXPECT_EQ(layout.map.width() * layout.map.height(), 0);
    }
    // Here the bars alone, 30 + 20, are taller than the 10 pixels there are, and the heights stop
    // at 0 instead of reaching -40.
    const CFrameLayout none = ComputeFrameLayout(50, 10, 30, 20, 0, false);
    EXPECT_EQ(none.map.height(), 0);
    EXPECT_EQ(none.info.height(), 0);
}

TEST(FrameLayoutTest, TheScreenWidthChoosesTheToolbar)
{
    const struct {
        // The limits are 800 and 1024, tested one pixel below and at each: 799 gives strip 3, 800
        // and 1023 give strip 2, 1024 gives strip 1. With complete set the width no longer counts.
        // The button numbers include separators.
        int screenWidth;
        bool complete;
        int strip;
        std::size_t buttons;
    } cases[] = {
        {799, false, 3, 26}, {800, false, 2, 32}, {1023, false, 2, 32}, {1024, false, 1, 40},
        {640, true, 1, 40},  {1023, true, 1, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screenWidth << (c.complete ? " complete" : ""));
        EXPECT_EQ(ChooseToolbarStrip(c.screenWidth, c.complete), c.strip);
        EXPECT_EQ(GetToolbarButtons(c.strip).size(), c.buttons);
    }
}

TEST(FrameLayoutTest, TheToolbarBreaksIntoRowsAtTheLastSeparatorBeforeTheEdge)
{
    const std::vector<int> buttons = GetToolbarButtons(1);
    // 33 buttons and 7 separators make 947 pixels: one row from 961 on.
    for (int width : {961, 1280}) {
        const std::vector<bool> wraps = MarkToolbarWraps(buttons, width);
        EXPECT_EQ(SplitToolbarRows(buttons, wraps).size(), 1u) << width;
    }
    // At 800 the button 1001 passes the edge: the row breaks at the
    // separator before 1007, and the second row starts again at the left.
    const std::vector<std::vector<int>> rows = SplitToolbarRows(buttons, MarkToolbarWraps(buttons, 800));
    ASSERT_EQ(rows.size(), 2u);
    // The separator at the break is in neither row, while a 0 inside a row stays, like the one
    // before 1601.
    EXPECT_EQ(rows[0].back(), 1703);
    EXPECT_EQ(rows[1], (std::vector<int>{1007, 1001, 1002, 1003, 1010, 1009, 0, 1601}));
    // Narrower, each row ends at its last separator before the edge.
    for (int width : {300, 500, 640}) {
        SCOPED_TRACE(width);
        const std::vector<bool> wraps = MarkToolbarWraps(buttons, width);
        // Each wrap flag stands on a separator and removes it, so kept and dropped entries
        // together must make up the whole list, with no button lost or doubled.
        int dropped = 0;
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (wraps[i]) {
                EXPECT_EQ(buttons[i], 0);
                ++dropped;
            }
        std::size_t kept = 0;
        for (const std::vector<int>& row : SplitToolbarRows(buttons, wraps)) {
            int right = 0;
            for (int id : row)
                right += id == 0 ? TOOLBAR_SEPARATOR_WIDTH : TOOLBAR_BUTTON_WIDTH;
            // A row only passes the edge where no separator was left to break it.
            if (right + TOOLBAR_BUTTON_WIDTH / 2 >= width) {
                EXPECT_EQ(std::count(row.begin(), row.end(), 0), 0);
            }
            kept += row.size();
        }
        EXPECT_EQ(kept + dropped, buttons.size());
    }
}

TEST_F(CoreFrameTest, TheMapViewTakesTheRoomBetweenToolbarAndStatusBarLessTheInformationArea)
{
    const auto frame = MakeFrame("Marrach.scn", 1000, 700);
    // The layout counts from below the menu bar, while widget geometry counts from the top of the
    // frame; client.top() turns one into the other in the checks below.
    const QRect client = frame->rect().adjusted(0, frame->menuBar()->height(), 0, 0);
    int top = 0;
    // QRect::bottom() is the last pixel row inside the rectangle, so 1 is added to get the first
    // free one. The maximum covers a toolbar that wrapped into several rows.
    for (const QToolBar* row : frame->GetToolBarRows())
        top = std::max(top, row->geometry().bottom() + 1 - client.top());
    EXPECT_GT(top, 0);
    const int status = frame->GetStatusBar().height();
    for (int position : {1, 2, 3, 0}) {
        SCOPED_TRACE(position);
        frame->SetInfoAreaPosition(position);
        const CFrameLayout expected = ComputeFrameLayout(client.width(), client.height(), top, status, position, false);
        EXPECT_EQ(frame->GetMapArea(), expected.map);
        EXPECT_EQ(frame->GetInfoArea(), expected.info);
        EXPECT_TRUE(frame->IsInfoAreaShown());
        EXPECT_EQ(frame->GetInfoWindow().GetPosition(), position);
        EXPECT_EQ(frame->GetInfoWindow().geometry(), expected.info.translated(0, client.top()));
        EXPECT_TRUE(frame->GetInfoWindow().isVisible());
    }
    frame->ToggleFullScreenMap();
    EXPECT_EQ(frame->GetMapArea(), QRect(0, top, client.width(), client.height() - top - status));
    EXPECT_FALSE(frame->IsInfoAreaShown());
    EXPECT_FALSE(frame->GetInfoWindow().isVisible());
    frame->ToggleFullScreenMap();
    EXPECT_TRUE(frame->IsInfoAreaShown());
    EXPECT_TRUE(frame->GetInfoWindow().isVisible());

    // The status bar lies below the map, across the whole width.
    EXPECT_EQ(frame->GetStatusBar().geometry().top(), client.top() + frame->GetMapArea().bottom() + 1);
    EXPECT_EQ(frame->GetStatusBar().width(), client.width());
}

TEST_F(CoreFrameTest, CompleteToolbarRebuildsWithEveryButton)
{
    // At 700 pixels the full strip of 947 must wrap, which the last check relies on.
    const auto frame = MakeFrame("", 700, 500);
    frame->GetOptions().completeToolbar = true;
    frame->RebuildToolBar();
    EXPECT_EQ(frame->GetToolBarStrip(), 1);
    int buttons = 0;
    // Separators are left out, so those dropped at the row breaks do not change the count: 40
    // entries less 7 separators is 33.
    for (const QToolBar* row : frame->GetToolBarRows())
        for (const QAction* action : row->actions())
            buttons += action->isSeparator() ? 0 : 1;
    EXPECT_EQ(buttons, 33);
    EXPECT_GT(frame->GetToolBarRows().size(), 1u);
}

} // namespace
