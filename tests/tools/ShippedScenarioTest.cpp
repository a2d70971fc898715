// The shipped scenario started through the game state, from the files the
// build leaves in the folder the game runs from (the tests' working folder).

#include "CGame.h"
#include "CObUnit.h"
#include "GameStartup.h"
#include "RiverBanks.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The scenario's supply units take part only under Explicit Supply; the
// weather follows "Weather.dat".
constexpr unsigned int kRules = RULE_EXPLICIT_SUPPLY | RULE_PROGRAMMED_WEATHER;
// The side numbers also serve as indexes into the per-side arrays of the tests, such as groups,
// value and sources.
constexpr int kNato = 0;
constexpr int kPact = 1;

// One unit of the scenario and where it stands: on the map, in a scheduled
// group or among the air units.
struct CScenarioUnit {
    // Points into the game's own lists. It stays good while the game lives and those lists are not
    // changed.
    const CPlacedUnit* unit;
    enum { ON_MAP, SCHEDULED, AIR } where;
    // Scheduled and air units keep -1 in both coordinates, so check where before using them as map
    // indexes.
    int x = -1;
    int y = -1;
};

// Returns null when the file does not open or the scenario does not start. SetUp turns that into a
// fatal failure before it touches the game.
std::unique_ptr<CGame> StartShippedScenario()
{
    auto game = std::make_unique<CGame>();
    std::ifstream in("Marrach.scn");
    const int computerRun[2] = {0, 0};
    const bool aiFog[2] = {false, false};
    if (!in || !game->StartScenario(in, computerRun, aiFog, kRules))
        return nullptr;
    return game;
}

// Every test gets a newly started game and one flat list of its units, gathered from the map, the
// scheduled groups and the air units. Tests about the order of battle walk that list, and tests
// about places and events read the game directly.
class ShippedScenario : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitialiseGameSettings();
        m_game = StartShippedScenario();
        ASSERT_TRUE(m_game) << "Marrach.scn starts without a read failure";
        const CGame& game = *m_game;
        for (int x = 0; x < game.m_map.GetWidth(); ++x)
            for (int y = 0; y < game.m_map.GetHeight(); ++y)
                for (const CPlacedUnit& unit : game.GetStackAt(x, y))
                    m_units.push_back({&unit, CScenarioUnit::ON_MAP, x, y});
        for (const CScheduledReinforcement& scheduled : game.m_scheduledReinforcements)
            for (const CPlacedUnit& unit : scheduled.m_group.m_units)
                m_units.push_back({&unit, CScenarioUnit::SCHEDULED});
        for (const CPlacedUnit& unit : game.m_airUnits)
            m_units.push_back({&unit, CScenarioUnit::AIR});
    }

    // The entries are copied, but their pointers still lead to the units in the game.
    std::vector<CScenarioUnit> UnitsOfSide(int side) const
    {
        std::vector<CScenarioUnit> units;
        for (const CScenarioUnit& entry : m_units)
            if (entry.unit->GetSide() == side)
                units.push_back(entry);
        return units;
    }

    // Where on the map a unit of the order of battle stands; false off it.
    bool FindOnMap(const CObNode* node, int& x, int& y) const
    {
        // Units are matched by the identity of their order-of-battle node, not by id. When nothing
        // matches, x and y keep the values the caller gave them.
        for (const CScenarioUnit& entry : m_units)
            if (entry.where == CScenarioUnit::ON_MAP && entry.unit->m_unit == node) {
                x = entry.x;
                y = entry.y;
                return true;
            }
        return false;
    }

    // Declared before m_units, so it is destroyed after the list whose entries point into it.
    std::unique_ptr<CGame> m_game;
    std::vector<CScenarioUnit> m_units;
};

TEST_F(ShippedScenario, OpensWithThePactAttackingAtDawnOverTwentyTurns)
{
    const CGame& game = *m_game;
    EXPECT_EQ(game.m_title, "The Marrach Line 18 June 1985");
    EXPECT_EQ(game.m_optionalRules, kRules) << "the supply units keep Explicit Supply on";
    EXPECT_EQ(game.m_firstSide, kPact);
    EXPECT_EQ(game.m_turnRecord.m_side, kPact);
    EXPECT_EQ(game.m_turnRecord.m_turn, 1);
    EXPECT_EQ(game.m_turnRecord.m_lastTurn, 20);
    EXPECT_EQ(game.m_turnRecord.m_date.m_hour, game.m_parameters.m_dawnHour);
    EXPECT_EQ(game.m_map.GetWidth(), 60);
    EXPECT_EQ(game.m_map.GetHeight(), 44);
    // Strictly rising, so no two of the four victory levels share a threshold.
    EXPECT_LT(game.m_victoryThresholds[0], game.m_victoryThresholds[1]);
    EXPECT_LT(game.m_victoryThresholds[1], game.m_victoryThresholds[2]);
    EXPECT_LT(game.m_victoryThresholds[2], game.m_victoryThresholds[3]);
    EXPECT_LE(game.m_visibilityMin, game.m_visibility);
    EXPECT_LE(game.m_visibility, game.m_visibilityMax);
    EXPECT_EQ(game.m_lowestGroundCondition, CONDITION_NORMAL);
    EXPECT_EQ(game.m_highestGroundCondition, CONDITION_MUD);
}

TEST_F(ShippedScenario, TheTurnsRunThroughDuskNightAndDawn)
{
    // The clock steps by the length of the turn that ends: a day turn from
    // dawn up to and including the dusk turn, a night turn otherwise.
    const CParameterData& parameters = m_game->m_parameters;
    // A copy, so the clock can be run to the end of the scenario while the game itself stays on
    // its first turn.
    CTurnRecord clock = m_game->m_turnRecord;
    int night = 0;
    int dawn = 0;
    int dusk = 0;
    int midnight = 0;
    for (int played = 0; played < clock.m_lastTurn * 2; ++played) {
        const int hour = clock.m_date.m_hour;
        // The dusk hour counts as daylight just when the dawn and dusk rule is set. Without it,
        // daylight ends before that hour.
        const bool daylight = hour >= parameters.m_dawnHour
            && (hour < parameters.m_duskHour || (hour == parameters.m_duskHour && parameters.m_hasDawnAndDusk));
        // Both sides play at the same hour, so counting on the first side's turn counts each game
        // turn once.
        if (clock.m_side == m_game->m_firstSide) {
            night += !daylight;
            dawn += hour == parameters.m_dawnHour;
            dusk += hour == parameters.m_duskHour;
            // A turn that starts less than one night turn's length after midnight is the first to
            // start on the new day.
            midnight += hour < parameters.m_nightTurnHours;
        }
        const bool going = clock.Advance(m_game->m_firstSide,
                                         daylight ? parameters.m_dayTurnHours : parameters.m_nightTurnHours,
                                         false);
        // With 20 turns there are 40 player turns. Advance must return true for played 0 to 38 and
        // false for 39, the last.
        ASSERT_EQ(going, played + 1 < clock.m_lastTurn * 2) << played;
    }
    // Turn 1 is dawn, turn 9 dusk, turns 10 and 11 night, turn 12 dawn again and turn 20 dusk,
    // which makes two of each. Of the two night turns, one starts after midnight.
    EXPECT_EQ(night, 2);
    EXPECT_EQ(dawn, 2);
    EXPECT_EQ(dusk, 2);
    EXPECT_EQ(midnight, 1) << "ground and supply change on the midnight turn";
}

TEST_F(ShippedScenario, EachSideFieldsADivisionOfTwoNationsWithEveryKindOfUnit)
{
    const struct {
        int side;
        std::set<int> nations;
    } sides[] = {
        {kNato, {NATIONALITY_AMERICAN, NATIONALITY_WEST_GERMAN}},
        {kPact, {NATIONALITY_RUSSIAN, NATIONALITY_EAST_GERMAN}},
    };
    // Each side must have all of these. Other types, such as those of aircraft, may occur as well.
    const EUnitType kinds[] = {HQ, INF, ARM, REC, ART, MOR, ROC, AT, AA, ENG, SUP};
    for (const auto& s : sides) {
        const std::vector<CScenarioUnit> units = UnitsOfSide(s.side);
        EXPECT_GE(units.size(), 30u) << s.side;
        EXPECT_LE(units.size(), 60u) << s.side;
        std::set<int> nations;
        std::set<int> types;
        int bridgeLayers = 0;
        int helicopters = 0;
        int air = 0;
        for (const CScenarioUnit& entry : units) {
            const CObUnit& unit = *entry.unit->m_unit;
            nations.insert(unit.m_nationality);
            types.insert(unit.m_type);
            // The bool results add 0 or 1, which turns the sums into counts.
            bridgeLayers += unit.IsBridgeLayer();
            helicopters += unit.m_movementClass == MOVEMENT_HELICOPTER;
            // Aircraft stay off the map, every other unit is on it or coming.
            EXPECT_EQ(unit.IsAircraft(), entry.where == CScenarioUnit::AIR) << unit.m_id;
            air += entry.where == CScenarioUnit::AIR;
            EXPECT_EQ(entry.unit->m_strength, unit.m_strength) << "full strength " << unit.m_id;
        }
        // The sets must be equal, so a unit of a third nation fails just as a missing nation does.
        EXPECT_EQ(nations, s.nations) << s.side;
        for (const EUnitType kind : kinds)
            EXPECT_TRUE(types.count(kind)) << "side " << s.side << " lacks " << GetUnitTypeToken(kind);
        EXPECT_GE(bridgeLayers, 1) << s.side;
        EXPECT_GE(helicopters, 1) << s.side;
        EXPECT_EQ(air, 4) << s.side;
    }
    // 31 NATO and 38 Pact units on the map and 4 aircraft for each side make 77, which leaves 5 in
    // the scheduled groups.
    EXPECT_EQ(m_units.size(), 82u);
}

TEST_F(ShippedScenario, NatoHoldsTheWestBankAndThePactTheEast)
{
    // Indexed by x and then y, and true for the hexes on the west bank.
    const auto west = ReachFromWestEdge(m_game->m_map, false);
    int nato = 0;
    int pact = 0;
    for (const CScenarioUnit& entry : m_units) {
        // Units off the map have to be skipped before the lookup below, because their coordinates
        // are -1.
        if (entry.where != CScenarioUnit::ON_MAP)
            continue;
        const int side = entry.unit->GetSide();
        // Comparing the two truth values checks both sides at once: a NATO unit must be on the
        // west bank and a Pact unit must not be.
        EXPECT_EQ(west[entry.x][entry.y], side == kNato) << entry.unit->m_unit->m_id;
        nato += side == kNato;
        pact += side == kPact;
    }
    EXPECT_EQ(nato, 31);
    EXPECT_EQ(pact, 38);
}

TEST_F(ShippedScenario, EveryUnitStandsAndArrivesWhereItCanMove)
{
    const CGame& game = *m_game;
    // Indexed by terrain and then by movement class. An entry that is not above 0 means the class
    // cannot enter that terrain.
    const auto& cost = game.m_parameters.m_terrainMovementCost;
    // Helicopters fly over any terrain.
    auto canEnter = [&](const CPlacedUnit& unit, int x, int y) {
        const int movementClass = unit.m_unit->m_movementClass;
        return movementClass == MOVEMENT_HELICOPTER || cost[game.m_map.GetTerrain(x, y)][movementClass] > 0;
    };
    for (const CScenarioUnit& entry : m_units)
        if (entry.where == CScenarioUnit::ON_MAP) {
            EXPECT_TRUE(canEnter(*entry.unit, entry.x, entry.y)) << entry.unit->m_unit->m_id;
        }
    // The flat list keeps no hex for scheduled units, so the groups are read from the game, where
    // the arrival hex is stored.
    for (const CScheduledReinforcement& scheduled : game.m_scheduledReinforcements)
        for (const CPlacedUnit& unit : scheduled.m_group.m_units) {
            EXPECT_TRUE(canEnter(unit, scheduled.m_group.m_x, scheduled.m_group.m_y)) << unit.m_unit->m_id;
        }
}

TEST_F(ShippedScenario, ReinforcementsReleasesAndWithdrawalsComeAsScheduled)
{
    const CGame& game = *m_game;
    int groups[2] = {};
    bool byHelicopter = false;
    bool byChance = false;
    for (const CScheduledReinforcement& scheduled : game.m_scheduledReinforcements) {
        const CReinforcementGroup& group = scheduled.m_group;
        ++groups[group.GetSide()];
        EXPECT_TRUE(game.m_map.IsOnMap(group.m_x, group.m_y));
        EXPECT_TRUE(game.m_turnRecord.m_date.IsBefore(scheduled.m_date)) << "nothing is due at the start";
        byHelicopter = byHelicopter || (group.m_arrivalFlags & ARRIVAL_HELI);
        // A chance below 100 marks a group whose arrival is not certain on its date.
        byChance = byChance || scheduled.m_chance < 100;
        // Units from the map's edge arrive on the road ready to drive; the
        // air assault lands ready to fight.
        for (const CPlacedUnit& unit : group.m_units) {
            // The comparison works both ways: units without arrival flags must be in travel mode,
            // and units with any flag must not be.
            EXPECT_EQ(unit.HasStatus(TRAVEL_MODE), group.m_arrivalFlags == 0) << unit.m_unit->m_id;
        }
    }
    EXPECT_EQ(groups[kNato], 1);
    EXPECT_EQ(groups[kPact], 3);
    EXPECT_TRUE(byHelicopter);
    EXPECT_TRUE(byChance);

    // Every release frees a unit that starts fixed on the map.
    int releases = 0;
    int whenSpotted = 0;
    for (const CReleaseEvent& release : game.m_releaseEvents) {
        int x = 0;
        int y = 0;
        // Fatal, because x and y would otherwise stay at (0, 0) and the loop below would search
        // the wrong stack.
        ASSERT_TRUE(FindOnMap(release.m_node, x, y)) << release.m_node->m_id;
        bool fixed = false;
        // The node is compared as well as the status, since another unit in the same hex may be
        // fixed too.
        for (const CPlacedUnit& unit : game.GetStackAt(x, y))
            fixed = fixed || (unit.m_unit == release.m_node && unit.HasStatus(FIXED));
        EXPECT_TRUE(fixed) << release.m_node->m_id;
        ++releases;
        whenSpotted += release.m_releaseWhenSpotted;
    }
    EXPECT_EQ(releases, 3);
    EXPECT_EQ(whenSpotted, 1);

    // Each side loses one unit on the second day.
    std::set<int> withdrawingSides;
    for (const CWithdrawalEvent& withdrawal : game.m_withdrawalEvents) {
        int x = 0;
        int y = 0;
        ASSERT_TRUE(FindOnMap(withdrawal.m_node, x, y)) << withdrawal.m_node->m_id;
        // The sides go into a set. Two sides in it and a count of two events together mean one
        // withdrawal for each side.
        withdrawingSides.insert(game.GetHexSide(x, y));
        EXPECT_EQ(withdrawal.m_date.m_day, 19);
    }
    EXPECT_EQ(withdrawingSides, (std::set<int>{kNato, kPact}));
    EXPECT_EQ(game.m_withdrawalEvents.GetCount(), 2);
    EXPECT_EQ(game.m_airAvailabilityEvents.GetCount(), 2);
    EXPECT_EQ(game.m_supplyVariations.GetCount(), 2);
    EXPECT_EQ(game.m_scenarioAIOrders.GetCount(), 5);
}

TEST_F(ShippedScenario, ObjectivesSupplySourcesAndDefencesLieWhereTheBattleIs)
{
    const CGame& game = *m_game;
    const auto west = ReachFromWestEdge(game.m_map, false);
    int objectives = 0;
    int exits = 0;
    int value[2] = {};
    int sources[2] = {};
    int fortified = 0;
    int mined = 0;
    for (int x = 0; x < game.m_map.GetWidth(); ++x)
        for (int y = 0; y < game.m_map.GetHeight(); ++y) {
            const CObjective& objective = game.m_objectives.At(x, y);
            // The sign tells the kinds apart: a positive value is an objective, a negative one an
            // exit hex, and 0 means neither.
            if (objective.m_value > 0) {
                ++objectives;
                const int owner = GetNationalitySide(objective.m_owner);
                value[owner] += objective.m_value;
                // The defenders hold what lies behind the river, and one town
                // across it; the attackers' only objective is on their bank.
                EXPECT_TRUE(owner == kNato || !west[x][y]) << x << "," << y;
            } else if (objective.m_value < 0) {
                ++exits;
                EXPECT_EQ(x, 0) << "the attackers leave by the west edge";
                EXPECT_EQ(GetNationalitySide(objective.m_owner), kPact);
            }
            const CHexSideValue& source = game.m_supplySources.At(x, y);
            // A negative side marks a hex without a supply source, so the side can serve as an
            // index from here on.
            if (source.m_side >= 0) {
                ++sources[source.m_side];
                const bool edge = x == 0 || y == 0 || x == game.m_map.GetWidth() - 1
                    || y == game.m_map.GetHeight() - 1;
                EXPECT_TRUE(edge) << x << "," << y;
                EXPECT_EQ(west[x][y], source.m_side == kNato) << "each side draws supply behind its lines";
                EXPECT_GT(source.m_value, 0);
            }
            fortified += game.TestHexFlags(x, y, HEX_FORTIFICATIONS);
            mined += game.TestHexFlags(x, y, HEX_MINES_OR_OBSTACLES);
        }
    EXPECT_EQ(objectives, 9);
    EXPECT_EQ(exits, 1);
    // Compares the sum of all objectives NATO holds at the start with the highest of the four
    // thresholds.
    EXPECT_GT(value[kNato], game.m_victoryThresholds[3]) << "taking everything wins outright";
    EXPECT_GT(value[kPact], 0);
    EXPECT_GE(sources[kNato], 3);
    EXPECT_GE(sources[kPact], 3);
    EXPECT_EQ(fortified, 5);
    EXPECT_EQ(mined, 2);
}

TEST_F(ShippedScenario, TheStartedBattleWritesAndReadsBackUnchanged)
{
    // The battle is written, read into a second game and written again. Equal texts mean that
    // reading lost or altered nothing that the writer records.
    std::ostringstream first;
    ASSERT_TRUE(m_game->WriteBattle(first));
    auto copy = std::make_unique<CGame>();
    std::istringstream in(first.str());
    ASSERT_TRUE(copy->ReadBattle(in, true));
    std::ostringstream second;
    ASSERT_TRUE(copy->WriteBattle(second));
    EXPECT_EQ(second.str(), first.str());
    // The counts are compared in the games themselves, because equal texts would not show a list
    // that the writer left out both times. The 8 air units are 4 for each side.
    EXPECT_EQ(copy->m_scheduledReinforcements.GetCount(), m_game->m_scheduledReinforcements.GetCount());
    EXPECT_EQ(copy->m_airUnits.GetCount(), 8);
}

} // namespace
