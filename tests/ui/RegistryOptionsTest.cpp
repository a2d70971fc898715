/*
 * Checks that the "Options" section of the settings is read into a main frame when one is built,
 * and written back when the frame saves or closes. A table pairs a key with its default, another
 * value and a function that fetches what the frame keeps, and the first tests walk it in both
 * directions. Values have to be stored before MakeFrame for the new frame to pick them up. The
 * optional rules go through LoadOptionalRules and SaveOptionalRules instead, and a frame is built
 * from them just to see which rules its game has.
 */
#include "CGame.h"
#include "CHexInfoWnd.h"
#include "CMainFrame.h"
#include "CMapView.h"
#include "FrameTestSupport.h"
#include "GameFlags.h"
#include "GameStartup.h"
#include "QtTestApplication.h"
#include "RegistryOptions.h"

#include <QApplication>

#include <functional>
#include <memory>
#include <string>

namespace {

class RegistryOptionsTest : public testing::Test, public CWithQtApplication {
protected:
    // Members are built before this body runs, so the temporary settings are in place when the
    // game settings are initialised.
    RegistryOptionsTest() { InitialiseGameSettings(); }

    std::unique_ptr<CMainFrame> MakeFrame()
    {
        auto frame = std::make_unique<CMainFrame>("", START_NORMAL, false);
        EXPECT_TRUE(frame->Create("Brackenridge"));
        return frame;
    }
    static void Store(const char* key, const QVariant& value)
    {
        QSettings().setValue(QStringLiteral("Options/") + QLatin1String(key), value);
    }
    // A missing key gives an invalid value, whose text is empty but whose toInt is 0.
    static QVariant Stored(const char* key) { return QSettings().value(QStringLiteral("Options/") + QLatin1String(key)); }

    CTemporarySettings m_settings;
    CDialogAnswers m_answers;
};

// One "Options" value: its key, a value other than the default, and where
// the frame keeps it.
struct COptionCase {
    const char* key;
    int defaultValue;
    int otherValue;
    std::function<int(CMainFrame&)> kept;
};

const std::vector<COptionCase>& OptionCases()
{
    // Built at the first call and shared by the tests afterwards. Flags use 0 and 1; "initial" and
    // "info" hold enumerators, so their other values are 2 and 3.
    static const std::vector<COptionCase> cases = {
        {"intro", 1, 0, [](CMainFrame& f) { return int(f.GetOptions().introduction); }},
        {"prompt", 1, 0, [](CMainFrame& f) { return int(f.GetOptions().promptForScenario); }},
        {"beep", 1, 0, [](CMainFrame& f) { return int(f.GetMapView().IsBeepOnError()); }},
        {"blink", 1, 0, [](CMainFrame& f) { return int(f.GetMapView().IsBlinkHotSpot()); }},
        {"smooth", 0, 1, [](CMainFrame& f) { return int(f.GetMapView().IsSmoothScroll()); }},
        {"icons", 0, 1, [](CMainFrame& f) { return int(f.GetMapView().AreGraphicalUnitIcons()); }},
        {"outlines", 1, 0, [](CMainFrame& f) { return int(f.GetMapView().AreHexOutlinesShown()); }},
        {"sound", 1, 0, [](CMainFrame& f) { return int(f.GetOptions().soundEffects); }},
        {"background", 1, 0, [](CMainFrame& f) { return int(f.GetOptions().backgroundSound); }},
        {"save", 1, 0, [](CMainFrame& f) { return int(f.GetOptions().autoSave); }},
        {"last", 0, 1, [](CMainFrame& f) { return int(f.GetOptions().lastView); }},
        {"initial", 1, 2, [](CMainFrame& f) { return int(f.GetOptions().initialView); }},
        {"auto", 0, 1, [](CMainFrame& f) { return int(f.GetMapView().IsAutoScroll()); }},
        {"complete", 0, 1, [](CMainFrame& f) { return int(f.GetOptions().completeToolbar); }},
        {"highlight", 0, 1, [](CMainFrame& f) { return int(f.GetMapView().IsAlternativeHighlighting()); }},
        {"encrypt", 0, 1, [](CMainFrame& f) { return int(f.GetOptions().pbemEncryption); }},
        {"nosave", 0, 1, [](CMainFrame& f) { return int(f.GetOptions().pbemNoFileSave); }},
        {"info", 0, 3, [](CMainFrame& f) { return int(f.GetInfoWindow().GetPosition()); }},
        {"ask", 0, 1, [](CMainFrame& f) { return int(f.GetOptions().askBeforeAdvancing); }},
        {"continuous", 0, 1, [](CMainFrame& f) { return int(f.IsContinuousAction()); }},
        {"divisional", 0, 1, [](CMainFrame& f) { return int(f.GetMapView().AreDivisionalMarkingsShown()); }},
        {"altlabels", 0, 1, [](CMainFrame& f) { return int(f.GetMapView().IsAltLabelStyle()); }},
        {"counters", 1, 0, [](CMainFrame& f) { return int(f.GetMapView().Are3DCountersShown()); }},
    };
    return cases;
}

TEST_F(RegistryOptionsTest, AFreshInstallationGivesEveryDefaultAndSavesThemAll)
{
    auto frame = MakeFrame();
    for (const COptionCase& c : OptionCases())
        EXPECT_EQ(c.kept(*frame), c.defaultValue) << c.key;
    EXPECT_EQ(frame->GetMapView().GetViewMode(), VIEW_2D_NORMAL);
    EXPECT_EQ(LoadOptionalRules(), 0u);

    // Closing the window writes the section whole.
    frame->close();
    // Compared as text so that a missing key, which reads as "", fails even where the default is
    // 0; toInt would let it pass.
    for (const COptionCase& c : OptionCases())
        EXPECT_EQ(Stored(c.key), QVariant(c.defaultValue).toString()) << c.key;
}

TEST_F(RegistryOptionsTest, EveryValueIsReadIntoItsPlaceAndWrittenBackAsRead)
{
    for (const COptionCase& c : OptionCases())
        Store(c.key, c.otherValue);
    // Any number but 0 is a flag that is on.
    Store("smooth", 7);
    auto frame = MakeFrame();
    for (const COptionCase& c : OptionCases())
        EXPECT_EQ(c.kept(*frame), c.otherValue) << c.key;
    EXPECT_TRUE(frame->GetOptions().lastView);

    frame->SaveOptions();
    for (const COptionCase& c : OptionCases())
        if (std::string(c.key) != "initial") { // Last View is on: the view shown
            // This also shows that "smooth" is written as 1, not as the 7 that was read.
            EXPECT_EQ(Stored(c.key).toInt(), c.otherValue) << c.key;
        }
    // The frame opened in the stored initial view, 2, and nothing has changed it since, so that
    // view is what gets saved.
    EXPECT_EQ(Stored("initial").toInt(), VIEW_2D_ZOOM_OUT);
}

TEST_F(RegistryOptionsTest, WithLastViewTheViewShownAtExitIsTheNextRunsFirst)
{
    Store("last", 1);
    {
        auto frame = MakeFrame();
        // "initial" is not stored here, so the frame starts in its default view and this change is
        // what the save has to pick up.
        frame->SetViewMode(VIEW_3D_ZOOM_OUT);
        frame->close();
    }
    EXPECT_EQ(Stored("initial").toInt(), 3);
    auto frame = MakeFrame();
    EXPECT_EQ(frame->GetMapView().GetViewMode(), VIEW_3D_ZOOM_OUT);

    // Without Last View the chosen initial view is written, whatever shows.
    frame->GetOptions().lastView = false;
    // The frame still shows the zoomed-out 3D view, 3, so a saved 0 can come from this choice
    // alone.
    frame->GetOptions().initialView = VIEW_3D_NORMAL;
    frame->SaveOptions();
    EXPECT_EQ(Stored("initial").toInt(), 0);
}

TEST_F(RegistryOptionsTest, ValuesThatAreNoNumberOrOutOfRangeReadAsTheirDefaults)
{
    // Both keys accept 0 to 3. A 4 or -1 falls back to the default, and so does text: "two" must
    // give the 2D view, 1, and not the 0 that a failed toInt returns, which would be the 3D view.
    const struct {
        QVariant initial;
        QVariant info;
        EViewMode view;
        EInfoAreaPosition position;
    } cases[] = {
        {0, 2, VIEW_3D_NORMAL, INFO_AREA_TOP},
        {3, 3, VIEW_3D_ZOOM_OUT, INFO_AREA_BOTTOM},
        {4, 4, VIEW_2D_NORMAL, INFO_AREA_LEFT},
        {-1, -1, VIEW_2D_NORMAL, INFO_AREA_LEFT},
        {"two", "right", VIEW_2D_NORMAL, INFO_AREA_LEFT},
        {100000, 65536, VIEW_2D_NORMAL, INFO_AREA_LEFT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.initial.toString().toStdString());
        // Settings outlive the frame of a round, so both keys are overwritten before the next
        // frame is made.
        Store("initial", c.initial);
        Store("info", c.info);
        Store("beep", "loud"); // not a number: on, as by default
        auto frame = MakeFrame();
        EXPECT_EQ(frame->GetOptions().initialView, c.view);
        EXPECT_EQ(frame->GetMapView().GetViewMode(), c.view);
        EXPECT_EQ(frame->GetInfoWindow().GetPosition(), c.position);
        EXPECT_TRUE(frame->GetMapView().IsBeepOnError());
    }
}

TEST_F(RegistryOptionsTest, TheOptionalRulesReadAsRulesWithRules32OverBit16)
{
    // "rules32" holds the bits from 16 up, moved down by 16: a 1 there becomes 1 << 16, the supply
    // truck rule. That bit given in both keys stays one bit, as with an OR; adding the two would
    // carry it into bit 17. An empty QVariant stands for a key left out.
    const struct {
        QVariant rules;
        QVariant rules32;
        unsigned int read;
    } cases[] = {
        {{}, {}, 0u},
        {0, 1, RULE_VIRTUAL_SUPPLY_TRUCKS},
        {RULE_PHASED_TURNS | RULE_LOCKING_ZOC, 0, RULE_PHASED_TURNS | RULE_LOCKING_ZOC},
        // Both layouts of a set with bit 16 read the same.
        {RULE_VIRTUAL_SUPPLY_TRUCKS | RULE_COUNTERBATTERY, 1, RULE_VIRTUAL_SUPPLY_TRUCKS | RULE_COUNTERBATTERY},
        {RULE_COUNTERBATTERY, 1, RULE_VIRTUAL_SUPPLY_TRUCKS | RULE_COUNTERBATTERY},
        {"many", "more", 0u},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rules.toString().toStdString() + " / " + c.rules32.toString().toStdString());
        QSettings settings;
        // Without this, a key left out in one case would still hold the value of the case before.
        settings.remove(QStringLiteral("Options"));
        if (c.rules.isValid())
            settings.setValue(QStringLiteral("Options/rules"), c.rules);
        if (c.rules32.isValid())
            settings.setValue(QStringLiteral("Options/rules32"), c.rules32);
        settings.sync();
        EXPECT_EQ(LoadOptionalRules(), c.read);
    }
}

TEST_F(RegistryOptionsTest, TheNuclearRuleIsNeverSavedAndDoesNotComeBack)
{
    const unsigned int chosen =
        RULE_NUCLEAR_TERMINATION | RULE_LOW_VISIBILITY_AIR | RULE_EXPLICIT_SUPPLY | RULE_PHASED_TURNS;
    SaveOptionalRules(chosen);
    const unsigned int kept = chosen & ~static_cast<unsigned int>(RULE_NUCLEAR_TERMINATION);
    EXPECT_EQ(LoadOptionalRules(), kept);
    EXPECT_EQ(Stored("rules").toUInt(), kept);
    // The upper bits are saved twice, in place in "rules" and shifted down in "rules32", so an
    // upper bit dropped from one key alone could come back from the other.
    EXPECT_EQ(Stored("rules32").toUInt(), kept >> 16);
    EXPECT_EQ(Stored("rules32").toUInt() & (RULE_NUCLEAR_TERMINATION >> 16), 0u);

    // Nor does a new game state built from the settings have it.
    auto frame = MakeFrame();
    EXPECT_FALSE(frame->GetGame().HasOptionalRule(RULE_NUCLEAR_TERMINATION));
    EXPECT_TRUE(frame->GetGame().HasOptionalRule(RULE_PHASED_TURNS));
}

} // namespace
