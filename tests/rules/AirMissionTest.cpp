/*
 * Tests what air units do apart from strikes: SAM cover, interception, anti-aircraft fire on
 * planes, reconnaissance, interdiction, and the deception units that hinder travelling stacks.
 * Tests set parameters, units and the hour directly in m_game, call one rule and read back
 * reports, marks and pending flags. Chances are checked by repeating a seeded call thousands of
 * times and comparing the share of hits with a tolerance. With side 0 to move, index 1 of the
 * parameter arrays holds the values of the other side.
 */
#include "rules/FireFixture.h"

#include <cmath>
#include <string>

// Air missions over the fire test's map: side 0 to move at noon.
class AirMissionTest : public SureFireTest {
public:
    // The day-and-night setting is not made through m_game, so it is put back here to keep one
    // test from changing the next.
    void TearDown() override { SetDayAndNightAir(false); }

    // Answers the unit's number, counted from 1, for calls such as GetAirUnit. It is the list's
    // length after the append, so it holds as long as no earlier unit is removed.
    int AddAirUnit(int id, unsigned int status = 0)
    {
        m_game.m_airUnits.Append(Unit(id, status));
        return m_game.m_airUnits.GetCount();
    }
    void AddSamSite(int x, int y, int side, int range) { m_game.m_samCover.At(x, y) = {.m_side = side, .m_value = range}; }
    // The share of n calls that answer true.
    template <class Call>
    static double Share(int n, Call call)
    {
        int hits = 0;
        for (int i = 0; i < n; ++i)
            hits += call() ? 1 : 0;
        return static_cast<double>(hits) / n;
    }
    // The value after "!      Fire = " in a report.
    static int FireValueIn(const std::string& report)
    {
        // The searched text is 14 characters long, and stoi skips the blanks that pad the number.
        // A report without such a line gives -1, and one with several gives the first.
        const size_t at = report.find("!      Fire = ");
        return at == std::string::npos ? -1 : std::stoi(report.substr(at + 14));
    }
};

TEST_F(AirMissionTest, SamCoverReachesFromLiveSitesAndEverywhereWithoutSites)
{
    struct Case {
        const char* name;
        bool overrun; // own units stand on the enemy site at (4, 4)
        int x;
        int y;
        bool covered;
    };
    const Case cases[] = {
        {"within range", false, 4, 7, true},
        {"beyond range", false, 4, 8, false},
        {"the site's own hex", false, 4, 4, true},
        {"overrun, within range", true, 4, 7, false},
        {"overrun, anywhere", true, 14, 14, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The site and the stack outlive a case, so both are cleared before the next one is set
        // up.
        m_game.m_samCover.At(4, 4) = {};
        m_game.GetStackAt(4, 4).Clear();
        AddSamSite(4, 4, 1, 3);
        if (c.overrun)
            Place(RIFLES, 4, 4);
        // The overrun site gives no cover, yet it still counts as a site of side 1: otherwise (14,
        // 14) would be covered under the rule for a side without sites.
        EXPECT_EQ(m_game.IsInEnemySamCover(c.x, c.y, 1), c.covered);
    }
    // A site in a hex its own side holds still covers.
    m_game.GetStackAt(4, 4).Clear();
    Place(ENEMY_RIFLES, 4, 4);
    EXPECT_TRUE(m_game.IsInEnemySamCover(4, 6, 1));
    // Without a site of its own a side covers every hex, whatever the other
    // side's sites.
    m_game.m_samCover.At(4, 4) = {};
    AddSamSite(12, 12, 0, 1);
    EXPECT_TRUE(m_game.IsInEnemySamCover(0, 0, 1));
    // Side 0 does have a site, whose range of 1 at (12, 12) is far from (0, 0).
    EXPECT_FALSE(m_game.IsInEnemySamCover(0, 0, 0));
}

TEST_F(AirMissionTest, InterceptionByAirComesFirstThenBySamCover)
{
    struct Case {
        const char* name;
        int hour;
        bool dayAndNight;
        bool halve;
        int airPercent;
        int samPercent;
        bool covered;
        double share;
        bool byAir;
    };
    // With both chances at 100 the air wins by day. At night the air drops out and the same
    // numbers give a SAM interception. Halving turns the air chance of 100 into 50, unless air
    // flies day and night.
    const Case cases[] = {
        {"by air by day", 12, false, false, 100, 100, true, 1.0, true},
        {"no air by night", 22, false, false, 100, 0, true, 0.0, false},
        {"air by night when air flies day and night", 22, true, false, 100, 0, true, 1.0, true},
        {"halved", 12, false, true, 100, 0, true, 0.5, true},
        {"not halved when air flies day and night", 12, true, true, 100, 0, true, 1.0, true},
        {"by SAM in cover", 12, false, false, 0, 100, true, 1.0, false},
        {"by SAM at night", 22, false, false, 100, 100, true, 1.0, false},
        {"no SAM out of cover", 12, false, false, 0, 100, false, 0.0, false},
        {"SAM chance", 12, false, false, 0, 30, true, 0.3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_game.m_turnRecord.m_date.m_hour = c.hour;
        SetDayAndNightAir(c.dayAndNight);
        m_game.m_parameters.m_airInterception[1] = c.airPercent;
        m_game.m_parameters.m_samIntercept[1] = c.samPercent;
        // Out of cover means a site of range 0, not a missing site: without any site side 1 would
        // cover every hex, (9, 9) included.
        m_game.m_samCover.At(2, 2) = {.m_side = 1, .m_value = c.covered ? 20 : 0};
        SetRandomSeed(5);
        // Starts as the wrong answer, so the check below can pass only if an interception has set
        // it.
        bool byAir = !c.byAir;
        const double share = Share(2000, [&] {
            bool air = false;
            const bool intercepted = m_game.IsAirMissionIntercepted(air, 9, 9, c.halve);
            if (intercepted)
                byAir = air;
            return intercepted;
        });
        EXPECT_NEAR(share, c.share, 0.04);
        // Where nothing was intercepted there is no cause to compare.
        if (c.share > 0) {
            EXPECT_EQ(byAir, c.byAir);
        }
    }
}

TEST_F(AirMissionTest, AntiAircraftFireCountsTensAndLeavesTheShotDownUnitInTheList)
{
    // Value 60 x 4 / 3 hexes / defense 2 = 40: sure fire takes 4 planes.
    Record(FLAK).m_aaAttack = 60;
    Place(FLAK, 5, 5);
    const int fighters = AddAirUnit(ENEMY_FIGHTERS);
    // The reference stays usable through the whole test because a unit shot down is not taken off
    // the list.
    CPlacedUnit& airUnit = *m_game.GetAirUnit(fighters);
    const std::string report = m_game.AntiAircraftFireText(5, 5, 6, 5, 1, airUnit).GetText();
    EXPECT_EQ(report.substr(0, report.find('\n') + 1), "      Loss of 4 planes to target unit\n");
    EXPECT_NE(report.find("      *** Target unit eliminated ***\n"), std::string::npos);
    EXPECT_EQ(m_game.m_airUnits.GetCount(), 1);
    // Strength 0 marks the loss. Keeping the entry also keeps the numbers of the units behind it.
    EXPECT_EQ(airUnit.m_strength, 0);
    EXPECT_FALSE(m_game.IsAirUnitAvailable(airUnit));
    EXPECT_TRUE(m_game.GetStackUnit(5, 5, 1)->m_marks & MARK_AA_FIRED);
    // A value of 24 / 3 / 2 = 4 makes a plane with chance 4 / 10.
    Record(FLAK).m_aaAttack = 6;
    airUnit.m_strength = 4;
    SetRandomSeed(9);
    const double share = Share(2000, [&] {
        // Planes lost in one call would carry over to the next, so each call starts from four
        // again. The flak already bears MARK_AA_FIRED, and this call fires it all the same.
        airUnit.m_strength = 4;
        return std::string(m_game.AntiAircraftFireText(5, 5, 6, 5, 1, airUnit).GetText()).starts_with(
            "      Loss of 1 plane");
    });
    EXPECT_NEAR(share, 0.4, 0.04);
    // Position 2 of the stack holds no unit, which gives an empty report.
    EXPECT_STREQ(m_game.AntiAircraftFireText(5, 5, 6, 5, 2, airUnit).GetText(), "");
}

TEST_F(AirMissionTest, ReconnaissanceChancesFollowStrengthStateDistanceAndQuality)
{
    // Strength 3 makes 3 / 6; the chance c is split evenly between
    // identified and detected.
    struct Case {
        const char* name;
        int quality;
        unsigned int status;
        int terrainModifier;
        int d;
        double chance;
    };
    // The factors multiply the basic 0.5: two hexes away halves it to 0.25, and quality A then
    // makes that 0.375. Modifier -50 and DISRUPTED each halve it, while BROKEN leaves nothing.
    const Case cases[] = {
        {"over the hex", QUALITY_C, 0, 0, 0, 0.5},
        {"two hexes away", QUALITY_C, 0, 0, 2, 0.25},
        {"in cover", QUALITY_C, 0, -50, 0, 0.25},
        {"quality A", QUALITY_A, 0, 0, 2, 0.375},
        {"quality F", QUALITY_F, 0, 0, 0, 0.2},
        {"quality X", QUALITY_X, 0, 0, 0, 0.5},
        {"disrupted", QUALITY_C, DISRUPTED, 0, 0, 0.25},
        {"broken", QUALITY_C, BROKEN | DISRUPTED, 0, 0, 0.0},
        {"out of range", QUALITY_C, 0, 0, 4, 0.0},
    };
    // The forest stands on the hex looked at, so a case's modifier acts through KIND_FOREST.
    SetTerrain(6, 3, KIND_FOREST);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Record(RECON_PLANES).m_quality = c.quality;
        m_game.m_parameters.m_terrainCombatModifier[KIND_FOREST] = c.terrainModifier;
        const CPlacedUnit planes = Unit(RECON_PLANES, c.status);
        const int hx = 6;
        const int hy = 3;
        const int x = 6;
        // Moving along the column makes the distance exactly d hexes. At d = 4 it passes the 3
        // given to RollAirRecon as its last argument.
        const int y = 3 + c.d;
        // Seeding per case keeps its result independent of the cases before it.
        SetRandomSeed(17);
        int identified = 0;
        int detected = 0;
        const int n = 4000;
        for (int i = 0; i < n; ++i) {
            const int result = m_game.RollAirRecon(planes, x, y, hx, hy, 3);
            identified += result == SPOT_IDENTIFIED ? 1 : 0;
            detected += result == SPOT_DETECTED ? 1 : 0;
        }
        // For c = 0.5 a quarter of the rolls identify, a quarter detect and the rest see nothing.
        EXPECT_NEAR(static_cast<double>(identified) / n, c.chance / 2, 0.025);
        EXPECT_NEAR(static_cast<double>(detected) / n, c.chance / 2, 0.025);
    }
}

TEST_F(AirMissionTest, ReconnaissanceMarksTheEnemyHexesItSpots)
{
    // A huge quality A flight at visibility 2 identifies every enemy hex it
    // reaches once open ground adds 200%: c = 300 x 0.997 / 2 x 1.5 / 100,
    // above 2, at 2 hexes.
    m_game.m_visibility = 2;
    m_game.m_parameters.m_terrainCombatModifier[KIND_CLEAR] = 200;
    Record(RECON_PLANES).m_quality = QUALITY_A;
    const int planes = AddAirUnit(RECON_PLANES);
    // The strength factor is s / (s + 3): 3 gives 3 / 6 and 1000 gives 0.997. Since half of c goes
    // to identification, c must pass 2 before identification is certain.
    m_game.GetAirUnit(planes)->m_strength = 1000;
    Place(ENEMY_RIFLES, 8, 8);
    Place(ENEMY_TANKS, 8, 10);
    Place(ENEMY_PLATOON, 8, 12);
    Place(RIFLES, 9, 8);
    CHexList changed;
    m_game.PerformAirRecon(planes, 8, 9, changed);
    // Only the two hexes next to (8, 9) along the column are reported, in rising y.
    ASSERT_EQ(changed.GetCount(), 2);
    EXPECT_EQ(changed.GetHead()->value, CHexPair(8, 8));
    EXPECT_EQ(changed.GetTail()->value, CHexPair(8, 10));
    EXPECT_EQ(m_game.m_spotLevels[0].At(8, 8), SPOT_IDENTIFIED);
    EXPECT_EQ(m_game.m_spotLevels[0].At(8, 10), SPOT_IDENTIFIED);
    EXPECT_TRUE(m_game.TestHexFlags(8, 10, HEX_RECON_SPOTTED));
    // Out of the square, and own hexes, stay as they were.
    EXPECT_EQ(m_game.m_spotLevels[0].At(8, 12), SPOT_UNSEEN);
    EXPECT_FALSE(m_game.TestHexFlags(8, 12, HEX_RECON_SPOTTED));
    EXPECT_FALSE(m_game.TestHexFlags(9, 8, HEX_RECON_SPOTTED));

    // A detection never lowers a hex already identified, and raises one
    // unseen.
    m_game.m_parameters.m_terrainCombatModifier[KIND_CLEAR] = 0;
    // The small flight brings c below 1, so that detections occur at all. The large one could only
    // identify.
    m_game.GetAirUnit(planes)->m_strength = 3;
    Record(RECON_PLANES).m_quality = QUALITY_C;
    bool detectedOnce = false;
    for (int seed = 1; seed <= 40; ++seed) {
        SetRandomSeed(seed);
        // Both levels are set again before every run, because a run may have raised the second.
        m_game.m_spotLevels[0].At(8, 8) = SPOT_IDENTIFIED;
        m_game.m_spotLevels[0].At(8, 10) = SPOT_UNSEEN;
        m_game.PerformAirRecon(planes, 8, 9, changed);
        EXPECT_EQ(m_game.m_spotLevels[0].At(8, 8), SPOT_IDENTIFIED);
        // One detection in the 40 runs is enough, as a single seed may well give none.
        detectedOnce = detectedOnce || m_game.m_spotLevels[0].At(8, 10) == SPOT_DETECTED;
    }
    EXPECT_TRUE(detectedOnce);
}

TEST_F(AirMissionTest, InterdictionNeedsDaylightVisibilityPointsAndAFitAirUnit)
{
    // 1600 travelling men of 1600 Maximum and 100 points: certain.
    Place(ENEMY_RIFLES, 8, 8, TRAVEL_MODE).m_strength = 1600;
    m_game.m_parameters.m_airInterdiction[1] = 100;
    AddAirUnit(ENEMY_FIGHTERS);
    // The certain hit comes first, so that each refusal below can be put down to the one condition
    // its case changes.
    ASSERT_TRUE(m_game.CheckInterdiction(8, 8));
    ASSERT_TRUE(m_game.IsInterdictionPending());
    struct Case {
        const char* name;
        int hour;
        int visibility;
        int points;
        int airUnit;
    };
    const Case cases[] = {
        {"at night", 22, 10, 100, ENEMY_FIGHTERS},
        {"visibility 1", 12, 1, 100, ENEMY_FIGHTERS},
        {"no points", 12, 10, 0, ENEMY_FIGHTERS},
        {"only a jet", 12, 10, 100, ENEMY_JETS},
        {"only carpet bombers", 12, 10, 100, ENEMY_BOMBERS},
        {"only recon", 12, 10, 100, ENEMY_RECON},
        {"only single use", 12, 10, 100, ENEMY_ONE_SHOT},
        {"only own air units", 12, 10, 100, BOMBERS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_game.m_turnRecord.m_date.m_hour = c.hour;
        m_game.m_visibility = c.visibility;
        m_game.m_parameters.m_airInterdiction[1] = c.points;
        // The fighters from the opening check would still make the interdiction possible, so the
        // list is emptied before the case's own unit joins.
        m_game.m_airUnits.Clear();
        AddAirUnit(c.airUnit);
        EXPECT_FALSE(m_game.CheckInterdiction(8, 8));
        // The pending interdiction is left as it was.
        EXPECT_TRUE(m_game.IsInterdictionPending());
    }
}

TEST_F(AirMissionTest, TheInterdictionChanceIsARealFraction)
{
    // p = t x points / (Maximum x 100) x (terrain + 100)%: 800 x 20 /
    // 160000 is 0.1, nothing in integers.
    struct Case {
        const char* name;
        int hour;
        int terrainModifier;
        unsigned int rules;
        int visibility;
        double chance;
    };
    // Dawn and dusk still count as daylight but halve the chance, and so does the low visibility
    // rule at 3 hexes, though not at 5.
    const Case cases[] = {
        {"by day", 12, 0, 0, 10, 0.1},
        {"in cover", 12, -50, 0, 10, 0.05},
        {"dawn", 4, 0, 0, 10, 0.05},
        {"dusk", 18, 0, 0, 10, 0.05},
        {"low visibility rule at 3 hexes", 12, 0, RULE_LOW_VISIBILITY_AIR, 3, 0.05},
        {"low visibility rule at 5 hexes", 12, 0, RULE_LOW_VISIBILITY_AIR, 5, 0.1},
    };
    // 700 travelling men and 10 tanks on rails count 800; the deployed
    // company does not.
    Place(ENEMY_RIFLES, 8, 8, TRAVEL_MODE).m_strength = 700;
    // A tank counts as ten men, so these ten add 100 to the 700. Had the deployed company counted
    // as well, the chance by day would be 1800 x 20 / 160000 = 0.225.
    Place(ENEMY_TANKS, 8, 8, RAIL_MODE);
    Place(ENEMY_PLATOON, 8, 8).m_strength = 1000;
    m_game.m_parameters.m_airInterdiction[1] = 20;
    // The jets cannot interdict and stand first, so the search has to go on to the fighters.
    AddAirUnit(ENEMY_JETS);
    AddAirUnit(ENEMY_FIGHTERS);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_game.m_turnRecord.m_date.m_hour = c.hour;
        m_game.m_parameters.m_terrainCombatModifier[KIND_CLEAR] = c.terrainModifier;
        m_game.SetOptionalRules(c.rules);
        m_game.m_visibility = c.visibility;
        SetRandomSeed(21);
        // The tolerance of 0.015 is narrow enough to tell 0.05 from 0.1.
        EXPECT_NEAR(Share(4000, [&] { return m_game.CheckInterdiction(8, 8); }), c.chance, 0.015);
    }
}

TEST_F(AirMissionTest, InterdictionStrikesATravellingUnitWithTheEffectOnItsValue)
{
    // The deployed platoon takes position 1, so a strike that simply took the top unit would show
    // up.
    Place(ENEMY_PLATOON, 8, 8);
    Place(ENEMY_RIFLES, 8, 8, TRAVEL_MODE);
    AddAirUnit(ENEMY_JETS);
    AddAirUnit(ENEMY_FIGHTERS);
    int values[2] = {};
    const int effects[2] = {100, 50};
    for (int i = 0; i < 2; ++i) {
        m_game.m_parameters.m_interdictionEffect = effects[i];
        // The first strike causes losses. Restoring the strength leaves the effect as the only
        // difference between the two values.
        m_game.GetStackUnit(8, 8, 2)->m_strength = 100;
        const std::string report = m_game.ResolveInterdiction(8, 8).GetText();
        EXPECT_TRUE(report.starts_with("Target unit: <1st Coy")) << report;
        EXPECT_NE(report.find("      Modifier = "), std::string::npos);
        EXPECT_FALSE(m_game.IsInterdictionPending());
        values[i] = FireValueIn(report);
    }
    // A value of 0 or 1 would halve to 0 and prove nothing.
    EXPECT_GT(values[0], 1);
    EXPECT_EQ(values[1], values[0] / 2);
    // The platoon above still has its 30 men.
    EXPECT_EQ(m_game.GetStackUnit(8, 8, 1)->m_strength, 30);
    // No travelling unit: nothing happens.
    EXPECT_STREQ(m_game.ResolveInterdiction(5, 5).GetText(), "");
}

TEST_F(AirMissionTest, DeceptionNeedsAUnitInRangeAndATravellingSelection)
{
    // Two hexes from (8, 8), within the range of 3 set below.
    m_game.m_deceptionUnits.At(8, 10).Append(Unit(ENEMY_RIFLES));
    m_game.m_parameters.m_deceptionRange[1] = 3;
    m_game.m_parameters.m_deceptionEffect[1] = 100;
    Place(RIFLES, 8, 8);
    Place(TANKS, 8, 8, TRAVEL_MODE);
    Place(HELICOPTERS, 8, 8, TRAVEL_MODE);
    Place(RIFLES, 2, 2, TRAVEL_MODE);
    struct Case {
        const char* name;
        int x;
        int y;
        std::vector<int> selection;
        bool deceived;
    };
    // Selections hold stack positions counted from 1. {2, 4} fails although position 2 is the
    // travelling tanks, because position 4 names no unit. The rifles at (2, 2) do travel, so
    // distance alone refuses that case.
    const Case cases[] = {
        {"travelling tanks", 8, 8, {1, 2}, true},
        {"deployed only", 8, 8, {1}, false},
        {"a flying helicopter only", 8, 8, {3}, false},
        {"a position naming no unit", 8, 8, {2, 4}, false},
        {"out of range", 2, 2, {1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(m_game.CheckDeception(c.selection.data(), static_cast<int>(c.selection.size()), c.x, c.y),
                  c.deceived);
    }
    const int tanks[] = {2};
    ASSERT_TRUE(m_game.CheckDeception(tanks, 1, 8, 8));
    m_game.m_parameters.m_deceptionEffect[1] = 0;
    EXPECT_FALSE(m_game.CheckDeception(tanks, 1, 8, 8));
    // Unlike CheckInterdiction, a failed deception check clears what an earlier one left pending.
    EXPECT_FALSE(m_game.IsDeceptionPending());
}

TEST_F(AirMissionTest, DeceptionDisruptsTheTravellingUnitsOfAGoodSelectionOnly)
{
    Place(RIFLES, 8, 8);
    Place(TANKS, 8, 8, TRAVEL_MODE);
    Place(HELICOPTERS, 8, 8, TRAVEL_MODE);
    Place(ENGINEERS, 8, 8, TRAVEL_MODE | BROKEN);
    // Positions 2 and 4 are good and 7 is not. The selection is refused as a whole, before any
    // unit is changed.
    const int bad[] = {2, 4, 7};
    EXPECT_STREQ(m_game.ApplyDeceptionDisruption(bad, 3, 8, 8).GetText(), "");
    EXPECT_FALSE(m_game.GetStackUnit(8, 8, 2)->HasStatus(DISRUPTED));
    EXPECT_EQ(m_game.GetStackUnit(8, 8, 2)->m_movementUsed, 0);

    const int all[] = {1, 2, 3, 4};
    EXPECT_STREQ(m_game.ApplyDeceptionDisruption(all, 4, 8, 8).GetText(),
                 "*** Movement disrupted by Deception Unit ***");
    const CPlacedUnit& rifles = *m_game.GetStackUnit(8, 8, 1);
    const CPlacedUnit& tanksUnit = *m_game.GetStackUnit(8, 8, 2);
    const CPlacedUnit& helicopters = *m_game.GetStackUnit(8, 8, 3);
    const CPlacedUnit& engineers = *m_game.GetStackUnit(8, 8, 4);
    EXPECT_FALSE(rifles.HasStatus(DISRUPTED));
    EXPECT_TRUE(tanksUnit.HasStatus(DISRUPTED));
    // Disruption also uses up the whole movement, so the unit cannot go on this turn.
    EXPECT_EQ(tanksUnit.m_movementUsed, m_game.GetMovementAllowance(tanksUnit));
    EXPECT_FALSE(helicopters.HasStatus(DISRUPTED));
    EXPECT_EQ(helicopters.m_movementUsed, 0);
    EXPECT_TRUE(engineers.HasStatus(BROKEN));
    // A broken unit is not marked disrupted on top, but it loses its movement just the same.
    EXPECT_FALSE(engineers.HasStatus(DISRUPTED));
    EXPECT_EQ(engineers.m_movementUsed, m_game.GetMovementAllowance(engineers));
}
