// A scenario made in the test, with its map, order of battle and parameter
// files in a folder of the run folder, started and saved through the chain.

#include "CGame.h"
#include "CObOrganization.h"
#include "CObUnit.h"
#include "CParameterData.h"
#include "MapFileWriter.h"
#include "core/ScheduleFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Writes real map, order of battle and parameter files, so each start goes through the file names
// in the header.
class ScenarioStartTest : public testing::Test {
protected:
    void SetUp() override
    {
        SetRussianSide(1);
        // The random number keeps runs that share a working folder apart.
        m_folder = "scenario-" + std::to_string(std::random_device{}());
        fs::create_directories(m_folder);
        // This stream and the parameter stream close only when SetUp returns, so the files can be
        // counted on from the test body onwards, not inside SetUp.
        std::ofstream map(m_folder + "/battle.map");
        ASSERT_TRUE(WriteMapFile(CHexMap(6, 5), map));
        std::ofstream(m_folder + "/battle.oob") << ScheduleOobText();
        std::ofstream parameters(m_folder + "/battle.pdt");
        ASSERT_TRUE(CParameterData().Write(parameters));
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // The header names the files with backslashes, as the scenarios do.
    std::string Scenario(const std::string& body) const
    {
        // The rules field holds RULE_EXPLICIT_SUPPLY so that it differs from the rules the load
        // test passes to the start; with equal values a replacement could not be seen.
        return "12\n"
               "Start Test\n"
               "1944 6 10 6 0 0 1 10\n"
               "10 20 30 40\n"
               "0 " + std::to_string(RULE_EXPLICIT_SUPPLY) + " 100 100 0 0 0 0 0 0\n"
               "1 3 3 0\n"
               "0\n"
               "0 0 0\n"
               "0 0 0 0 0 0\n0 0 0 0 0 0\n0 0 0 0 0 0\n0 0 0 0 0 0\n"
            + m_folder + "\\battle.map\n" + m_folder + "\\battle.oob\n" + m_folder + "\\battle.pdt\n" + body;
    }

    std::string m_folder;
};

// The first number of a line picks the kind of entry, and a lone 0 ends the list. The first line
// puts unit 4 on hex (5, 4). The line starting with 14 carries the header's own date, 1944 6 10,
// so its change is already due at the start.
const char* const kBody = "1 5 4 4 1 1 10 0 0 0\n"
                          "8 5 1 1 10 0 0 0\n"
                          "11 12 1 1 10 0 0 0\n"
                          "14 1 12 1944 6 10 0 0\n"
                          "15 3 1 10\n"
                          "18 6 2 1\n"
                          "0\n";

TEST_F(ScenarioStartTest, AScenarioLoadsIntoTheGameState)
{
    CGame game;
    std::istringstream in(Scenario(kBody));
    const int computerRun[2] = {0, 1};
    const bool aiFog[2] = {false, true};
    ASSERT_TRUE(game.StartScenario(in, computerRun, aiFog, RULE_PHASED_TURNS));

    EXPECT_EQ(game.m_map.GetWidth(), 6);
    EXPECT_EQ(game.m_map.GetHeight(), 5);
    EXPECT_EQ(game.GetTrail(5, 4), 0);
    // Must stop the test on failure, because the next line reads the head of the list.
    ASSERT_EQ(game.GetStackAt(5, 4).GetCount(), 1);
    EXPECT_EQ(game.GetStackAt(5, 4).GetHead()->value.m_unit->m_id, 4);
    // The chosen rules replace the file's, and the start empties the exits.
    EXPECT_EQ(game.m_optionalRules, RULE_PHASED_TURNS);
    EXPECT_TRUE(game.m_exitedUnits.IsEmpty());
    // The due availability change grounds the fighter squadron.
    EXPECT_TRUE(game.m_airUnits.GetHead()->value.HasStatus(FIXED));
    EXPECT_TRUE(game.m_airAvailabilityEvents.IsEmpty());
    // The effect of the body line "15 3 1 10": organisation 3 now stands under 10.
    EXPECT_EQ(game.m_ob.FindById(3)->m_parent->m_id, 10);
    EXPECT_EQ(game.m_scenarioAIOrders.GetCount(), 1);
    EXPECT_EQ(game.m_version, 12);
}

// Saves, reads the text into a second game and saves again. Equal texts alone would not reveal
// something missing from both, so a changed parent and a control flag are also checked directly.
TEST_F(ScenarioStartTest, ASavedBattleReadsBackToTheSameText)
{
    CGame game;
    std::istringstream in(Scenario(kBody));
    const int computerRun[2] = {1, 0};
    const bool aiFog[2] = {true, false};
    ASSERT_TRUE(game.StartScenario(in, computerRun, aiFog, 0));
    std::ostringstream saved;
    ASSERT_TRUE(game.WriteBattle(saved));

    // Gets nothing but the saved text, so the order of battle must be found through the file names
    // in it.
    CGame reloaded;
    std::istringstream again(saved.str());
    ASSERT_TRUE(reloaded.ReadBattle(again, true));
    std::ostringstream resaved;
    ASSERT_TRUE(reloaded.WriteBattle(resaved));
    EXPECT_EQ(resaved.str(), saved.str());
    EXPECT_EQ(reloaded.m_ob.FindById(3)->m_parent->m_id, 10);
    EXPECT_TRUE(reloaded.IsSideComputerRun(0));
}

} // namespace
