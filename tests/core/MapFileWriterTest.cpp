/*
 * Checks that WriteMapFile() produces text which CHexMap::Read() turns back into an equal map,
 * that the stored checksum covers the intended parts, and that unwritable maps are refused.
 * RichMap() builds a map full of unusual but valid values; the round trip compares it field by
 * field, and the refusal test spoils one value of it per case. The refusal cases therefore rely on
 * RichMap() itself being writable, which the round trip shows.
 */
#include "MapFileWriter.h"

#include "CHexMap.h"
#include "MapChecksum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>

namespace {

// Every terrain code, elevation index and hexside set value appears, with
// letters, odd header values and labels that are awkward to write.
CHexMap RichMap()
{
    CHexMap map(6, 5);
    int n = 0;
    for (int x = 0; x < 6; ++x) {
        for (int y = 0; y < 5; ++y, ++n) {
            CMapCell& cell = map.GetCell(x, y);
            // The 30 cells are enough for n to run through the terrain codes and the elevation
            // indices; the remainders keep each value in range.
            cell.terrain = n % TERRAIN_COUNT;
            cell.elevationIndex = n % CHexMap::ELEVATION_LEVELS;
            // Fills every third layer, with values from 0 to 63, the range of a six-side set. The
            // layers between keep their defaults, so sets stored in the wrong layer show up.
            for (int layer = 0; layer < HEXSIDE_LAYER_COUNT; layer += 3)
                cell.hexsides[layer] = (n * 7 + layer) % 64;
            // Gives letters from -31 to -3, with NO_LETTER in each seventh cell, so negative
            // letter values have to survive the file.
            map.SetLetter(x, y, n % 7 == 0 ? CHexMap::NO_LETTER : n - 32);
        }
    }
    map.GetCell(5, 4).hexsides[HEXSIDE_CLIFF] = CHexDirection::ALL;
    // The levels start -30, -13, 4 and go on in steps of 17. They include negative values but skip
    // -1, which the writer refuses.
    for (int level = 0; level < CHexMap::ELEVATION_LEVELS; ++level)
        map.SetElevationLevel(level, -30 + 17 * level);
    map.SetCompassOrientation(7);
    map.SetSecondHeaderValue(-12);
    // One third and 0.1 have no exact binary form and need enough digits to read back equal. The
    // texts try leading blanks, an empty string and quotes, which a careless reader would trim,
    // skip or cut.
    const struct {
        double x, y;
        int font, alignment, colour;
        const char* text;
    } labels[] = {
        {1.0 / 3.0, 0.1, 0, 0, 0, "Neustadt an der Aisch"},
        {5.999999, 4.5, 3, 2, 2, "  two leading blanks"},
        {-1.0, -1.0, 1, 1, 1, ""},
        {2.5, 2.5, 2, 1, 7, "Hill 214 (\"Kuppe\")"},
    };
    for (const auto& l : labels) {
        CMapLabel label;
        label.x = l.x;
        label.y = l.y;
        label.font = l.font;
        label.alignment = l.alignment;
        label.colour = l.colour;
        label.text = l.text;
        map.GetLabels().Append(label);
    }
    return map;
}

void ExpectSameMap(const CHexMap& read, const CHexMap& written)
{
    // The sizes have to agree before cells are compared, or the loops would ask the read map for
    // cells it lacks. A failed ASSERT leaves this function but not the calling test.
    ASSERT_EQ(read.GetWidth(), written.GetWidth());
    ASSERT_EQ(read.GetHeight(), written.GetHeight());
    for (int x = 0; x < written.GetWidth(); ++x) {
        for (int y = 0; y < written.GetHeight(); ++y) {
            EXPECT_EQ(read.GetCell(x, y), written.GetCell(x, y)) << x << "," << y;
            EXPECT_EQ(read.GetLetter(x, y), written.GetLetter(x, y)) << x << "," << y;
        }
    }
    for (int level = 0; level < CHexMap::ELEVATION_LEVELS; ++level)
        EXPECT_EQ(read.GetElevationLevel(level), written.GetElevationLevel(level)) << level;
    EXPECT_EQ(read.GetCompassOrientation(), written.GetCompassOrientation());
    EXPECT_EQ(read.GetSecondHeaderValue(), written.GetSecondHeaderValue());
    // The loop below steps r along with the written labels, so equal counts keep it from running
    // past the end.
    ASSERT_EQ(read.GetLabels().GetCount(), written.GetLabels().GetCount());
    auto r = read.GetLabels().begin();
    for (const CMapLabel& w : written.GetLabels()) {
        // Compared exactly, without a tolerance: the file must keep the full precision of a
        // coordinate.
        EXPECT_EQ(r->x, w.x);
        EXPECT_EQ(r->y, w.y);
        EXPECT_EQ(r->font, w.font);
        EXPECT_EQ(r->alignment, w.alignment);
        EXPECT_EQ(r->colour, w.colour);
        EXPECT_EQ(r->text, w.text);
        ++r;
    }
}

int StoredChecksum(const std::string& file)
{
    std::istringstream in(file);
    int format, width, height, checksum;
    in >> format >> width >> height >> checksum;
    return checksum;
}

} // namespace

TEST(MapFileWriter, WrittenMapReadsBackTheSame)
{
    const CHexMap written = RichMap();
    std::ostringstream out;
    ASSERT_TRUE(WriteMapFile(written, out));
    std::istringstream in(out.str());
    CHexMap read;
    ASSERT_TRUE(read.Read(in));
    EXPECT_EQ(read.GetFormat(), 2);
    ExpectSameMap(read, written);

    // Written again, the read map gives the same file.
    std::ostringstream again;
    // Catches differences that the field comparison does not look at.
    ASSERT_TRUE(WriteMapFile(read, again));
    EXPECT_EQ(again.str(), out.str());
}

TEST(MapFileWriter, ChecksumCoversSizeTextTerrainAndHexsidesOnly)
{
    CHexMap map(2, 1);
    map.GetCell(0, 0).terrain = KIND_CITY;
    map.GetCell(1, 0).hexsides[HEXSIDE_RIVER] = CHexDirection::UP | CHexDirection::DOWN;
    map.GetCell(1, 0).hexsides[HEXSIDE_CLIFF] = CHexDirection::UP_LEFT;
    // This index, the letter and the compass orientation are set to values other than zero so that
    // they would upset the sum if the checksum included them.
    map.GetCell(1, 0).elevationIndex = 9;
    map.SetLetter(0, 0, 4);
    map.SetCompassOrientation(3);
    unsigned textSum = 0;
    for (const char* c = MAP_CHECKSUM_TEXT; *c; ++c)
        textSum += static_cast<unsigned char>(*c);
    ASSERT_GT(textSum, 0u);
    // Width 2, height 1, the text, the city terrain, then 9 for the river set (UP 1 plus DOWN 8)
    // and 32 for the cliff on UP_LEFT.
    const int expected = static_cast<int>(2 + 1 + textSum + KIND_CITY + 9 + 32);

    std::ostringstream out;
    ASSERT_TRUE(WriteMapFile(map, out));
    EXPECT_EQ(StoredChecksum(out.str()), expected);
    EXPECT_EQ(ComputeMapChecksum(map), expected);

    // A changed terrain character no longer matches; a changed elevation
    // character is not covered.
    const std::string file = out.str();
    // The single terrain row is the city's q and a blank; the elevation row below holds the
    // indices 0 and 9 as characters.
    const size_t terrainRow = file.find("q \n");
    const size_t elevationRow = file.find("09\n");
    ASSERT_NE(terrainRow, std::string::npos);
    ASSERT_NE(elevationRow, std::string::npos);
    std::string terrainChanged = file;
    // The header still holds the old sum, so reading must fail on the mismatch.
    terrainChanged[terrainRow] = 'p';
    std::string elevationChanged = file;
    elevationChanged[elevationRow] = '5';
    CHexMap read;
    std::istringstream terrainIn(terrainChanged);
    EXPECT_FALSE(read.Read(terrainIn));
    std::istringstream elevationIn(elevationChanged);
    EXPECT_TRUE(read.Read(elevationIn));
    EXPECT_EQ(read.GetElevationIndex(0, 0), 5);
}

TEST(MapFileWriter, RefusesMapsTheReaderWouldRefuse)
{
    struct Case {
        const char* what;
        std::function<void(CHexMap&)> spoil;
    };
    // Many cases sit just past a limit: 20 follows the last terrain code, 14 the last elevation
    // index, and 64 needs a seventh bit in a set of six sides. Level -1 is refused although the
    // lower -13 and -30 are written. Line breaks would split a label's text over two lines of the
    // file.
    const Case cases[] = {
        {"terrain 20", [](CHexMap& m) { m.GetCell(1, 1).terrain = 20; }},
        {"terrain -1", [](CHexMap& m) { m.GetCell(1, 1).terrain = -1; }},
        {"elevation index 14", [](CHexMap& m) { m.GetCell(0, 4).elevationIndex = 14; }},
        {"hexside set 64", [](CHexMap& m) { m.GetCell(5, 0).hexsides[HEXSIDE_DIKE] = 64; }},
        {"hexside set -1", [](CHexMap& m) { m.GetCell(5, 0).hexsides[HEXSIDE_DIKE] = -1; }},
        {"orientation 8", [](CHexMap& m) { m.SetCompassOrientation(8); }},
        {"elevation level -1", [](CHexMap& m) { m.SetElevationLevel(6, -1); }},
        {"letter 62", [](CHexMap& m) { m.SetLetter(2, 2, 62); }},
        {"letter -33", [](CHexMap& m) { m.SetLetter(2, 2, -33); }},
        {"label font 4", [](CHexMap& m) { m.GetLabels().GetHead()->value.font = 4; }},
        {"label alignment -1", [](CHexMap& m) { m.GetLabels().GetTail()->value.alignment = -1; }},
        {"label line break", [](CHexMap& m) { m.GetLabels().GetHead()->value.text = "two\nlines"; }},
        {"label carriage return", [](CHexMap& m) { m.GetLabels().GetHead()->value.text = "end\r"; }},
        {"label x not a number", [](CHexMap& m) { m.GetLabels().GetHead()->value.x = std::nan(""); }},
        {"label y infinite", [](CHexMap& m) { m.GetLabels().GetTail()->value.y = INFINITY; }},
    };
    for (const Case& c : cases) {
        // A new map for each case, so that one spoiled value cannot hide behind another.
        CHexMap map = RichMap();
        c.spoil(map);
        std::ostringstream out;
        EXPECT_FALSE(WriteMapFile(map, out)) << c.what;
        // A refusal must come before the first character is written, so no partial file is left
        // behind.
        EXPECT_TRUE(out.str().empty()) << c.what;
    }
}
