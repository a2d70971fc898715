/*
 * Resolves a fire and keeps its traces. FireAtHex sends special ammunition its own way and
 * otherwise passes the chosen unit, or each unit of the hex under area fire, to FireAtTarget.
 * There FireWithUnits sums what all firers do to one target before the result is applied, so the
 * target keeps its starting state while it is fired at. MarkFirers then charges the firers and
 * adds to the hex's fire count, which the fire checks read before the next fire. Stack positions
 * count from 1, and 0 means the last unit.
 */
#include "CGameFire.h"

#include "CObUnit.h"
#include "CRandom.h"
#include "HexGeometry.h"

#include <sstream>

namespace {

// The four kinds of built-up ground that fire can turn to rubble.
bool IsTownOrCity(int terrain)
{
    return terrain == KIND_VILLAGE || terrain == KIND_TOWN || terrain == KIND_CITY || terrain == KIND_INDUSTRIAL;
}

} // namespace

CGameFire::~CGameFire() = default;

// Shares the const lookup. The cast back is sound because this overload runs only on a non-const
// object.
CPlacedUnit* CGameFire::GetStackUnit(int x, int y, int position)
{
    return const_cast<CPlacedUnit*>(static_cast<const CGameFire*>(this)->GetStackUnit(x, y, position));
}

const CPlacedUnit* CGameFire::GetStackUnit(int x, int y, int position) const
{
    if (!m_map.IsOnMap(x, y) || position < 0)
        return nullptr;
    const CStackList& stack = GetStackAt(x, y);
    if (position == 0)
        return stack.IsEmpty() ? nullptr : &stack.GetTail()->value;
    const CStackNode* node = stack.GetHead();
    // The walk may run off the end: in a stack of two units, position 3 moves head, second, null,
    // and the answer is null.
    for (int p = 1; p < position && node; ++p)
        node = node->next;
    return node ? &node->value : nullptr;
}

// Compares addresses, not contents, so the unit passed must be the very one stored in this stack,
// not a copy.
CStackNode* CGameFire::FindStackNode(int x, int y, const CPlacedUnit& unit)
{
    for (CStackNode* node = GetStackAt(x, y).GetHead(); node; node = node->next)
        if (&node->value == &unit)
            return node;
    return nullptr;
}

void CGameFire::SetLastFire(CHexDirection firer, int x1, int y1, CHexDirection target, int x2, int y2)
{
    const bool hidden = IsSideHiddenAi(GetHexSide(x1, y1)) && GetEnemySpotLevel(x1, y1) != SPOT_IDENTIFIED;
    // The firer's marker is stored even when the hex is hidden, so only the coordinates of -1 tell
    // a reader that the firer must not be shown.
    m_lastFire.firer = firer;
    m_lastFire.x1 = hidden ? -1 : x1;
    m_lastFire.y1 = hidden ? -1 : y1;
    m_lastFire.target = target;
    m_lastFire.x2 = x2;
    m_lastFire.y2 = y2;
}

void CGameFire::SetLastFireFromSelection(const int* positions, int count, int x1, int y1, int x2, int y2,
                                         int targetPosition)
{
    CHexDirection firer = CHexDirection::NONE;
    CStackNodes nodes;
    GetSelectedNodes(x1, y1, positions, count, nodes);
    for (const CStackNode* node : nodes) {
        if (!IsHQ(node->value)) {
            firer = node->value.GetPlaceInHex();
            break;
        }
    }
    const CPlacedUnit* target = GetStackUnit(x2, y2, targetPosition);
    SetLastFire(firer, x1, y1, target ? target->GetPlaceInHex() : CHexDirection::NONE, x2, y2);
}

CStr CGameFire::FireAtHex(int x1, int y1, int x2, int y2, const int* positions, int count, int targetPosition,
                          int kind)
{
    CStr report;
    // Special ammunition is aimed at the hex, so the target position is not used and no unit needs
    // to stand there.
    if (kind == FIRE_CHEMICAL || kind == FIRE_MINES) {
        report = FireSpecialAmmunition("", x1, y1, x2, y2, positions, count, kind);
    } else if (CPlacedUnit* chosen = GetStackUnit(x2, y2, targetPosition)) {
        CStackNodes firers;
        GetSelectedNodes(x1, y1, positions, count, firers);
        // Area fire is decided once, by the chosen unit, and then holds for the whole stack.
        if (IsAreaFire(positions, count, x1, y1, *chosen, x2, y2)) {
            // A block may take its target off the map: the next unit is
            // taken before it.
            for (CStackNode* node = GetStackAt(x2, y2).GetHead(); node;) {
                CStackNode* next = node->next;
                report += FireAtTarget(x1, y1, x2, y2, firers, node->value, true);
                node = next;
            }
        } else {
            report = FireAtTarget(x1, y1, x2, y2, firers, *chosen, false);
        }
    } else {
        report = "      Fire on empty or unspotted hex\n";
    }
    // Reached on all paths: fire at an empty hex also costs the firers their points and marks them
    // as having fired.
    MarkFirers(positions, count, x1, y1);
    return report;
}

CStr CGameFire::FireAtTarget(int x1, int y1, int x2, int y2, const CStackNodes& firers, CPlacedUnit& target,
                             bool area)
{
    // The target's name is taken first, because the result applied below may remove the unit from
    // the map, after which it must not be read.
    CStr block = CStr("Target unit: ") + GetDualViewUnitText(target, x2, y2) + "\n";
    int losses = 0;
    bool moraleFailed = false;
    int fatigue = 0;
    block += FireWithUnits(x1, y1, x2, y2, firers, target, area, losses, moraleFailed, fatigue);
    return block + ApplyFireResultAndRetreat(losses, moraleFailed, fatigue, target, x2, y2);
}

CStr CGameFire::FireWithUnits(int x1, int y1, int x2, int y2, const CStackNodes& firers, const CPlacedUnit& target,
                              bool area, int& losses, bool& moraleFailed, int& fatigue)
{
    const int d = HexDistance(x1, y1, x2, y2);
    // Read once per target, so rubble made by one firer cannot change the modifier for the firers
    // after it.
    const int hexModifier = GetTargetHexModifier(target, x2, y2);
    const int targetSide = target.GetSide();
    const bool hard = IsHardTarget(target, x2, y2);
    std::ostringstream out;
    out << "!      Range = " << GetRangeText(target.m_unit, x1, y1, d).GetText() << " Modifier = " << hexModifier
        << "%\n!      Fire = ";
    for (const CStackNode* node : firers) {
        const CPlacedUnit& firer = node->value;
        if (!firer.m_unit || IsHQ(firer))
            continue;
        const int value = GetFireValue(firer, x1, y1, target, x2, y2, d, area);
        const int modifier = GetFirerModifier(firer, x1, y1, target, x2, y2);
        out << GetFireValueText(value, modifier, firer, x1, y1, target, x2, y2).GetText();
        const bool indirect = FiresIndirectly(firer);
        // From here on the calls consume random draws, firer by firer. Changing their order, or
        // skipping one, gives other results from the same random sequence.
        if (indirect)
            RollHexRubble(x2, y2, value, modifier);
        const int loss = RollFireLosses(value, modifier + hexModifier, targetSide);
        fatigue += RollFatigueGain(target, loss);
        losses += CountLosses(target, loss);
        // Indirect fire at a hard target weighs double in the morale test only: a loss of 3 is
        // tested as 6, while the counted losses still come from 3.
        const int moraleLoss = indirect && hard ? 2 * loss : loss;
        // The die is thrown only when the losses call for a check. One failure is enough and no
        // later firer can undo it, though later firers still make their draws.
        if (NeedsMoraleCheck(target, moraleLoss) && !MoraleCheck(target))
            moraleFailed = true;
        if (firer.m_unit->m_type == GM && IsArmoredUnit(target) && (targetSide == 0 || targetSide == 1)
            && m_guidedMissileAmmo[targetSide] > 0)
            --m_guidedMissileAmmo[targetSide];
    }
    out << "\n";
    return CStr(out);
}

void CGameFire::RollHexRubble(int x, int y, int value, int modifier)
{
    if (IsTownOrCity(GetTerrain(x, y)) && m_parameters.RollRubble(value, modifier))
        SetHexFlags(x, y, HEX_RUBBLE);
}

void CGameFire::MarkFirers(const int* positions, int count, int x1, int y1)
{
    CStackNodes nodes;
    GetSelectedNodes(x1, y1, positions, count, nodes);
    for (CStackNode* node : nodes) {
        CPlacedUnit& unit = node->value;
        if (IsHQ(unit))
            continue;
        const int cost = GetFireCost(unit);
        // Without phases the movement points limit repeated fire, so the cost is charged. In
        // phased play nothing is charged, and CanUnitFire refuses a second fire by the FIRED
        // status set below.
        if (!IsPhased())
            unit.AddMovementPointsUsed(cost);
        unit.m_marks &= ~MARK_COMMITTED_TO_ASSAULT;
        unit.SetStatus(FIRED | ACTIVE | AMMO_USED);
        if (HasOptionalRule(RULE_COUNTERBATTERY) && IsArtilleryUnit(unit))
            unit.SetStatus(COUNTERBATTERY_MARK);
        // Looks at what is left after any charge: with an allowance of 12, a cost of 4 and 10
        // points used, 2 remain, too few for another fire, and the status is dropped.
        if (GetMovementAllowance(unit) - unit.m_movementUsed < cost)
            unit.ClearStatus(SAVED_MOVEMENT_COSTS);
    }
    // Uses the same stacking sum that CanUnitsFireAtHex tests against the limit. Only hexes held
    // by the side to move add to their count.
    if (GetHexSide(x1, y1) == m_turnRecord.m_side)
        m_fireCounts.At(x1, y1) += SumSelectionStacking(x1, y1, positions, count);
}

int CGameFire::CollectFiringGroup(int x1, int y1, int x2, int y2, int position, int* positions) const
{
    const CStackList& stack = GetStackAt(x1, y1);
    const CPlacedUnit* given = GetStackUnit(x1, y1, position);
    if (!given)
        return 0;
    const bool platoon = given->m_unit && given->m_unit->m_echelon == ECHELON_PLATOON;
    int count = 0;
    int p = 1;
    for (auto it = stack.begin(); it != stack.end() && count < MAX_SELECTION; ++it, ++p) {
        const CPlacedUnit& unit = *it;
        // The platoon flag also guarantees that the given unit has a record, so its component can
        // be read here. Twins are tested without a report and leave the refusal message alone.
        const bool twin = platoon && unit.m_unit && unit.m_unit->m_component == given->m_unit->m_component
            && CanUnitFireAtHex(unit, x1, y1, x2, y2, FIRE_NORMAL, false);
        // The given unit is taken without a fire test. Matching by address also turns position 0
        // into a real one: in a stack of four it is written as 4.
        if (&unit == given || twin)
            positions[count++] = p;
    }
    return count;
}
