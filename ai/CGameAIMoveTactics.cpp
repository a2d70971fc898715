// Unit tactics of the stage moves: each a fixed sequence of attempts on one
// unit, the first that acts ending the step.

#include "CGameAIMove.h"
#include "CGameAIMoveChoices.h"

#include "CObNode.h"
#include "CObUnit.h"
#include "CRandom.h"
#include "GameFlags.h"
#include "HexGeometry.h"
#include "RecordText.h"

#include <climits>

// Accepting an empty target lets the tactics pass on the result of a search that found nothing; it
// simply counts as not acting.
bool CGameAIMove::MoveUnitToward(int* selection, int& count, int x, int y, const CHexPair& target, CHexList& path)
{
    return !target.IsNone() && MoveUnitsToward(x, y, target.GetX(), target.GetY(), selection, count, path);
}

// A hex without value is no objective, whoever is entered as its owner.
bool CGameAIMove::IsObjectiveOfSide(int x, int y, int side) const
{
    const CObjective& objective = m_objectives.At(x, y);
    return objective.m_value > 0 && GetNationalitySide(objective.m_owner) == side;
}

// Plans a retreat hex by hex on the map without moving anything, then gives its end to
// MoveUnitToward as one goal. The real route is searched anew and may differ from the planned
// steps. Returns false if the unit is already at the limit or finds no first step.
bool CGameAIMove::Withdraw(int* selection, int& count, int x, int y, int limit, CHexList& path)
{
    if (GetEnemyDistance(x, y) >= limit)
        return false;
    // Each planned hex must be passable for every class in the stack, so the classes are gathered
    // once up front.
    std::vector<int> classes;
    CollectMovementClasses(x, y, selection, count, classes);
    const CHexPair leader = CurrentOrder().m_leaderHex;
    // The leader hex may lie off the map; the retreat then looks only at the enemy distance.
    const bool towardLeader = m_map.IsOnMap(leader.GetX(), leader.GetY());
    CHexPair current(x, y);
    while (GetEnemyDistance(current.GetX(), current.GetY()) < limit) {
        const int cx = current.GetX(), cy = current.GetY();
        const int distance = GetEnemyDistance(cx, cy);
        const auto accept = [&](int nx, int ny, bool nearLeader) {
            // Each step must strictly gain distance, which also ensures that the loop ends, since
            // no hex can come up twice.
            if (GetEnemyDistance(nx, ny) <= distance)
                return false;
            for (int movementClass : classes) {
                if (!IsTerrainPassable(nx, ny, movementClass))
                    return false;
            }
            return !nearLeader
                || HexDistance(nx, ny, leader.GetX(), leader.GetY()) <= HexDistance(cx, cy, leader.GetX(), leader.GetY());
        };
        CHexPair step;
        // Prefers a step that does not lead away from the leader. On the leader's own hex this is
        // skipped, as every neighbour is farther from it than 0.
        if (towardLeader && !(leader == current))
            step = ChooseNeighbour(cx, cy, [&](CHexDirection, int nx, int ny) { return accept(nx, ny, true); });
        // Getting away from the enemy outranks staying near the leader, so the second try drops
        // that wish.
        if (step.IsNone())
            step = ChooseNeighbour(cx, cy, [&](CHexDirection, int nx, int ny) { return accept(nx, ny, false); });
        if (step.IsNone())
            break;
        current = step;
    }
    // A plan stuck before the limit is still used. From distance 2 with limit 5, a walk that ends
    // at 4 sends the unit there.
    return !(current == CHexPair(x, y)) && MoveUnitToward(selection, count, x, y, current, path);
}

// Looks within 3 hexes for an own objective that stands empty while the enemy is near. The unit's
// own hex can't match, as its stack is not empty.
bool CGameAIMove::OccupyNearObjective(int* selection, int& count, int x, int y, CHexList& path)
{
    const int side = m_turnRecord.m_side;
    const CHexPair target = ChooseHexAround(x, y, 3, [&](int hx, int hy) {
        return IsObjectiveOfSide(hx, hy, side) && GetStackAt(hx, hy).IsEmpty()
            && GetEnemyDistance(hx, hy) <= m_aiParameters.m_nearEnemyDistance;
    });
    return MoveUnitToward(selection, count, x, y, target, path);
}

// For units on foot whose objective the direct path does not reach. MoveUnitsToward then goes on
// to the search with detours; otherwise the result is false and the caller's next attempt takes
// over.
bool CGameAIMove::AdvanceOnFoot(int* selection, int& count, int x, int y, CHexList& path)
{
    const CPlacedUnit& unit = *UnitAt(x, y, selection[0]);
    const CHexPair objective = CurrentOrder().m_objective;
    const int ox = objective.GetX(), oy = objective.GetY();
    // The objective is checked against the map before a path to it is sought.
    if (!unit.HasStatus(ON_FOOT) || !m_map.IsOnMap(ox, oy))
        return false;
    CHexList route;
    // A unit that the direct way brings there needs nothing from here.
    if (FindStackPath(x, y, ox, oy, selection, count, route, false, true) == 0)
        return false;
    return MoveUnitsToward(x, y, ox, oy, selection, count, path);
}

// The unit has to be more than one hex from the enemy; in contact it does not count as waiting to
// leave the beach.
bool CGameAIMove::IsOnBeachInTravelMode(const CPlacedUnit& unit, int x, int y) const
{
    return GetTerrain(x, y) == KIND_BEACH && unit.HasStatus(TRAVEL_MODE) && GetEnemyDistance(x, y) > 1;
}

// Sends the unit toward the objective of the order, whatever its mode. It returns false off the
// beach or next to the enemy, so callers can chain it before holding.
bool CGameAIMove::LeaveBeach(int* selection, int& count, int x, int y, CHexList& path)
{
    const CPlacedUnit& unit = *UnitAt(x, y, selection[0]);
    if (GetTerrain(x, y) != KIND_BEACH || GetEnemyDistance(x, y) <= 1)
        return false;
    // A mine clearer stays on a beach hex that still has mines or obstacles.
    if (unit.m_unit->HasAbility(ABILITY_MINE_CLEARING) && TestHexFlags(x, y, HEX_MINES_OR_OBSTACLES))
        return false;
    return MoveUnitToward(selection, count, x, y, CurrentOrder().m_objective, path);
}

// Returns before HoldPosition can mark the unit, so one still in travel mode on a beach is not
// marked as handled here. Passing false means that it may stop digging in but not start.
bool CGameAIMove::HoldUnlessOnBeach(int* selection, int x, int y, CHexList& path)
{
    if (IsOnBeachInTravelMode(*UnitAt(x, y, selection[0]), x, y))
        return false;
    return HoldPosition(selection, x, y, path, false);
}

// Heads for an exit objective only while the enemy is beyond the near distance. If that fails or
// does not apply, it leaves the beach or holds.
bool CGameAIMove::ArtilleryTactic(int* selection, int& count, int x, int y, CHexList& path)
{
    const CHexPair objective = CurrentOrder().m_objective;
    if (IsExitHexOfSide(objective.GetX(), objective.GetY(), -1)
        && GetEnemyDistance(x, y) > m_aiParameters.m_nearEnemyDistance
        && MoveUnitToward(selection, count, x, y, objective, path))
        return true;
    return LeaveBeach(selection, count, x, y, path) || HoldUnlessOnBeach(selection, x, y, path);
}

// Tells whether a stack can gather here to attack the reference hex. An enemy hex does not
// qualify, so units bound for an enemy objective end up beside it.
bool CGameAIMove::IsAttackHex(int x, int y, const CHexPair& reference) const
{
    if (GetHexSide(x, y) == OtherSide(m_turnRecord.m_side))
        return false;
    // Refuses a hex already half full: with a maximum of 10, a stacking of 4 is accepted and 5 is
    // not.
    if (2 * GetHexStacking(x, y, true) >= m_parameters.m_maximumStacking)
        return false;
    const int terrain = GetTerrain(x, y);
    if (TestHexFlags(x, y, HEX_IMPASSABLE) || terrain == KIND_WATER || terrain == KIND_MARSH || terrain == KIND_SWAMP
        || terrain == KIND_IMPASSIBLE)
        return false;
    // The reference has no hexside to itself, so it is let through before the hexside test.
    return CHexPair(x, y) == reference || !IsBridgeableHexside(x, y, reference.GetX(), reference.GetY());
}

// Takes the objective itself if it qualifies, otherwise its qualifying neighbour nearest to the
// unit, with ties drawn at random. If none qualifies the objective is returned all the same, so
// the caller still has a goal.
CHexPair CGameAIMove::ChooseAttackHex(int x, int y) const
{
    const CHexPair objective = CurrentOrder().m_objective;
    const int ox = objective.GetX(), oy = objective.GetY();
    if (IsAttackHex(ox, oy, objective))
        return objective;
    CHexPair chosen = objective;
    int best = INT_MAX;
    CRandomChooser chooser;
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        int nx, ny;
        if (!m_map.GetNeighbour(d, ox, oy, nx, ny) || !IsAttackHex(nx, ny, objective))
            continue;
        const int distance = HexDistance(x, y, nx, ny);
        if (distance < best) {
            best = distance;
            // A new shortest distance starts a fresh draw, so farther hexes offered before don't
            // count among the ties.
            chooser = CRandomChooser();
        }
        // Also true right after best was lowered, so the hex that set the new distance takes part
        // in the draw.
        if (distance == best && chooser.Offer())
            chosen = CHexPair(nx, ny);
    }
    return chosen;
}

// A unit holding its objective is left alone with false and without being marked. Otherwise the
// attempts run by rank: an empty objective nearby, fuel, the advance on foot, the attack hex and
// finally holding.
bool CGameAIMove::FrontLineTactic(int* selection, int& count, int x, int y, CHexList& path)
{
    if (IsHoldingObjective(x, y))
        return false;
    if (OccupyNearObjective(selection, count, x, y, path) || ReturnForFuel(selection, count, x, y, path)
        || AdvanceOnFoot(selection, count, x, y, path))
        return true;
    return MoveUnitToward(selection, count, x, y, ChooseAttackHex(x, y), path)
        || HoldPosition(selection, x, y, path, false);
}

// Within 2 hexes of the leader the unit counts as close enough and the later attempts decide.
bool CGameAIMove::ReturnForFuel(int* selection, int& count, int x, int y, CHexList& path)
{
    const CHexPair leader = CurrentOrder().m_leaderHex;
    if (!UnitAt(x, y, selection[0])->HasStatus(LOW_FUEL) || !m_map.IsOnMap(leader.GetX(), leader.GetY())
        || HexDistance(x, y, leader.GetX(), leader.GetY()) <= 2)
        return false;
    return MoveUnitToward(selection, count, x, y, leader, path);
}

// A branch that applies but fails does not end the sequence; the unit falls through to the next
// one. A bridge engineer with nothing to bridge can therefore still clear mines or hold. The
// attempts act as soon as they succeed, so reordering them changes behaviour.
bool CGameAIMove::SupportTactic(int* selection, int& count, int x, int y, CHexList& path)
{
    const CObUnit& record = *UnitAt(x, y, selection[0])->m_unit;
    const CHexPair objective = CurrentOrder().m_objective;
    if (IsExitHexOfSide(objective.GetX(), objective.GetY(), -1)
        && MoveUnitToward(selection, count, x, y, objective, path))
        return true;
    if (record.HasAbility(ABILITY_BRIDGE_ENGINEER) && BridgeAtOwnHex(selection, count, x, y, path))
        return true;
    if (record.m_type == REC && ReconTactic(selection, count, x, y, path))
        return true;
    if (record.IsHQ() && HQTactic(selection, count, x, y, path))
        return true;
    if (record.m_type == ENG && DamageObjectiveDitch(selection, count, x, y, path))
        return true;
    // Clearing mines comes before damaging rails; the second is tried only if no move toward mines
    // was made.
    if (CanClearMinesNow(*UnitAt(x, y, selection[0]))
        && (ClearNearMines(selection, count, x, y, path) || DamageRailLine(selection, x, y, path)))
        return true;
    if (record.m_type == AT || record.m_type == HAA) {
        // Range 2 or more sends the unit at the objective first. Shorter ranges, and units that
        // could not move there, look for a position against armour.
        if (record.GetMaxRange() >= 2 && MoveUnitToward(selection, count, x, y, objective, path))
            return true;
        if (AntiTankPosition(selection, count, x, y, path))
            return true;
    }
    return SupportTacticEnd(selection, count, x, y, path);
}

// Differs from SupportTactic by staying defensive: no move to exit hexes, no search for mines and
// no advance of AT or HAA on the objective. Bridges at the own objective come first, and ditches
// are attacked only in an offensive posture.
bool CGameAIMove::DeploymentSupportTactic(int* selection, int& count, int x, int y, CHexList& path)
{
    const CPlacedUnit& unit = *UnitAt(x, y, selection[0]);
    const CObUnit& record = *unit.m_unit;
    if (record.HasAbility(ABILITY_BRIDGE_ENGINEER)
        && (BridgeOwnObjective(selection, count, x, y, path) || BridgeAtOwnHex(selection, count, x, y, path)))
        return true;
    if (record.m_type == REC && ReconTactic(selection, count, x, y, path))
        return true;
    if (record.IsHQ() && HQTactic(selection, count, x, y, path))
        return true;
    if (record.m_type == ENG && m_offensivePosture && DamageObjectiveDitch(selection, count, x, y, path))
        return true;
    if (CanClearMinesNow(unit) && DamageRailLine(selection, x, y, path))
        return true;
    if ((record.m_type == AT || record.m_type == HAA) && AntiTankPosition(selection, count, x, y, path))
        return true;
    return SupportTacticEnd(selection, count, x, y, path);
}

// Shared last part of both support sequences. Only helicopters of type GM hunt armour; everything
// else, and a hunt without a target or route, ends in leaving the beach or holding.
bool CGameAIMove::SupportTacticEnd(int* selection, int& count, int x, int y, CHexList& path)
{
    const CObUnit& record = *UnitAt(x, y, selection[0])->m_unit;
    if (record.m_movementClass == MOVEMENT_HELICOPTER && record.m_type == GM
        && HuntArmour(selection, count, x, y, path))
        return true;
    return LeaveBeach(selection, count, x, y, path) || HoldUnlessOnBeach(selection, x, y, path);
}

// Depends on who holds the objective: one held by neither side is approached, one held by the
// enemy gives false and leaves the unit to later attempts, and an own one makes the unit fall back
// from a near enemy.
bool CGameAIMove::ReconTactic(int* selection, int& count, int x, int y, CHexList& path)
{
    const CHexPair objective = CurrentOrder().m_objective;
    const int ox = objective.GetX(), oy = objective.GetY();
    const int holder = GetHexSide(ox, oy);
    if (holder == -1)
        return MoveUnitToward(selection, count, x, y, objective, path);
    if (holder != m_turnRecord.m_side)
        return false;
    // Alone on the objective the unit stays, since leaving would empty the hex.
    if (CHexPair(x, y) == objective && CountUnitsInHex(x, y) <= 1)
        return false;
    if (GetEnemyDistance(x, y) >= m_aiParameters.m_nearEnemyDistance)
        return false;
    // The limit is tied to the objective: if that lies 2 from the enemy and the added distance is
    // 3, the unit withdraws until it is 5 away.
    return Withdraw(selection, count, x, y, GetEnemyDistance(ox, oy) + m_aiParameters.m_addedDistance, path);
}

// Acts only once the enemy has spotted the hex. Hiding is preferred, then joining other units when
// alone, then plain withdrawal.
bool CGameAIMove::HQTactic(int* selection, int& count, int x, int y, CHexList& path)
{
    if (GetEnemySpotLevel(x, y) == SPOT_UNSEEN)
        return false;
    if (HideHQ(selection, count, x, y, path))
        return true;
    if (CountUnitsInHex(x, y) == 1 && JoinOwnUnits(selection, count, x, y, path))
        return true;
    return GetEnemyDistance(x, y) < m_aiParameters.m_addedDistance
        && Withdraw(selection, count, x, y, m_aiParameters.m_addedDistance, path);
}

// The new hex within 3 must be no nearer to the enemy, neither spotted nor in view, and free of
// mines. If there is none, the empty target makes the move fail and HQTactic goes on.
bool CGameAIMove::HideHQ(int* selection, int& count, int x, int y, CHexList& path)
{
    const int enemy = OtherSide(m_turnRecord.m_side);
    const int distance = GetEnemyDistance(x, y);
    const CHexPair target = ChooseHexAround(x, y, 3, [&](int hx, int hy) {
        return GetEnemyDistance(hx, hy) >= distance && m_spotLevels[enemy].At(hx, hy) == SPOT_UNSEEN
            && !IsHexSeenBySide(hx, hy, enemy) && !HasMines(hx, hy);
    });
    return MoveUnitToward(selection, count, x, y, target, path);
}

bool CGameAIMove::JoinOwnUnits(int* selection, int& count, int x, int y, CHexList& path)
{
    const int distance = GetEnemyDistance(x, y);
    const CObNode* organization = CurrentOrder().m_organization;
    const CHexPair target = ChooseHexAround(x, y, 3, [&](int hx, int hy) {
        // The own hex is excluded because the unit standing there could itself match the
        // organization.
        return !(hx == x && hy == y) && GetEnemyDistance(hx, hy) >= distance
            && HasUnitOfOrganization(hx, hy, organization) && !HasMines(hx, hy);
    });
    return MoveUnitToward(selection, count, x, y, target, path);
}

bool CGameAIMove::HasUnitOfClass(int x, int y, int movementClass) const
{
    for (const CPlacedUnit& unit : GetStackAt(x, y)) {
        // Stack entries without a record are passed over before their class is read.
        if (unit.m_unit && unit.m_unit->m_movementClass == movementClass)
            return true;
    }
    return false;
}

// Behind a fortification or with the enemy closer than 3 the unit holds, and the result of holding
// is final here. Otherwise it seeks a hex within the order's rectangle where own units without
// tracked support face enemy armour.
bool CGameAIMove::AntiTankPosition(int* selection, int& count, int x, int y, CHexList& path)
{
    if (HasFortification(x, y) || GetEnemyDistance(x, y) < 3)
        return HoldPosition(selection, x, y, path, false);
    const int side = m_turnRecord.m_side;
    const int enemy = OtherSide(side);
    const CAIOrder& order = CurrentOrder();
    const CHexRect& rect = order.m_rect;
    if (rect.IsEmpty())
        return false;
    const auto hasAntiTank = [&](int hx, int hy) {
        for (const CPlacedUnit& unit : GetStackAt(hx, hy)) {
            if (unit.m_unit && unit.m_unit->m_type == AT)
                return true;
        }
        return false;
    };
    // Only tracked enemies in directly adjacent hexes count as a threat to the position.
    const auto facesArmour = [&](int hx, int hy) {
        for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
            int nx, ny;
            if (m_map.GetNeighbour(d, hx, hy, nx, ny) && GetHexSide(nx, ny) == enemy
                && HasUnitOfClass(nx, ny, MOVEMENT_TRACKED))
                return true;
        }
        return false;
    };
    CHexPair target;
    // Limits the search to hexes at most 8 away, as a distance of 9 already fails the test below.
    int best = 9;
    for (int hx = rect.m_minX; hx <= rect.m_maxX; ++hx) {
        for (int hy = rect.m_minY; hy <= rect.m_maxY; ++hy) {
            const int distance = HexDistance(x, y, hx, hy);
            // Equal distances are skipped too, so the first hex found in scan order wins. The
            // unit's own hex is exempt from the ban on a second AT, or its own presence would rule
            // it out.
            if (distance >= best || GetHexSide(hx, hy) != side
                || !HasUnitOfOrganization(hx, hy, order.m_organization) || HasUnitOfClass(hx, hy, MOVEMENT_TRACKED)
                || (!(hx == x && hy == y) && hasAntiTank(hx, hy)) || !facesArmour(hx, hy))
                continue;
            best = distance;
            target = CHexPair(hx, hy);
        }
    }
    return MoveUnitToward(selection, count, x, y, target, path);
}

// Takes the nearest hex with tracked enemies within 24 hexes; with none the empty target gives
// false and SupportTacticEnd goes on.
bool CGameAIMove::HuntArmour(int* selection, int& count, int x, int y, CHexList& path)
{
    const int enemy = OtherSide(m_turnRecord.m_side);
    const CHexPair target = FindNearestHexAround(x, y, 24, [&](int hx, int hy) {
        return GetHexSide(hx, hy) == enemy && HasUnitOfClass(hx, hy, MOVEMENT_TRACKED);
    });
    return MoveUnitToward(selection, count, x, y, target, path);
}

// A unit already on mines or obstacles does not leave for others. Otherwise one hex is drawn among
// all candidates in the box, whatever their distance, so several clearers are not all drawn to the
// nearest.
bool CGameAIMove::ClearNearMines(int* selection, int& count, int x, int y, CHexList& path)
{
    if (TestHexFlags(x, y, HEX_MINES_OR_OBSTACLES))
        return false;
    const int side = m_turnRecord.m_side;
    const int enemy = OtherSide(side);
    int x0, x1, y0, y1;
    m_map.GetClippedBox(x, y, 5, x0, x1, y0, y1);
    CRandomChooser chooser;
    CHexPair target;
    for (int hx = x0; hx <= x1; ++hx) {
        for (int hy = y0; hy <= y1; ++hy) {
            // Hexes where a clearer is already at work are left out.
            if (!TestHexFlags(hx, hy, HEX_MINES_OR_OBSTACLES) || HasActiveMineClearer(hx, hy))
                continue;
            const int holder = GetHexSide(hx, hy);
            if (holder == enemy)
                continue;
            // Enemy hexes are dropped above, so the beach case really adds beaches held by neither
            // side next to the enemy; other such hexes need a distance of 2 or more.
            const bool open = holder == side || (holder == -1 && GetEnemyDistance(hx, hy) > 1)
                || GetTerrain(hx, hy) == KIND_BEACH;
            if (open && chooser.Offer())
                target = CHexPair(hx, hy);
        }
    }
    return MoveUnitToward(selection, count, x, y, target, path);
}

// The unit works on its own hex without moving, so the path consists of that hex alone.
bool CGameAIMove::DamageRailLine(int* selection, int x, int y, CHexList& path)
{
    const int side = m_turnRecord.m_side;
    // Only worthwhile when the own side has no rail capacity and the other has some, as the damage
    // then costs the enemy alone. IsSide comes first because the side indexes the table.
    if (!IsSide(side) || m_parameters.m_railCapacity[side] != 0 || m_parameters.m_railCapacity[OtherSide(side)] == 0)
        return false;
    if (!TryDamageRail(x, y, selection, 1))
        return false;
    path.Append(CHexPair(x, y));
    SetActionText("Damaging rail line", x, y, selection, 1);
    // Reactions are checked although no hex was entered, and their outcome does not change the
    // result: the damage is done and the step counts.
    CheckEntryReactions(selection, 1, x, y);
    return true;
}
