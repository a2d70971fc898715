/*
 * Plays scheduled events against a small game: recognising corps, finding a strategy decision that
 * is due, applying it so that reinforcements arrive, and changing supply levels. The fixture loads
 * an order of battle and a map and sets the current date, which the tests use as "now". Applying a
 * decision moves data along a chain: its option's groups join the schedule, and the due ones go on
 * to the available reinforcements. Chances of 0 and 100 are used there to make the outcome
 * certain.
 */
#include "CGameUndo.h"
#include "CObOrganization.h"
#include "CObUnit.h"
#include "ScheduleFixture.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

class GameSchedulesTest : public testing::Test {
protected:
    void SetUp() override
    {
        SetRussianSide(1);
        ReadScheduleOob(m_game.m_ob);
        m_game.m_map = CHexMap(4, 3);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a game
        // without its data.
        ASSERT_TRUE(m_game.LoadData());
        m_game.m_turnRecord.m_date = CGameDate{1944, 6, 10, 6};
    }

    // A top-level organisation, with an HQ unit when asked.
    CObOrganization* AddFormation(ENationality nationality, EEchelon echelon, bool withHq)
    {
        auto* formation = new CObOrganization(nationality, echelon, nullptr);
        m_game.m_ob.m_nodes.Append(formation);
        // The HQ child is all that separates the rows "corps" and "corps without HQ" below.
        if (withHq) {
            auto* hq = new CObUnit(nationality, echelon, formation);
            hq->m_type = HQ;
            formation->m_children.Append(hq);
        }
        return formation;
    }

    // Comparing ids instead of pointers checks the order as well and gives readable failures.
    static std::vector<int> Ids(const CObNodeRefs& nodes)
    {
        std::vector<int> ids;
        for (const CObNode* node : nodes)
            ids.push_back(node->m_id);
        return ids;
    }

    // Builds a group of one unit, so the unit's id is enough to recognise the group later. The
    // lookup is used unchecked: unitId must name a unit of the loaded order of battle, not an
    // organisation.
    CScheduledReinforcement Group(int unitId, CGameDate date, int chance)
    {
        CScheduledReinforcement scheduled;
        scheduled.m_date = date;
        scheduled.m_chance = chance;
        scheduled.m_group.m_units.Append(CPlacedUnit::FromUnit(m_game.m_ob.FindById(unitId)->AsUnit()));
        return scheduled;
    }

    CGameUndo m_game;
};

TEST_F(GameSchedulesTest, CorpsLevelDependsOnNationalityAndYear)
{
    // The echelon that counts as a corps varies: a corps for the Americans, a division for the
    // Israelis, and for the Russians a corps up to 1941 but an army from 1942. The Guards army
    // follows the same change of year. Rows next to each other differ in few values, so a failure
    // points at the rule concerned.
    const struct {
        const char* name;
        ENationality nationality;
        EEchelon echelon;
        bool withHq;
        int year;
        bool corps;
    } cases[] = {
        {"corps", NATIONALITY_AMERICAN, ECHELON_CORPS, true, 1944, true},
        {"corps without HQ", NATIONALITY_AMERICAN, ECHELON_CORPS, false, 1944, false},
        {"division", NATIONALITY_AMERICAN, ECHELON_DIVISION, true, 1944, false},
        {"Israeli division", NATIONALITY_ISRAELI, ECHELON_DIVISION, true, 1944, true},
        {"Israeli corps", NATIONALITY_ISRAELI, ECHELON_CORPS, true, 1944, false},
        {"Russian army from 1942", NATIONALITY_RUSSIAN, ECHELON_ARMY, true, 1942, true},
        {"Russian corps from 1942", NATIONALITY_RUSSIAN, ECHELON_CORPS, true, 1942, false},
        {"Russian corps before 1942", NATIONALITY_RUSSIAN, ECHELON_CORPS, true, 1941, true},
        {"Guards army before 1942", NATIONALITY_RUSSIAN_GUARDS, ECHELON_ARMY, true, 1941, false},
        {"Guards army from 1942", NATIONALITY_RUSSIAN_GUARDS, ECHELON_ARMY, true, 1943, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The year comes from the game's current date, so it has to be set before IsCorps is
        // asked.
        m_game.m_turnRecord.m_date.m_year = c.year;
        EXPECT_EQ(m_game.IsCorps(AddFormation(c.nationality, c.echelon, c.withHq)), c.corps);
    }
    EXPECT_FALSE(m_game.IsCorps(m_game.m_ob.FindById(2))); // a unit
    EXPECT_FALSE(m_game.IsCorps(nullptr));
}

TEST_F(GameSchedulesTest, CorpsAndTheirSubordinatesAreListedBySide)
{
    // Side 1 stands here twice with the same nodes. In 1944 formation 10 is its corps; in 1941 it
    // is not, and with no corps there are no candidates either.
    const struct {
        int side;
        int year;
        std::vector<int> corps;
        std::vector<int> candidates;
    } cases[] = {
        {0, 1944, {1}, {3, 6}},
        {1, 1944, {10}, {12, 13}},
        {1, 1941, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side);
        m_game.m_turnRecord.m_date.m_year = c.year;
        // New lists for each row keep results of the previous side out of the comparison.
        CObNodeRefs corps;
        CObNodeRefs candidates;
        m_game.ListCorpsAndSubordinates(c.side, corps, candidates);
        EXPECT_EQ(Ids(corps), c.corps);
        EXPECT_EQ(Ids(candidates), c.candidates);
    }
}

TEST_F(GameSchedulesTest, TheFirstDueDecisionOfTheSideToMoveIsFound)
{
    const CGameDate now = m_game.m_turnRecord.m_date;
    CStrategyDecision later;
    later.m_side = 0;
    // One hour after the current 06:00, so it belongs to the right side but is not due yet.
    later.m_date = CGameDate{1944, 6, 10, 7};
    CStrategyDecision otherSide;
    otherSide.m_side = 1;
    otherSide.m_date = now;
    CStrategyDecision due;
    due.m_side = 0;
    due.m_date = now;
    m_game.m_strategyDecisions.Append(later);
    m_game.m_strategyDecisions.Append(otherSide);
    // One decision is too late and the other belongs to the other side, so neither may be
    // returned.
    EXPECT_EQ(m_game.FindDueStrategyDecision(), nullptr);
    auto* dueNode = m_game.m_strategyDecisions.Append(due);
    // An equal decision follows the first. Comparing node pointers, not values, proves that the
    // earlier one is found. Its date equals the current date, so a decision is due from that very
    // hour.
    m_game.m_strategyDecisions.Append(due);
    EXPECT_EQ(m_game.FindDueStrategyDecision(), dueNode);
}

TEST_F(GameSchedulesTest, ApplyingADecisionSchedulesItsGroupsAndLetsTheDueOnesArrive)
{
    const CGameDate now = m_game.m_turnRecord.m_date;
    // This group was scheduled before the decision and is not due. It stays first in the schedule
    // and moves each group added below back by one place.
    m_game.m_scheduledReinforcements.Append(Group(5, CGameDate{1944, 7, 1, 0}, 100));

    CStrategyOption option;
    option.m_groups.Append(Group(4, now, 100));                        // arrives
    option.m_groups.Append(Group(9, CGameDate{1944, 6, 11, 0}, 100));  // not due yet
    option.m_groups.Append(Group(12, now, 100));                       // the other side's
    option.m_groups.Append(Group(4, now, 0));                          // fails its chance
    option.m_groups.Append(Group(5, CGameDate{1944, 6, 9, 0}, 100));   // arrives
    CStrategyDecision decision;
    decision.m_side = 0;
    decision.m_date = now;
    decision.m_options.Append(option);
    auto* node = m_game.m_strategyDecisions.Append(decision);

    CIntList arrived;
    // The option lives inside the decision, and the decision leaves the list during this call. The
    // call must be done with the option before that, and node must not be used afterwards.
    m_game.ApplyStrategyDecision(node, node->value.m_options.GetHead()->value, arrived);

    // Each arrival names its place in the schedule when it arrived.
    std::vector<int> arrivals;
    for (int position : arrived)
        arrivals.push_back(position);
    // Positions count from 1, and each arrival shortens the list. The schedule starts as 5, 4, 9,
    // 12, 4, 5. The first 4 arrives from place 2, leaving 5, 9, 12, 4, 5, so the last group
    // arrives from place 5 and not 6.
    EXPECT_EQ(arrivals, (std::vector<int>{2, 5}));
    std::vector<int> scheduled;
    for (const CScheduledReinforcement& group : m_game.m_scheduledReinforcements)
        scheduled.push_back(group.m_group.m_units.GetHead()->value.m_unit->m_id);
    // The 4 that remains is the group with chance 0: failing the chance keeps it in the schedule.
    // Unit 12 is due as well, but waits because the decision belongs to side 0.
    EXPECT_EQ(scheduled, (std::vector<int>{5, 9, 12, 4}));
    std::vector<int> available;
    for (const CReinforcementGroup& group : m_game.GetAvailableReinforcements(0))
        available.push_back(group.m_units.GetHead()->value.m_unit->m_id);
    // Arrivals are listed in the order they came, and for their own side only.
    EXPECT_EQ(available, (std::vector<int>{4, 5}));
    EXPECT_TRUE(m_game.GetAvailableReinforcements(1).IsEmpty());
    EXPECT_TRUE(m_game.m_strategyDecisions.IsEmpty());
}

TEST_F(GameSchedulesTest, SupplyChangesMoveTheLevelAndOneTimeChangesLeave)
{
    // Levels start at 100, so the rows give 100 - 20 = 80 and 100 + 15 = 115, while 100 - 300 =
    // -200 is held at 0.
    const struct {
        const char* name;
        int side;
        int amount;
        bool onceOnly;
        int level;
        int left;
    } cases[] = {
        {"once only", 1, -20, true, 80, 0},
        {"repeating", 0, 15, false, 115, 1},
        {"never below 0", 1, -300, true, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Brings both levels back to 100 and empties the list. Otherwise the 80 of the first row
        // would break the check of the other side in the second, and the repeating change would
        // still be counted in the third.
        m_game.ClearBattle();
        CSupplyVariation variation;
        variation.m_side = c.side;
        variation.m_amount = c.amount;
        variation.m_onceOnly = c.onceOnly;
        // The node is passed, not the value, so that a once-only change can be taken out of the
        // list after use.
        m_game.ApplySupplyChange(m_game.m_supplyVariations.Append(variation));
        EXPECT_EQ(m_game.m_supplyLevel[c.side], c.level);
        EXPECT_EQ(m_game.m_supplyLevel[1 - c.side], 100);
        EXPECT_EQ(m_game.m_supplyVariations.GetCount(), c.left);
    }
}

} // namespace
