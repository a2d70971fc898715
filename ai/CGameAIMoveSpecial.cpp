// Special actions of an order: what its units may do whatever the stage,
// tried hex by hex over its rectangle once the other moves are spent.

#include "CGameAIMove.h"
#include "CGameAIMoveChoices.h"

#include "CObUnit.h"
#include "CRandom.h"
#include "GameFlags.h"
#include "HexGeometry.h"
#include "RecordText.h"

#include <algorithm>

namespace {

// Bounds the course search of BringShipsInRange, whose steps at equal distance could otherwise go
// round for ever.
constexpr int kShipSteps = 100;

} // namespace

// Performs at most one action per call: the first hex of the rectangle where something acts ends
// the search. ObjectiveBridgeTask gets its turn only when no hex acts or the rectangle is empty.
bool CGameAIMove::SpecialActionStep(CHexList& path, int* selection, int& count)
{
    const CHexRect& rect = CurrentOrder().m_rect;
    if (!rect.IsEmpty()) {
        for (int x = rect.m_minX; x <= rect.m_maxX; ++x) {
            for (int y = rect.m_minY; y <= rect.m_maxY; ++y) {
                if (!SpecialActionInHex(path, selection, count, x, y))
                    continue;
                // A unit acts in one special action a phase: two of them
                // could otherwise undo each other for ever where a mode
                // change costs nothing.
                const CHexPair last = path.GetTail()->value;
                // The selected positions are looked up in the last hex of the path, so an action
                // that returns true must have appended a hex and left a selection that matches the
                // stack there.
                for (CPlacedUnit* unit : SelectedUnits(last.GetX(), last.GetY(), selection, count))
                    unit->m_marks |= MARK_AI_SPECIAL;
                return true;
            }
        }
    }
    return ObjectiveBridgeTask(path, selection, count);
}

// The order is the priority: evaluation stops at the first action that returns true, and those
// after it are not tried in that call.
bool CGameAIMove::SpecialActionInHex(CHexList& path, int* selection, int& count, int x, int y)
{
    return CombineUnits(path, selection, count, x, y) || BringShipsInRange(path, selection, count, x, y)
        || LeaveWaterHex(path, selection, count, x, y) || SupplyRun(path, selection, count, x, y)
        || RailMove(path, selection, count, x, y) || HelicopterBreakout(path, selection, count, x, y)
        || OccupyNeighbours(path, selection, count, x, y) || DropMarchMode(path, selection, count, x, y)
        || LandOnObjective(path, selection, count, x, y) || TakeOffNearEnemy(path, selection, count, x, y);
}

// Calls act for the order's units in the hex that carry no special mark, with the unit's position
// already in selection[0] and count at 1, so act can pass both straight on. It stops as soon as
// act returns true, since the stack may then have changed under the loop.
template <typename Act>
bool CGameAIMove::ForEachSpecialUnit(int x, int y, int* selection, int& count, Act act)
{
    for (int position = 1;; ++position) {
        const CPlacedUnit* unit = UnitAt(x, y, position);
        if (!unit)
            return false;
        if (!IsOrderUnit(*unit) || (unit->m_marks & MARK_AI_SPECIAL))
            continue;
        selection[0] = position;
        count = 1;
        if (act(*unit))
            return true;
    }
}

// Does nothing while m_lineCountsCarriedUnits is set: the deployment line then counts on split
// units, and joining them here would undo that work.
bool CGameAIMove::CombineUnits(CHexList& path, int* selection, int& count, int x, int y)
{
    if (HasMines(x, y) || m_lineCountsCarriedUnits || !m_offensivePosture || GetTerrain(x, y) == KIND_BEACH)
        return false;
    return ForEachSpecialUnit(x, y, selection, count, [&](const CPlacedUnit& unit) {
        const CObUnit& record = *unit.m_unit;
        if (unit.HasStatus(COMBINED | FIXED) || record.m_movementClass == MOVEMENT_NAVAL || !record.IsCompanyOrPlatoon())
            return false;
        // These conditions have to agree between the unit and its partners, so one low on ammo
        // does not join one that is not. The fatigue level has to match as well.
        constexpr unsigned int kSameBits = DISRUPTED | LOW_FUEL | LOW_AMMO;
        int positions[MAX_SELECTION];
        int n = 0;
        int place = 0;
        for (const CPlacedUnit& other : GetStackAt(x, y)) {
            ++place;
            if (n == MAX_SELECTION)
                break;
            if (&other == &unit
                || (other.m_unit && record.CanCombineWith(*other.m_unit)
                    && (other.m_status & kSameBits) == (unit.m_status & kSameBits)
                    && GetFatigueLevel(other) == GetFatigueLevel(unit)))
                positions[n++] = place;
        }
        if (n < 2 || !TryCombineOrBreakdownUnits(x, y, positions, n, false))
            return false;
        selection[0] = positions[0];
        count = 1;
        path.Append(CHexPair(x, y));
        SetActionText("Combining units", x, y, selection, count);
        return true;
    });
}

// Plans a course first, hex by hex, and orders a move only if its last hex is nearer to the enemy
// than the ship is now. With a range of 6 and the enemy 9 away, the search goes on until the
// distance is below 6.
bool CGameAIMove::BringShipsInRange(CHexList& path, int* selection, int& count, int x, int y)
{
    if (GetTerrain(x, y) != KIND_WATER)
        return false;
    const int enemy = OtherSide(m_turnRecord.m_side);
    return ForEachSpecialUnit(x, y, selection, count, [&](const CPlacedUnit& unit) {
        const int range = unit.m_unit->GetMaxRange();
        if (unit.m_unit->m_movementClass != MOVEMENT_NAVAL || GetEnemyDistance(x, y) < range)
            return false;
        const int stacking = GetStackingStrength(unit);
        const auto open = [&](int nx, int ny) {
            return !IsCoastalWaterHex(nx, ny) && GetHexSide(nx, ny) != enemy
                && !ExceedsStackingLimit(1, stacking, nx, ny, true);
        };
        CHexPair current(x, y);
        for (int step = 0; step < kShipSteps && GetEnemyDistance(current.GetX(), current.GetY()) >= range; ++step) {
            const int distance = GetEnemyDistance(current.GetX(), current.GetY());
            CHexPair next = ChooseNeighbour(current.GetX(), current.GetY(), [&](CHexDirection, int nx, int ny) {
                return GetEnemyDistance(nx, ny) < distance && open(nx, ny);
            });
            // A step at equal distance lets the course get round an obstacle when no nearer hex is
            // open.
            if (next.IsNone())
                next = ChooseNeighbour(current.GetX(), current.GetY(), [&](CHexDirection, int nx, int ny) {
                    return GetEnemyDistance(nx, ny) == distance && open(nx, ny);
                });
            if (next.IsNone())
                break;
            current = next;
        }
        return GetEnemyDistance(current.GetX(), current.GetY()) < GetEnemyDistance(x, y)
            && MoveUnitToward(selection, count, x, y, current, path);
    });
}

// Leaves alone water hexes that a road crosses or that have bridged water beside them. Elsewhere
// the first neighbour off the water that accepts the move is taken, in direction order.
bool CGameAIMove::LeaveWaterHex(CHexList& path, int* selection, int& count, int x, int y)
{
    if (GetTerrain(x, y) != KIND_WATER || m_map.IsWaterHexWithRoadAcross(x, y) || HasBridgedWaterAdjacent(x, y))
        return false;
    return ForEachSpecialUnit(x, y, selection, count, [&](const CPlacedUnit& unit) {
        const CObUnit& record = *unit.m_unit;
        if (record.m_movementClass == MOVEMENT_NAVAL || unit.HasStatus(ON_FOOT)
            || record.HasAbility(ABILITY_AMPHIBIOUS) || record.IsFootUnit())
            return false;
        StartMoveText(x, y, selection, count);
        for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
            int nx, ny;
            if (!m_map.GetNeighbour(d, x, y, nx, ny) || GetTerrain(nx, ny) == KIND_WATER
                || !TryMoveSelectedUnits(x, y, nx, ny, selection, count))
                continue;
            FinishMoveText(nx, ny);
            path.Append(CHexPair(x, y));
            path.Append(CHexPair(nx, ny));
            return true;
        }
        return false;
    });
}

// A supply unit within its m_softRange of the needy hex holds, and one farther off moves toward
// it. With nobody to supply it tries to hide, but only when the enemy has spotted its hex.
bool CGameAIMove::SupplyRun(CHexList& path, int* selection, int& count, int x, int y)
{
    return ForEachSpecialUnit(x, y, selection, count, [&](const CPlacedUnit& unit) {
        if (unit.m_unit->m_type != SUP)
            return false;
        const CHexPair needy = FindNeedyHex(x, y);
        if (needy.IsNone())
            return GetEnemySpotLevel(x, y) != SPOT_UNSEEN && HideHQ(selection, count, x, y, path);
        if (HexDistance(x, y, needy.GetX(), needy.GetY()) <= unit.m_unit->m_softRange)
            return HoldPosition(selection, x, y, path, false);
        return MoveUnitToward(selection, count, x, y, needy, path);
    });
}

// Returns the first suitable hex in map order, not the nearest, and searches the whole map rather
// than the order's rectangle. A hex is left to another supply unit only if that one is strictly
// nearer: with this unit 4 away and another 3 it is skipped, with both 4 away it is taken.
CHexPair CGameAIMove::FindNeedyHex(int x, int y) const
{
    const int side = m_turnRecord.m_side;
    std::vector<CHexPair> supplied;
    for (int hx = 0; hx < m_map.GetWidth(); ++hx) {
        for (int hy = 0; hy < m_map.GetHeight(); ++hy) {
            if (!(hx == x && hy == y) && GetHexSide(hx, hy) == side && HasSupplyUnit(hx, hy))
                supplied.push_back(CHexPair(hx, hy));
        }
    }
    for (int hx = 0; hx < m_map.GetWidth(); ++hx) {
        for (int hy = 0; hy < m_map.GetHeight(); ++hy) {
            if (GetHexSide(hx, hy) != side || !HasUnitLowOnAmmoOrFuel(hx, hy))
                continue;
            const int own = HexDistance(x, y, hx, hy);
            bool nearer = false;
            for (const CHexPair& other : supplied)
                nearer = nearer || HexDistance(other.GetX(), other.GetY(), hx, hy) < own;
            if (!nearer)
                return CHexPair(hx, hy);
        }
    }
    return CHexPair();
}

// The trip is ten times the unit's range, so 30 for a range of 3, while indirect-fire units and
// HQs keep the plain range. In both cases m_railModeLeaveDistance is the lower bound.
bool CGameAIMove::RailMove(CHexList& path, int* selection, int& count, int x, int y)
{
    return ForEachSpecialUnit(x, y, selection, count, [&](const CPlacedUnit& unit) {
        const CObUnit& record = *unit.m_unit;
        if (record.m_movementClass != MOVEMENT_RAIL && !unit.HasStatus(RAIL_MODE))
            return false;
        int trip = record.GetMaxRange();
        if (!record.HasAbility(ABILITY_INDIRECT_FIRE) && !record.IsHQ())
            trip *= 10;
        trip = std::max(trip, m_aiParameters.m_railModeLeaveDistance);
        const CHexPair destination = ChooseRailDestination(selection, x, y, trip);
        return MoveUnitToward(selection, count, x, y, destination, path) || HoldPosition(selection, x, y, path, false);
    });
}

// Aims for an enemy distance of about three quarters of the trip. For a trip of 20, a unit 30 away
// goes closer until 15 or less, one 5 away goes back until 15 or more, and one 12 away gets no
// destination.
CHexPair CGameAIMove::ChooseRailDestination(const int* selection, int x, int y, int trip)
{
    CHexPair current(x, y);
    // Each step has to change the enemy distance in the wanted direction, so the walk ends at its
    // goal or where no neighbour improves on the hex.
    const auto walk = [&](bool closer, auto done) {
        while (!done(GetEnemyDistance(current.GetX(), current.GetY()))) {
            const int distance = GetEnemyDistance(current.GetX(), current.GetY());
            const CHexPair next = ChooseNeighbour(current.GetX(), current.GetY(), [&](CHexDirection, int nx, int ny) {
                return closer ? GetEnemyDistance(nx, ny) < distance : GetEnemyDistance(nx, ny) > distance;
            });
            if (next.IsNone())
                return;
            current = next;
        }
    };
    const int threeQuarters = trip * 3 / 4;
    if (trip < GetEnemyDistance(x, y))
        walk(true, [&](int distance) { return distance <= threeQuarters; });
    if (GetEnemyDistance(current.GetX(), current.GetY()) < trip / 2)
        walk(false, [&](int distance) { return distance >= threeQuarters; });
    if (current == CHexPair(x, y))
        return CHexPair();
    CHexList route;
    // The walk looked at enemy distance alone, so the path search has the last word and the end of
    // its route is what counts.
    FindStackPathWithDetours(x, y, current.GetX(), current.GetY(), selection, 1, route, true, true);
    if (route.IsEmpty() || route.GetTail()->value == CHexPair(x, y))
        return CHexPair();
    return route.GetTail()->value;
}

// Acts only when each neighbour on the map is enemy-held. The flying helicopters of the hex, up to
// MAX_SELECTION, then leave together, two hexes straight out over the ring to a destination drawn
// at random.
bool CGameAIMove::HelicopterBreakout(CHexList& path, int* selection, int& count, int x, int y)
{
    const int side = m_turnRecord.m_side;
    const int enemy = OtherSide(side);
    if (GetHexSide(x, y) != side)
        return false;
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        int nx, ny;
        if (m_map.GetNeighbour(d, x, y, nx, ny) && GetHexSide(nx, ny) != enemy)
            return false;
    }
    count = 0;
    int place = 0;
    for (const CPlacedUnit& unit : GetStackAt(x, y)) {
        ++place;
        // The special mark is tested here because this action gathers a group and does not go
        // through ForEachSpecialUnit.
        if (count < MAX_SELECTION && unit.IsFlyingHelicopter() && !(unit.m_marks & MARK_AI_SPECIAL))
            selection[count++] = place;
    }
    if (count == 0)
        return false;
    CRandomChooser chooser;
    CHexPair between, destination;
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        int mx, my, dx, dy;
        if (m_map.GetNeighbour(d, x, y, mx, my) && m_map.GetNeighbour(d, mx, my, dx, dy)
            && GetHexSide(dx, dy) != enemy && chooser.Offer()) {
            between = CHexPair(mx, my);
            destination = CHexPair(dx, dy);
        }
    }
    if (!destination.IsNone()) {
        StartMoveText(x, y, selection, count);
        if (MoveSelectedUnits(x, y, destination.GetX(), destination.GetY(), selection, count).IsEmpty()) {
            CheckMoveReactions(selection, count, destination.GetX(), destination.GetY());
            FinishMoveText(destination.GetX(), destination.GetY());
            path.Append(CHexPair(x, y));
            path.Append(between);
            path.Append(destination);
            return true;
        }
    }
    // The selection gathered above is dropped again, so that a failed breakout leaves none behind.
    count = 0;
    return false;
}

// Looks for an empty neighbour hex worth having: an objective of value 1 or more, or a supply
// source. Broken units and those marked MARK_AI_2 are not sent.
bool CGameAIMove::OccupyNeighbours(CHexList& path, int* selection, int& count, int x, int y)
{
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        int nx, ny;
        if (!m_map.GetNeighbour(d, x, y, nx, ny) || !GetStackAt(nx, ny).IsEmpty()
            || (m_objectives.At(nx, ny).m_value < 1 && m_supplySources.At(nx, ny).m_value == 0))
            continue;
        const bool moved = ForEachSpecialUnit(x, y, selection, count, [&](const CPlacedUnit& unit) {
            return !(unit.m_marks & MARK_AI_2) && !unit.HasStatus(BROKEN)
                && MoveUnitsToward(x, y, nx, ny, selection, count, path);
        });
        if (moved)
            return true;
    }
    return false;
}

// Concerns units still in travel or rail mode with the enemy at a distance of 1 or less. Mined
// hexes are left out.
bool CGameAIMove::DropMarchMode(CHexList& path, int* selection, int& count, int x, int y)
{
    if (HasMines(x, y) || GetEnemyDistance(x, y) > 1)
        return false;
    return ForEachSpecialUnit(x, y, selection, count, [&](const CPlacedUnit& unit) {
        return unit.HasStatus(TRAVEL_MODE | RAIL_MODE) && HoldPosition(selection, x, y, path, false);
    });
}

// A refused change returns before the reactions and leaves the path untouched. On success the path
// holds the unit's own hex, where SpecialActionStep looks for the unit to mark.
bool CGameAIMove::ChangeModeInPlace(int* selection, int x, int y, CHexList& path)
{
    StartMoveText(x, y, selection, 1);
    if (!TryChangeTravelMode(x, y, selection, 1))
        return false;
    FinishMoveText(x, y);
    CheckEntryReactions(selection, 1, x, y);
    path.Append(CHexPair(x, y));
    return true;
}

// Brings a flying helicopter down on an objective of positive value that the own side does not
// hold yet.
bool CGameAIMove::LandOnObjective(CHexList& path, int* selection, int& count, int x, int y)
{
    const CObjective& objective = m_objectives.At(x, y);
    if (objective.m_value <= 0 || GetNationalitySide(objective.m_owner) == m_turnRecord.m_side)
        return false;
    return ForEachSpecialUnit(x, y, selection, count, [&](const CPlacedUnit& unit) {
        return unit.IsFlyingHelicopter() && ChangeModeInPlace(selection, x, y, path);
    });
}

// On an objective near the enemy this and LandOnObjective pull opposite ways through the same
// ChangeModeInPlace. The special mark keeps a helicopter that has just landed from taking off
// again.
bool CGameAIMove::TakeOffNearEnemy(CHexList& path, int* selection, int& count, int x, int y)
{
    if (GetEnemyDistance(x, y) > m_aiParameters.m_contactDistance)
        return false;
    return ForEachSpecialUnit(x, y, selection, count, [&](const CPlacedUnit& unit) {
        return unit.m_unit->m_movementClass == MOVEMENT_HELICOPTER && unit.GetTargetClass() != 0
            && !unit.HasStatus(TRAVEL_MODE) && ChangeModeInPlace(selection, x, y, path);
    });
}
