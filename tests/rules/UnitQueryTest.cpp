// The unit queries other layers and the views ask of the assault and
// command layers: whether a unit may assault, and an HQ's command range.

#include "CGameEndTurnChecks.h"
#include "CObUnit.h"
#include "GameFlags.h"
#include "GameStartup.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// The record of a fit rifle company of side 0 on foot.
void MakeRifles(CObUnit& record)
{
    record.m_type = INF;
    record.m_movementClass = MOVEMENT_FOOT;
    record.m_quality = QUALITY_C;
    record.m_strength = 100;
    record.m_speed = 4;
    record.m_assault = 3;
}

// A unit of a record of its own, beside a game state.
class UnitQueryTest : public ::testing::Test {
protected:
    UnitQueryTest() : m_record(NATIONALITY_AMERICAN, ECHELON_COMPANY, nullptr)
    {
        InitialiseGameSettings();
        MakeRifles(m_record);
    }

    CPlacedUnit Unit(unsigned int status = 0) const
    {
        CPlacedUnit unit = CPlacedUnit::FromUnit(&m_record);
        unit.m_status = status;
        return unit;
    }

    CObUnit m_record;
    CGameEndTurnChecks m_game;
};

// One reason a unit may not assault, and how a unit comes to have it.
struct AssaultRefusal {
    const char* reason;
    std::function<void(CObUnit&, CPlacedUnit&)> arrange;
};

} // namespace

// Each case gives the unit its own reason and every later one: only its own
// may be answered, so the reasons are tried in their order.
TEST_F(UnitQueryTest, AssaultRefusalsComeInOrder)
{
    const AssaultRefusal refusals[] = {
        {"HQ units cannot assault", [](CObUnit& r, CPlacedUnit&) { r.m_type = HQ; }},
        {"Supply units cannot assault", [](CObUnit& r, CPlacedUnit&) { r.m_type = SUP; }},
        {"Flying helicopters cannot assault",
         [](CObUnit& r, CPlacedUnit& u) {
             r.m_movementClass = MOVEMENT_HELICOPTER;
             u.SetStatus(TRAVEL_MODE);
         }},
        {"Unit is not capable of assaulting", [](CObUnit& r, CPlacedUnit&) { r.m_assault = 0; }},
        {"Units in Rail Mode cannot assault", [](CObUnit&, CPlacedUnit& u) { u.SetStatus(RAIL_MODE); }},
        // A towed gun.
        {"Unit is not capable of assaulting",
         [](CObUnit& r, CPlacedUnit&) {
             r.m_type = ART;
             r.m_movementClass = MOVEMENT_MOTORIZED;
         }},
        {"Fixed unit cannot assault", [](CObUnit&, CPlacedUnit& u) { u.SetStatus(FIXED); }},
        {"Cannot assault with Disrupted units", [](CObUnit&, CPlacedUnit& u) { u.SetStatus(DISRUPTED); }},
        {"Cannot assault with Broken units", [](CObUnit&, CPlacedUnit& u) { u.SetStatus(BROKEN); }},
        {"Unit Digging-In cannot assault", [](CObUnit&, CPlacedUnit& u) { u.SetStatus(DIGGING_IN); }},
        {"Unit does not have enough Movement Points to assault",
         [](CObUnit&, CPlacedUnit& u) { u.m_movementUsed = 1000; }},
        {"Units building or maintaining bridge cannot assault",
         [](CObUnit&, CPlacedUnit& u) { u.SetStatus(BUILDING_BRIDGE); }},
        {"Units clearing or laying mines cannot assault", [](CObUnit&, CPlacedUnit& u) { u.SetStatus(CLEARING); }},
        {"Units deploying from Travel Mode cannot assault", [](CObUnit&, CPlacedUnit& u) { u.SetStatus(DEPLOYING); }},
        {"Units at Maximum Fatigue cannot assault",
         [](CObUnit&, CPlacedUnit& u) { u.m_fatigue = CPlacedUnit::MAX_FATIGUE; }},
    };
    const int count = static_cast<int>(std::size(refusals));
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(std::string("refusal ") + std::to_string(i) + ": " + refusals[i].reason);
        CObUnit record(NATIONALITY_AMERICAN, ECHELON_COMPANY, nullptr);
        MakeRifles(record);
        CPlacedUnit unit = CPlacedUnit::FromUnit(&record);
        // The later reasons first, so that an earlier one's record change
        // stands.
        for (int j = count - 1; j >= i; --j)
            refusals[j].arrange(record, unit);
        g_lastAssaultMessage = "";
        EXPECT_FALSE(m_game.CanUnitAssault(unit));
        EXPECT_STREQ(g_lastAssaultMessage, refusals[i].reason);
    }
}

TEST_F(UnitQueryTest, AFitUnitMayAssaultWithJustEnoughPoints)
{
    CPlacedUnit unit = Unit();
    unit.m_movementUsed = m_game.GetMovementAllowance(unit) - m_game.GetAssaultCost(unit);
    EXPECT_TRUE(m_game.CanUnitAssault(unit));
    ++unit.m_movementUsed;
    EXPECT_FALSE(m_game.CanUnitAssault(unit));
    // Phased turns leave the points to the phases.
    m_game.SetOptionalRules(RULE_PHASED_TURNS);
    EXPECT_TRUE(m_game.CanUnitAssault(unit));
    // A maintained bridge holds the unit as building one does.
    unit.SetStatus(MAINTAINING_BRIDGE);
    EXPECT_FALSE(m_game.CanUnitAssault(unit));
    EXPECT_STREQ(g_lastAssaultMessage, "Units building or maintaining bridge cannot assault");
    unit.ClearStatus(MAINTAINING_BRIDGE);
    unit.SetStatus(LAYING_MINES);
    EXPECT_FALSE(m_game.CanUnitAssault(unit));
    EXPECT_STREQ(g_lastAssaultMessage, "Units clearing or laying mines cannot assault");
}

TEST_F(UnitQueryTest, CommandRangeFollowsQualityAndStatus)
{
    struct RangeCase {
        int quality;
        int softRange;
        unsigned int status;
        int base;
        int range;
    };
    const RangeCase cases[] = {
        {QUALITY_C, 6, 0, 6, 6},
        {QUALITY_X, 6, 0, 6, 6},
        {QUALITY_F, 6, 0, 3, 3},
        {QUALITY_E, 6, 0, 4, 4},
        {QUALITY_D, 6, 0, 5, 5},
        {QUALITY_B, 6, 0, 7, 7},
        {QUALITY_A, 6, 0, 8, 8},
        {QUALITY_F, 2, 0, 0, 0}, // never below 0
        {QUALITY_A, 6, BROKEN, 8, 0},
        {QUALITY_A, 6, BROKEN | TRAVEL_MODE, 8, 0},
        {QUALITY_B, 6, DISRUPTED, 7, 3},
        {QUALITY_A, 6, TRAVEL_MODE, 8, 6},
        {QUALITY_B, 6, TRAVEL_MODE, 7, 5},
        // Halved first, then three quarters: 7 -> 3 -> 2.
        {QUALITY_B, 6, DISRUPTED | TRAVEL_MODE, 7, 2},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE("quality " + std::to_string(c.quality) + ", soft range " + std::to_string(c.softRange)
                     + ", status " + std::to_string(c.status));
        m_record.m_quality = c.quality;
        m_record.m_softRange = c.softRange;
        const CPlacedUnit hq = Unit(c.status);
        EXPECT_EQ(CGameEndTurnChecks::GetBaseCommandRange(hq), c.base);
        EXPECT_EQ(m_game.GetCommandRange(hq), c.range);
    }
    EXPECT_EQ(CGameEndTurnChecks::GetBaseCommandRange(CPlacedUnit()), 0);
}
