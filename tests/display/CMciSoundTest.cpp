/*
 * Plays a generated wave file through a test sound device and checks that Play without a target
 * returns only after the sound has been heard in full, and that it fails on a sound never opened
 * or already closed.
 */
#include "CMciSound.h"
#include "QtTestApplication.h"
#include "TestSoundDevice.h"
#include "WaveBytes.h"

#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {
TEST(CMciSoundTest, PlayWithoutATargetReturnsWhenTheSoundHasPlayed)
{
    QtTestApplication();
    CTestSoundDeviceScope device;
    QTemporaryDir folder;
    const std::string path = folder.filePath("cover.wav").toStdString();
    CWaveLayout::EightBitMono(2000).WriteTo(path);

    CMciSound closed;
    EXPECT_FALSE(closed.IsOpen());
    EXPECT_FALSE(closed.Play(nullptr));
    closed.Stop(); // nothing to stop
    EXPECT_FALSE(closed.Open((path + ".missing").c_str()));

    CMciSound sound(path.c_str());
    ASSERT_TRUE(sound.IsOpen());
    std::vector<std::uint8_t> heard;
    QTimer listener;
    // Runs only while Play lets Qt process events. It also drains the device, so a Play that
    // blocked the event loop would leave the sound unheard.
    QObject::connect(&listener, &QTimer::timeout, [&] {
        for (std::size_t i = 0; i < device.OutputCount(); ++i) {
            const std::vector<std::uint8_t> bytes = device.Output(i).Pull(8000);
            heard.insert(heard.end(), bytes.begin(), bytes.end());
        }
    });
    listener.start(20);
    EXPECT_TRUE(sound.Play(nullptr));
    ASSERT_EQ(device.OutputCount(), 1u);
    EXPECT_EQ(heard.size(), 32000u) << "returned before the sound had played";
    EXPECT_TRUE(sound.Play(nullptr)) << "plays again";
    sound.Close();
    EXPECT_FALSE(sound.IsOpen());
    EXPECT_FALSE(sound.Play(nullptr));
}
} // namespace
