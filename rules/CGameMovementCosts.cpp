// The cost of a one-hex move: rail, flight, rivers, roads, terrain and
// hexsides by movement class and ground condition, climbing, mines and
// zones of control.
#include "CGameMovement.h"

#include "CObUnit.h"

namespace {

// These texts explain a refusal. Throughout the cost code 0 stands for a refused move, so a step
// that can be taken must cost at least 1.
const char* const kStackingExceeded = "Movement exceeds maximum stacking limitation";
const char* const kImpassableHex = "Cannot move into Impassible hex";
const char* const kNoMovementFactor = "Unit is not capable of movement";
const char* const kRailModeToMove = "Unit must be in Rail Mode to move";
const char* const kHelicopterTravelMode = "Helicopters must be in Travel Mode to move";
const char* const kTravelModeToMove = "Unit must be in Travel Mode to move";
const char* const kFixedUnit = "Fixed unit cannot move";
const char* const kBridgeUnitCannotMove = "Units building or maintaining bridge cannot move away from bridge";
const char* const kNoRailLine = "Valid rail line does not exist in selected direction";
const char* const kRailDamaged = "Rail line has been damaged";
const char* const kRailStacking = "Stacking in destination hex exceeds rail capacity";
const char* const kBridgeCannotSupport = "Bridge cannot support unit";
const char* const kTravelModeForBridge = "Unit must be in Travel Mode to use bridge";
const char* const kCannotCrossRiver = "Unit cannot cross river hexside";
const char* const kBrokenCloser = "Broken units cannot move closer to enemy units";
const char* const kNavalNearGround = "Naval units cannot move adjacent to ground hexes";
const char* const kCannotLeaveTerrain = "Unit cannot move from terrain";
const char* const kBlockedByTerrain = "Unit is blocked by terrain";
const char* const kCannotCrossDitch = "Unit cannot cross Anti-Tank Ditch";
const char* const kBlockedByHexside = "Unit is blocked by hexside";
const char* const kZocToZoc = "Cannot move units from enemy ZOC to enemy ZOC";

constexpr int FLYING_HELICOPTER_COST = 4;
constexpr int HELICOPTER_ENTRY_COST = 4;
// Multiplies the table cost before the chemical and obstacle extras are added, so those extras are
// not tripled.
constexpr int RUBBLE_FACTOR = 3;

// A cost worked out as 0 or less refuses the move as blocked.
int PositiveCost(int cost)
{
    // Percentages are worked out in whole numbers, so a small cost can shrink to nothing: 1 * 50 /
    // 100 is 0. Such a step is refused with a reason instead of passing on a bare 0.
    return cost > 0 ? cost : RefuseMove(kBlockedByTerrain);
}

bool IsInTravelOrRailMode(const CPlacedUnit& unit)
{
    return unit.HasStatus(TRAVEL_MODE | RAIL_MODE);
}

int MovementClass(const CPlacedUnit& unit)
{
    // A unit without a record gets a class here because GetMoveCost asks for it before CanUnitMove
    // has tested the pointer.
    return unit.m_unit ? unit.m_unit->m_movementClass : MOVEMENT_NONE;
}

} // namespace

int CGameMovement::GetMoveCost(const CPlacedUnit& unit, int x, int y, int nx, int ny, int count, int stacking) const
{
    const bool naval = MovementClass(unit) == MOVEMENT_NAVAL;
    // An empty hex is held by nobody, not even by a unit of no side.
    const int holder = GetHexSide(nx, ny);
    const bool heldOrWater = (holder != -1 && holder == unit.GetSide()) || GetTerrain(nx, ny) == KIND_WATER;
    // Stacking is tested before anything else, so its message wins over terrain reasons. Land that
    // is empty or held by the other side skips this test.
    if (heldOrWater && ExceedsStackingLimit(count, stacking, nx, ny, naval))
        return RefuseMove(kStackingExceeded);
    return GetTerrainMoveCost(unit, x, y, nx, ny, count, stacking);
}

// Works in stages. First come the bars that hold for any kind of move, then one base cost is
// picked from rail, helicopter flight or an unbridged river, and if none applies the road or
// cross-country cost is used. Surcharges come last. A 0 from any stage ends the calculation as a
// refusal.
int CGameMovement::GetTerrainMoveCost(const CPlacedUnit& unit, int x, int y, int nx, int ny, int count,
                                      int stacking) const
{
    if (TestHexFlags(nx, ny, HEX_IMPASSABLE))
        return RefuseMove(kImpassableHex);
    // Besides refusing, this call proves that the unit has a record. AddHexsideCosts and
    // AddMoveSurcharges later read unit.m_unit without testing it, so the check must stay ahead of
    // them.
    if (!CanUnitMove(unit))
        return 0;
    if (unit.HasStatus(MAINTAINING_BRIDGE)) {
        CHexDirection d;
        d.SetBetween(x, y, nx, ny);
        // From land the unit may step only in the direction it faces. From a water hex it may also
        // step back the opposite way, so both ends of the bridge line stay open to it.
        const bool alongBridge =
            d == unit.m_facing || (GetTerrain(x, y) == KIND_WATER && d == unit.m_facing.Opposite());
        if (!alongBridge)
            return RefuseMove(kBridgeUnitCannotMove);
    }

    // While this stays 0 no special way of moving has been chosen, and the road or cross-country
    // step further down fills it in.
    int cost = 0;
    if (unit.HasStatus(RAIL_MODE)) {
        cost = GetRailMoveCost(unit, x, y, nx, ny, count, stacking);
        if (cost == 0)
            return 0;
    } else if (unit.IsFlyingHelicopter()) {
        // A flat cost, and the else-if chain also spares the helicopter the river test. Being
        // above 0, it skips roads, terrain and hexsides but still takes the surcharges.
        cost = FLYING_HELICOPTER_COST;
    } else if (IsRiverHexside(x, y, nx, ny) && !CanCrossByBridge(unit, x, y, nx, ny)) {
        // Reached only when no bridge or ford on the river serves this unit. A successful crossing
        // replaces the road and terrain cost of the step.
        cost = GetRiverCrossingCost(unit, x, y, nx, ny);
        if (cost == 0)
            return 0;
    }
    if (unit.HasStatus(BROKEN)) {
        const int side = m_turnRecord.m_side;
        // The comparison is strict: going from distance 3 to 2 is refused, while 3 to 3 or 3 to 4
        // is allowed. It stands before the rail return so that it binds units in Rail Mode too.
        if (DistanceToKnownEnemy(nx, ny, side) < DistanceToKnownEnemy(x, y, side))
            return RefuseMove(kBrokenCloser);
    }
    // Returning here also keeps climbing, mine clearing and zones of control from adding to a rail
    // move.
    if (unit.HasStatus(RAIL_MODE))
        return cost; // a point a hex, whatever the ground
    if (cost == 0) {
        // Once road movement is chosen, a refusal from GetRoadMoveCost is final. The cross-country
        // cost is not tried as a second chance.
        cost = CanUseRoadMovement(unit, x, y, nx, ny, count, stacking) ? GetRoadMoveCost(unit, x, y, nx, ny)
                                                                        : GetCrossCountryMoveCost(unit, x, y, nx, ny);
        if (cost == 0)
            return 0;
    }
    return AddMoveSurcharges(unit, x, y, nx, ny, stacking, cost);
}

bool CGameMovement::CanUnitMove(const CPlacedUnit& unit) const
{
    // The null test must come first, since the checks below read the record freely.
    if (!unit.m_unit || unit.m_unit->m_speed == 0)
        return RefuseRule(kNoMovementFactor);
    const int movementClass = unit.m_unit->m_movementClass;
    if (movementClass == MOVEMENT_RAIL && !unit.HasStatus(RAIL_MODE))
        return RefuseRule(kRailModeToMove);
    // A dismounted unit of this class passes without either mode, because it is then moving on
    // foot.
    if (movementClass == MOVEMENT_HELICOPTER && !IsInTravelOrRailMode(unit) && !IsDismounted(unit))
        return RefuseRule(kHelicopterTravelMode);
    if (unit.m_unit->IsTowedGun() && !IsInTravelOrRailMode(unit))
        return RefuseRule(kTravelModeToMove);
    if (unit.HasStatus(FIXED))
        return RefuseRule(kFixedUnit);
    if (unit.HasStatus(BUILDING_BRIDGE))
        return RefuseRule(kBridgeUnitCannotMove);
    return true;
}

// Rail.

bool CGameMovement::CanMoveByRail(const CPlacedUnit&, int x, int y, int nx, int ny, int count, int stacking) const
{
    // Damage to the rail in the destination hex or on the shared hexside closes the line. The
    // state of the hex being left is not looked at.
    if (!HasRailHexside(x, y, nx, ny) || TestHexFlags(nx, ny, HEX_RAIL_OUT) || IsDamagedHexside(x, y, nx, ny))
        return false;
    // A single unit entering an empty hex passes whatever its stacking value, even one above the
    // limit tested below.
    if (count <= 1 && CountUnitsInHex(nx, ny) == 0)
        return true;
    // Rail shares the road stacking limit. With a limit of 10, a hex holding 6 takes a group of 4
    // but not one of 5.
    return GetHexStacking(nx, ny, true) + stacking <= m_parameters.m_roadStacking;
}

// Each step costs 1. On failure the conditions of CanMoveByRail are gone through again in the same
// order to find the message, and whatever is left is blamed on stacking. A new condition there
// needs its own message here, or it will be reported as a capacity problem.
int CGameMovement::GetRailMoveCost(const CPlacedUnit& unit, int x, int y, int nx, int ny, int count,
                                   int stacking) const
{
    if (CanMoveByRail(unit, x, y, nx, ny, count, stacking))
        return 1;
    if (!HasRailHexside(x, y, nx, ny))
        return RefuseMove(kNoRailLine);
    if (TestHexFlags(nx, ny, HEX_RAIL_OUT) || IsDamagedHexside(x, y, nx, ny))
        return RefuseMove(kRailDamaged);
    return RefuseMove(kRailStacking);
}

// Bridges and rivers.

bool CGameMovement::HasCrossingOnHexside(int x, int y, int nx, int ny) const
{
    // The loop depends on the order of the layer constants: every layer from the ford to the heavy
    // bridge counts as a crossing. Neither damage nor the unit's weight matters here;
    // CanCrossByBridge judges those.
    for (int layer = HEXSIDE_FORD; layer <= HEXSIDE_HVY_BRIDGE; ++layer)
        if (HasHexsideLayer(x, y, nx, ny, layer))
            return true;
    return HasUnitBridge(x, y, nx, ny);
}

bool CGameMovement::CanCrossByBridge(const CPlacedUnit& unit, int x, int y, int nx, int ny) const
{
    if (!unit.m_unit || !IsInTravelOrRailMode(unit))
        return false;
    // Tested ahead of the damage check, so a bridge held by a unit works even where the hexside
    // itself is damaged.
    if (HasUnitBridge(x, y, nx, ny))
        return true;
    // Damage closes fords as well as built bridges, because all the layer tests come after it.
    if (IsDamagedHexside(x, y, nx, ny))
        return false;
    const bool onFoot = unit.HasStatus(ON_FOOT);
    // A hexside may carry several crossings, so a failed test falls through to the next one. Light
    // bridges take foot-mobile units, medium ones unarmored units, and either takes a unit that is
    // on foot. Heavy bridges and fords take whatever got this far.
    if (HasHexsideLayer(x, y, nx, ny, HEXSIDE_LT_BRIDGE) && (unit.m_unit->IsFootMobile() || onFoot))
        return true;
    if (HasHexsideLayer(x, y, nx, ny, HEXSIDE_MED_BRIDGE) && (unit.m_unit->IsUnarmored() || onFoot))
        return true;
    return HasHexsideLayer(x, y, nx, ny, HEXSIDE_HVY_BRIDGE) || HasHexsideLayer(x, y, nx, ny, HEXSIDE_FORD);
}

bool CGameMovement::CanCrossRiverWithoutBridge(const CPlacedUnit& unit, int x, int y, int nx, int ny) const
{
    // The far bank must be enterable in its own right, which binds amphibious units too.
    if (!unit.m_unit || GetTerrainEntryCost(unit, nx, ny) == 0)
        return false;
    if (unit.m_unit->HasAbility(ABILITY_AMPHIBIOUS))
        return true;
    const bool footUnit = unit.m_unit->IsFootUnit() || unit.HasStatus(ON_FOOT);
    // Crossing on foot needs a unit that has spent nothing this turn, is neither disrupted nor
    // broken, and is in Travel Mode. Amphibious units have already returned and skip these
    // conditions.
    if (!footUnit || unit.m_movementUsed != 0 || unit.HasStatus(DISRUPTED | BROKEN) || !unit.HasStatus(TRAVEL_MODE))
        return false;
    const int side = unit.GetSide();
    const bool engineer = unit.m_unit->m_type == ENG && !unit.m_unit->IsBridgeLayer();
    // An engineer that is not a bridge layer helps itself across. Others need an idle engineer of
    // their side on either bank, so the answer can change once that engineer has paid for a move.
    return engineer || HasIdleEngineer(x, y, side) || HasIdleEngineer(nx, ny, side);
}

int CGameMovement::GetRiverCrossingCost(const CPlacedUnit& unit, int x, int y, int nx, int ny) const
{
    const int allowance = GetMovementAllowance(unit);
    // The crossing costs the whole allowance, say 12 out of 12. An allowance of 0 is ruled out
    // first because returning it would read as a refusal without a reason.
    if (allowance != 0 && CanCrossRiverWithoutBridge(unit, x, y, nx, ny))
        return allowance;
    // There is a crossing but this unit could not use it, so the message depends on whether Travel
    // Mode was what it lacked.
    if (HasCrossingOnHexside(x, y, nx, ny))
        return RefuseMove(unit.HasStatus(TRAVEL_MODE) ? kBridgeCannotSupport : kTravelModeForBridge);
    return RefuseMove(kCannotCrossRiver);
}

// Roads.

bool CGameMovement::CanUseRoadMovement(const CPlacedUnit& unit, int x, int y, int nx, int ny, int count,
                                       int stacking) const
{
    // A false result from this method is no refusal. It merely sends the unit to the cross-country
    // cost.
    if (!unit.HasStatus(TRAVEL_MODE))
        return false;
    if (!IsRoadConnected(x, y, nx, ny) && !HasBridgedWaterAdjacent(x, y) && !HasBridgedWaterAdjacent(nx, ny))
        return false;
    if (TestHexFlags(nx, ny, HEX_BRIDGE_DAMAGED | HEX_IMPASSABLE) || GetTerrain(nx, ny) == KIND_IMPASSIBLE)
        return false;
    // A stream whose ford or bridge will not take this unit breaks the road for it. The unit may
    // still go cross-country and pay for the stream there.
    if (HasHexsideLayer(x, y, nx, ny, HEXSIDE_STREAM) && HasCrossingOnHexside(x, y, nx, ny)
        && !CanCrossByBridge(unit, x, y, nx, ny))
        return false;
    const int holder = GetHexSide(nx, ny);
    // Road capacity matters for a group, or when joining units in a hex the enemy does not hold.
    // One unit entering an empty hex is never held back by it.
    const bool sharing = count > 1 || (holder != -1 && holder != OtherSide(unit.GetSide()));
    return !sharing || GetHexStacking(nx, ny, true) + stacking <= m_parameters.m_roadStacking;
}

int CGameMovement::GetRoadMoveCost(const CPlacedUnit& unit, int x, int y, int nx, int ny) const
{
    // A percentage for the ground condition, rounded down when applied: a cost of 3 at 150 becomes
    // 450 / 100 = 4. The primary road rate below is used without it, so bad ground does not slow
    // such a move.
    const int m = GetMovementModifier(unit);
    int cost = 0;
    if (HasUnitBridge(x, y, nx, ny) || HasBridgedWaterAdjacent(x, y) || HasBridgedWaterAdjacent(nx, ny))
        cost = GetHexsideCost(unit, HEXSIDE_PRIMARY);
    else if (HasHexsideLayer(x, y, nx, ny, HEXSIDE_PRIMARY))
        cost = GetHexsideCost(unit, HEXSIDE_PRIMARY);
    else if (HasHexsideLayer(x, y, nx, ny, HEXSIDE_SECONDARY))
        cost = GetHexsideCost(unit, HEXSIDE_SECONDARY) * m / 100;
    else if (HasHexsideLayer(x, y, nx, ny, HEXSIDE_TRAIL))
        cost = GetHexsideCost(unit, HEXSIDE_TRAIL) * m / 100;
    else
        cost = GetHexsideCost(unit, HEXSIDE_RAIL) * m / 100;
    // A stream that the unit cannot bridge is charged on top of the road. A negative table value
    // means that it cannot be crossed at all, so it must be caught before it is added.
    if (HasHexsideLayer(x, y, nx, ny, HEXSIDE_STREAM) && !CanCrossByBridge(unit, x, y, nx, ny)) {
        const int stream = GetHexsideCost(unit, HEXSIDE_STREAM);
        if (stream < 0)
            return RefuseMove(kBlockedByHexside);
        cost += stream * m / 100;
    }
    return PositiveCost(cost);
}

// Cross-country.

int CGameMovement::GetCrossCountryMoveCost(const CPlacedUnit& unit, int x, int y, int nx, int ny) const
{
    if (MovementClass(unit) == MOVEMENT_NAVAL && IsCoastalWaterHex(nx, ny))
        return RefuseMove(kNavalNearGround);
    const bool fromWater = GetTerrain(x, y) == KIND_WATER;
    const bool intoWater = GetTerrain(nx, ny) == KIND_WATER;
    // Must come before the test for leaving terrain. A unit that cannot enter water has no water
    // entry cost, and that test would strand it; here it gets ashore for its whole allowance.
    if (fromWater && !intoWater && !HasRoadConnection(x, y) && !CanEnterWater(unit))
        return PositiveCost(GetMovementAllowance(unit));
    // The reverse case comes before the entry test for the same reason: the water would be refused
    // as blocked, though foot units with engineer help may embark for their whole allowance.
    if (intoWater && !fromWater && !HasRoadConnection(nx, ny) && CanEmbarkIntoWater(unit, nx, ny))
        return PositiveCost(GetMovementAllowance(unit));
    // A unit must be able to enter its present hex before it may leave it, so one standing where
    // its current mode does not allow movement is stuck.
    if (GetTerrainEntryCost(unit, x, y) == 0)
        return RefuseMove(kCannotLeaveTerrain);
    const int entry = GetTerrainEntryCost(unit, nx, ny);
    if (entry == 0)
        return RefuseMove(kBlockedByTerrain);
    const int cost = entry * GetMovementModifier(unit) / 100;
    // A usable crossing cancels all hexside costs, not just that of the water it spans.
    if (CanCrossByBridge(unit, x, y, nx, ny))
        return PositiveCost(cost);
    return AddHexsideCosts(unit, x, y, nx, ny, cost);
}

int CGameMovement::AddHexsideCosts(const CPlacedUnit& unit, int x, int y, int nx, int ny, int cost) const
{
    const int m = GetMovementModifier(unit);
    if (HasAntiTankDitch(x, y, nx, ny)) {
        // An intact ditch is charged like a canal and a damaged one like a gully. A negative cost
        // refuses every type of unit, including the COM units let through below.
        const int ditch = GetHexsideCost(unit, IsDamagedHexside(x, y, nx, ny) ? HEXSIDE_GULLY : HEXSIDE_CANAL);
        if (ditch < 0)
            return RefuseMove(kCannotCrossDitch);
        cost += ditch * m / 100;
    }
    // Layers up to and including HEXSIDE_RAIL add nothing to a cross-country move, so where a new
    // layer constant is placed decides whether it is charged here.
    for (int layer = HEXSIDE_RAIL + 1; layer < HEXSIDE_LAYER_COUNT; ++layer) {
        if (!HasHexsideLayer(x, y, nx, ny, layer))
            continue;
        const int layerCost = GetHexsideCost(unit, layer);
        if (layerCost < 0) {
            // For COM units a barred layer costs the whole allowance. That replaces the sum so
            // far, and the remaining layers are not looked at.
            if (unit.m_unit->m_type == COM)
                return PositiveCost(GetMovementAllowance(unit));
            return RefuseMove(kBlockedByHexside);
        }
        // Each layer is rounded down by itself: two layers of 1 at 150 percent add 1 + 1 = 2, not
        // 3.
        cost += layerCost * m / 100;
    }
    return PositiveCost(cost);
}

// A result of 0 means the unit cannot be in the hex in its present mode. The mode checks and
// IsDeployed rely on this as much as the move costs do.
int CGameMovement::GetTerrainEntryCost(const CPlacedUnit& unit, int x, int y) const
{
    if (!unit.m_unit)
        return 0;
    const int terrain = GetTerrain(x, y);
    int cost = 0;
    if (unit.m_unit->m_movementClass == MOVEMENT_HELICOPTER) {
        cost = terrain == KIND_WATER ? 0 : HELICOPTER_ENTRY_COST;
    } else {
        const int footCost = m_parameters.m_terrainMovementCost[terrain][MOVEMENT_FOOT];
        // A dismounted unit uses the foot column only where that allows entry, and otherwise falls
        // back on its own class. ON_FOOT takes the foot column even when it holds 0.
        const bool foot = (footCost != 0 && IsDismounted(unit)) || unit.HasStatus(ON_FOOT);
        cost = foot ? footCost : m_parameters.m_terrainMovementCost[terrain][unit.m_unit->m_movementClass];
    }
    // Leaves before the extras, which would otherwise turn barred terrain into terrain with a
    // price.
    if (cost == 0)
        return 0;
    if (TestHexFlags(x, y, HEX_RUBBLE))
        cost *= RUBBLE_FACTOR;
    const int allowance = GetMovementAllowance(unit);
    const int side = unit.GetSide();
    // With an allowance of 12, a table cost of 2 in rubble is 6, and known chemicals raise it to
    // 12.
    if (IsKnownChemicalHex(x, y, side))
        cost += allowance / 2;
    if (IsKnownObstacleHex(x, y, side)) {
        // Without the known-mines flag the obstacle sets the cost to the whole allowance, dropping
        // whatever rubble and chemicals had added. With it, units outside Travel Mode pay a
        // quarter more, 3 out of 12, and units in Travel Mode nothing.
        if (!TestHexFlags(x, y, HEX_MINES_KNOWN))
            cost = allowance;
        else if (!unit.HasStatus(TRAVEL_MODE))
            cost += allowance / 4;
    }
    return cost;
}

bool CGameMovement::CanEnterWater(const CPlacedUnit& unit) const
{
    return m_parameters.m_terrainMovementCost[KIND_WATER][GetMovementColumn(unit)] != 0;
}

bool CGameMovement::CanEmbarkIntoWater(const CPlacedUnit& unit, int nx, int ny) const
{
    // Meant for foot units that cannot enter water by the table. Those that can are turned away
    // here and pay the normal terrain cost.
    if (!unit.m_unit || !unit.m_unit->IsFootUnit() || CanEnterWater(unit))
        return false;
    if (unit.m_movementUsed != 0 || unit.HasStatus(DISRUPTED | BROKEN) || !unit.HasStatus(TRAVEL_MODE))
        return false;
    const bool settingUpEngineer = unit.m_unit->m_type == ENG && unit.HasStatus(SETTING_UP);
    // The helping engineer must be setting up, unlike at a river, where an idle one is needed.
    return settingUpEngineer || HasSettingUpEngineerNear(nx, ny, unit.GetSide());
}

// Tables.

int CGameMovement::GetMovementColumn(const CPlacedUnit& unit) const
{
    if (!unit.m_unit || IsDismounted(unit))
        return MOVEMENT_FOOT;
    return unit.m_unit->m_movementClass;
}

int CGameMovement::GetMovementModifier(const CPlacedUnit& unit) const
{
    return m_parameters.m_movementModifier[m_groundCondition][GetMovementColumn(unit)];
}

int CGameMovement::GetHexsideCost(const CPlacedUnit& unit, int layer) const
{
    // Callers must test for a negative value, which marks a barred hexside, before scaling or
    // adding it.
    return m_parameters.m_hexsideMovementCost[layer][GetMovementColumn(unit)];
}

// Surcharges.

int CGameMovement::AddMoveSurcharges(const CPlacedUnit& unit, int x, int y, int nx, int ny, int stacking,
                                     int cost) const
{
    const int climb = m_map.GetElevation(nx, ny) - m_map.GetElevation(x, y);
    // Only climbing costs extra; going down gives nothing back. With a modifier of 50, a rise of 3
    // adds 150 / 100 = 1.
    if (climb > 0)
        cost += m_parameters.m_movementElevationModifier * climb / 100;
    if (unit.m_unit->HasAbility(ABILITY_MINE_CLEARING) && TestHexFlags(nx, ny, HEX_MINES_1 | HEX_MINES_2 | HEX_MINES_3)
        && IsHexVisibleToPlayer(nx, ny))
        cost += GetActionCost(unit);
    // A stacking of 0 leaves zones of control out of the cost. They come last because they
    // multiply or replace the whole sum, climb and mine clearing included.
    if (stacking != 0)
        cost = ApplyZocMovementCost(cost, GetMovementAllowance(unit), unit.GetSide(), unit.IsFlyingHelicopter(), x, y,
                                    nx, ny);
    return cost;
}

int CGameMovement::ApplyZocMovementCost(int cost, int allowance, int side, bool flyingHelicopter, int x, int y,
                                        int nx, int ny) const
{
    const int holder = GetHexSide(nx, ny);
    // The rule applies when both hexes lie in enemy zones known to the side. An enemy-held
    // destination keeps its plain cost.
    if (holder == OtherSide(side) || !IsInKnownEnemyZoc(x, y, side) || !IsInKnownEnemyZoc(nx, ny, side))
        return cost;
    // Under the locking rule only flying helicopters get past this line. A multiplier then takes
    // precedence: a cost of 3 at 2 becomes 6. Without one, the step takes the whole allowance if
    // the hex is friendly or the unit is flying, and is refused otherwise.
    if (HasOptionalRule(RULE_LOCKING_ZOC) && !flyingHelicopter)
        return RefuseMove(kZocToZoc);
    if (m_parameters.m_zocMovementMultiplier != 0)
        return cost * m_parameters.m_zocMovementMultiplier;
    if ((holder == side || flyingHelicopter) && allowance > 0)
        return allowance;
    return RefuseMove(kZocToZoc);
}
