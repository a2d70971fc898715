/*
 * Checks the default values of a parameter record and the combat arithmetic built on them: loss
 * rates, rubble and the air limitation. The rolls draw from the global random generator, so the
 * tests that roll call SetRandomSeed first and give the same result on every run. Fixed results
 * are compared exactly, with the rates made equal or the chance made 0 or 1, and spreads are
 * checked by averaging 20000 draws. One test counts how many numbers each roll uses up.
 */
#include "CParameterData.h"
#include "CRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

constexpr int kDraws = 20000;

// Draws from the global generator, so the caller sets the seed. The sum is 64 bits wide to leave
// room for large losses over many draws.
double MeanLoss(int value, int modifier, int low, int high)
{
    long long sum = 0;
    for (int i = 0; i < kDraws; ++i)
        sum += CParameterData::RollCombatLoss(value, modifier, low, high);
    return static_cast<double>(sum) / kDraws;
}

// The number a generator of this seed gives after the given count of draws.
double NumberAfter(int seed, int draws)
{
    // A generator of its own, so working out the expected number does not advance the global
    // sequence being tested.
    CRandom generator(seed);
    for (int i = 0; i < draws; ++i)
        generator.Next();
    return generator.Next();
}

} // namespace

TEST(CParameterData, DefaultsAreTheScenarioStandard)
{
    const CParameterData p;
    struct Case { const char* name; int value; int expected; };
    // The flag is stored as an int like the rest and compares as 1. The array rows name their
    // entries by index, so "air limitation 2" is element 1, the one for visibility 2.
    const Case cases[] = {
        {"version", p.m_version, 10}, {"dawn", p.m_dawnHour, 4}, {"dusk", p.m_duskHour, 18},
        {"dawn and dusk", p.m_hasDawnAndDusk, 1}, {"day turn", p.m_dayTurnHours, 2},
        {"night turn", p.m_nightTurnHours, 4}, {"road", p.m_roadStacking, 400},
        {"maximum", p.m_maximumStacking, 1600}, {"foot speed", p.m_footSpeed, 4},
        {"infantry defense", p.m_infantryDefense, 16}, {"zoc", p.m_zocMovementMultiplier, 1},
        {"modifier normal foot", p.m_movementModifier[0][MOVEMENT_FOOT], 100},
        {"modifier frozen helicopter", p.m_movementModifier[CONDITION_FROZEN][MOVEMENT_HELICOPTER], 100},
        {"terrain cost", p.m_terrainMovementCost[KIND_IMPASSIBLE][MOVEMENT_HELICOPTER], 0},
        {"elevation modifier", p.m_movementElevationModifier, 10},
        {"fire low", p.m_fireLow, 10}, {"fire high", p.m_fireHigh, 50},
        {"attacker low", p.m_attackerLow, 40}, {"attacker high", p.m_attackerHigh, 200},
        {"defender low", p.m_defenderLow, 20}, {"defender high", p.m_defenderHigh, 100},
        {"pillbox", p.m_pillboxModifier, -30}, {"pillbox defense", p.m_pillboxDefense, 40},
        {"heavy bridge", p.m_heavyBridgeStrength, 16}, {"rubble", p.m_rubbleFireValue, 1000},
        {"stockpile fire", p.m_stockpileFire[1], 200}, {"range effect", p.m_rangeEffect, 3},
        {"air limitation 2", p.m_airLimitation[1], 25}, {"landing loss", p.m_landingLoss[1], 100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value, c.expected) << c.name;
}

// A positive advantage favours side 0 and a negative one side 1. The favoured side's high rate
// drops and the other side's low rate rises, each by that percentage of the span. With 40 to 200
// and 25, the shift is 160 * 25 / 100 = 40, giving 40 to 160 or 80 to 200.
TEST(CParameterData, AdvantageShiftsTheRatesAgainstTheSideItDoesNotFavour)
{
    struct Case { int side; int advantage; int low; int high; int expectedLow; int expectedHigh; };
    const Case cases[] = {
        {1, 25, 40, 200, 80, 200},   {0, 25, 40, 200, 40, 160},
        {0, -25, 40, 200, 80, 200},  {1, -25, 40, 200, 40, 160},
        {0, 0, 40, 200, 40, 200},    {1, 0, 40, 200, 40, 200},
        {1, 100, 40, 200, 200, 200}, {0, -100, 40, 200, 200, 200},
        {1, 150, 40, 200, 200, 200}, {0, 50, 10, 17, 10, 14},
        {-1, 25, 40, 200, 40, 200},
    };
    for (const Case& c : cases) {
        int low = c.low;
        int high = c.high;
        CParameterData::ShiftLossRates(c.side, c.advantage, low, high);
        EXPECT_EQ(low, c.expectedLow) << "side " << c.side << " advantage " << c.advantage;
        EXPECT_EQ(high, c.expectedHigh) << "side " << c.side << " advantage " << c.advantage;
    }
}

// With equal rates no spread remains: the loss is value * rate / 1000, changed by the modifier in
// percent. 1000 at rate 10 gives 10, a modifier of 100 doubles it to 20 and -50 halves it to 5.
// Modifiers of -100 or below and negative values give 0, never a negative loss.
TEST(CParameterData, EqualRatesGiveAFixedLoss)
{
    struct Case { int value; int modifier; int rate; int expected; };
    const Case cases[] = {
        {1000, 0, 10, 10}, {1000, -150, 10, 0}, {1000, -100, 10, 0},
        {1000, 100, 10, 20}, {1000, -50, 10, 5}, {0, 0, 50, 0}, {-1000, 0, 10, 0},
    };
    SetRandomSeed(11);
    for (const Case& c : cases)
        for (int i = 0; i < 200; ++i)
            ASSERT_EQ(CParameterData::RollCombatLoss(c.value, c.modifier, c.rate, c.rate), c.expected)
                << "value " << c.value << " modifier " << c.modifier;
}

TEST(CParameterData, LossesSpreadBetweenTheRatesAndFractionsRoundByChance)
{
    SetRandomSeed(5);
    for (int i = 0; i < 2000; ++i) {
        const int loss = CParameterData::RollCombatLoss(1000, 0, 10, 50);
        ASSERT_GE(loss, 10);
        ASSERT_LE(loss, 50);
    }
    // The draws are spread evenly, so the mean lies midway between 10 and 50.
    EXPECT_NEAR(MeanLoss(1000, 0, 10, 50), 30.0, 0.5);
    // 2.5 men a time: 2 and 3 equally often.
    EXPECT_NEAR(MeanLoss(100, 0, 25, 25), 2.5, 0.03);
}

TEST(CParameterData, EachLossDrawUsesItsOwnRatesAndTheAdvantage)
{
    CParameterData p;
    p.m_fireLow = 10;
    p.m_fireHigh = 50;
    p.m_attackerLow = 40;
    p.m_attackerHigh = 200;
    p.m_defenderLow = 20;
    p.m_defenderHigh = 100;
    // A full advantage collapses the span onto one end, so each draw is fixed.
    struct Case { const char* name; int (CParameterData::*roll)(int, int, int, int) const; int side; int advantage; int expected; };
    // A value of 1000 makes the loss equal to the rate in thousandths. Fire at 10 to 50 thus gives
    // 50 for the side the advantage goes against and 10 for the favoured one. As the three pairs
    // of rates share no number, a roll using another's rates would show.
    const Case cases[] = {
        {"fire, disfavoured", &CParameterData::RollFireLoss, 1, 100, 50},
        {"fire, favoured", &CParameterData::RollFireLoss, 0, 100, 10},
        {"attacker, disfavoured", &CParameterData::RollAttackerLoss, 0, -100, 200},
        {"attacker, favoured", &CParameterData::RollAttackerLoss, 1, -100, 40},
        {"defender, disfavoured", &CParameterData::RollDefenderLoss, 1, 100, 100},
        {"defender, favoured", &CParameterData::RollDefenderLoss, 0, 100, 20},
    };
    SetRandomSeed(3);
    for (const Case& c : cases)
        for (int i = 0; i < 50; ++i)
            ASSERT_EQ((p.*c.roll)(1000, 0, c.side, c.advantage), c.expected) << c.name;
}

// A loss roll takes two numbers and a rubble roll one, even when the modifier or a zero value
// already settles the result. Returning early without drawing would shift every later roll. After
// two draws the next number is the third of the seed's sequence, which is what NumberAfter(seed,
// 2) gives.
TEST(CParameterData, DrawsTakeAFixedCountOfNumbers)
{
    // Replays and e-mail games depend on both players drawing alike.
    const int seed = 1234;
    CParameterData p;
    for (int modifier : {0, -150}) {
        SetRandomSeed(seed);
        CParameterData::RollCombatLoss(1000, modifier, 10, 50);
        EXPECT_EQ(Random(), NumberAfter(seed, 2)) << "loss draw, modifier " << modifier;
        SetRandomSeed(seed);
        p.RollRubble(1000, modifier);
        p.RollRubble(0, modifier);
        EXPECT_EQ(Random(), NumberAfter(seed, 2)) << "rubble, modifier " << modifier;
    }
    SetRandomSeed(seed);
    p.RollFireLoss(100, 0, 0, 30);
    p.RollDefenderLoss(100, 0, 1, 30);
    EXPECT_EQ(Random(), NumberAfter(seed, 4));
}

// The chance is fire / (fire + rubble value), with the modifier applied to the fire first: 3000
// against 1000 gives 3000 / 4000 = 0.75.
TEST(CParameterData, RubbleComesWithTheFireValueAgainstTheRubbleValue)
{
    CParameterData p;
    p.m_rubbleFireValue = 1000;
    SetRandomSeed(21);
    int rubble = 0;
    for (int i = 0; i < kDraws; ++i)
        rubble += p.RollRubble(3000, 0) ? 1 : 0;
    EXPECT_NEAR(static_cast<double>(rubble) / kDraws, 0.75, 0.01);

    rubble = 0;
    for (int i = 0; i < kDraws; ++i)
        rubble += p.RollRubble(3000, -50) ? 1 : 0; // fire 1500 of 2500
    EXPECT_NEAR(static_cast<double>(rubble) / kDraws, 0.6, 0.01);

    struct Case { int rubbleValue; int value; int modifier; bool expected; };
    // These cases have a chance of exactly 0 or 1. No fire against a rubble value of 0 would be 0
    // / 0 and must count as no rubble. Fire turned negative by the modifier needs its own check:
    // 100 at -150 is -50, and -50 / -50 would come out as certain rubble.
    const Case fixed[] = {
        {0, 500, 0, true}, {0, 0, 0, false}, {1000, 0, 0, false},
        {1000, 3000, -100, false}, {1000, 3000, -250, false}, {0, 100, -150, false},
    };
    for (const Case& c : fixed) {
        p.m_rubbleFireValue = c.rubbleValue;
        for (int i = 0; i < 100; ++i)
            ASSERT_EQ(p.RollRubble(c.value, c.modifier), c.expected)
                << "rubble value " << c.rubbleValue << " fire " << c.value << " modifier " << c.modifier;
    }
}

// Visibility 1 to 5 picks the table entry one lower, so 2 gives element 1, here 15. Anything at or
// below 0 gives 0 and anything above 5 gives 100, without touching the table.
TEST(CParameterData, AirLimitationByVisibility)
{
    CParameterData p;
    const int table[5] = {5, 15, 35, 65, 95};
    std::copy(std::begin(table), std::end(table), std::begin(p.m_airLimitation));
    struct Case { int visibility; int expected; };
    const Case cases[] = {{-2, 0}, {0, 0}, {1, 5}, {2, 15}, {3, 35}, {4, 65}, {5, 95}, {6, 100}, {40, 100}};
    for (const Case& c : cases)
        EXPECT_EQ(p.GetAirLimitation(c.visibility), c.expected) << c.visibility;
}
