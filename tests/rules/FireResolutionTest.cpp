/*
 * Plays out whole fire attacks, retreats, the gathering of firing groups and bridge demolition on
 * a small board, and checks both the report text and the state left behind. A test sets parameters
 * and unit records, places units, calls the game and then reads stacks, hex flags, statuses and
 * ammunition counts. Selections are positions in a stack, counted from 1 in the order of the Place
 * calls, so moving a Place call changes which unit fires or is hit. RetreatTest and BridgeTest lay
 * out their own board on top of FireTest and rely on its SetUp having run first.
 */
#include "rules/FireFixture.h"

#include "CommandReportText.h"

#include <set>
#include <utility>

namespace {

// Whether the parts appear in the text in this order.
bool HasInOrder(const std::string& text, const std::vector<std::string>& parts)
{
    // Start of the text still to be searched; it moves past each part found, so two parts cannot
    // match the same characters.
    size_t at = 0;
    for (const std::string& part : parts) {
        at = text.find(part, at);
        if (at == std::string::npos)
            return false;
        at += part.size();
    }
    return true;
}

int CountOf(const std::string& text, const std::string& part)
{
    int count = 0;
    // Stepping on by one character instead of the length of the part counts overlapping matches
    // too: "aa" is found twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

} // namespace

// One call to FireAtHex yields one text holding both versions, and ResolveChoices picks one of
// them. With true the target is named but the range and the notes on the firers are hidden; with
// false the target is unknown but range and notes are shown. Modifier and losses read the same in
// both.
TEST_F(FireTest, ASeededFireReportShowsEachSideWhatItMayKnow)
{
    m_game.m_parameters.m_terrainCombatModifier[KIND_FOREST] = -25;
    SetTerrain(2, 3, KIND_FOREST);
    Record(TANKS).m_quality = QUALITY_B;
    Place(TANKS, 2, 5);
    Place(RIFLES, 2, 5);
    Place(HQ_UNIT, 2, 5);
    Place(ENEMY_RIFLES, 2, 3);
    // The firing side is the computer's, hidden by its fog of war, and its
    // hex is only detected by the enemy.
    m_game.m_hiddenAi[0] = true;
    m_game.m_spotLevels[1].At(2, 5) = SPOT_DETECTED;
    // The headquarters is selected as the third unit, yet the Fire line lists two values, so a
    // unit with nothing to fire leaves no entry.
    const int selection[] = {1, 2, 3};
    // The loss of 3 men depends on this seed and on the number of random draws made before the
    // loss is rolled; an extra draw in the rules would change the expected texts.
    SetRandomSeed(1234);
    const CStr report = m_game.FireAtHex(2, 5, 2, 3, selection, 3, 1, FIRE_NORMAL);
    EXPECT_STREQ(ResolveChoices(report.GetText(), true).GetText(),
                 "Target unit: 1st Coy (Independent Unit) at (2, 3)\n"
                 "!      Range = ? Modifier = -25%\n"
                 "!      Fire =  10 83\n"
                 "      Loss of 3 men to target unit\n");
    EXPECT_STREQ(ResolveChoices(report.GetText(), false).GetText(),
                 "Target unit: Unknown at (2, 3)\n"
                 "!      Range = 2 Modifier = -25%\n"
                 "!      Fire =  10 (mod 10%) 83 (inf 100%)\n"
                 "      Loss of 3 men to target unit\n");
    // The riflemen start with 100 men, so the loss in the report must also have reached the unit
    // in the stack.
    EXPECT_EQ(m_game.GetStackAt(2, 3).GetHead()->value.m_strength, 97);
}

// The value and the modifier are handed in and printed as they are; the function works out the
// notes in brackets. Notes come as a pair of choices, one for each reader, and when there is
// nothing to note the choice markup is left out altogether.
TEST_F(FireTest, TheFireValueTextNotesWhatMadeTheValue)
{
    Record(TANKS).m_quality = QUALITY_B;
    Record(ENEMY_TANKS).m_defense = 4;
    const CPlacedUnit tanks = Unit(TANKS);
    const CPlacedUnit missiles = Unit(MISSILES);
    const CPlacedUnit guns = Unit(GUNS);
    const CPlacedUnit enemyTanks = Unit(ENEMY_TANKS);
    const CPlacedUnit enemyRifles = Unit(ENEMY_RIFLES);
    CPlacedUnit rifles = Unit(RIFLES);
    // The firer stands at (2, 5) and the target at (2, y2), so a y2 of 4 means one hex of distance
    // and 3 means two.
    auto text = [&](int value, int modifier, const CPlacedUnit& firer, const CPlacedUnit& target, int y2) {
        return std::string(m_game.GetFireValueText(value, modifier, firer, 2, 5, target, 2, y2).GetText());
    };
    EXPECT_EQ(text(7, 0, tanks, enemyRifles, 4), " 7");
    // A value of 0 gets no notes, even with a modifier of 10.
    EXPECT_EQ(text(0, 10, tanks, enemyRifles, 4), " 0");
    EXPECT_EQ(text(7, 10, tanks, enemyRifles, 4), " 7< (mod 10%)| (mod 10%)>");
    // The armour note is the attack in percent of the target's defense: 10 against the 4 set above
    // is 250%. The artillery in the next check gets no such note.
    EXPECT_EQ(text(7, 0, tanks, enemyTanks, 4), " 7< (arm 250%)| (arm 250%)>");
    EXPECT_EQ(text(7, 0, guns, enemyTanks, 4), " 7");
    m_game.m_guidedMissileAmmo[1] = 1;
    EXPECT_EQ(text(7, -5, missiles, enemyTanks, 4), " 7< (mod -5%, arm 300%, GM eff)| (mod -5%, arm 300%, GM eff)>");
    rifles.m_strength = 35;
    // The percentage is not the plain share of men left: 35 of 100 men fight at 45%.
    EXPECT_EQ(text(7, 0, rifles, enemyRifles, 4), " 7< (inf 45%)| (inf 45%)>");
    Record(RIFLES).m_strength = 0; // no full strength to measure by
    EXPECT_EQ(text(7, 0, Unit(RIFLES), enemyRifles, 4), " 7");
    m_game.m_visibility = 2;
    Record(TANKS).m_abilities = ABILITY_THERMAL_IMAGING;
    const CPlacedUnit seeing = Unit(TANKS);
    // With a visibility of 2 the thermal imaging note appears at two hexes but not at one, where
    // the target can be seen without it.
    EXPECT_EQ(text(7, 0, seeing, enemyRifles, 3), " 7< (TIS)| (TIS)>");
    EXPECT_EQ(text(7, 0, seeing, enemyRifles, 4), " 7");
    EXPECT_STREQ(m_game.GetRangeText(enemyRifles.m_unit, 2, 5, 2).GetText(), "<2|2>");
    m_game.m_hiddenAi[1] = true; // the target's side, seeing nothing of the firing hex
    // The value itself stays visible to both readers; just the notes vanish from the second
    // choice.
    EXPECT_EQ(text(7, 0, seeing, enemyRifles, 3), " 7< (TIS)|>");
    EXPECT_STREQ(m_game.GetRangeText(enemyRifles.m_unit, 2, 5, 2).GetText(), "<2|?>");
    m_game.m_hiddenAi[0] = true;
    EXPECT_STREQ(m_game.GetRangeText(enemyRifles.m_unit, 2, 5, 2).GetText(), "<?|?>");
    m_game.m_spotLevels[0].At(2, 5) = SPOT_IDENTIFIED;
    Place(ENEMY_TANKS, 2, 5); // the enemy level of a hex of side 1's
    // Both entries of m_hiddenAi are still set here, so it is the identified hex that brings the
    // range back in both choices.
    EXPECT_STREQ(m_game.GetRangeText(enemyRifles.m_unit, 2, 5, 2).GetText(), "<2|2>");
}

TEST_F(SureFireTest, AreaFireStrikesEveryUnitOfTheHexAndMayClearIt)
{
    // The phase matters for the HEX_VACATED_BY_FIRE check below: the flag is not set outside the
    // Offensive Fire Phase, as the next test shows.
    SetPhased(PHASE_OFFENSIVE_FIRE);
    // Adding the bit to the rules already in force keeps those that SetPhased may depend on.
    m_game.SetOptionalRules(m_game.m_optionalRules | RULE_ALT_INDIRECT_FIRE);
    // Both attacks are raised because infantry is struck with the soft one and tanks with the hard
    // one; the stack holds both kinds and must be wiped out whole.
    Record(GUNS).m_softAttack = 1000;
    Record(GUNS).m_hardAttack = 1000;
    Place(GUNS, 2, 5);
    Place(HQ_UNIT, 2, 5);
    Place(ENEMY_RIFLES, 2, 2);
    Place(ENEMY_TANKS, 2, 2);
    Place(ENEMY_PLATOON, 2, 2);
    Place(ENEMY_ENGINEERS, 2, 2);
    m_game.SetHexFlags(2, 2, HEX_RECON_SPOTTED);
    const int selection[] = {1, 2};
    // Target 2 is the one chosen, but under the alternative indirect fire rule the guns strike all
    // four units of the hex.
    const std::string report = m_game.FireAtHex(2, 5, 2, 2, selection, 2, 2, FIRE_NORMAL).GetText();
    EXPECT_EQ(CountOf(report, "Target unit: "), 4) << report;
    EXPECT_EQ(CountOf(report, "*** Target unit eliminated ***"), 4) << report;
    EXPECT_TRUE(m_game.GetStackAt(2, 2).IsEmpty());
    EXPECT_EQ(m_game.m_eliminatedUnits.GetCount(), 4);
    EXPECT_TRUE(m_game.TestHexFlags(2, 2, HEX_VACATED_BY_FIRE));
    EXPECT_EQ(m_game.m_fireCounts.At(2, 5), 60 + 20); // the guns' and the HQ's stacking
    const CPlacedUnit& guns = m_game.GetStackAt(2, 5).GetHead()->value;
    EXPECT_EQ(guns.m_status, FIRED | ACTIVE | AMMO_USED);
    EXPECT_EQ(guns.m_movementUsed, 0); // phased fire costs no points
    // The headquarters counts towards the hex's fire count above although it did not fire and its
    // status stays clear.
    EXPECT_EQ(m_game.GetStackAt(2, 5).GetTail()->value.m_status, 0u);
}

TEST_F(SureFireTest, OtherwiseOnlyTheChosenUnitIsHit)
{
    Place(TANKS, 2, 5);
    Place(ENEMY_RIFLES, 2, 4);
    Place(ENEMY_PLATOON, 2, 4);
    const int selection[] = {1};
    // The target position is 2, the platoon, while the riflemen at the head of the stack must come
    // through untouched.
    const std::string report = m_game.FireAtHex(2, 5, 2, 4, selection, 1, 2, FIRE_NORMAL).GetText();
    // The name starts with "<" because the report still holds its unresolved choices.
    EXPECT_EQ(CountOf(report, "Target unit: <3 Pl"), 1) << report;
    EXPECT_EQ(CountOf(report, "Target unit: "), 1) << report;
    EXPECT_EQ(m_game.GetStackAt(2, 4).GetCount(), 1); // 30 against 30 men: the platoon is gone
    EXPECT_FALSE(m_game.TestHexFlags(2, 4, HEX_VACATED_BY_FIRE)); // not in the Offensive Fire Phase
    EXPECT_EQ(m_game.GetStackAt(2, 4).GetHead()->value.m_strength, 100);
}

// Fire at an empty hex has no target to hurt but still costs what any fire costs: movement points,
// the FIRED, ACTIVE and AMMO_USED marks and the entry in the fire counts.
TEST_F(FireTest, FireAtNothingMarksTheFirersAndCountsForTheHex)
{
    // The references are read after more units have joined the same stack, so the stack must not
    // move its elements when it grows.
    CPlacedUnit& rifles = Place(RIFLES, 2, 5, SAVED_MOVEMENT_COSTS);
    CPlacedUnit& guns = Place(GUNS, 2, 5, SAVED_MOVEMENT_COSTS);
    CPlacedUnit& hq = Place(HQ_UNIT, 2, 5);
    rifles.m_movementUsed = 10; // 24 points, a shot costs 8: 6 are left
    rifles.m_marks = MARK_COMMITTED_TO_ASSAULT;
    m_game.SetOptionalRules(RULE_COUNTERBATTERY);
    const int selection[] = {1, 2, 3};
    EXPECT_STREQ(m_game.FireAtHex(2, 5, 2, 2, selection, 3, 1, FIRE_NORMAL).GetText(),
                 "      Fire on empty or unspotted hex\n");
    EXPECT_EQ(rifles.m_movementUsed, 18);
    // With 6 points left the riflemen cannot pay for another shot of 8, and SAVED_MOVEMENT_COSTS
    // is gone. The guns below have 30 left, enough for one more, and keep it.
    EXPECT_EQ(rifles.m_status, FIRED | ACTIVE | AMMO_USED);
    EXPECT_EQ(rifles.m_marks, 0u);
    EXPECT_EQ(guns.m_movementUsed, 30); // 60 points, indirect fire costs half
    // The counterbattery mark goes to the guns and not to the riflemen, although both fired under
    // the same rule.
    EXPECT_EQ(guns.m_status, SAVED_MOVEMENT_COSTS | FIRED | ACTIVE | AMMO_USED | COUNTERBATTERY_MARK);
    EXPECT_EQ(hq.m_status, 0u);
    // The stacking values are 100 for the riflemen, 60 for the guns and 20 for the headquarters.
    EXPECT_EQ(m_game.m_fireCounts.At(2, 5), 100 + 60 + 20);

    // Reaction fire of the side not moving leaves its hex's count alone.
    Place(ENEMY_RIFLES, 6, 6);
    const int enemy[] = {1};
    m_game.FireAtHex(6, 6, 6, 3, enemy, 1, 1, FIRE_NORMAL);
    EXPECT_EQ(m_game.m_fireCounts.At(6, 6), 0);
    EXPECT_TRUE(m_game.GetStackAt(6, 6).GetHead()->value.HasStatus(FIRED));
}

TEST_F(FireTest, AUnitWithoutRecordTakesNoPartInAFire)
{
    Place(TANKS, 2, 5);
    // A default CPlacedUnit has no record behind it, and position 2 of the selection names it, so
    // the fire must pass over it before reading anything through m_unit.
    m_game.GetStackAt(2, 5).Append(CPlacedUnit());
    Place(ENEMY_RIFLES, 2, 4);
    const int selection[] = {1, 2};
    const std::string report = m_game.FireAtHex(2, 5, 2, 4, selection, 2, 1, FIRE_NORMAL).GetText();
    // The line break right after 30 is part of the check: a second value, even a 0, would stand
    // between them.
    EXPECT_NE(report.find("!      Fire =  30\n"), std::string::npos) << report; // the tanks' value alone
}

// RollFireLoss draws once and knows nothing of the optional rule, while RollFireLosses decides
// between one draw and the mean of two. Seeding again before each call makes both start from the
// same point of the random sequence.
TEST_F(FireTest, LossesAverageTwoDrawsUnderTheOptionalFireResults)
{
    for (int seed = 1; seed <= 20; ++seed) {
        SetRandomSeed(seed);
        const int first = m_game.m_parameters.RollFireLoss(500, 10, 1, 0);
        // The two draws stand in separate statements so that their order is fixed; the first must
        // be the one that the call without the rule repeats.
        const int second = m_game.m_parameters.RollFireLoss(500, 10, 1, 0);
        SetRandomSeed(seed);
        m_game.SetOptionalRules(RULE_OPT_FIRE_RESULTS);
        // The mean is rounded down: draws of 40 and 51 would give 91 / 2 = 45.
        EXPECT_EQ(m_game.RollFireLosses(500, 10, 1), (first + second) / 2) << seed;
        SetRandomSeed(seed);
        // The rule has to go again before the single draw is checked, and it stays off for the
        // next seed.
        m_game.SetOptionalRules(0);
        EXPECT_EQ(m_game.RollFireLosses(500, 10, 1), first) << seed;
    }
}

TEST_F(SureFireTest, ArtilleryMakesRubbleOfTownsAndMissilesUseTheirAmmunition)
{
    m_game.m_parameters.m_rubbleFireValue = 0; // any fire will do
    SetTerrain(2, 2, KIND_TOWN);
    SetTerrain(2, 4, KIND_TOWN);
    Place(GUNS, 2, 5);
    Place(TANKS, 2, 5);
    Place(MISSILES, 2, 5);
    Place(ENEMY_RIFLES, 2, 2);
    Place(ENEMY_RIFLES, 2, 4);
    Place(ENEMY_TANKS, 2, 3);
    m_game.SetHexFlags(2, 2, HEX_RECON_SPOTTED);
    const int guns[] = {1};
    const int tanks[] = {2};
    const int missiles[] = {3};
    // Tanks fire at a town under the same threshold of 0 and leave it standing, so the value alone
    // does not make rubble.
    m_game.FireAtHex(2, 5, 2, 4, tanks, 1, 1, FIRE_NORMAL);
    EXPECT_FALSE(m_game.TestHexFlags(2, 4, HEX_RUBBLE));
    m_game.FireAtHex(2, 5, 2, 2, guns, 1, 1, FIRE_NORMAL);
    EXPECT_TRUE(m_game.TestHexFlags(2, 2, HEX_RUBBLE));

    // The missiles draw on entry 1 of the count, and one attack uses up one missile.
    m_game.m_guidedMissileAmmo[1] = 2;
    m_game.FireAtHex(2, 5, 2, 3, missiles, 1, 1, FIRE_NORMAL);
    EXPECT_EQ(m_game.m_guidedMissileAmmo[1], 1);
    // With none left the missiles may still fire, but the count must stay at 0 and not turn
    // negative.
    m_game.m_guidedMissileAmmo[1] = 0;
    m_game.FireAtHex(2, 5, 2, 3, missiles, 1, 1, FIRE_NORMAL);
    EXPECT_EQ(m_game.m_guidedMissileAmmo[1], 0);
}

TEST_F(SureFireTest, ChemicalsStrikeEveryUnitOfTheHexAndRestoreANegativeOpponentCount)
{
    Place(CHEMICAL_GUNS, 2, 5);
    Place(TANKS, 2, 5);
    Place(ENEMY_RIFLES, 2, 2);
    Place(ENEMY_TANKS, 2, 2);
    Place(ENEMY_PLATOON, 2, 2, 0).m_strength = 5;
    m_game.m_chemicalAmmo[0] = 2;
    // A negative count turns positive when the other side fires chemicals: -3 becomes 3. The
    // firing side's own count just drops by one.
    m_game.m_chemicalAmmo[1] = -3;
    // The tanks come first in the selection, so the attack must look past them to find the unit
    // that can fire chemicals.
    const int both[] = {2, 1};
    const std::string report = m_game.FireAtHex(2, 5, 2, 2, both, 2, 1, FIRE_CHEMICAL).GetText();
    EXPECT_EQ(m_game.m_chemicalAmmo[0], 1);
    EXPECT_EQ(m_game.m_chemicalAmmo[1], 3);
    EXPECT_TRUE(m_game.TestHexFlags(2, 2, HEX_CHEMICALS));
    // Riflemen of quality C: 100 x 2 x 2 / 10 = 40; tanks 10 x 2 x 2 = 40,
    // counted in tens; the platoon's 5 men give 2, and its 3 left are lost
    // whole by chance or stay.
    EXPECT_TRUE(HasInOrder(report, {"*** Chemicals fired into target hex ***\n<1st Coy", "> at (2, 2)\n",
                                    "      Loss of 40 men to target unit\n", "<2nd Coy", "> at (2, 2)\n",
                                    "      Loss of 4 vehicles to target unit\n", "<3 Pl", "> at (2, 2)\n",
                                    "      Loss of "}))
        << report;
    // Searching backwards from position 0 can match at the very start or nowhere, which makes this
    // a test that the report begins with the headline.
    EXPECT_EQ(report.rfind("*** Chemicals fired into target hex ***\n", 0), 0u) << report;
    EXPECT_EQ(m_game.GetStackAt(2, 2).GetHead()->value.m_strength, 60);

    // Without a unit able to fire them nothing happens.
    const int tanks[] = {2};
    EXPECT_STREQ(m_game.FireAtHex(2, 5, 2, 3, tanks, 1, 1, FIRE_CHEMICAL).GetText(), "      Fire had no effect\n");
    EXPECT_FALSE(m_game.TestHexFlags(2, 3, HEX_CHEMICALS));
    // The refused attack has cost no ammunition; the count is still what the first attack left.
    EXPECT_EQ(m_game.m_chemicalAmmo[0], 1);
}

TEST_F(SureFireTest, AChemicalAttackClearsAHexOfWeakUnits)
{
    Place(CHEMICAL_GUNS, 2, 5);
    for (int i = 0; i < 3; ++i)
        Place(ENEMY_PLATOON, 2, 2).m_strength = 1; // 1 x 2 x 2 / 10 = 0, made 1: the whole strength
    m_game.m_chemicalAmmo[0] = 1;
    const int selection[] = {1};
    // One round serves for the whole hex. Units leave the stack while the attack is working
    // through it, and the third must still be reached after two removals.
    const std::string report = m_game.FireAtHex(2, 5, 2, 2, selection, 1, 1, FIRE_CHEMICAL).GetText();
    EXPECT_EQ(CountOf(report, "*** Target unit eliminated ***"), 3) << report;
    EXPECT_TRUE(m_game.GetStackAt(2, 2).IsEmpty());
}

TEST_F(FireTest, ArtilleryMinesJoinTheHexsMinefield)
{
    Place(GUNS, 2, 5);
    Place(TANKS, 2, 5);
    Place(ENEMY_RIFLES, 2, 2);
    Place(ENEMY_HELICOPTERS, 2, 8, TRAVEL_MODE);
    // The hex starts with mines, obstacles and the known flag together, to show which of them
    // survive a further load of mines.
    m_game.SetHexFlags(2, 2, HEX_MINES_2 | HEX_OBSTACLES | HEX_MINES_KNOWN);
    m_game.m_artilleryMineAmmo[0] = 3;
    const int guns[] = {1};
    EXPECT_STREQ(m_game.FireAtHex(2, 5, 2, 2, guns, 1, 1, FIRE_MINES).GetText(),
                 "*** Mines fired into target hex ***\n");
    // The obstacles are gone and the mines stay at HEX_MINES_2, whereas the hexes without mines
    // below get HEX_MINES_1.
    EXPECT_EQ(m_game.GetHexFlags(2, 2), HEX_MINES_2 | HEX_MINES_KNOWN); // units there find them at once
    EXPECT_EQ(m_game.m_artilleryMineAmmo[0], 2);
    m_game.FireAtHex(2, 5, 2, 10, guns, 1, 1, FIRE_MINES);
    EXPECT_EQ(m_game.GetHexFlags(2, 10), HEX_MINES_1);
    m_game.FireAtHex(2, 5, 2, 8, guns, 1, 1, FIRE_MINES);
    EXPECT_EQ(m_game.GetHexFlags(2, 8), HEX_MINES_1); // flying helicopters do not
    const int tanks[] = {2};
    EXPECT_STREQ(m_game.FireAtHex(2, 5, 2, 11, tanks, 1, 1, FIRE_MINES).GetText(), "      Fire had no effect\n");
    EXPECT_EQ(m_game.GetHexFlags(2, 11), 0u);
    // Three accepted attacks used the three rounds, and the refused one did not push the count
    // below 0.
    EXPECT_EQ(m_game.m_artilleryMineAmmo[0], 0);
}

// A broken enemy company at (5, 5) in the zone of control of riflemen at
// (5, 4); of its free neighbours the town (4, 5) gives better cover than
// its forest, the forest (5, 6) the same, the clear (6, 5) less.
class RetreatTest : public FireTest {
public:
    void SetUp() override
    {
        // The base must build the game first, because the lines below change its parameters, map
        // and stacks.
        FireTest::SetUp();
        // The more negative the modifier, the better the cover, so a town at -30 beats the forest
        // at -20 that the unit stands in.
        m_game.m_parameters.m_terrainCombatModifier[KIND_FOREST] = -20;
        m_game.m_parameters.m_terrainCombatModifier[KIND_TOWN] = -30;
        SetTerrain(5, 5, KIND_FOREST);
        SetTerrain(5, 6, KIND_FOREST);
        SetTerrain(4, 5, KIND_TOWN);
        Place(RIFLES, 5, 4);
        Record(ENEMY_RIFLES).m_quality = QUALITY_F; // broken, it never passes its morale
    }
    // A call adds another company to (5, 5) and returns a reference into that stack.
    CPlacedUnit& Broken() { return Place(ENEMY_RIFLES, 5, 5, BROKEN); }
    // Runs just the search, from (5, 5) whatever the unit, so even a unit that was never placed
    // can be asked about. The unit is not moved, and the hex has a meaning only when the first
    // member is true.
    std::pair<bool, CHexPair> Retreat(const CPlacedUnit& unit)
    {
        CHexPair hex;
        const bool found = m_game.FindRetreatHex(unit, 5, 5, hex);
        return {found, hex};
    }
};

TEST_F(RetreatTest, ARetreatSeeksBetterCoverFirstAndEqualCoverOnlyWithout)
{
    const CPlacedUnit& unit = Broken();
    EXPECT_EQ(Retreat(unit), std::make_pair(true, CHexPair(4, 5)));
    SetTerrain(6, 5, KIND_TOWN); // two towns: either, by chance
    std::set<std::pair<int, int>> chosen;
    for (int seed = 1; seed <= 20; ++seed) {
        // The choice between equal hexes draws on CRandomChooser, so it is that generator which
        // needs the seed. Over the twenty seeds both towns must turn up.
        CRandomChooser::SetSeed(seed);
        const auto [found, hex] = Retreat(unit);
        EXPECT_TRUE(found);
        chosen.insert({hex.GetX(), hex.GetY()});
    }
    EXPECT_EQ(chosen, (std::set<std::pair<int, int>>{{4, 5}, {6, 5}}));
    SetTerrain(6, 5, KIND_CLEAR);
    // Mines rule out the town, and with no better cover left the search falls back on the forest
    // at (5, 6), which equals the cover of (5, 5).
    m_game.SetHexFlags(4, 5, HEX_MINES_1);
    EXPECT_EQ(Retreat(unit), std::make_pair(true, CHexPair(5, 6)));
    Place(TANKS, 5, 6); // holds (5, 6); its zone of control covers (6, 5)
    EXPECT_FALSE(Retreat(unit).first);
}

TEST_F(RetreatTest, UnitsInWorksTheyHoldOrWithoutSpeedStay)
{
    const CPlacedUnit& unit = Broken();
    m_game.SetHexFlags(5, 5, HEX_BUNKER);
    EXPECT_FALSE(Retreat(unit).first);
    EXPECT_TRUE(Retreat(Unit(ENEMY_TANKS, BROKEN)).first); // tanks cannot use the bunker
    // The bunker has to go first, otherwise it would hold the unit and the check on speed would
    // prove nothing.
    m_game.ClearHexFlags(5, 5, HEX_BUNKER);
    Record(ENEMY_RIFLES).m_speed = 0;
    EXPECT_FALSE(Retreat(unit).first);
}

// A retreat takes a broken unit, a failed morale check and an enemy zone of control together. The
// later cases drop one condition at a time: a disrupted unit stays, and so does a broken one far
// from any enemy.
TEST_F(RetreatTest, ABrokenUnitFailingItsMoraleInAZoneOfControlFallsBack)
{
    SetPhased(PHASE_OFFENSIVE_FIRE);
    Place(ENEMY_TANKS, 5, 5);
    CPlacedUnit& unit = Broken();
    EXPECT_STREQ(m_game.RetreatAfterFire(unit, 5, 5).GetText(), "      *** Target unit retreated ***\n");
    // The result is read from the stacks and not through the reference, since the unit has left
    // the stack that the reference pointed into.
    EXPECT_EQ(m_game.GetStackAt(4, 5).GetCount(), 1);
    EXPECT_EQ(m_game.GetStackAt(4, 5).GetHead()->value.m_unit->m_id, ENEMY_RIFLES);
    EXPECT_EQ(m_game.GetStackAt(5, 5).GetCount(), 1);
    // The flag is set although the tanks still hold the hex.
    EXPECT_TRUE(m_game.TestHexFlags(5, 5, HEX_VACATED_BY_FIRE));

    CPlacedUnit& steady = Place(ENEMY_RIFLES, 5, 5, DISRUPTED);
    EXPECT_STREQ(m_game.RetreatAfterFire(steady, 5, 5).GetText(), "");
    CPlacedUnit& faraway = Place(ENEMY_RIFLES, 10, 10, BROKEN);
    EXPECT_STREQ(m_game.RetreatAfterFire(faraway, 10, 10).GetText(), "");
    EXPECT_EQ(m_game.GetStackAt(10, 10).GetCount(), 1);
}

TEST_F(RetreatTest, AResultThatLeavesNoStrengthTakesTheUnitOffTheMap)
{
    SetPhased(PHASE_OFFENSIVE_FIRE);
    Place(ENEMY_TANKS, 5, 5);
    CPlacedUnit& unit = Broken();
    // The loss of 100 equals the whole strength, so the unit is eliminated and no retreat is
    // tried. The tanks placed first must remain.
    EXPECT_STREQ(m_game.ApplyFireResultAndRetreat(100, false, 0, unit, 5, 5).GetText(),
                 "      Loss of 100 men to target unit\n      *** Target unit eliminated ***\n");
    EXPECT_EQ(m_game.GetStackAt(5, 5).GetCount(), 1);
    EXPECT_EQ(m_game.m_eliminatedUnits.GetCount(), 1);
    EXPECT_TRUE(m_game.TestHexFlags(5, 5, HEX_VACATED_BY_FIRE));
    // A survivor retreats.
    CPlacedUnit& survivor = Broken();
    // A fire without effect is still followed by the retreat check, and this unit is already
    // broken.
    EXPECT_STREQ(m_game.ApplyFireResultAndRetreat(0, false, 0, survivor, 5, 5).GetText(),
                 "      Fire had no effect\n      *** Target unit retreated ***\n");
}

TEST_F(FireTest, AFiringGroupGathersThePlatoonsOfOneComponent)
{
    Place(ENEMY_RIFLES, 2, 4);
    Place(TANKS, 2, 5);
    Place(PLATOON_1, 2, 5);
    Place(RIFLES, 2, 5);
    Place(PLATOON_2, 2, 5, BROKEN);
    Place(PLATOON_2, 2, 5);
    Record(RIFLES).m_component = "Section"; // a company of the component joins a platoon
    int positions[CGameFire::MAX_SELECTION];
    // The tanks at position 1 belong to no group of platoons, so they come back alone.
    EXPECT_EQ(m_game.CollectFiringGroup(2, 5, 2, 4, 1, positions), 1);
    EXPECT_EQ(positions[0], 1);
    // Starting from position 5 the group is 2, 3 and 5, in stack order and without the broken
    // platoon at 4. ASSERT stops the test here if fewer entries were filled than are read below.
    ASSERT_EQ(m_game.CollectFiringGroup(2, 5, 2, 4, 5, positions), 3);
    EXPECT_EQ(positions[0], 2);
    EXPECT_EQ(positions[1], 3);
    EXPECT_EQ(positions[2], 5);
    // Position 6 lies past the end of the stack, which gives an empty group.
    EXPECT_EQ(m_game.CollectFiringGroup(2, 5, 2, 4, 6, positions), 0);

    // A stack may hold more units than a selection names.
    for (int i = 0; i < 130; ++i)
        m_game.GetStackAt(8, 8).Append(Unit(PLATOON_1));
    Place(ENEMY_RIFLES, 8, 7);
    // The group must stop at the size of the positions array, or it would write past its end. It
    // keeps the first units in stack order.
    ASSERT_EQ(m_game.CollectFiringGroup(8, 8, 8, 7, 3, positions), CGameFire::MAX_SELECTION);
    for (int i = 0; i < CGameFire::MAX_SELECTION; ++i)
        EXPECT_EQ(positions[i], i + 1);
}

// Engineers at (5, 5) work on the hexside toward Up, to (5, 4).
class BridgeTest : public FireTest {
public:
    // Tests call this again in mid-test to get a fresh board; parameters changed before such a
    // call are lost, so they have to be set after it.
    void SetUp() override
    {
        FireTest::SetUp();
        m_game.m_parameters.m_defenderLow = 1000; // losses of the whole value
        m_game.m_parameters.m_defenderHigh = 1000;
    }
    // Writes to the one cell given. A hexside has two cells, and the tests set it from either one
    // to show that the rules look at both.
    void SetHexside(int x, int y, CHexDirection d, int layer)
    {
        CHexMap::SetHexside(m_game.m_map.GetCell(x, y), d, layer);
    }
    // The hex above becomes water that a road crosses.
    void MakeWaterBridge()
    {
        SetTerrain(5, 4, KIND_WATER);
        SetHexside(5, 4, CHexDirection::UP, HEXSIDE_SECONDARY);
        SetHexside(5, 4, CHexDirection::DOWN, HEXSIDE_SECONDARY);
    }
    // Makes the attempt from (5, 5) toward Up. The call overwrites deceived whatever it held
    // before, which is why tests start it with the opposite value.
    std::string Damage(const int* positions, int count, bool& deceived)
    {
        return m_game.DamageBridge(5, 5, positions, count, CHexDirection::UP, deceived).GetText();
    }
};

TEST_F(BridgeTest, BridgeStrengthByTheHeaviestBridgeOnTheHexside)
{
    struct {
        std::vector<int> layers;
        bool damaged;
        int strength;
    } cases[] = {
        {{}, false, 1},
        {{HEXSIDE_LT_BRIDGE}, false, 8},
        {{HEXSIDE_MED_BRIDGE}, false, 12},
        {{HEXSIDE_HVY_BRIDGE}, false, 16},
        {{HEXSIDE_LT_BRIDGE, HEXSIDE_HVY_BRIDGE}, false, 16},
        {{HEXSIDE_LT_BRIDGE, HEXSIDE_MED_BRIDGE}, false, 12},
        {{HEXSIDE_HVY_BRIDGE}, true, 1},
        {{HEXSIDE_RIVER}, false, 1},
    };
    for (const auto& c : cases) {
        // Without a fresh board the bridges of earlier rows would pile up on the hexside.
        SetUp();
        for (int layer : c.layers)
            SetHexside(5, 4, CHexDirection::DOWN, layer); // from the far end
        if (c.damaged)
            m_game.SetDamagedHexsides(5, 5, CHexDirection::UP);
        EXPECT_EQ(m_game.GetBridgeStrength(5, 5, CHexDirection::UP), c.strength) << c.layers.size();
    }
    EXPECT_EQ(m_game.GetBridgeStrength(5, 0, CHexDirection::UP), 1); // off the map
    MakeWaterBridge();
    // The road over the water counts as much as a heavy bridge, even with the river of the last
    // row still on that hexside.
    EXPECT_EQ(m_game.GetBridgeStrength(5, 5, CHexDirection::UP), 16);
}

TEST_F(BridgeTest, DamageIsRefusedWithoutEngineersOfTheSideToMoveInTheMovementPhase)
{
    CPlacedUnit& engineers = Place(ENGINEERS, 5, 5);
    Place(TANKS, 5, 5);
    Place(ENEMY_ENGINEERS, 7, 7);
    bool deceived = true;
    // Position 9 does not exist in the stack, so it is treated like an empty selection.
    const int none[] = {9};
    const int tanks[] = {2};
    const int both[] = {2, 1};
    const int enemy[] = {1};
    EXPECT_EQ(Damage(none, 0, deceived), "No engineers have been selected for damage");
    EXPECT_FALSE(deceived);
    EXPECT_EQ(Damage(none, 1, deceived), "No engineers have been selected for damage");
    EXPECT_EQ(m_game.DamageBridge(7, 7, enemy, 1, CHexDirection::UP, deceived).GetText(),
              std::string("Cannot attempt damage with units from other side"));
    EXPECT_EQ(Damage(tanks, 1, deceived), "No valid engineer units have been selected for damage");
    SetPhased(PHASE_OFFENSIVE_FIRE);
    EXPECT_EQ(Damage(both, 2, deceived), "Bridge damage only possible in Movement Phase");
    SetPhased(PHASE_MOVEMENT);
    // One point spent is enough to bar the engineers, as an attempt needs the whole allowance.
    engineers.m_movementUsed = 1;
    EXPECT_EQ(Damage(both, 2, deceived), "No valid engineer units have been selected for damage");
    for (unsigned int status : {TRAVEL_MODE, RAIL_MODE, DISRUPTED, BROKEN, DIGGING_IN, CLEARING}) {
        // The points are given back so that the status alone can be the reason for the refusal.
        engineers.m_movementUsed = 0;
        engineers.m_status = status;
        EXPECT_EQ(Damage(both, 2, deceived), "No valid engineer units have been selected for damage") << status;
    }
    // A default direction means no damaged hexside, so none of the refused attempts left a trace.
    EXPECT_EQ(m_game.m_damagedHexsides.At(5, 5), CHexDirection());
}

TEST_F(BridgeTest, AnEngineerAttemptPaysItsAllowanceAndMayDamageTheHexside)
{
    SetHexside(5, 5, CHexDirection::UP, HEXSIDE_HVY_BRIDGE);
    CPlacedUnit& engineers = Place(ENGINEERS, 5, 5);
    const int selection[] = {1};
    bool deceived = true;
    EXPECT_EQ(Damage(selection, 1, deceived), ""); // 6 x 40 / 16 = 15 losses: one or two tenths
    EXPECT_FALSE(deceived);
    // The allowance of 24 is used up in a single attempt.
    EXPECT_EQ(engineers.m_movementUsed, 24);
    EXPECT_TRUE(m_game.IsDamagedHexside(5, 5, 5, 4));

    // A failed attempt is an attempt too.
    SetUp();
    m_game.m_parameters.m_defenderLow = 0;
    m_game.m_parameters.m_defenderHigh = 0;
    SetHexside(5, 5, CHexDirection::UP, HEXSIDE_LT_BRIDGE);
    CPlacedUnit& again = Place(ENGINEERS, 5, 5);
    EXPECT_EQ(Damage(selection, 1, deceived), "");
    EXPECT_EQ(again.m_movementUsed, 24);
    EXPECT_FALSE(m_game.IsDamagedHexside(5, 5, 5, 4));
}

TEST_F(BridgeTest, AWiredWaterBridgeIsBlownWithWhatStandsOnIt)
{
    MakeWaterBridge();
    m_game.SetHexFlags(5, 4, HEX_BRIDGE_WIRED);
    Place(ENEMY_TANKS, 5, 4);
    Place(ENGINEERS, 5, 5);
    const int selection[] = {1};
    bool deceived = true;
    EXPECT_EQ(Damage(selection, 1, deceived), "");
    // Comparing the whole flag word shows that the wiring is gone as well as the bridge damaged.
    EXPECT_EQ(m_game.GetHexFlags(5, 4), HEX_BRIDGE_DAMAGED);
    EXPECT_TRUE(m_game.GetStackAt(5, 4).IsEmpty());
    EXPECT_FALSE(m_game.IsDamagedHexside(5, 5, 5, 4)); // the bridge is the hex, not the hexside

    // The wiring goes even when the bridge holds.
    SetUp();
    m_game.m_parameters.m_defenderHigh = 0;
    m_game.m_parameters.m_defenderLow = 0;
    MakeWaterBridge();
    m_game.SetHexFlags(5, 4, HEX_BRIDGE_WIRED);
    Place(ENGINEERS, 5, 5);
    EXPECT_EQ(Damage(selection, 1, deceived), "");
    EXPECT_EQ(m_game.GetHexFlags(5, 4), 0u);
}

TEST_F(BridgeTest, AnEnemyDeceptionUnitMaySpoilTheAttemptAfterTheEngineerPaid)
{
    SetHexside(5, 5, CHexDirection::UP, HEXSIDE_MED_BRIDGE);
    CPlacedUnit& engineers = Place(ENGINEERS, 5, 5);
    // The deception unit is three hexes from the engineers, just within the range of 3 set below,
    // and its chance of 100 makes the failure certain.
    m_game.m_deceptionUnits.At(5, 2).Append(Unit(ENEMY_RIFLES));
    m_game.m_parameters.m_deceptionRange[1] = 3;
    m_game.m_parameters.m_deceptionDamage[1] = 100;
    const int selection[] = {1};
    bool deceived = false;
    EXPECT_EQ(Damage(selection, 1, deceived), "*** Bridge damage fails because of Deception Unit ***");
    EXPECT_TRUE(deceived);
    EXPECT_EQ(engineers.m_movementUsed, 24);
    EXPECT_FALSE(m_game.IsDamagedHexside(5, 5, 5, 4));
    // The spoiled attempt has already used up the engineers' points, so a second one is refused,
    // and deceived goes back to false.
    EXPECT_FALSE(m_game.AttemptBridgeDamage(5, 5, selection, 1, CHexDirection::UP, deceived));
    EXPECT_STREQ(m_game.GetMessage().GetText(), "No valid engineer units have been selected for damage");
    EXPECT_FALSE(deceived);

    // Out of its range it changes nothing.
    engineers.m_movementUsed = 0;
    m_game.m_parameters.m_deceptionRange[1] = 2;
    // With the range down to 2 the attempt goes through: 6 x 40 / 12 = 20 losses on the medium
    // bridge.
    EXPECT_EQ(Damage(selection, 1, deceived), "");
    EXPECT_TRUE(m_game.IsDamagedHexside(5, 5, 5, 4));
}
