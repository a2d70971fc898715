/*
 * Checks who may fire at what, from a lone unit up to a selection out of a stack. CanUnitFire
 * looks at the firer alone; CanUnitFireAtUnit and CanUnitFireAtHex add range, attack kind and
 * facing; CanUnitsFireAtHex asks for several units of a hex, and ValidateFireSelection also turns
 * them to the target. A refusal leaves its text in the shared g_fireCheckMessage when the caller
 * asks for a report, and the tables compare that text, or ok, with the expected one. Selections
 * are arrays of positions in the stack counted from 1, passed with their length.
 */
#include "rules/FireFixture.h"

#include "HexGeometry.h"

namespace {

// A marker of these tables, not a phase of the game; the test turns it into a game without
// RULE_PHASED_TURNS.
constexpr int UNPHASED = -1;

struct UnitFireCase {
    const char* what;
    int id;
    unsigned int status;
    int phase; // UNPHASED for an unphased game
    int movementUsed;
    const char* answer;
};

// Target checks of one firer at (2, 5) against one unit placed in the
// target hex (or none).
struct TargetCase {
    const char* what;
    int firer;
    unsigned int firerStatus;
    int target; // 0: the hex stays empty
    unsigned int targetStatus;
    int tx;
    int ty;
    const char* answer;
};

} // namespace

// Where a unit breaks two rules the first check decides: an HQ in Rail Mode is refused as an HQ, a
// supply unit in Rail Mode for the mode and not for its missing attack factors, a broken unit that
// is clearing as broken.
TEST_F(FireTest, UnitChecksRefuseInTheirOrder)
{
    const char* const heliOnGround = "Helicopters cannot fire while on ground";
    const UnitFireCase cases[] = {
        {"HQ", HQ_UNIT, 0, UNPHASED, 0, "HQ units are not capable of firing"},
        {"HQ in Rail Mode: the HQ check comes first", HQ_UNIT, RAIL_MODE, UNPHASED, 0,
         "HQ units are not capable of firing"},
        {"landed helicopter", HELICOPTERS, 0, UNPHASED, 0, heliOnGround},
        {"landed helicopter in Rail Mode", HELICOPTERS, RAIL_MODE, UNPHASED, 0, heliOnGround},
        {"flying helicopter", HELICOPTERS, TRAVEL_MODE, UNPHASED, 0, "ok"},
        {"other side in a phased game", ENEMY_RIFLES, 0, PHASE_OFFENSIVE_FIRE, 0,
         "Cannot fire using units from other side"},
        {"other side in an unphased game reacts", ENEMY_RIFLES, 0, UNPHASED, 0, "ok"},
        {"other side broken in an unphased game", ENEMY_RIFLES, BROKEN, UNPHASED, 0, "Broken units cannot fire"},
        {"Rail Mode", RIFLES, RAIL_MODE, UNPHASED, 0, "Units in Rail Mode cannot fire"},
        {"Rail Mode before no attack", SUPPLY, RAIL_MODE, UNPHASED, 0, "Units in Rail Mode cannot fire"},
        {"no attack factors", SUPPLY, 0, UNPHASED, 0, "Unit has no attack factors"},
        {"Movement Phase", RIFLES, 0, PHASE_MOVEMENT, 0, "Can only fire during fire phases"},
        {"Assault Phase", RIFLES, 0, PHASE_ASSAULT, 0, "Can only fire during fire phases"},
        {"Defensive Fire Phase", RIFLES, 0, PHASE_DEFENSIVE_FIRE, 0, "ok"},
        {"ship in Defensive Fire", SHIP, 0, PHASE_DEFENSIVE_FIRE, 0,
         "Naval units cannot fire during Defensive Fire Phase"},
        {"ship in Offensive Fire", SHIP, 0, PHASE_OFFENSIVE_FIRE, 0, "ok"},
        {"fired this phase", RIFLES, FIRED, PHASE_OFFENSIVE_FIRE, 0, "Unit has already fired this phase"},
        {"fired before in an unphased turn", RIFLES, FIRED, UNPHASED, 0, "ok"},
        // 24 points, a shot costs 8.
        {"points for one more shot", RIFLES, 0, UNPHASED, 16, "ok"},
        {"points short by one", RIFLES, 0, UNPHASED, 17, "Unit does not have enough Movement Points to fire"},
        {"points do not count when phased", RIFLES, 0, PHASE_OFFENSIVE_FIRE, 99, "ok"},
        {"towed gun in Travel Mode", GUNS, TRAVEL_MODE, UNPHASED, 0, "Unit cannot fire while in Travel Mode"},
        {"tank in Travel Mode", TANKS, TRAVEL_MODE, UNPHASED, 0, "ok"},
        {"building bridge", ENGINEERS, BUILDING_BRIDGE, UNPHASED, 0,
         "Units building or maintaining bridge cannot fire"},
        {"maintaining bridge", ENGINEERS, MAINTAINING_BRIDGE, UNPHASED, 0,
         "Units building or maintaining bridge cannot fire"},
        {"deploying", TANKS, DEPLOYING, UNPHASED, 0, "Units deploying from Travel Mode cannot fire"},
        {"artillery low on ammunition", GUNS, LOW_AMMO, UNPHASED, 0,
         "Unit with insufficient ammunition cannot fire"},
        {"tank low on ammunition", TANKS, LOW_AMMO, UNPHASED, 0, "ok"},
        {"broken", RIFLES, BROKEN, UNPHASED, 0, "Broken units cannot fire"},
        {"broken and clearing", RIFLES, BROKEN | CLEARING, UNPHASED, 0, "Broken units cannot fire"},
        {"clearing", ENGINEERS, CLEARING, UNPHASED, 0, "Units clearing or laying minefields cannot fire"},
        {"laying mines", ENGINEERS, LAYING_MINES, UNPHASED, 0, "Units clearing or laying minefields cannot fire"},
    };
    for (const UnitFireCase& c : cases) {
        m_game.SetOptionalRules(c.phase == UNPHASED ? 0 : RULE_PHASED_TURNS);
        // An unphased row still records PHASE_MOVEMENT, the phase that refuses fire in a phased
        // game, which shows that the phase is ignored without the rule.
        m_game.m_turnRecord.m_phase = c.phase == UNPHASED ? PHASE_MOVEMENT : c.phase;
        CPlacedUnit unit = Unit(c.id, c.status);
        // With 16 of the 24 points spent exactly 8 are left and the shot passes; 17 leaves 7 and
        // is refused. A phased game does not look at the count, so even 99 passes.
        unit.m_movementUsed = c.movementUsed;
        // Emptied for each row so that the text of an earlier refusal cannot pass for this one.
        g_fireCheckMessage = "";
        EXPECT_EQ(Answer(m_game.CanUnitFire(unit, true)), c.answer) << c.what;
    }
}

TEST_F(FireTest, ACheckWithoutReportKeepsTheLastMessage)
{
    g_fireCheckMessage = "earlier";
    EXPECT_FALSE(m_game.CanUnitFire(Unit(HQ_UNIT), false));
    EXPECT_STREQ(g_fireCheckMessage.GetText(), "earlier");
    const CPlacedUnit& tanks = Place(TANKS, 2, 5);
    Place(ENEMY_RIFLES, 2, 1);
    EXPECT_FALSE(m_game.CanUnitFireAtHex(tanks, 2, 5, 2, 1, FIRE_NORMAL, false));
    EXPECT_STREQ(g_fireCheckMessage.GetText(), "earlier");
}

// The target settles which attack value and which range apply: hard for tanks, soft for infantry,
// AA for a helicopter in flight. An empty hex has no unit to settle it, so direct fire is refused
// and indirect fire goes by its reach to the hex.
TEST_F(FireTest, TargetChecksPickTheAttackAndRangeByTheTarget)
{
    const char* const noTargets = "Unit has no valid targets in hex";
    const char* const outOfRange = "Target hex is out of range";
    // The ranges follow from the rows. Tanks reach 3 hexes, so (2, 8) passes, (2, 1) is one too
    // far and (2, 11), six hexes away, three too far. The guns cover 2 to 8 hexes: (2, 4) at one
    // hex is too near, (2, 13) at eight still passes and (2, 14) is beyond.
    const TargetCase cases[] = {
        {"within range", TANKS, 0, ENEMY_RIFLES, 0, 2, 8, "ok"},
        {"one hex beyond", TANKS, 0, ENEMY_RIFLES, 0, 2, 1, "Maximum range exceed by 1 hex"},
        {"three hexes beyond", TANKS, 0, ENEMY_RIFLES, 0, 2, 11, "Maximum range exceed by 3 hexes"},
        {"inside the minimum range", GUNS, 0, ENEMY_RIFLES, 0, 2, 4, "Range exceeds minimum range by 1 hex"},
        {"own side", TANKS, 0, RIFLES, 0, 2, 4, "Cannot fire on units from same side"},
        {"no hard attack at a tank", RIFLES, 0, ENEMY_TANKS, 0, 2, 4, "Firing unit has no Hard attack value"},
        {"no soft attack at infantry", AT_GUN, 0, ENEMY_RIFLES, 0, 2, 4, "Firing unit has no Soft attack value"},
        {"no AA at a flying helicopter", TANKS, 0, ENEMY_HELICOPTERS, TRAVEL_MODE, 2, 4,
         "Firing unit has no AA value"},
        {"AA at a flying helicopter", FLAK, 0, ENEMY_HELICOPTERS, TRAVEL_MODE, 2, 2, "ok"},
        {"AA range at a flying helicopter", HELICOPTERS, TRAVEL_MODE, ENEMY_HELICOPTERS, TRAVEL_MODE, 2, 2,
         "Maximum range exceed by 1 hex"},
        {"fixed facing away", TANKS, FIXED_FACING, ENEMY_RIFLES, 0, 2, 8, "Unit must be facing target to fire"},
        {"fixed facing toward", TANKS, FIXED_FACING, ENEMY_RIFLES, 0, 2, 3, "ok"},
        {"direct fire at an empty hex", TANKS, 0, 0, 0, 2, 3, noTargets},
        {"indirect fire at an empty hex in range", GUNS, 0, 0, 0, 2, 13, "ok"},
        {"indirect fire one beyond both ranges", GUNS, 0, 0, 0, 2, 14, outOfRange},
        {"indirect fire inside both minimums", GUNS, 0, 0, 0, 2, 4, outOfRange},
    };
    for (const TargetCase& c : cases) {
        // A fresh game for each row; otherwise the firers and targets of earlier rows would still
        // stand in the hexes.
        SetUp();
        const CPlacedUnit& firer = Place(c.firer, 2, 5, c.firerStatus);
        if (c.target)
            Place(c.target, c.tx, c.ty, c.targetStatus);
        m_game.SetHexFlags(c.tx, c.ty, HEX_RECON_SPOTTED); // a spotter for indirect fire
        EXPECT_EQ(Answer(m_game.CanUnitFireAtHex(firer, 2, 5, c.tx, c.ty, FIRE_NORMAL, true)), c.answer) << c.what;
        // With one unit in the hex, the check of the hex and that of the unit must give the same
        // answer, text included. An empty hex has no unit to ask about.
        if (c.target) {
            const CPlacedUnit& target = m_game.GetStackAt(c.tx, c.ty).GetHead()->value;
            EXPECT_EQ(Answer(m_game.CanUnitFireAtUnit(firer, 2, 5, target, c.tx, c.ty, true)), c.answer) << c.what;
        }
    }
}

TEST_F(FireTest, AnyUnitOfTheHexThatCanBeHitMakesTheHexATarget)
{
    const CPlacedUnit& rifles = Place(RIFLES, 2, 5);
    // The tanks go in first and so are the head of the stack, the unit that the rifles cannot
    // hurt; the infantry behind them is enough to make the hex a target.
    Place(ENEMY_TANKS, 2, 4);
    const CPlacedUnit& infantry = Place(ENEMY_RIFLES, 2, 4);
    EXPECT_TRUE(m_game.CanUnitFireAtHex(rifles, 2, 5, 2, 4, FIRE_NORMAL, true));
    EXPECT_EQ(Answer(m_game.CanUnitFireAtUnit(rifles, 2, 5, m_game.GetStackAt(2, 4).GetHead()->value, 2, 4, true)),
              "Firing unit has no Hard attack value");
    EXPECT_TRUE(m_game.CanUnitFireAtUnit(rifles, 2, 5, infantry, 2, 4, true));

    // A hex whose units are hidden is fired at as an empty hex: area fire
    // for artillery, nothing to hit for direct fire.
    m_game.m_unseenSide = 1;
    EXPECT_EQ(Answer(m_game.CanUnitFireAtHex(rifles, 2, 5, 2, 4, FIRE_NORMAL, true)),
              "Unit has no valid targets in hex");
    // Guns cannot hit a flying helicopter, yet fire at its hex while it is
    // hidden.
    const CPlacedUnit& guns = Place(GUNS, 2, 5);
    m_game.SetHexFlags(2, 1, HEX_RECON_SPOTTED);
    Place(ENEMY_HELICOPTERS, 2, 1, TRAVEL_MODE);
    // (2, 1) is four hexes away, within the guns' 2 to 8, so as an empty hex it passes.
    EXPECT_TRUE(m_game.CanUnitFireAtHex(guns, 2, 5, 2, 1, FIRE_NORMAL, true));
    m_game.m_unseenSide = -1;
    EXPECT_EQ(Answer(m_game.CanUnitFireAtHex(guns, 2, 5, 2, 1, FIRE_NORMAL, true)), "Firing unit has no AA value");
}

TEST_F(FireTest, DirectFireNeedsTheLineOfSightAndKeepsItsBlockedHexOnlyWhenReporting)
{
    const CPlacedUnit& tanks = Place(TANKS, 2, 5);
    SetTerrain(2, 6, KIND_FOREST);
    Place(ENEMY_RIFLES, 2, 7);
    EXPECT_FALSE(m_game.CanUnitFireAtHex(tanks, 2, 5, 2, 7, FIRE_NORMAL, true));
    EXPECT_STRNE(g_fireCheckMessage.GetText(), "");
    EXPECT_TRUE(g_fireCheckMessage == CGameLineOfSight::GetLosMessage());
    EXPECT_EQ(CGameLineOfSight::GetBlockedHex(), CHexPair(2, 6));

    EXPECT_FALSE(m_game.CanUnitFireAtHex(tanks, 2, 5, 2, 7, FIRE_NORMAL, false));
    // The first call left (2, 6) behind, so an empty pair shows that a check without report clears
    // the shared blocked hex instead of leaving the old one.
    EXPECT_EQ(CGameLineOfSight::GetBlockedHex(), CHexPair());
}

TEST_F(FireTest, IndirectFireWithoutLineOfSightNeedsASpotterAndGunsSetUp)
{
    CPlacedUnit& guns = Place(GUNS, 2, 5);
    SetTerrain(2, 6, KIND_FOREST);
    Place(ENEMY_RIFLES, 2, 7);
    const char* const noSpotter = "Target cannot be spotted by subordinate unit";

    EXPECT_EQ(Answer(m_game.CanUnitFireAtHex(guns, 2, 5, 2, 7, FIRE_NORMAL, true)), noSpotter);
    // Guns can fire without a line of sight, so the block is not the reason for the refusal and no
    // hex is kept, though this call reports.
    EXPECT_EQ(CGameLineOfSight::GetBlockedHex(), CHexPair());
    // Chemicals and mines are fired at the hex, spotted or not.
    EXPECT_TRUE(m_game.CanUnitFireAtHex(guns, 2, 5, 2, 7, FIRE_CHEMICAL, true));

    // The rule stands in for the spotter, but just for units of the side to move. Side and rule
    // are both put back afterwards, so that the rifles placed next are what provides the spotting.
    m_game.SetOptionalRules(RULE_BY_THE_MAP);
    EXPECT_TRUE(m_game.CanUnitFireAtHex(guns, 2, 5, 2, 7, FIRE_NORMAL, true));
    m_game.m_turnRecord.m_side = 1; // by the map helps only the side to move
    EXPECT_EQ(Answer(m_game.CanUnitFireAtHex(guns, 2, 5, 2, 7, FIRE_NORMAL, true)), noSpotter);
    m_game.m_turnRecord.m_side = 0;
    m_game.SetOptionalRules(0);

    Place(RIFLES, 3, 7); // a unit of the same command sees the target
    EXPECT_TRUE(m_game.CanUnitFireAtHex(guns, 2, 5, 2, 7, FIRE_NORMAL, true));
    // Set after a spotter has been found, so that the refusal is for setting up and not for
    // spotting.
    guns.SetStatus(SETTING_UP);
    EXPECT_EQ(Answer(m_game.CanUnitFireAtHex(guns, 2, 5, 2, 7, FIRE_NORMAL, true)),
              "Artillery unit Setting Up cannot fire indirect");
    SetTerrain(2, 6, KIND_CLEAR); // with a line of sight setting up does not matter
    EXPECT_TRUE(m_game.CanUnitFireAtHex(guns, 2, 5, 2, 7, FIRE_NORMAL, true));
}

// A shot is allowed while the men already fired from the hex plus the firers' own do not exceed 3
// * 1600 = 4800. At 4670 both units together reach exactly 4800; at 4671 they make 4801 and are
// refused, while the rifles alone make 4771. The rifles pass at 4700 and fail at 4701.
TEST_F(FireTest, AHexMayFireThreeTimesItsStackingLimitInAPlayerTurn)
{
    const CPlacedUnit& rifles = Place(RIFLES, 2, 5); // 100 men
    Place(PLATOON_1, 2, 5);                          // 30 men
    Place(ENEMY_RIFLES, 2, 4);
    const char* const limit = "Fire from current hex exceeds Hex Fire Limitation";
    const int both[] = {1, 2};
    struct {
        int fired;
        const char* unit;
        const char* selection;
    } cases[] = {
        {3 * 1600 - 130, "ok", "ok"},
        {3 * 1600 - 129, "ok", limit},
        {3 * 1600 - 100, "ok", limit},
        {3 * 1600 - 99, limit, limit},
    };
    for (const auto& c : cases) {
        // Neither check adds to the count: the selection is tested right after the single unit
        // against the same figure.
        m_game.m_fireCounts.At(2, 5) = c.fired;
        EXPECT_EQ(Answer(m_game.CanUnitFireAtHex(rifles, 2, 5, 2, 4, FIRE_NORMAL, true)), c.unit) << c.fired;
        EXPECT_EQ(Answer(m_game.CanUnitsFireAtHex(both, 2, 2, 5, 2, 4, FIRE_NORMAL, true)), c.selection) << c.fired;
    }
}

// HQs in a selection are passed over, so an HQ beside tanks does no harm, but a selection of HQs
// alone has nobody left to fire. Another unit that may not fire refuses the whole selection.
TEST_F(FireTest, ASelectionFiresWhenEveryUnitButItsHQsMay)
{
    Place(HQ_UNIT, 2, 5);
    Place(TANKS, 2, 5);
    Place(RIFLES, 2, 5, BROKEN);
    Place(ENEMY_RIFLES, 2, 4);
    const int hqOnly[] = {1};
    const int hqAndTanks[] = {1, 2};
    const int all[] = {2, 3};
    EXPECT_EQ(Answer(m_game.CanUnitsFireAtHex(hqOnly, 1, 2, 5, 2, 4, FIRE_NORMAL, true)),
              "No valid units have been selected to fire");
    EXPECT_TRUE(m_game.CanUnitsFireAtHex(hqAndTanks, 2, 2, 5, 2, 4, FIRE_NORMAL, true));
    EXPECT_EQ(Answer(m_game.CanUnitsFireAtHex(all, 2, 2, 5, 2, 4, FIRE_NORMAL, true)), "Broken units cannot fire");
    // (2, 11) is empty and six hexes off, twice the tanks' range; the empty hex decides the text,
    // not the distance.
    const int second[] = {2};
    EXPECT_EQ(Answer(m_game.CanUnitsFireAtHex(second, 1, 2, 5, 2, 11, FIRE_NORMAL, true)),
              "Unit has no valid targets in hex");
}

TEST_F(FireTest, TheFireCommandValidatesAndTurnsTheFirers)
{
    CPlacedUnit& tanks = Place(TANKS, 2, 5, 0, CHexDirection::UP);
    CPlacedUnit& rifles = Place(RIFLES, 2, 5, 0, CHexDirection::DOWN);
    CPlacedUnit& fixed = Place(PLATOON_1, 2, 5, FIXED_FACING, CHexDirection::UP);
    Place(ENEMY_RIFLES, 2, 7);
    Place(ENEMY_RIFLES, 3, 4);
    const int one[] = {1};
    // The length of 0 decides, whatever the array holds.
    EXPECT_STREQ(m_game.ValidateFireSelection(one, 0, 2, 5, 2, 7, FIRE_NORMAL).GetText(),
                 "No units have been selected to fire");
    EXPECT_STREQ(m_game.ValidateFireSelection(one, 1, 2, 7, 2, 5, FIRE_NORMAL).GetText(),
                 "Cannot fire using units from other side");
    // The tanks come first and could turn, so they show that the whole selection is checked before
    // the first unit is turned.
    const int withFixed[] = {1, 3};
    EXPECT_STREQ(m_game.ValidateFireSelection(withFixed, 2, 2, 5, 2, 7, FIRE_NORMAL).GetText(),
                 "Unit must be facing target to fire");
    EXPECT_EQ(tanks.m_facing, CHexDirection(CHexDirection::UP)); // a refusal turns nobody

    const int both[] = {1, 2};
    EXPECT_STREQ(m_game.ValidateFireSelection(both, 2, 2, 5, 2, 7, FIRE_NORMAL).GetText(), "");
    EXPECT_EQ(tanks.m_facing, CHexDirection(CHexDirection::DOWN));
    EXPECT_EQ(rifles.m_facing, CHexDirection(CHexDirection::DOWN));
    m_game.TurnUnitToTarget(fixed, 2, 5, 2, 7);
    EXPECT_EQ(fixed.m_facing, CHexDirection(CHexDirection::UP));

    // (3, 4) lies on the line between Up and Up Right: each unit takes the
    // one nearer its facing.
    tanks.m_facing = CHexDirection::DOWN;
    rifles.m_facing = CHexDirection::UP_LEFT;
    EXPECT_STREQ(m_game.ValidateFireSelection(both, 2, 2, 5, 3, 4, FIRE_NORMAL).GetText(), "");
    // From Down it is two steps to Up Right and three to Up; from Up Left it is one step to Up and
    // two to Up Right.
    EXPECT_EQ(tanks.m_facing, CHexDirection(CHexDirection::UP_RIGHT));
    EXPECT_EQ(rifles.m_facing, CHexDirection(CHexDirection::UP));
    m_game.TurnUnitToTarget(tanks, 2, 5, 2, 5); // the same hex turns nobody
    EXPECT_EQ(tanks.m_facing, CHexDirection(CHexDirection::UP_RIGHT));
}

// A choice is offered only where the hex holds more than one unit. Chemicals and mines take none,
// and RULE_ALT_INDIRECT_FIRE takes it from the guns but not from the tanks.
TEST_F(FireTest, TheTargetIsChosenByThePlayerUnlessTheRulesOrAmmunitionPickIt)
{
    Place(HQ_UNIT, 2, 5);
    Place(GUNS, 2, 5);
    Place(TANKS, 2, 5);
    const int guns[] = {2};
    const int hqAndGuns[] = {1, 2};
    const int tanks[] = {3};
    Place(ENEMY_RIFLES, 2, 2);
    EXPECT_FALSE(m_game.NeedsTargetChoiceForStack(tanks, 1, 2, 5, 2, 2, FIRE_NORMAL)); // one unit there
    Place(ENEMY_TANKS, 2, 2);
    EXPECT_TRUE(m_game.NeedsTargetChoiceForStack(tanks, 1, 2, 5, 2, 2, FIRE_NORMAL));
    EXPECT_TRUE(m_game.NeedsTargetChoiceForStack(guns, 1, 2, 5, 2, 2, FIRE_NORMAL));
    EXPECT_FALSE(m_game.NeedsTargetChoiceForStack(guns, 1, 2, 5, 2, 2, FIRE_CHEMICAL));
    EXPECT_FALSE(m_game.NeedsTargetChoiceForStack(guns, 1, 2, 5, 2, 2, FIRE_MINES));
    m_game.SetOptionalRules(RULE_ALT_INDIRECT_FIRE);
    EXPECT_FALSE(m_game.NeedsTargetChoiceForStack(guns, 1, 2, 5, 2, 2, FIRE_NORMAL));
    EXPECT_FALSE(m_game.NeedsTargetChoiceForStack(hqAndGuns, 2, 2, 5, 2, 2, FIRE_NORMAL));
    EXPECT_TRUE(m_game.NeedsTargetChoiceForStack(tanks, 1, 2, 5, 2, 2, FIRE_NORMAL));

    CObUnit bomber(NATIONALITY_AMERICAN, ECHELON_COMPANY, nullptr);
    bomber.m_type = HBO;
    CObUnit fighter(NATIONALITY_AMERICAN, ECHELON_COMPANY, nullptr);
    fighter.m_type = FI;
    m_game.SetOptionalRules(0);
    // An HBO unit gets no choice even with two units in the hex; an FI unit does, until
    // RULE_ALT_AIR_STRIKE removes it. (2, 6) is empty and leaves nothing to choose.
    EXPECT_FALSE(m_game.NeedsTargetChoiceForUnit(CPlacedUnit::FromUnit(&bomber), 2, 2));
    EXPECT_TRUE(m_game.NeedsTargetChoiceForUnit(CPlacedUnit::FromUnit(&fighter), 2, 2));
    EXPECT_FALSE(m_game.NeedsTargetChoiceForUnit(CPlacedUnit::FromUnit(&fighter), 2, 6));
    m_game.SetOptionalRules(RULE_ALT_AIR_STRIKE);
    EXPECT_FALSE(m_game.NeedsTargetChoiceForUnit(CPlacedUnit::FromUnit(&fighter), 2, 2));
}

TEST_F(FireTest, SpecialAmmunitionNeedsItsAbilityAndAmmunitionLeft)
{
    Place(TANKS, 2, 5);
    Place(GUNS, 2, 5);
    Place(CHEMICAL_GUNS, 2, 5);
    const int tanks[] = {1};
    const int guns[] = {2};
    const int chemical[] = {3};
    EXPECT_FALSE(m_game.HasAlternateFireUnits(2, 5, tanks, 1));
    EXPECT_TRUE(m_game.HasAlternateFireUnits(2, 5, guns, 1));
    EXPECT_TRUE(m_game.HasAlternateFireUnits(2, 5, chemical, 1));

    // Ability and a count above zero are both needed: -3 counts as none, five mines do not make up
    // for missing chemicals, and FIRE_NORMAL is not special ammunition at all. Plain guns can fire
    // mines but no chemicals, and tanks are refused mines with 2 left.
    struct {
        const int* selection;
        int kind;
        int chemicals;
        int mines;
        bool allowed;
    } cases[] = {
        {chemical, FIRE_CHEMICAL, 1, 0, true},  {chemical, FIRE_CHEMICAL, 0, 5, false},
        {chemical, FIRE_CHEMICAL, -3, 5, false}, {guns, FIRE_CHEMICAL, 5, 5, false},
        {guns, FIRE_MINES, 0, 2, true},          {guns, FIRE_MINES, 2, 0, false},
        {tanks, FIRE_MINES, 2, 2, false},        {chemical, FIRE_NORMAL, 2, 2, false},
    };
    for (const auto& c : cases) {
        m_game.m_chemicalAmmo[0] = c.chemicals;
        m_game.m_artilleryMineAmmo[0] = c.mines;
        m_game.m_chemicalAmmo[1] = 9; // the enemy's count is not the firer's
        m_game.m_artilleryMineAmmo[1] = 9;
        EXPECT_EQ(m_game.CanFireSpecialAmmunition(2, 5, c.selection, 1, c.kind), c.allowed)
            << c.kind << " " << c.chemicals << " " << c.mines;
    }
}
