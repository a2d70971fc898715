// The computer's fire, assaults and air missions.

#include "AIMoveFixture.h"

#include "CHexMap.h"
#include "HexGeometry.h"

#include <set>
#include <string>

namespace {

// Calls the computer's choices of fire, assault and air mission directly and checks the reports
// and the chosen hexes. Fire clears only m_flying before a call; the other results are members
// that keep the values of an earlier call until ChooseFire writes them.
class AICombat : public AIMoveFixture {
protected:
    // Side 0 knows the enemy hex as identified.
    void Identify(int x, int y) { m_game.m_spotLevels[0].At(x, y) = SPOT_IDENTIFIED; }
    CStr Fire(int mode)
    {
        CStr report;
        m_flying = false;
        return m_game.ChooseFire(report, m_firing, m_target, m_position, m_flying, mode);
    }
    CHexPair m_firing;
    CHexPair m_target;
    int m_position = 0;
    bool m_flying = false;
};

TEST_F(AICombat, FireModesChooseTheirUnits)
{
    struct Case {
        int id;
        bool moved;
        bool fired;
        // The expected answers for modes 0, 1 and 2. In this table mode 0 takes only guns that
        // have not fired, mode 1 also takes guns that have fired and rifles that have not moved,
        // and mode 2 takes every case.
        bool modes[3];
    };
    const Case cases[] = {
        {MOVE_GUNS, false, false, {true, true, true}},  {MOVE_GUNS, true, false, {true, true, true}},
        {MOVE_GUNS, false, true, {false, true, true}},  {MOVE_RIFLES, false, false, {false, true, true}},
        {MOVE_RIFLES, true, false, {false, false, true}},
    };
    Place(MOVE_ENEMY_RIFLES, 10, 10);
    for (const Case& c : cases) {
        Place(c.id, 10, 11);
        CPlacedUnit& unit = *Unit(c.id);
        unit.m_movementUsed = c.moved ? 6 : 0;
        if (c.fired)
            unit.SetStatus(FIRED);
        for (int mode = 0; mode < 3; ++mode)
            EXPECT_EQ(m_game.MayFireInMode(unit, 10, 11, mode), c.modes[mode]) << c.id << " mode " << mode;
        // Several cases use the same unit id, so the hex is emptied to leave a single unit with
        // that id for the next case.
        m_game.GetStackAt(10, 11).Clear();
    }
}

// The guns stand 6 hexes from a target that is detected and flagged as spotted by recon. Without
// the counterbattery rule mode 0 finds nothing to fire at; with it the same position gives a fire.
TEST_F(AICombat, ArtilleryFiresAtReconSpottedHexesOnlyByCounterbattery)
{
    Place(MOVE_GUNS, 10, 16);
    Place(MOVE_ENEMY_RIFLES, 10, 10);
    Place(MOVE_ENEMY_TANKS, 10, 10);
    m_game.m_spotLevels[0].At(10, 10) = SPOT_DETECTED;
    m_game.m_hexFlags.At(10, 10) = HEX_RECON_SPOTTED;
    m_game.AnalyzeMap();
    m_game.RestartMapScan();
    EXPECT_EQ(Fire(0), "");
    m_game.m_optionalRules |= RULE_COUNTERBATTERY;
    // The search goes on from the map scan's cursor, so it is restarted before each try to cover
    // the whole map again.
    m_game.RestartMapScan();
    const std::string report = Fire(0).GetText();
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(m_firing, CHexPair(10, 16));
    EXPECT_EQ(m_target, CHexPair(10, 10));
    EXPECT_EQ(report.substr(report.size() - 24), "Target unit at (10, 10)\n");
    // A hex only detected: the target unit is drawn among its units.
    const CHexDirection rifles = Unit(MOVE_ENEMY_RIFLES)->m_place;
    const CHexDirection tanks = Unit(MOVE_ENEMY_TANKS)->m_place;
    // A fire names its target by the unit's place in the hex, so the draws can be told apart only
    // if the two places differ.
    ASSERT_NE(rifles, tanks);
    int drawn[2] = {};
    for (int i = 0; i < 200; ++i) {
        m_game.RestartMapScan();
        ASSERT_FALSE(Fire(0).IsEmpty());
        const CHexDirection target = m_game.GetLastFire().target;
        ASSERT_TRUE(target == rifles || target == tanks);
        ++drawn[target == rifles ? 0 : 1];
    }
    // An even draw gives about 100 of 200 to each unit with a standard deviation near 7, so the
    // bound of 60 lies more than five deviations below and chance will hardly break it.
    EXPECT_GT(drawn[0], 60);
    EXPECT_GT(drawn[1], 60);
}

TEST_F(AICombat, TheFiringHexIsShownOnlyWhenTheHumanMaySeeIt)
{
    Place(MOVE_RIFLES, 10, 11);
    Place(MOVE_ENEMY_RIFLES, 10, 10);
    Identify(10, 10);
    m_game.AnalyzeMap();
    m_game.RestartMapScan();
    std::string report = Fire(2).GetText();
    EXPECT_EQ(report.substr(0, 29), "Firing unit at (10, 11)\n    <");
    EXPECT_EQ(m_position, 1);
    // With fog of war on for side 0 the report leaves out the firing hex but still names the
    // target's.
    m_game.SetAIFogOfWar(0, true);
    m_game.RestartMapScan();
    report = Fire(2).GetText();
    EXPECT_EQ(report.substr(0, 17), "Firing unit\n    <");
    EXPECT_NE(report.find("Target unit at (10, 10)\n"), std::string::npos);
    // The cursor stays on the hex that fired.
    EXPECT_EQ(m_game.GetMapScanCursor(), CHexPair(10, 11));
}

TEST_F(AICombat, AssaultOddsAgainstTheLossRates)
{
    // Attackers 40..200 (mean 120), defenders 20..100 (mean 60): 2.
    Place(MOVE_ENEMY_RIFLES, 10, 10);
    ASSERT_TRUE(m_game.TrySelectDefendingHex(10, 10));
    EXPECT_DOUBLE_EQ(m_game.GetOddsThreshold(), 2.0);
    struct Case {
        double odds;
        bool beach;
        bool accepted;
    };
    // The threshold is 2, so 2.0 is accepted and 1.99 is not. Beside a beach 0.5 is enough, while
    // 0.49 and 0.0 still fail. Odds of -1 are accepted although they lie below the threshold.
    const Case cases[] = {{-1.0, false, true}, {2.0, false, true}, {1.99, false, false}, {0.0, true, false},
                          {0.5, false, false}, {0.5, true, true},  {0.49, true, false}};
    for (const Case& c : cases) {
        m_game.m_map.GetCell(10, 9).terrain = c.beach ? KIND_BEACH : KIND_CLEAR;
        EXPECT_EQ(m_game.AcceptsOdds(c.odds), c.accepted) << c.odds << (c.beach ? " beside a beach" : "");
    }
    // Rates that make the defenders' mean 0 divide by 1.
    m_game.m_parameters.m_defenderLow = 0;
    m_game.m_parameters.m_defenderHigh = 1;
    EXPECT_DOUBLE_EQ(m_game.GetOddsThreshold(), 120.0);
}

// An assault is chosen first and performed later, and its odds are tested both times. The test
// makes the first check easy and the second one hopeless, so the assault has to be dropped in
// between.
TEST_F(AICombat, AnAssaultWhoseOddsFellIsCancelled)
{
    // An attackers' mean of 1 against the defenders' 60 puts the threshold at 1/60, which nearly
    // any attack meets.
    m_game.m_parameters.m_attackerLow = 1;
    m_game.m_parameters.m_attackerHigh = 1;
    Place(MOVE_ENEMY_RIFLES, 10, 10);
    Unit(MOVE_ENEMY_RIFLES)->m_strength = 5;
    Identify(10, 10);
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        int nx, ny;
        m_game.m_map.GetNeighbour(d, 10, 10, nx, ny);
        // Own rifles fill the neighbours from UP round to DOWN, so the enemy is attacked from
        // opposite sides.
        Place(d == CHexDirection::UP ? MOVE_RIFLES : MOVE_RIFLES_2, nx, ny);
        if (d == CHexDirection::DOWN)
            break;
    }
    m_game.AnalyzeMap();
    CStr report;
    CHexPair hex;
    std::string text;
    // A single call may choose no assault, so it is tried up to 20 times.
    for (int i = 0; i < 20 && text.empty(); ++i)
        text = m_game.ChooseAssault(report, hex).GetText();
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(hex, CHexPair(10, 10));
    EXPECT_EQ(text.substr(0, 24), "Assault at (10, 10)\n    ");
    // The defenders grow before the dialog's OK.
    Unit(MOVE_ENEMY_RIFLES)->m_strength = 100;
    Place(MOVE_ENEMY_TANKS, 10, 10);
    // The threshold rises to 1000 / 60, about 16.7, while the defenders have grown from strength 5
    // to 100 and more.
    m_game.m_parameters.m_attackerLow = 1000;
    m_game.m_parameters.m_attackerHigh = 1000;
    CStr result;
    // A hex that can't be on the map shows that a cancelled assault leaves the caller's hex
    // untouched.
    CHexPair performed(-7, -7);
    EXPECT_EQ(m_game.PerformAssault(result, performed), "Assault cancelled");
    EXPECT_EQ(performed, CHexPair(-7, -7));
    EXPECT_TRUE(m_game.GetDefendingHex().IsNone());
}

TEST_F(AICombat, OneAirUnitFliesHalfTheTime)
{
    AddAirUnit(MOVE_BOMBERS);
    Place(MOVE_ENEMY_RIFLES, 10, 10);
    Place(MOVE_RIFLES, 10, 12);
    Identify(10, 10);
    int missions = 0;
    for (int i = 0; i < 1000; ++i) {
        CStr report;
        CHexPair target;
        int number = 0;
        if (!m_game.ChooseAirMission(report, target, number).IsEmpty()) {
            ++missions;
            EXPECT_EQ(number, 1);
            EXPECT_EQ(target, CHexPair(10, 10));
            EXPECT_EQ(report, "Air mission at (10, 10)");
        }
    }
    // Half of 1000 tries is 500 with a standard deviation near 16, so the bounds leave almost four
    // deviations on either side.
    EXPECT_GT(missions, 440);
    EXPECT_LT(missions, 560);
}

// The target is emptied between choosing and performing the mission. PerformAirMission has to look
// at the hex again and cancel, though it still reports which hex was meant.
TEST_F(AICombat, AStrikeAtAnEmptiedHexIsCancelled)
{
    AddAirUnit(MOVE_BOMBERS);
    Place(MOVE_ENEMY_RIFLES, 10, 10);
    Place(MOVE_RIFLES, 10, 12);
    Identify(10, 10);
    CStr report;
    CHexPair target;
    int number = 0;
    // The condition does the work: it asks again until a mission is chosen. As a lone air unit
    // flies about half the time, 100 refusals in a row are practically impossible.
    for (int i = 0; i < 100 && m_game.ChooseAirMission(report, target, number).IsEmpty(); ++i) {
    }
    ASSERT_EQ(number, 1);
    m_game.GetStackAt(10, 10).Clear();
    CStr result;
    CHexList changed;
    EXPECT_EQ(m_game.PerformAirMission(result, target, changed), "Air strike mission cancelled");
    EXPECT_EQ(target, CHexPair(10, 10));
}

TEST_F(AICombat, AReconFliesOverAnEnemyObjective)
{
    AddAirUnit(MOVE_RECON_PLANES);
    m_game.m_objectives.At(12, 12) = CObjective{5, NATIONALITY_EAST_GERMAN};
    CStr report;
    CHexPair target;
    int number = 0;
    for (int i = 0; i < 100 && m_game.ChooseAirMission(report, target, number).IsEmpty(); ++i) {
    }
    ASSERT_EQ(number, 1);
    EXPECT_EQ(target, CHexPair(12, 12));
    CStr result;
    CHexList changed;
    EXPECT_EQ(m_game.PerformAirMission(result, target, changed), "Air recon mission performed");
    // With no strength left in the flying unit, the same mission is cancelled when performed
    // again.
    m_game.m_airUnits.GetHead()->value.m_strength = 0;
    EXPECT_EQ(m_game.PerformAirMission(result, target, changed), "Air recon mission cancelled");
}

// The enemy is 6 hexes from the guns, yet an order with -1, -1 for its hex gives the division no
// objective, and so its guns have no target in support of one.
TEST_F(AICombat, AHoldOrderGivesArtilleryNoObjectiveTarget)
{
    Place(MOVE_GUNS, 10, 16);
    Place(MOVE_ENEMY_RIFLES, 10, 10);
    m_game.AnalyzeMap();
    m_game.IssueScenarioAIOrder(Node(MOVE_DIVISION), -1, -1);
    const CPlacedUnit& guns = *Unit(MOVE_GUNS);
    EXPECT_FALSE(m_game.ChooseObjectiveSupportTarget(guns, 1, 10, 16));
}

TEST_F(AICombat, AHeavyBombersDriftedHexIsTheOneTestedAndChosen)
{
    // The type is changed before AddAirUnit, so that the air unit is added with the new type.
    m_game.m_ob.FindById(MOVE_BOMBERS)->AsUnit()->m_type = HBO;
    AddAirUnit(MOVE_BOMBERS);
    Place(MOVE_ENEMY_RIFLES, 10, 10);
    Place(MOVE_RIFLES, 10, 16);
    struct Case {
        const char* name;
        bool aroundSeen; // the hexes within 2 of the enemy seen too
    };
    for (const Case& c : {Case{"only the enemy hex seen", false}, Case{"its surroundings seen", true}}) {
        SCOPED_TRACE(c.name);
        // Every hex is reset before Identify marks the enemy's, as the loop would otherwise lower
        // that hex to detected or unseen.
        for (int x = 0; x < kWidth; ++x)
            for (int y = 0; y < kHeight; ++y)
                m_game.m_spotLevels[0].At(x, y) =
                    c.aroundSeen && HexDistance(10, 10, x, y) <= 2 ? SPOT_DETECTED : SPOT_UNSEEN;
        Identify(10, 10);
        std::set<std::pair<int, int>> targets;
        for (int i = 0; i < 400; ++i) {
            CStr report;
            CHexPair target;
            int number = 0;
            // A try without a mission says nothing about the drift, so only the chosen targets are
            // gathered.
            if (m_game.ChooseAirMission(report, target, number).IsEmpty())
                continue;
            targets.insert({target.GetX(), target.GetY()});
            EXPECT_LE(HexDistance(10, 10, target.GetX(), target.GetY()), 2);
            EXPECT_EQ(report, "Air mission" + CHexMap::FormatHexLocation(target.GetX(), target.GetY()));
        }
        ASSERT_FALSE(targets.empty());
        // Around an enemy whose surroundings are seen, 400 tries must give more than one target
        // hex. With only the enemy hex seen, a drift to a neighbour is rejected and (10, 10) is
        // the single target left.
        if (c.aroundSeen)
            EXPECT_GT(targets.size(), 1u) << "drifted hexes chosen";
        else
            EXPECT_EQ(targets, (std::set<std::pair<int, int>>{{10, 10}})) << "an unseen drifted hex is no target";
    }
}

} // namespace
