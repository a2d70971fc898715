/*
 * Runs real main frames against a test sound device and recorded dialog answers, and checks which
 * music, effects, videos and pictures they ask for. Settings that the frame's start depends on are
 * written first, then a frame is made, calls or events drive it, and the device's running output
 * count or the noted media requests show the result. That count covers the whole test, so checks
 * compare it with an earlier reading or an expected total. Delays are noted in a list, and path
 * joining is tested by itself without a frame.
 */
#include "CGame.h"
#include "CMainFrame.h"
#include "CMapView.h"
#include "CReinforcementGroup.h"
#include "CSoundChooser.h"
#include "CSoundNotification.h"
#include "FrameTestSupport.h"
#include "FullScreenMedia.h"
#include "QtTestApplication.h"
#include "display/TestSoundDevice.h"

#include <QDir>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Frames on the shipped media, heard through a test device.
class CoreFrameSoundsTest : public testing::Test, public CWithQtApplication {
protected:
    // The empty default replaces the helper's own default scenario, so a test that needs units or
    // a map must name a start file. The frame's delay function keeps a pointer to this fixture, so
    // the frame must not outlive the test.
    std::unique_ptr<CMainFrame> MakeFrame(const char* startFile = "")
    {
        auto frame = MakeShownMainFrame(startFile);
        // Set only after the frame is shown, so waits during its start are not noted in m_waits.
        frame->GetMapView().SetDelayFunction([this](int milliseconds) { m_waits.push_back(milliseconds); });
        return frame;
    }
    // Tells the frame that its track has ended. sendEvent delivers directly, so the frame has
    // already reacted when this returns and the caller can check at once.
    static void EndTrack(CMainFrame& frame, int wParam = MCI_NOTIFY_SUCCESSFUL)
    {
        CSoundNotificationEvent end({&frame, MM_MCINOTIFY, wParam, 0});
        QApplication::sendEvent(&frame, &end);
    }

    // The frames are locals of the test bodies, so they are destroyed before these members, and
    // the device, settings and answers stay in place during their teardown.
    CTestSoundDeviceScope m_device;
    CTemporarySettings m_settings;
    CDialogAnswers m_answers;
    std::vector<int> m_waits;
};

TEST_F(CoreFrameSoundsTest, ATrackThatEndsIsFollowedByAnotherUnlessBackgroundSoundIsOff)
{
    const auto frame = MakeFrame();
    // A fixed seed makes the random choice of tracks the same on each run.
    frame->GetSoundChooser().SetSeed(3);
    // Track 0 means that none is playing.
    EXPECT_EQ(frame->GetBackgroundTrack(), 0);
    frame->PlayRandomBackgroundTrack();
    const int first = frame->GetBackgroundTrack();
    EXPECT_NE(first, 0);
    EXPECT_EQ(m_device.OutputCount(), 1u);

    EndTrack(*frame);
    const int second = frame->GetBackgroundTrack();
    EXPECT_NE(second, 0);
    EXPECT_NE(second, first);
    EXPECT_EQ(m_device.OutputCount(), 2u);
    // Another end than a played-out one starts nothing.
    EndTrack(*frame, 2);
    EXPECT_EQ(m_device.OutputCount(), 2u);

    frame->StopBackgroundTrack();
    EXPECT_EQ(frame->GetBackgroundTrack(), 0);
    // With the option off, neither the end of a track nor a direct request may start one, so the
    // count stays at the 2 reached above.
    frame->GetOptions().backgroundSound = false;
    EndTrack(*frame);
    frame->PlayRandomBackgroundTrack();
    EXPECT_EQ(frame->GetBackgroundTrack(), 0);
    EXPECT_EQ(m_device.OutputCount(), 2u);
}

TEST_F(CoreFrameSoundsTest, WithoutNumberedTracksNoTrackPlaysAndNoEndLoops)
{
    // An empty folder offers no track files. The end notice is sent although nothing plays, to
    // show that the frame does not keep looking for a next track.
    QTemporaryDir empty;
    QSettings().setValue(QStringLiteral("Install/background"), empty.path());
    const auto frame = MakeFrame();
    frame->PlayRandomBackgroundTrack();
    EndTrack(*frame);
    EXPECT_EQ(frame->GetBackgroundTrack(), 0);
    EXPECT_EQ(m_device.OutputCount(), 0u);
}

TEST_F(CoreFrameSoundsTest, EveryEffectPlaysOneSoundWithSoundEffectsOnAndNoneWithThemOff)
{
    // The table's actions capture these objects and the frame by reference, so they must be
    // declared before it and live through both passes.
    CPlacedUnit jet;
    CObUnit bomber(NATIONALITY_AMERICAN, ECHELON_DIVISION, nullptr);
    bomber.m_type = BO;
    bomber.m_abilities = ABILITY_JET;
    jet.m_unit = &bomber;
    CReinforcementGroup glider;
    glider.m_arrivalFlags = ARRIVAL_GLIDER;
    CReinforcementGroup onFoot;
    const auto frame = MakeFrame();
    struct {
        const char* what;
        std::function<void()> play;
        // Whether the effect is heard with sound effects on; the group on foot has no arrival flag
        // set here and stays silent even then.
        bool sounds;
    } const effects[] = {
        {"weapon firing", [&] { frame->PlayWeaponSound(ARM, true); }, true},
        {"weapon impact", [&] { frame->PlayWeaponSound(ARM, false); }, true},
        {"mine", [&] { frame->PlayRandomMineSound(); }, true},
        {"assault", [&] { frame->PlayRandomAssaultSound(); }, true},
        {"carpet bombing", [&] { frame->PlayBombSound(true); }, true},
        {"bomb", [&] { frame->PlayBombSound(false); }, true},
        {"interception", [&] { frame->PlayInterceptionSound(true); }, true},
        {"SAM", [&] { frame->PlayInterceptionSound(false); }, true},
        {"jet bomber", [&] { frame->PlayAirUnitSound(jet); }, true},
        {"glider landing", [&] { frame->PlayArrivalSound(glider); }, true},
        {"a group on foot", [&] { frame->PlayArrivalSound(onFoot); }, false},
    };
    for (bool on : {true, false}) {
        frame->GetOptions().soundEffects = on;
        for (const auto& effect : effects) {
            // Read anew before each effect, so one that plays twice or not at all is reported
            // under its own name. The first pass adds ten sounds, the second none.
            const std::size_t before = m_device.OutputCount();
            effect.play();
            EXPECT_EQ(m_device.OutputCount() - before, on && effect.sounds ? 1u : 0u)
                << effect.what << (on ? " with" : " without") << " sound effects";
        }
    }
}

TEST_F(CoreFrameSoundsTest, A2DFireWithoutSoundEffectsPausesForTheReportDelayUnlessItIsZero)
{
    const auto frame = MakeFrame("Marrach.scn");
    const size_t started = m_device.OutputCount(); // the battle's background track
    CGame& game = frame->GetGame();
    // The first unit on the map fires at the hex beside it.
    int x = -1, y = -1;
    // A found x ends both loops as well as holding the result, so the scan stops at the first
    // occupied hex, column by column.
    for (int i = 0; i < game.m_map.GetWidth() && x < 0; ++i)
        for (int j = 0; j < game.m_map.GetHeight() && x < 0; ++j)
            if (game.GetStackUnit(i, j, 1)) {
                x = i;
                y = j;
            }
    // Stops the test if the map holds no unit, since -1 would otherwise be passed on as a hex.
    ASSERT_GE(x, 0);
    frame->GetMapView().ChangeViewMode(VIEW_2D_NORMAL, true);
    frame->GetOptions().soundEffects = false;
    struct {
        // A delay of 0 must give no wait call at all, not a wait of length 0, hence the empty
        // list.
        int delay;
        std::vector<int> waits;
    } const cases[] = {{1500, {1500}}, {700, {700}}, {0, {}}};
    for (const auto& c : cases) {
        frame->SetReportDelay(c.delay);
        m_waits.clear();
        frame->AnimateFireFromStack(x, y, 1, x, y + 1);
        EXPECT_EQ(m_waits, c.waits) << c.delay;
    }
    EXPECT_EQ(m_device.OutputCount(), started);
    // A stack position naming no unit animates nothing.
    frame->GetOptions().soundEffects = true;
    frame->AnimateFireFromStack(x, y, 99, x, y + 1);
    EXPECT_EQ(m_device.OutputCount(), started);
}

TEST_F(CoreFrameSoundsTest, AMineSoundsAtTheCentreOnlyWhereMinesAreAndTowardsAHexsideAlways)
{
    const auto frame = MakeFrame("Marrach.scn");
    const size_t started = m_device.OutputCount(); // the battle's background track
    CGame& game = frame->GetGame();
    // Removes whatever mines the scenario may have here, so the first call starts from a hex known
    // to have none.
    game.ClearHexFlags(3, 3, HEX_MINES_1 | HEX_MINES_2 | HEX_MINES_3);
    frame->ShowMineEffect(3, 3, CHexDirection::NONE);
    EXPECT_EQ(m_device.OutputCount(), started);
    // Towards a hexside the sound plays although the hex has no mines.
    frame->ShowMineEffect(3, 3, CHexDirection::UP);
    EXPECT_EQ(m_device.OutputCount(), started + 1);
    // One of the three mine flags is enough for the sound at the centre.
    game.SetHexFlags(3, 3, HEX_MINES_2);
    frame->ShowMineEffect(3, 3, CHexDirection::NONE);
    EXPECT_EQ(m_device.OutputCount(), started + 2);
}

TEST_F(CoreFrameSoundsTest, TheIntroductionPlaysItsVideoAndTheCoverWithItsSoundOnlyWhenSwitchedOn)
{
    struct {
        bool introduction;
        bool soundEffects;
        // A picture's sound follows its file after a space even when empty, so the cover without
        // sound effects reads "P cover.bmp " with a trailing space.
        std::vector<std::string> media; // kind letter and file, then the sound
    } const cases[] = {
        {true, true, {"V Media/intro.avi", "P cover.bmp Media/cover.wav"}},
        {true, false, {"V Media/intro.avi", "P cover.bmp "}},
        {false, true, {}},
    };
    for (const auto& c : cases) {
        // Both options must be stored before the frame is made, because the introduction plays
        // while it starts.
        QSettings().setValue(QStringLiteral("Options/intro"), c.introduction);
        QSettings().setValue(QStringLiteral("Options/sound"), c.soundEffects);
        m_answers.m_media.clear();
        const auto frame = MakeFrame();
        std::vector<std::string> shown;
        for (const CFullScreenMediaRequest& request : m_answers.m_media)
            shown.push_back(request.kind == CFullScreenMediaRequest::VIDEO ? "V " + request.file
                                                                           : "P " + request.file + " " + request.sound);
        EXPECT_EQ(shown, c.media) << c.introduction << c.soundEffects;
        EXPECT_EQ(frame->HasBackdrop(), c.introduction);
        // Without an introduction the list is empty and back() would be undefined. With one, the
        // last request is the cover, so its closing delay is checked.
        if (c.introduction) {
            EXPECT_EQ(m_answers.m_media.back().closeDelay, 2000);
        }
    }
}

TEST_F(CoreFrameSoundsTest, TheNuclearEndingStopsTheTrackAndFallsBackToTheVideosFolderOnlyWithoutMediasVideo)
{
    // Without the introduction the media list holds only the ending's requests, and the backdrop
    // checked below comes from the ending.
    QSettings().setValue(QStringLiteral("Options/intro"), false);
    QTemporaryDir videos;
    // The folder stays empty, yet its path is expected below: the fallback is requested whether or
    // not the file exists.
    QSettings().setValue(QStringLiteral("Install/videos"), videos.path());
    const auto frame = MakeFrame();
    frame->PlayRandomBackgroundTrack();
    ASSERT_NE(frame->GetBackgroundTrack(), 0);
    frame->PlayNuclearEnding();
    EXPECT_EQ(frame->GetBackgroundTrack(), 0);
    EXPECT_EQ(m_answers.Texts(), std::vector<std::string>{"Nuclear Scenario Termination Option invoked"});
    EXPECT_EQ(m_answers.m_messages.back().caption, "Nuclear War");
    ASSERT_EQ(m_answers.m_media.size(), 1u);
    EXPECT_EQ(m_answers.m_media[0].file, "Media/nuclear.avi");
    EXPECT_TRUE(frame->HasBackdrop());

    // Run from a folder without "Media": the videos folder's file.
    const QString runFolder = QDir::currentPath();
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    frame->PlayNuclearEnding();
    // The current folder belongs to the whole process, so it is restored before the next
    // assertion, which would leave the test early on failure.
    QDir::setCurrent(runFolder);
    ASSERT_EQ(m_answers.m_media.size(), 2u);
    EXPECT_EQ(m_answers.m_media[1].file, (videos.path() + "/nuclear.avi").toStdString());
}

TEST_F(CoreFrameSoundsTest, MinimisingStopsTheTrackAndRestoringStartsAnother)
{
    QSettings().setValue(QStringLiteral("Options/intro"), false);
    const auto frame = MakeFrame();
    frame->PlayRandomBackgroundTrack();
    const int first = frame->GetBackgroundTrack();
    ASSERT_NE(first, 0);
    // A resize that does not minimise must leave the same track playing, so the stop below is due
    // to minimising alone.
    frame->resize(900, 650); // not minimised: the track plays on
    QApplication::processEvents();
    EXPECT_EQ(frame->GetBackgroundTrack(), first);
    frame->showMinimized();
    QApplication::processEvents();
    EXPECT_EQ(frame->GetBackgroundTrack(), 0);
    frame->showNormal();
    QApplication::processEvents();
    EXPECT_NE(frame->GetBackgroundTrack(), 0);
    // Restoring picks a new track instead of resuming the old one.
    EXPECT_NE(frame->GetBackgroundTrack(), first);
}

TEST(JoinPathTest, FoldersOfAnyLengthJoinWithOneSlash)
{
    // With the slash and the 12 characters of the file name the joined path has 313 characters,
    // and it must come back whole.
    const std::string longFolder(300, 'm');
    struct {
        // An empty folder adds no slash, so "intro.avi" stays a relative path and does not become
        // "/intro.avi"; a folder that already ends in a slash gets no second one.
        std::string folder;
        const char* file;
        std::string path;
    } const cases[] = {
        {"Media", "intro.avi", "Media/intro.avi"},
        {"Media/", "intro.avi", "Media/intro.avi"},
        {"", "intro.avi", "intro.avi"},
        {"/opt/game/sounds", "Backg2.wav", "/opt/game/sounds/Backg2.wav"},
        {longFolder, "Assault1.wav", longFolder + "/Assault1.wav"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CCoreFrame::JoinPath(c.folder.c_str(), c.file), c.path) << c.folder;
}

} // namespace
