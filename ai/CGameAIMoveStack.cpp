// Stack movement of the computer: the general move, the approach march and
// holding in place.

#include "CGameAIMove.h"

#include "CObNode.h"
#include "CObOrganization.h"
#include "CObUnit.h"
#include "CRandom.h"
#include "GameFlags.h"
#include "HexGeometry.h"
#include "RecordText.h"

#include <algorithm>
#include <climits>

namespace {

// Appends the hex to the hexes passed; a hex met again cuts the loop back
// to it, so that each hex stands once and neighbours follow each other.
void AppendPassedHex(CHexList& passed, const CHexPair& hex)
{
    // Walks from the start to find an earlier visit. With A, B, C recorded and B passed again, C
    // is dropped and A, B remains.
    for (CHexList::Node* node = passed.GetHead(); node; node = node->next) {
        if (node->value == hex) {
            // The node found stays in the list, so the hex needs no second append and the loop has
            // a fixed end to stop at.
            while (passed.GetTail() != node)
                passed.Remove(passed.GetTail());
            return;
        }
    }
    passed.Append(hex);
}

} // namespace

// Tries the direct path first and the search with detours second; a result of 0 means the target
// is reached. A route that stops short is taken only under a scenario target order, and a negative
// result is refused.
bool CGameAIMove::ChooseRoute(int x, int y, int tx, int ty, const int* selection, int count, CHexList& route)
{
    // Known dangers are refused outside the attack, where they only cost.
    const bool avoid = m_stage != 1;
    if (FindStackPath(x, y, tx, ty, selection, count, route, false, avoid) == 0)
        return true;
    const int reached = FindStackPathWithDetours(x, y, tx, ty, selection, count, route, true, avoid);
    if (reached == 0)
        return true;
    // The test for an empty route also guards the tail read below.
    if (reached < 0 || route.IsEmpty() || !IsCurrentOrder(AI_ORDER_SCENARIO_TARGET))
        return false;
    const CHexPair end = route.GetTail()->value;
    // A partial route must end strictly nearer. From 10 hexes away, an end at 7 is accepted and
    // another at 10 is not, so the stack doesn't wander at equal distance.
    return HexDistance(end.GetX(), end.GetY(), tx, ty) < HexDistance(x, y, tx, ty);
}

// Moves the stack hex by hex until the route ends, a test refuses the next step or a reaction
// stops it. True means that something was done, even if only a mode change; path then receives the
// hexes passed, start included. A removal at an exit hex sets count to 0, so callers must not use
// the selection afterwards.
bool CGameAIMove::MoveUnitsToward(int x, int y, int tx, int ty, int* selection, int& count, CHexList& path)
{
    // One vehicle or one supply unit is enough to set the flag for the whole stack.
    bool vehicle = false;
    bool supply = false;
    for (const CPlacedUnit* unit : SelectedUnits(x, y, selection, count)) {
        vehicle = vehicle || IsVehicleUnit(*unit);
        supply = supply || unit->m_unit->m_type == SUP;
    }
    if (!MayLeaveHex(x, y, vehicle, count))
        return false;
    StartMoveText(x, y, selection, count);
    // Marking comes before the route search, so units that find no route are marked as well. Units
    // refused by MayLeaveHex above are not.
    MarkHandled(selection, count, x, y);
    CHexList route;
    if (!ChooseRoute(x, y, tx, ty, selection, count, route) || !IsFirstStepAllowed(x, y, selection, count, route))
        return false;

    CHexList passed;
    passed.Append(CHexPair(x, y));
    // Modes change only once the route and its first step are accepted, so a refused move leaves
    // the units as they were.
    bool changed = PrepareForMove(selection, count, x, y);
    // A reaction to the mode change ends the move on the spot. The result is still true, with the
    // start hex as the whole path.
    if (changed && CheckMoveReactions(selection, count, x, y)) {
        FinishMoveText(x, y);
        path.AppendAll(passed);
        return true;
    }
    CHexPair current(x, y);
    bool moved = false;
    for (CHexList::Node* node = route.GetHead(); node; node = node->next) {
        const CHexPair next = node->value;
        // Skips the start hex if the route lists it, since a step must lead to another hex.
        if (next == current)
            continue;
        const int cx = current.GetX(), cy = current.GetY(), nx = next.GetX(), ny = next.GetY();
        if (!MayLeaveHex(cx, cy, vehicle, count))
            break;
        // Runs before MayEnterHex because that test reads the travel mode set here. If the step is
        // then refused, the mode change alone still makes the move count as acted.
        if (PrepareForStep(selection, count, cx, cy, nx, ny)) {
            changed = true;
            if (CheckMoveReactions(selection, count, cx, cy))
                break;
        }
        // The order matters: TryMoveSelectedUnits carries out the step, so the refusal test has to
        // come first.
        if (!MayEnterHex(selection, count, cx, cy, nx, ny, supply)
            || !TryMoveSelectedUnits(cx, cy, nx, ny, selection, count))
            break;
        // Updated before the reaction check, so that a stop there ends the move at the hex really
        // reached. From here the selection is read at the new hex.
        current = next;
        moved = true;
        AppendPassedHex(passed, current);
        if (CheckMoveReactions(selection, count, nx, ny))
            break;
    }
    bool removed = false;
    if (!EndMove(current, moved || changed, passed, selection, count, path, removed))
        return false;
    // Units that only changed mode in place are not switched back here, and after a removal no
    // units are left to adjust.
    if (moved && !removed)
        AdjustModesAfterMove(current.GetX(), current.GetY(), selection, count);
    return true;
}

// Approach march: unlike MoveUnitsToward it skips the tests on leaving and entering hexes and
// stops by standoff distance and road congestion instead. The target goes in as the goal and comes
// back as the hex for the units that follow; if no route is found it stays unchanged.
bool CGameAIMove::MarchUnitsToward(int x, int y, CHexPair& target, int* selection, int& count, CHexList& path)
{
    StartMoveText(x, y, selection, count);
    CHexList passed;
    passed.Append(CHexPair(x, y));
    // The march modes are set before the route search, so the route is sought for the units as
    // they will travel.
    const bool changed = PrepareForMarch(selection, count, x, y);
    if (changed && CheckMoveReactions(selection, count, x, y)) {
        FinishMoveText(x, y);
        path.AppendAll(passed);
        return true;
    }
    CHexPair current(x, y);
    bool moved = false;
    CHexList route;
    // A march given up after a mode change still counts as done there.
    if (ChooseRoute(x, y, target.GetX(), target.GetY(), selection, count, route)) {
        // If the first step fails, followers aim at the start hex. On a route A, B, C walked to
        // its end, pass 0 leaves B as the target and other passes leave C.
        target = current;
        for (CHexList::Node* node = route.GetHead(); node; node = node->next) {
            const CHexPair next = node->value;
            if (next == current)
                continue;
            const int cx = current.GetX(), cy = current.GetY(), nx = next.GetX(), ny = next.GetY();
            // The standoff counts only after the first step, so a stack already close can still
            // advance one hex. The move itself stands last because it takes effect at once.
            if ((moved && IsWithinStandoff(selection, count, cx, cy, nx, ny)) || IsRoadCongested(nx, ny)
                || !TryMoveSelectedUnits(cx, cy, nx, ny, selection, count))
                break;
            // Recon leads: the units after it aim at the hex it stepped from.
            target = m_pass != 0 ? next : current;
            current = next;
            moved = true;
            AppendPassedHex(passed, current);
            if (CheckMoveReactions(selection, count, nx, ny))
                break;
        }
    }
    bool removed = false;
    if (!EndMove(current, moved || changed, passed, selection, count, path, removed))
        return false;
    // Units stopped by interdiction go on once it is resolved.
    if (!removed && !IsInterdictionPending())
        MarkHandled(selection, count, current.GetX(), current.GetY());
    return true;
}

// Common end of both moves. Path is filled only when the result is true, so a caller that tries
// something else after a failure starts with an unchanged path.
bool CGameAIMove::EndMove(const CHexPair& stop, bool acted, const CHexList& passed, const int* selection, int& count,
                          CHexList& path, bool& removed)
{
    FinishMoveText(stop.GetX(), stop.GetY());
    // Tried even when nothing moved: a stack already standing on an exit hex can leave the map,
    // and that alone counts as acting.
    removed = RemoveAtExitHex(stop.GetX(), stop.GetY(), selection, count);
    if (!removed && !acted)
        return false;
    path.AppendAll(passed);
    return true;
}

// Handles the first selected unit only. It leaves rail or travel mode if it can, and otherwise
// considers digging in. False means that nothing changed, though the unit is marked as handled by
// then.
bool CGameAIMove::HoldPosition(int* selection, int x, int y, CHexList& path, bool mayStartDigging)
{
    MarkHandled(selection, 1, x, y);
    const CPlacedUnit* unit = UnitAt(x, y, selection[0]);
    if (!unit)
        return false;
    bool left = false;
    // At most one mode is left per call, and rail mode goes first.
    if (unit->HasStatus(RAIL_MODE))
        left = ChangeUnitRailMode(x, y, selection[0]);
    else if (unit->HasStatus(TRAVEL_MODE) && MayLeaveTravelMode(*unit))
        left = ChangeUnitTravelMode(x, y, selection[0]);
    if (left) {
        StartMoveText(x, y, selection, 1);
        FinishMoveText(x, y);
    } else {
        bool toggled = false;
        if (mayStartDigging && !unit->HasStatus(DIGGING_IN | FIXED) && ShouldStartDiggingIn(x, y))
            toggled = TryToggleDiggingIn(x, y, selection, 1);
        // The toggled flag keeps digging that was started just above from being switched off again
        // in the same call when the enemy is near.
        if (!toggled && unit->HasStatus(DIGGING_IN)
            && GetEnemyDistance(x, y) <= m_aiParameters.m_diggingInStopDistance)
            toggled = TryToggleDiggingIn(x, y, selection, 1);
        if (!toggled)
            return false;
        SetActionText("Units toggle Digging-In", x, y, selection, 1);
    }
    path.Append(CHexPair(x, y));
    return true;
}

// Restricts only a whole stack leaving a hex near the enemy. If 2 of 3 units go, one still holds
// the hex and the move is allowed.
bool CGameAIMove::MayLeaveHex(int x, int y, bool vehicle, int count) const
{
    if (count != CountUnitsInHex(x, y) || GetEnemyDistance(x, y) > m_aiParameters.m_contactDistance)
        return true;
    if (m_objectives.At(x, y).m_value > 0)
        return false;
    // Works not yet marked as known hold back a stack without vehicles; a single vehicle lifts
    // this.
    const bool unknownWorks = TestHexFlags(x, y, HEX_PILLBOX | HEX_BUNKER)
        && !TestHexFlags(x, y, HEX_FORTIFICATION_KNOWN);
    return !(unknownWorks && !vehicle);
}

// Judges the first hex that differs from the start; later hexes are tested step by step during the
// move. A route without such a hex passes.
bool CGameAIMove::IsFirstStepAllowed(int x, int y, const int* selection, int count, const CHexList& route) const
{
    const CHexList::Node* node = route.GetHead();
    while (node && node->value == CHexPair(x, y))
        node = node->next;
    if (!node)
        return true;
    const int nx = node->value.GetX(), ny = node->value.GetY();
    const int side = m_turnRecord.m_side;
    if (GetHexSide(nx, ny) == OtherSide(side))
        return false;
    const std::vector<const CPlacedUnit*> units = SelectedUnits(x, y, selection, count);
    // The slowest unit sets the allowance: 8, 5 and 6 give 5. An empty selection gets 0 below
    // instead of keeping INT_MAX.
    int allowance = INT_MAX;
    for (const CPlacedUnit* unit : units)
        allowance = std::min(allowance, GetMovementAllowance(*unit));
    if (units.empty())
        allowance = 0;
    const bool flying = AreSelectedAllFlyingHelicopters(x, y, selection, count);
    if (ApplyZocMovementCost(1, allowance, side, flying, x, y, nx, ny) == 0)
        return false;
    if (ExceedsStackingLimit(count, SumSelectionStacking(x, y, selection, count), nx, ny, false))
        return false;
    // This must run before PrepareForMove, which puts towed guns into travel mode and would hide
    // the state tested here.
    for (const CPlacedUnit* unit : units) {
        if (unit->m_unit->IsTowedGun() && !unit->HasStatus(TRAVEL_MODE) && GetEnemyDistance(nx, ny) == 1
            && GetEnemyDistance(x, y) == 2)
            return false;
    }
    return true;
}

// One unsuitable unit refuses the step for the whole stack. The last test may draw a random
// number, so repeated calls with the same hexes can differ.
bool CGameAIMove::MayEnterHex(const int* selection, int count, int x, int y, int nx, int ny, bool supply) const
{
    const int from = GetEnemyDistance(x, y);
    const int to = GetEnemyDistance(nx, ny);
    // Only crossing the edge of visibility is refused. With a range of 3, a supply stack may not
    // step from distance 4 to 3, but this test lets it go on from 3 to 2.
    if (supply) {
        const int visibility = GetVisibilityRange();
        if (from > visibility && to <= visibility)
            return false;
    }
    // The tests below concern new contact only; a stack already next to the enemy skips them.
    if (to != 1 || from == 1 || !IsInEnemyZoc(nx, ny, m_turnRecord.m_side))
        return true;
    const std::vector<const CPlacedUnit*> units = SelectedUnits(x, y, selection, count);
    const bool openGround = m_parameters.m_terrainElevation[GetTerrain(nx, ny)] == 0 && GetVisibilityRange() > 1;
    for (const CPlacedUnit* unit : units) {
        const CObUnit& record = *unit->m_unit;
        if ((record.m_type == AT || record.m_type == HAA) && unit->HasStatus(TRAVEL_MODE))
            return false;
        if (record.m_type == GM && record.m_hardRange == 2 && (openGround || unit->HasStatus(DISRUPTED)))
            return false;
    }
    if (GetHexSide(nx, ny) == GetHexSide(x, y) || m_objectives.At(nx, ny).m_value != 0)
        return true;
    // The first tired vehicle decides with one draw. With an allowance of 10, fire cost 3 and 7
    // used, 10 >= 10 holds, and with the status matching it enters one time in four.
    for (const CPlacedUnit* unit : units) {
        if (IsVehicleUnit(*unit) && unit->m_movementUsed + GetFireCost(*unit) >= GetMovementAllowance(*unit)
            && unit->HasStatus(TRAVEL_MODE | LOW_FUEL | DISRUPTED))
            return Random() < 0.25;
    }
    return true;
}

// Measures at the present hex, not the next. With a standoff of 3, the step from 4 to 3 is allowed
// and the one from 3 to 2 is held back; steps that bring the enemy no nearer are never blocked.
bool CGameAIMove::IsWithinStandoff(const int* selection, int count, int x, int y, int nx, int ny) const
{
    const int distance = GetEnemyDistance(x, y);
    if (GetEnemyDistance(nx, ny) >= distance)
        return false;
    for (const CPlacedUnit* unit : SelectedUnits(x, y, selection, count)) {
        if (distance <= GetStandoffDistance(*unit))
            return true;
    }
    return false;
}

// Later cases override earlier ones, so their order is the ranking: a headquarters rule wins over
// the deception range, and that over recon.
int CGameAIMove::GetStandoffDistance(const CPlacedUnit& unit) const
{
    const CObUnit& record = *unit.m_unit;
    int standoff = m_aiParameters.m_contactDistance;
    // Half the soft range, rounded up, can only raise the contact distance: a range of 7 gives 4.
    if (record.HasAbility(ABILITY_INDIRECT_FIRE))
        standoff = std::max(standoff, (record.m_softRange + 1) / 2);
    if (record.m_type == REC)
        standoff = 2;
    // The side is checked first because it indexes the range table.
    if (record.HasAbility(ABILITY_DECEPTION_UNIT) && IsSide(unit.GetSide()))
        standoff = m_parameters.m_deceptionRange[unit.GetSide()];
    if (record.IsHQ() && (!record.m_parent || record.m_parent->m_echelon <= ECHELON_CORPS))
        standoff = m_aiParameters.m_nearEnemyDistance;
    return standoff;
}

bool CGameAIMove::IsRoadCongested(int nx, int ny) const
{
    if (!HasRoadConnection(nx, ny))
        return false;
    int stacking = 0;
    for (const CPlacedUnit& unit : GetStackAt(nx, ny)) {
        // Only units that carry this mark and are in travel mode fill the road. The strength of
        // the stack about to enter is not added.
        if ((unit.m_marks & MARK_AI_2) && unit.HasStatus(TRAVEL_MODE))
            stacking += GetStackingStrength(unit);
    }
    return stacking > m_parameters.m_roadStacking;
}

// Readies units for a move that may meet the enemy: towed guns are packed and rail units put on
// rails, while others leave travel mode. PrepareForMarch instead puts all into travel mode.
bool CGameAIMove::PrepareForMove(const int* selection, int count, int x, int y)
{
    bool changed = false;
    for (int i = 0; i < count; ++i) {
        const CPlacedUnit* unit = UnitAt(x, y, selection[i]);
        if (!unit || unit->HasStatus(RAIL_MODE))
            continue;
        const bool towed = unit->m_unit->IsTowedGun();
        if (!unit->HasStatus(TRAVEL_MODE)) {
            // The call stands left of the || on purpose; the other way round, one success would
            // skip the change for the remaining units.
            if (towed)
                changed = ChangeUnitTravelMode(x, y, selection[i]) || changed;
            else if (unit->m_unit->m_movementClass == MOVEMENT_RAIL)
                changed = ChangeUnitRailMode(x, y, selection[i]) || changed;
        } else if (!towed && MayLeaveTravelMode(*unit)) {
            changed = ChangeUnitTravelMode(x, y, selection[i]) || changed;
        }
    }
    return changed;
}

bool CGameAIMove::PrepareForMarch(const int* selection, int count, int x, int y)
{
    bool changed = false;
    for (int i = 0; i < count; ++i) {
        // A copy, because the bridge call below takes the address of a modifiable position and the
        // selection is const.
        int position = selection[i];
        const CPlacedUnit* unit = UnitAt(x, y, position);
        if (!unit)
            continue;
        if (unit->m_unit->m_movementClass == MOVEMENT_RAIL && !unit->HasStatus(RAIL_MODE))
            changed = ChangeUnitRailMode(x, y, position) || changed;
        if (!unit->HasStatus(TRAVEL_MODE))
            changed = ChangeUnitTravelMode(x, y, position) || changed;
        if (unit->HasStatus(BUILDING_BRIDGE))
            changed = TryBridgeOperations(x, y, &position, 1, CHexDirection::NONE) || changed;
    }
    return changed;
}

// Asked again for each step, since the need depends on the hexside and the terrain ahead.
bool CGameAIMove::PrepareForStep(const int* selection, int count, int x, int y, int nx, int ny)
{
    bool changed = false;
    if (IsRiverHexside(x, y, nx, ny)) {
        for (int i = 0; i < count; ++i) {
            const CPlacedUnit* unit = UnitAt(x, y, selection[i]);
            if (unit && !unit->m_unit->HasAbility(ABILITY_AMPHIBIOUS) && !unit->HasStatus(TRAVEL_MODE))
                changed = ChangeUnitTravelMode(x, y, selection[i]) || changed;
        }
    }
    // The same call enters and leaves travel mode, so the status test keeps a unit switched in the
    // river loop from being switched back.
    for (int i = 0; i < count; ++i) {
        const CPlacedUnit* unit = UnitAt(x, y, selection[i]);
        if (unit && unit->m_unit->m_movementClass != MOVEMENT_RAIL && !unit->HasStatus(TRAVEL_MODE)
            && !IsTerrainPassable(nx, ny, unit->m_unit->m_movementClass))
            changed = ChangeUnitTravelMode(x, y, selection[i]) || changed;
    }
    return changed;
}

// Counterpart of PrepareForMove at the stop: units near the enemy leave travel mode, AT and HAA
// already at distance 2, others at 1.
void CGameAIMove::AdjustModesAfterMove(int x, int y, const int* selection, int count)
{
    const int distance = GetEnemyDistance(x, y);
    for (int i = 0; i < count; ++i) {
        const CPlacedUnit* unit = UnitAt(x, y, selection[i]);
        if (!unit)
            continue;
        const int type = unit->m_unit->m_type;
        if (unit->HasStatus(TRAVEL_MODE) && MayLeaveTravelMode(*unit)
            && (distance <= 1 || (distance <= 2 && (type == AT || type == HAA))))
            ChangeUnitTravelMode(x, y, selection[i]);
        if (unit->HasStatus(RAIL_MODE) && distance <= m_aiParameters.m_railModeLeaveDistance)
            ChangeUnitRailMode(x, y, selection[i]);
    }
}

bool CGameAIMove::RemoveAtExitHex(int x, int y, const int* selection, int& count)
{
    // The removal is the last condition because it takes effect at once; a pending reaction keeps
    // the units on the map.
    if (IsReactionPending(selection, count, x, y) || !IsExitHexOfSide(x, y, -1)
        || !TryRemoveFromMap(x, y, selection, count))
        return false;
    if (IsAIActionVisible(x, y))
        m_statusText += "\nRemoving units from map";
    // The units are gone: the positions would name others.
    count = 0;
    return true;
}

// The two outer ranges decide without a random draw; only distances strictly between the limits
// use one.
bool CGameAIMove::ShouldStartDiggingIn(int x, int y) const
{
    const int d = GetEnemyDistance(x, y);
    const int a = m_aiParameters.m_diggingInStartLow;
    const int b = m_aiParameters.m_diggingInStartHigh;
    if (d <= a)
        return false;
    if (d >= b)
        return true;
    return Random() * (b - a) > d - a;
}

// Only helicopters are restricted: they may leave travel mode when their target class is 0.
bool CGameAIMove::MayLeaveTravelMode(const CPlacedUnit& unit)
{
    return unit.m_unit->m_movementClass != MOVEMENT_HELICOPTER || unit.GetTargetClass() == 0;
}

// A movement cost of 0 marks terrain as closed to the class. The range check must come first
// because the class indexes the table.
bool CGameAIMove::IsTerrainPassable(int x, int y, int movementClass) const
{
    if (movementClass < 0 || movementClass >= MOVEMENT_CLASS_COUNT)
        return false;
    return m_parameters.m_terrainMovementCost[GetTerrain(x, y)][movementClass] != 0;
}

// Appends without clearing, so the caller passes an empty vector for a fresh result. Classes 2, 2,
// 5 give 2, 5.
void CGameAIMove::CollectMovementClasses(int x, int y, const int* selection, int count,
                                         std::vector<int>& classes) const
{
    for (const CPlacedUnit* unit : SelectedUnits(x, y, selection, count)) {
        const int movementClass = unit->m_unit->m_movementClass;
        if (std::find(classes.begin(), classes.end(), movementClass) == classes.end())
            classes.push_back(movementClass);
    }
}
