#include "SupplyFixture.h"

#include "CRandom.h"

#include <functional>

namespace {

// Turn 2 at noon. Without a supply trace every hex's supply value is 0, so
// the resupply chance of an ordinary unit fails; a side's supply level of 0
// fails it for HQs, 100 passes it. A commanding HQ in the unit's own hex
// passes the command chance.
class EndTurnCheckTest : public SupplyTest {
protected:
    void SetUp() override
    {
        SupplyTest::SetUp();
        m_game.m_turnRecord.m_turn = 2;
        m_game.m_supplyLevel[0] = 100;
        m_game.m_parameters.m_nightTurnHours = 3;
        SetRandomSeed(7);
    }

    // The whole run.
    std::string Run()
    {
        CStr report;
        m_changed.Clear();
        m_game.RunEndTurnChecks(report, m_changed);
        return report.GetText();
    }
    // One check, after the HQ list of a run.
    std::string Check(void (CGameEndTurnChecks::*check)(CStr&, CHexList&))
    {
        CStr report;
        m_changed.Clear();
        m_game.ListSideUnits();
        (m_game.*check)(report, m_changed);
        return report.GetText();
    }
    void SetMidnight() { m_game.m_turnRecord.m_date.m_hour = 1; }
};

} // namespace

TEST_F(EndTurnCheckTest, NothingIsCheckedInTurnOne)
{
    m_game.m_turnRecord.m_turn = 1;
    const CPlacedUnit& rifles = Place(RIFLES, 3, 3, AMMO_USED | DISRUPTED);
    EXPECT_EQ(Run(), "");
    EXPECT_EQ(rifles.m_status, AMMO_USED | DISRUPTED);
    EXPECT_TRUE(m_changed.IsEmpty());
}

TEST_F(EndTurnCheckTest, HqChainsAreDecidedFromTheTopAndCounted)
{
    // No supply for HQs: an HQ keeps command only through its own commander.
    m_game.m_supplyLevel[0] = 0;
    // The brigade HQ shares the division HQ's hex, so it would stay in
    // command if it were decided before the division HQ lost it.
    Place(DIVISION_HQ, 3, 3);
    const CPlacedUnit& brigadeHq = Place(BRIGADE_HQ, 3, 3);
    // Never examined: they keep what they had.
    Place(KAMPFGRUPPE_HQ, 8, 2);
    Place(KAMPFGRUPPE_HQ, 8, 3);
    Place(KAMPFGRUPPE_HQ, 8, 4, LOW_AMMO);
    EXPECT_EQ(Check(&CGameEndTurnChecks::CheckHqChains), "3 out of 5 HQs out of command\n");
    EXPECT_TRUE(brigadeHq.HasStatus(LOW_AMMO));
    EXPECT_EQ(Changed(), (std::vector<std::pair<int, int>>{{3, 3}}));

    // Supplied again, every examined HQ regains command.
    m_game.m_supplyLevel[0] = 100;
    EXPECT_EQ(Check(&CGameEndTurnChecks::CheckHqChains), "1 out of 5 HQs out of command\n");
    EXPECT_FALSE(brigadeHq.HasStatus(LOW_AMMO));
    m_game.GetStackAt(8, 4).Clear();
    EXPECT_EQ(Check(&CGameEndTurnChecks::CheckHqChains), "");

    SetUp();
    m_game.m_supplyLevel[0] = 0;
    Place(DIVISION_HQ, 3, 3);
    EXPECT_EQ(Check(&CGameEndTurnChecks::CheckHqChains), "1 out of 1 HQ out of command\n");
}

TEST_F(EndTurnCheckTest, CommandFollowsTheDeepestHqInRange)
{
    const CPlacedUnit& rifles = Place(RIFLES, 2, 4);
    const CPlacedUnit& supply = Place(SUPPLY_COLUMN, 2, 5);
    // Nobody commands yet.
    m_game.ListSideUnits();
    EXPECT_EQ(m_game.FindCommandingHq(rifles), nullptr);
    EXPECT_FALSE(m_game.IsInCommand(rifles, 2, 4, true));
    EXPECT_FALSE(m_game.IsWithinCommandRange(rifles, 2, 4));

    // The division HQ commands the brigade's rifles until the brigade HQ
    // stands on the map; the supply column is the division's own.
    Place(DIVISION_HQ, 9, 4); // command range 6: 7 hexes away
    m_game.ListSideUnits();
    EXPECT_FALSE(m_game.IsWithinCommandRange(rifles, 2, 4));
    EXPECT_EQ(m_game.FindCommandingHq(supply)->x, 9);
    Place(BRIGADE_HQ, 6, 4); // command range 4: 4 hexes away
    m_game.ListSideUnits();
    ASSERT_NE(m_game.FindCommandingHq(rifles), nullptr);
    EXPECT_EQ(m_game.FindCommandingHq(rifles)->x, 6);
    EXPECT_EQ(m_game.FindCommandingHq(supply)->x, 9);
    EXPECT_TRUE(m_game.IsInCommand(rifles, 2, 4, true));
    EXPECT_FALSE(m_game.IsInCommand(rifles, 1, 4, true));
    // The brigade HQ is commanded from above its own organisation.
    EXPECT_EQ(m_game.FindCommandingHq(m_game.GetStackAt(6, 4).GetHead()->value)->x, 9);

    // Out of command, the HQ commands nobody, though the unit stays within
    // its range.
    m_game.GetStackAt(6, 4).GetHead()->value.SetStatus(LOW_AMMO);
    EXPECT_FALSE(m_game.IsInCommand(rifles, 2, 4, true));
    EXPECT_TRUE(m_game.IsWithinCommandRange(rifles, 2, 4));
}

TEST_F(EndTurnCheckTest, AmmunitionIsResuppliedOrRunsLow)
{
    struct AmmoCase {
        const char* what;
        int id;
        unsigned int status;
        std::function<void()> arrange;
        const char* report;
        unsigned int after;
    };
    const AmmoCase cases[] = {
        {"neither fired nor low", RIFLES, TRAVEL_MODE, [] {}, "", TRAVEL_MODE},
        {"fired without supply", RIFLES, AMMO_USED, [] {}, "1 unit low on ammo\n", LOW_AMMO},
        {"fired in supply", RIFLES, AMMO_USED,
         [this] {
             CStr report;
             CHexList changed;
             m_game.TraceSupply(report, changed);
         },
         "", 0},
        {"fired beside its commander", RIFLES, AMMO_USED, [this] { Place(BRIGADE_HQ, 3, 3); }, "", 0},
        {"low beside its commander", RIFLES, LOW_AMMO | AMMO_USED, [this] { Place(BRIGADE_HQ, 3, 3); }, "", 0},
        {"low and isolated beside its commander", RIFLES, LOW_AMMO | ISOLATED,
         [this] { Place(BRIGADE_HQ, 3, 3); }, "1 unit low on ammo\n", LOW_AMMO | ISOLATED},
        // An isolated battery draws nothing from its supply chance.
        {"a battery fired, isolated", GUNS, AMMO_USED | ISOLATED,
         [this] { m_game.m_supplyLevel[0] = 0; }, "1 artillery unit unavailable\n", LOW_AMMO | ISOLATED},
        {"a stockpiled battery fired, isolated", GUNS, AMMO_USED | STOCKPILED | ISOLATED, [] {}, "", ISOLATED},
        {"a low battery in supply", GUNS, LOW_AMMO,
         [this] {
             CStr report;
             CHexList changed;
             m_game.TraceSupply(report, changed);
         },
         "", 0},
        {"a low battery without supply", GUNS, LOW_AMMO, [] {}, "1 artillery unit unavailable\n", LOW_AMMO},
    };
    for (const AmmoCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        const CPlacedUnit& unit = Place(c.id, 3, 3, c.status);
        c.arrange();
        const unsigned int before = unit.m_status;
        EXPECT_EQ(Check(&CGameEndTurnChecks::CheckAmmunition), c.report);
        EXPECT_EQ(unit.m_status, c.after);
        EXPECT_EQ(m_changed.IsEmpty(), before == c.after);
    }
}

TEST_F(EndTurnCheckTest, RecoveryIsReportedWithItsCountsAndLines)
{
    // In chemicals nobody recovers: a count and no colon.
    m_game.SetHexFlags(3, 3, HEX_CHEMICALS);
    Place(RIFLES, 3, 3, DISRUPTED);
    Place(RIFLES_2, 3, 3, BROKEN);
    Place(TANKS, 3, 3, DISRUPTED);
    Place(GUNS, 5, 5); // in good order: not checked
    EXPECT_EQ(Check(&CGameEndTurnChecks::CheckRecovery), "0 units undisrupted or unbroken\nout of 3 units checked\n");

    // A broken unit at the fatigue ceiling, or one without morale, stays.
    SetUp();
    Place(BRIGADE_HQ, 3, 3);
    Place(RIFLES, 3, 3, BROKEN).m_fatigue = CPlacedUnit::MAX_FATIGUE;
    Record(RIFLES_2).m_quality = QUALITY_X;
    Place(RIFLES_2, 3, 3, DISRUPTED);
    EXPECT_EQ(Check(&CGameEndTurnChecks::CheckRecovery), "0 units undisrupted or unbroken\nout of 2 units checked\n");

    // Every recovered unit has its line, and each goes one step.
    for (int seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        SetUp();
        SetRandomSeed(seed);
        Place(BRIGADE_HQ, 3, 3);
        Record(RIFLES).m_quality = QUALITY_A;
        const CPlacedUnit& broken = Place(RIFLES, 3, 3, BROKEN);
        const CPlacedUnit& disrupted = Place(TANKS, 4, 4, DISRUPTED);
        const std::string report = Check(&CGameEndTurnChecks::CheckRecovery);
        const bool brokenRecovered = broken.m_status == DISRUPTED;
        const bool disruptedRecovered = disrupted.m_status == 0;
        EXPECT_TRUE(brokenRecovered || broken.m_status == BROKEN);
        EXPECT_TRUE(disruptedRecovered || disrupted.m_status == DISRUPTED);
        const int recovered = (brokenRecovered ? 1 : 0) + (disruptedRecovered ? 1 : 0);
        std::string expected = std::to_string(recovered)
            + (recovered == 1 ? " unit undisrupted or unbroken\n" : " units undisrupted or unbroken\n")
            + "out of 2 units checked" + (recovered > 0 ? ":\n" : "\n");
        if (brokenRecovered)
            expected += "    A Coy at (3, 3)\n";
        if (disruptedRecovered)
            expected += "    B Coy at (4, 4)\n";
        EXPECT_EQ(report, expected);
    }
}

TEST_F(EndTurnCheckTest, UnitsBeyondTheirCommandersRangeAreDetached)
{
    Place(BRIGADE_HQ, 6, 4);
    const CPlacedUnit& near = Place(RIFLES, 3, 4);
    const CPlacedUnit& far = Place(RIFLES_2, 1, 4, DETACHED);
    const CPlacedUnit& kampfgruppeHq = Place(KAMPFGRUPPE_HQ, 10, 4, DETACHED);
    EXPECT_EQ(Check(&CGameEndTurnChecks::CheckRecovery), "");
    EXPECT_FALSE(near.HasStatus(DETACHED));
    EXPECT_TRUE(far.HasStatus(DETACHED));
    EXPECT_TRUE(kampfgruppeHq.HasStatus(DETACHED));
    m_game.GetStackAt(1, 4).GetHead()->value.ClearStatus(DETACHED);
    Check(&CGameEndTurnChecks::CheckRecovery);
    EXPECT_EQ(Changed(), (std::vector<std::pair<int, int>>{{1, 4}}));
}

TEST_F(EndTurnCheckTest, StockpilingNeedsDaylightAndItsChance)
{
    struct StockpileCase {
        const char* what;
        int hour;
        int percent;
        unsigned int status;
        const char* report;
    };
    const StockpileCase cases[] = {
        {"at night", 23, 100, 0, ""},
        {"no stockpiling", 12, 0, 0, ""},
        {"stockpiled", 12, 100, 0, "1 unit stockpiled\nout of 1 unit checked:\n    A Btry at (3, 3)\n"},
        {"firing", 12, 100, ACTIVE, ""},
        {"setting up", 12, 100, SETTING_UP, ""},
    };
    for (const StockpileCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        m_game.m_turnRecord.m_date.m_hour = c.hour;
        m_game.m_parameters.m_stockpiling[0] = c.percent;
        const CPlacedUnit& guns = Place(GUNS, 3, 3, c.status);
        Place(RIFLES, 3, 3);
        EXPECT_EQ(Check(&CGameEndTurnChecks::CheckStockpiling), c.report);
        EXPECT_EQ(guns.HasStatus(STOCKPILED), c.report[0] != '\0');
    }
}

TEST_F(EndTurnCheckTest, ArtilleryOnLandSetsUpByItsChance)
{
    m_game.m_parameters.m_artillerySetUp[0] = 100;
    const CPlacedUnit& guns = Place(GUNS, 3, 3, SETTING_UP);
    SetTerrain(5, 5, KIND_WATER);
    const CPlacedUnit& afloat = Place(GUNS, 5, 5, SETTING_UP);
    EXPECT_EQ(Check(&CGameEndTurnChecks::CheckArtillerySetUp),
              "1 artillery unit set up\nout of 1 unit checked:\n    A Btry at (3, 3)\n");
    EXPECT_FALSE(guns.HasStatus(SETTING_UP));
    EXPECT_TRUE(afloat.HasStatus(SETTING_UP));

    SetUp();
    m_game.m_parameters.m_artillerySetUp[0] = 0;
    Place(GUNS, 3, 3, SETTING_UP);
    Place(GUNS, 4, 3, SETTING_UP);
    EXPECT_EQ(Check(&CGameEndTurnChecks::CheckArtillerySetUp),
              "0 artillery units set up\nout of 2 units checked\n");
}

TEST_F(EndTurnCheckTest, FuelRunsLowAtMidnightAndComesBackThroughCommand)
{
    // Moved, away from midnight: the mark waits.
    const CPlacedUnit& tanks = Place(TANKS, 3, 3, FUEL_USED);
    EXPECT_EQ(Check(&CGameEndTurnChecks::CheckFuel), "");
    EXPECT_EQ(tanks.m_status, FUEL_USED);
    SetMidnight();
    EXPECT_EQ(Check(&CGameEndTurnChecks::CheckFuel), "1 unit low on fuel\n");
    EXPECT_EQ(tanks.m_status, LOW_FUEL);
    // Men on foot need none.
    SetUp();
    SetMidnight();
    const CPlacedUnit& rifles = Place(RIFLES, 3, 3, FUEL_USED);
    EXPECT_EQ(Check(&CGameEndTurnChecks::CheckFuel), "");
    EXPECT_EQ(rifles.m_status, 0u);

    // Low on fuel: refuelled at midnight in command, else by the refuel
    // chance.
    SetUp();
    m_game.m_parameters.m_refuelPercentage = 0;
    Place(BRIGADE_HQ, 5, 3);
    const CPlacedUnit& low = Place(TANKS, 3, 3, LOW_FUEL);
    EXPECT_EQ(Check(&CGameEndTurnChecks::CheckFuel), "1 unit low on fuel\n");
    m_game.m_parameters.m_refuelPercentage = 100;
    EXPECT_EQ(Check(&CGameEndTurnChecks::CheckFuel), "");
    EXPECT_FALSE(low.HasStatus(LOW_FUEL));

    // No Low Fuel leaves out the whole check.
    SetUp();
    SetMidnight();
    m_game.SetOptionalRules(RULE_NO_LOW_FUEL);
    Place(TANKS, 3, 3, FUEL_USED);
    EXPECT_EQ(Run(), "");
}

TEST_F(EndTurnCheckTest, TheRunJoinsTheTextsInTheirOrder)
{
    m_game.m_supplyLevel[0] = 0;
    SetMidnight();
    // Everyone within the division HQ's range of 6, so that nobody is
    // detached.
    Place(DIVISION_HQ, 6, 4);
    Place(RIFLES, 3, 3, AMMO_USED);
    Place(GUNS, 5, 5, AMMO_USED);
    Place(TANKS, 7, 7, FUEL_USED);
    m_game.SetHexFlags(9, 1, HEX_CHEMICALS);
    Place(RIFLES_2, 9, 1, DISRUPTED);
    EXPECT_EQ(Run(), "1 out of 1 HQ out of command\n"
                     "1 artillery unit unavailable\n"
                     "1 unit low on ammo\n"
                     "0 units undisrupted or unbroken\nout of 1 unit checked\n"
                     "1 unit low on fuel\n");
    EXPECT_EQ(Changed(), (std::vector<std::pair<int, int>>{{6, 4}, {3, 3}, {5, 5}, {7, 7}}));
}

TEST_F(EndTurnCheckTest, ExplicitSupplyDrawsOnASupplyUnitInReach)
{
    m_game.SetOptionalRules(RULE_EXPLICIT_SUPPLY);
    // A rifle company draws a point for its hundred men, a tank company a
    // point for its ten tanks.
    CPlacedUnit& supply = Place(SUPPLY_COLUMN, 2, 4);
    Place(RIFLES, 5, 4, LOW_AMMO);
    Place(TANKS, 7, 4, LOW_AMMO); // five hexes: beyond the range of 4
    EXPECT_EQ(Check(&CGameEndTurnChecks::CheckAmmunition), "1 unit low on ammo\n");
    EXPECT_EQ(supply.m_strength, 9);
    EXPECT_EQ(Changed(), (std::vector<std::pair<int, int>>{{5, 4}, {2, 4}}));

    // The enemy's hexes and the empty hexes beside them close the way.
    SetUp();
    m_game.SetOptionalRules(RULE_EXPLICIT_SUPPLY);
    Place(SUPPLY_COLUMN, 2, 4);
    for (int y = 0; y < HEIGHT; y += 2)
        Place(ENEMY_RIFLES, 4, y);
    Place(RIFLES, 5, 4, LOW_AMMO);
    EXPECT_EQ(Check(&CGameEndTurnChecks::CheckAmmunition), "1 unit low on ammo\n");
    // A unit's own hex stays open beside the enemy.
    Place(RIFLES_2, 3, 4, LOW_AMMO);
    EXPECT_EQ(Check(&CGameEndTurnChecks::CheckAmmunition), "1 unit low on ammo\n");

    // Supply units on the road or broken supply nobody.
    for (unsigned int status : {TRAVEL_MODE, RAIL_MODE, BROKEN}) {
        SetUp();
        m_game.SetOptionalRules(RULE_EXPLICIT_SUPPLY);
        Place(SUPPLY_COLUMN, 2, 4, status);
        Place(RIFLES, 3, 4, LOW_AMMO);
        EXPECT_EQ(Check(&CGameEndTurnChecks::CheckAmmunition), "1 unit low on ammo\n") << status;
    }
}

TEST_F(EndTurnCheckTest, AUsedUpSupplyUnitLeavesTheMapAfterTheWalk)
{
    m_game.SetOptionalRules(RULE_EXPLICIT_SUPPLY);
    // The supply unit stands between the units it supplies and is used up
    // by the first of them.
    Place(RIFLES, 3, 4, LOW_AMMO);
    Place(SUPPLY_COLUMN, 3, 4).m_strength = 1;
    Place(RIFLES_2, 3, 4, LOW_AMMO);
    CPlacedUnit& second = Place(SUPPLY_COLUMN, 3, 5);
    second.m_strength = 1;
    EXPECT_EQ(Check(&CGameEndTurnChecks::CheckAmmunition), "");
    EXPECT_EQ(m_game.GetStackAt(3, 4).GetCount(), 2);
    EXPECT_TRUE(m_game.GetStackAt(3, 5).IsEmpty());
    EXPECT_FALSE(m_game.HasSupplyUnit(3, 4));
    // With every supply unit gone, nothing more comes.
    m_game.GetStackAt(3, 4).GetHead()->value.SetStatus(LOW_AMMO);
    EXPECT_EQ(Check(&CGameEndTurnChecks::CheckAmmunition), "1 unit low on ammo\n");
    // A supply unit the fuel check uses up leaves its hex to be redrawn too.
    SetUp();
    m_game.SetOptionalRules(RULE_EXPLICIT_SUPPLY);
    SetMidnight();
    Place(TANKS, 3, 4, LOW_FUEL);
    Place(SUPPLY_COLUMN, 5, 4).m_strength = 1;
    EXPECT_EQ(Check(&CGameEndTurnChecks::CheckFuel), "");
    EXPECT_TRUE(m_game.GetStackAt(5, 4).IsEmpty());
    EXPECT_EQ(Changed(), (std::vector<std::pair<int, int>>{{3, 4}, {5, 4}}));
}

TEST_F(EndTurnCheckTest, ASupplyUnitsReachStopsAtStep254)
{
    m_game.m_map = CHexMap(300, 3);
    ASSERT_TRUE(m_game.LoadData());
    m_game.SetOptionalRules(RULE_EXPLICIT_SUPPLY);
    Record(SUPPLY_COLUMN).m_softRange = 280;
    CPlacedUnit& supply = Place(SUPPLY_COLUMN, 0, 1);
    supply.m_strength = 100;
    EXPECT_EQ(m_game.GetSupplyReach(supply), CGameEndTurnChecks::MAX_REACH);
    Place(RIFLES, 254, 1, LOW_AMMO);
    Place(RIFLES_2, 256, 1, LOW_AMMO);
    EXPECT_EQ(Check(&CGameEndTurnChecks::CheckAmmunition), "1 unit low on ammo\n");
    EXPECT_FALSE(m_game.GetStackAt(254, 1).GetHead()->value.HasStatus(LOW_AMMO));
    EXPECT_EQ(supply.m_strength, 99);
    // Disrupted, half the range.
    supply.SetStatus(DISRUPTED);
    EXPECT_EQ(m_game.GetSupplyReach(supply), 140);
}
