// Unit commands that rearrange a hex: stack order, places and facing,
// saving points for fire, leaving the map, combining and going on foot.
#include "CGameMovement.h"

#include "CObUnit.h"

#include <algorithm>
#include <vector>

namespace {

// Refusal texts. Some commands return them directly, while the Try workers hand them to RefuseRule
// and their wrappers turn the outcome into a CStr.
const char* const kChangeOtherSide = "Cannot change units from other side";
const char* const kNoneToMoveForward = "No units have been selected to move forward";
const char* const kNoneToMoveBackward = "No units have been selected to move backward";
const char* const kOtherSideForward = "Cannot move units from other side forward";
const char* const kOtherSideBackward = "Cannot move units from other side backward";
const char* const kNoneToTurn = "No units have been selected to change facing";
const char* const kTurnOtherSide = "Cannot change facing of units from other side";
const char* const kBridgeUnitsCannotTurn = "Units building or maintaining bridge cannot turn";
const char* const kNoneToRemove = "No units have been selected to remove";
const char* const kRemoveOutsideMovement = "Cannot remove units unless in Movement Phase";
const char* const kRemoveOtherSide = "Cannot remove units from other side";
const char* const kNotOnExitHex = "Units are not on a valid exit hex";
const char* const kFixedCannotLeave = "Fixed unit cannot be removed";
const char* const kNoneToCombine = "No units have been selected to Combine/Breakdown";
const char* const kCombineOtherSide = "Cannot Combine/Breakdown units from other side";
const char* const kCannotCombine = "Units cannot be combined";
const char* const kOnFootOtherSide = "Cannot change on-foot mode of units from other side";

} // namespace

// Stack order and places in the hex.

CStr CGameMovement::MoveToTopOfStack(int x, int y, const int* positions, int count)
{
    // An empty selection counts as nothing to do and answers "", whereas the forward and backward
    // commands refuse it. Positions that name a unit twice, such as {2, 2}, also end here, so the
    // stack keeps its order.
    if (SelectUnits(x, y, positions, count).empty())
        return "";
    if (IsHexOfOtherSide(x, y))
        return kChangeOtherSide;
    MoveUnitsToTop(x, y, positions, count);
    return "";
}

CStr CGameMovement::MoveToBottomOfStack(int x, int y, const int* positions, int count)
{
    if (SelectUnits(x, y, positions, count).empty())
        return "";
    if (IsHexOfOtherSide(x, y))
        return kChangeOtherSide;
    MoveUnitsToBottom(x, y, positions, count);
    return "";
}

CStr CGameMovement::MoveForwardInStack(int x, int y, const int* positions, int count)
{
    // Tested before the side, so an empty selection in a hex of the other side gets this text and
    // not the one about sides.
    if (SelectUnits(x, y, positions, count).empty())
        return kNoneToMoveForward;
    if (IsHexOfOtherSide(x, y))
        return kOtherSideForward;
    PlaceUnitsForward(x, y, positions, count);
    return "";
}

CStr CGameMovement::MoveBackwardInStack(int x, int y, const int* positions, int count)
{
    if (SelectUnits(x, y, positions, count).empty())
        return kNoneToMoveBackward;
    if (IsHexOfOtherSide(x, y))
        return kOtherSideBackward;
    PlaceUnitsBackward(x, y, positions, count);
    return "";
}

// Facing.

bool CGameMovement::CheckTurn(int x, int y, const int* positions, int count) const
{
    const CStackNodes nodes = SelectUnits(x, y, positions, count);
    if (nodes.empty())
        return RefuseRule(kNoneToTurn);
    if (IsHexOfOtherSide(x, y))
        return RefuseRule(kTurnOtherSide);
    // One unit at bridge work refuses the turn for the whole selection; as this runs before any
    // change, no unit turns alone.
    for (const CStackNode* node : nodes)
        if (node->value.HasStatus(BUILDING_BRIDGE | MAINTAINING_BRIDGE))
            return RefuseRule(kBridgeUnitsCannotTurn);
    return true;
}

CStr CGameMovement::TurnClockwise(int x, int y, const int* positions, int count)
{
    return RuleResult(TryTurnClockwise(x, y, positions, count));
}

bool CGameMovement::TryTurnClockwise(int x, int y, const int* positions, int count)
{
    if (!CheckTurn(x, y, positions, count))
        return false;
    // Taken after the checks and before the turn: a refused turn leaves no snapshot, and an
    // accepted one keeps the old facings for undo.
    SnapshotHex(x, y);
    TurnUnitsClockwise(x, y, positions, count);
    // Must follow the turn, because the new places are worked out from each unit's facing; placed
    // earlier, the units would stand by their old one.
    PlaceUnitsForward(x, y, positions, count);
    return true;
}

CStr CGameMovement::TurnCounterclockwise(int x, int y, const int* positions, int count)
{
    return RuleResult(TryTurnCounterclockwise(x, y, positions, count));
}

bool CGameMovement::TryTurnCounterclockwise(int x, int y, const int* positions, int count)
{
    if (!CheckTurn(x, y, positions, count))
        return false;
    SnapshotHex(x, y);
    TurnUnitsCounterclockwise(x, y, positions, count);
    // Places forward here too: turning the other way changes the facing, not the rule for places.
    PlaceUnitsForward(x, y, positions, count);
    return true;
}

// Points saved for fire.

CStr CGameMovement::SaveMovementCosts(int x, int y, const int* positions, int count)
{
    const CStackNodes nodes = SelectUnits(x, y, positions, count);
    if (nodes.empty())
        return "";
    if (IsHexOfOtherSide(x, y))
        return kChangeOtherSide;
    // Stands after the side test, so a phased turn still refuses units of the other side but
    // otherwise answers "" and changes nothing.
    if (IsPhased())
        return ""; // phased turns keep fire to its own phases
    for (CStackNode* node : nodes) {
        CPlacedUnit& unit = node->value;
        // Each unit toggles by itself, so a mixed selection swaps its marks. Clearing comes first
        // and needs no points, so a unit can drop the mark even when it could no longer afford to
        // set it.
        if (unit.HasStatus(SAVED_MOVEMENT_COSTS))
            unit.ClearStatus(SAVED_MOVEMENT_COSTS);
        else if (unit.m_unit && unit.m_unit->HasAttackFactors()
                 && GetMovementAllowance(unit) >= unit.m_movementUsed + GetFireCost(unit))
            unit.SetStatus(SAVED_MOVEMENT_COSTS);
    }
    return "";
}

// Leaving the map.

CStr CGameMovement::RemoveFromMap(int x, int y, const int* positions, int count)
{
    return RuleResult(TryRemoveFromMap(x, y, positions, count));
}

bool CGameMovement::TryRemoveFromMap(int x, int y, const int* positions, int count)
{
    const CStackNodes nodes = SelectUnits(x, y, positions, count);
    if (nodes.empty())
        return RefuseRule(kNoneToRemove);
    // Compares the phase directly and does not ask IsPhased, so the limit holds whether or not
    // turns are phased.
    if (m_turnRecord.m_phase != PHASE_MOVEMENT)
        return RefuseRule(kRemoveOutsideMovement);
    if (IsHexOfOtherSide(x, y))
        return RefuseRule(kRemoveOtherSide);
    if (!IsValidExitHex(x, y))
        return RefuseRule(kNotOnExitHex);
    // A single FIXED unit keeps the whole selection on the map. All checks precede the removal, so
    // a refusal leaves every unit in place.
    for (const CStackNode* node : nodes)
        if (node->value.HasStatus(FIXED))
            return RefuseRule(kFixedCannotLeave);
    RemoveUnitsFromMap(x, y, positions, count);
    return true;
}

// Combining and breaking down.

CStr CGameMovement::CombineOrBreakdownUnits(int x, int y, const int* positions, int count, bool allUnits)
{
    return RuleResult(TryCombineOrBreakdownUnits(x, y, positions, count, allUnits));
}

bool CGameMovement::TryCombineOrBreakdownUnits(int x, int y, const int* positions, int count, bool allUnits)
{
    const CStackNodes nodes = SelectUnits(x, y, positions, count);
    // With allUnits the selection is not used, so an empty one is accepted; past the allUnits
    // branch nodes holds at least one unit, which front() below relies on.
    if (nodes.empty() && !allUnits)
        return RefuseRule(kNoneToCombine);
    if (IsHexOfOtherSide(x, y))
        return RefuseRule(kCombineOtherSide);
    if (allUnits) {
        // Reports success even if no twins were found; only the side test can refuse this form.
        CombineAllUnits(x, y);
        return true;
    }
    const bool allCombined = std::all_of(nodes.begin(), nodes.end(),
                                         [](const CStackNode* node) { return node->value.HasStatus(COMBINED); });
    // A selection made up wholly of COMBINED units is to be broken down and needs no matching. One
    // uncombined unit among them makes it a combination, and the checks apply to all.
    if (!allCombined) {
        const CObUnit* first = nodes.front()->value.m_unit;
        if (!first || !first->IsCompanyOrPlatoon())
            return RefuseRule(kCannotCombine);
        // Each further unit is compared with the first only, not with the others: of three, the
        // second and third must both match the first. A selection of one skips the loop.
        for (size_t i = 1; i < nodes.size(); ++i) {
            const CObUnit* other = nodes[i]->value.m_unit;
            if (!other || !other->CanCombineWith(*first))
                return RefuseRule(kCannotCombine);
        }
    }
    CombineOrBreakdown(x, y, positions, count);
    return true;
}

void CGameMovement::CombineAllUnits(int x, int y)
{
    if (!m_map.IsOnMap(x, y))
        return;
    // Positions count from 1. The hex is counted anew on each pass, because combining can shorten
    // the stack and an old count could lead past its end.
    for (int i = 1; i <= CountUnitsInHex(x, y); ++i) {
        std::vector<int> twins = {i};
        // Walked again from the head on each pass, since CombineOrBreakdown may have changed the
        // list and an older node pointer could be stale. Following i - 1 links reaches position i.
        const CStackNode* node = GetStackAt(x, y).GetHead();
        for (int p = 1; p < i; ++p)
            node = node->next;
        const CPlacedUnit& unit = node->value;
        if (!unit.m_unit || unit.HasStatus(COMBINED) || !unit.m_unit->IsCompanyOrPlatoon())
            continue;
        int position = i + 1;
        // The position advances for units that do not match as well, so it stays in step with the
        // node. In a stack where only the third unit matches the first, twins becomes {1, 3}.
        for (const CStackNode* later = node->next; later; later = later->next, ++position)
            if (later->value.m_unit && later->value.m_unit->CanCombineWith(*unit.m_unit))
                twins.push_back(position);
        // A list of one holds just the unit itself and is left alone. The node and unit references
        // are not used after this call, which may invalidate them.
        if (twins.size() > 1)
            CombineOrBreakdown(x, y, twins.data(), static_cast<int>(twins.size()));
    }
}

// Going on foot.

CStr CGameMovement::GoOnFoot(int x, int y, const int* positions, int count)
{
    const CStackNodes nodes = SelectUnits(x, y, positions, count);
    // The selection is not tested for emptiness: the side is still checked, then the loop has
    // nothing to visit and the answer is "".
    if (IsHexOfOtherSide(x, y))
        return kOnFootOtherSide;
    for (CStackNode* node : nodes)
        if (node->value.m_unit && node->value.m_unit->CanGoOnFoot())
            node->value.SetStatus(ON_FOOT);
    return "";
}
