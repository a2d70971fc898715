/*
 * Tests when mines or chemicals in a hex attack the selected units, and what the attack does to
 * them. IsMineAttackDue answers the first question; ResolveMineAttack carries the attack out,
 * returns a report and rewrites the selection and its count in place, because destroyed units
 * leave the stack and those below move up. Positions count from 1 at the top, in the order in
 * which the tests place the units, so the order of the Place calls is part of each test.
 */
#include "rules/FireFixture.h"

#include <string>
#include <vector>

namespace {

constexpr int X = 5;
constexpr int Y = 5;

// Takes just the first count entries, since entries past the reduced count no longer belong to the
// selection.
std::vector<int> Selection(const int* positions, int count)
{
    return std::vector<int>(positions, positions + count);
}

} // namespace

// An active clearer protects travelling units but not deployed ones, and Travel Mode is what keeps
// a helicopter in the air, so the same flag can give opposite answers for different units.
TEST_F(FireTest, AMineAttackIsDueOnlyForAVulnerableUnitInMinesOrChemicals)
{
    struct Case {
        const char* name;
        unsigned int flags;
        int id;
        unsigned int status;
        bool clearerInHex;
        bool due;
    };
    const Case cases[] = {
        {"no mines", 0, RIFLES, 0, false, false},
        {"deployed in mines", HEX_MINES_1, RIFLES, 0, false, true},
        {"travelling in mines", HEX_MINES_3, RIFLES, TRAVEL_MODE, false, true},
        {"chemicals only", HEX_CHEMICALS, TANKS, 0, false, true},
        {"known obstacles only", HEX_OBSTACLES, RIFLES, 0, false, false},
        {"a mine clearer itself", HEX_MINES_2, MINE_CLEARERS, 0, false, false},
        {"travelling behind an active clearer", HEX_MINES_1, RIFLES, TRAVEL_MODE, true, false},
        {"deployed beside an active clearer", HEX_MINES_1, RIFLES, 0, true, true},
        {"a flying helicopter", HEX_MINES_1, HELICOPTERS, TRAVEL_MODE, false, false},
        {"a landed helicopter", HEX_MINES_1, HELICOPTERS, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one game, so units and flags of the previous case have to go before the
        // new ones are set.
        m_game.GetStackAt(X, Y).Clear();
        m_game.ClearHexFlags(X, Y, ~0u);
        m_game.SetHexFlags(X, Y, c.flags);
        Place(c.id, X, Y, c.status);
        // Placed after the unit under test, which therefore keeps position 1, the one selected.
        if (c.clearerInHex)
            Place(MINE_CLEARERS, X, Y, CLEARING);
        const int selection[] = {1};
        EXPECT_EQ(m_game.IsMineAttackDue(selection, 1, X, Y), c.due);
    }
}

TEST_F(FireTest, TheDueWalkStopsAtAPositionThatNamesNoUnit)
{
    m_game.SetHexFlags(X, Y, HEX_MINES_1);
    Place(MINE_CLEARERS, X, Y);
    Place(RIFLES, X, Y);
    // The stack holds two units, so 5 names none. The walk passes the clearer at 1, stops at 5 and
    // does not reach the rifles at 2; in the other selection the rifles come first and settle the
    // answer.
    const int beforeVulnerable[] = {1, 5, 2};
    const int vulnerableFirst[] = {2, 5};
    EXPECT_FALSE(m_game.IsMineAttackDue(beforeVulnerable, 3, X, Y));
    EXPECT_TRUE(m_game.IsMineAttackDue(vulnerableFirst, 2, X, Y));
}

// With HEX_MINES_1 the fire is 10 x 1 x 2 = 20, two tens, and 6 tanks remain; with HEX_MINES_2 it
// is 40, four tens, and 2 remain. Adding HEX_MINES_3 to either changes nothing, because the lower
// flag is taken first.
TEST_F(SureFireTest, TheFirstMinesFlagSetsTheMinefieldStrength)
{
    // Ten tanks meet fire of strength x minefield x 2, counted in tens.
    struct Case {
        unsigned int flags;
        int strengthLeft;
    };
    const Case cases[] = {
        {HEX_MINES_1, 6},
        {HEX_MINES_1 | HEX_MINES_3, 6},
        {HEX_MINES_2, 2},
        {HEX_MINES_2 | HEX_MINES_3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        m_game.GetStackAt(X, Y).Clear();
        m_game.ClearHexFlags(X, Y, ~0u);
        m_game.SetHexFlags(X, Y, c.flags);
        Place(TANKS, X, Y);
        // Declared anew for each case because the attack may change both the array and the count.
        int selection[] = {1};
        int count = 1;
        const CStr report = m_game.ResolveMineAttack(selection, count, X, Y);
        EXPECT_EQ(m_game.GetStackAt(X, Y).GetHead()->value.m_strength, c.strengthLeft);
        EXPECT_TRUE(std::string(report.GetText()).starts_with("Attack against units in minefield\n"));
        EXPECT_EQ(count, 1);
    }
    // Strength 6 fire takes the whole company.
    m_game.GetStackAt(X, Y).Clear();
    m_game.ClearHexFlags(X, Y, ~0u);
    m_game.SetHexFlags(X, Y, HEX_MINES_3);
    Place(TANKS, X, Y);
    int selection[] = {1};
    int count = 1;
    EXPECT_NE(std::string(m_game.ResolveMineAttack(selection, count, X, Y).GetText())
                  .find("      *** Target unit eliminated ***\n"),
              std::string::npos);
    EXPECT_TRUE(m_game.GetStackAt(X, Y).IsEmpty());
    EXPECT_EQ(count, 0);
}

TEST_F(SureFireTest, AMineClearerLetsTravellingUnitsPassAndDeployedOnesAreAttacked)
{
    m_game.SetHexFlags(X, Y, HEX_MINES_1);
    Place(MINE_CLEARERS, X, Y, CLEARING);
    Place(RIFLES, X, Y, TRAVEL_MODE);
    Place(TANKS, X, Y);
    int selection[] = {2, 3};
    int count = 2;
    SetRandomSeed(7);
    const std::string report = m_game.ResolveMineAttack(selection, count, X, Y).GetText();
    const size_t rifles = report.find("A Coy");
    const size_t tanks = report.find("B Coy");
    // A missing rifle entry gives npos, the largest size_t value, and fails here.
    ASSERT_LT(rifles, tanks);
    // The end of the rifles' own line plus one is the start of the next, so the words must follow
    // directly and cannot come from another unit's entry.
    EXPECT_EQ(report.find("      No effect\n", rifles), report.find("\n", rifles) + 1);
    EXPECT_NE(report.find("      Loss of 4 vehicles to target unit\n", tanks), std::string::npos);
    EXPECT_EQ(m_game.GetStackUnit(X, Y, 2)->m_strength, 100);
    EXPECT_EQ(m_game.GetStackUnit(X, Y, 3)->m_strength, 6);
}

// Strength 0 would multiply to a fire value of 0, which brings no fatigue, so fatigue in the
// report shows that the value was raised to 1.
TEST_F(SureFireTest, AUnitOfStrengthZeroStillDrawsWithFireValueOne)
{
    // A loss of 1 brings fatigue with most draws; fire of value 0 never.
    m_game.SetHexFlags(X, Y, HEX_MINES_1);
    int fatigued = 0;
    for (int seed = 1; seed <= 20; ++seed) {
        SetRandomSeed(seed);
        // A new unit for each seed, because the one before has left the map.
        CPlacedUnit& rifles = Place(RIFLES, X, Y);
        rifles.m_strength = 0;
        int selection[] = {1};
        int count = 1;
        const std::string report = m_game.ResolveMineAttack(selection, count, X, Y).GetText();
        if (report.find("Fire increased fatigue of target unit") != std::string::npos)
            ++fatigued;
        // Left without strength, the unit leaves the map.
        EXPECT_TRUE(m_game.GetStackAt(X, Y).IsEmpty());
        EXPECT_EQ(count, 0);
    }
    EXPECT_GT(fatigued, 10);
    // One eliminated unit for each of the 20 seeds; the list grows across the passes because they
    // share a game.
    EXPECT_EQ(m_game.m_eliminatedUnits.GetCount(), 20);
}

TEST_F(SureFireTest, UnitsThatLeaveTheStackAreDroppedAndTheRestRenumbered)
{
    // Top to bottom: a flying helicopter and a mine clearer that mines do
    // not touch, a rifle company and an engineer platoon the minefield
    // destroys, and trucks that are not selected. The chemicals then kill
    // the one-man clearer.
    m_game.SetHexFlags(X, Y, HEX_MINES_3 | HEX_CHEMICALS);
    Place(HELICOPTERS, X, Y, TRAVEL_MODE);
    Place(RIFLES, X, Y).m_strength = 5;
    Place(SUPPLY, X, Y);
    Place(ENGINEERS, X, Y).m_strength = 4;
    Place(MINE_CLEARERS, X, Y).m_strength = 1;
    // Positions 2 and 4 fall to the minefield, so 5 and 1 become 3 and 1. The chemicals then
    // remove the clearer at 3 and leave 1, the helicopter.
    int selection[] = {2, 4, 5, 1};
    int count = 4;
    SetRandomSeed(11);
    const std::string report = m_game.ResolveMineAttack(selection, count, X, Y).GetText();

    ASSERT_EQ(m_game.GetStackAt(X, Y).GetCount(), 2);
    EXPECT_EQ(m_game.GetStackUnit(X, Y, 1)->m_unit->m_id, HELICOPTERS);
    EXPECT_EQ(m_game.GetStackUnit(X, Y, 2)->m_unit->m_id, SUPPLY);
    EXPECT_EQ(Selection(selection, count), std::vector<int>{1});
    // The chemical pass names only the units the minefield left.
    const size_t chemicals = report.find("Chemical attack against units\n");
    // Has to stop the test on failure, because substr throws when given npos.
    ASSERT_NE(chemicals, std::string::npos);
    const std::string second = report.substr(chemicals);
    EXPECT_EQ(second.find("A Coy"), std::string::npos);
    EXPECT_EQ(second.find("Pioneers"), std::string::npos);
    // The survivors keep the order of the selection, in which the clearer at 5 stood before the
    // helicopter at 1.
    EXPECT_LT(second.find("Clearers"), second.find("Flight"));
    EXPECT_EQ(report.find("Trucks"), std::string::npos);
}

TEST_F(SureFireTest, TheRenumberedSelectionNamesTheSameUnits)
{
    // After the minefield leaves units 1 and 3 of four, the survivors move
    // up: the selection 4, 2 becomes 2, 1.
    m_game.SetHexFlags(X, Y, HEX_MINES_3);
    Place(RIFLES, X, Y).m_strength = 5;
    Place(MINE_CLEARERS, X, Y);
    Place(ENGINEERS, X, Y).m_strength = 4;
    Place(HELICOPTERS, X, Y, TRAVEL_MODE);
    // Each survivor moves up by the number of destroyed units above it: the helicopter goes from 4
    // to 2, the clearer from 2 to 1.
    int selection[] = {4, 1, 3, 2};
    int count = 4;
    m_game.ResolveMineAttack(selection, count, X, Y);
    // An assertion, because the lines below index the first two entries.
    ASSERT_EQ(Selection(selection, count), (std::vector<int>{2, 1}));
    EXPECT_EQ(m_game.GetStackUnit(X, Y, selection[0])->m_unit->m_id, HELICOPTERS);
    EXPECT_EQ(m_game.GetStackUnit(X, Y, selection[1])->m_unit->m_id, MINE_CLEARERS);
}
