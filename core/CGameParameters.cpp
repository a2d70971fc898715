/*
 * Answers rule questions about a battle from the placed units, the map layers and m_parameters:
 * what a unit may spend, how strong it is, how full a hex is, and what controls or crosses the
 * ground around it. GetMovementAllowance is the base of the costs for fire, assault and mode
 * change, and the CanAfford methods weigh these against m_movementUsed. Questions about one
 * hexside look from both hexes that share it. LoadData fills m_parameters; the other methods only
 * read the game state, so it has to run before their answers follow the parameter file.
 */
#include "CGameParameters.h"

#include "CObOrganization.h"
#include "CObUnit.h"
#include "CommandReportText.h"
#include "DataFile.h"
#include "HexGeometry.h"

#include <algorithm>
#include <cstdint>
#include <fstream>

CGameParameters::~CGameParameters() = default;

// The parameter file is tried even if the base load failed, and both must succeed for true. An
// empty file name is no failure: the parameters then stay as they are.
bool CGameParameters::LoadData()
{
    bool ok = CGameCore::LoadData();
    if (!m_parameterFileName.IsEmpty()) {
        std::ifstream file;
        const bool read = OpenDataFile(m_parameterFileName.GetText(), file) && m_parameters.Read(file);
        ok = ok && read;
    }
    return ok;
}

// Daylight runs from the dawn hour up to, but without, the dusk hour, unless the scenario has dusk
// turns. With dawn 6 and dusk 20, hour 20 is daylight only when m_hasDawnAndDusk is set, and hour
// 21 is not.
bool CGameParameters::IsDaylight() const
{
    const int hour = m_turnRecord.m_date.m_hour;
    return hour >= m_parameters.m_dawnHour && (hour < m_parameters.m_duskHour || IsDuskTurn());
}

bool CGameParameters::IsDawnTurn() const
{
    return m_parameters.m_hasDawnAndDusk && m_turnRecord.m_date.m_hour == m_parameters.m_dawnHour;
}

bool CGameParameters::IsDuskTurn() const
{
    return m_parameters.m_hasDawnAndDusk && m_turnRecord.m_date.m_hour == m_parameters.m_duskHour;
}

int CGameParameters::CountUnitsInHex(int x, int y) const
{
    return GetStackAt(x, y).GetCount();
}

// Climbs from the unit's parent to the nearest organisation that has an HQ unit; null if there is
// none. With hqFromAbove an HQ starts one level higher, since it would otherwise find its own
// formation as its commander.
const CObOrganization* CGameParameters::GetCommandingOrganization(const CPlacedUnit& unit, bool hqFromAbove) const
{
    if (!unit.m_unit)
        return nullptr;
    const CObOrganization* organisation = unit.m_unit->m_parent;
    if (hqFromAbove && unit.m_unit->IsHQ() && organisation)
        organisation = organisation->m_parent;
    while (organisation && !organisation->HasHQUnit())
        organisation = organisation->m_parent;
    return organisation;
}

namespace {

constexpr int kNotionalEnemyDistance = 6; // no known enemy within 5 hexes

bool IsSide(int side)
{
    return side == 0 || side == 1;
}

// Percent of the speed-based allowance kept by quality.
int GetAllowancePercent(const CObUnit& record)
{
    const bool motorized = record.IsMotorized();
    // Low quality costs motorized units more, and quality A gives them more: F keeps 70 percent
    // against 80, and A gives 120 against 110.
    switch (record.m_quality) {
    case QUALITY_F:
        return motorized ? 70 : 80;
    case QUALITY_E:
        return motorized ? 80 : 90;
    case QUALITY_D:
        return 90;
    case QUALITY_B:
        return 110;
    case QUALITY_A:
        return motorized ? 120 : 110;
    default:
        return 100; // C and X
    }
}

// Keeps a cost or a defense value from reaching 0 when an integer division rounds a small number
// down.
int AtLeastOne(int cost)
{
    return cost < 1 ? 1 : cost;
}

bool IsInTravelOrRailMode(const CPlacedUnit& unit)
{
    return unit.HasStatus(TRAVEL_MODE | RAIL_MODE);
}

} // namespace

// ON_FOOT settles it alone. Otherwise a unit that is a target of class men, but whose own movement
// class is not foot, counts as dismounted as long as it is not in travel or rail mode.
bool IsDismounted(const CPlacedUnit& unit)
{
    if (unit.HasStatus(ON_FOOT)) {
        return true;
    }
    return unit.m_unit && unit.GetTargetClass() == TARGET_MEN && unit.m_unit->m_movementClass != MOVEMENT_FOOT
        && !IsInTravelOrRailMode(unit);
}

bool IsVehicleUnit(const CPlacedUnit& unit)
{
    return unit.m_unit && unit.m_unit->IsMotorized() && !IsDismounted(unit);
}

// 0 for fatigue below 100, 1 from 100 to 199 and 2 from 200 up.
int GetFatigueLevel(const CPlacedUnit& unit)
{
    return unit.m_fatigue < 100 ? 0 : unit.m_fatigue < 200 ? 1 : 2;
}

// Starts from the numeric quality and takes deductions, never below 0. A unit of quality value 4
// with fatigue 150 that is only ISOLATED has 4 - 1 - 1 = 2. Without a unit record the result is 0.
int GetMoraleValue(const CPlacedUnit& unit)
{
    int morale = unit.m_unit ? unit.m_unit->m_quality : 0;
    // Tested first because GetFatigueLevel ends at 2; full fatigue costs 4 instead of that level,
    // not on top of it.
    if (unit.m_fatigue >= CPlacedUnit::MAX_FATIGUE) {
        morale -= 4;
    } else {
        morale -= GetFatigueLevel(unit);
    }
    if (unit.HasStatus(LOW_AMMO | LOW_FUEL)) {
        --morale;
    }
    if (unit.HasStatus(DISRUPTED | BROKEN)) {
        --morale;
    }
    if (unit.HasStatus(ISOLATED)) {
        --morale;
    }
    return std::max(morale, 0);
}

// Lets callers pass -1 to mean the side to move.
int CGameParameters::GetSideToMoveIfNone(int side) const
{
    return IsSide(side) ? side : m_turnRecord.m_side;
}

// Allowance and costs.

bool CGameParameters::MovesAtFootSpeed(const CPlacedUnit& unit) const
{
    if (IsDismounted(unit)) {
        return true;
    }
    if (!unit.m_unit) {
        return false;
    }
    // Units of type MOR and MG go at foot speed even when not dismounted, except as vehicle
    // targets or in travel or rail mode.
    const int type = unit.m_unit->m_type;
    return (type == MOR || type == MG) && unit.GetTargetClass() != TARGET_VEHICLES && !IsInTravelOrRailMode(unit);
}

int CGameParameters::GetUnitSpeed(const CPlacedUnit& unit) const
{
    if (!unit.m_unit) {
        return 0;
    }
    return MovesAtFootSpeed(unit) ? m_parameters.m_footSpeed : unit.m_unit->m_speed;
}

// Speed times 4 or 6, then the quality percent, then the halvings, each rounded down. A motorized
// unit of quality E and speed 5 in unphased play has 30, then 24, and 12 with LOW_FUEL.
int CGameParameters::GetMovementAllowance(const CPlacedUnit& unit) const
{
    if (!unit.m_unit) {
        return 0;
    }
    // Rail movement returns early, so quality, disruption and fuel do not change it.
    if (unit.HasStatus(RAIL_MODE)) {
        return 2 * m_parameters.m_railroadMovement;
    }
    int points = GetUnitSpeed(unit) * (IsPhased() ? 4 : 6);
    // Multiplied before dividing: 30 * 80 / 100 is 24, while 80 / 100 alone would be 0.
    points = points * GetAllowancePercent(*unit.m_unit) / 100;
    if (unit.HasStatus(DISRUPTED | BROKEN)) {
        points /= 2;
    }
    // Lack of fuel does not slow a unit that moves at foot speed.
    if (unit.HasStatus(LOW_FUEL) && !MovesAtFootSpeed(unit)) {
        points /= 2;
    }
    return points;
}

// Half of the phased or a third of the unphased allowance comes to the same points, because the
// allowance is 4 or 6 times the speed. At speed 5 and 100 percent, 20 / 2 and 30 / 3 are both 10.
int CGameParameters::GetActionCost(const CPlacedUnit& unit) const
{
    return AtLeastOne(GetMovementAllowance(unit) / (IsPhased() ? 2 : 3));
}

// Leaving rail mode, and any mode change of type HART, takes the whole allowance; other units pay
// the same share as in GetActionCost.
int CGameParameters::GetModeChangeCost(const CPlacedUnit& unit) const
{
    const int allowance = GetMovementAllowance(unit);
    if (unit.HasStatus(RAIL_MODE) || (unit.m_unit && unit.m_unit->m_type == HART)) {
        return AtLeastOne(allowance);
    }
    return AtLeastOne(allowance / (IsPhased() ? 2 : 3));
}

int CGameParameters::GetAssaultCost(const CPlacedUnit& unit) const
{
    // Doubled before the division to lose less by rounding: an allowance of 20 gives 40 / 3 = 13,
    // where 2 * (20 / 3) would be 12.
    return AtLeastOne(2 * GetMovementAllowance(unit) / 3);
}

// Gives a unit with no allowance a small one for fire only. The values 2 and 3 equal the divisors
// in GetFireCost, so where those apply in unphased play the cost is 1, and two such costs fit with
// ABILITY_INDIRECT_FIRE or three without.
int CGameParameters::GetAllowanceForFireCost(const CPlacedUnit& unit) const
{
    const int allowance = GetMovementAllowance(unit);
    if (allowance != 0) {
        return allowance;
    }
    return unit.m_unit && unit.m_unit->HasAbility(ABILITY_INDIRECT_FIRE) ? 2 : 3;
}

// Naval units, and artillery under RULE_ALT_INDIRECT_FIRE, spend the whole allowance on one fire.
// Otherwise it is half in phased play or for indirect fire, and a third for the rest.
int CGameParameters::GetFireCost(const CPlacedUnit& unit) const
{
    const int allowance = GetAllowanceForFireCost(unit);
    if (!unit.m_unit) {
        return AtLeastOne(allowance);
    }
    const bool naval = unit.m_unit->m_movementClass == MOVEMENT_NAVAL;
    if (naval || (IsArtilleryUnit(unit) && HasOptionalRule(RULE_ALT_INDIRECT_FIRE))) {
        return AtLeastOne(allowance);
    }
    const bool half = IsPhased() || unit.m_unit->HasAbility(ABILITY_INDIRECT_FIRE);
    return AtLeastOne(allowance / (half ? 2 : 3));
}

bool CGameParameters::CanAffordFireCost(const CPlacedUnit& unit) const
{
    // Both sides of the comparison use the fire allowance; with the plain one, a unit that cannot
    // move could never afford to fire. In phased play movement does not limit fire.
    return IsPhased() || GetAllowanceForFireCost(unit) >= unit.m_movementUsed + GetFireCost(unit);
}

bool CGameParameters::CanAffordAssaultCost(const CPlacedUnit& unit) const
{
    return IsPhased() || GetMovementAllowance(unit) >= unit.m_movementUsed + GetAssaultCost(unit);
}

bool CGameParameters::CanAffordModeChange(const CPlacedUnit& unit) const
{
    // Unlike fire and assault, a mode change is weighed against the movement used in phased play
    // too.
    return GetMovementAllowance(unit) >= unit.m_movementUsed + GetModeChangeCost(unit);
}

// Combat values.

int CGameParameters::GetQualityModifier(int quality)
{
    switch (quality) {
    case QUALITY_F:
        return -30;
    case QUALITY_E:
        return -20;
    case QUALITY_D:
        return -10;
    case QUALITY_B:
        return 10;
    case QUALITY_A:
        return 20;
    default:
        return 0; // C and X
    }
}

// Quality and fatigue work on one scale: quality B with fatigue 150 gives 10 - 15 = -5. A placed
// unit without a record is treated as quality C, which adds nothing.
int CGameParameters::GetCombatModifier(const CPlacedUnit& unit) const
{
    const int quality = unit.m_unit ? unit.m_unit->m_quality : QUALITY_C;
    return GetQualityModifier(quality) - unit.m_fatigue / 10;
}

// A dismounted unit defends with the infantry value of the parameters, whatever its own record
// says.
int CGameParameters::GetBaseDefense(const CPlacedUnit& unit) const
{
    int defense = 0;
    if (IsDismounted(unit)) {
        defense = m_parameters.m_infantryDefense;
    } else if (unit.m_unit) {
        defense = unit.m_unit->m_defense;
    }
    return AtLeastOne(defense);
}

// Bunker and pillbox are tested apart, so a hex with both flags adds both values. Units that
// cannot use fortifications keep their base defense.
int CGameParameters::GetDefenseValue(const CPlacedUnit& unit, int x, int y) const
{
    int defense = GetBaseDefense(unit);
    if (CanUseFortifications(unit)) {
        if (TestHexFlags(x, y, HEX_BUNKER)) {
            defense += m_parameters.m_bunkerDefense;
        }
        if (TestHexFlags(x, y, HEX_PILLBOX)) {
            defense += m_parameters.m_pillboxDefense;
        }
    }
    return AtLeastOne(defense);
}

bool CGameParameters::CanUseFortifications(const CPlacedUnit& unit) const
{
    if (!unit.m_unit || IsInTravelOrRailMode(unit)) {
        return false;
    }
    // Motorized units are shut out unless they are dismounted or a towed gun.
    return !(unit.m_unit->IsMotorized() && !IsDismounted(unit) && !unit.m_unit->IsTowedGun());
}

bool CGameParameters::IsArmoredUnit(const CPlacedUnit& unit) const
{
    return unit.m_unit && !IsDismounted(unit) && unit.m_unit->IsHardTarget();
}

// A fortification can make even infantry a hard target, so it is asked before the unit's own
// armor.
bool CGameParameters::IsHardTarget(const CPlacedUnit& unit, int x, int y) const
{
    if (CanUseFortifications(unit) && TestHexFlags(x, y, HEX_BUNKER | HEX_PILLBOX)) {
        return true;
    }
    return IsArmoredUnit(unit);
}

bool CGameParameters::IsArtilleryUnit(const CPlacedUnit& unit) const
{
    return unit.m_unit && unit.m_unit->HasAbility(ABILITY_INDIRECT_FIRE);
}

bool CGameParameters::IsArtilleryReady(const CPlacedUnit& unit) const
{
    if (!IsArtilleryUnit(unit) || !unit.HasStatus(SETTING_UP)) {
        return false;
    }
    if (unit.HasStatus(DISRUPTED | ACTED | BROKEN | LOW_AMMO)) {
        return false;
    }
    // IsArtilleryUnit above has already ruled out a null m_unit, so it can be dereferenced here. A
    // towed gun still in travel mode is not ready.
    return !(unit.m_unit->IsTowedGun() && unit.HasStatus(TRAVEL_MODE));
}

bool CGameParameters::CanClearMinesNow(const CPlacedUnit& unit) const
{
    return unit.m_unit && unit.m_unit->HasAbility(ABILITY_MINE_CLEARING) && !IsInTravelOrRailMode(unit);
}

// Turns infantry strength into fighting strength along two straight lines that meet at the share
// point. With share 50, effect 80 and full strength 200, a strength of 50 counts as 80, 100 as
// 160, 150 as 180 and 200 as 200. Other units fight with their plain strength.
int CGameParameters::GetCombatStrength(const CPlacedUnit& unit) const
{
    // The products are formed in 64 bits, because strength times two percentages could overflow an
    // int.
    const std::int64_t strength = unit.m_strength;
    const std::int64_t full = unit.GetFullStrength();
    const std::int64_t share = m_parameters.m_infantryStrengthPercent;
    const std::int64_t effect = m_parameters.m_infantryEffectivenessPercent;
    // A share outside 1..99 turns the rule off; the formulas divide by share and by 100 - share,
    // so 0 and 100 must not get through.
    if (!unit.m_unit || !unit.m_unit->IsInfantryLike() || full == 0 || share < 1 || share > 99) {
        return unit.m_strength;
    }
    if (100 * strength <= share * full) {
        return static_cast<int>(strength * effect / share);
    }
    // From (share, effect) percent of the full strength up to (100, 100).
    const std::int64_t rise = (100 * strength - share * full) * (100 - effect) / (100 - share);
    return static_cast<int>((effect * full + rise) / 100);
}

// Stacking.

int CGameParameters::GetStackingStrength(const CPlacedUnit& unit) const
{
    // For units other than men each strength point weighs ten, so a strength of 5 stacks as 50.
    return unit.GetTargetClass() == TARGET_MEN ? unit.m_strength : unit.m_strength * 10;
}

// Returns 0 when the positions cannot be turned into nodes of the stack, so 0 does not prove that
// the selection weighs nothing.
int CGameParameters::SumSelectionStacking(int x, int y, const int* positions, int count) const
{
    CStackNodes nodes;
    if (!GetSelectedNodes(x, y, positions, count, nodes)) {
        return 0;
    }
    int stacking = 0;
    for (const CStackNode* node : nodes) {
        stacking += GetStackingStrength(node->value);
    }
    return stacking;
}

// With countBridgeUnits false, units that are maintaining a bridge are left out of the sum.
int CGameParameters::GetHexStacking(int x, int y, bool countBridgeUnits) const
{
    int stacking = 0;
    for (const CPlacedUnit& unit : GetStackAt(x, y)) {
        if (countBridgeUnits || !unit.HasStatus(MAINTAINING_BRIDGE)) {
            stacking += GetStackingStrength(unit);
        }
    }
    return stacking;
}

// Asks whether the arrivals, given by number and stacking strength, would overfill the hex on top
// of what is there. Naval moves go by unit count alone, with at most four in all. Other arrivals
// on water must be a single unit entering an empty hex.
bool CGameParameters::ExceedsStackingLimit(int count, int stacking, int x, int y, bool naval) const
{
    if (naval) {
        return CountUnitsInHex(x, y) + count > 4;
    }
    if (GetTerrain(x, y) == KIND_WATER) {
        return count > 1 || GetHexStacking(x, y, true) > 0;
    }
    // Reaching the maximum exactly is still allowed.
    return GetHexStacking(x, y, true) + stacking > m_parameters.m_maximumStacking;
}

// A unit alone in its hex always passes, however large it is, and so does any stack on water.
bool CGameParameters::IsWithinRoadStacking(int x, int y) const
{
    return GetTerrain(x, y) == KIND_WATER || GetHexStacking(x, y, true) <= m_parameters.m_roadStacking
        || CountUnitsInHex(x, y) == 1;
}

// Zones of control.

bool CGameParameters::ExertsZocToward(const CPlacedUnit& unit, CHexDirection d) const
{
    if (!unit.m_unit || unit.m_unit->m_type == HQ || unit.m_unit->m_type == SUP || unit.HasStatus(BROKEN)) {
        return false;
    }
    // A helicopter unit exerts control only while dismounted.
    if (unit.m_unit->m_movementClass == MOVEMENT_HELICOPTER && !IsDismounted(unit)) {
        return false;
    }
    if (unit.HasStatus(FACED)) {
        // A faced unit controls the three directions to its front: its facing and the one on
        // either side.
        return d == unit.m_facing || d == unit.m_facing.Clockwise() || d == unit.m_facing.CounterClockwise();
    }
    return true;
}

bool CGameParameters::IsInEnemyZoc(int x, int y, int side) const
{
    return HasEnemyZocAround(x, y, side, false);
}

bool CGameParameters::IsInKnownEnemyZoc(int x, int y, int side) const
{
    return HasEnemyZocAround(x, y, side, true);
}

// Looks outward at the neighbours for an enemy unit that controls this hex; side must be 0 or 1,
// since it also picks the spotting layer. With identifiedOnly, hexes the side has not identified
// are passed over.
bool CGameParameters::HasEnemyZocAround(int x, int y, int side, bool identifiedOnly) const
{
    if (!IsSide(side)) {
        return false;
    }
    const int enemy = OtherSide(side);
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        int nx = 0;
        int ny = 0;
        if (!m_map.GetNeighbour(d, x, y, nx, ny) || GetHexSide(nx, ny) != enemy
            || (identifiedOnly && m_spotLevels[side].At(nx, ny) != SPOT_IDENTIFIED)) {
            continue;
        }
        for (const CPlacedUnit& unit : GetStackAt(nx, ny)) {
            // The direction is turned round because the unit looks back from the neighbour: an
            // enemy found UP from here must control the opposite direction.
            if (ExertsZocToward(unit, d.Opposite())) {
                return true;
            }
        }
    }
    return false;
}

// Units of a hex or a selection.

bool CGameParameters::HasUnitWhere(int x, int y, bool (*test)(const CPlacedUnit&)) const
{
    // The test is a plain function pointer, so only lambdas without captures fit. Questions that
    // depend on a side or an organisation walk the stack themselves.
    for (const CPlacedUnit& unit : GetStackAt(x, y)) {
        if (test(unit)) {
            return true;
        }
    }
    return false;
}

// Asks whether no unit is unbroken, so an empty hex gives true; callers that need a unit there
// must check for one.
bool CGameParameters::AreAllUnitsBroken(int x, int y) const
{
    return !HasUnitWhere(x, y, [](const CPlacedUnit& unit) { return !unit.HasStatus(BROKEN); });
}

// As with the whole hex, a selection that yields no nodes gives true.
bool CGameParameters::AreSelectedAllBroken(int x, int y, const int* positions, int count) const
{
    CStackNodes nodes;
    GetSelectedNodes(x, y, positions, count, nodes);
    for (const CStackNode* node : nodes) {
        if (!node->value.HasStatus(BROKEN)) {
            return false;
        }
    }
    return true;
}

// True for an empty hex as well, because it only looks for a unit that is not flying.
bool CGameParameters::AreAllFlyingHelicopters(int x, int y) const
{
    return !HasUnitWhere(x, y, [](const CPlacedUnit& unit) { return !unit.IsFlyingHelicopter(); });
}

bool CGameParameters::AreSelectedAllFlyingHelicopters(int x, int y, const int* positions, int count) const
{
    CStackNodes nodes;
    GetSelectedNodes(x, y, positions, count, nodes);
    for (const CStackNode* node : nodes) {
        if (!node->value.IsFlyingHelicopter()) {
            return false;
        }
    }
    return true;
}

bool CGameParameters::HasUnitsCommittedToAssault(int x, int y) const
{
    return HasUnitWhere(x, y, [](const CPlacedUnit& unit) { return (unit.m_marks & MARK_COMMITTED_TO_ASSAULT) != 0; });
}

bool CGameParameters::HasUnitLowOnAmmoOrFuel(int x, int y) const
{
    return HasUnitWhere(x, y, [](const CPlacedUnit& unit) { return unit.HasStatus(LOW_AMMO | LOW_FUEL); });
}

bool CGameParameters::HasActiveMineClearer(int x, int y) const
{
    return HasUnitWhere(x, y, [](const CPlacedUnit& unit) { return unit.HasStatus(CLEARING); });
}

bool CGameParameters::HasSupplyUnit(int x, int y) const
{
    return HasUnitWhere(x, y, [](const CPlacedUnit& unit) { return unit.m_unit && unit.m_unit->m_type == SUP; });
}

bool CGameParameters::HasUnitOfOrganization(int x, int y, const CObNode* organization) const
{
    if (!organization) {
        return false;
    }
    for (const CPlacedUnit& unit : GetStackAt(x, y)) {
        if (unit.m_unit && organization->IsAncestorOf(unit.m_unit)) {
            return true;
        }
    }
    return false;
}

// Idle means that no movement has been used yet. Bridge layers do not count, though they may be of
// type ENG.
bool CGameParameters::HasIdleEngineer(int x, int y, int side) const
{
    for (const CPlacedUnit& unit : GetStackAt(x, y)) {
        if (unit.m_unit && unit.GetSide() == side && unit.m_unit->m_type == ENG && !unit.m_unit->IsBridgeLayer()
            && unit.m_movementUsed == 0 && !unit.HasStatus(DISRUPTED | BROKEN)) {
            return true;
        }
    }
    return false;
}

bool CGameParameters::HasSettingUpEngineerNear(int x, int y, int side) const
{
    auto hasOne = [&](int hx, int hy) {
        for (const CPlacedUnit& unit : GetStackAt(hx, hy)) {
            if (unit.m_unit && unit.GetSide() == side && unit.m_unit->m_type == ENG && unit.HasStatus(SETTING_UP)) {
                return true;
            }
        }
        return false;
    };
    if (hasOne(x, y)) {
        return true;
    }
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        int nx = 0;
        int ny = 0;
        if (m_map.GetNeighbour(d, x, y, nx, ny) && hasOne(nx, ny)) {
            return true;
        }
    }
    return false;
}

// The clipped box only limits the scan to hexes on the map; its corners can lie beyond the range,
// so each occupied hex is measured too. The centre hex counts, at distance 0.
bool CGameParameters::IsSideWithinRange(int x, int y, int range, int side) const
{
    int x0 = 0;
    int x1 = 0;
    int y0 = 0;
    int y1 = 0;
    m_map.GetClippedBox(x, y, range, x0, x1, y0, y1);
    for (int hx = x0; hx <= x1; ++hx) {
        for (int hy = y0; hy <= y1; ++hy) {
            if (GetHexSide(hx, hy) == side && HexDistance(x, y, hx, hy) <= range) {
                return true;
            }
        }
    }
    return false;
}

// The range comes from the parameters of the given side, so side has to be checked before it is
// used as an index.
bool CGameParameters::IsDeceptionUnitInRange(int x, int y, int side) const
{
    if (!IsSide(side)) {
        return false;
    }
    const int range = m_parameters.m_deceptionRange[side];
    int x0 = 0;
    int x1 = 0;
    int y0 = 0;
    int y1 = 0;
    m_map.GetClippedBox(x, y, range, x0, x1, y0, y1);
    for (int hx = x0; hx <= x1; ++hx) {
        for (int hy = y0; hy <= y1; ++hy) {
            if (HasDeceptionUnit(hx, hy, side) && HexDistance(x, y, hx, hy) <= range) {
                return true;
            }
        }
    }
    return false;
}

// Scans five hexes out and returns 6 when it finds nothing, so 6 means none near rather than a
// measured distance. A hex counts as soon as it is not SPOT_UNSEEN, a weaker demand than in
// IsInKnownEnemyZoc.
int CGameParameters::DistanceToKnownEnemy(int x, int y, int side) const
{
    if (!IsSide(side)) {
        return kNotionalEnemyDistance;
    }
    const int enemy = OtherSide(side);
    int nearest = kNotionalEnemyDistance;
    int x0 = 0;
    int x1 = 0;
    int y0 = 0;
    int y1 = 0;
    m_map.GetClippedBox(x, y, kNotionalEnemyDistance - 1, x0, x1, y0, y1);
    for (int hx = x0; hx <= x1; ++hx) {
        for (int hy = y0; hy <= y1; ++hy) {
            if (GetHexSide(hx, hy) == enemy && m_spotLevels[side].At(hx, hy) != SPOT_UNSEEN) {
                nearest = std::min(nearest, HexDistance(x, y, hx, hy));
            }
        }
    }
    return nearest;
}

// Hexsides.

bool CGameParameters::HasHexsideLayer(int x, int y, int nx, int ny, int layer) const
{
    // A feature may be recorded on either hex, so this hex is asked for direction d and the
    // neighbour for its opposite. Two hexes with no valid direction between them share no hexside,
    // and the answer is false.
    CHexDirection d;
    d.SetBetween(x, y, nx, ny);
    if (!d.IsValid()) {
        return false;
    }
    return GetHexsideMask(x, y, layer).Contains(d.GetValue())
        || GetHexsideMask(nx, ny, layer).Contains(d.Opposite().GetValue());
}

bool CGameParameters::IsDamagedHexside(int x, int y, int nx, int ny) const
{
    CHexDirection d;
    d.SetBetween(x, y, nx, ny);
    if (!d.IsValid()) {
        return false;
    }
    return m_damagedHexsides.At(x, y).Contains(d.GetValue())
        || m_damagedHexsides.At(nx, ny).Contains(d.Opposite().GetValue());
}

bool CGameParameters::HasAntiTankDitch(int x, int y, int nx, int ny) const
{
    CHexDirection d;
    d.SetBetween(x, y, nx, ny);
    if (!d.IsValid()) {
        return false;
    }
    return m_antiTankDitches.At(x, y).Contains(d.GetValue())
        || m_antiTankDitches.At(nx, ny).Contains(d.Opposite().GetValue());
}

bool CGameParameters::IsRiverHexside(int x, int y, int nx, int ny) const
{
    return HasHexsideLayer(x, y, nx, ny, HEXSIDE_CANAL) || HasHexsideLayer(x, y, nx, ny, HEXSIDE_RIVER);
}

bool CGameParameters::IsRoadConnected(int x, int y, int nx, int ny) const
{
    // Relies on the road and rail layers being numbered without other kinds between HEXSIDE_TRAIL
    // and HEXSIDE_RAIL.
    for (int layer = HEXSIDE_TRAIL; layer <= HEXSIDE_RAIL; ++layer) {
        if (HasHexsideLayer(x, y, nx, ny, layer)) {
            return true;
        }
    }
    return false;
}

bool CGameParameters::HasRoadConnection(int x, int y) const
{
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        int nx = 0;
        int ny = 0;
        if (m_map.GetNeighbour(d, x, y, nx, ny) && IsRoadConnected(x, y, nx, ny)) {
            return true;
        }
    }
    return false;
}

bool CGameParameters::HasRailHexside(int x, int y, int nx, int ny) const
{
    return HasHexsideLayer(x, y, nx, ny, HEXSIDE_RAIL);
}

bool CGameParameters::HasRailLine(int x, int y) const
{
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        int nx = 0;
        int ny = 0;
        if (m_map.GetNeighbour(d, x, y, nx, ny) && HasRailHexside(x, y, nx, ny)) {
            return true;
        }
    }
    return false;
}

// Damage is kept per hexside and not per bridge kind, so one damage mark puts out whichever bridge
// is there.
bool CGameParameters::HasIntactBridge(int x, int y, int nx, int ny) const
{
    const bool bridge = HasHexsideLayer(x, y, nx, ny, HEXSIDE_LT_BRIDGE) || HasHexsideLayer(x, y, nx, ny, HEXSIDE_MED_BRIDGE)
        || HasHexsideLayer(x, y, nx, ny, HEXSIDE_HVY_BRIDGE);
    return bridge && !IsDamagedHexside(x, y, nx, ny);
}

bool CGameParameters::HasIntactBridgeAdjacent(int x, int y) const
{
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        int nx = 0;
        int ny = 0;
        if (m_map.GetNeighbour(d, x, y, nx, ny) && HasIntactBridge(x, y, nx, ny)) {
            return true;
        }
    }
    return false;
}

// A bridging unit spans just the hexside it faces; turning it moves the bridge.
bool CGameParameters::HasUnitBridgeFrom(int x, int y, CHexDirection d) const
{
    for (const CPlacedUnit& unit : GetStackAt(x, y)) {
        if (unit.HasStatus(MAINTAINING_BRIDGE) && unit.m_facing == d) {
            return true;
        }
    }
    return false;
}

// The bridging unit may stand at either end, as long as it faces the other hex.
bool CGameParameters::HasUnitBridge(int x, int y, int nx, int ny) const
{
    CHexDirection d;
    d.SetBetween(x, y, nx, ny);
    if (!d.IsValid()) {
        return false;
    }
    return HasUnitBridgeFrom(x, y, d) || HasUnitBridgeFrom(nx, ny, d.Opposite());
}

bool CGameParameters::HasUnitBridgeAdjacent(int x, int y) const
{
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        int nx = 0;
        int ny = 0;
        if (m_map.GetNeighbour(d, x, y, nx, ny) && HasUnitBridge(x, y, nx, ny)) {
            return true;
        }
    }
    return false;
}

// A unit maintaining a bridge inside the water hex counts whatever its facing, while one in a
// neighbouring hex must face the water.
bool CGameParameters::HasBridgedWaterAdjacent(int x, int y) const
{
    if (GetTerrain(x, y) != KIND_WATER) {
        return false;
    }
    if (HasUnitWhere(x, y, [](const CPlacedUnit& unit) { return unit.HasStatus(MAINTAINING_BRIDGE); })) {
        return true;
    }
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        int nx = 0;
        int ny = 0;
        if (m_map.GetNeighbour(d, x, y, nx, ny) && HasUnitBridgeFrom(nx, ny, d.Opposite())) {
            return true;
        }
    }
    return false;
}

// Checks the two ends of one axis only, so a bridge across another axis does not help. One bridged
// end is enough.
bool CGameParameters::IsWaterHexBridged(int x, int y, CHexDirection axis) const
{
    if (GetTerrain(x, y) != KIND_WATER) {
        return false;
    }
    for (const CHexDirection d : {axis, axis.Opposite()}) {
        int nx = 0;
        int ny = 0;
        // The unit in the water hex is asked first, so it counts even where the map ends in that
        // direction.
        if (HasUnitBridgeFrom(x, y, d) ||
            (m_map.GetNeighbour(d, x, y, nx, ny) && HasUnitBridgeFrom(nx, ny, d.Opposite()))) {
            return true;
        }
    }
    return false;
}

bool CGameParameters::HasWiredBridgeAdjacent(int x, int y) const
{
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        int nx = 0;
        int ny = 0;
        if (m_map.GetNeighbour(d, x, y, nx, ny) && TestHexFlags(nx, ny, HEX_BRIDGE_WIRED)) {
            return true;
        }
    }
    return false;
}

// A river, canal or anti-tank ditch can take a bridge unless a unit already spans it. Only an
// intact heavy bridge rules it out; a light or medium one, or a damaged heavy one, does not.
bool CGameParameters::IsBridgeableHexside(int x, int y, int nx, int ny) const
{
    if (!IsRiverHexside(x, y, nx, ny) && !HasAntiTankDitch(x, y, nx, ny)) {
        return false;
    }
    if (HasUnitBridge(x, y, nx, ny)) {
        return false;
    }
    return !HasHexsideLayer(x, y, nx, ny, HEXSIDE_HVY_BRIDGE) || IsDamagedHexside(x, y, nx, ny);
}

bool CGameParameters::HasBridgeableHexside(int x, int y) const
{
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        int nx = 0;
        int ny = 0;
        if (m_map.GetNeighbour(d, x, y, nx, ny) && IsBridgeableHexside(x, y, nx, ny)) {
            return true;
        }
    }
    return false;
}

// Streams and gullies count here besides the canals and rivers of IsRiverHexside. A hexside
// spanned by a bridging unit is passed over.
bool CGameParameters::HasUnbridgedCrossingAdjacent(int x, int y) const
{
    static const int kCrossings[] = {HEXSIDE_CANAL, HEXSIDE_RIVER, HEXSIDE_STREAM, HEXSIDE_GULLY};
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        int nx = 0;
        int ny = 0;
        if (!m_map.GetNeighbour(d, x, y, nx, ny) || HasUnitBridge(x, y, nx, ny)) {
            continue;
        }
        for (int layer : kCrossings) {
            if (HasHexsideLayer(x, y, nx, ny, layer)) {
                return true;
            }
        }
    }
    return false;
}

// At least one neighbour on the map must be other than water; the map edge does not count as a
// shore.
bool CGameParameters::IsCoastalWaterHex(int x, int y) const
{
    if (GetTerrain(x, y) != KIND_WATER) {
        return false;
    }
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        int nx = 0;
        int ny = 0;
        if (m_map.GetNeighbour(d, x, y, nx, ny) && GetTerrain(nx, ny) != KIND_WATER) {
            return true;
        }
    }
    return false;
}

// Hexes as the rules know them.

bool CGameParameters::IsExitHexOfSide(int x, int y, int side) const
{
    const CObjective& objective = m_objectives.At(x, y);
    // An objective of value 0 is not an exit hex here; the value must be negative.
    return objective.m_value < 0 && GetNationalitySide(objective.m_owner) == GetSideToMoveIfNone(side);
}

bool CGameParameters::IsValidExitHex(int x, int y) const
{
    // The -1 is no side, so GetSideToMoveIfNone puts the side to move in its place.
    return IsExitHexOfSide(x, y, -1);
}

// Chemicals are known with full knowledge, or when the given side has the hex identified. Without
// full knowledge, a side other than 0 or 1 knows nothing.
bool CGameParameters::IsKnownChemicalHex(int x, int y, int side) const
{
    if (!TestHexFlags(x, y, HEX_CHEMICALS)) {
        return false;
    }
    return m_fullKnowledge || (IsSide(side) && m_spotLevels[side].At(x, y) == SPOT_IDENTIFIED);
}

bool CGameParameters::IsKnownObstacleHex(int x, int y, int side) const
{
    if (!TestHexFlags(x, y, HEX_OBSTACLES)) {
        return false;
    }
    return m_fullKnowledge || (IsSide(side) && m_spotLevels[side].At(x, y) == SPOT_IDENTIFIED);
}

bool CGameParameters::IsMidnightTurn() const
{
    // True for the hours of the first night turn after midnight: with night turns of 3 hours,
    // these are hours 0 to 2.
    return m_turnRecord.m_date.m_hour < m_parameters.m_nightTurnHours;
}

// Names.

CStr CGameParameters::GetPlacedUnitName(const CPlacedUnit& unit) const
{
    if (!unit.m_unit) {
        return "Unknown";
    }
    if (!unit.HasStatus(COMBINED)) {
        return unit.m_unit->GetName();
    }
    CStr name = unit.m_unit->GetName();
    const CObOrganization* parent = unit.m_unit->m_parent;
    if (parent) {
        // A combined unit takes its parent's name once it carries all the other units directly
        // under that parent. With units 1, 2 and 3 there, unit 1 shows the parent's name when it
        // carries 2 and 3, but its own name when it carries only 2. Child organisations are left
        // out of the test.
        bool holdsEvery = true;
        for (const CObNode* child : parent->m_children) {
            if (!child->IsUnit() || child == unit.m_unit) {
                continue;
            }
            bool carried = false;
            for (const CObUnit* held : unit.m_carried) {
                carried = carried || held == child;
            }
            holdsEvery = holdsEvery && carried;
        }
        if (holdsEvery) {
            name = parent->GetName();
        }
    }
    return name + " +++";
}

CStr CGameParameters::GetUnitReportText(const CPlacedUnit& unit, int x, int y, bool ownSide) const
{
    const int side = unit.GetSide();
    // The text is made for one reader, the unit's own side or its opponent. If that side is a
    // hidden AI, the unit is given as "Unknown".
    const int judging = ownSide ? side : OtherSide(side);
    if (IsSide(judging) && IsSideHiddenAi(judging)) {
        return "Unknown";
    }
    CStr text = GetPlacedUnitName(unit);
    // The formation is added only when the hex is visible to the player.
    if (IsHexVisibleToPlayer(x, y)) {
        text += CStr(" (") + GetFormationName(unit.m_unit) + ")";
    }
    return text;
}

// Builds the text once for each side and joins both as a choice. The hex location follows outside
// the choice, so it is the same for both readers.
CStr CGameParameters::GetDualViewUnitText(const CPlacedUnit& unit, int x, int y) const
{
    CStr own = CleanReportName(GetUnitReportText(unit, x, y, true).GetText());
    CStr opponent = CleanReportName(GetUnitReportText(unit, x, y, false).GetText());
    return FormatChoice(own.GetText(), opponent.GetText()) + CHexMap::FormatHexLocation(x, y);
}

// Questions of the hex information window.

bool CGameParameters::IsCorpsAttachedTo(const CObNode* child, const CObNode* parent) const
{
    for (const CCorpsAttachment& attachment : m_corpsAttachments) {
        if (attachment.m_node == child && attachment.m_newParent == parent) {
            return true;
        }
    }
    return false;
}

// The unit is told from its twins by address, so it must be the object in the stack; a copy would
// be compared with its own original.
bool CGameParameters::HasCombinableTwin(const CPlacedUnit& unit, int x, int y) const
{
    if (!unit.m_unit) {
        return false;
    }
    for (const CPlacedUnit& other : GetStackAt(x, y)) {
        if (&other != &unit && other.m_unit && unit.m_unit->CanCombineWith(*other.m_unit)) {
            return true;
        }
    }
    return false;
}
