// Engineering and other activities: Digging-In, rail damage, bridge
// operations, clearing mines or rubble and laying mines.
#include "CGameMovement.h"

#include "CObUnit.h"

#include <algorithm>

namespace {

const char* const kChangeOtherSide = "Cannot change units from other side";
const char* const kDigOutsideMovement = "Unit can only change Digging-In in Movement Phase";
const char* const kNoneToDig = "No units have been selected to change Digging-In";
const char* const kDigOtherSide = "Cannot change Digging-In of units from other side";
const char* const kDigFortifications = "Cannot initiate Digging-In in hex with fortifications";
const char* const kDigFrozen = "Cannot initiate Digging-In under Frozen Conditions";
const char* const kShipsCannotDig = "Ships cannot initiate Digging-In";
const char* const kSupplyCannotDig = "Supply Units cannot initiate Digging-In";
const char* const kBridgeUnitsCannotDig = "Units making bridge cannot initiate Digging-In";
const char* const kTravellersCannotDig = "Units in Travel or Rail Mode cannot initiate Digging-In";
const char* const kShakenCannotDig = "Units which are Disrupted or Broken cannot initiate Digging-In";
const char* const kMovedCannotDig = "Units which have moved or fired cannot initiate Digging-In";
const char* const kRailOutsideMovement = "Units can only damage rail in Movement Phase";
const char* const kNoneToDamageRail = "No units have been selected to damage rail";
const char* const kDamageRailOtherSide = "Cannot damage rail using units from other side";
const char* const kNoRailToDamage = "Can only damage rail in hex containing valid rail line";
const char* const kTrainsOnRail = "Cannot damage rail in hex with units in Rail Mode";
const char* const kNoneAbleToDamageRail = "No valid units have been selected to damage rail";
const char* const kBridgeOtherSide = "Cannot do bridge operations with units from other side";
const char* const kOnBridge = "Cannot unbuild bridge while on bridge";
const char* const kNoBridgeLocation = "No valid location for bridge exists from current hex";
const char* const kOnlyBridgeEngineers = "Only bridge engineers can build bridge";
const char* const kShakenCannotBridge = "Disrupted or Broken units cannot build bridge";
const char* const kTravellersCannotBridge = "Units in Travel or Rail Mode cannot build bridge";
const char* const kBridgePoints = "Unit does not have enough Movement Points to build Bridge";
const char* const kNoneToLayMines = "No units have been selected for Laying Mines";
const char* const kMinesOutsideMovement = "Unit can only change Laying Mines in Movement Phase";
const char* const kMinesFrozen = "Cannot initiate Laying Mines under Frozen Conditions";
const char* const kExistingMinefield = "Cannot lay mines in existing minefield";
const char* const kMovedCannotLayMines = "Units which have moved or fired cannot initiate Laying Mines";
const char* const kBridgeLayersCannotLayMines = "Bridge laying units cannot lay mines";

bool IsEngineer(const CPlacedUnit& unit)
{
    // A unit without a record counts as no engineer; the two helpers below treat a null record the
    // same way.
    return unit.m_unit && unit.m_unit->m_type == ENG;
}

bool HasMineAbility(const CPlacedUnit& unit)
{
    return unit.m_unit && unit.m_unit->HasAbility(ABILITY_MINE_CLEARING);
}

bool IsBridgeLayer(const CPlacedUnit& unit)
{
    return unit.m_unit && unit.m_unit->IsBridgeLayer();
}

// The new activity is set first and the ended ones are cleared afterwards, so ended must not
// contain the bit in activity or the unit would end up idle. Starting work also withdraws the unit
// from an assault it was committed to.
void StartActivity(CPlacedUnit& unit, unsigned int activity, unsigned int ended)
{
    unit.SetStatus(activity);
    unit.ClearStatus(ended);
    unit.m_marks &= ~MARK_COMMITTED_TO_ASSAULT;
}

} // namespace

// Digging-In.

CStr CGameMovement::ToggleDiggingIn(int x, int y, const int* positions, int count)
{
    return RuleResult(TryToggleDiggingIn(x, y, positions, count));
}

bool CGameMovement::TryToggleDiggingIn(int x, int y, const int* positions, int count)
{
    // Taken ahead of the changes below, while the stack still has its old statuses.
    SnapshotHex(x, y);
    if (IsOutsideMovementPhase())
        return RefuseRule(kDigOutsideMovement);
    const CStackNodes nodes = SelectUnits(x, y, positions, count);
    if (nodes.empty())
        return RefuseRule(kNoneToDig);
    if (IsHexOfOtherSide(x, y))
        return RefuseRule(kDigOtherSide);
    // A trench blocks digging just as long as HEX_FORTIFICATION_KNOWN is not set. Pillboxes and
    // bunkers block it either way, and the block also applies to units that want to stop digging.
    const bool unknownTrench = TestHexFlags(x, y, HEX_TRENCH) && !TestHexFlags(x, y, HEX_FORTIFICATION_KNOWN);
    if (TestHexFlags(x, y, HEX_PILLBOX | HEX_BUNKER) || unknownTrench)
        return RefuseRule(kDigFortifications);
    // Units already digging are going to stop, so they skip the check and may do so on frozen
    // ground or after moving. The others must all pass before the second loop changes anything;
    // one failure refuses the whole selection.
    for (const CStackNode* node : nodes)
        if (!node->value.HasStatus(DIGGING_IN) && !CheckStartDiggingIn(node->value))
            return false;
    for (CStackNode* node : nodes) {
        CPlacedUnit& unit = node->value;
        if (unit.HasStatus(DIGGING_IN))
            unit.ClearStatus(DIGGING_IN);
        else
            StartActivity(unit, DIGGING_IN, LAYING_MINES | CLEARING);
        // Stopping counts as an action just like starting. The line after it repeats what
        // StartActivity does, for the sake of units that stopped.
        unit.SetStatus(ACTED);
        unit.m_marks &= ~MARK_COMMITTED_TO_ASSAULT;
    }
    return true;
}

bool CGameMovement::CheckStartDiggingIn(const CPlacedUnit& unit) const
{
    // The order of the tests decides which reason the player sees when several apply: a ship on
    // frozen ground is told about the frost.
    if (m_groundCondition == CONDITION_FROZEN)
        return RefuseRule(kDigFrozen);
    if (unit.m_unit && unit.m_unit->m_movementClass == MOVEMENT_NAVAL)
        return RefuseRule(kShipsCannotDig);
    if (unit.m_unit && unit.m_unit->m_type == SUP)
        return RefuseRule(kSupplyCannotDig);
    if (unit.HasStatus(BUILDING_BRIDGE))
        return RefuseRule(kBridgeUnitsCannotDig);
    if (unit.HasStatus(TRAVEL_MODE | RAIL_MODE))
        return RefuseRule(kTravellersCannotDig);
    if (unit.HasStatus(DISRUPTED | BROKEN))
        return RefuseRule(kShakenCannotDig);
    // Any point already used blocks digging, however many are left.
    if (unit.m_movementUsed > 0)
        return RefuseRule(kMovedCannotDig);
    return true;
}

// Rail damage.

CStr CGameMovement::DamageRail(int x, int y, const int* positions, int count)
{
    return RuleResult(TryDamageRail(x, y, positions, count));
}

bool CGameMovement::TryDamageRail(int x, int y, const int* positions, int count)
{
    SnapshotHex(x, y);
    if (IsOutsideMovementPhase())
        return RefuseRule(kRailOutsideMovement);
    const CStackNodes nodes = SelectUnits(x, y, positions, count);
    if (nodes.empty())
        return RefuseRule(kNoneToDamageRail);
    if (IsHexOfOtherSide(x, y))
        return RefuseRule(kDamageRailOtherSide);
    // Rail that is already out is refused with the same message as a hex without rail, so no
    // points are spent on it twice.
    if (!HasRailLine(x, y) || TestHexFlags(x, y, HEX_RAIL_OUT))
        return RefuseRule(kNoRailToDamage);
    // Looks at the whole stack, not just the selection: an unselected unit in Rail Mode also
    // protects the line.
    for (const CPlacedUnit& unit : GetStackAt(x, y))
        if (unit.HasStatus(RAIL_MODE))
            return RefuseRule(kTrainsOnRail);
    // One unit does the work. The search stops at the first selected unit that is free and has the
    // points, so the order of the selection decides who pays; the others are not charged. A merely
    // disrupted unit may still do it, since DISRUPTED is not among the busy states.
    const auto able = std::find_if(nodes.begin(), nodes.end(), [this](const CStackNode* node) {
        const CPlacedUnit& unit = node->value;
        const unsigned int busy = TRAVEL_MODE | SAVED_MOVEMENT_COSTS | MAINTAINING_BRIDGE | RAIL_MODE | BROKEN;
        // An allowance of 12 with 8 used and a cost of 4 just passes, as 12 >= 8 + 4.
        return !unit.HasStatus(busy) && GetMovementAllowance(unit) >= unit.m_movementUsed + GetActionCost(unit);
    });
    if (able == nodes.end())
        return RefuseRule(kNoneAbleToDamageRail);
    CPlacedUnit& unit = (*able)->value;
    unit.AddMovementPointsUsed(GetActionCost(unit));
    SetHexFlags(x, y, HEX_RAIL_OUT);
    return true;
}

// Bridge operations.

CStr CGameMovement::BridgeOperations(int x, int y, const int* positions, int count, int direction)
{
    return RuleResult(TryBridgeOperations(x, y, positions, count, direction));
}

bool CGameMovement::TryBridgeOperations(int x, int y, const int* positions, int count, int direction)
{
    if (IsHexOfOtherSide(x, y))
        return RefuseRule(kBridgeOtherSide);
    SnapshotHex(x, y);
    const CStackNodes nodes = SelectUnits(x, y, positions, count);
    // The whole selection is checked before any unit changes, so one unfit unit refuses the order
    // for all of them.
    for (const CStackNode* node : nodes)
        if (!CheckBridgeOperations(node->value, x, y))
            return false;
    const bool acrossWater = m_map.IsWaterHexWithRoadAcross(x, y);
    for (CStackNode* node : nodes) {
        CPlacedUnit& unit = node->value;
        if (unit.HasStatus(BUILDING_BRIDGE)) {
            // Stopping leaves MAINTAINING_BRIDGE and the facing alone and gives no points back.
            unit.ClearStatus(BUILDING_BRIDGE);
        } else {
            unit.SetStatus(BUILDING_BRIDGE);
            // A unit that maintains a bridge keeps its facing, since the bridge lies in that
            // direction. Without a direction the unit uses the facing it already has.
            if (!unit.HasStatus(MAINTAINING_BRIDGE) && direction != CHexDirection::NONE)
                unit.m_facing = CHexDirection(direction);
            unit.AddMovementPointsUsed(GetBridgePoints(unit));
            int wx = 0;
            int wy = 0;
            const int side = m_turnRecord.m_side;
            // Depends on the facing set above, which selects the neighbour to be bridged. The
            // countdown starts at one less than the side's pontoon value, so a value of 3 starts
            // at 2. Crossings that are no water hex, such as a stream on a hexside, get no
            // countdown.
            if (!acrossWater && m_map.GetNeighbour(unit.m_facing, x, y, wx, wy) && GetTerrain(wx, wy) == KIND_WATER)
                SetBridgeCountdown(wx, wy, side, m_parameters.m_pontoonValue[side] - 1);
        }
        unit.SetStatus(ACTED);
        unit.ClearStatus(DIGGING_IN);
        unit.m_marks &= ~MARK_COMMITTED_TO_ASSAULT;
    }
    return true;
}

bool CGameMovement::CheckBridgeOperations(const CPlacedUnit& unit, int x, int y) const
{
    // A unit already building is about to stop, so location, ability, condition and points are not
    // tested. The one exception is a unit standing on the water hex whose bridge it maintains:
    // stopping would take away the bridge beneath it.
    if (unit.HasStatus(BUILDING_BRIDGE)) {
        if (unit.HasStatus(MAINTAINING_BRIDGE) && GetTerrain(x, y) == KIND_WATER)
            return RefuseRule(kOnBridge);
        return true;
    }
    const bool acrossWater = m_map.IsWaterHexWithRoadAcross(x, y);
    // A unit maintaining a bridge has its site already. Any other needs one of these: an unbridged
    // crossing, an anti-tank ditch, a bridge site, or a water hex with a road across.
    if (!unit.HasStatus(MAINTAINING_BRIDGE) && !HasUnbridgedCrossingAdjacent(x, y) && !HasAntiTankDitchAdjacent(x, y)
        && !m_map.HasBridgeSite(x, y) && !acrossWater)
        return RefuseRule(kNoBridgeLocation);
    // On a water hex with a road across, the engineer ability and the ban on travel modes are both
    // waived, but condition and movement points still count.
    if (!acrossWater && !(unit.m_unit && unit.m_unit->HasAbility(ABILITY_BRIDGE_ENGINEER)))
        return RefuseRule(kOnlyBridgeEngineers);
    if (unit.HasStatus(DISRUPTED | BROKEN))
        return RefuseRule(kShakenCannotBridge);
    if (!acrossWater && unit.HasStatus(TRAVEL_MODE | RAIL_MODE))
        return RefuseRule(kTravellersCannotBridge);
    if (GetMovementAllowance(unit) - unit.m_movementUsed < GetBridgePoints(unit))
        return RefuseRule(kBridgePoints);
    return true;
}

int CGameMovement::GetBridgePoints(const CPlacedUnit& unit) const
{
    const int allowance = GetMovementAllowance(unit);
    const bool tracked = unit.m_unit && unit.m_unit->m_movementClass == MOVEMENT_TRACKED;
    // Tracked units pay a third, rounded down, others the full allowance. With an allowance of 10,
    // a tracked unit pays 3 and may have used up to 7; any other unit must not have spent a point.
    return tracked ? allowance / 3 : allowance;
}

bool CGameMovement::HasAntiTankDitchAdjacent(int x, int y) const
{
    // Ditches belong to hexsides, so each of the neighbours on the map is asked about the side it
    // shares with this hex.
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        int nx = 0;
        int ny = 0;
        if (m_map.GetNeighbour(d, x, y, nx, ny) && HasAntiTankDitch(x, y, nx, ny))
            return true;
    }
    return false;
}

CHexDirection CGameMovement::GetBridgeDirections(int x, int y, const int* positions, int count) const
{
    const CStackNodes nodes = SelectUnits(x, y, positions, count);
    // No direction is collected for a hex not held by the side to move, nor on a water hex with a
    // road across, where the crossing does not depend on the facing.
    if (nodes.empty() || GetHexSide(x, y) != m_turnRecord.m_side || m_map.IsWaterHexWithRoadAcross(x, y))
        return CHexDirection();
    // Tells whether a direction is needed at all. Units that build will stop and units that
    // maintain keep their facing, so if all of them do one or the other there is nothing to
    // choose.
    bool allAtWork = true;
    for (const CStackNode* node : nodes) {
        // The same check as the order itself uses, so directions are offered just when
        // BridgeOperations would accept the selection.
        if (!CheckBridgeOperations(node->value, x, y))
            return CHexDirection();
        allAtWork = allAtWork && node->value.HasStatus(BUILDING_BRIDGE | MAINTAINING_BRIDGE);
    }
    if (allAtWork)
        return CHexDirection();
    static const int kBridgedLayers[] = {HEXSIDE_CANAL, HEXSIDE_RIVER, HEXSIDE_STREAM, HEXSIDE_GULLY};
    const bool hasPontoons = m_parameters.m_pontoonValue[m_turnRecord.m_side] != 0;
    CHexDirection directions;
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        int nx = 0;
        int ny = 0;
        if (!m_map.GetNeighbour(d, x, y, nx, ny))
            continue;
        bool crossing = HasAntiTankDitch(x, y, nx, ny);
        for (int layer : kBridgedLayers)
            crossing = crossing || HasHexsideLayer(x, y, nx, ny, layer);
        // A hexside with a crossing drops out once a unit bridge spans it.
        if (crossing && !HasUnitBridge(x, y, nx, ny))
            directions.Add(d.GetValue());
        // Water hexes are the second kind of target. They need a side with pontoons, and a water
        // hex that already has bridged water next to it is not offered.
        if (hasPontoons && m_map.IsBridgeSite(x, y, d) && !HasBridgedWaterAdjacent(nx, ny))
            directions.Add(d.GetValue());
    }
    return directions;
}

// Mines and rubble.

CStr CGameMovement::ClearMinesOrRubble(int x, int y, const int* positions, int count)
{
    const CStackNodes nodes = SelectUnits(x, y, positions, count);
    // An empty selection is accepted without a message, unlike the other activities that ask for
    // units to be selected.
    if (nodes.empty())
        return "";
    if (IsHexOfOtherSide(x, y))
        return kChangeOtherSide;
    for (CStackNode* node : nodes) {
        CPlacedUnit& unit = node->value;
        // Each unit toggles by itself. One that cannot clear here is left unchanged and does not
        // refuse the order for the rest.
        if (unit.HasStatus(CLEARING))
            unit.ClearStatus(CLEARING);
        else if (CanClearHere(unit, x, y))
            StartActivity(unit, CLEARING, LAYING_MINES | DIGGING_IN);
    }
    return "";
}

bool CGameMovement::CanClearHere(const CPlacedUnit& unit, int x, int y) const
{
    if (HasMineAbility(unit) && TestHexFlags(x, y, HEX_MINES_OR_OBSTACLES))
        return true;
    // Mines and obstacles come first: rubble can be cleared only when none are left in the hex and
    // the rubble is not cleared yet.
    const bool rubble = TestHexFlags(x, y, HEX_RUBBLE)
        && !TestHexFlags(x, y, HEX_RUBBLE_CLEARED | HEX_MINES_OR_OBSTACLES);
    // Rubble needs an engineer that lays no bridges, whereas mines above need the mine clearing
    // ability, whatever the unit's type.
    return rubble && IsEngineer(unit) && !IsBridgeLayer(unit);
}

CStr CGameMovement::LayMines(int x, int y, const int* positions, int count)
{
    return RuleResult(TryLayMines(x, y, positions, count));
}

bool CGameMovement::TryLayMines(int x, int y, const int* positions, int count)
{
    const CStackNodes nodes = SelectUnits(x, y, positions, count);
    if (nodes.empty())
        return RefuseRule(kNoneToLayMines);
    if (IsHexOfOtherSide(x, y))
        return RefuseRule(kChangeOtherSide);
    if (IsOutsideMovementPhase())
        return RefuseRule(kMinesOutsideMovement);
    for (const CStackNode* node : nodes) {
        const CPlacedUnit& unit = node->value;
        // Units that are no engineers are passed over without a refusal, and those already laying
        // mines are about to stop, so neither is held to the rules below. In a mixed stack the
        // engineers alone decide whether the order stands.
        if (!IsEngineer(unit) || unit.HasStatus(LAYING_MINES))
            continue;
        if (m_groundCondition == CONDITION_FROZEN)
            return RefuseRule(kMinesFrozen);
        if (TestHexFlags(x, y, HEX_MINES_OR_OBSTACLES))
            return RefuseRule(kExistingMinefield);
        if (unit.m_movementUsed > 0)
            return RefuseRule(kMovedCannotLayMines);
        // A bridge layer may lay mines if it also has the mine clearing ability; without it, the
        // whole selection is refused.
        if (IsBridgeLayer(unit) && !HasMineAbility(unit))
            return RefuseRule(kBridgeLayersCannotLayMines);
    }
    for (CStackNode* node : nodes) {
        CPlacedUnit& unit = node->value;
        if (unit.HasStatus(LAYING_MINES))
            unit.ClearStatus(LAYING_MINES);
        else if (IsEngineer(unit) && (!IsBridgeLayer(unit) || HasMineAbility(unit)))
            StartActivity(unit, LAYING_MINES, CLEARING | DIGGING_IN);
    }
    return true;
}
