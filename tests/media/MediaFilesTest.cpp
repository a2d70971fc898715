/*
 * Checks the sounds and videos lying in the media folder, and runs the music synthesis twice to
 * compare its output. ExpectedSounds supplies names and length ranges, ReadLevels measures one
 * file through CWaveFile, and the first test holds the measurements against the limits. The tests
 * on the media folder only read, so its files must have been written beforehand; the synthesis
 * test writes to temporary folders of its own.
 */
#include "CWaveFile.h"
#include "MediaLayout.h"
#include "MediaOutput.h"
#include "Sounds.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {
// Every sound the game asks for, with the range its length must lie in.
struct CExpectedSound {
    std::string name;
    double shortest;
    double longest;
};

// Builds the list from the media constants, so raising a count there makes the first test demand
// the additional files. Effects may last 0.3 to 2.5 seconds, the victory, draw and cover sounds 1
// to 5, and the backgrounds 20 to 40.
std::vector<CExpectedSound> ExpectedSounds()
{
    using namespace media;
    std::vector<CExpectedSound> sounds;
    for (int k = 0; k < WEAPON_CLASS_COUNT; ++k)
        for (int n = 0; n < WEAPON_SOUNDS_PER_CLASS; ++n) {
            sounds.push_back({NumberedName(WEAPON_SOUND, k, n), 0.3, 2.5});
            sounds.push_back({NumberedName(EXPLOSION_SOUND, k, n), 0.3, 2.5});
        }
    for (int n = 0; n < ASSAULT_SOUNDS; ++n)
        sounds.push_back({NumberedName(ASSAULT_SOUND, n), 0.3, 2.5});
    for (int n = 0; n < MINE_SOUNDS; ++n)
        sounds.push_back({NumberedName(MINE_SOUND, n), 0.3, 2.5});
    for (const char* name : {MINE_FALLBACK_SOUND, BOMB_SOUND, CARPET_BOMB_SOUND, SAM_SOUND, INTERCEPTION_SOUND,
                             FIGHTER_SOUND, JET_FIGHTER_SOUND, BOMBER_SOUND, JET_BOMBER_SOUND, AIR_RECON_SOUND,
                             JET_AIR_RECON_SOUND, AIRBORNE_SOUND, GLIDER_SOUND, AMPHIBIOUS_SOUND, HELICOPTER_SOUND})
        sounds.push_back({name, 0.3, 2.5});
    for (const char* name : {SIDE0_VICTORY_SOUND, SIDE1_VICTORY_SOUND, DRAW_SOUND, COVER_SOUND})
        sounds.push_back({name, 1.0, 5.0});
    for (int n = 0; n < BACKGROUND_SOUNDS; ++n)
        sounds.push_back({NumberedName(BACKGROUND_SOUND, n), 20.0, 40.0});
    return sounds;
}

std::string MediaPath(const std::string& name)
{
    return std::string(media::MEDIA_FOLDER) + "/" + name;
}

// Measurements of one file; peak, rms and edge are fractions of 32768. ReadLevels raises peak and
// edge from the values it finds, so they must be zero at the start: pass a new object for each
// file.
struct CLevels {
    double seconds = 0;
    double peak = 0;  // of full scale
    // Root mean square over the samples of both channels together.
    double rms = 0;
    double edge = 0;  // the loudest of the first and last frames
};

// Reads the whole file through the game's own reader.
bool ReadLevels(const std::string& path, CLevels& levels, CWaveFormat& format)
{
    CWaveFile wave;
    if (wave.Open(path.c_str()) != 0)
        return false;
    format = wave.GetFormat();
    std::vector<std::uint8_t> bytes(wave.GetDataSize());
    std::uint32_t read = 0;
    // A short read counts as a failure. Fewer than 4 bytes is less than one stereo frame of 16
    // bits; refusing it also keeps the sample count, a divisor below, above zero.
    if (wave.Read(wave.GetDataSize(), bytes.data(), read) != 0 || read != bytes.size() || bytes.size() < 4)
        return false;
    // Two bytes a sample is taken for granted here. The format is handed back, and the test checks
    // it for 16 bits and two channels.
    const std::size_t samples = bytes.size() / 2;
    double sum = 0;
    for (std::size_t i = 0; i < samples; ++i) {
        // Low byte first; the cast brings back the sign. FF FF is 65535 before the cast and -1
        // after it, so the value is -1/32768.
        const double value = static_cast<std::int16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8) / 32768.0;
        levels.peak = std::max(levels.peak, std::abs(value));
        sum += value * value;
        // Two samples make one stereo frame, so the edge covers both channels at each end.
        if (i < 2 || i >= samples - 2)
            levels.edge = std::max(levels.edge, std::abs(value));
    }
    levels.rms = std::sqrt(sum / samples);
    // At 22050 frames of 4 bytes the rate is 88200 bytes a second, so 44100 bytes last 0.5
    // seconds.
    levels.seconds = static_cast<double>(bytes.size()) / format.averageBytesPerSecond;
    return true;
}

TEST(MediaFilesTest, EverySoundIsPcmOfTheGamesFormatBelowFullScaleAndStartsAndEndsSilent)
{
    for (const CExpectedSound& sound : ExpectedSounds()) {
        CLevels levels;
        CWaveFormat format;
        // An unreadable file ends the test here, since its levels would mean nothing; the checks
        // below let the loop go on to the next sound.
        ASSERT_TRUE(ReadLevels(MediaPath(sound.name), levels, format)) << sound.name;
        EXPECT_TRUE(format.IsPlayablePcm()) << sound.name;
        EXPECT_EQ(format.bitsPerSample, 16) << sound.name;
        EXPECT_EQ(format.channels, 2) << sound.name;
        EXPECT_EQ(format.samplesPerSecond, 22050u) << sound.name;
        EXPECT_GE(levels.seconds, sound.shortest) << sound.name;
        EXPECT_LE(levels.seconds, sound.longest) << sound.name;
        // The two peak limits form a band, from about 19661 to 24576 in sample steps, so a sound
        // made too quiet fails as well as one too loud.
        EXPECT_LT(levels.peak, 0.75) << sound.name;
        EXPECT_GT(levels.peak, 0.6) << sound.name;
        // The peak alone would accept a single spike in an otherwise empty file.
        EXPECT_GT(levels.rms, 0.01) << sound.name << " is nearly silent";
        // In sample steps the limit is just under 33.
        EXPECT_LT(levels.edge, 0.001) << sound.name << " starts or ends with a click";
    }
}

TEST(MediaFilesTest, SoundsDifferFromEachOther)
{
    // Two variants of a kind, and two kinds, must not be the same recording.
    const auto bytes = [](const std::string& name) {
        QFile file(QString::fromStdString(MediaPath(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    for (const auto& [a, b] : {std::pair{"1Weapon0.wav", "1Weapon1.wav"}, std::pair{"1Weapon0.wav", "3Weapon0.wav"},
                               std::pair{"3Weapon0.wav", "3Explosion0.wav"}, std::pair{"Backg0.wav", "Backg1.wav"},
                               std::pair{"avictory.wav", "xvictory.wav"}})
        EXPECT_NE(bytes(a), bytes(b)) << a << " and " << b;
}

TEST(MediaFilesTest, TheSynthesisIsTheSameOnEveryRun)
{
    // Separate folders keep the second run from overwriting the first.
    QTemporaryDir first;
    QTemporaryDir second;
    MediaOutput a(first.path());
    MediaOutput b(second.path());
    WriteMusic(a);
    WriteMusic(b);
    EXPECT_TRUE(a.Failures().isEmpty());
    const QStringList names = QDir(a.PathOf("")).entryList(QDir::Files);
    // The count keeps the loop below from passing on an empty folder.
    EXPECT_EQ(names.size(), 4 + media::BACKGROUND_SOUNDS);
    for (const QString& name : names) {
        QFile one(a.PathOf(name));
        QFile two(b.PathOf(name));
        ASSERT_TRUE(one.open(QIODevice::ReadOnly) && two.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_EQ(one.readAll(), two.readAll()) << name.toStdString();
    }
}

TEST(MediaFilesTest, BothVideosAreWritten)
{
    for (const char* name : {media::INTRO_VIDEO, media::NUCLEAR_VIDEO}) {
        QFile file(QString::fromStdString(MediaPath(name)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        // Twelve bytes hold the RIFF tag, a 4-byte size that isn't checked here, and the form type
        // at offset 8.
        const QByteArray head = file.read(12);
        EXPECT_EQ(head.left(4), "RIFF") << name;
        EXPECT_EQ(head.mid(8, 4), "AVI ") << name;
    }
    EXPECT_TRUE(QFile::exists("../contact-sheets/media-videos.png"));
}
} // namespace
