/*
 * Stages assaults between neighbouring hexes and compares the game's refusals, odds and reports
 * with exact texts. A test places units, names the defending hex, commits attackers by stack
 * position, then reads the odds or resolves the assault. The order matters: attackers are turned
 * away until a defending hex is chosen. The fixture's game object carries the chosen hex, the
 * committed units and the loss rates from one call to the next. With losses at zero and fixed
 * random seeds, the result hangs on the units' status and the hex flags.
 */
#include "CGameAssault.h"
#include "rules/FireFixture.h"

#include <string>

namespace {

using AssaultGame = CCombatGame<CGameAssault>;

// The defender stands at (5, 5); (5, 4) is its Up neighbour, (5, 3) two
// hexes away. Losses are switched off unless a test sets the rates.
class AssaultTest : public CombatTest<AssaultGame> {
protected:
    // Also called by hand inside a test that loops over cases, so it has to bring back a fresh
    // start whenever it runs, not just before the first case.
    void SetUp() override
    {
        CombatTest<AssaultGame>::SetUp();
        SetLossRates(0, 0);
        g_lastAssaultMessage = "";
        CRandomChooser::SetSeed(3);
        SetRandomSeed(5);
    }
    // Low and high get the same value, which leaves the range between them a single rate, so a
    // test can reason about losses without a spread.
    void SetLossRates(int attacker, int defender)
    {
        m_game.m_parameters.m_attackerLow = m_game.m_parameters.m_attackerHigh = attacker;
        m_game.m_parameters.m_defenderLow = m_game.m_parameters.m_defenderHigh = defender;
    }
    // Positions are stack positions as AddAttackingUnits counts them, with the first placed
    // fighting unit at 1. An empty list is passed on with a count of 0. The text is copied into a
    // string, so callers compare contents and not pointers.
    std::string Add(int x, int y, std::initializer_list<int> positions)
    {
        return m_game.AddAttackingUnits(x, y, positions.begin(), static_cast<int>(positions.size())).GetText();
    }
    // Gives -1 both for a missing stack entry and for an entry without a unit, so a test can
    // compare ids without checking pointers first.
    int UnitId(int x, int y, int position)
    {
        const CPlacedUnit* unit = m_game.GetStackUnit(x, y, position);
        return unit && unit->m_unit ? unit->m_unit->m_id : -1;
    }
};

TEST_F(AssaultTest, TheDefendingHexIsRefusedInOrder)
{
    Place(RIFLES, 5, 4);
    Place(ENEMY_RIFLES, 5, 5);
    // (5, 5) would be a valid target here, which leaves the phase as the only ground for refusal.
    SetPhased(PHASE_OFFENSIVE_FIRE);
    EXPECT_EQ(std::string(m_game.SelectDefendingHex(5, 5).GetText()), "Can only initiate assault in Assault Phase");
    SetPhased(PHASE_ASSAULT);
    EXPECT_EQ(std::string(m_game.SelectDefendingHex(7, 7).GetText()), "No units in target hex");
    EXPECT_EQ(std::string(m_game.SelectDefendingHex(5, 4).GetText()), "Cannot assault against own units");
    // The refused calls above must leave no hex chosen; a half-made selection would let attackers
    // be added against it.
    EXPECT_TRUE(m_game.GetDefendingHex().IsNone());
    EXPECT_EQ(std::string(m_game.SelectDefendingHex(5, 5).GetText()), "");
    EXPECT_EQ(m_game.GetDefendingHex(), CHexPair(5, 5));

    // A hex emptied by fire may still be assaulted.
    m_game.SetHexFlags(7, 7, HEX_VACATED_BY_FIRE);
    EXPECT_TRUE(m_game.TrySelectDefendingHex(7, 7));
}

TEST_F(AssaultTest, AttackersAreRefusedInOrder)
{
    // (5, 4) is still empty at this point, yet the answer speaks of the defending hex: that check
    // comes before any look at the units.
    EXPECT_EQ(Add(5, 4, {1}), "No defending hex has been specified");
    Place(ENEMY_RIFLES, 5, 5);
    Place(RIFLES, 5, 4);
    Place(HQ_UNIT, 5, 4);
    Place(ENGINEERS, 5, 3);
    Place(TANKS, 4, 5);
    Place(ENEMY_TANKS, 6, 5);
    ASSERT_TRUE(m_game.TrySelectDefendingHex(5, 5));
    EXPECT_EQ(Add(6, 5, {1}), "Cannot assault using units from other side");
    EXPECT_EQ(Add(5, 4, {}), "No attacking units have been selected");
    // Naming a position twice in one call leaves nothing selected, the same answer as for the
    // empty list.
    EXPECT_EQ(Add(5, 4, {1, 1}), "No attacking units have been selected");
    EXPECT_EQ(Add(5, 3, {1}), "Cannot assault from non-adjacent hex");
    EXPECT_EQ(Add(5, 4, {2}), "HQ units cannot assault");
    EXPECT_EQ(Add(5, 4, {1}), "");
    // The commitment made by the line above outlasts its call, so the same unit cannot be counted
    // twice in the attack.
    EXPECT_EQ(Add(5, 4, {1}), "Unit is already commited to assault");

    // A river between the tanks' hex and the defender.
    CHexMap::SetHexside(m_game.m_map.GetCell(4, 5), CHexDirection::UP_RIGHT, HEXSIDE_RIVER);
    CHexDirection across;
    // The direction is worked out from the two hexes instead of being written down. The river then
    // goes into both cells, seen from the second one as the opposite side, so the two records of
    // the shared hexside agree.
    across.SetBetween(4, 5, 5, 5);
    CHexMap::SetHexside(m_game.m_map.GetCell(4, 5), across, HEXSIDE_RIVER);
    CHexMap::SetHexside(m_game.m_map.GetCell(5, 5), across.Opposite(), HEXSIDE_RIVER);
    EXPECT_EQ(Add(4, 5, {1}), "Units cannot make move into defending hex");
}

TEST_F(AssaultTest, PhasedGamesRefuseUnitsThatMovedAndFiredOrAssaulted)
{
    SetPhased(PHASE_ASSAULT);
    Place(ENEMY_RIFLES, 5, 5);
    // Fire alone does not bar a unit: the platoon at position 3 has fired too and is accepted. It
    // is the movement used on top of the fire that gets the rifles refused.
    CPlacedUnit& movedAndFired = Place(RIFLES, 5, 4, FIRED);
    movedAndFired.m_movementUsed = 1;
    Place(ENGINEERS, 5, 4, ASSAULTED);
    Place(PLATOON_1, 5, 4, FIRED);
    ASSERT_TRUE(m_game.TrySelectDefendingHex(5, 5));
    EXPECT_EQ(Add(5, 4, {1}), "Units cannot move, fire, and assault in one turn");
    EXPECT_EQ(Add(5, 4, {2}), "Cannot assault with units that have already assaulted");
    EXPECT_EQ(Add(5, 4, {3}), "");
}

TEST_F(AssaultTest, StackingIsCheckedAgainstTheSumBeforeTheCall)
{
    m_game.m_parameters.m_maximumStacking = 150;
    Place(ENEMY_RIFLES, 5, 5);
    Place(RIFLES, 5, 4);    // 100 men
    Place(ENGINEERS, 5, 4); // 40 men
    Place(TANKS, 5, 4);     // 10 vehicles: 100
    ASSERT_TRUE(m_game.TrySelectDefendingHex(5, 5));
    // 100 and 40 each fit the empty tally, and together 140 does too.
    EXPECT_EQ(Add(5, 4, {1, 2}), "");
    // The tally stands at 140 from the call before, and the tanks' 100 would make it 240 against a
    // limit of 150.
    EXPECT_EQ(Add(5, 4, {3}), "Total attacking force exceeds stacking limitations");
    // Each unit of one call meets the sum before the call: two units that
    // together pass the limit are both taken.
    m_game.ResetAssault();
    // The reset drops the defending hex as well as the attackers, so the hex is chosen again. The
    // rifles can then be committed a second time without the refusal for units already committed.
    ASSERT_TRUE(m_game.TrySelectDefendingHex(5, 5));
    EXPECT_EQ(Add(5, 4, {1, 3}), "");
}

TEST_F(AssaultTest, TheOddsTextShowsTheModifiersAndTheCombinedArmsPenalty)
{
    SetTerrain(5, 5, KIND_FOREST);
    m_game.m_parameters.m_terrainCombatModifier[KIND_FOREST] = -25;
    Place(ENEMY_RIFLES, 5, 5);
    Place(TANKS, 5, 4);
    ASSERT_TRUE(m_game.TrySelectDefendingHex(5, 5));
    EXPECT_EQ(std::string(m_game.GetAssaultOddsText().GetText()), "Attacking at 0 to 0");
    ASSERT_EQ(Add(5, 4, {1}), "");
    // Attack: 100 rifles x (3 assault x 10 tanks) / (100 x defence 2) = 15;
    // defence: 10 tanks x (3 x 100) / (10 x tank defence 20) = 15. The
    // tanks in the forest without infantry pay for 100 men's worth of
    // defenders: 10 vehicles. A vehicle takes the terrain's modifier.
    EXPECT_EQ(std::string(m_game.GetAssaultOddsText().GetText()),
              "Attacking at 15 to 15\nAttack modifier of -25\nDefend modiifer of 0\n"
              "Combined Arms Penalty for 10 vehicles");
    // The modifier of -25 turns the attack of 15 into 11.25, and 11.25 / 15 gives 0.75. The
    // combined arms penalty is shown in the text but has no part in this ratio.
    EXPECT_DOUBLE_EQ(m_game.ComputeAssaultOdds(), 0.75);

    // Index 1 is the defenders' side. With it hidden the text gives no numbers at all, although
    // the attackers are still committed.
    m_game.m_hiddenAi[1] = true;
    EXPECT_EQ(std::string(m_game.GetAssaultOddsText().GetText()), "Unknown assault odds (Fog Of War)");
}

TEST_F(AssaultTest, AnEmptiedHexIsOverrunAndTakenWithoutLoss)
{
    m_game.SetHexFlags(5, 5, HEX_VACATED_BY_FIRE);
    Place(RIFLES, 5, 4);
    ASSERT_TRUE(m_game.TrySelectDefendingHex(5, 5));
    ASSERT_EQ(Add(5, 4, {1}), "");
    EXPECT_EQ(std::string(m_game.GetAssaultOddsText().GetText()), "Assault Overrun");
    // A negative value stands for an overrun, where there is no defence to divide by. Callers must
    // test for it before using the result as a ratio.
    EXPECT_EQ(m_game.ComputeAssaultOdds(), -1.0);
    // Full rates on both sides show that the zero losses come from the empty hex and not from the
    // fixture's default.
    SetLossRates(100, 100);
    EXPECT_EQ(std::string(m_game.ResolveAssault().GetText()),
              "Loss of 0 to defender\n    and 0 to attacker\nDefender defeated\n");
    EXPECT_EQ(UnitId(5, 5, 1), RIFLES);
    EXPECT_TRUE(m_game.GetStackAt(5, 4).IsEmpty());
    // Taking the hex uses up the flag; if it stayed, the hex could later be chosen as a target on
    // the strength of old fire.
    EXPECT_FALSE(m_game.TestHexFlags(5, 5, HEX_VACATED_BY_FIRE));
    EXPECT_EQ(m_game.GetStackUnit(5, 5, 1)->m_marks & MARK_COMMITTED_TO_ASSAULT, 0u);
    EXPECT_TRUE(m_game.GetDefendingHex().IsNone());
}

TEST_F(AssaultTest, AnUnshakenDefenderHoldsItsHex)
{
    Place(ENEMY_RIFLES, 5, 5);
    Place(RIFLES, 5, 4);
    ASSERT_TRUE(m_game.TrySelectDefendingHex(5, 5));
    ASSERT_EQ(Add(5, 4, {1}), "");
    EXPECT_EQ(std::string(m_game.ResolveAssault().GetText()),
              "Loss of 0 to defender\n    and 0 to attacker\nAttacker fails to take hex\n");
    EXPECT_EQ(UnitId(5, 5, 1), ENEMY_RIFLES);
    const CPlacedUnit* attacker = m_game.GetStackUnit(5, 4, 1);
    ASSERT_TRUE(attacker);
    EXPECT_TRUE(attacker->HasStatus(MOVED_OR_ASSAULTED | ASSAULTED));
    EXPECT_TRUE(attacker->HasStatus(AMMO_USED));
    // The mark belongs to the running assault and goes even when the attack fails, while the
    // status bits checked above stay on the unit.
    EXPECT_EQ(attacker->m_marks & MARK_COMMITTED_TO_ASSAULT, 0u);
    // Unphased: the assault cost is paid.
    EXPECT_GT(attacker->m_movementUsed, 0);
}

TEST_F(AssaultTest, ABeatenDefenderRetreatsAndTheAttackersAdvance)
{
    // The forces match those of the test where the defender holds; only the status differs, so it
    // is the disruption that loses the hex.
    Place(ENEMY_RIFLES, 5, 5, DISRUPTED | DIGGING_IN);
    Place(RIFLES, 5, 4);
    ASSERT_TRUE(m_game.TrySelectDefendingHex(5, 5));
    ASSERT_EQ(Add(5, 4, {1}), "");
    EXPECT_EQ(std::string(m_game.ResolveAssault().GetText()),
              "Loss of 0 to defender\n    and 0 to attacker\nDefender defeated\n");
    EXPECT_EQ(UnitId(5, 5, 1), RIFLES);
    int found = 0;
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        int nx, ny;
        if (m_game.m_map.GetNeighbour(d, 5, 5, nx, ny) && UnitId(nx, ny, 1) == ENEMY_RIFLES) {
            ++found;
            EXPECT_FALSE(m_game.GetStackUnit(nx, ny, 1)->HasStatus(DIGGING_IN));
        }
    }
    // Exactly one neighbour may hold the unit: 0 would mean it was lost on the way, 2 that it was
    // put down twice.
    EXPECT_EQ(found, 1);
}

TEST_F(AssaultTest, DefendersThatCannotRetreatAreCaptured)
{
    struct Case {
        const char* what;
        unsigned rules;
        unsigned status;
        int strengthLeft; // -1: no longer on the map
        const char* report;
    } cases[] = {
        {"half", 0, DISRUPTED, 50, "Defenders have 50 men captured\n"},
        {"broken, no surrender", 0, BROKEN, 50, "Defenders have 50 men captured\n"},
        {"broken surrenders", RULE_OPT_SURRENDER, BROKEN, -1, "Defenders have 100 men captured\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Units, flags and rules of the previous case would otherwise carry over, so the game is
        // set up anew before this case's rules are applied.
        SetUp();
        m_game.SetOptionalRules(c.rules);
        Place(ENEMY_RIFLES, 5, 5, c.status);
        Place(RIFLES, 5, 4);
        // Mines on every side but the attacker's.
        for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
            int nx, ny;
            // The attacker's hex needs no mines, since the enemy rifles standing there already
            // close it. With the other neighbours mined, no way of retreat is left.
            if (m_game.m_map.GetNeighbour(d, 5, 5, nx, ny) && !(nx == 5 && ny == 4))
                m_game.SetHexFlags(nx, ny, HEX_MINES_1);
        }
        m_game.SetHexFlags(5, 5, HEX_TRENCH);
        ASSERT_TRUE(m_game.TrySelectDefendingHex(5, 5));
        ASSERT_EQ(Add(5, 4, {1}), "");
        EXPECT_EQ(std::string(m_game.ResolveAssault().GetText()),
                  std::string("Loss of 0 to defender\n    and 0 to attacker\n") + c.report + "Defender defeated\n");
        // The trench placed above becomes known to the attacker through the assault, whether or
        // not the hex is taken.
        EXPECT_TRUE(m_game.TestHexFlags(5, 5, HEX_FORTIFICATION_KNOWN));
        if (c.strengthLeft < 0) {
            EXPECT_EQ(UnitId(5, 5, 1), RIFLES) << "the hex emptied, the attackers advance";
        } else {
            // A defeat does not always hand over the hex: half of the 100 men are captured, the
            // other 50 stay, and the attackers remain where they were.
            ASSERT_EQ(UnitId(5, 5, 1), ENEMY_RIFLES);
            EXPECT_EQ(m_game.GetStackUnit(5, 5, 1)->m_strength, c.strengthLeft);
            EXPECT_EQ(UnitId(5, 4, 1), RIFLES);
        }
    }
}

TEST_F(AssaultTest, SupplyUnitsAloneAreTakenWithTheHex)
{
    // Trucks the enemy took earlier: they count for side 1 until retaken.
    Place(SUPPLY, 5, 5, CAPTURED);
    Place(RIFLES, 5, 4);
    ASSERT_TRUE(m_game.TrySelectDefendingHex(5, 5));
    ASSERT_EQ(Add(5, 4, {1}), "");
    SetLossRates(0, 100);
    EXPECT_EQ(std::string(m_game.ResolveAssault().GetText()),
              "Loss of 0 to defender\n    and 0 to attacker\nDefender defeated\n");
    // Trucks sit at position 0, apart from the fighting units that count from 1, so the rifles
    // arrive at position 1 beside them. The strength of 5 is untouched despite the defender's loss
    // rate of 100.
    const CPlacedUnit* trucks = m_game.GetStackUnit(5, 5, 0);
    ASSERT_TRUE(trucks && trucks->m_unit);
    EXPECT_EQ(trucks->m_unit->m_id, SUPPLY);
    EXPECT_FALSE(trucks->HasStatus(CAPTURED));
    EXPECT_EQ(trucks->m_strength, 5);
    EXPECT_EQ(UnitId(5, 5, 1), RIFLES);
}

TEST_F(AssaultTest, LossesAreSpreadAndReportedByClass)
{
    Place(ENEMY_RIFLES, 5, 5);
    Place(ENEMY_TANKS, 5, 5);
    Place(RIFLES, 5, 4);
    Place(ENGINEERS, 5, 4);
    ASSERT_TRUE(m_game.TrySelectDefendingHex(5, 5));
    ASSERT_EQ(Add(5, 4, {1, 2}), "");
    SetLossRates(1000, 1000);
    const std::string report = m_game.ResolveAssault().GetText();
    EXPECT_EQ(report.rfind("Loss of ", 0), 0u) << report;
    EXPECT_NE(report.find(" to defender\n    and "), std::string::npos) << report;
    // Only side 1 is summed because attackers may have moved in. Defenders who retreated lower the
    // sum just as losses do.
    int defenders = 0;
    for (const CPlacedUnit& unit : m_game.GetStackAt(5, 5))
        defenders += unit.GetSide() == 1 ? unit.m_strength : 0;
    // The tallies are laid out as class * 2 + side, two entries for one target class, hence the
    // doubled array size.
    int losses[2 * TARGET_CLASS_COUNT], points[2 * TARGET_CLASS_COUNT];
    m_game.GetLossTallies(losses, points);
    EXPECT_GT(losses[TARGET_MEN * 2 + 1] + losses[TARGET_VEHICLES * 2 + 1] + losses[TARGET_MEN * 2 + 0], 0);
    EXPECT_LT(defenders, 110);
}

} // namespace
