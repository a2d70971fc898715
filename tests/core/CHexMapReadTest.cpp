/*
 * Feeds map text to CHexMap::Read and checks the resulting map, or that a failed read leaves the
 * one-hex default map. WholeMap builds a sound text that the tests then spoil or shorten, and
 * UsedMap supplies a target with old content. Formats 1 and 2 hold their layers in the text
 * itself; format 0 names a base file and a window onto it, so the CHexMapSubMap fixture writes
 * base files to disk before reading. Layers in the text are rows of characters, one for each hex.
 */
#include "CHexMap.h"

#include "MapText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace {

using D = CHexDirection;

// 7 x 2: the odd width is kept. (0, 0) has a river on its Up side and a
// gully on its Down side.
MapText WholeMap()
{
    MapText map;
    map.width = 7;
    map.height = 2;
    // The -1 ends the list and is not a level.
    map.levels = "0 10 20 30 40 50 60 70 80 90 100 110 120 130 140 150 -1";
    map.orientationLine = "5 42";
    // Letters count from 'a' as 1, a space is 0 and '!' is 19.
    map.terrain = {"a bcq!r", "hgfe op"};
    // Digits go on into letters, so 'a' is 10 and 'd' is 13, the highest index the level table has
    // room for.
    map.elevation = {"0123456", "789abcd"};
    // A hexside character is its set plus 32: a space is no side, '!' is Up, '(' is Down and '_'
    // is all six.
    map.hexsides = {{'v', {"!      ", "       "}}, {'g', {"(      ", "      _"}}};
    // Letters count from 'A' as 0, and '@', the character before 'A', means no letter.
    map.letters = {"AABBCCD", "@AABBCC"};
    // A label record is x, y, font, alignment, colour, and then the text up to the end of the
    // line, spaces included.
    map.labels = {"1.5 0.5 1 0 2 Alpha Town", "3.25 1.75 3 2 1 Bravo"};
    return map;
}

bool ReadText(CHexMap& map, const std::string& text)
{
    std::istringstream in(text);
    return map.Read(in);
}

std::string LabelTexts(const CHexMap& map)
{
    std::string texts;
    // The separator makes the number, order and leading spaces of the labels show in one string.
    for (const CMapLabel& label : map.GetLabels())
        texts += std::string(label.text.GetText()) + ";";
    return texts;
}

// A map with content, so a failed read shows that it left nothing behind.
CHexMap UsedMap()
{
    CHexMap map(6, 6);
    map.GetCell(2, 2).terrain = KIND_TOWN;
    CMapLabel label;
    label.text = "Old";
    map.GetLabels().Append(label);
    return map;
}

// Holds for a failed read whatever the map contained before: one blank hex, no labels, and the
// default elevation table, whose level 1 is 50.
void ExpectDiscarded(const CHexMap& map, const std::string& what)
{
    EXPECT_EQ(map.GetWidth(), 1) << what;
    EXPECT_EQ(map.GetHeight(), 1) << what;
    EXPECT_EQ(map.GetCell(0, 0), CMapCell()) << what;
    EXPECT_TRUE(map.GetLabels().IsEmpty()) << what;
    EXPECT_EQ(map.GetElevationLevel(1), 50) << what;
}

void WriteFile(const std::filesystem::path& path, const std::string& text)
{
    // Binary mode keeps the line ends as given. The temporary stream closes at the end of the
    // statement, so the file is complete before a test reads it.
    std::ofstream(path, std::ios::binary) << text;
}

} // namespace

TEST(CHexMapRead, ReadsAWholeMapKeepingAnOddWidth)
{
    // Reading into a map that has content also shows that the old label goes: the list checked
    // below holds the new ones alone.
    CHexMap map = UsedMap();
    ASSERT_TRUE(ReadText(map, WholeMap().Text()));
    EXPECT_EQ(map.GetFormat(), 2);
    ASSERT_EQ(map.GetWidth(), 7);
    ASSERT_EQ(map.GetHeight(), 2);
    // Indexed row first, as the text is laid out, while the map's getters take the column first.
    const int terrain[2][7] = {{1, 0, 2, 3, 17, 19, 18}, {8, 7, 6, 5, 0, 15, 16}};
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 7; ++x) {
            EXPECT_EQ(map.GetTerrain(x, y), terrain[y][x]) << x << "," << y;
            EXPECT_EQ(map.GetElevationIndex(x, y), 7 * y + x) << x << "," << y;
        }
    }
    // Sixteen levels: the two beyond the table are ignored.
    EXPECT_EQ(map.GetElevationLevel(13), 130);
    // Hex (6, 1) has the character 'd', index 13, which the table turns into 130.
    EXPECT_EQ(map.GetElevation(6, 1), 130);
    EXPECT_EQ(map.GetCompassOrientation(), 5);
    EXPECT_EQ(map.GetSecondHeaderValue(), 42);
    EXPECT_EQ(map.GetHexsides(0, 0, HEXSIDE_RIVER), D(D::UP));
    EXPECT_EQ(map.GetHexsides(0, 0, HEXSIDE_GULLY), D(D::DOWN));
    EXPECT_EQ(map.GetHexsides(6, 1, HEXSIDE_GULLY), D(D::ALL));
    EXPECT_EQ(map.GetHexsides(1, 0, HEXSIDE_RIVER), D());
    EXPECT_EQ(map.GetLetter(0, 0), 0);
    EXPECT_EQ(map.GetLetter(6, 0), 3);
    EXPECT_EQ(map.GetLetter(0, 1), CHexMap::NO_LETTER);

    ASSERT_EQ(LabelTexts(map), "Alpha Town;Bravo;");
    const CMapLabel& first = map.GetLabels().GetHead()->value;
    EXPECT_DOUBLE_EQ(first.x, 1.5);
    EXPECT_DOUBLE_EQ(first.y, 0.5);
    EXPECT_EQ(first.font, 1);
    EXPECT_EQ(first.alignment, 0);
    EXPECT_EQ(first.colour, 2);
    const CMapLabel& second = map.GetLabels().GetTail()->value;
    EXPECT_DOUBLE_EQ(second.y, 1.75);
    EXPECT_EQ(second.font, 3);
    EXPECT_EQ(second.alignment, 2);

    // Frost turns the river into a gully line and hides the hex's own gully.
    EXPECT_EQ(map.GetHexsidesInConditions(0, 0, HEXSIDE_GULLY, CONDITION_FROZEN), D(D::UP));
    EXPECT_EQ(map.GetHexsidesInConditions(0, 0, HEXSIDE_RIVER, CONDITION_FROZEN), D());
    EXPECT_EQ(map.GetHexsidesInConditions(0, 0, HEXSIDE_GULLY, CONDITION_SNOW), D(D::DOWN));
    EXPECT_EQ(map.GetTerrainInConditions(0, 1, CONDITION_FROZEN), KIND_FOREST); // swamp
}

TEST(CHexMapRead, FewerElevationLevelsKeepTheDefaultsOfTheRest)
{
    MapText text = WholeMap();
    text.levels = "5 6 7 -1";
    CHexMap map;
    ASSERT_TRUE(ReadText(map, text.Text()));
    // The three levels given replace the first three entries; the others keep the default of 50
    // per step, so index 3 is still 150.
    const int expected[] = {5, 6, 7, 150, 200, 250, 300, 350, 400, 450, 500, 550, 600, 650};
    for (int level = 0; level < CHexMap::ELEVATION_LEVELS; ++level)
        EXPECT_EQ(map.GetElevationLevel(level), expected[level]) << level;
}

TEST(CHexMapRead, FormatOneHasNoLettersAndLabelsEndAtTheFirstBadRecord)
{
    MapText text = WholeMap();
    text.format = 1;
    // Format 1 has no letter rows, so they are taken out of the text as well.
    text.letters.clear();
    // The third record has a word where the font number belongs. That ends the list without
    // failing the read, so the fourth is not reached. One space after the colour is dropped as the
    // separator, and the second space before "Two" stays in the text.
    text.labels = {"1 1 0 0 0 One", "2.5 0.5 2 1 1  Two spaced", "2 2 zero 0 0 Broken", "3 3 0 0 0 Never"};
    CHexMap map = UsedMap();
    ASSERT_TRUE(ReadText(map, text.Text()));
    EXPECT_EQ(map.GetFormat(), 1);
    for (int x = 0; x < 7; ++x)
        EXPECT_EQ(map.GetLetter(x, 0), CHexMap::NO_LETTER);
    EXPECT_EQ(LabelTexts(map), "One; Two spaced;");
}

TEST(CHexMapRead, ABadFileFailsAndLeavesNothingBehind)
{
    struct Case {
        const char* what;
        std::function<void(MapText&)> spoil;
    };
    // Each entry spoils one thing in a fresh text, so a failure points to one check. The
    // characters sit just past a limit: '/' comes before '0' and gives -1, a tab is below 32, and
    // '`' is 96, so 64, one more than all six sides. Unlike a label that does not parse, one that
    // parses with a font or alignment out of range fails the whole read.
    const Case cases[] = {
        {"format 3", [](MapText& m) { m.format = 3; }},
        {"width 0", [](MapText& m) { m.width = 0; }},
        {"width 1001", [](MapText& m) { m.width = 1001; }},
        {"height 0", [](MapText& m) { m.height = 0; }},
        {"height 1001", [](MapText& m) { m.height = 1001; }},
        {"levels never ended", [](MapText& m) { m.levels = "0 50 100"; }},
        {"orientation 8", [](MapText& m) { m.orientationLine = "8 0"; }},
        {"orientation -1", [](MapText& m) { m.orientationLine = "-1 0"; }},
        {"elevation 'e' is 14", [](MapText& m) { m.elevation[1][6] = 'e'; }},
        {"elevation '/' is negative", [](MapText& m) { m.elevation[0][0] = '/'; }},
        {"unknown hexside letter", [](MapText& m) { m.hexsides.push_back({'z', {"       ", "       "}}); }},
        {"hexside below blank", [](MapText& m) { m.hexsides[0].second[0][3] = '\t'; }},
        {"hexside beyond six sides", [](MapText& m) { m.hexsides[0].second[1][2] = '`'; }},
        {"label font 4", [](MapText& m) { m.labels[1] = "1 1 4 0 0 Wide"; }},
        {"label font -1", [](MapText& m) { m.labels[0] = "1 1 -1 0 0 Narrow"; }},
        {"label alignment 3", [](MapText& m) { m.labels[1] = "1 1 0 3 0 Askew"; }},
        {"checksum off by one", [](MapText& m) { m.checksumError = 1; }},
    };
    for (const Case& c : cases) {
        MapText text = WholeMap();
        c.spoil(text);
        CHexMap map = UsedMap();
        EXPECT_FALSE(ReadText(map, text.Text())) << c.what;
        ExpectDiscarded(map, c.what);
    }

    const std::string whole = WholeMap().Text();
    // The second text ends after the width, and the third just before the second elevation row.
    const std::string cuts[] = {
        "", "2 7", whole.substr(0, whole.find("789")), whole.substr(0, whole.find("x\n")),
    };
    for (const std::string& cut : cuts) {
        CHexMap map = UsedMap();
        EXPECT_FALSE(ReadText(map, cut)) << cut;
        ExpectDiscarded(map, cut);
    }
}

// Gives each test a base map in a folder of its own. The folder name is relative to the working
// folder, which matters because an absolute base name is refused.
class CHexMapSubMap : public ::testing::Test {
protected:
    // A folder per test: the tests may run side by side in the same folder.
    void SetUp() override
    {
        m_folder = std::string("submap-") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Clears what an interrupted run may have left, since TearDown would not have run then.
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder + "/sub");
        WriteFile(Name("base.map"), BaseMap().Text());
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    // The name of a file of the test's folder as a map file gives it.
    std::string Name(const std::string& file, char separator = '/') const { return m_folder + separator + file; }

    std::string m_folder;

    // 8 x 4: terrain by column ('a' + x), elevation by row, letter by column.
    static MapText BaseMap()
    {
        MapText map;
        map.width = 8;
        map.height = 4;
        map.terrain = {"abcdefgh", "abcdefgh", "abcdefgh", "abcdefgh"};
        map.elevation = {"00000000", "11111111", "22222222", "33333333"};
        map.hexsides = {
            {'v', {"        ", "        ", "     !  ", "        "}}, // river, Up side of (5, 2)
            {'u', {"        ", "        ", "      ! ", "        "}}, // dune, Up side of (6, 2)
            {'b', {"        ", "      ( ", "       !", "        "}}, // embankments: (6, 1) Down, (7, 2) Up
            {'r', {"        ", "    @   ", "        ", "        "}}, // rail, Up Left side of (4, 1)
        };
        map.letters = {"ABCDEFGH", "ABCDEFGH", "ABCDEFGH", "ABCDEFGH"};
        // One label near each of four hexes, so that a window can shift some out, cut some off and
        // keep the rest.
        map.labels = {"0.5 0.5 0 0 0 Alpha", "4.5 1.5 1 1 0 Bravo", "5.5 2.5 1 1 0 Delta", "7.5 3.5 2 2 0 Hotel"};
        return map;
    }

    // Builds a format 0 text: the base's name, then the window as x offset, y offset, width and
    // height, then label records up to the end of the text.
    static std::string SubMap(const std::string& base, const std::string& window, const std::string& labels = "")
    {
        return "0 a window\n" + base + "\n" + window + "\n" + labels;
    }
};

TEST_F(CHexMapSubMap, ComposesAWindowShiftedByAnEvenNumberOfColumns)
{
    // x offset 3 moves four columns; the width 3 rounds to 4.
    const std::string labels = "0.5 1.0 1 0 1 Charlie\n1.0 1.0 0 0 0 Able\n2 0.5 0 0 0 Zulu\n";
    // The base name uses a backslash here, and the read must find the same file as with a slash.
    CHexMap map = UsedMap();
    ASSERT_TRUE(ReadText(map, SubMap(Name("base.map", '\\'), "3 1 3 2", labels)));
    EXPECT_EQ(map.GetFormat(), 0);
    ASSERT_EQ(map.GetWidth(), 4);
    ASSERT_EQ(map.GetHeight(), 2);
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 2; ++y) {
            // Window hex (x, y) shows base hex (x + 4, y + 1). Base column 4 is 'e', terrain 5,
            // and its letter is 'E', 4.
            EXPECT_EQ(map.GetTerrain(x, y), 5 + x) << x << "," << y;
            EXPECT_EQ(map.GetElevationIndex(x, y), 1 + y) << x << "," << y;
            EXPECT_EQ(map.GetLetter(x, y), 4 + x) << x << "," << y;
        }
    }
    // Two-sided layers are mirrored onto the neighbour, taking the side from
    // its group there; embankments are one-sided and stay put.
    EXPECT_EQ(map.GetHexsides(1, 1, HEXSIDE_RIVER), D(D::UP));
    // The river on the Up side of base (5, 2) lands on (1, 1), so the hex above it gets the same
    // side as Down.
    EXPECT_EQ(map.GetHexsides(1, 0, HEXSIDE_RIVER), D(D::DOWN));
    EXPECT_EQ(map.GetHexsides(2, 1, HEXSIDE_DUNE), D(D::UP));
    EXPECT_EQ(map.GetHexsides(2, 0, HEXSIDE_DUNE), D(D::DOWN));
    // Base (6, 1) had an embankment on its Down side, but the dune mirrored from (2, 1) took that
    // side over.
    EXPECT_EQ(map.GetHexsides(2, 0, HEXSIDE_EMBANK), D());
    EXPECT_EQ(map.GetHexsides(3, 1, HEXSIDE_EMBANK), D(D::UP));
    EXPECT_EQ(map.GetHexsides(3, 0, HEXSIDE_EMBANK), D());
    EXPECT_EQ(map.GetHexsides(0, 0, HEXSIDE_RAIL), D(D::UP_LEFT)); // its neighbour is off the window

    // Base labels Alpha (shifted off) and Hotel (cut by the size) are gone;
    // the window's own labels go in by text.
    EXPECT_EQ(LabelTexts(map), "Able;Bravo;Charlie;Delta;Zulu;");
    // The labels are in text order, so Bravo comes second, after Able. Its base position (4.5,
    // 1.5) less the shift of (4, 1) gives (0.5, 0.5).
    const CMapLabel& bravo = map.GetLabels().GetHead()->next->value;
    EXPECT_DOUBLE_EQ(bravo.x, 0.5);
    EXPECT_DOUBLE_EQ(bravo.y, 0.5);
}

TEST_F(CHexMapSubMap, WindowSizesRoundAsAMapsSize)
{
    struct Case {
        const char* window;
        int width;
        int height;
    };
    // Sizes below 1 become 1, a width of 1 stays, and larger odd widths go up to the next even
    // number: 3 to 4, 999 to 1000. The last window is far larger than the 8 x 4 base and still
    // reads.
    const Case cases[] = {
        {"1 0", 1, 1}, {"0 2", 1, 2}, {"0 0", 1, 1}, {"-5 -1", 1, 1}, {"3 2", 4, 2}, {"999 1000", 1000, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        CHexMap map = UsedMap();
        ASSERT_TRUE(ReadText(map, SubMap(Name("base.map"), std::string("0 0 ") + c.window)));
        EXPECT_EQ(map.GetWidth(), c.width);
        EXPECT_EQ(map.GetHeight(), c.height);
        EXPECT_EQ(map.GetTerrain(0, 0), 1); // the base's corner hex
    }
}

TEST_F(CHexMapSubMap, SubMapsNestUpToTheDepthLimit)
{
    const auto chainName = [this](int i) { return Name("chain" + std::to_string(i) + ".map"); };
    const int limit = CHexMap::MAX_SUB_MAP_DEPTH;
    for (int i = 1; i <= limit + 1; ++i) {
        const std::string next = i == limit + 1 ? Name("base.map") : chainName(i + 1);
        // The window covers the whole base, so nothing shifts on the way up the chain and the
        // corner hex (7, 3) still has terrain 'h', 8.
        WriteFile(chainName(i), SubMap(next, "0 0 8 4"));
    }
    // chain2 .. chain9: as deep as allowed; chain1 .. chain9: one too deep.
    std::ifstream allowed(chainName(2));
    CHexMap map;
    ASSERT_TRUE(map.Read(allowed));
    EXPECT_EQ(map.GetTerrain(7, 3), 8);
    std::ifstream tooDeep(chainName(1));
    // The map still holds the chain read just before, so this also shows a good map being
    // discarded.
    EXPECT_FALSE(map.Read(tooDeep));
    ExpectDiscarded(map, "too deep");
}

TEST_F(CHexMapSubMap, BadSubMapsFailAndLeaveNothingBehind)
{
    // Loops of one file and of two: the read has to end in failure instead of following the names
    // for ever. One link uses a backslash, so the loop is also met with mixed separators.
    WriteFile(Name("self.map"), SubMap(Name("self.map"), "0 0 2 2"));
    WriteFile(Name("ping.map"), SubMap(Name("pong.map"), "0 0 2 2"));
    WriteFile(Name("pong.map"), SubMap(Name("ping.map", '\\'), "0 0 2 2"));
    MapText spoiled = BaseMap();
    // The window's own text is sound here; the error lies in the file it names and has to fail the
    // outer read too.
    spoiled.checksumError = -1;
    WriteFile(Name("spoiled.map"), spoiled.Text());
    // This names the base file that does exist, so the refusal is due to the form of the name and
    // not to a missing file. The same goes for the name with ".." in it.
    const std::string absolute = std::filesystem::absolute(Name("base.map")).string();

    struct Case {
        const char* what;
        std::string text;
    };
    // The far negative offset is the smallest 32-bit int, which cannot be negated without
    // overflow, so the range has to be checked before any arithmetic that flips its sign.
    const Case cases[] = {
        {"names itself", SubMap(Name("self.map"), "0 0 2 2")},
        {"two name each other", SubMap(Name("ping.map"), "0 0 2 2")},
        {"missing base", SubMap(Name("missing.map"), "0 0 2 2")},
        {"base outside by ..", SubMap(Name("sub/../base.map"), "0 0 2 2")},
        {"absolute base name", SubMap(absolute, "0 0 2 2")},
        {"base names a folder", SubMap(Name("sub"), "0 0 2 2")},
        {"base fails its checksum", SubMap(Name("spoiled.map"), "0 0 2 2")},
        {"no base name", SubMap("", "0 0 2 2")},
        {"width 1001", SubMap(Name("base.map"), "0 0 1001 2")},
        {"height 1001", SubMap(Name("base.map"), "0 0 2 1001")},
        {"x offset 1001", SubMap(Name("base.map"), "1001 0 2 2")},
        {"y offset far negative", SubMap(Name("base.map"), "0 -2147483648 2 2")},
        {"window cut short", SubMap(Name("base.map"), "0 0 2")},
        {"label alignment 5", SubMap(Name("base.map"), "0 0 2 2", "1 1 0 5 0 Askew\n")},
    };
    for (const Case& c : cases) {
        CHexMap map = UsedMap();
        EXPECT_FALSE(ReadText(map, c.text)) << c.what;
        ExpectDiscarded(map, c.what);
    }
    // The same window onto the proper base reads.
    CHexMap map;
    // Shows that the failures above come from what each case spoiled and not from the window "0 0
    // 2 2" or the base itself.
    EXPECT_TRUE(ReadText(map, SubMap(Name("base.map"), "0 0 2 2")));
}
