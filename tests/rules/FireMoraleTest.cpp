/*
 * Tests how fire and assault wear units down: morale checks, disruption and recovery, fatigue,
 * losses with their report text, stack lookup by position and the record of the last fire. The
 * fixture rebuilds the game for each test, so changes to records or counters don't leak between
 * tests. Rules with chance draw from one global generator: a test seeds it, takes the draw itself
 * to work out the expected answer, then seeds it again with the same number before calling the
 * rule. That works only while the rule's deciding draw is its first one after seeding.
 */
#include "rules/FireFixture.h"

namespace {

// One call of ApplyDisruption; worse is both its expected return value and the sign that the
// assault mark was dropped.
struct DisruptionCase {
    const char* what;
    int id;
    unsigned int status;
    int fatigue;
    bool worse;
    unsigned int after; // the status afterwards
};

// One call of ApplyFireResult with its inputs, the exact report text and the unit's state
// afterwards. Losses and the morale outcome are handed in, so the morale roll itself plays no part
// here.
struct ResultCase {
    const char* what;
    int id;
    unsigned int status;
    int fatigue;
    int losses;
    bool moraleFailed;
    int gain;
    const char* text;
    int strength;       // afterwards
    unsigned int after; // status afterwards
};

} // namespace

// The two extremes must hold for every seed, while the middling unit must match the die: with
// morale 3 a roll of 3 passes and a roll of 4 fails.
TEST_F(FireTest, MoraleZeroAlwaysFailsAndSixAlwaysPasses)
{
    Record(TANKS).m_quality = QUALITY_A;
    CPlacedUnit best = Unit(TANKS);
    CPlacedUnit worst = Unit(TANKS, LOW_AMMO | DISRUPTED | ISOLATED);
    worst.m_fatigue = 300;
    Record(RIFLES).m_quality = QUALITY_D; // morale 3
    const CPlacedUnit middling = Unit(RIFLES);
    int passed = 0;
    for (int seed = 1; seed <= 200; ++seed) {
        SetRandomSeed(seed);
        EXPECT_TRUE(CGameFire::MoraleCheck(best)) << seed;
        EXPECT_FALSE(CGameFire::MoraleCheck(worst)) << seed;
        // Seeding again is needed because the two checks above may have used up draws.
        SetRandomSeed(seed);
        const int die = RandomInt(6);
        SetRandomSeed(seed);
        EXPECT_EQ(CGameFire::MoraleCheck(middling), die <= 3) << seed;
        passed += die <= 3;
    }
    // Guards against seeds that all fall on one side, which would leave the comparison with the
    // die proving little.
    EXPECT_GT(passed, 0);
    EXPECT_LT(passed, 200);
}

// Good order becomes disrupted at any fatigue, but disrupted becomes broken only at 300, and a
// ship stops at disrupted. A step down also ends digging and bridge work, while low ammunition
// stays. When nothing worsens, the work goes on: at 299 the unit keeps DIGGING_IN.
TEST_F(FireTest, DisruptionWorsensOneStepAndBreaksOnlyTheFullyFatigued)
{
    const unsigned int works = DIGGING_IN | BUILDING_BRIDGE;
    const DisruptionCase cases[] = {
        {"good order", RIFLES, DIGGING_IN | LOW_AMMO, 0, true, DISRUPTED | LOW_AMMO},
        {"disrupted at fatigue 299", RIFLES, DISRUPTED | DIGGING_IN, 299, false, DISRUPTED | DIGGING_IN},
        {"disrupted at fatigue 300", RIFLES, DISRUPTED | works | MAINTAINING_BRIDGE, 300, true, BROKEN},
        {"already broken", RIFLES, BROKEN | DIGGING_IN, 300, false, BROKEN | DIGGING_IN},
        {"disrupted ship at fatigue 300", SHIP, DISRUPTED, 300, false, DISRUPTED},
        {"ship in good order", SHIP, 0, 300, true, DISRUPTED},
    };
    for (const DisruptionCase& c : cases) {
        CPlacedUnit unit = Unit(c.id, c.status);
        unit.m_fatigue = c.fatigue;
        // Both marks are set so the test can tell them apart: worsening cancels only the
        // commitment to assault, and the overflown mark survives.
        unit.m_marks = MARK_COMMITTED_TO_ASSAULT | MARK_OVERFLEW;
        EXPECT_EQ(CGameFire::ApplyDisruption(unit), c.worse) << c.what;
        EXPECT_EQ(unit.m_status, c.after) << c.what;
        EXPECT_EQ(unit.m_marks, c.worse ? MARK_OVERFLEW : MARK_COMMITTED_TO_ASSAULT | MARK_OVERFLEW) << c.what;
    }
}

TEST_F(FireTest, RecoveryTakesOneStepBackTowardGoodOrder)
{
    CPlacedUnit unit = Unit(RIFLES, BROKEN | LOW_AMMO);
    CGameFire::RecoverOneStep(unit);
    EXPECT_EQ(unit.m_status, DISRUPTED | LOW_AMMO);
    CGameFire::RecoverOneStep(unit);
    EXPECT_EQ(unit.m_status, LOW_AMMO);
}

// Fatigue is capped at 300, so 290 + 20 gives 300 and not 310. The last argument of
// ApplyAssaultFatigue doubles the gain: 15 becomes 30 with true, then a plain 15 brings it to 45.
TEST_F(FireTest, FireAndAssaultFatigueMarkTheUnit)
{
    CPlacedUnit unit = Unit(RIFLES);
    unit.m_fatigue = 290;
    CGameFire::ApplyFireFatigue(unit, 20);
    EXPECT_EQ(unit.m_fatigue, 300);
    EXPECT_EQ(unit.m_status, TOOK_FIRE | ACTIVE);

    CPlacedUnit assaulted = Unit(RIFLES);
    CGameFire::ApplyAssaultFatigue(assaulted, 15, true);
    EXPECT_EQ(assaulted.m_fatigue, 30);
    EXPECT_EQ(assaulted.m_status, MOVED_OR_ASSAULTED | ASSAULTED | ACTIVE);
    CGameFire::ApplyAssaultFatigue(assaulted, 15, false);
    EXPECT_EQ(assaulted.m_fatigue, 45);
}

// The gain counts before morale does: a disrupted unit at 299 with a gain of 5 reaches 300 and
// breaks, but without the gain it stays disrupted. Losses or a gain mark the unit as fired upon,
// even when fatigue is already full and the text reports no effect; failed morale alone doesn't.
// An eliminated unit gets no disruption.
TEST_F(FireTest, AFireResultReportsAndAppliesLossesFatigueAndMorale)
{
    const char* const noEffect = "      Fire had no effect\n";
    const unsigned int hit = TOOK_FIRE | ACTIVE;
    // Tanks count vehicles, so no remnant draw is made.
    const ResultCase cases[] = {
        {"losses", TANKS, 0, 0, 3, false, 12, "      Loss of 3 vehicles to target unit\n", 7, hit},
        {"one loss", TANKS, 0, 0, 1, false, 0, "      Loss of 1 vehicle to target unit\n", 9, hit},
        {"losses and failed morale", TANKS, 0, 0, 2, true, 0,
         "      Loss of 2 vehicles to target unit\n      *** Target unit disrupted ***\n", 8, hit | DISRUPTED},
        {"losses break the fully fatigued", TANKS, DISRUPTED, 300, 2, true, 0,
         "      Loss of 2 vehicles to target unit\n      *** Target unit broken ***\n", 8, hit | BROKEN},
        {"losses beyond the strength", TANKS, 0, 0, 25, true, 0,
         "      Loss of 10 vehicles to target unit\n      *** Target unit eliminated ***\n", 0, hit},
        {"fatigue only", TANKS, 0, 10, 0, false, 20, "      Fire increased fatigue of target unit\n", 10, hit},
        {"disrupted at 299 without gain", TANKS, DISRUPTED, 299, 0, true, 0, noEffect, 10, DISRUPTED},
        {"disrupted below 300 after the gain", TANKS, DISRUPTED, 250, 0, true, 5,
         "      Fire increased fatigue of target unit\n", 10, hit | DISRUPTED},
        {"disrupted brought to 300 by the gain", TANKS, DISRUPTED, 299, 0, true, 5,
         "      *** Target unit broken ***\n", 10, hit | BROKEN},
        {"fatigue already full", TANKS, 0, 300, 0, false, 20, noEffect, 10, hit},
        {"fatigue and failed morale", TANKS, 0, 10, 0, true, 20, "      *** Target unit disrupted ***\n", 10,
         hit | DISRUPTED},
        {"nothing", TANKS, 0, 0, 0, false, 0, noEffect, 10, 0},
        {"failed morale alone", TANKS, 0, 0, 0, true, 0, "      *** Target unit disrupted ***\n", 10, DISRUPTED},
        {"failed morale of the broken", TANKS, BROKEN, 300, 0, true, 0, noEffect, 10, BROKEN},
        {"failed morale of a disrupted ship", SHIP, DISRUPTED, 300, 0, true, 0, noEffect, 1, DISRUPTED},
    };
    for (const ResultCase& c : cases) {
        CPlacedUnit unit = Unit(c.id, c.status);
        unit.m_fatigue = c.fatigue;
        // The tally keeps growing across the cases, so only the difference counts. Losses are
        // booked after capping at the strength: 25 against 10 tanks adds 10.
        const int lossesBefore = m_game.m_losses[TARGET_VEHICLES][0];
        EXPECT_STREQ(m_game.ApplyFireResult(c.losses, c.moraleFailed, c.gain, unit).GetText(), c.text) << c.what;
        EXPECT_EQ(unit.m_strength, c.strength) << c.what;
        EXPECT_EQ(unit.m_status, c.after) << c.what;
        if (c.id == TANKS) {
            EXPECT_EQ(m_game.m_losses[TARGET_VEHICLES][0] - lossesBefore, 10 - c.strength) << c.what;
        }
    }
    // The table doesn't check fatigue, so this covers a gain that comes together with losses: 100
    // + 30 = 130.
    CPlacedUnit tired = Unit(TANKS);
    tired.m_fatigue = 100;
    m_game.ApplyFireResult(1, false, 30, tired);
    EXPECT_EQ(tired.m_fatigue, 130);
}

TEST_F(FireTest, ARemnantOfMenIsLostWholeByChance)
{
    int lost = 0;
    for (int seed = 1; seed <= 100; ++seed) {
        SetRandomSeed(seed);
        const bool expected = 3 <= 10 * Random();
        CPlacedUnit rifles = Unit(RIFLES);
        SetRandomSeed(seed);
        const CStr text = m_game.ApplyFireResult(97, false, 0, rifles);
        lost += expected;
        EXPECT_EQ(rifles.m_strength, expected ? 0 : 3) << seed;
        EXPECT_STREQ(text.GetText(), expected ? "      Loss of 100 men to target unit\n"
                                                "      *** Target unit eliminated ***\n"
                                              : "      Loss of 97 men to target unit\n")
            << seed;
    }
    EXPECT_GT(lost, 0);
    EXPECT_LT(lost, 100);
    // Ten men or more always stay, and other classes have no remnant rule.
    for (int seed = 1; seed <= 20; ++seed) {
        SetRandomSeed(seed);
        // 90 losses leave exactly 10 men, the smallest number that is never drawn for. The tanks
        // below are left with a single vehicle and still keep it.
        EXPECT_FALSE(CGameFire::IsRemnantLost(Unit(RIFLES), 90));
        EXPECT_FALSE(CGameFire::IsRemnantLost(Unit(TANKS), 9));
    }
}

// The chance is losses / (losses + base), with a base of 5 for the company and 5 more for each
// carried unit. With 10 losses that gives 10/15, 10/20 and 10/25. Without losses the chance is 0,
// and as the comparison is strict, even a draw of 0 calls for no check.
TEST_F(FireTest, MoraleIsTestedWithAChanceByEchelonAndCarriedUnits)
{
    CPlacedUnit company = Unit(RIFLES);
    CPlacedUnit oneCarried = Unit(RIFLES);
    oneCarried.m_carried.Append(&Record(PLATOON_1));
    // Copied before the second platoon is added, so oneCarried keeps just one.
    CPlacedUnit twoCarried = oneCarried;
    twoCarried.m_carried.Append(&Record(PLATOON_2));
    struct {
        const CPlacedUnit* unit;
        int losses;
        double chance;
    } cases[] = {
        {&company, 10, 10.0 / 15},   {&oneCarried, 10, 10.0 / 20}, {&twoCarried, 10, 10.0 / 25},
        {&company, 0, 0.0},          {&oneCarried, 1, 1.0 / 11},
    };
    const CPlacedUnit platoon = Unit(PLATOON_1);
    const CPlacedUnit battalionLevel = Unit(SHIP); // any other echelon
    for (int seed = 1; seed <= 50; ++seed) {
        for (const auto& c : cases) {
            SetRandomSeed(seed);
            const double draw = Random();
            SetRandomSeed(seed);
            EXPECT_EQ(CGameFire::NeedsMoraleCheck(*c.unit, c.losses), draw < c.chance) << seed << " " << c.chance;
        }
        SetRandomSeed(seed);
        const double draw = Random();
        SetRandomSeed(seed);
        // A platoon has a base of 5, so 5 losses give 5/10. The battalion below has 15, so 15
        // losses give 15/30.
        EXPECT_EQ(CGameFire::NeedsMoraleCheck(platoon, 5), draw < 0.5) << seed;
        Record(SHIP).m_echelon = ECHELON_BATTALION;
        SetRandomSeed(seed);
        EXPECT_EQ(CGameFire::NeedsMoraleCheck(battalionLevel, 15), draw < 0.5) << seed;
    }
}

// Positions count from 1 in the order of placing, and 0 stands for the last unit placed. A
// position outside the stack, an empty hex or a hex off the 16 x 16 map gives null.
TEST_F(FireTest, StackUnitsByPosition)
{
    Place(RIFLES, 3, 3);
    Place(TANKS, 3, 3);
    Place(GUNS, 3, 3);
    struct {
        int x;
        int y;
        int position;
        int id; // 0: none
    } cases[] = {
        {3, 3, 1, RIFLES}, {3, 3, 2, TANKS}, {3, 3, 3, GUNS}, {3, 3, 0, GUNS}, {3, 3, 4, 0},
        {3, 3, -1, 0},     {3, 4, 1, 0},     {3, 4, 0, 0},    {-1, 3, 1, 0},  {3, 16, 0, 0},
    };
    for (const auto& c : cases) {
        const CPlacedUnit* unit = m_game.GetStackUnit(c.x, c.y, c.position);
        EXPECT_EQ(unit ? unit->m_unit->m_id : 0, c.id) << c.x << "," << c.y << " " << c.position;
    }
}

TEST_F(FireTest, TheLastFireHidesTheFiringHexOfAHiddenUnseenSide)
{
    Place(HQ_UNIT, 2, 5).m_place = CHexDirection::UP;
    Place(TANKS, 2, 5).m_place = CHexDirection::DOWN_LEFT;
    Place(ENEMY_RIFLES, 2, 3).m_place = CHexDirection::UP_RIGHT;
    Place(ENEMY_TANKS, 2, 3).m_place = CHexDirection::DOWN;
    // These are stack positions counted from 1: the HQ, then the tanks. The firer's direction
    // comes from the tanks' place, not from the HQ's, and the target's from position 2 of the
    // other stack.
    const int selection[] = {1, 2};
    m_game.SetLastFireFromSelection(selection, 2, 2, 5, 2, 3, 2);
    CLastFire fire = m_game.GetLastFire();
    EXPECT_EQ(fire.firer, CHexDirection(CHexDirection::DOWN_LEFT));
    EXPECT_EQ(fire.target, CHexDirection(CHexDirection::DOWN));
    EXPECT_EQ(CHexPair(fire.x1, fire.y1), CHexPair(2, 5));
    EXPECT_EQ(CHexPair(fire.x2, fire.y2), CHexPair(2, 3));

    const int hqOnly[] = {1};
    m_game.m_hiddenAi[0] = true;
    // Side 0 fires, so what side 1 has spotted at the firing hex decides. Mere detection leaves
    // the hex hidden as -1, -1, while the target hex is still recorded.
    m_game.m_spotLevels[1].At(2, 5) = SPOT_DETECTED;
    // Target position 3 lies beyond the two enemy units, so the target has no direction.
    m_game.SetLastFireFromSelection(hqOnly, 1, 2, 5, 2, 3, 3);
    fire = m_game.GetLastFire();
    EXPECT_EQ(fire.firer, CHexDirection(CHexDirection::NONE));
    EXPECT_EQ(fire.target, CHexDirection(CHexDirection::NONE));
    EXPECT_EQ(CHexPair(fire.x1, fire.y1), CHexPair(-1, -1));
    EXPECT_EQ(CHexPair(fire.x2, fire.y2), CHexPair(2, 3));

    // Once the hex is identified, its coordinates are kept although side 0 is still hidden.
    m_game.m_spotLevels[1].At(2, 5) = SPOT_IDENTIFIED;
    m_game.SetLastFire(CHexDirection::UP, 2, 5, CHexDirection::UP, 2, 3);
    EXPECT_EQ(CHexPair(m_game.GetLastFire().x1, m_game.GetLastFire().y1), CHexPair(2, 5));
}
