// Travel Mode and Rail Mode.
#include "CGameMovement.h"

#include "CObUnit.h"

namespace {

const char* const kTravelOutsideMovement = "Unit can only change Travel Mode in Movement Phase";
const char* const kNoneToTravel = "No units have been selected to change Travel Mode";
const char* const kTravelOtherSide = "Cannot change Travel Mode of units from other side";
const char* const kShipsNoTravel = "Ships do not have a Travel Mode";
const char* const kRailUnitsNoTravel = "Rail units do not have a Travel Mode";
const char* const kNoMovementFactor = "Units with no movement factor cannot change Travel Mode";
const char* const kAllowanceExceeded = "Movement allowance exceeded";
const char* const kBridgeUnitsNoTravel = "Units building bridge cannot change Travel Mode";
const char* const kCannotDeploy = "Unit cannot deploy in current terrain";
const char* const kRailModeNoTravel = "Unit in Rail Mode cannot change Travel Mode";
const char* const kRailOutsideMovement = "Unit can only change Rail Mode in Movement Phase";
const char* const kNoneToRail = "No units have been selected to change Rail Mode";
const char* const kRailOtherSide = "Cannot change Rail Mode of units from other side";
const char* const kNoRailLine = "Can only change to Rail Mode in hex containing valid rail line";
const char* const kFixedNoRail = "Fixed units cannot change Rail Mode";
const char* const kBridgeUnitsNoRail = "Units building bridge cannot change Rail Mode";
const char* const kBrokenNoRail = "Broken units cannot use Rail Mode";
const char* const kRailCapacity = "Rail capacity exceeded";

bool IsRailClass(const CPlacedUnit& unit)
{
    // Tests the record first, so a unit without one counts as an ordinary unit and not as a train.
    return unit.m_unit && unit.m_unit->m_movementClass == MOVEMENT_RAIL;
}

} // namespace

// Travel Mode.

CStr CGameMovement::ChangeTravelMode(int x, int y, const int* positions, int count)
{
    return RuleResult(TryChangeTravelMode(x, y, positions, count));
}

// Works in two passes: every selected unit is checked before the first one is changed. A single
// refusal therefore leaves the whole selection in its old mode.
bool CGameMovement::TryChangeTravelMode(int x, int y, const int* positions, int count)
{
    // Taken ahead of the checks and the changes, so it holds the hex as it was before the command.
    SnapshotHex(x, y);
    if (IsOutsideMovementPhase())
        return RefuseRule(kTravelOutsideMovement);
    const CStackNodes nodes = SelectUnits(x, y, positions, count);
    if (nodes.empty())
        return RefuseRule(kNoneToTravel);
    if (IsHexOfOtherSide(x, y))
        return RefuseRule(kTravelOtherSide);
    for (const CStackNode* node : nodes)
        if (!CheckTravelModeChange(node->value, x, y))
            return false;
    for (CStackNode* node : nodes) {
        CPlacedUnit& unit = node->value;
        // Read before FlipTravelMode reverses the flag at the end of the loop.
        const bool leaving = unit.HasStatus(TRAVEL_MODE);
        // Points are paid against the allowance of the old mode, and the flip then converts what
        // is left. A unit that does not pay is marked as deploying when it leaves Travel Mode in a
        // phased game, and IsDeployed stays false for it while that mark lasts.
        if (CostsModeChangePoints(unit))
            unit.AddMovementPointsUsed(GetModeChangeCost(unit));
        else if (IsPhased() && leaving && unit.m_unit->m_movementClass != MOVEMENT_HELICOPTER)
            unit.SetStatus(DEPLOYING);
        unit.ClearStatus(DIGGING_IN);
        unit.SetStatus(ACTED);
        unit.m_marks &= ~MARK_COMMITTED_TO_ASSAULT;
        FlipTravelMode(unit);
    }
    UpdateObjectiveControl(x, y);
    return true;
}

bool CGameMovement::CheckTravelModeChange(const CPlacedUnit& unit, int x, int y) const
{
    // Guards the checks below as well as CostsModeChangePoints, which reads the record without a
    // test.
    if (!unit.m_unit)
        return RefuseRule(kNoMovementFactor);
    const CObUnit& record = *unit.m_unit;
    if (record.m_movementClass == MOVEMENT_NAVAL)
        return RefuseRule(kShipsNoTravel);
    if (record.m_movementClass == MOVEMENT_RAIL)
        return RefuseRule(kRailUnitsNoTravel);
    // A unit without speed may still leave Travel Mode, and SUP units may also enter it.
    if (record.m_speed == 0 && !unit.HasStatus(TRAVEL_MODE) && record.m_type != SUP)
        return RefuseRule(kNoMovementFactor);
    if (CostsModeChangePoints(unit) && !CanAffordModeChange(unit))
        return RefuseRule(kAllowanceExceeded);
    if (unit.HasStatus(BUILDING_BRIDGE))
        return RefuseRule(kBridgeUnitsNoTravel);
    // Guns are exempt, so they can deploy where the terrain table would give them no entry.
    if (unit.HasStatus(TRAVEL_MODE) && unit.GetTargetClass() != TARGET_GUNS) {
        // Judged as the unit will stand once deployed: men dismount.
        CPlacedUnit deployed = unit;
        // Cleared on the copy, so the check leaves the real unit as it is.
        deployed.ClearStatus(TRAVEL_MODE);
        if (GetTerrainEntryCost(deployed, x, y) == 0)
            return RefuseRule(kCannotDeploy);
    }
    // Rail Mode sets the Travel Mode flag too. Without this refusal a unit on rails could drop
    // that flag alone and end up in a mixed state.
    if (unit.HasStatus(RAIL_MODE))
        return RefuseRule(kRailModeNoTravel);
    return true;
}

// A towed gun pays to enter Travel Mode even with no speed, while other units without speed change
// for free. Beyond that, entering, or any change in a phased game, costs points for HART units
// alone. Leaving in an unphased game costs points for every unit that has speed. The record must
// not be null.
bool CGameMovement::CostsModeChangePoints(const CPlacedUnit& unit) const
{
    const bool entering = !unit.HasStatus(TRAVEL_MODE);
    if (unit.m_unit->IsTowedGun() && entering)
        return true;
    if (unit.m_unit->m_speed == 0)
        return false;
    if (entering || IsPhased())
        return unit.m_unit->m_type == HART;
    return true;
}

void CGameMovement::FlipTravelMode(CPlacedUnit& unit) const
{
    // The allowance can differ between modes, so it has to be read before the flag changes and
    // again afterwards.
    const int before = GetMovementAllowance(unit);
    if (unit.HasStatus(TRAVEL_MODE)) {
        unit.ClearStatus(TRAVEL_MODE);
    } else {
        unit.SetStatus(TRAVEL_MODE);
        unit.ClearStatus(LAYING_MINES | CLEARING);
    }
    // The share of the allowance not yet spent carries over.
    const int after = GetMovementAllowance(unit);
    // With 10 points before, 4 of them used, and 6 after, the 6 unspent become 6 * 6 / 10 = 3, so
    // 3 count as used. Rounding down never favours the unit with points left. An old allowance of
    // 0 has no share to carry and would divide by zero, so the new one counts as fully spent.
    if (before == 0)
        unit.m_movementUsed = after;
    else
        unit.m_movementUsed = after - (before - unit.m_movementUsed) * after / before;
}

// Rail Mode.

CStr CGameMovement::ChangeRailMode(int x, int y, const int* positions, int count)
{
    return RuleResult(TryChangeRailMode(x, y, positions, count));
}

// Like the Travel Mode change, this checks the whole selection before touching any unit.
bool CGameMovement::TryChangeRailMode(int x, int y, const int* positions, int count)
{
    SnapshotHex(x, y);
    if (IsOutsideMovementPhase())
        return RefuseRule(kRailOutsideMovement);
    const CStackNodes nodes = SelectUnits(x, y, positions, count);
    if (nodes.empty())
        return RefuseRule(kNoneToRail);
    if (IsHexOfOtherSide(x, y))
        return RefuseRule(kRailOtherSide);
    // Needed for leaving Rail Mode as well as for entering it.
    if (!HasRailLine(x, y))
        return RefuseRule(kNoRailLine);
    // Holds the total there would be if one more unit went onto rails. With a capacity of 5 and 4
    // in use it starts at 5: the first unit to enter passes and raises it to 6, and a second is
    // refused.
    int railUnits = CountUnitsInRailMode(m_turnRecord.m_side) + 1;
    // The tally is carried by reference from unit to unit, so those leaving rails make room for
    // others later in the same selection, but not for earlier ones.
    for (const CStackNode* node : nodes)
        if (!CheckRailModeChange(node->value, x, y, railUnits))
            return false;
    for (CStackNode* node : nodes) {
        CPlacedUnit& unit = node->value;
        if (unit.HasStatus(RAIL_MODE)) {
            // A train gives up both flags. Other units drop Rail Mode alone and so remain in
            // Travel Mode, from which they must deploy separately.
            unit.ClearStatus(IsRailClass(unit) ? RAIL_MODE | TRAVEL_MODE : RAIL_MODE);
        } else {
            unit.SetStatus(RAIL_MODE | TRAVEL_MODE);
            unit.ClearStatus(LAYING_MINES | CLEARING);
        }
        // The change costs a full allowance, read after the flags are set and so that of the new
        // mode. CheckRailModeChange has made sure that nothing was spent before.
        unit.AddMovementPointsUsed(GetMovementAllowance(unit));
        if (IsPhased() && unit.HasStatus(RAIL_MODE))
            unit.SetStatus(DEPLOYING);
        unit.m_marks &= ~MARK_COMMITTED_TO_ASSAULT;
        unit.ClearStatus(DIGGING_IN | STOCKPILED);
        unit.SetStatus(ACTED);
    }
    return true;
}

bool CGameMovement::CheckRailModeChange(const CPlacedUnit& unit, int x, int y, int& railUnits) const
{
    if (unit.m_movementUsed > 0)
        return RefuseRule(kAllowanceExceeded);
    if (unit.HasStatus(FIXED))
        return RefuseRule(kFixedNoRail);
    if (unit.HasStatus(BUILDING_BRIDGE))
        return RefuseRule(kBridgeUnitsNoRail);
    const bool leaving = unit.HasStatus(RAIL_MODE);
    // Judged with the unit still in its present modes. It may not leave the rails where it could
    // not otherwise enter; trains are exempt.
    if (leaving && GetTerrainEntryCost(unit, x, y) == 0 && !IsRailClass(unit))
        return RefuseRule(kCannotDeploy);
    if (unit.HasStatus(BROKEN))
        return RefuseRule(kBrokenNoRail);
    if (IsRailClass(unit))
        return true; // trains run on their own, outside the capacity
    if (leaving) {
        --railUnits;
    } else {
        // The tally already includes the unit being checked, hence greater-than: filling the
        // capacity exactly is allowed.
        if (railUnits > m_parameters.m_railCapacity[m_turnRecord.m_side])
            return RefuseRule(kRailCapacity);
        ++railUnits;
    }
    return true;
}

// Walks every stack on the map, so the number is always current and nothing has to be kept in
// step. Trains are left out to match CheckRailModeChange, which does not count them against the
// capacity.
int CGameMovement::CountUnitsInRailMode(int side) const
{
    int count = 0;
    for (int x = 0; x < m_map.GetWidth(); ++x)
        for (int y = 0; y < m_map.GetHeight(); ++y)
            for (const CPlacedUnit& unit : GetStackAt(x, y))
                if (unit.GetSide() == side && unit.HasStatus(RAIL_MODE) && !IsRailClass(unit))
                    ++count;
    return count;
}
