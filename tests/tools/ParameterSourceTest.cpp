/*
 * Runs the shipped parameter text, changed in one place at most cases need, through
 * ReadParameterSource and checks the fields it fills or the error it gives. ShippedSource() loads
 * the text, WithLine() swaps or drops one line of it, and Read() parses the result under the name
 * parameters.txt. The lines to replace are matched to the space and the expected values are those
 * of the shipped file, so an edit to that file may call for one here.
 */
#include "ParameterSource.h"

#include "CParameterData.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// The shipped source is complete, so it serves as the base of every case.
std::string ShippedSource()
{
    // The folder is a string macro that has to be defined when this is compiled. A file that
    // cannot be opened yields no text here; the checks for an empty text in the tests then catch
    // it.
    std::ifstream in(std::string(BRACKENRIDGE_DATA_SOURCES) + "/parameters.txt");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped source with one line replaced ("" drops it).
std::string WithLine(const std::string& line, const std::string& replacement)
{
    std::string text = ShippedSource();
    // The line break is part of the search, so "Bocage       6" cannot match a row that goes on
    // with more digits or columns. The start of the line is not tied down, and the first match is
    // taken.
    const auto at = text.find(line + "\n");
    if (at == std::string::npos)
        return "";
    // The extra 1 takes the line break along with the line, so a dropped line leaves no blank one
    // behind.
    text.replace(at, line.size() + 1, replacement.empty() ? "" : replacement + "\n");
    return text;
}

bool Read(const std::string& text, CParameterData& data, std::string& error)
{
    std::istringstream in(text);
    return ReadParameterSource(in, "parameters.txt", data, error);
}

TEST(ParameterSource, NamedValuesAndTableCellsLandInTheirFields)
{
    // Two different numbers replace the equal pair 4 4, so a reader that swapped the two entries
    // would be caught. The single spaces also show that the column widths of the file do not
    // matter.
    std::string text = WithLine("rail capacity                  4 4", "rail capacity 3 7");
    ASSERT_FALSE(text.empty());
    CParameterData data;
    std::string error;
    ASSERT_TRUE(Read(text, data, error)) << error;

    EXPECT_EQ(data.m_railCapacity[0], 3);
    EXPECT_EQ(data.m_railCapacity[1], 7);
    EXPECT_EQ(data.m_dawnHour, 5);
    EXPECT_EQ(data.m_duskHour, 21);
    EXPECT_TRUE(data.m_hasDawnAndDusk);
    EXPECT_EQ(data.m_nightTurnHours, 3);
    EXPECT_EQ(data.m_fireLow, 20);
    EXPECT_EQ(data.m_fireHigh, 80);
    EXPECT_EQ(data.m_lightBridgeStrength, 8);
    EXPECT_EQ(data.m_heavyBridgeStrength, 16);
    EXPECT_EQ(data.m_airLimitation[1], 25);
    EXPECT_EQ(data.m_breakdown[1], 1);
    // Rows by name, columns by movement class token.
    EXPECT_EQ(data.m_terrainMovementCost[KIND_FOREST][MOVEMENT_TRACKED], 75);
    EXPECT_EQ(data.m_terrainMovementCost[KIND_WATER][MOVEMENT_NAVAL], 6);
    EXPECT_EQ(data.m_hexsideMovementCost[HEXSIDE_GULLY][MOVEMENT_MOTORIZED], -1);
    EXPECT_EQ(data.m_hexsideMovementCost[HEXSIDE_PRIMARY][MOVEMENT_FOOT], 4);
    EXPECT_EQ(data.m_movementModifier[CONDITION_MUD][MOVEMENT_MOTORIZED], 250);
    EXPECT_EQ(data.m_terrainElevation[KIND_CITY], 25);
    EXPECT_EQ(data.m_terrainCombatModifier[KIND_TOWN], -35);
    EXPECT_EQ(data.m_hexsideCombatModifier[HEXSIDE_RIVER], -20);
    // The file has no Helicopter column; it keeps its default.
    EXPECT_EQ(data.m_movementModifier[CONDITION_MUD][MOVEMENT_HELICOPTER], 100);
    EXPECT_EQ(data.m_terrainMovementCost[KIND_CLEAR][MOVEMENT_HELICOPTER], 0);
}

TEST(ParameterSource, EveryFaultNamesItsLine)
{
    // Most cases change one line of a good text. Putting "Broken 5" in place of the Bocage row
    // both repeats a row and loses one, and the repeat is what must be reported. The last case
    // cuts the text before its last table and adds one that is never closed.
    const struct {
        const char* what;
        std::string text;
        const char* message; // part of the message
    } cases[] = {
        {"unknown value", WithLine("foot speed                     4", "foot pace 4"),
         "unknown value \"foot pace\""},
        {"missing value", WithLine("foot speed                     4", ""),
         "the value \"foot speed\" is missing"},
        {"too few numbers", WithLine("rail capacity                  4 4", "rail capacity 4"),
         "takes 2 number(s)"},
        {"too many numbers", WithLine("range effect                   2", "range effect 2 3"),
         "takes 1 number(s)"},
        {"not a number", WithLine("rail capacity                  4 4", "rail capacity 4 x"),
         "\"x\" is not a whole number"},
        {"given twice", ShippedSource() + "foot speed 5\n", "\"foot speed\" is given twice"},
        {"unknown table", WithLine("table terrain elevation", "table terrain heights"),
         "unknown table \"terrain heights\""},
        {"wrong header",
         WithLine("          FT  SKI   BI  MNT   MC  MOT   AC   PM   HT  TRK   RL  AIR  NAV",
                  "FT SKI BI MNT MC MOT AC PM HT TRK RL NAV AIR"),
         "the header must read"},
        {"missing row", WithLine("Frozen   110  100  125  110  125  120  110  120  100  100  100  100  100", ""),
         "has no row Frozen"},
        {"unknown row", WithLine("Bocage       6", "Hedgerow     6"), "\"Hedgerow\" names no row"},
        {"short row", WithLine("Bocage       6", "Bocage"), "row Bocage takes 1 number(s)"},
        {"row twice", WithLine("Bocage       6", "Broken 5"), "row Broken is given twice"},
        {"bad cell", WithLine("Bocage       6", "Bocage six"), "\"six\" is not a whole number"},
        {"table twice", ShippedSource() + "table terrain elevation\nend\n",
         "the table \"terrain elevation\" is given twice"},
        {"no end", ShippedSource().substr(0, ShippedSource().rfind("table "))
                       + "table hexside combat modifier\nTrail 0\n",
         "has no \"end\""},
    };
    for (const auto& c : cases) {
        // Without this stop a line that no longer matches would hand the reader an empty text, and
        // the failure would seem to lie in the reader instead of in the changed file.
        ASSERT_FALSE(c.text.empty()) << c.what << ": the shipped line to replace is gone";
        CParameterData data;
        std::string error;
        EXPECT_FALSE(Read(c.text, data, error)) << c.what;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
        // The error has to begin with the name that Read() passes in.
        EXPECT_EQ(error.rfind("parameters.txt:", 0), 0u) << c.what << ": " << error;
    }
}

} // namespace
