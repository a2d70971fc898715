/*
 * Checks what makes the picture dialogs close: a delay, the end of a sound, a key or click, or a
 * picture that is missing. Some dialogs run modally through RunModal, others are shown and polled
 * with WaitFor while the test goes on. The result code tells the causes apart, Accepted for a key
 * or click and Rejected for the rest. Sound goes to a test device, and a sound advances as the
 * test pulls bytes from its output.
 */
#include "CBlankDialog.h"
#include "CPictureDialog.h"
#include "CSoundManager.h"
#include "CSoundPictureDialog.h"
#include "MessageCatcher.h"
#include "QtTestApplication.h"
#include "Screenshot.h"
#include "TestSoundDevice.h"
#include "WaveBytes.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {
// The art tool's pictures in the run folder.
constexpr const char* kCover = "cover.bmp";
constexpr const char* kVictory = "avictory.bmp";

// The application base comes first, so Qt is up before the fixture's members and the dialogs are
// built.
class CPictureDialogsTest : public CWithQtApplication, public ::testing::Test {
protected:
    std::string WriteSound(std::uint32_t dataBytes)
    {
        // The path is the same on every call, so a second sound in one test would overwrite the
        // first.
        const std::string path = m_folder.filePath("sound.wav").toStdString();
        CWaveLayout::EightBitMono(dataBytes).WriteTo(path);
        return path;
    }
    // Runs the dialog modally; a guard ends a dialog that never closes.
    int RunModal(QDialog& dialog, int guardMs = 10000)
    {
        bool guarded = false;
        QTimer guard;
        guard.setSingleShot(true);
        // The code 99 is neither Accepted nor Rejected, so a guarded run also fails the caller's
        // check of the result.
        QObject::connect(&guard, &QTimer::timeout, &dialog, [&] {
            guarded = true;
            dialog.done(99);
        });
        guard.start(guardMs);
        const int result = dialog.exec();
        // EXPECT is used because ASSERT cannot stand in a function that returns a value.
        EXPECT_FALSE(guarded) << "the dialog did not close by itself";
        return result;
    }
    // Processes events until the condition holds or the time runs out.
    static bool WaitFor(const std::function<bool()>& condition, int ms = 10000)
    {
        const QDeadlineTimer deadline(ms);
        while (!condition() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Asks once more, so a condition met by the last batch of events still counts after the
        // deadline.
        return condition();
    }
    static void PressKey(QWidget& widget)
    {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
        QCoreApplication::sendEvent(&widget, &key);
    }
    static void Click(QWidget& widget)
    {
        // A press without a release; the tests need the press alone to close a dialog.
        QMouseEvent click(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&widget, &click);
    }

    QTemporaryDir m_folder;
    CMessageCatcher m_messages;
    CTestSoundDeviceScope m_device;
};

TEST_F(CPictureDialogsTest, AMissingPictureEndsThePictureDialogAtOnce)
{
    // With a picture, a delay of 0 would wait for a key or click, so the missing file has to
    // override that. The 5000 ms bound lies well below the guard's 10000.
    CPictureDialog dialog(nullptr, nullptr, "missing.bmp", 0);
    EXPECT_FALSE(dialog.HasPicture());
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(RunModal(dialog), QDialog::Rejected);
    EXPECT_LT(clock.elapsed(), 5000);
}

TEST_F(CPictureDialogsTest, ThePictureIsCentredOnBlackOverTheDesktopAndClosesAfterItsDelay)
{
    CPictureDialog dialog(nullptr, nullptr, kCover, 300);
    ASSERT_TRUE(dialog.HasPicture());
    QImage shown;
    // The grab comes at 100 ms, while the 300 ms delay still keeps the dialog up.
    QTimer::singleShot(100, &dialog, [&] {
        shown = dialog.grab().toImage();
        SaveScreenshot(dialog, "picture-dialog");
    });
    EXPECT_EQ(RunModal(dialog), QDialog::Rejected);

    const QImage picture(kCover);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    ASSERT_EQ(shown.size(), screen.size());
    // Halves are taken separately: a 301 wide picture on an 800 wide screen starts at 400 - 150 =
    // 250, where (800 - 301) / 2 would give 249.
    const QPoint origin(screen.width() / 2 - picture.width() / 2, screen.height() / 2 - picture.height() / 2);
    for (const QPoint& p : {QPoint(0, 0), QPoint(picture.width() / 2, picture.height() / 2),
                            QPoint(picture.width() - 1, picture.height() - 1)})
        EXPECT_EQ(shown.pixel(origin + p), picture.pixel(p)) << p.x() << "," << p.y();
    // Without a margin the checks below would read pixel -1, outside the image.
    ASSERT_GT(origin.x(), 0) << "the screen leaves a black margin";
    ASSERT_GT(origin.y(), 0);
    EXPECT_EQ(shown.pixel(origin.x() - 1, origin.y()), qRgb(0, 0, 0));
    EXPECT_EQ(shown.pixel(origin.x(), origin.y() - 1), qRgb(0, 0, 0));
    EXPECT_EQ(shown.pixel(0, 0), qRgb(0, 0, 0));
}

TEST_F(CPictureDialogsTest, ADelayOfZeroWithoutSoundWaitsForAKeyOrAClick)
{
    for (const bool key : {true, false}) {
        CPictureDialog dialog(nullptr, nullptr, kCover, 0);
        // The clock starts after this timer, so it may read a little under 700; the bound of 600
        // leaves room for that.
        QTimer::singleShot(700, &dialog, [&] { key ? PressKey(dialog) : Click(dialog); });
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(RunModal(dialog), QDialog::Accepted) << key;
        EXPECT_GE(clock.elapsed(), 600) << key;
    }
}

TEST_F(CPictureDialogsTest, ThePictureDialogClosesWhenItsSoundHasPlayed)
{
    CPictureDialog dialog(nullptr, WriteSound(4000).c_str(), kCover, 0);
    // Stands in for the speakers: takes whatever the sound streams.
    QTimer listener;
    // Outputs are counted anew on each tick, since the dialog opens its output only after the
    // listener is set up.
    QObject::connect(&listener, &QTimer::timeout, [&] {
        for (std::size_t i = 0; i < m_device.OutputCount(); ++i)
            m_device.Output(i).Pull(32000);
    });
    listener.start(50);
    EXPECT_EQ(RunModal(dialog), QDialog::Rejected);
    EXPECT_EQ(m_device.OutputCount(), 1u);
}

TEST_F(CPictureDialogsTest, TheSoundPictureDialogPlaysOnTheManagerAndClosingStopsTheSound)
{
    CSoundManager manager(4, 3600);
    manager.Create();
    CSoundPictureDialog dialog(WriteSound(80000).c_str(), kVictory, manager, 2000, nullptr);
    dialog.show();
    // The id is 0 until the sound has started, which takes some turns of the event loop.
    ASSERT_TRUE(WaitFor([&] { return dialog.GetSoundId() != 0; }));
    EXPECT_EQ(manager.GetPlayingCount(), 1);
    SaveScreenshot(dialog, "sound-picture-dialog");
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog.isVisible()) << "the close delay is for pictures without sound";
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(manager.GetPlayingCount(), 0) << "a hidden dialog leaves no sound playing";
    // Far fewer than 80000 bytes were pulled, so an empty answer means the sound was stopped, not
    // used up.
    EXPECT_TRUE(m_device.Output(0).Pull(100).empty());
}

TEST_F(CPictureDialogsTest, TheSoundPictureDialogClosesWhenItsSoundEnds)
{
    CSoundManager manager(4, 3600);
    manager.Create();
    CSoundPictureDialog dialog(WriteSound(4000).c_str(), kVictory, manager, 0, nullptr);
    dialog.show();
    ASSERT_TRUE(WaitFor([&] { return dialog.GetSoundId() != 0; }));
    // One pull asks for more than the 4000 data bytes and drains the sound. ServiceNow must follow
    // it, as before the pull the sound would still have data to play.
    m_device.Output(0).Pull(32000);
    manager.ServiceNow();
    EXPECT_TRUE(WaitFor([&] { return !dialog.isVisible(); }));
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(CPictureDialogsTest, ASoundPictureDialogWithoutSoundClosesAfterItsDelay)
{
    CSoundManager manager(4, 3600);
    manager.Create();
    CSoundPictureDialog dialog(nullptr, kVictory, manager, 200, nullptr);
    dialog.show();
    EXPECT_TRUE(WaitFor([&] { return !dialog.isVisible(); }));
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.GetSoundId(), 0);
}

TEST_F(CPictureDialogsTest, ASoundThatCannotStartLeavesTheSoundPictureUpUntilAClick)
{
    // Replaces the fixture's device with none, and has to come before Create so that the manager
    // meets the failure.
    SetSoundDeviceFactory([] { return std::unique_ptr<CSoundDevice>(); });
    CSoundManager silent(4, 3600);
    silent.Create();
    CSoundPictureDialog dialog(WriteSound(4000).c_str(), kVictory, silent, 200, nullptr);
    dialog.show();
    // Waits 700 ms against a delay of 200, so the dialog plainly ignores its delay when a sound
    // was asked for but could not start.
    EXPECT_FALSE(WaitFor([&] { return !dialog.isVisible(); }, 700));
    Click(dialog);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(m_messages.m_messages.empty());
}

TEST_F(CPictureDialogsTest, WithoutSoundThePictureDialogClosesAfterItsDelay)
{
    SetSoundDeviceFactory([] { return std::unique_ptr<CSoundDevice>(); });
    // The same dead device has another effect here: this dialog falls back to its delay and closes
    // without a click.
    CPictureDialog dialog(nullptr, WriteSound(4000).c_str(), kCover, 200);
    EXPECT_EQ(RunModal(dialog), QDialog::Rejected);
}

TEST_F(CPictureDialogsTest, TheBlankDialogIsABlackBackdropOverTheScreen)
{
    CBlankDialog blank(nullptr);
    blank.show();
    ASSERT_TRUE(WaitFor([&] { return blank.isVisible(); }));
    EXPECT_TRUE(blank.windowState() & Qt::WindowMaximized);
    const QImage shown = blank.grab().toImage();
    SaveScreenshot(blank, "blank-dialog");
    // A null image has no pixels to read, so the test stops before the colour check.
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.pixel(shown.width() / 2, shown.height() / 2), qRgb(0, 0, 0));
}
} // namespace
