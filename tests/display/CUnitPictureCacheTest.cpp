/*
 * Checks how a unit's component name leads to a picture file and how units share the loaded
 * pictures. A name is made fit for a file and then shortened step by step until the folder of the
 * unit's nation has a match; the cache keeps the picture under a key of nation and name. Most
 * cache tests write tiny pictures into a temporary folder that they make the current one, because
 * the picture paths are relative. The last test runs on the shipped scenario instead and makes no
 * such folder.
 */
#include "CBitmapSurface.h"
#include "CDibFile.h"
#include "CGame.h"
#include "CObUnit.h"
#include "CUnitPictureCache.h"
#include "GameStartup.h"
#include "MessageCatcher.h"
#include "QtTestApplication.h"
#include "ShippedScenario.h"
#include "UnitPictureFile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

// Runs a test in a folder of its own, with the given unit pictures in it.
class CPictureFolder {
public:
    // Members are initialised before the body runs, so m_previous holds the folder from before the
    // change.
    CPictureFolder() : m_previous(std::filesystem::current_path())
    {
        std::filesystem::current_path(m_folder.path().toStdString());
    }
    // The destructor body runs before the members are destroyed, so the process has left the
    // temporary folder by the time QTemporaryDir removes it.
    ~CPictureFolder() { std::filesystem::current_path(m_previous); }

    // A 4 x 2 picture whose first pixel is magenta.
    static bool AddPicture(const std::string& path)
    {
        // The path is relative: without a living CPictureFolder the picture would land in the
        // folder the tests run in.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        CDibFile dib(4, 2, 0);
        std::memset(dib.GetBits(), 0x40, dib.GetImageSize());
        // Rows are bottom-up: the top row's first pixel is the second row.
        std::uint8_t* top = dib.GetBits() + dib.GetStride();
        // Red and blue are both 255, so it makes no difference here which of them the row stores
        // first.
        top[0] = 255;
        top[1] = 0;
        top[2] = 255;
        // Written under a short name first: the writer's temporary name adds to the length.
        const std::filesystem::path written = std::filesystem::path(path).parent_path() / "new.bmp";
        if (!dib.WriteFile(written.c_str()))
            return false;
        std::filesystem::rename(written, path);
        return true;
    }

private:
    QTemporaryDir m_folder;
    std::filesystem::path m_previous;
};

class UnitPictureCacheTest : public ::testing::Test {
protected:
    CObUnit* MakeUnit(ENationality nationality, const char* component)
    {
        // The fixture owns the units. Each has an allocation of its own, so the pointers handed
        // out stay valid when the vector grows.
        m_units.push_back(std::make_unique<CObUnit>(nationality, ECHELON_COMPANY, nullptr));
        m_units.back()->m_component = component;
        return m_units.back().get();
    }

    // Declared first, so the application exists before the other members and outlives them.
    CWithQtApplication m_application;
    CMessageCatcher m_messages;
    std::vector<std::unique_ptr<CObUnit>> m_units;
};

TEST(UnitPictureFileTest, SubstitutesCharactersFilesCannotHold)
{
    const struct {
        const char* component;
        const char* file;
    } cases[] = {
        {"M1A1", "M1A1"},
        {"6\" Howitzer", "6in Howitzer"},
        {"Pak '40", "Pak 1940"},
        {"Pak 'A'", "Pak 'A'"},
        {"Pak'40", "Pak1940"},
        {"Flak*38", "Flak+38"},
        {"BMP-1/2", "BMP-1-2"},
        {"end'", "end'"},
    };
    // An apostrophe turns into 19 only before a digit. Quotes round a letter stay, and so does one
    // at the very end, where no next character can decide.
    for (const auto& c : cases)
        EXPECT_EQ(UnitPictureFileName(c.component), c.file) << c.component;
}

TEST(UnitPictureFileTest, ShortensOneStepAtATime)
{
    const struct {
        const char* before;
        const char* after; // null: no step applies
    } cases[] = {
        {"US M1A1 (3).bmp", "M1A1 (3).bmp"},
        {"M1A1 (3).bmp", "M1A1.bmp"},
        {"M1A1.bmp", nullptr},
        {"Tank US M1.bmp", nullptr}, // a nation prefix counts only at the start
        {"1944 Sherman.bmp", "Sherman.bmp"},
        {"Sherman 1944 Mk.bmp", "Sherman Mk.bmp"},
        {"Pak (a).bmp", "Pak.bmp"},
        {"Pak (3a).bmp", "Pak.bmp"},
        {"Rifle Co.bmp", "Rifle.bmp"},
        {"Rifle Co Para.bmp", "Rifle Para.bmp"},
        {"Rifle Coy.bmp", nullptr},
        {"Mortar Plt - AB.bmp", "Mortar - AB.bmp"},
        {"Mortar - AB.bmp", "Mortar.bmp"},
        {"Mortar - C.bmp", "Mortar.bmp"},
        {"Mortar - c.bmp", nullptr},
        {"GE 1943 Tiger (3) Co - AB.bmp", "1943 Tiger (3) Co - AB.bmp"},
    };
    // Each call takes off one part and reports whether it did: "US M1A1 (3).bmp" reaches
    // "M1A1.bmp" in two calls, and a third returns false. The last case fixes what goes first when
    // several parts could go: the nation, with year, bracket and endings left for later calls.
    for (const auto& c : cases) {
        std::string name = c.before;
        EXPECT_EQ(ShortenUnitPictureName(name), c.after != nullptr) << c.before;
        if (c.after) {
            EXPECT_EQ(name, c.after) << c.before;
        }
    }
}

TEST(UnitPictureFileTest, BucketIsTheXorOfTheFirst256BytesAsLittleEndianWords)
{
    EXPECT_EQ(CUnitPictureCache::GetBucket(""), 0);
    EXPECT_EQ(CUnitPictureCache::GetBucket("AB"), (0x42 * 256 + 0x41) % CUnitPictureCache::BUCKET_COUNT);
    // The two equal words cancel out.
    EXPECT_EQ(CUnitPictureCache::GetBucket("ABAB"), 0);
    // An odd last byte counts as a word whose high byte is 0.
    EXPECT_EQ(CUnitPictureCache::GetBucket("A"), 0x41);
    // Bytes past the 256th do not count.
    const std::string head(256, 'x');
    EXPECT_EQ(CUnitPictureCache::GetBucket(head + "tail"), CUnitPictureCache::GetBucket(head));
}

TEST_F(UnitPictureCacheTest, AnEmptyCacheAnswersNone)
{
    CUnitPictureCache cache;
    EXPECT_EQ(cache.Find(MakeUnit(NATIONALITY_AMERICAN, "M1A1")), nullptr);
    EXPECT_EQ(cache.Find(nullptr), nullptr);
    EXPECT_EQ(cache.GetPictureCount(), 0);
}

TEST_F(UnitPictureCacheTest, UnitsOfOneKindShareOnePictureKeyedOnItsFirstPixel)
{
    CPictureFolder folder;
    ASSERT_TRUE(CPictureFolder::AddPicture("American/Units/M1A1.bmp"));
    ASSERT_TRUE(CPictureFolder::AddPicture("West-German/Units/M1A1.bmp"));
    CUnitPictureCache cache;
    CObUnit* first = MakeUnit(NATIONALITY_AMERICAN, "M1A1");
    CObUnit* second = MakeUnit(NATIONALITY_AMERICAN, "M1A1");
    CObUnit* german = MakeUnit(NATIONALITY_WEST_GERMAN, "M1A1");
    cache.Add(first);
    cache.Add(second);
    cache.Add(german);
    // Asserted first because two missing pictures, both null, would pass the comparison below.
    ASSERT_NE(cache.Find(first), nullptr);
    EXPECT_EQ(cache.Find(first), cache.Find(second));
    EXPECT_NE(cache.Find(german), cache.Find(first));
    // Three units, two pictures: the nation is part of the key, so the same component in another
    // nation loads its own file.
    EXPECT_EQ(cache.GetPictureCount(), 2);
    EXPECT_TRUE(cache.Find(first)->IsColourKeyed());
    EXPECT_EQ(cache.Find(first)->GetWidth(), 4);
    cache.Clear();
    EXPECT_EQ(cache.Find(first), nullptr);
    EXPECT_TRUE(m_messages.m_messages.empty());
}

TEST_F(UnitPictureCacheTest, FindsThePictureOfAShortenedOrSubstitutedName)
{
    CPictureFolder folder;
    ASSERT_TRUE(CPictureFolder::AddPicture("American/Units/M1A1.bmp"));
    ASSERT_TRUE(CPictureFolder::AddPicture("American/Units/BMP-1-2.bmp"));
    CUnitPictureCache cache;
    // Three file names are tried for this one: "US M1A1 (3)", "M1A1 (3)" and "M1A1", the last of
    // which exists.
    CObUnit* shortened = MakeUnit(NATIONALITY_AMERICAN, "US M1A1 (3)");
    CObUnit* slashed = MakeUnit(NATIONALITY_AMERICAN, "BMP-1/2");
    CObUnit* missing = MakeUnit(NATIONALITY_AMERICAN, "US M60");
    CObUnit* elsewhere = MakeUnit(NATIONALITY_BRITISH, "M1A1");
    for (CObUnit* unit : {shortened, slashed, missing, elsewhere})
        cache.Add(unit);
    EXPECT_NE(cache.Find(shortened), nullptr);
    EXPECT_NE(cache.Find(slashed), nullptr);
    EXPECT_EQ(cache.Find(missing), nullptr);
    // The file exists for the Americans only, and another nation's folder does not stand in.
    EXPECT_EQ(cache.Find(elsewhere), nullptr);
    EXPECT_EQ(FindUnitPictureFile(NATIONALITY_AMERICAN, "US M1A1 (3)"), "American/Units/M1A1.bmp");
    EXPECT_TRUE(m_messages.m_messages.empty());
}

TEST_F(UnitPictureCacheTest, KeysLongerThanTheHashedBytesStayApart)
{
    // "Republican-Guard/" and 239 letters: the names differ just past the hashed bytes of the key.
    CPictureFolder folder;
    const std::string head(239, 'a');
    ASSERT_TRUE(CPictureFolder::AddPicture("Republican-Guard/Units/" + head + "1.bmp"));
    ASSERT_TRUE(CPictureFolder::AddPicture("Republican-Guard/Units/" + head + "2.bmp"));
    CUnitPictureCache cache;
    CObUnit* one = MakeUnit(NATIONALITY_REPUBLICAN_GUARD, (head + "1").c_str());
    CObUnit* two = MakeUnit(NATIONALITY_REPUBLICAN_GUARD, (head + "2").c_str());
    // The nation and slash take 17 characters and the name 240, which makes 257: the digit that
    // differs is the only byte past the hashed 256.
    ASSERT_GT(CUnitPictureCache::MakeKey(*one).size(), 256u);
    EXPECT_EQ(CUnitPictureCache::GetBucket(CUnitPictureCache::MakeKey(*one)),
              CUnitPictureCache::GetBucket(CUnitPictureCache::MakeKey(*two)));
    cache.Add(one);
    // Both keys lie in one bucket, so a lookup that did not compare the whole key would return the
    // first unit's picture here.
    EXPECT_EQ(cache.Find(two), nullptr);
    cache.Add(two);
    EXPECT_EQ(cache.GetPictureCount(), 2);
    ASSERT_NE(cache.Find(two), nullptr);
    EXPECT_NE(cache.Find(one), cache.Find(two));
}

TEST_F(UnitPictureCacheTest, RebuildHoldsAPictureForEveryUnitOfTheShippedScenario)
{
    CGame game;
    ASSERT_TRUE(StartShippedScenario(game));
    CUnitPictureCache cache;
    cache.Rebuild(game);
    int placed = 0;
    for (int x = 0; x < game.m_map.GetWidth(); ++x)
        for (int y = 0; y < game.m_map.GetHeight(); ++y)
            for (const CPlacedUnit& unit : game.GetStackAt(x, y)) {
                EXPECT_NE(cache.Find(unit.m_unit), nullptr) << unit.m_unit->m_component.GetText();
                ++placed;
            }
    // Reinforcements still to come are not on the map, so the loop above misses them, yet Rebuild
    // has to load their pictures too.
    for (const CScheduledReinforcement& scheduled : game.m_scheduledReinforcements)
        for (const CPlacedUnit& unit : scheduled.m_group.m_units)
            EXPECT_NE(cache.Find(unit.m_unit), nullptr) << unit.m_unit->m_component.GetText();
    // With no units on the map the checks in the loop would pass without having run.
    EXPECT_GT(placed, 0);
    EXPECT_LT(cache.GetPictureCount(), placed); // kinds are shared
    EXPECT_TRUE(m_messages.m_messages.empty());
}

} // namespace
