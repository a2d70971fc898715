/*
 * Plays generated wave files through a CSoundManager on a test device whose outputs advance only
 * when a test pulls bytes from them. The usual order is Pull to move playback on, ServiceNow to
 * refill rings and retire finished sounds, then Deliver to run the event loop so that posted
 * notifications and messages arrive. Every data byte can be worked out from its position, so a
 * pulled block shows exactly which part of the sound was heard.
 */
#include "CSoundManager.h"
#include "MessageCatcher.h"
#include "QtTestApplication.h"
#include "TestSoundDevice.h"
#include "WaveBytes.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {
// 8000 one-byte samples a second: a 4-second ring is 32000 bytes.
constexpr std::uint32_t kSecond = 8000;
// Eight-bit wave samples are unsigned, so silence is the middle value and not zero.
constexpr std::uint8_t kSilence = 0x80;

// Keeps the notifications it receives.
class CNotificationTarget : public QObject {
public:
    struct CReceived {
        int message;
        std::intptr_t wParam;
        std::intptr_t lParam;
    };
    std::vector<CReceived> m_received;

protected:
    bool event(QEvent* event) override
    {
        // The cast below is valid only after this type check; other events go on to QObject for
        // their normal handling.
        if (event->type() != CSoundNotificationEvent::EventType())
            return QObject::event(event);
        const auto* sound = static_cast<CSoundNotificationEvent*>(event);
        // The values are copied because Qt deletes a posted event once it has been delivered.
        m_received.push_back({sound->GetMessage(), sound->GetWParam(), sound->GetLParam()});
        return true;
    }
};

// Gives the data expected at positions from up to, but not including, from + count.
// DataBytes(32000, 32000) is therefore the second ring-full of a stream.
std::vector<std::uint8_t> DataBytes(std::uint32_t from, std::uint32_t count)
{
    std::vector<std::uint8_t> bytes;
    for (std::uint32_t i = from; i < from + count; ++i)
        bytes.push_back(CWaveLayout::DataByte(i));
    return bytes;
}

class CSoundManagerTest : public CWithQtApplication, public ::testing::Test {
protected:
    // Service passes come only from the test: the period is an hour.
    CSoundManagerTest() : m_manager(4, 3600) { m_manager.Create(); }

    // The change runs before the file is written, so a test can alter single header fields. Each
    // call takes a new file number, which leaves the files of sounds already playing untouched.
    std::string WriteSound(std::uint32_t dataBytes, const std::function<void(CWaveLayout&)>& change = {})
    {
        CWaveLayout layout = CWaveLayout::EightBitMono(dataBytes);
        if (change)
            change(layout);
        const std::string path = m_folder.filePath(QString("sound%1.wav").arg(m_files++)).toStdString();
        layout.WriteTo(path);
        return path;
    }
    std::unique_ptr<CSoundNotification> NotifyTarget(std::intptr_t lParam = 7)
    {
        return std::make_unique<CSoundNotification>(CSoundNotification{&m_target, MM_MCINOTIFY, 1, lParam});
    }
    // Posted events reach their receivers only when this thread runs its event loop, so tests can
    // check the state both before and after delivery.
    void Deliver() { QCoreApplication::processEvents(); }

    // Streams the sound in pulls of the step, with a service pass after
    // each, until its output stops; everything it played.
    std::vector<std::uint8_t> StreamToTheEnd(CTestSoundDevice::COutput& output, std::uint32_t step)
    {
        std::vector<std::uint8_t> played;
        // The limit keeps a sound that never stops from hanging the test. The smallest step in
        // use, 5600 bytes, covers the longest accepted output of 112000 bytes in 20 pulls.
        for (int pull = 0; pull < 100; ++pull) {
            const std::vector<std::uint8_t> bytes = output.Pull(step);
            played.insert(played.end(), bytes.begin(), bytes.end());
            // A short pull means the output stopped on the way. The pass that retires the sound is
            // then left to the caller.
            if (bytes.size() < step)
                break;
            m_manager.ServiceNow();
        }
        return played;
    }

    QTemporaryDir m_folder;
    int m_files = 0;
    CMessageCatcher m_messages;
    CTestSoundDeviceScope m_device;
    CNotificationTarget m_target;
    // Declared last, so the manager is built after the device scope, the message catcher and the
    // target, and is destroyed before them.
    CSoundManager m_manager;
};

TEST_F(CSoundManagerTest, AShortSoundPlaysOnceAndIsAnnouncedOnceAfterItStopped)
{
    const int id = m_manager.Play(WriteSound(kSecond * 3 / 2).c_str(), NotifyTarget());
    EXPECT_EQ(id, 1);
    ASSERT_EQ(m_device.OutputCount(), 1u);
    CTestSoundDevice::COutput& output = m_device.Output(0);
    EXPECT_EQ(output.format.samplesPerSecond, 8000);
    EXPECT_EQ(output.format.channels, 1);
    EXPECT_EQ(output.format.bitsPerSample, 8);

    std::vector<std::uint8_t> expected = DataBytes(0, kSecond * 3 / 2);
    // The 12000 data bytes are followed by 20000 bytes of silence, which fills the 32000-byte
    // ring.
    expected.resize(4 * kSecond, kSilence);
    std::vector<std::uint8_t> played = output.Pull(kSecond);
    m_manager.ServiceNow(); // still playing: kept, no notification
    Deliver();
    EXPECT_TRUE(m_target.m_received.empty());
    EXPECT_EQ(m_manager.GetPlayingCount(), 1);
    // This asks for 64000 bytes although only 24000 are left in the ring, so a ring that looped
    // would return too much.
    const std::vector<std::uint8_t> rest = output.Pull(8 * kSecond);
    played.insert(played.end(), rest.begin(), rest.end());
    EXPECT_EQ(played, expected); // no loop: the ring's end is the sound's end

    m_manager.ServiceNow();
    EXPECT_TRUE(m_target.m_received.empty()) << "posted, not sent from the sound thread";
    Deliver();
    // The second pass and delivery would expose a notification that is posted again for the same
    // sound.
    m_manager.ServiceNow();
    Deliver();
    ASSERT_EQ(m_target.m_received.size(), 1u);
    EXPECT_EQ(m_target.m_received[0].message, 0x3B9);
    EXPECT_EQ(m_target.m_received[0].wParam, 1);
    EXPECT_EQ(m_target.m_received[0].lParam, 7);
    EXPECT_EQ(m_manager.GetPlayingCount(), 0);
    EXPECT_FALSE(m_manager.Stop(id));
}

TEST_F(CSoundManagerTest, ALongSoundLoopsTheRingWhileDataLastsThenPlaysSilenceToTheRingsEnd)
{
    // Pulls of a second (the ring's end falls on a refill), of less, and of
    // most of the ring.
    for (const std::uint32_t step : {kSecond, kSecond * 7 / 10, kSecond * 3}) {
        // The manager and target are shared by all three steps, so earlier notifications must go
        // before the count below means anything.
        m_target.m_received.clear();
        ASSERT_NE(m_manager.Play(WriteSound(10 * kSecond).c_str(), NotifyTarget()), 0);
        // Each sound that plays adds an output, so the newest one is the last.
        const std::vector<std::uint8_t> played = StreamToTheEnd(m_device.Output(m_device.OutputCount() - 1), step);
        ASSERT_GE(played.size(), 10 * kSecond) << step;
        EXPECT_EQ(std::vector<std::uint8_t>(played.begin(), played.begin() + 10 * kSecond), DataBytes(0, 10 * kSecond))
            << step;
        // At most one ring of silence may follow the data: 80000 + 32000 = 112000 bytes.
        EXPECT_LE(played.size(), 14 * kSecond) << step;
        for (std::size_t i = 10 * kSecond; i < played.size(); ++i)
            ASSERT_EQ(played[i], kSilence) << step << " at " << i;
        m_manager.ServiceNow();
        Deliver();
        EXPECT_EQ(m_target.m_received.size(), 1u) << step;
        EXPECT_EQ(m_manager.GetPlayingCount(), 0) << step;
    }
}

TEST_F(CSoundManagerTest, AnEarlyPassOverwritesNothingStillToBeHeard)
{
    ASSERT_NE(m_manager.Play(WriteSound(10 * kSecond).c_str()), 0);
    m_manager.ServiceNow(); // the play cursor has not moved since the first fill
    m_manager.ServiceNow();
    // Had either early pass written to the ring, its start would now hold data from position 32000
    // onwards.
    EXPECT_EQ(m_device.Output(0).Pull(4 * kSecond), DataBytes(0, 4 * kSecond));
    // Exactly one ring was pulled, so the offset within the ring is back where it began, yet this
    // pass must refill everything while the earlier ones must write nothing.
    m_manager.ServiceNow();
    EXPECT_EQ(m_device.Output(0).Pull(4 * kSecond), DataBytes(4 * kSecond, 4 * kSecond));
}

TEST_F(CSoundManagerTest, StopSilencesTheSoundAndDropsItsNotification)
{
    const int id = m_manager.Play(WriteSound(10 * kSecond).c_str(), NotifyTarget());
    ASSERT_NE(id, 0);
    m_device.Output(0).Pull(kSecond);
    EXPECT_TRUE(m_manager.Stop(id));
    EXPECT_TRUE(m_device.Output(0).Pull(kSecond).empty());
    // Stop has already removed the sound, so this pass must find nothing to announce.
    m_manager.ServiceNow();
    Deliver();
    EXPECT_TRUE(m_target.m_received.empty());
    EXPECT_EQ(m_manager.GetPlayingCount(), 0);
    EXPECT_FALSE(m_manager.Stop(id));
    EXPECT_FALSE(m_manager.Stop(999));
}

TEST_F(CSoundManagerTest, IdsCountOnlySoundsThatPlay)
{
    const std::string sound = WriteSound(kSecond);
    EXPECT_EQ(m_manager.Play(sound.c_str()), 1);
    EXPECT_EQ(m_manager.Play(sound.c_str()), 2);
    EXPECT_EQ(m_manager.Play(m_folder.filePath("missing.wav").toLocal8Bit().constData(), NotifyTarget()), 0);
    m_device.Refuse(true);
    EXPECT_EQ(m_manager.Play(sound.c_str(), NotifyTarget()), 0);
    m_device.Refuse(false);
    // The missing file and the refused output used up no id, so the next sound gets 3 and not 5.
    EXPECT_EQ(m_manager.Play(sound.c_str()), 3);
    EXPECT_EQ(m_manager.GetPlayingCount(), 3);
    // Each plays from its own ring.
    EXPECT_EQ(m_device.Output(1).Pull(10), DataBytes(0, 10));
    EXPECT_EQ(m_device.Output(0).Pull(20), DataBytes(0, 20));
    m_manager.ServiceNow();
    Deliver();
    EXPECT_TRUE(m_target.m_received.empty()) << "a refused sound never notifies";
}

TEST_F(CSoundManagerTest, HeadersWhoseNumbersDisagreeAreNotPlayed)
{
    // Each case changes one field of a layout that plays when left alone. The rates 7999 and 48001
    // lie one step outside the accepted range.
    const std::pair<const char*, std::function<void(CWaveLayout&)>> cases[] = {
        {"not PCM", [](CWaveLayout& w) { w.formatTag = 3; }},
        {"24 bits", [](CWaveLayout& w) { w.bits = 24; }},
        {"no channels", [](CWaveLayout& w) { w.channels = 0; }},
        {"3 channels", [](CWaveLayout& w) { w.channels = 3; }},
        {"7999 Hz", [](CWaveLayout& w) { w.rate = 7999; }},
        {"48001 Hz", [](CWaveLayout& w) { w.rate = 48001; }},
        {"block align too small", [](CWaveLayout& w) { w.blockAlign = 0; }},
        {"block align too large", [](CWaveLayout& w) { w.blockAlign = 3; }},
        {"average too large", [](CWaveLayout& w) { w.average = 0x7FFFFFFF; }},
        {"average too small", [](CWaveLayout& w) { w.average = 1; }},
        {"not a wave file", [](CWaveLayout& w) { w.form = "WAVX"; }},
    };
    for (const auto& [name, change] : cases)
        EXPECT_EQ(m_manager.Play(WriteSound(kSecond, change).c_str(), NotifyTarget()), 0) << name;
    // Refusal comes before an output is opened. The refused files also take no id, which is why
    // the next sound is number 1.
    EXPECT_EQ(m_device.OutputCount(), 0u);
    // The limits themselves play.
    EXPECT_EQ(m_manager.Play(WriteSound(kSecond, [](CWaveLayout& w) { w.rate = 48000; w.channels = 2; w.bits = 16; })
                                 .c_str()), 1);
    Deliver();
    EXPECT_TRUE(m_target.m_received.empty());
    EXPECT_TRUE(m_messages.m_messages.empty());
}

TEST_F(CSoundManagerTest, AFileThatFailsARefillEndsItsSoundWithAMessageShownLater)
{
    const std::string path = WriteSound(10 * kSecond);
    ASSERT_NE(m_manager.Play(path.c_str(), NotifyTarget()), 0);
    // Play has already filled the ring, so the file is cut to 44 bytes of header, the 32000 bytes
    // already read and 100 more. The two seconds pulled next make room for 16000 bytes, which the
    // file can no longer supply.
    std::filesystem::resize_file(path, 44 + 4 * kSecond + 100);
    m_device.Output(0).Pull(2 * kSecond);
    m_manager.ServiceNow();
    EXPECT_TRUE(m_messages.m_messages.empty()) << "not shown from the sound thread";
    EXPECT_EQ(m_manager.GetPlayingCount(), 0);
    Deliver();
    ASSERT_EQ(m_messages.m_messages.size(), 1u);
    EXPECT_EQ(m_messages.m_messages[0].text, "Error reading from wave file");
    EXPECT_EQ(m_messages.m_messages[0].caption, "");
    EXPECT_EQ(m_messages.m_messages[0].owner, nullptr);
    // A sound ended by a read failure still notifies its target, unlike one ended by Stop.
    EXPECT_EQ(m_target.m_received.size(), 1u);
}

TEST_F(CSoundManagerTest, SoundsLeftAtDestructionAreNotAnnounced)
{
    {
        CSoundManager manager(4, 3600);
        manager.Create();
        ASSERT_NE(manager.Play(WriteSound(kSecond).c_str(), NotifyTarget()), 0);
        // The whole ring has played but no service pass follows, so the manager is destroyed while
        // it still holds a finished, unannounced sound.
        m_device.Output(0).Pull(4 * kSecond);
    }
    Deliver();
    EXPECT_TRUE(m_target.m_received.empty());
}

TEST_F(CSoundManagerTest, TheSoundThreadWakesEachRefillPeriodByItself)
{
    CSoundManager manager(4, 1);
    manager.Create();
    ASSERT_NE(manager.Play(WriteSound(kSecond / 2).c_str(), NotifyTarget()), 0);
    // The output has now run to its end and the test never calls ServiceNow, so only the manager's
    // own thread can announce the sound.
    m_device.Output(0).Pull(4 * kSecond);
    // The deadline matters only on failure; the loop ends as soon as the notification arrives.
    const QDeadlineTimer deadline(10000);
    while (m_target.m_received.empty() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    EXPECT_EQ(m_target.m_received.size(), 1u);
    EXPECT_EQ(manager.GetPlayingCount(), 0);
}

TEST(CSoundManagerWithoutDevice, IsSilentAndShowsNothing)
{
    QtTestApplication();
    CMessageCatcher messages;
    // A factory that returns null plays the part of a machine with no sound device.
    SetSoundDeviceFactory([] { return std::unique_ptr<CSoundDevice>(); });
    QTemporaryDir folder;
    CWaveLayout layout;
    layout.dataBytes = 1000;
    const std::string path = folder.filePath("sound.wav").toStdString();
    layout.WriteTo(path);
    {
        CSoundManager manager(4, 1);
        manager.Create();
        EXPECT_FALSE(manager.HasDevice());
        EXPECT_EQ(manager.Play(path.c_str()), 0);
        EXPECT_EQ(manager.Play(path.c_str()), 0);
        EXPECT_FALSE(manager.Stop(1));
        manager.ServiceNow();
    }
    // The factory outlives the manager and this test, so it is replaced once the manager is gone;
    // otherwise later tests in the process would inherit the null device.
    SetSoundDeviceFactory({});
    EXPECT_TRUE(messages.m_messages.empty());
}
} // namespace
