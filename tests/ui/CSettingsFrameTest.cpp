/*
 * Runs the settings commands on a shown main frame and follows each one from the menu's check mark
 * to the stored option and the visible effect. RunCommand changes a setting, IsChecked refreshes
 * the menu before reading it, and SaveOptions must be called before QSettings holds the new value.
 * A test sound device and temporary settings stand in for the real ones while a frame lives.
 */
#include "CGame.h"
#include "CHexInfoWnd.h"
#include "CMainFrame.h"
#include "CMapView.h"
#include "CRuleDialog.h"
#include "CSoundManager.h"
#include "FrameTestSupport.h"
#include "GameFlags.h"
#include "QtTestApplication.h"
#include "display/TestSoundDevice.h"

#include <QAction>
#include <QScreen>

#include <memory>

namespace {

class SettingsFrameTest : public testing::Test, public CWithQtApplication {
protected:
    static std::unique_ptr<CMainFrame> MakeFrame() { return MakeShownMainFrame(""); }
    // Check marks are brought up to date by UpdateCommands, so reading the action without it could
    // give the state before the last command.
    static bool IsChecked(CMainFrame& frame, int id)
    {
        frame.UpdateCommands();
        return frame.GetCommand(id)->isChecked();
    }

    // The sound device, settings and answers exist before MakeFrame is called in a test, and go
    // away after its frame.
    CTestSoundDeviceScope m_device;
    CTemporarySettings m_settings;
    CDialogAnswers m_answers;
};

TEST_F(SettingsFrameTest, EachSwitchTurnsItsSettingOverShowsItsCheckAndIsSavedUnderItsKey)
{
    struct {
        int id;
        const char* key; // null: not stored
    } const switches[] = {
        {1301, "intro"},     {1302, "prompt"},    {1303, "beep"},      {1304, "blink"},    {1305, "smooth"},
        {1306, "auto"},      {1307, "sound"},     {1308, "background"}, {1309, "icons"},   {1311, "outlines"},
        {1312, "save"},      {1313, "complete"},  {1314, "highlight"}, {1315, "encrypt"},  {1316, "nosave"},
        {1317, "ask"},       {1318, "continuous"}, {1319, "altlabels"}, {1320, "counters"}, {1321, nullptr},
    };
    const auto frame = MakeFrame();
    for (const auto& s : switches) {
        QAction* item = frame->GetCommand(s.id);
        ASSERT_NE(item, nullptr) << s.id;
        const bool before = IsChecked(*frame, s.id);
        EXPECT_TRUE(item->isEnabled()) << s.id;
        EXPECT_TRUE(item->isCheckable()) << s.id;
        // Run twice, so a switch that was off goes on and then off again. This shows both
        // directions and leaves the setting as found for the next row.
        for (bool expected : {!before, before}) {
            frame->RunCommand(s.id);
            EXPECT_EQ(IsChecked(*frame, s.id), expected) << s.id;
            if (!s.key)
                continue;
            frame->SaveOptions();
            EXPECT_EQ(QSettings().value(QStringLiteral("Options/") + s.key).toInt(), int(expected)) << s.key;
        }
    }
    // The ids have a gap here: 1310 has no command.
    EXPECT_FALSE(frame->GetCommand(1310));
}

TEST_F(SettingsFrameTest, TheInitialViewItemsAndLastViewExcludeEachOtherAndTheDockMovesTheInformationArea)
{
    const auto frame = MakeFrame();
    frame->RunCommand(1401);
    EXPECT_TRUE(IsChecked(*frame, 1401));
    for (int id = 1402; id <= 1405; ++id)
        EXPECT_FALSE(IsChecked(*frame, id)) << id;
    // Stored values do not follow the order of the ids: 1404 is view 0, 1403 is 1, 1402 is 2 and
    // 1405 is 3.
    struct {
        int id;
        int view;
    } const views[] = {{1404, 0}, {1402, 2}, {1405, 3}, {1403, 1}};
    for (const auto& v : views) {
        // Last view is switched on again before each choice, so the chosen item has to clear it
        // and the stored "last" must come back as 0.
        frame->RunCommand(1401);
        frame->RunCommand(v.id);
        for (int id = 1401; id <= 1405; ++id)
            EXPECT_EQ(IsChecked(*frame, id), id == v.id) << v.id << " then " << id;
        frame->SaveOptions();
        EXPECT_EQ(QSettings().value(QStringLiteral("Options/initial")).toInt(), v.view);
        EXPECT_EQ(QSettings().value(QStringLiteral("Options/last")).toInt(), 0);
    }
    // The id is 1501 plus the position, so 1503 below is position 2.
    for (int position = 3; position >= 0; --position) {
        frame->RunCommand(1501 + position);
        EXPECT_EQ(int(frame->GetInfoWindow().GetPosition()), position);
        for (int id = 1501; id <= 1504; ++id)
            EXPECT_EQ(IsChecked(*frame, id), id == 1501 + position) << id;
    }
    // Docked on top, the information area sits above the map.
    frame->RunCommand(1503);
    EXPECT_EQ(frame->GetInfoArea().top(), frame->GetMapArea().top() - frame->GetInfoArea().height());
}

TEST_F(SettingsFrameTest, BackgroundSoundOffStopsTheTrackAtOnceAndOnStartsAnother)
{
    const auto frame = MakeFrame();
    frame->PlayRandomBackgroundTrack();
    ASSERT_NE(frame->GetBackgroundTrack(), 0);
    frame->RunCommand(1308);
    // Checked directly after the command with no events processed: the track may not play on to
    // its end.
    EXPECT_EQ(frame->GetBackgroundTrack(), 0);
    EXPECT_EQ(frame->GetSoundManager().GetPlayingCount(), 0);
    frame->RunCommand(1308);
    EXPECT_NE(frame->GetBackgroundTrack(), 0);
    // One output for the first track and one for the track started by switching the sound back on.
    EXPECT_EQ(m_device.OutputCount(), 2u);
}

TEST_F(SettingsFrameTest, CompleteToolbarSwitchesToTheFortyButtonsAtOnce)
{
    const auto frame = MakeFrame();
    const int width = frame->screen()->geometry().width();
    const int strip = frame->GetToolBarStrip();
    // The strip follows the screen's width: 1 from 1024 pixels, 3 below 800 and 2 between, so a
    // width of exactly 800 gives 2. The complete toolbar forces 1, and switching it off returns to
    // the strip of the width.
    EXPECT_EQ(strip, width >= 1024 ? 1 : width < 800 ? 3 : 2);
    frame->RunCommand(1313);
    EXPECT_EQ(frame->GetToolBarStrip(), 1);
    frame->RunCommand(1313);
    EXPECT_EQ(frame->GetToolBarStrip(), strip);
}

TEST_F(SettingsFrameTest, TheBattlesOptionalRulesAreShownViewOnly)
{
    const auto frame = MakeFrame();
    // Includes a rule without a box, which the dialog would drop from its own result. The battle's
    // rules can therefore only stay equal if that result is ignored.
    const unsigned int rules = RULE_MANUAL_DEFENSIVE_FIRE | RULE_LOCKING_ZOC | RULE_EXPLICIT_SUPPLY;
    frame->GetGame().SetOptionalRules(rules);
    bool shown = false;
    // Registered before the command, because the modal dialog holds up RunCommand until the
    // callback accepts it. An assertion that fails in the callback leaves only the callback, so
    // shown tells afterwards whether it got that far.
    OnNextModalDialog([&](QWidget* modal) {
        auto* dialog = qobject_cast<CRuleDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        shown = true;
        EXPECT_TRUE(dialog->IsViewOnly());
        EXPECT_TRUE(dialog->GetRuleBox(118)->isChecked());
        // This refused click is the source of the one message expected at the end.
        dialog->GetRuleBox(101)->click();
        EXPECT_TRUE(dialog->GetRuleBox(101)->isChecked());
        EXPECT_TRUE(SaveScreenshot(dialog->grab().toImage(), "SettingsOptionalRules.png"));
        dialog->accept();
    });
    frame->RunCommand(1322);
    EXPECT_TRUE(shown);
    EXPECT_EQ(frame->GetGame().m_optionalRules, rules); // the result is not used
    EXPECT_EQ(m_answers.Texts(),
              std::vector<std::string>{"Optional rules can only be changed at the beginning of a scenario"});
}

} // namespace
