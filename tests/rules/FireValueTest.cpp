/*
 * Checks the numbers behind a fire attack: the value itself, the modifiers of the target hex and
 * of the firer, and anti-aircraft fire. The main test is a table in which a row starts from a
 * known base case, changes something and gives the value that must come out, so a failure points
 * to one step of the calculation. Its loop builds a fresh board for every row, while the later
 * tests reuse one board and undo their changes by hand. Expected values are whole numbers, with
 * fractions dropped.
 */
#include "rules/FireFixture.h"

#include <functional>

namespace {

// One fire value: the firer at (2, 5), the target d hexes above it.
struct ValueCase {
    // Printed when the row fails; the number in front is the step of the calculation that the row
    // is about.
    const char* what;
    int firer;
    unsigned int firerStatus;
    int target;
    unsigned int targetStatus;
    // Fixes the target's hex at (2, 5 - d) and is also passed on as the distance, so the two
    // cannot disagree. It may be 5 at most, because row 0 is the top of the map.
    int d;
    // Runs after both units are placed and the target hex is marked as spotted, so it can change
    // the units themselves or take that mark away again.
    std::function<void(FireTest&, CPlacedUnit& firer, CPlacedUnit& target)> change;
    int value;
    // Comes last with a default so that rows without area fire can leave it out.
    bool area = false;
};

} // namespace

// Soft fire: tanks of strength 10 with a soft attack of 8 at infantry of
// defense 1 give 80; each row changes one step. Hard fire: an attack of 10
// at tanks of defense 20 gives 5, then the armour ratio 0.5. Artillery:
// strength 6 x 20 at infantry three hexes away gives 120.
TEST_F(FireTest, EachStepOfTheFireValueChangesTheNumber)
{
    using Units = CPlacedUnit;
    auto none = [](FireTest&, Units&, Units&) {};
    // Range shows the rounding: 80 gives 26 at two hexes and 16 at three, as if divided by 3 and
    // by 5. Where two effects meet they multiply: digging in and low ammunition halve 80 twice, to
    // 20. A broken unit is lifted to 1, but a target out of range stays at 0.
    const ValueCase cases[] = {
        {"soft fire", TANKS, 0, ENEMY_RIFLES, 0, 1, none, 80},
        {"2: combat strength", TANKS, 0, ENEMY_RIFLES, 0, 1, [](FireTest&, Units& f, Units&) { f.m_strength = 5; },
         40},
        {"2: infantry at 70% of its men fights at 90%", RIFLES, 0, ENEMY_RIFLES, 0, 1,
         [](FireTest&, Units& f, Units&) { f.m_strength = 70; }, 450},
        {"3: unmoved in a phased game", TANKS, 0, ENEMY_RIFLES, 0, 1,
         [](FireTest& t, Units&, Units&) { t.SetPhased(PHASE_OFFENSIVE_FIRE); }, 160},
        {"3: moved in a phased game", TANKS, 0, ENEMY_RIFLES, 0, 1,
         [](FireTest& t, Units& f, Units&) {
             // The phased game doubles the fire of an unmoved unit, as in the row before; a single
             // point of movement brings 160 back to 80.
             t.SetPhased(PHASE_OFFENSIVE_FIRE);
             f.m_movementUsed = 1;
         },
         80},
        {"3: naval", SHIP, 0, ENEMY_RIFLES, 0, 1, [](FireTest& t, Units&, Units&) { t.SetTerrain(2, 5, KIND_WATER); },
         20},
        {"4: stockpiled", TANKS, STOCKPILED, ENEMY_RIFLES, 0, 1,
         [](FireTest& t, Units&, Units&) { t.m_game.m_parameters.m_stockpileFire[0] = 150; }, 120},
        {"5: disrupted", TANKS, DISRUPTED, ENEMY_RIFLES, 0, 1, none, 40},
        {"5: digging in and low on ammunition", TANKS, DIGGING_IN | LOW_AMMO, ENEMY_RIFLES, 0, 1, none, 20},
        {"5: broken, and 17: nothing becomes 1", TANKS, BROKEN, ENEMY_RIFLES, 0, 1, none, 1},
        {"6: Travel Mode", TANKS, TRAVEL_MODE, ENEMY_RIFLES, 0, 1, none, 40},
        {"6: deploying where it may move", TANKS, DEPLOYING, ENEMY_RIFLES, 0, 1, none, 40},
        {"6: where it cannot move", TANKS, 0, ENEMY_RIFLES, 0, 1,
         [](FireTest& t, Units&, Units&) { t.SetTerrain(2, 5, KIND_MARSH); }, 20},
        {"6: flying helicopter in Travel Mode", HELICOPTERS, TRAVEL_MODE, ENEMY_RIFLES, 0, 1, none, 24},
        {"7: thermal imaging of the firer", TANKS, 0, ENEMY_RIFLES, 0, 1,
         [](FireTest& t, Units&, Units&) {
             // Thermal imaging starts to count when the distance reaches the visibility, here 1
             // and 1. The ability alone leaves the value at 80, as the row on fire within sight
             // shows.
             t.m_game.m_visibility = 1;
             t.Record(TANKS).m_abilities |= ABILITY_THERMAL_IMAGING;
         },
         160},
        {"7: thermal imaging of the target", TANKS, 0, ENEMY_RIFLES, 0, 1,
         [](FireTest& t, Units&, Units&) {
             // The same ability on the other side works the other way: 80 is halved to 40 instead
             // of doubled.
             t.m_game.m_visibility = 1;
             t.Record(ENEMY_RIFLES).m_abilities |= ABILITY_THERMAL_IMAGING;
         },
         40},
        {"7: thermal imaging within sight", TANKS, 0, ENEMY_RIFLES, 0, 1,
         [](FireTest& t, Units&, Units&) { t.Record(TANKS).m_abilities |= ABILITY_THERMAL_IMAGING; }, 80},
        {"8: two hexes", TANKS, 0, ENEMY_RIFLES, 0, 2, none, 26},
        {"8: three hexes", TANKS, 0, ENEMY_RIFLES, 0, 3, none, 16},
        {"8: no range effect", TANKS, 0, ENEMY_RIFLES, 0, 3,
         [](FireTest& t, Units&, Units&) { t.m_game.m_parameters.m_rangeEffect = 1; }, 80},
        {"9: guided missiles left", MISSILES, 0, ENEMY_TANKS, 0, 3,
         [](FireTest& t, Units&, Units&) {
             t.Record(ENEMY_TANKS).m_defense = 4;
             // This one missile is all that differs from the next row, and it makes the value 15
             // instead of 5.
             t.m_game.m_guidedMissileAmmo[1] = 1;
         },
         15},
        {"9: no guided missiles left", MISSILES, 0, ENEMY_TANKS, 0, 3,
         [](FireTest& t, Units&, Units&) { t.Record(ENEMY_TANKS).m_defense = 4; }, 5},
        {"10: artillery", GUNS, 0, ENEMY_RIFLES, 0, 3, none, 120},
        {"10: artillery without a spotter", GUNS, 0, ENEMY_RIFLES, 0, 3,
         [](FireTest& t, Units&, Units&) {
             // The loop has marked the hex as spotted, so the mark must be cleared here. The
             // forest in between then stops the guns from seeing the target themselves, and 120
             // falls to a quarter.
             t.m_game.ClearHexFlags(2, 2, HEX_RECON_SPOTTED);
             t.SetTerrain(2, 4, KIND_FOREST);
         },
         30},
        {"11: broken target", TANKS, 0, ENEMY_RIFLES, BROKEN, 1, none, 40},
        {"12: artillery under the alternative rule", GUNS, 0, ENEMY_RIFLES, 0, 3,
         [](FireTest& t, Units&, Units&) { t.m_game.SetOptionalRules(RULE_ALT_INDIRECT_FIRE); }, 90},
        {"12: a stacking Maximum of 1", GUNS, 0, ENEMY_RIFLES, 0, 3,
         [](FireTest& t, Units&, Units&) {
             t.m_game.SetOptionalRules(RULE_ALT_INDIRECT_FIRE);
             // The Maximum works as a divisor, so the smallest one gives a huge value, 72000
             // instead of the 90 in the row above.
             t.m_game.m_parameters.m_maximumStacking = 1;
         },
         72000},
        {"13: direct fire under the alternative rule", TANKS, 0, ENEMY_RIFLES, 0, 1,
         [](FireTest& t, Units&, Units&) { t.m_game.SetOptionalRules(RULE_ALT_DIRECT_FIRE); }, 15},
        {"13: area fire at a company", TANKS, 0, ENEMY_RIFLES, 0, 1,
         [](FireTest& t, Units&, Units&) { t.m_game.SetOptionalRules(RULE_ALT_DIRECT_FIRE); }, 60, true},
        {"13: area fire at a company carrying one unit", TANKS, 0, ENEMY_RIFLES, 0, 1,
         [](FireTest& t, Units&, Units& target) {
             t.m_game.SetOptionalRules(RULE_ALT_DIRECT_FIRE);
             // The carried list takes a pointer to the fixture's record, not a placed unit. A
             // fuller target lowers area fire from 60 to 37.
             target.m_carried.Append(&t.Record(ENEMY_PLATOON));
         },
         37, true},
        {"13: hard target", TANKS, 0, ENEMY_TANKS, 0, 1,
         [](FireTest& t, Units&, Units&) { t.m_game.SetOptionalRules(RULE_ALT_DIRECT_FIRE); }, 1},
        {"13: hard target under area fire", TANKS, 0, ENEMY_TANKS, 0, 1,
         [](FireTest& t, Units&, Units&) { t.m_game.SetOptionalRules(RULE_ALT_DIRECT_FIRE); }, 2, true},
        {"14: artillery of the side not moving", GUNS, 0, ENEMY_RIFLES, 0, 3,
         [](FireTest& t, Units&, Units&) {
             // The guns belong to side 0, so making side 1 the one to move turns this into fire of
             // the side not moving. The 50 percent of entry 0 then halves 120.
             t.m_game.m_turnRecord.m_side = 1;
             t.m_game.m_parameters.m_indirectModifier[0] = 50;
         },
         60},
        {"15: defense", TANKS, 0, ENEMY_RIFLES, 0, 1,
         [](FireTest& t, Units&, Units&) { t.Record(ENEMY_RIFLES).m_defense = 4; }, 20},
        {"15: target low on fuel", TANKS, 0, ENEMY_RIFLES, LOW_FUEL, 1,
         [](FireTest& t, Units&, Units&) { t.Record(ENEMY_RIFLES).m_defense = 4; }, 40},
        {"15: target in Travel Mode", TANKS, 0, ENEMY_RIFLES, TRAVEL_MODE, 1,
         [](FireTest& t, Units&, Units&) { t.Record(ENEMY_RIFLES).m_defense = 4; }, 40},
        {"16: armour twice the attack", TANKS, 0, ENEMY_TANKS, 0, 1, none, 2},
        {"16: attack twice the armour", TANKS, 0, ENEMY_TANKS, 0, 1,
         [](FireTest& t, Units&, Units&) { t.Record(ENEMY_TANKS).m_defense = 5; }, 14},
        {"18: beyond the range", TANKS, 0, ENEMY_RIFLES, 0, 4, none, 0},
        {"18: inside the minimum range", GUNS, 0, ENEMY_RIFLES, 0, 1, none, 0},
        {"1: AA fire at a flying helicopter", FLAK, 0, ENEMY_HELICOPTERS, TRAVEL_MODE, 1, none, 6},
        {"1: at a helicopter that overflew", FLAK, 0, ENEMY_HELICOPTERS, TRAVEL_MODE, 1,
         [](FireTest&, Units&, Units& target) { target.m_marks |= MARK_OVERFLEW; }, 18},
    };
    for (const ValueCase& c : cases) {
        // Rows change records, parameters, rules and terrain, and all of that would leak into the
        // next row without a fresh start.
        SetUp();
        // These set the base case of 10 x 8 / 1 = 80 and must follow SetUp, which would undo them.
        Record(TANKS).m_softAttack = 8;
        Record(ENEMY_RIFLES).m_defense = 1;
        CPlacedUnit& firer = Place(c.firer, 2, 5, c.firerStatus);
        CPlacedUnit& target = Place(c.target, 2, 5 - c.d, c.targetStatus);
        // Lets the artillery rows fire at full value without a unit that sees the target.
        m_game.SetHexFlags(2, 5 - c.d, HEX_RECON_SPOTTED);
        c.change(*this, firer, target);
        EXPECT_EQ(m_game.GetFireValue(firer, 2, 5, target, 2, 5 - c.d, c.d, c.area), c.value) << c.what;
    }
}

// A target in Travel Mode or a flying helicopter gets nothing from the hex, not even the -25 of
// the forest.
TEST_F(FireTest, TheTargetHexModifierCountsTerrainAndWorksOfADeployedTarget)
{
    m_game.m_parameters.m_terrainCombatModifier[KIND_FOREST] = -25;
    SetTerrain(2, 2, KIND_FOREST);
    struct {
        int id;
        unsigned int status;
        // Some works add up and others do not: trench and bunker give -25 - 20 - 20 = -65, but an
        // improved position with a trench gives -35, less cover than the -45 of the trench alone.
        unsigned int works;
        int modifier;
    } cases[] = {
        {ENEMY_RIFLES, 0, 0, -25},
        {ENEMY_RIFLES, 0, HEX_IMPROVED | HEX_TRENCH, -35},
        {ENEMY_RIFLES, 0, HEX_TRENCH, -45},
        {ENEMY_RIFLES, 0, HEX_PILLBOX | HEX_BUNKER, -55},
        {ENEMY_RIFLES, 0, HEX_BUNKER, -45},
        {ENEMY_RIFLES, 0, HEX_TRENCH | HEX_BUNKER, -65},
        {ENEMY_TANKS, 0, HEX_TRENCH | HEX_BUNKER, -45}, // tanks cannot use a bunker
        {ENEMY_RIFLES, TRAVEL_MODE, HEX_TRENCH, 0},
        {ENEMY_HELICOPTERS, TRAVEL_MODE, HEX_TRENCH, 0},
    };
    for (const auto& c : cases) {
        // This loop keeps one board, so the works of the row before have to be removed; the forest
        // stays.
        m_game.ClearHexFlags(2, 2, HEX_FORTIFICATIONS);
        m_game.SetHexFlags(2, 2, c.works);
        EXPECT_EQ(m_game.GetTargetHexModifier(Unit(c.id, c.status), 2, 2), c.modifier) << c.id << " " << c.works;
    }
}

TEST_F(FireTest, TheFirerModifierAddsHeightAndTheHexsidesFacingDirectFire)
{
    m_game.m_parameters.m_elevationCombatModifier = -10;
    m_game.m_parameters.m_hexsideCombatModifier[HEXSIDE_STREAM] = -15;
    m_game.m_parameters.m_hexsideCombatModifier[HEXSIDE_EMBANK] = -5;
    Record(TANKS).m_quality = QUALITY_B; // +10
    const CPlacedUnit tanks = Unit(TANKS);
    const CPlacedUnit guns = Unit(GUNS);
    const CPlacedUnit target = Unit(ENEMY_RIFLES);
    EXPECT_EQ(m_game.GetFirerModifier(tanks, 2, 5, target, 2, 3), 10);
    // Two levels at -10 each take 20 off the 10 that the tanks get for quality.
    m_game.m_map.GetCell(2, 3).elevationIndex = 2;
    EXPECT_EQ(m_game.GetFirerModifier(tanks, 2, 5, target, 2, 3), 10 - 20);
    m_game.m_map.GetCell(2, 3).elevationIndex = 8; // counts at most five levels
    EXPECT_EQ(m_game.GetFirerModifier(tanks, 2, 5, target, 2, 3), 10 - 50);
    m_game.m_map.GetCell(2, 5).elevationIndex = 9; // a target below gives nothing
    EXPECT_EQ(m_game.GetFirerModifier(tanks, 2, 5, target, 2, 3), 10);
    // Both heights go back to 0 so that the checks on hexsides below measure nothing else.
    m_game.m_map.GetCell(2, 5).elevationIndex = 0;
    m_game.m_map.GetCell(2, 3).elevationIndex = 0;

    // The target's hexside toward the firer, from either end; on a sector
    // boundary both hexsides count.
    CHexMap::SetHexside(m_game.m_map.GetCell(2, 3), CHexDirection::DOWN, HEXSIDE_STREAM);
    EXPECT_EQ(m_game.GetFirerModifier(tanks, 2, 5, target, 2, 3), 10 - 15);
    // The hexside between the two cells now has a stream recorded on one and an embankment on the
    // other, and both count: 10 - 15 - 5.
    CHexMap::SetHexside(m_game.m_map.GetCell(2, 4), CHexDirection::UP, HEXSIDE_EMBANK);
    EXPECT_EQ(m_game.GetFirerModifier(tanks, 2, 5, target, 2, 3), 10 - 20);
    // A target in Travel Mode gains nothing from the hexside, so the quality modifier is left
    // alone.
    EXPECT_EQ(m_game.GetFirerModifier(tanks, 2, 5, Unit(ENEMY_RIFLES, TRAVEL_MODE), 2, 3), 10);
    EXPECT_EQ(m_game.GetFirerModifier(guns, 2, 5, target, 2, 3), 0); // indirect fire: quality only
    // Both streams lie on a new target hex, away from the ones set above. From (3, 7), straight
    // below, just the Down hexside faces the firer; from (2, 5) both do.
    CHexMap::SetHexside(m_game.m_map.GetCell(3, 4), CHexDirection::DOWN, HEXSIDE_STREAM);
    CHexMap::SetHexside(m_game.m_map.GetCell(3, 4), CHexDirection::DOWN_LEFT, HEXSIDE_STREAM);
    EXPECT_EQ(m_game.GetFirerModifier(tanks, 3, 7, target, 3, 4), 10 - 15);
    EXPECT_EQ(m_game.GetFirerModifier(tanks, 2, 5, target, 3, 4), 10 - 30); // between Down and Down Left
}

TEST_F(FireTest, AntiAircraftFireFallsWithDistanceAndTheAirUnitsDefense)
{
    // The air unit is built here instead of taken from the fixture, so that the rows can change
    // its record freely.
    CObUnit jet(NATIONALITY_GERMAN, ECHELON_COMPANY, nullptr);
    jet.m_type = FI;
    jet.m_movementClass = MOVEMENT_AIRCRAFT;
    jet.m_defense = 2;
    // The placed unit refers to jet and does not copy it: the loop changes the record later and
    // expects other values from the same airUnit. So jet must outlive it.
    const CPlacedUnit airUnit = CPlacedUnit::FromUnit(&jet);
    // Flak: AA 6 x strength 4 = 24.
    struct {
        unsigned int status;
        // At 0 the air unit is over the firer's own hex and range takes nothing away; one hex
        // already cuts 12 to 4.
        int d;
        unsigned abilities;
        // Divides the 24, so 2 gives 12. A defense of 0 leaves the full 24 and must not be divided
        // by.
        int defense;
        int value;
    } cases[] = {
        {0, 0, 0, 2, 12},        {0, 1, 0, 2, 4},          {DISRUPTED, 0, 0, 2, 6},
        {LOW_AMMO, 0, 0, 2, 6},  {TRAVEL_MODE, 0, 0, 2, 6}, {0, 0, ABILITY_JET, 2, 6},
        {0, 0, 0, 0, 24},        {0, 3, ABILITY_JET, 2, 1},
    };
    for (const auto& c : cases) {
        // Both fields are set for every row, since the jet keeps what the row before gave it.
        jet.m_abilities = c.abilities;
        jet.m_defense = c.defense;
        EXPECT_EQ(m_game.GetAntiAircraftFireValue(Unit(FLAK, c.status), 2, 5, airUnit, 2, 5 - c.d), c.value)
            << c.status << " " << c.d << " " << c.abilities << " " << c.defense;
    }
    // A flying helicopter keeps its whole value in Travel Mode.
    jet.m_abilities = 0;
    // The last row left the jet with a defense of 2, so the helicopters' 24 gives 12. The flak in
    // Travel Mode got half of that, 6.
    Record(HELICOPTERS).m_aaAttack = 6;
    EXPECT_EQ(m_game.GetAntiAircraftFireValue(Unit(HELICOPTERS, TRAVEL_MODE), 2, 5, airUnit, 2, 5), 12);
}
