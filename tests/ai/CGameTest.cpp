/*
 * Drives a CGame through its loads, scenario starts and battle reads, then checks grid sizes, side
 * control and what fog of war hides. The fixture's SetUp writes good and bad data files, and Load
 * hands their names to one game object that keeps its state between calls, so a second load shows
 * what happens to old contents. The CGameChain tests need no files: they fill a game from the
 * shared test data or start it from a header whose three file names are blank.
 */
#include "CGame.h"

#include "CParameterData.h"
#include "GameFlags.h"
#include "MapFileWriter.h"
#include "core/GameStateTestData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

// The text comes from the game's own map writer, so these tests follow the map format when it
// changes. The text is worth using only if the write succeeded, hence the check on it.
std::string MapFileText(int width, int height)
{
    CHexMap map(width, height);
    // The one cell set by hand. The load test looks for forest at this same hex to show that
    // cells, not only the size, come from the file.
    map.GetCell(1, 1).terrain = KIND_FOREST;
    std::ostringstream out;
    EXPECT_TRUE(WriteMapFile(map, out));
    return out.str();
}

// A scenario header naming the given files; side 0 to move.
std::string ScenarioText(const std::string& map, const std::string& oob, const std::string& parameters)
{
    // The names end the header one per line, in the order map, order of battle, parameters. An
    // empty argument still leaves its blank line, so the names after it keep their places.
    return "12\nFiles Test\n1985 8 1 6 0 0 1 12\n0 0 0 0\n0 0 100 100 0 0 0 0 0 0\n1 3 3 0\n0\n0 0 0\n"
           "0 0 0 0 0 0\n0 0 0 0 0 0\n0 0 0 0 0 0\n0 0 0 0 0 0\n"
        + map + "\n" + oob + "\n" + parameters + "\n";
}

// A scenario header that names no file; side 0 to move.
const char* const kBareHeader = "12\nBare\n1985 8 1 6 0 0 1 12\n0 0 0 0\n0 0 100 100 0 0 0 0 0 0\n1 3 3 0\n0\n"
                                "0 0 0\n0 0 0 0 0 0\n0 0 0 0 0 0\n0 0 0 0 0 0\n0 0 0 0 0 0\n\n\n\n";

// Every test writes its data files into a folder of its own in the working
// folder, so that tests run side by side.
class GameFilesTest : public ::testing::Test {
protected:
    // Runs before each test of the fixture, so every file named in a test exists unless its case
    // asks for a missing one.
    void SetUp() override
    {
        // The folder name is relative on purpose: the failure table below expects names that begin
        // with a slash or a backslash to be refused.
        m_folder = std::string("GameStateFiles_") + testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::create_directories(m_folder);
        WriteFile("small.map", MapFileText(6, 4));
        WriteFile("large.map", MapFileText(10, 7));
        // The bad files exist and open like the good ones, so their cases fail on what they hold
        // and not on a missing file.
        WriteFile("bad.map", "2 6 4 0\n-1\n");
        WriteFile("small.oob", SmallOobText());
        WriteFile("bad.oob", "1 3\nNowhere D 1 Lost\n");
        CParameterData parameters;
        // The mark the tests look for to show that the parameters came from small.par.
        parameters.m_dawnHour = 5;
        std::ostringstream out;
        parameters.Write(out);
        WriteFile("small.par", out.str());
        WriteFile("bad.par", "11\n");
    }

    void TearDown() override { std::filesystem::remove_all(m_folder); }

    // The stream closes when the method returns, so the file is complete before a test loads it.
    void WriteFile(const std::string& name, const std::string& text) const
    {
        // Binary mode keeps the line ends exactly as they stand in the text on every platform.
        std::ofstream out(Path(name), std::ios::binary);
        out << text;
    }

    // An empty name stays empty because it means "no file" to the load; joined to the folder it
    // would name the folder itself.
    std::string Path(const std::string& name) const { return name.empty() ? name : m_folder + "/" + name; }

    // Sets the three names straight on the game and so goes round the scenario header. Nothing is
    // reset first: whatever the last call left in m_game is still there when LoadData runs.
    bool Load(const std::string& map, const std::string& oob, const std::string& parameters)
    {
        m_game.m_mapFileName = map.c_str();
        m_game.m_obFileName = oob.c_str();
        m_game.m_parameterFileName = parameters.c_str();
        return m_game.LoadData();
    }

    std::string m_folder;
    CGame m_game;
};

// Compares every grid listed here with one size. A grid added to the game is not checked until it
// gets a term here; those kept per side need one term for each side.
bool AllGridsHaveSize(const CGameCore& game, int width, int height)
{
    // The parameter is generic because the grids hold different cell types and share only the size
    // getters.
    auto same = [&](const auto& grid) { return grid.GetWidth() == width && grid.GetHeight() == height; };
    return same(game.m_stacks) && same(game.m_turnCounters) && same(game.m_objectives) && same(game.m_spotLevels[0])
        && same(game.m_spotLevels[1]) && same(game.m_supplySources) && same(game.m_samCover)
        && same(game.m_damagedHexsides) && same(game.m_antiTankDitches) && same(game.m_fireCounts)
        && same(game.m_hexFlags) && same(game.m_deceptionUnits) && same(game.m_pontoonCountdown[0])
        && same(game.m_pontoonCountdown[1]) && same(game.m_airStrikes);
}

} // namespace

TEST_F(GameFilesTest, LoadReadsTheThreeFilesAndSizesEveryGrid)
{
    ASSERT_TRUE(Load(Path("small.map"), Path("small.oob"), Path("small.par")));
    EXPECT_EQ(m_game.m_map.GetWidth(), 6);
    EXPECT_EQ(m_game.m_map.GetHeight(), 4);
    EXPECT_EQ(m_game.GetTerrain(1, 1), KIND_FOREST);
    // Unit 22 is found only if the order of battle was read as well as the map.
    EXPECT_NE(FindUnit(m_game, 22), nullptr);
    EXPECT_EQ(m_game.m_parameters.m_dawnHour, 5);
    EXPECT_TRUE(AllGridsHaveSize(m_game, 6, 4));
}

// Leaves marks in several grids of a 6 by 4 map, loads a 10 by 7 map over it and expects every
// mark to be gone.
TEST_F(GameFilesTest, GridsFollowAMapOfAnotherSize)
{
    ASSERT_TRUE(Load(Path("small.map"), "", ""));
    // The load above named no order of battle, so the units needed here are read straight from
    // text.
    m_game.m_ob.Clear();
    std::istringstream oob(SmallOobText());
    ASSERT_TRUE(m_game.m_ob.Read(oob));
    // Hex (5, 3) is the last one of the 6 by 4 map. It and the other marked hexes also lie inside
    // the larger map, so a load that resized the grids but kept their contents would be caught
    // below.
    m_game.AddUnitToHex(PlacedUnit(m_game, 2), 5, 3);
    m_game.SetHexFlags(5, 3, HEX_TRENCH);
    m_game.m_spotLevels[1].At(0, 0) = SPOT_IDENTIFIED;
    m_game.m_objectives.At(2, 2) = CObjective{4, NATIONALITY_AMERICAN};
    // A backslash separates folders as a slash does.
    ASSERT_TRUE(Load(m_folder + "\\large.map", "", ""));
    EXPECT_TRUE(AllGridsHaveSize(m_game, 10, 7));
    // Visits all 70 hexes, those the two maps share as well as the new ones.
    for (int x = 0; x < 10; ++x) {
        for (int y = 0; y < 7; ++y) {
            EXPECT_TRUE(m_game.GetStackAt(x, y).IsEmpty());
            EXPECT_EQ(m_game.GetHexFlags(x, y), 0u);
            EXPECT_EQ(m_game.m_spotLevels[1].At(x, y), SPOT_UNSEEN);
            EXPECT_EQ(m_game.m_objectives.At(x, y), CObjective());
        }
    }
    // An empty map name keeps the map and still clears every grid.
    m_game.AddUnitToHex(PlacedUnit(m_game, 2), 9, 6);
    // The unit stands on (9, 6), the last hex of the 10 by 7 map. The size does not change this
    // time, so clearing must not depend on a change of size.
    ASSERT_TRUE(Load("", "", ""));
    EXPECT_TRUE(AllGridsHaveSize(m_game, 10, 7));
    EXPECT_TRUE(m_game.GetStackAt(9, 6).IsEmpty());
}

// Each case pairs one bad name with two good ones, so a failure can be traced to that name.
TEST_F(GameFilesTest, MissingBadOrUnsafeFilesFailTheLoad)
{
    struct Case {
        std::string map;
        std::string oob;
        std::string parameters;
    };
    const std::string map = Path("small.map");
    const std::string oob = Path("small.oob");
    const std::string parameters = Path("small.par");
    // The name with the folder, "/../" and the map leads back to the real small.map, so it fails
    // only if ".." itself is refused. The last case names a folder where a file is expected.
    const Case cases[] = {
        {Path("missing.map"), oob, parameters},
        {map, Path("missing.oob"), parameters},
        {map, oob, Path("missing.par")},
        {Path("bad.map"), oob, parameters},
        {map, Path("bad.oob"), parameters},
        {map, oob, Path("bad.par")},
        {"../" + map, oob, parameters},
        {m_folder + "/../" + map, oob, parameters},
        {map, "/etc/hostname", parameters},
        {map, oob, "\\" + m_folder + "\\small.par"},
        {m_folder, oob, parameters},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.map << " " << c.oob << " " << c.parameters);
        // A new game for each case, so nothing loaded by an earlier case can help or spoil this
        // one.
        CGame game;
        game.m_mapFileName = c.map.c_str();
        game.m_obFileName = c.oob.c_str();
        game.m_parameterFileName = c.parameters.c_str();
        EXPECT_FALSE(game.LoadData());
        // A load may fail before or after the map is replaced, so the grids are held to whatever
        // map the game has now, not to a fixed size.
        EXPECT_TRUE(AllGridsHaveSize(game, game.m_map.GetWidth(), game.m_map.GetHeight()));
    }
}

// One call must read the header, load the files it names and set the control of both sides.
TEST_F(GameFilesTest, AScenarioStartsDownTheWholeChain)
{
    const std::string text = ScenarioText(Path("small.map"), Path("small.oob"), Path("small.par"));
    const int computerRun[2] = {1, 0};
    const bool fog[2] = {false, true};
    std::istringstream in(text);
    ASSERT_TRUE(m_game.StartScenario(in, computerRun, fog, RULE_PHASED_TURNS));
    EXPECT_EQ(m_game.m_title, "Files Test");
    EXPECT_TRUE(AllGridsHaveSize(m_game, 6, 4));
    EXPECT_EQ(m_game.m_parameters.m_dawnHour, 5);
    EXPECT_TRUE(m_game.IsSideComputerRun(0));
    EXPECT_TRUE(m_game.IsSideHiddenAi(1));
    EXPECT_FALSE(m_game.IsSideHiddenAi(0));
    const std::string turn = m_game.TurnText().GetText();
    EXPECT_NE(turn.find("Movement Phase"), std::string::npos);
    EXPECT_NE(turn.find(", Normal Conditions, Day A/I Control"), std::string::npos) << turn;
    // The text follows the side to move. Side 1 has its fog flag set but is not run by the
    // computer, so the control note must go.
    m_game.m_turnRecord.m_side = 1;
    EXPECT_EQ(std::string(m_game.TurnText().GetText()).find("A/I"), std::string::npos);

    // A scenario whose map is missing fails to start.
    std::istringstream missing(ScenarioText(Path("none.map"), "", ""));
    // The header itself is good here, so the failure has to come up from the file load through
    // StartScenario.
    EXPECT_FALSE(m_game.StartScenario(missing, computerRun, fog, 0));
}

// Starts the game through its own type, then asks the questions through the base pointer. An
// operation that was not virtual, or not overridden, would give the base's answer.
TEST(CGameChain, VirtualOperationsAnswerFromTheTopLayer)
{
    std::unique_ptr<CGameCore> game = std::make_unique<CGame>();
    LoadSmallBattle(*game);
    CGame& top = static_cast<CGame&>(*game);
    const int run[2] = {1, 0};
    const bool fog[2] = {false, true};
    std::istringstream in(kBareHeader);
    ASSERT_TRUE(top.StartScenario(in, run, fog, 0));
    EXPECT_TRUE(game->IsSideHiddenAi(1));
    EXPECT_FALSE(game->IsSideHiddenAi(0));
    // Sides -1 and 2 lie outside the two that exist and must answer false.
    EXPECT_FALSE(game->IsSideHiddenAi(-1));
    EXPECT_FALSE(game->IsSideHiddenAi(2));
    const std::string turn = game->TurnText().GetText();
    // " A/I Control" is 12 characters long, so this takes the end of the text. On a text shorter
    // than that the subtraction wraps and substr throws, which also fails the test.
    EXPECT_EQ(turn.substr(turn.size() - 12), " A/I Control");
    game->m_turnRecord.m_side = 1;
    EXPECT_EQ(std::string(game->TurnText().GetText()).find("A/I"), std::string::npos);
}

// Side 1 is hidden and side 0 plays openly, so what side 0 has spotted decides how much of side 1
// shows.
TEST(CGameChain, FogOfWarHidesUnidentifiedHexes)
{
    CGame game;
    LoadSmallBattle(game);
    game.SetAIFogOfWar(1, true);
    game.AddUnitToHex(PlacedUnit(game, 21), 1, 1); // side 1, detected only
    game.AddUnitToHex(PlacedUnit(game, 22), 2, 2); // side 1, identified
    game.AddUnitToHex(PlacedUnit(game, 2), 3, 3);  // side 0, unseen
    // The index is the side that looks, not the side that holds the hex.
    game.m_spotLevels[0].At(1, 1) = SPOT_DETECTED;
    game.m_spotLevels[0].At(2, 2) = SPOT_IDENTIFIED;
    struct Case {
        int x, y;
        bool occupied;
        bool showing;
        bool visible;
    };
    // Detection alone makes a hex show units without counting as occupied; identification gives
    // both. Side 0's own unit at (3, 3) needs no spotting because its side is not hidden.
    const Case cases[] = {
        {1, 1, false, true, true},
        {2, 2, true, true, true},
        {3, 3, true, true, true},
        {4, 4, false, false, true}, // an empty hex has no holder to hide
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(game.IsHexOccupied(c.x, c.y), c.occupied);
        EXPECT_EQ(game.IsHexShowingUnits(c.x, c.y), c.showing);
        EXPECT_EQ(game.IsHexVisibleToPlayer(c.x, c.y), c.visible);
    }
    // An unseen hex of the hidden side is not visible unless a side that
    // sees it plays openly.
    game.AddUnitToHex(PlacedUnit(game, 21), 5, 5);
    EXPECT_FALSE(game.IsHexVisibleToPlayer(5, 5));
    game.m_spotLevels[1].At(5, 5) = SPOT_IDENTIFIED;
    // Side 1 now identifies the hex, but it is hidden itself, so its view does not count. Dropping
    // its fog flag makes the same hex visible.
    EXPECT_FALSE(game.IsHexVisibleToPlayer(5, 5));
    game.SetAIFogOfWar(1, false);
    EXPECT_TRUE(game.IsHexVisibleToPlayer(5, 5));
}

TEST(CGameChain, ComputerActionsShowOnlyWhereTheyAreSeen)
{
    CGame game;
    LoadSmallBattle(game);
    struct Case {
        bool fog;
        int x, y;
        bool visible;
    };
    // The hex (-1, -1) stands for an action without a place: it shows without fog and is hidden
    // with it.
    const Case cases[] = {
        {false, -1, -1, true},
        {true, -1, -1, false},
        {true, 2, 2, true},
        {true, 3, 3, false},
    };
    // Side 0 is the one put under fog below, so the levels set are those of side 1. Identified is
    // enough to see an action and detected is not, unlike for IsHexShowingUnits.
    game.m_spotLevels[1].At(2, 2) = SPOT_IDENTIFIED;
    game.m_spotLevels[1].At(3, 3) = SPOT_DETECTED;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fog << " " << c.x << "," << c.y);
        game.SetAIFogOfWar(0, c.fog);
        EXPECT_EQ(game.IsAIActionVisible(c.x, c.y), c.visible);
    }
}

TEST(CGameChain, BattleTextCarriesTheControlOfEachSide)
{
    const std::string header = std::string(kBareHeader) + "0\n";
    struct Case {
        const char* block;
        bool ok;
        int run0, run1;
        bool fog0, fog1;
    };
    // Each side has one line, the run flag and then the fog flag. The run flag keeps its value, as
    // the 2 shows, while a fog flag of 7 reads as set. Both side lines are required, but the order
    // counts after them may be absent. In the failing rows the expected flags are not used.
    const Case cases[] = {
        {"2 0\n1 7\n0\n0\n", true, 2, 1, false, true},
        {"0 0\n0 0\n", true, 0, 0, false, false},
        {"0 0\n", false, 0, 0, false, false},
        {"", false, 0, 0, false, false},
        // Order lines are dropped; the battle still loads.
        {"0 0\n1 1\n1\nan order line\n", true, 0, 1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block);
        CGame game;
        // Everything starts switched on, so a flag that the read left alone would show up, as in
        // the row that expects all four to be off.
        const int run[2] = {1, 1};
        const bool fog[2] = {true, true};
        std::istringstream start(header);
        ASSERT_TRUE(game.StartScenario(start, run, fog, 0));
        std::istringstream in(header + c.block);
        EXPECT_EQ(game.ReadBattle(in, true), c.ok);
        if (!c.ok)
            continue;
        EXPECT_EQ(game.GetComputerRunFlag(0), c.run0);
        EXPECT_EQ(game.GetComputerRunFlag(1), c.run1);
        EXPECT_EQ(game.IsSideHiddenAi(0), c.fog0);
        EXPECT_EQ(game.IsSideHiddenAi(1), c.fog1);
    }
}

TEST(CGameChain, ClearingMakesBothSidesManual)
{
    CGame game;
    const int run[2] = {1, 1};
    const bool fog[2] = {true, true};
    std::istringstream in("");
    // The empty text makes the start fail, yet the flags passed in are still set, as the next line
    // checks. That gives ClearBattle something to clear.
    EXPECT_FALSE(game.StartScenario(in, run, fog, 0));
    ASSERT_TRUE(game.IsSideComputerRun(1));
    game.ClearBattle();
    for (int side = 0; side < 2; ++side) {
        EXPECT_FALSE(game.IsSideComputerRun(side));
        EXPECT_FALSE(game.IsSideHiddenAi(side));
    }
}
