/*
 * Creates empty files in temporary folders, builds a CSoundCatalog from the two folder paths and
 * compares its counts for each kind of sound. The files are written before the catalog is
 * constructed, and the catalog does not change during a test.
 */
#include "CSoundCatalog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// An ASSERT here returns only from this helper, so a file that cannot be created does not stop the
// calling test.
void Touch(const QTemporaryDir& folder, const char* name)
{
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(CSoundCatalogTest, CountsUpToTheFirstMissingNumber)
{
    QTemporaryDir sounds;
    QTemporaryDir background;
    for (const char* name : {"5Weapon0.wav", "5Weapon1.wav", "5Weapon3.wav", "0Weapon0.wav", "23Weapon0.wav",
                             "7Weapon1.wav", "7Explosion0.wav", "Assault0.wav", "Assault1.wav", "Mine0.wav",
                             "Mine.wav", "Backg0.wav"})
        Touch(sounds, name);
    for (const char* name : {"Backg0.wav", "Backg1.wav", "Backg2.wav", "backg3.wav"})
        Touch(background, name);

    const CSoundCatalog catalog(sounds.path().toLocal8Bit().constData(),
                                background.path().toLocal8Bit().constData());
    EXPECT_EQ(catalog.GetWeaponCount(5), 2); // 0, 1 and 3 present
    EXPECT_EQ(catalog.GetWeaponCount(0), 1);
    EXPECT_EQ(catalog.GetWeaponCount(23), 1);
    EXPECT_EQ(catalog.GetWeaponCount(7), 0); // starts at 1; explosions do not count
    EXPECT_EQ(catalog.GetWeaponCount(1), 0);
    EXPECT_EQ(catalog.GetAssaultCount(), 2);
    // Mine0.wav is the one that counts; Mine.wav has no number and adds nothing.
    EXPECT_EQ(catalog.GetMineCount(), 1);
    EXPECT_EQ(catalog.GetBackgroundCount(), 3); // from its own folder; names are case-sensitive
}

TEST(CSoundCatalogTest, AFolderWithoutSoundsCountsNothing)
{
    QTemporaryDir empty;
    const QByteArray path = empty.path().toLocal8Bit();
    // The second path names a folder that was never created, so an empty and a missing folder must
    // both give zero.
    const CSoundCatalog catalog(path.constData(), (path + "/missing").constData());
    for (int k = 0; k < media::WEAPON_CLASS_COUNT; ++k)
        EXPECT_EQ(catalog.GetWeaponCount(k), 0) << k;
    EXPECT_EQ(catalog.GetAssaultCount(), 0);
    EXPECT_EQ(catalog.GetMineCount(), 0);
    EXPECT_EQ(catalog.GetBackgroundCount(), 0);
}
} // namespace
