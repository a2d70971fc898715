// The one-hex move: its checks in order, what the movers pay, breakdown,
// and the flying helicopters' hop over an enemy hex.
#include "CGameMovement.h"

#include "CObUnit.h"
#include "CRandom.h"
#include "RecordText.h"

#include <vector>

namespace {

const char* const kNoUnitsToMove = "No units have been selected to move";
const char* const kOtherSideUnits = "Cannot move units from other side";
const char* const kEnemyInTarget = "Cannot move into hex containing enemy units";
const char* const kNotAdjacent = "Cannot move units to non-adjacent hex";
const char* const kZocToZoc = "Cannot move units from enemy ZOC to enemy ZOC";
const char* const kNotMovementPhase = "Cannot move units unless in Movement Phase";
const char* const kAllowanceExceeded = "Movement allowance exceeded";

// The flat price of the whole two-hex hop. It replaces the costs that GetMoveCost would work out
// hex by hex.
constexpr int OVERFLIGHT_COST = 12;
// Strength x "Breakdown" x cost over this (scaled by quality) is the chance
// that a vehicle breaks down.
constexpr double BREAKDOWN_DIVISOR = 40000.0;

int Speed(const CPlacedUnit& unit)
{
    // A missing record counts as speed 0, which denies the unit the free first move.
    return unit.m_unit ? unit.m_unit->m_speed : 0;
}

} // namespace

CStr CGameMovement::MoveSelectedUnits(int x, int y, int nx, int ny, int* positions, int count)
{
    return RuleResult(TryMoveSelectedUnits(x, y, nx, ny, positions, count));
}

// Handles a hop or an ordinary step from check to arrival. Checking, charging and moving must keep
// this order: costs are worked out from the old hex, and the positions select units there until
// MoveUnits has run.
bool CGameMovement::TryMoveSelectedUnits(int x, int y, int nx, int ny, int* positions, int count)
{
    int mx = 0;
    int my = 0;
    // Asked first because the target of a hop is two hexes away, and CheckMove would refuse it as
    // not adjacent.
    if (IsHelicopterOverflight(x, y, nx, ny, positions, count, mx, my))
        return OverflyEnemyHex(x, y, mx, my, nx, ny, positions, count);
    if (!CheckMove(x, y, nx, ny, positions, count)) {
        // Running into obstacles or chemicals shows them, refused or not.
        const int side = m_map.IsOnMap(x, y) ? GetHexSide(x, y) : -1;
        // The side serves as an index into the spotting levels, so an empty or off-map starting
        // hex must be excluded.
        if (IsSide(side) && m_map.IsOnMap(nx, ny) && TestHexFlags(nx, ny, HEX_OBSTACLES | HEX_CHEMICALS))
            m_spotLevels[side].At(nx, ny) = SPOT_IDENTIFIED;
        return false;
    }
    // Recorded before ChargeMove, so that undoing the step also restores the points.
    RecordTrailStep(x, y, nx, ny);
    ChargeMove(x, y, nx, ny, positions, count);
    // Must be read while the units are still in the old hex, where the positions find them.
    const bool allBroken = AreSelectedAllBroken(x, y, positions, count);
    MoveUnits(x, y, nx, ny, positions, count);
    FinishMove(nx, ny, allBroken);
    // In a phased game, ending in an enemy zone uses up whatever is left of the allowance. The
    // positions now select in the new hex, so this relies on MoveUnits leaving them valid there.
    if (IsPhased() && IsInEnemyZoc(nx, ny, m_turnRecord.m_side)) {
        for (CStackNode* node : SelectUnits(nx, ny, positions, count))
            node->value.m_movementUsed = GetMovementAllowance(node->value);
    }
    return true;
}

// Tests the group as a whole first and then each unit, so one unit that cannot go holds back the
// entire selection. Nothing is paid here.
bool CGameMovement::CheckMove(int x, int y, int nx, int ny, const int* positions, int count) const
{
    const CStackNodes nodes = SelectUnits(x, y, positions, count);
    if (nodes.empty())
        return RefuseRule(kNoUnitsToMove);
    const int side = m_turnRecord.m_side;
    if (GetHexSide(x, y) != side)
        return RefuseRule(kOtherSideUnits);
    // Kept for two uses: it guards the lookup of the hex side, and a target off the map is later
    // reported as not adjacent.
    const bool onMap = m_map.IsOnMap(nx, ny);
    if (onMap && GetHexSide(nx, ny) == OtherSide(side))
        return RefuseRule(kEnemyInTarget);
    CHexDirection d;
    d.SetBetween(x, y, nx, ny);
    if (!onMap || !d.IsValid())
        return RefuseRule(kNotAdjacent);
    // This tests the actual enemy zones, whereas the cost calculation uses the ones known to the
    // side. A mover can therefore be stopped by a zone that its cost did not show. The exemption
    // needs every selected unit to be a flying helicopter.
    if (IsInEnemyZoc(x, y, side) && IsInEnemyZoc(nx, ny, side)
        && !AreSelectedAllFlyingHelicopters(x, y, positions, count)) {
        // With no multiplier set, a zone-to-zone step is possible only into a hex the side already
        // holds.
        const bool noZocMoves = m_parameters.m_zocMovementMultiplier == 0 && GetHexSide(nx, ny) != side;
        if (HasOptionalRule(RULE_LOCKING_ZOC) || noZocMoves)
            return RefuseRule(kZocToZoc);
    }
    // The sum for the whole selection is handed to each unit, because they all arrive together.
    const int stacking = SumSelectionStacking(x, y, positions, count);
    for (const CStackNode* node : nodes)
        if (!CheckUnitMove(node->value, x, y, nx, ny, count, stacking))
            return false;
    return true;
}

bool CGameMovement::CheckUnitMove(const CPlacedUnit& unit, int x, int y, int nx, int ny, int count,
                                  int stacking) const
{
    if (IsOutsideMovementPhase())
        return RefuseRule(kNotMovementPhase);
    const int cost = GetChargedMoveCost(unit, x, y, nx, ny, count, stacking);
    // The refusal came from the cost calculation, so no further message is given here.
    if (cost == 0)
        return false;
    // A fresh unit may always make one move, unless it saves points for fire.
    if (!unit.HasStatus(SAVED_MOVEMENT_COSTS) && unit.m_movementUsed == 0 && Speed(unit) != 0)
        return true;
    // Spending exactly to the limit is allowed: with 10 points and 7 used, a cost of 3 passes and
    // 4 does not.
    if (GetMovementAllowance(unit) < unit.m_movementUsed + cost)
        return RefuseRule(kAllowanceExceeded);
    return true;
}

int CGameMovement::GetChargedMoveCost(const CPlacedUnit& unit, int x, int y, int nx, int ny, int count,
                                      int stacking) const
{
    const int cost = GetMoveCost(unit, x, y, nx, ny, count, stacking);
    // A refusal must leave before the fire cost is added, or the sum would look like a move that
    // can be paid for.
    if (cost == 0 || !unit.HasStatus(SAVED_MOVEMENT_COSTS))
        return cost;
    return cost + GetFireCost(unit);
}

void CGameMovement::ChargeMove(int x, int y, int nx, int ny, const int* positions, int count)
{
    // Every cost is taken before anyone pays: a unit that has paid no longer
    // helps the others (an idle engineer at a river).
    const int stacking = SumSelectionStacking(x, y, positions, count);
    const CStackNodes nodes = SelectUnits(x, y, positions, count);
    std::vector<int> costs;
    for (const CStackNode* node : nodes)
        costs.push_back(GetChargedMoveCost(node->value, x, y, nx, ny, count, stacking));
    // Costs and units share the same index, so both loops must go through the same node list in
    // the same order.
    for (size_t i = 0; i < nodes.size(); ++i)
        ChargeUnitMove(nodes[i]->value, costs[i], nx, ny);
}

void CGameMovement::ChargeUnitMove(CPlacedUnit& unit, int cost, int nx, int ny)
{
    unit.AddMovementPointsUsed(cost);
    unit.m_marks &= ~MARK_COMMITTED_TO_ASSAULT;
    unit.ClearStatus(DIGGING_IN | STOCKPILED | FACED | LAYING_MINES);
    unit.SetStatus(FUEL_USED | ACTED | MOVED_MARK);
    // The chance grows with the cost just paid, so an expensive step is also riskier for vehicles.
    RollBreakdown(unit, cost);
    const bool clears = unit.m_unit && unit.m_unit->HasAbility(ABILITY_MINE_CLEARING);
    // The status follows the latest step: entering mines or obstacles sets it for a unit able to
    // clear, and any other step takes it away again.
    if (clears && TestHexFlags(nx, ny, HEX_MINES_OR_OBSTACLES))
        unit.SetStatus(CLEARING);
    else
        unit.ClearStatus(CLEARING);
    MarkArtillerySettingUp(unit);
}

void CGameMovement::RollBreakdown(CPlacedUnit& unit, int cost) const
{
    // Requiring a strength of at least 2 means a breakdown can never wipe out a unit. Units in
    // Rail Mode are spared the roll.
    if (!unit.m_unit || unit.GetTargetClass() != TARGET_VEHICLES || unit.m_strength < 2 || unit.HasStatus(RAIL_MODE))
        return;
    const int side = GetNationalitySide(unit.GetNationality());
    // Checked before the side is used as an index. A rate of 0 or less switches breakdowns off for
    // that side.
    if (!IsSide(side) || m_parameters.m_breakdown[side] <= 0)
        return;
    const double quality = (GetQualityModifier(unit.m_unit->m_quality) + 100) * 0.01;
    // Strength 10, a breakdown rate of 20 and a cost of 4 give 800 / 40000 = 0.02 at a quality
    // modifier of 0. A modifier of 100 doubles the quality to 2 and halves the chance. At most one
    // strength point is lost per roll.
    const double chance =
        static_cast<double>(unit.m_strength) * m_parameters.m_breakdown[side] * cost / (quality * BREAKDOWN_DIVISOR);
    if (Random() < chance)
        unit.m_strength -= 1;
}

// Moves ending in a hex.

void CGameMovement::FinishMove(int nx, int ny, bool allBroken)
{
    const int side = m_turnRecord.m_side;
    // The mover's side now knows the hex it stands in, whatever the state of the units.
    m_spotLevels[side].At(nx, ny) = SPOT_IDENTIFIED;
    // A group made up entirely of broken units does not mark the enemy hexes around it; one steady
    // unit is enough to do so.
    if (!allBroken)
        MarkAdjacentEnemyHexes(nx, ny, side);
}

// Looks for a direction in which two equal steps lead from the start to the target. The hex
// between comes back in mx and my, which the search also overwrites on the way to a false result,
// so they may be used only when the answer is true.
bool CGameMovement::IsHelicopterOverflight(int x, int y, int nx, int ny, const int* positions, int count, int& mx,
                                           int& my) const
{
    if (SelectUnits(x, y, positions, count).empty() || !AreSelectedAllFlyingHelicopters(x, y, positions, count))
        return false;
    const int enemy = OtherSide(m_turnRecord.m_side);
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        int tx = 0;
        int ty = 0;
        if (!m_map.GetNeighbour(d, x, y, mx, my) || !m_map.GetNeighbour(d, mx, my, tx, ty))
            continue;
        // Two straight steps reach a given hex in one direction only, so the search can end here
        // either way. The middle must be enemy-held and the landing hex must not be.
        if (tx == nx && ty == ny)
            return GetHexSide(mx, my) == enemy && GetHexSide(nx, ny) != enemy;
    }
    return false;
}

// A hop bypasses CheckMove, so the selection, side and phase are tested again here before any unit
// pays.
bool CGameMovement::OverflyEnemyHex(int x, int y, int mx, int my, int nx, int ny, int* positions, int count)
{
    const CStackNodes nodes = SelectUnits(x, y, positions, count);
    if (nodes.empty())
        return RefuseRule(kNoUnitsToMove);
    if (GetHexSide(x, y) != m_turnRecord.m_side)
        return RefuseRule(kOtherSideUnits);
    if (IsOutsideMovementPhase())
        return RefuseRule(kNotMovementPhase);
    std::vector<int> costs;
    // Checks and prices each unit but charges none, so a refusal for a later unit leaves the
    // earlier ones with their points.
    for (const CStackNode* node : nodes) {
        const CPlacedUnit& unit = node->value;
        const int cost = OVERFLIGHT_COST + (unit.HasStatus(SAVED_MOVEMENT_COSTS) ? GetFireCost(unit) : 0);
        // A helicopter that has spent nothing may hop even if its allowance is below the cost.
        const bool mayAlwaysGo = unit.m_movementUsed == 0 && Speed(unit) != 0;
        if (!mayAlwaysGo && GetMovementAllowance(unit) < unit.m_movementUsed + cost)
            return RefuseRule(kAllowanceExceeded);
        costs.push_back(cost);
    }
    // The snapshots are taken before anything is paid, so that undoing gives
    // the points back.
    RecordTrailStep(x, y, mx, my);
    // The hop is recorded as two adjacent steps, through the enemy hex and on to the landing hex.
    RecordTrailStep(mx, my, nx, ny);
    const bool allBroken = AreSelectedAllBroken(x, y, positions, count);
    for (size_t i = 0; i < nodes.size(); ++i) {
        CPlacedUnit& unit = nodes[i]->value;
        unit.AddMovementPointsUsed(costs[i]);
        unit.SetStatus(FUEL_USED | ACTED | MOVED_MARK);
        // Sets the overflight mark and drops the assault mark in one step, leaving the other marks
        // alone.
        unit.m_marks = (unit.m_marks | MARK_OVERFLEW) & ~MARK_COMMITTED_TO_ASSAULT;
        RollBreakdown(unit, costs[i]);
    }
    MoveUnits(x, y, nx, ny, positions, count);
    FinishMove(nx, ny, allBroken);
    return true;
}

void CGameMovement::ClearOverflightMarks(int x, int y)
{
    for (CPlacedUnit& unit : GetStackAt(x, y))
        unit.m_marks &= ~MARK_OVERFLEW;
}

bool CGameMovement::IsDeployed(const CPlacedUnit& unit, int x, int y) const
{
    if (!unit.m_unit || unit.HasStatus(DEPLOYING | RAIL_MODE))
        return false;
    const int movementClass = unit.m_unit->m_movementClass;
    // Helicopters are let through because they count as deployed in Travel Mode, which other
    // classes do not.
    if (unit.HasStatus(TRAVEL_MODE) && movementClass != MOVEMENT_HELICOPTER)
        return false;
    // These two classes skip the terrain test below; the remaining units must be able to enter the
    // hex in their present mode.
    if (movementClass == MOVEMENT_RAIL || movementClass == MOVEMENT_HELICOPTER)
        return true;
    return GetTerrainEntryCost(unit, x, y) != 0;
}

// Shared by the commands.

CStackNodes CGameMovement::SelectUnits(int x, int y, const int* positions, int count) const
{
    CStackNodes nodes;
    // A failed lookup may have filled part of the list. Clearing it means callers get the full
    // selection or an empty list, and testing for empty is all they need.
    if (count <= 0 || !GetSelectedNodes(x, y, positions, count, nodes))
        nodes.clear();
    return nodes;
}

bool CGameMovement::IsOutsideMovementPhase() const
{
    // A game that is not phased is never outside the phase, so its units can move and change mode
    // at any time.
    return IsPhased() && m_turnRecord.m_phase != PHASE_MOVEMENT;
}

bool CGameMovement::IsHexOfOtherSide(int x, int y) const
{
    if (!m_map.IsOnMap(x, y))
        return false;
    const int side = GetHexSide(x, y);
    // An empty hex belongs to neither side and is not reported as the other side's.
    return side != -1 && side != m_turnRecord.m_side;
}
