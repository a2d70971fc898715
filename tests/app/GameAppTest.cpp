/*
 * Starts the whole application with scripted dialog answers and checks the command line, the
 * values set at start-up and the layout of the main window. CStartedGame takes the arguments, a
 * screen size and a function that queues the answers before the start, then gives access to the
 * application, the frame and a record of the dialogs shown. The screenshot tests share one check
 * that compares the window's picture with the toolbar image and the widget rectangles with each
 * other.
 */
#include "StartedGame.h"
#include "CGame.h"
#include "CGameApp.h"
#include "CHexInfoWnd.h"
#include "CMainFrame.h"
#include "CMapView.h"
#include "COffscreenScreen.h"
#include "GameStartup.h"

#include <QAction>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <memory>
#include <string>
#include <vector>

namespace {

// The start options and the command report of a new battle, accepted.
void AcceptTheStart(CDialogAnswers& answers)
{
    // One answer for each dialog, used in the order the dialogs open.
    answers.m_dialogs.ThenAccept();
    answers.m_dialogs.ThenAccept();
}

TEST(CommandLineTest, OptionLettersAndTheStartFile)
{
    // Letters may follow each other without blanks, unknown ones are skipped and capitals do not
    // count as options. When several letters set a mode, the last wins: "-h -c" gives the caller.
    // The first other word starts the file name, which runs to the end of the line with its
    // trailing blanks, so "name -o" is all name.
    const struct {
        const char* line;
        EStartMode mode;
        bool open;
        const char* file;
    } cases[] = {
        {"", START_NORMAL, false, ""},
        {"-o battle.btl", START_NORMAL, true, "battle.btl"},
        {"-h -c", START_CALLER, false, ""},
        {"-hx-o  my file.scn", START_HOST, true, "my file.scn"},
        {"Marrach.scn", START_NORMAL, false, "Marrach.scn"},
        {"-f", START_NORMAL, false, ""},
        {"  -e -t -l", START_LOBBY, false, ""},
        {"-O -H file", START_NORMAL, false, "file"},
        {"-t file with trailing blanks  ", START_HOT_SEAT, false, "file with trailing blanks  "},
        {"name -o", START_NORMAL, false, "name -o"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // A mark that shows whether the parser wrote to the name. An empty line leaves it alone,
        // while "-f", which has no file, sets it to an empty string.
        CStr file = "unchanged";
        EStartMode mode = START_NORMAL;
        bool open = false;
        ParseCommandLine(c.line, file, mode, open);
        EXPECT_EQ(mode, c.mode);
        EXPECT_EQ(open, c.open);
        EXPECT_STREQ(file.GetText(), *c.line ? c.file : "unchanged");
    }
}

TEST(GameAppTest, StartUpSetsTheGamesValuesAndStartsTheScenarioOfTheCommandLine)
{
    CStartedGame game({"Marrach.scn"}, 1280, 800, AcceptTheStart);
    ASSERT_TRUE(game.IsStarted());
    // The captions are recorded in the order of opening, so this checks the sequence as well as
    // the set of dialogs.
    EXPECT_EQ(game.Answers().m_dialogs.m_captions,
              (std::vector<std::string>{"A/I Selection Dialog", "Warsaw Pact Command Report"}));
    EXPECT_EQ(QCoreApplication::organizationName().toStdString(), "Tollgrave");
    EXPECT_EQ(QCoreApplication::applicationName().toStdString(), "Brackenridge");
    EXPECT_STREQ(g_gameTitle.GetText(), "Brackenridge");
    EXPECT_STREQ(game.App().GetHelpFile().GetText(), "irv.hlp");
    EXPECT_STREQ(game.App().GetStartFileName().GetText(), "Marrach.scn");
    EXPECT_STREQ(game.Frame().GetStartFileName().GetText(), "Marrach.scn");
    EXPECT_DOUBLE_EQ(game.Frame().GetGame().m_reactionFireFactor, 1.5);
    EXPECT_TRUE(game.Frame().isMaximized());
    EXPECT_TRUE(game.Answers().m_messages.empty());
    EXPECT_EQ(game.Frame().windowTitle().toStdString(), game.Frame().GetGame().m_title.GetText());
    EXPECT_FALSE(game.Frame().windowTitle().isEmpty());
    // The information window gives distances in miles.
    bool miles = false;
    // One line ending in " mi" is enough; the other lines need not be distances.
    for (const CInfoLine& line : game.Frame().GetInfoWindow().GetTerrainLines())
        miles = miles || line.text.ends_with(" mi");
    EXPECT_TRUE(miles);
}

TEST(GameAppTest, AHostStartWithoutAFileAsksForThePlayerFirstAndNoFileBeforeACaller)
{
    // The host's player dialog is cancelled: nothing starts, and the open
    // flag asks for no battle file (a host opens it once its caller's key
    // arrives).
    CStartedGame game({"-o", "-h"});
    ASSERT_TRUE(game.IsStarted());
    EXPECT_TRUE(game.App().GetOpenFlag());
    EXPECT_EQ(game.App().GetStartMode(), START_HOST);
    EXPECT_EQ(game.Frame().GetStartMode(), START_HOST);
    EXPECT_TRUE(game.Frame().GetOpenFlag());
    EXPECT_EQ(game.Answers().m_dialogs.m_captions, std::vector<std::string>{"Player Dialog"});
    EXPECT_EQ(game.Frame().GetPlayMode(), MODE_NONE);
    EXPECT_FALSE(game.Frame().IsWaitingForCaller());
    EXPECT_TRUE(game.Answers().m_fileDialogs.empty());
    EXPECT_EQ(game.Frame().windowTitle().toStdString(), "Brackenridge");
    EXPECT_EQ(game.Frame().GetGame().m_visibilityMax, 3);
}

// The window as a player sees it, with its toolbar buttons and rectangles.
void CheckScreenshot(int screenWidth, int screenHeight, int strip, const char* name)
{
    CStartedGame game({"Marrach.scn"}, screenWidth, screenHeight, AcceptTheStart);
    ASSERT_TRUE(game.IsStarted());
    CMainFrame& frame = game.Frame();
    EXPECT_EQ(frame.frameGeometry().size(), QSize(screenWidth, screenHeight));
    EXPECT_EQ(frame.GetToolBarStrip(), strip);

    const QImage picture = frame.grab().toImage();
    // Saved before the checks that follow, so the picture is there to look at when one of them
    // fails.
    ASSERT_TRUE(SaveScreenshot(picture, name));

    // The first button shows its image: a pixel of the strip that is not
    // the button face is on the screen inside the button.
    QToolBar* row = frame.GetToolBarRows().front();
    QWidget* button = row->widgetForAction(frame.GetCommand(1814));
    // The button is used through its pointer below, so a missing one has to end the test here.
    ASSERT_NE(button, nullptr);
    const QImage strip1 = QImage(QStringLiteral("Resources/Toolbar%1.bmp").arg(strip));
    ASSERT_FALSE(strip1.isNull());
    const QColor ink = strip1.pixelColor(10, 10);
    // A white sample would prove nothing, since any white pixel inside the button would satisfy
    // the search.
    ASSERT_NE(ink, QColor(Qt::white));
    // The picture covers the whole frame, so the button's corner is converted to the frame's
    // coordinates.
    const QRect place(button->mapTo(&frame, QPoint(0, 0)), button->size());
    bool shown = false;
    // QRect's bottom and right are the last pixels inside it, hence the <=. Both loops stop at the
    // first match.
    for (int y = place.top(); y <= place.bottom() && !shown; ++y)
        for (int x = place.left(); x <= place.right() && !shown; ++x)
            shown = picture.pixelColor(x, y) == ink;
    EXPECT_TRUE(shown);

    // The map fills the room right of the information area, between the
    // toolbar and the status bar.
    const QRect map = frame.GetMapView().geometry();
    const QRect status = frame.statusBar()->geometry();
    // The toolbar can take several rows, and the lowest edge among them bounds the map.
    int toolbarBottom = 0;
    for (const QToolBar* each : frame.GetToolBarRows())
        toolbarBottom = std::max(toolbarBottom, each->geometry().bottom());
    // The + 1 steps from the last pixel row of the toolbar to the first row of the map, so the two
    // touch without a gap or an overlap.
    EXPECT_EQ(map.top(), toolbarBottom + 1);
    EXPECT_EQ(map.bottom() + 1, status.top());
    EXPECT_EQ(map.left(), 188);
    EXPECT_EQ(map.right() + 1, frame.width());
    // The area is measured from below the menu bar and the window's geometry from the top of the
    // frame, so only the area has the menu's height taken off. Both describe the same 188 pixel
    // column left of the map.
    EXPECT_EQ(frame.GetInfoArea(), QRect(0, map.top() - frame.menuBar()->height(), 188, map.height()));
    EXPECT_EQ(frame.GetInfoWindow().geometry(), QRect(0, map.top(), 188, map.height()));
    EXPECT_TRUE(frame.GetInfoWindow().isVisible());
}

TEST(GameAppTest, ScreenshotAt1280x800)
{
    // At this width the frame must choose the first toolbar strip; at 1000 pixels it must choose
    // the second.
    CheckScreenshot(1280, 800, 1, "main-frame-1280x800.png");
}

TEST(GameAppTest, ScreenshotAt1000x700)
{
    CheckScreenshot(1000, 700, 2, "main-frame-1000x700.png");
}

} // namespace
