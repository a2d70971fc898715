// Resolving an assault: the losses of both sides, then, when the defenders
// are beaten, their retreat, the capture of those left and the advance.

#include "CGameAssault.h"

#include "CObUnit.h"
#include "CRandom.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace {

// A unit with its hex, as EliminateUnit needs the node and both coordinates, and attackers come
// from several hexes.
struct CStackedUnit {
    CStackNode* node;
    int x, y;
};

// "3 men, 2 vehicles", or "0" for none.
void WriteLossList(std::ostream& out, const long long (&byClass)[TARGET_CLASS_COUNT])
{
    bool any = false;
    for (int targetClass = 0; targetClass < TARGET_CLASS_COUNT; ++targetClass) {
        if (byClass[targetClass] == 0)
            continue;
        out << (any ? ", " : "") << byClass[targetClass] << ' '
            << GetStrengthNounLower(targetClass, static_cast<int>(byClass[targetClass]));
        any = true;
    }
    if (!any)
        out << '0';
}

// Strengths are computed in 64 bits but the loss rolls take int; 3000000000 becomes 2147483647
// instead of wrapping to a negative number.
int ClampToInt(long long value)
{
    return static_cast<int>(std::clamp<long long>(value, -2147483647LL, 2147483647LL));
}

} // namespace

// The order matters: losses come first, as they disrupt or remove units and so decide whether the
// hex falls; the retreat precedes the capture, so only those unable to leave are taken; the
// advance comes last.
CStr CGameAssault::ResolveAssault()
{
    const CStr refusal = ValidateAssault();
    if (!refusal.IsEmpty())
        return refusal;
    const int dx = m_defendingHex.GetX();
    const int dy = m_defendingHex.GetY();
    for (CPlacedUnit& unit : GetStackAt(dx, dy))
        unit.ClearStatus(FIXED);
    // Paid before losses are spread, while every committed unit is still in its stack.
    if (!IsPhased())
        PayAssaultCosts();

    int attackerLoss = 0;
    int defenderLoss = 0;
    // Both losses are rolled from the same tallies before either is applied, so the defenders'
    // casualties do not soften the blow to the attackers.
    RollAssaultLosses(attackerLoss, defenderLoss);
    long long defenderLosses[TARGET_CLASS_COUNT] = {};
    long long attackerLosses[TARGET_CLASS_COUNT] = {};
    SpreadLoss(defenderLoss, m_defenders.m_count, false, defenderLosses);
    SpreadLoss(attackerLoss, m_attack.m_count, true, attackerLosses);

    std::ostringstream out;
    out << "Loss of ";
    WriteLossList(out, defenderLosses);
    out << " to defender\n    and ";
    WriteLossList(out, attackerLosses);
    out << " to attacker\n";
    if (DoesAttackerFail()) {
        out << "Attacker fails to take hex\n";
    } else {
        RetreatDefenders();
        CaptureDefenders(out);
        // Stays true for an empty stack, so a hex whose defenders all fled or were taken is
        // entered. Supply units left behind do not stop the advance, but anything else does, even
        // though the defender still counts as defeated.
        bool onlySupply = true;
        for (const CPlacedUnit& unit : GetStackAt(dx, dy))
            onlySupply = onlySupply && unit.m_unit && unit.m_unit->m_type == SUP;
        if (onlySupply)
            AdvanceAttackers();
        out << "Defender defeated\n";
    }
    // Last, because each earlier step reads the defending hex and the advance needs the marks.
    ResetAssault();
    return CStr(out);
}

void CGameAssault::PayAssaultCosts()
{
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        int nx, ny;
        if (!m_map.GetNeighbour(d, m_defendingHex.GetX(), m_defendingHex.GetY(), nx, ny))
            continue;
        for (CPlacedUnit& unit : GetStackAt(nx, ny)) {
            if (!IsCommitted(unit) || !unit.m_unit)
                continue;
            unit.AddMovementPointsUsed(GetAssaultCost(unit));
            // With an allowance of 12 and 10 used, 2 points remain; an action cost of 3 can no
            // longer be met, so the saved costs are dropped.
            if (GetMovementAllowance(unit) - unit.m_movementUsed < GetActionCost(unit))
                unit.ClearStatus(SAVED_MOVEMENT_COSTS);
        }
    }
}

// The sides cross over: the attackers' loss depends on the defence strength and the defenders'
// modifier, the defenders' loss on the attack strength and the attackers' modifier.
void CGameAssault::RollAssaultLosses(int& attackerLoss, int& defenderLoss) const
{
    const int side = m_turnRecord.m_side;
    const int attack = ClampToInt(GetAttackStrength());
    const int defence = ClampToInt(GetDefenceStrength());
    // GetAttackModifier leaves the penalty out, so it is taken off here; the odds text subtracts
    // the same 20.
    const int modifier = GetAttackModifier() - (m_attack.m_combinedOrganization ? 20 : 0);
    const auto rollAttacker = [&] {
        return m_parameters.RollAttackerLoss(defence, m_defenders.m_modifier, side, m_advantage);
    };
    const auto rollDefender = [&] {
        return m_parameters.RollDefenderLoss(attack, modifier, OtherSide(side), m_advantage);
    };
    // Averaging two rolls draws the results towards the middle; rolls of 5 and 8 give 6, as the
    // half is dropped. Storing the first roll separately fixes the order of the calls.
    if (HasOptionalRule(RULE_OPT_ASSAULT_RESULTS)) {
        const int attackerFirst = rollAttacker();
        attackerLoss = (attackerFirst + rollAttacker()) / 2;
        const int defenderFirst = rollDefender();
        defenderLoss = (defenderFirst + rollDefender()) / 2;
    } else {
        attackerLoss = rollAttacker();
        defenderLoss = rollDefender();
    }
}

// Each unit draws a random share, the last one taking the rest, so a non-negative loss is handed
// out in full. A share can still cost a unit less than its number, since it passes through
// CountLosses and the cap at the unit's strength. The count must match the units gathered here,
// which holds because the tallies apply the same tests.
void CGameAssault::SpreadLoss(int loss, int count, bool attackers, long long (&byClass)[TARGET_CLASS_COUNT])
{
    const int dx = m_defendingHex.GetX();
    const int dy = m_defendingHex.GetY();
    std::vector<CStackedUnit> units;
    if (attackers) {
        for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
            int nx, ny;
            if (!m_map.GetNeighbour(d, dx, dy, nx, ny))
                continue;
            // Nodes are gathered before any loss is applied, because eliminating a unit changes
            // the stack being walked.
            for (CStackNode* node = GetStackAt(nx, ny).GetHead(); node; node = node->next) {
                if (IsCommitted(node->value) && node->value.m_unit)
                    units.push_back({node, nx, ny});
            }
        }
    } else {
        for (CStackNode* node = GetStackAt(dx, dy).GetHead(); node; node = node->next) {
            if (IsAssaultableDefender(node->value))
                units.push_back({node, dx, dy});
        }
    }
    // A hex vacated by fire, or holding only units that cannot be assaulted,
    // has no one to take a loss.
    if (count == 0 || units.empty())
        return;

    // The attackers' morale suffers with the cover the defenders hold.
    const int terrainModifier = m_parameters.m_terrainCombatModifier[GetTerrain(dx, dy)];
    // A modifier of 0 gives a factor of 2, and -50 gives 4, so stronger cover makes the attackers'
    // morale test harsher. The floor of -99 keeps the divisor at 1 or more.
    double moraleFactor = 200.0 / (std::max(terrainModifier, -99) + 100);
    if (!IsDaylight())
        moraleFactor *= 2;

    // Twice the even share, so that random draws average near loss / count. A loss of 10 over 4
    // units gives 5.
    const long long perUnit = 2LL * loss / count;
    long long spread = 0;
    for (size_t i = 0; i < units.size(); ++i) {
        CPlacedUnit& unit = units[i].node->value;
        long long share = static_cast<long long>(Random() * (perUnit + 1));
        // Keeps the sum at the loss. With a loss of 10 and shares of 5 and 4 already given, a draw
        // of 3 is cut to 1 and the last unit gets 0.
        if (i + 1 == units.size() || spread + share > loss)
            share = loss - spread;
        share = std::max(share, 0LL);
        spread += share;
        const int men = ClampToInt(share);

        ApplyAssaultFatigue(unit, RollFatigueGain(unit, men), attackers);
        if (attackers) {
            unit.SetStatus(MOVED_OR_ASSAULTED | ACTIVE | AMMO_USED);
            // Only attackers have their men weighted by terrain and darkness; the defenders' test
            // below uses the plain share.
            if (NeedsMoraleCheck(unit, men * moraleFactor) && !MoraleCheck(unit))
                unit.SetStatus(DISRUPTED);
        } else if (NeedsMoraleCheck(unit, men) && !MoraleCheck(unit)) {
            ApplyDisruption(unit);
        }
        // Capped so that the report never counts more than the unit still had.
        int losses = std::min(CountLosses(unit, men), unit.m_strength);
        if (IsRemnantLost(unit, losses))
            losses = unit.m_strength;
        const int targetClass = unit.GetTargetClass();
        if (targetClass >= 0 && targetClass < TARGET_CLASS_COUNT)
            byClass[targetClass] += losses;
        // Comes last in the loop, as the unit must not be used once its node has been eliminated.
        if (ApplyLosses(unit, losses))
            EliminateUnit(units[i].x, units[i].y, units[i].node);
    }
}

// One assaultable defender neither disrupted nor broken holds the hex. Failing that, an empty hex
// falls whatever state the attackers are in, while an occupied one needs at least one committed
// attacker that is neither disrupted nor broken.
bool CGameAssault::DoesAttackerFail() const
{
    const int dx = m_defendingHex.GetX();
    const int dy = m_defendingHex.GetY();
    for (const CPlacedUnit& unit : GetStackAt(dx, dy)) {
        if (IsAssaultableDefender(unit) && !unit.HasStatus(DISRUPTED | BROKEN))
            return true;
    }
    if (GetStackAt(dx, dy).IsEmpty())
        return false;
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        int nx, ny;
        if (!m_map.GetNeighbour(d, dx, dy, nx, ny))
            continue;
        for (const CPlacedUnit& unit : GetStackAt(nx, ny)) {
            if (IsCommitted(unit) && !unit.HasStatus(DISRUPTED | BROKEN))
                return false;
        }
    }
    return true;
}

// The retreat is all or nothing: the mobile units go together to one neighbour, or stay and face
// capture. A stack of supply units alone does not retreat and is left for the attackers.
void CGameAssault::RetreatDefenders()
{
    const int dx = m_defendingHex.GetX();
    const int dy = m_defendingHex.GetY();
    std::vector<int> positions;
    std::vector<const CPlacedUnit*> movers;
    bool allSupply = true;
    int stacking = 0;
    int position = 0;
    for (CPlacedUnit& unit : GetStackAt(dx, dy)) {
        // Counted before any unit is skipped, because MoveUnits expects 1-based positions in the
        // whole stack.
        ++position;
        unit.ClearStatus(DIGGING_IN | BUILDING_BRIDGE | RAIL_MODE | CLEARING | LAYING_MINES);
        if (!unit.m_unit)
            continue;
        allSupply = allSupply && unit.m_unit->m_type == SUP;
        if (unit.m_unit->m_speed == 0 || (unit.m_unit->IsTowedGun() && !unit.HasStatus(TRAVEL_MODE)))
            continue;
        positions.push_back(position);
        movers.push_back(&unit);
        stacking += GetStackingStrength(unit);
    }
    if (movers.empty() || allSupply)
        return;
    const int side = movers.front()->GetSide();
    const int attacker = m_turnRecord.m_side;
    CRandomChooser chooser;
    CHexPair target;
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        int nx, ny;
        if (!m_map.GetNeighbour(d, dx, dy, nx, ny))
            continue;
        const int holder = GetHexSide(nx, ny);
        // A hex the defenders' side already holds is accepted even in an enemy zone of control;
        // one held by nobody must lie outside it.
        if (holder == attacker || (holder != side && IsInEnemyZoc(nx, ny, side)))
            continue;
        if (TestHexFlags(nx, ny, HEX_MINES_1 | HEX_MINES_2 | HEX_MINES_3))
            continue;
        // Each mover is tested with the whole group's count and stacking, so a hex with room for
        // only some of them is rejected.
        const bool enterable = std::all_of(movers.begin(), movers.end(), [&](const CPlacedUnit* unit) {
            return GetMoveCost(*unit, dx, dy, nx, ny, static_cast<int>(movers.size()), stacking) != 0;
        });
        // Only hexes that passed every test are offered, and the last accepted offer becomes the
        // target.
        if (enterable && chooser.Offer())
            target = CHexPair(nx, ny);
    }
    if (!target.IsNone())
        MoveUnits(dx, dy, target.GetX(), target.GetY(), positions.data(), static_cast<int>(positions.size()));
}

void CGameAssault::CaptureDefenders(std::ostringstream& out)
{
    const int dx = m_defendingHex.GetX();
    const int dy = m_defendingHex.GetY();
    if (TestHexFlags(dx, dy, HEX_FORTIFICATIONS))
        SetHexFlags(dx, dy, HEX_FORTIFICATION_KNOWN);
    long long captured[TARGET_CLASS_COUNT] = {};
    bool any = false;
    CStackNode* node = GetStackAt(dx, dy).GetHead();
    while (node) {
        // Read in advance, as the node may be eliminated below.
        CStackNode* next = node->next;
        CPlacedUnit& unit = node->value;
        if (IsAssaultableDefender(unit)) {
            const CObUnit& record = *unit.m_unit;
            const bool whole = (record.IsTowedGun() && !unit.HasStatus(TRAVEL_MODE)) || record.m_speed == 0
                || unit.HasStatus(RAIL_MODE) || (unit.HasStatus(BROKEN) && HasOptionalRule(RULE_OPT_SURRENDER));
            // Units that cannot get away are taken whole, others by half, rounded down: strength 7
            // loses 3. Strength 1 loses 0, yet the capture line is still written.
            const int taken = whole ? unit.m_strength : unit.m_strength / 2;
            const int targetClass = unit.GetTargetClass();
            if (targetClass >= 0 && targetClass < TARGET_CLASS_COUNT)
                captured[targetClass] += taken;
            any = true;
            if (ApplyLosses(unit, taken))
                EliminateUnit(dx, dy, node);
        }
        node = next;
    }
    if (any) {
        out << "Defenders have ";
        WriteLossList(out, captured);
        out << " captured\n";
    }
}

void CGameAssault::AdvanceAttackers()
{
    const int dx = m_defendingHex.GetX();
    const int dy = m_defendingHex.GetY();
    for (CPlacedUnit& unit : GetStackAt(dx, dy)) {
        // Toggled, not set, so supply that is taken back by its first owner loses the mark again.
        unit.m_status ^= CAPTURED;
        // Strength 7 becomes 3, while 1 stays 1, so capture alone never wipes out a supply unit.
        if (unit.m_strength / 2 > 0)
            unit.m_strength /= 2;
    }
    ClearHexFlags(dx, dy, HEX_VACATED_BY_FIRE);
    const bool chemicals = TestHexFlags(dx, dy, HEX_CHEMICALS);
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        int nx, ny;
        if (!m_map.GetNeighbour(d, dx, dy, nx, ny))
            continue;
        std::vector<int> positions;
        int position = 0;
        for (CPlacedUnit& unit : GetStackAt(nx, ny)) {
            ++position;
            if (!IsCommitted(unit))
                continue;
            // Cleared before the move, because ResetAssault searches only the neighbours and would
            // miss a mark carried into the defending hex.
            unit.m_marks &= ~MARK_COMMITTED_TO_ASSAULT;
            if (chemicals)
                unit.SetStatus(DISRUPTED);
            positions.push_back(position);
        }
        // One call per neighbour, after its stack has been walked: moving units singly would shift
        // the positions of the rest.
        if (!positions.empty())
            MoveUnits(nx, ny, dx, dy, positions.data(), static_cast<int>(positions.size()));
    }
    MarkAdjacentEnemyHexes(dx, dy, m_turnRecord.m_side);
    if (TestHexFlags(dx, dy, HEX_MINES_OR_OBSTACLES))
        SetHexFlags(dx, dy, HEX_MINES_KNOWN);
}
