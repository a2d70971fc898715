/*
 * Checks a placed unit's text form, its side and its strength against a small order of battle. The
 * fixture reads that order of battle before each test, and the records point at units held there,
 * since their text names units only by id. Reading therefore needs the order of battle as well as
 * the text. The last test builds its own units in code to reach strengths beyond 32 bits.
 */
#include "CPlacedUnit.h"

#include "CObOrganization.h"
#include "CObUnit.h"
#include "GameFlags.h"
#include "core/GameStateTestData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <sstream>
#include <string>

namespace {

class CPlacedUnitTest : public ::testing::Test {
protected:
    // A fatal failure here makes the framework skip the test body, so no test looks up units in an
    // order of battle that failed to load.
    void SetUp() override
    {
        std::istringstream in(SmallOobText());
        ASSERT_TRUE(m_ob.Read(in));
    }

    // The result of the lookup is used unchecked, so the id must exist in the small order of
    // battle.
    const CObUnit* Unit(int id) const { return m_ob.FindById(id)->AsUnit(); }

    bool Read(const std::string& text, CPlacedUnit& unit) const
    {
        std::istringstream in(text);
        return unit.Read(in, m_ob);
    }

    COrderOfBattle m_ob;
};

} // namespace

TEST_F(CPlacedUnitTest, CombinedUnitTextRoundTrips)
{
    CPlacedUnit unit = CPlacedUnit::FromUnit(Unit(2));
    unit.m_carried.Append(Unit(3));
    unit.m_carried.Append(Unit(4));
    unit.m_facing = CHexDirection::DOWN_LEFT;
    unit.m_place = CHexDirection::UP_RIGHT;
    unit.m_strength = 35;
    unit.m_fatigue = 120;
    unit.m_movementUsed = 7;
    unit.m_status = COMBINED | ON_FOOT;
    std::ostringstream out;
    ASSERT_TRUE(unit.Write(out));
    // The fields are unit id, facing, place, strength, fatigue, movement used and status, then the
    // carried ids closed by -1. The status is 2147483648 + 16777216, the second being COMBINED; it
    // exceeds a signed 32-bit int and has to be written unsigned.
    EXPECT_EQ(out.str(), "2 16 2 35 120 7 2164260864 3 4 -1");

    CPlacedUnit back;
    // Marks are not part of the text. Presetting one shows that Read clears it instead of leaving
    // the earlier value.
    back.m_marks = MARK_AI_2;
    ASSERT_TRUE(Read(out.str(), back));
    EXPECT_EQ(back.m_unit, Unit(2));
    ASSERT_EQ(back.m_carried.GetCount(), 2);
    EXPECT_EQ(back.m_carried.GetHead()->value, Unit(3));
    EXPECT_EQ(back.m_carried.GetTail()->value, Unit(4));
    EXPECT_EQ(back.m_facing, unit.m_facing);
    EXPECT_EQ(back.m_place, unit.m_place);
    EXPECT_EQ(back.m_strength, 35);
    EXPECT_EQ(back.m_fatigue, 120);
    EXPECT_EQ(back.m_movementUsed, 7);
    EXPECT_EQ(back.m_status, unit.m_status);
    EXPECT_EQ(back.m_marks, 0u);
}

TEST_F(CPlacedUnitTest, ReadCases)
{
    struct Case {
        const char* text;
        bool ok;
        int unitId; // -1 for no unit
        int strength;
        int carried;
    };
    // The status decides whether a carried list follows: 16777216 is COMBINED and brings one, 0
    // does not. Unit 2 has a full strength of 20 and units 3 and 4 have 10 each, so a strength of
    // 50 is held to 30 with one of them and to 40 with both. The limit can be applied only after
    // the list is read, although the strength comes before it. Without a unit there is no limit
    // and 50 stays.
    const Case cases[] = {
        // Strength is held to the full strength of the unit and its carried units.
        {"2 1 1 50 0 0 16777216 4 -1", true, 2, 30, 1},
        {"2 1 1 15 0 0 0", true, 2, 15, 0},
        // An id naming nothing leaves the unit empty; the read goes on.
        {"99 1 1 50 0 0 0", true, -1, 50, 0},
        {"-1 1 1 0 0 0 0", true, -1, 0, 0},
        // An organisation is not a unit.
        {"1 1 1 5 0 0 0", false, -1, 0, 0},
        // Every carried id must name a unit.
        {"2 1 1 5 0 0 16777216 99 -1", false, 2, 5, 0},
        {"2 1 1 5 0 0 16777216 20 -1", false, 2, 5, 0},
        // No unit may be carried twice, nor carry itself.
        {"2 1 1 50 0 0 16777216 3 4 -1", true, 2, 40, 2},
        {"2 1 1 5 0 0 16777216 3 3 -1", false, 2, 5, 0},
        {"2 1 1 5 0 0 16777216 3 4 3 -1", false, 2, 5, 0},
        {"2 1 1 5 0 0 16777216 2 -1", false, 2, 5, 0},
        {"99 1 1 5 0 0 16777216 4 4 -1", false, -1, 5, 0},
        // The carried list must end with -1.
        {"2 1 1 5 0 0 16777216 3", false, 2, 5, 1},
        // Facing and place are single directions.
        {"2 3 1 5 0 0 0", false, 2, 5, 0},
        {"2 1 64 5 0 0 0", false, 2, 5, 0},
        {"2 1 1 5", false, 2, 5, 0},
        {"", false, -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CPlacedUnit unit;
        EXPECT_EQ(Read(c.text, unit), c.ok);
        // After a failed read only the result counts; the contents of the record are not compared.
        if (!c.ok)
            continue;
        EXPECT_EQ(unit.m_unit ? unit.m_unit->m_id : -1, c.unitId);
        EXPECT_EQ(unit.m_strength, c.strength);
        EXPECT_EQ(unit.m_carried.GetCount(), c.carried);
    }
}

// The new text has status 0 and so no carried list. Unless Read clears the list itself, unit 3
// would stay aboard the unit read next.
TEST_F(CPlacedUnitTest, ReadEmptiesTheCarriedListOfAnEarlierUnit)
{
    CPlacedUnit unit = CPlacedUnit::FromUnit(Unit(2));
    unit.m_carried.Append(Unit(3));
    unit.m_status = COMBINED;
    ASSERT_TRUE(Read("4 1 1 10 0 0 0", unit));
    EXPECT_TRUE(unit.m_carried.IsEmpty());
    EXPECT_EQ(unit.m_status, 0u);
}

TEST_F(CPlacedUnitTest, SideFollowsNationalityUnlessCaptured)
{
    CPlacedUnit american = CPlacedUnit::FromUnit(Unit(2));
    CPlacedUnit german = CPlacedUnit::FromUnit(Unit(21));
    EXPECT_EQ(american.GetSide(), 0);
    EXPECT_EQ(german.GetSide(), 1);
    // Capture turns the side over: the American unit goes from 0 to 1 while its nationality stays.
    // A record without a unit belongs to neither side and answers -1.
    american.SetStatus(CAPTURED);
    EXPECT_EQ(american.GetSide(), 1);
    EXPECT_EQ(CPlacedUnit().GetSide(), -1);
    EXPECT_EQ(CPlacedUnit().GetFullStrength(), 0);
}

TEST_F(CPlacedUnitTest, CopiesOwnTheirCarriedList)
{
    CPlacedUnit unit = CPlacedUnit::FromUnit(Unit(2));
    unit.m_carried.Append(Unit(3));
    CPlacedUnit copy = unit;
    // Clearing the original's list must not reach the copy, which still counts unit 2 with 20 and
    // unit 3 with 10.
    unit.m_carried.Clear();
    ASSERT_EQ(copy.m_carried.GetCount(), 1);
    EXPECT_EQ(copy.GetFullStrength(), 30);
}

TEST(CPlacedUnitStrength, FullStrengthAndTalliesAreSummedIn64Bits)
{
    // Records made in code are not held to a file's ranges.
    CObOrganization group(NATIONALITY_AMERICAN, ECHELON_KAMPFGRUPPE, nullptr);
    for (int i = 0; i < 3; ++i) {
        CObUnit* unit = new CObUnit(NATIONALITY_AMERICAN, ECHELON_COMPANY, &group);
        unit->m_type = INF;
        unit->m_movementClass = MOVEMENT_FOOT;
        unit->m_strength = std::numeric_limits<int>::max();
        group.m_children.Append(unit);
    }
    // One operand is widened before multiplying; in plain int the product 6442450941 would
    // overflow.
    const std::int64_t expected = 3 * std::int64_t{std::numeric_limits<int>::max()};

    // The first child becomes the carrier and the remaining two are carried, so all three
    // strengths enter the sum.
    auto it = group.m_children.begin();
    CPlacedUnit carrier = CPlacedUnit::FromUnit((*it)->AsUnit());
    for (++it; it != group.m_children.end(); ++it)
        carrier.m_carried.Append((*it)->AsUnit());
    EXPECT_EQ(carrier.GetFullStrength(), expected);

    CStrengthTallies tallies = {};
    int units = 0;
    group.TallyStrength(tallies, units);
    EXPECT_EQ(tallies[TARGET_MEN], expected);
    EXPECT_EQ(units, 3);
}
