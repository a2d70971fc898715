/*
 * Checks the one-line text form of a component definition, the files made of such lines, and the
 * passing of values between units and definitions. The plain tests work on string streams. The
 * ComponentFiles tests write into a temporary base folder, where LoadSortedComponents and
 * SaveComponents find the file by nation, and compare lists as a short "name/strength;" text.
 */
#include "CComponentDef.h"

#include "CObUnit.h"
#include "Vocabulary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// After the two tokens come the strength 560, the hard, soft and aa triples 8 3 0, 20 2 1 and 4 5
// 6, then assault 10, defense 6, speed 45 and abilities 1024. The name is the rest of the line,
// blanks included.
const char* const kLine = "INF TRK 560 8 3 0 20 2 1 4 5 6 10 6 45 1024 US M2 Bradley";

TEST(CComponentDef, ALineReadsIntoItsFieldsAndWritesBack)
{
    std::istringstream in(std::string(kLine) + "\n");
    CComponentDef def;
    ASSERT_TRUE(def.Read(in));
    EXPECT_EQ(def.m_type, INF);
    EXPECT_EQ(def.m_movementClass, MovementClassFromToken("TRK"));
    EXPECT_EQ(def.m_strength, 560);
    EXPECT_EQ(def.m_hardAttack, 8);
    EXPECT_EQ(def.m_softMinRange, 1);
    EXPECT_EQ(def.m_aaAttack, 4);
    EXPECT_EQ(def.m_aaMinRange, 6);
    // Assault before defense, unlike the order-of-battle file.
    EXPECT_EQ(def.m_assault, 10);
    EXPECT_EQ(def.m_defense, 6);
    EXPECT_EQ(def.m_speed, 45);
    EXPECT_EQ(def.m_abilities, 1024u);
    EXPECT_EQ(def.m_name, "US M2 Bradley");
    std::ostringstream out;
    ASSERT_TRUE(def.Write(out));
    EXPECT_EQ(out.str(), std::string(kLine) + "\n");
}

TEST(CComponentDef, WhatTheReaderCannotTakeIsRefused)
{
    // In turn: an unknown type, an unknown movement class, a line that stops before the abilities,
    // and a letter where a number is due.
    for (const char* line : {"XYZ TRK 1 0 1 0 0 1 0 0 1 0 0 0 0 0 Name", "INF XYZ 1 0 1 0 0 1 0 0 1 0 0 0 0 0 Name",
                             "INF TRK 1 0 1 0 0 1 0 0 1 0 0 0 0", "INF TRK 1 0 x"}) {
        std::istringstream in(line);
        CComponentDef def;
        EXPECT_FALSE(def.Read(in)) << line;
    }
    CComponentDef unknown;
    unknown.m_name = "Nothing";
    std::ostringstream out;
    EXPECT_FALSE(unknown.Write(out));
    // A refused definition must put out nothing, since half a line would spoil the file for the
    // reader.
    EXPECT_EQ(out.str(), "");

    CComponentDef twoLines;
    twoLines.m_type = INF;
    twoLines.m_movementClass = MovementClassFromToken("FT");
    // With one definition to a line, a line break in the name would read back as the start of
    // another one.
    twoLines.m_name = "One\nTwo";
    EXPECT_FALSE(twoLines.IsWritable());
    twoLines.m_name = std::string(1024, 'x').c_str();
    EXPECT_FALSE(twoLines.IsWritable());
    twoLines.m_name = "";
    EXPECT_TRUE(twoLines.IsWritable());
}

class ComponentFiles : public testing::Test {
protected:
    void SetUp() override
    {
        m_base = fs::temp_directory_path() / ("components-" + std::to_string(std::random_device{}()));
        // Only the folder of kNation is made. An output stream creates no folders, so WriteFile
        // depends on this, and nation 2 serves as the one without a file.
        fs::create_directories(m_base / GetNationalityToken(kNation));
    }
    void TearDown() override { fs::remove_all(m_base); }
    void WriteFile(const std::string& text) const
    {
        // Binary mode keeps the line ends exactly as the test gives them on every platform.
        std::ofstream(GetComponentFilePath(m_base, kNation), std::ios::binary) << text;
    }
    static std::string Names(const CComponentDefList& list)
    {
        std::string names;
        for (const CComponentDef& def : list)
            names += std::string(def.m_name.GetText()) + "/" + std::to_string(def.m_strength) + ";";
        return names;
    }
    // The strength doubles as a mark that tells definitions of the same name apart after sorting.
    static std::string Line(const std::string& name, int strength)
    {
        return "INF FT " + std::to_string(strength) + " 0 1 0 0 1 0 0 1 0 0 1 4 0 " + name;
    }

    static constexpr int kNation = 1;
    fs::path m_base;
};

TEST_F(ComponentFiles, LoadingSortsByNameAndKeepsEqualNamesInFileOrder)
{
    // Mixes plain and carriage return line ends, a blank line and a last line without an end. None
    // of these may stop the reading or leave a stray character in a name.
    WriteFile(Line("Rifles", 1) + "\n" + Line("Armor", 2) + "\r\n" + Line("Rifles", 3) + "\n\n" + Line("Zulu", 4));
    CComponentDefList list;
    EXPECT_TRUE(LoadSortedComponents(list, m_base, kNation));
    EXPECT_EQ(Names(list), "Armor/2;Rifles/1;Rifles/3;Zulu/4;");

    ASSERT_TRUE(SaveComponents(list, m_base, kNation));
    CComponentDefList again;
    EXPECT_TRUE(LoadSortedComponents(again, m_base, kNation));
    EXPECT_EQ(Names(again), Names(list));
}

TEST_F(ComponentFiles, ABadLineEndsTheReadingAndSaysSo)
{
    WriteFile(Line("Rifles", 1) + "\nXYZ FT 1\n" + Line("Armor", 2) + "\n");
    CComponentDefList list;
    EXPECT_FALSE(LoadSortedComponents(list, m_base, kNation));
    // What was read before the bad line stays in the list, while Armor behind it is lost, so a
    // false answer does not mean an empty list.
    EXPECT_EQ(Names(list), "Rifles/1;");
}

TEST_F(ComponentFiles, AMissingFileLeavesTheListAndAFailedSaveKeepsTheOldFile)
{
    CComponentDefList list;
    std::istringstream in(Line("Kept", 5));
    CComponentDef def;
    ASSERT_TRUE(def.Read(in));
    list.Append(def);
    // A missing file counts as success and does not clear the list the caller passed in.
    EXPECT_TRUE(LoadSortedComponents(list, m_base, 2));
    EXPECT_EQ(Names(list), "Kept/5;");

    WriteFile(Line("Old", 1) + "\n");
    CComponentDef bad;
    // The writable "Kept" stands in front of this one, so the save meets the bad definition only
    // after a good one and must still leave the old file whole.
    list.Append(bad);
    EXPECT_FALSE(SaveComponents(list, m_base, kNation));
    CComponentDefList old;
    EXPECT_TRUE(LoadSortedComponents(old, m_base, kNation));
    EXPECT_EQ(Names(old), "Old/1;");
}

TEST(CComponentDef, ValuesPassBetweenUnitsAndDefinitions)
{
    CObUnit unit(ENationality(0), ECHELON_COMPANY, nullptr);
    unit.m_type = ARM;
    unit.m_movementClass = EMovementClass(MovementClassFromToken("TRK"));
    unit.m_strength = 14;
    unit.m_quality = QUALITY_A;
    unit.m_hardAttack = 20;
    unit.m_assault = 8;
    unit.m_defense = 12;
    unit.m_speed = 45;
    unit.m_abilities = 1024;
    CComponentDef def;
    def.TakeValuesFrom(unit);
    // Strength and quality belong to the single unit: the 14 is not taken over, and the receiving
    // unit below keeps its own 3 and its default quality.
    EXPECT_EQ(def.m_strength, 0);
    CObUnit other(ENationality(0), ECHELON_COMPANY, nullptr);
    other.m_strength = 3;
    def.GiveValuesTo(other);
    EXPECT_EQ(other.m_type, ARM);
    EXPECT_EQ(other.m_hardAttack, 20);
    EXPECT_EQ(other.m_assault, 8);
    EXPECT_EQ(other.m_defense, 12);
    EXPECT_EQ(other.m_abilities, 1024u);
    EXPECT_EQ(other.m_strength, 3);
    EXPECT_EQ(other.m_quality, DEFAULT_QUALITY);
}

} // namespace
