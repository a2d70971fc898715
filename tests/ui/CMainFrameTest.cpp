/*
 * Tests the main window as a user meets it: keys, menu texts, help commands, icons and clicks on
 * the map. Subclasses of the frame replace the commands or click actions with ones that only
 * append to a list, so a test compares that list with what should have run, in order. Shown()
 * brings a frame through creation, start-up and activation before any input is sent. The fixture's
 * temporary settings and scripted dialog answers outlive the frame, which is a local of each test.
 */
#include "CHelpWindow.h"
#include "CMainFrame.h"
#include "CGame.h"
#include "CHexInfoWnd.h"
#include "CMainStatusBar.h"
#include "CMapView.h"
#include "FrameCommands.h"
#include "FrameTestSupport.h"
#include "GameStartup.h"
#include "QtTestApplication.h"

#include <QAction>
#include <QIcon>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Every id the accelerators reach.
constexpr int ACCELERATED[] = {315,  1808, 1704, 308,  314,  1807, 903,  904,  1107, 810,  902,  304,  602,
                               1703, 1009, 808,  1004, 303,  901,  305,  1815, 317,  811,  1017, 313,  905,
                               806,  1801, 1802, 1803, 1804, 1805, 1806, 1601, 1602, 1604, 1603, 1812, 1811,
                               1810, 1809, 817,  818,  820,  819,  1813};

// A main frame whose accelerated commands only note that they ran.
class CKeyFrame : public CMainFrame {
public:
    CKeyFrame() : CMainFrame("", START_NORMAL, false)
    {
        // Binding happens in the constructor body, once m_ran exists. The lambda keeps the frame's
        // address and a copy of id, so the frame object must stay where it is; passing its
        // unique_ptr along does not move it.
        for (int id : ACCELERATED)
            BindCommand(id, [this, id] { m_ran.push_back(id); });
    }
    // Ids in the order they ran. Comparing the whole vector also catches a command that ran twice
    // for one key press.
    std::vector<int> m_ran;
};

class MainFrameTest : public testing::Test, public CWithQtApplication {
protected:
    // The body runs after m_settings and m_answers are constructed, so the game settings are
    // initialised while the temporary ones are already in place.
    MainFrameTest() { InitialiseGameSettings(); }

    // Takes ownership of the frame and hands it back ready for input, keeping its own type so that
    // a test can still reach the recording members.
    template <class TFrame>
    std::unique_ptr<TFrame> Shown(std::unique_ptr<TFrame> frame)
    {
        // EXPECT rather than ASSERT: a fatal assertion returns without a value, which a function
        // returning the frame cannot do.
        EXPECT_TRUE(frame->Create("Brackenridge"));
        frame->resize(1000, 700);
        frame->show();
        QApplication::processEvents(); // the start-up, with its prompt
        // Activation comes after the start-up events, and its own events are processed too, so
        // that the window is ready for key presses when the test gets it.
        frame->activateWindow();
        QApplication::processEvents();
        return frame;
    }

    // Declared before m_answers and needed by every frame made in a test body; both members are
    // destroyed only after that body's frame is gone.
    CTemporarySettings m_settings;
    CDialogAnswers m_answers;
};

TEST_F(MainFrameTest, EachAcceleratorRunsItsCommandAndKeypadDigitsAreNotTheMainRow)
{
    const auto frame = Shown(std::make_unique<CKeyFrame>());
    const Qt::KeyboardModifiers none = Qt::NoModifier, pad = Qt::KeypadModifier, alt = Qt::AltModifier,
                                ctrl = Qt::ControlModifier;
    // One key with its exact modifiers and the one id expected. The same digit appears twice where
    // the keypad differs: 1 on the main row runs 817, 1 on the keypad 1801. N runs 1703 with all
    // four combinations of Ctrl and Alt, while T runs 305 alone, 1815 with Ctrl and Alt, and
    // nothing with Ctrl only.
    struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        int id; // 0: nothing runs
    } const cases[] = {
        {Qt::Key_A, none, 315},        {Qt::Key_B, none, 1808},       {Qt::Key_C, none, 1704},
        {Qt::Key_D, none, 308},        {Qt::Key_E, none, 314},        {Qt::Key_F, none, 1807},
        {Qt::Key_G, none, 903},        {Qt::Key_H, none, 904},        {Qt::Key_I, none, 1107},
        {Qt::Key_J, none, 810},        {Qt::Key_K, none, 902},        {Qt::Key_L, none, 304},
        {Qt::Key_M, none, 602},        {Qt::Key_N, none, 1703},       {Qt::Key_N, alt, 1703},
        {Qt::Key_N, ctrl, 1703},       {Qt::Key_N, ctrl | alt, 1703}, {Qt::Key_O, none, 1009},
        {Qt::Key_O, alt, 1009},        {Qt::Key_P, none, 808},        {Qt::Key_Q, none, 1004},
        {Qt::Key_R, none, 303},        {Qt::Key_S, none, 901},        {Qt::Key_T, none, 305},
        {Qt::Key_T, ctrl | alt, 1815}, {Qt::Key_U, none, 317},        {Qt::Key_V, none, 811},
        {Qt::Key_W, none, 1017},       {Qt::Key_X, none, 313},        {Qt::Key_Y, none, 905},
        {Qt::Key_Z, none, 806},        {Qt::Key_0, pad, 305},         {Qt::Key_1, pad, 1801},
        {Qt::Key_2, pad, 1802},        {Qt::Key_3, pad, 1803},        {Qt::Key_4, pad, 304},
        {Qt::Key_6, pad, 303},         {Qt::Key_7, pad, 1804},        {Qt::Key_8, pad, 1805},
        {Qt::Key_9, pad, 1806},        {Qt::Key_F1, none, 1601},      {Qt::Key_F2, none, 1602},
        {Qt::Key_F3, none, 1604},      {Qt::Key_F4, none, 1603},      {Qt::Key_F5, none, 1812},
        {Qt::Key_F6, none, 1811},      {Qt::Key_F7, none, 1810},      {Qt::Key_F8, none, 1809},
        {Qt::Key_Delete, none, 304},   {Qt::Key_PageDown, none, 303}, {Qt::Key_Home, none, 1807},
        {Qt::Key_End, none, 1808},     {Qt::Key_1, none, 817},        {Qt::Key_2, none, 818},
        {Qt::Key_3, none, 820},        {Qt::Key_4, none, 819},        {Qt::Key_Space, none, 1813},
        // Home, End, Page Down and Delete of the keypad (Num Lock off).
        {Qt::Key_Home, pad, 1807},     {Qt::Key_End, pad, 1808},      {Qt::Key_PageDown, pad, 303},
        {Qt::Key_Delete, pad, 304},
        // Keys without an accelerator.
        {Qt::Key_7, none, 0},          {Qt::Key_0, none, 0},          {Qt::Key_5, pad, 0},
        {Qt::Key_T, ctrl, 0},          {Qt::Key_F9, none, 0},
    };
    for (const auto& c : cases) {
        // Emptied before each press, so that a row is judged by its own key alone.
        frame->m_ran.clear();
        PressKey(frame.get(), c.key, c.modifiers);
        // Id 0 stands for an empty list: the main row's 7 must leave m_ran empty, while A must
        // leave exactly {315}.
        EXPECT_EQ(frame->m_ran, c.id ? std::vector<int>{c.id} : std::vector<int>{})
            << "key " << std::hex << c.key << " modifiers " << c.modifiers.toInt();
    }
}

TEST_F(MainFrameTest, MenuTextsKeepTheirKeyAndNoItemCarriesAShortcutOfItsOwn)
{
    const auto frame = Shown(std::make_unique<CMainFrame>("", START_NORMAL, false));
    // The key is part of the visible text, since the action itself holds no shortcut from which Qt
    // could show it.
    EXPECT_EQ(frame->GetCommand(1601)->text().toStdString(), "General Help (F1)");
    for (int i = 0; i < frame::COMMAND_COUNT; ++i)
        EXPECT_TRUE(frame->GetCommand(frame::COMMANDS[i].id)->shortcuts().isEmpty()) << frame::COMMANDS[i].id;
    // No key is given twice, which would leave it ambiguous.
    std::set<QKeySequence> keys;
    // Rows whose keys pointer is null have no accelerator and are skipped.
    for (int i = 0; i < frame::COMMAND_COUNT; ++i)
        if (frame::COMMANDS[i].keys) {
            // One row can list several keys, which listFromString splits into separate sequences.
            // insert() reports false in second when an earlier row, or the same one, already gave
            // that key.
            for (const QKeySequence& key : QKeySequence::listFromString(QString::fromLatin1(frame::COMMANDS[i].keys)))
                EXPECT_TRUE(keys.insert(key).second) << key.toString().toStdString();
        }
}

TEST_F(MainFrameTest, TheHelpMenuOpensTheThreeHelpFiles)
{
    const auto frame = Shown(std::make_unique<CMainFrame>("", START_NORMAL, false));
    struct {
        int id;
        const char* file;
        const char* title;
    } const cases[] = {
        {1601, "irv.hlp", "Brackenridge Help"},
        {1602, "user.hlp", "Brackenridge Users Manual"},
        {1604, "notes.hlp", "The Marrach Line"},
    };
    // Each window left on its index: the contents finder turns to the
    // contents, the contents page alone does not.
    for (const auto& c : cases)
        ShowHelp(nullptr, c.file, HELP_KEY, "no such keyword");
    // All three windows were prepared before the first command runs, so a command that turned the
    // wrong window would show up in a later row.
    for (const auto& c : cases) {
        frame->RunCommand(c.id);
        const CHelpWindow* help = FindHelpWindow(c.file);
        // A fatal check, because the lines after it dereference the window.
        ASSERT_NE(help, nullptr) << c.file;
        EXPECT_TRUE(help->isVisible());
        EXPECT_EQ(help->windowTitle().toStdString(), c.title);
        EXPECT_EQ(help->GetPage().toStdString(), "index.html");
        EXPECT_EQ(help->IsIndexShown(), c.id == 1604) << c.file; // the notes open on their page only
    }
    // Neither the keyword that is not found nor the commands may raise a message box.
    EXPECT_TRUE(m_answers.m_messages.empty());
}

TEST_F(MainFrameTest, TheWindowHasBothProgramIconsAndTheMapKnowsWhenTheProgramIsInactive)
{
    const auto frame = Shown(std::make_unique<CMainFrame>("", START_NORMAL, false));
    const QList<QSize> sizes = frame->windowIcon().availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    // The corner must be fully transparent and the centre opaque, which shows that the icon kept
    // its mask.
    const QImage large = frame->windowIcon().pixmap(32, 32).toImage();
    EXPECT_EQ(qAlpha(large.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(large.pixel(16, 16)), 255);

    // The signal is emitted by hand, so the test does not depend on the desktop's focus. No events
    // are processed before the check: the map must be told during the emission itself.
    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_TRUE(frame->GetMapView().IsAppInactive());
    emit qApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_FALSE(frame->GetMapView().IsAppInactive());
}

} // namespace

namespace {

// A main frame whose click actions only note what was chosen.
class CClickFrame : public CMainFrame {
public:
    CClickFrame() : CMainFrame("Marrach.scn", START_NORMAL, false) {}
    // Answered from a member, so a test can switch control in the middle without a game mode
    // behind it.
    bool IsLocalControl() override { return m_local; }
    bool IsBatterySelected() override { return m_battery; }
    void MoveSelectedUnitsTo(int x, int y, bool hexByHex) override
    {
        Note(hexByHex ? "move hex by hex" : "move", x, y);
    }
    void FireSelectedUnitsAt(int x, int y) override { Note("fire", x, y); }
    void FireSelectedBatteryAt(int x, int y) override { Note("battery", x, y); }
    void SelectAssaultHex(int x, int y) override { Note("assault hex", x, y); }
    void AssaultHex(int x, int y) override { Note("assault", x, y); }

    // Builds entries such as "move hex by hex 12,7": the action, a blank and the hex it was given.
    // The units themselves never move or fire, so the map stays the same from one press to the
    // next.
    void Note(const char* what, int x, int y)
    {
        m_actions.push_back(std::string(what) + " " + std::to_string(x) + "," + std::to_string(y));
    }
    std::vector<std::string> m_actions;
    bool m_local = true;
    bool m_battery = false;
};

// The first hex holding units and an empty hex two rows below it.
bool FindUnitsAndEmptyHex(const CGame& game, CHexPair& units, CHexPair& empty)
{
    // Searches column by column. The bound y + 2 < height keeps the lower hex on the map: with 10
    // rows the last y tried is 7. A hex with units is passed over when the one two rows below is
    // occupied, and both results stay untouched when false is returned.
    for (int x = 0; x < game.m_map.GetWidth(); ++x)
        for (int y = 0; y + 2 < game.m_map.GetHeight(); ++y)
            if (game.GetHexSide(x, y) >= 0 && game.GetHexSide(x, y + 2) < 0) {
                units = CHexPair(x, y);
                empty = CHexPair(x, y + 2);
                return true;
            }
    return false;
}

TEST_F(MainFrameTest, ARightClickOrADragRunsTheChosenActionOnTheMouseHex)
{
    const auto frame = Shown(std::make_unique<CClickFrame>());
    CMapView& map = frame->GetMapView();
    CHexPair units, empty;
    ASSERT_TRUE(FindUnitsAndEmptyHex(frame->GetGame(), units, empty));
    const std::string target = std::to_string(empty.GetX()) + "," + std::to_string(empty.GetY());
    // Starts from the units' hex again each time, since a drag may have moved the hot spot. The
    // click handlers take no coordinates, so the target is set as the mouse hex just before the
    // call.
    const auto press = [&](bool drag, bool selected) {
        frame->MoveHotSpot(units.GetX(), units.GetY());
        if (selected)
            frame->SelectAllUnitsInHex();
        map.SetMouseHex(empty.GetX(), empty.GetY());
        if (drag)
            frame->OnMapDragEnd();
        else
            frame->OnMapRightClick();
    };

    press(false, true);
    press(true, true);
    // Adds nothing to m_actions, which is why seven presses leave six entries.
    press(true, false);
    EXPECT_EQ(map.GetHotSpotX(), empty.GetX()); // a drag without a selection only moves the hot spot
    EXPECT_EQ(map.GetHotSpotY(), empty.GetY());
    // From here the frame fires instead of moving, and a drag fires just as a right click does.
    frame->RunCommand(frame::ID_TOGGLE_MOVE_FIRE);
    press(false, true);
    press(true, true);
    frame->m_battery = true;
    press(false, true);
    // Back to moving and without a battery, so that the phase alone accounts for the last action.
    frame->RunCommand(frame::ID_TOGGLE_MOVE_FIRE);
    frame->m_battery = false;
    frame->GetGame().m_turnRecord.m_phase = PHASE_ASSAULT;
    press(false, true);
    EXPECT_EQ(frame->m_actions, (std::vector<std::string>{"move " + target, "move hex by hex " + target,
                                                          "fire " + target, "fire " + target, "battery " + target,
                                                          "assault hex " + target}));
    EXPECT_TRUE(m_answers.m_messages.empty());
}

TEST_F(MainFrameTest, UnderRemoteControlClicksOnTheMapAreRefusedAndChangeNothing)
{
    const auto frame = Shown(std::make_unique<CClickFrame>());
    CMapView& map = frame->GetMapView();
    CHexPair units, empty;
    ASSERT_TRUE(FindUnitsAndEmptyHex(frame->GetGame(), units, empty));
    // Set only after Shown(), so the start-up still ran under local control. A selected battery is
    // set as well, to show that it does not get past the refusal.
    frame->m_local = false;
    frame->m_battery = true;
    frame->MoveHotSpot(units.GetX(), units.GetY());
    map.SetMouseHex(empty.GetX(), empty.GetY());
    // Both handlers go through one loop by member pointer. The call needs frame.get(), because
    // unique_ptr has no ->* operator.
    for (void (CMainFrame::*callback)() : {&CMainFrame::OnMapRightClick, &CMainFrame::OnMapDragEnd}) {
        // Cleared first, so the second handler cannot pass on the text the first one left.
        frame->GetStatusBar().SetMessageText(QString());
        (frame.get()->*callback)();
        EXPECT_EQ(frame->GetStatusBar().GetMessageText().toStdString(), "Invalid command while under Remote Control");
    }
    // Selecting has a refusal text of its own, and nothing may end up selected.
    frame->OnMapDoubleClick();
    EXPECT_EQ(frame->GetStatusBar().GetMessageText().toStdString(), "Cannot select units while under Remote Control");
    EXPECT_EQ(frame->GetInfoWindow().GetSelection().GetSelectedCount(), 0);
    EXPECT_TRUE(frame->m_actions.empty());
    EXPECT_EQ(map.GetHotSpotX(), units.GetX());
    // A plain click still shows the hot spot's hex.
    frame->OnMapClick();
    EXPECT_TRUE(frame->m_actions.empty());
}

} // namespace
