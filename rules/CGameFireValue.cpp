// The fire value of one firer against one target, its modifiers and the
// texts the fire report shows of them.
#include "CGameFire.h"

#include "CObUnit.h"
#include "CommandReportText.h"
#include "HexGeometry.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace {

bool HasThermalImaging(const CPlacedUnit& unit)
{
    return unit.m_unit && unit.m_unit->HasAbility(ABILITY_THERMAL_IMAGING);
}

bool IsOfClass(const CPlacedUnit& unit, int movementClass)
{
    return unit.m_unit && unit.m_unit->m_movementClass == movementClass;
}

int SideIndex(int side)
{
    // Gives a valid array index for any input: every side other than 1 reads the parameters of
    // side 0.
    return side == 1 ? 1 : 0;
}

// Tenths of the area-fire factor of direct fire at a soft target.
int AreaFactorTenths(const CPlacedUnit& target)
{
    if (!target.m_unit)
        return 20;
    if (target.m_unit->m_echelon == ECHELON_COMPANY) {
        // Tenths allow factors such as 2.5 in integer arithmetic. A company that carries nothing
        // gets 4.0, with one counter 2.5, and with more 2.0.
        const int carried = target.m_carried.GetCount();
        return carried == 0 ? 40 : carried == 1 ? 25 : 20;
    }
    return target.m_unit->m_echelon == ECHELON_PLATOON ? 40 : 20;
}

int ClampToInt(std::int64_t value)
{
    // The value is built up in 64 bits because its products can exceed an int; an oversized result
    // is held at the limit instead of wrapping round.
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

} // namespace

int CGameFire::GetFireValue(const CPlacedUnit& firer, int x1, int y1, const CPlacedUnit& target, int x2, int y2,
                            int d, bool area) const
{
    // Without both unit records there is nothing to compute, and the 0 is final: the minimum of 1
    // at the end does not apply.
    if (!firer.m_unit || !target.m_unit)
        return 0;
    const CObUnit& record = *firer.m_unit;
    const int side = SideIndex(firer.GetSide());
    const int targetSide = target.GetSide();
    const bool flyingTarget = target.IsFlyingHelicopter();
    const bool hard = IsHardTarget(target, x2, y2);
    const bool indirect = FiresIndirectly(firer);
    const bool aircraft = IsOfClass(firer, MOVEMENT_AIRCRAFT);
    const bool naval = IsOfClass(firer, MOVEMENT_NAVAL);
    const bool altArtillery = IsArtilleryUnit(firer) && HasOptionalRule(RULE_ALT_INDIRECT_FIRE);
    const bool guidedMissiles = record.m_type == GM;
    // The missile count is looked up by the target's side, so that side must be 0 or 1 before it
    // is used as an index.
    const bool missilesLeft = (targetSide == 0 || targetSide == 1) && m_guidedMissileAmmo[targetSide] > 0;
    // Kept at 1 or more because it is a divisor below.
    const std::int64_t maximum = std::max(m_parameters.m_maximumStacking, 1);
    const EAttackKind kind = GetAttackKind(target, x2, y2);

    std::int64_t attack = GetAttack(record, kind);
    if (flyingTarget) {
        // A flying helicopter is met with the anti-aircraft attack, tripled if it was marked as
        // overflown. Aircraft have no attack against it.
        attack = aircraft ? 0 : record.m_aaAttack;
        if (target.m_marks & MARK_OVERFLEW)
            attack *= 3;
    }
    std::int64_t v = static_cast<std::int64_t>(GetCombatStrength(firer)) * attack;
    // The doubling is given once, however many of these conditions hold. Each step from here on
    // truncates to an integer, so changing their order can change the result.
    if (aircraft || naval || (IsPhased() && firer.m_movementUsed == 0) || altArtillery)
        v *= 2;
    if (firer.HasStatus(STOCKPILED))
        v = v * m_parameters.m_stockpileFire[side] / 100;
    if (firer.HasStatus(DISRUPTED))
        v /= 2;
    if (firer.HasStatus(BROKEN))
        v = 0;
    if (firer.HasStatus(DIGGING_IN))
        v /= 2;
    if (firer.HasStatus(LOW_AMMO))
        v /= 2;
    // Travel mode and lack of deployment are alternatives and do not add up. A helicopter whose
    // target class is not men fires in travel mode without loss.
    if (firer.HasStatus(TRAVEL_MODE)) {
        if (!(IsOfClass(firer, MOVEMENT_HELICOPTER) && firer.GetTargetClass() != TARGET_MEN))
            v /= 2;
    } else if (!IsDeployed(firer, x1, y1) && !aircraft) {
        // An undeployed firer keeps half its value if entering its hex has a terrain cost or it
        // moves by rail, else a quarter.
        const bool half = GetTerrainEntryCost(firer, x1, y1) != 0 || IsOfClass(firer, MOVEMENT_RAIL);
        v /= half ? 2 : 4;
    }
    // From the visibility range outwards, thermal imaging matters only if one of the two has it:
    // the firer's doubles the value, the target's halves it. If both or neither have it, nothing
    // changes.
    if (!indirect && !flyingTarget && d >= GetVisibilityRange()) {
        if (HasThermalImaging(firer) && !HasThermalImaging(target))
            v *= 2;
        else if (!HasThermalImaging(firer) && HasThermalImaging(target))
            v /= 2;
    }
    // Direct fire fades with distance by (d - 1) * (effect - 1) + 1. With a range effect of 3,
    // distance 1 divides by 1, distance 2 by 3 and distance 3 by 5. Guided missiles and indirect
    // fire are exempt.
    if (!guidedMissiles && d > 1 && !indirect)
        v /= std::max<std::int64_t>(1, static_cast<std::int64_t>(d - 1) * (m_parameters.m_rangeEffect - 1) + 1);
    if (guidedMissiles && IsArmoredUnit(target) && missilesLeft)
        v *= 3;
    if (indirect && !IsHexSpottedForUnit(firer, x2, y2))
        v /= 4;
    if (target.HasStatus(BROKEN))
        v /= 2;
    // Under the alternative rules the value grows with the size of the target. With a maximum of
    // 1000, a target of stacking strength 500 gives 500 * 3 / 500, three times the value, and one
    // of 100 gives three fifths.
    if (altArtillery || (aircraft && HasOptionalRule(RULE_ALT_AIR_STRIKE)))
        v = GetStackingStrength(target) * v * 3 / std::max<std::int64_t>(maximum / 2, 1);
    if (HasOptionalRule(RULE_ALT_DIRECT_FIRE) && !indirect && !aircraft && !naval) {
        // The factor 10 in the divisor cancels the tenths. For a maximum of 1200 and a soft target
        // of 200, area fire at a company that carries nothing gives 40 * 200 * 3 / 12000, or twice
        // the value; without area fire the 10 gives half.
        if (!hard)
            v = (area ? AreaFactorTenths(target) : 10) * GetStackingStrength(target) * v * 3 / (10 * maximum);
        else if (!area)
            v = 0;
    }
    // The modifier is for indirect fire outside the firer's own turn, or in the defensive fire
    // phase whoever fires.
    if (indirect && (m_turnRecord.m_phase == PHASE_DEFENSIVE_FIRE || firer.GetSide() != m_turnRecord.m_side))
        v = v * m_parameters.m_indirectModifier[side] / 100;

    // Low fuel halves the defence except for units moving on foot. Lack of deployment halves it
    // again, or quarters it for a towed gun: 12 becomes 3. The divisor is kept at 1 or more.
    int defense = GetDefenseValue(target, x2, y2);
    if (target.HasStatus(LOW_FUEL) && !MovesAtFootSpeed(target))
        defense /= 2;
    if (!IsDeployed(target, x2, y2))
        defense /= target.m_unit->IsTowedGun() ? 4 : 2;
    v /= std::max(defense, 1);
    if (!indirect && hard) {
        // Compares the firer's hard attack with the full defence value, before the reductions for
        // fuel and deployment. A hard attack of 10 against a defence of 20 halves the value.
        const double ratio = static_cast<double>(record.m_hardAttack) / GetDefenseValue(target, x2, y2);
        if (ratio < 1)
            v = static_cast<std::int64_t>(static_cast<double>(v) * ratio);
        else if (ratio > 1)
            v = static_cast<std::int64_t>(static_cast<double>(v) / std::sqrt(ratio));
    }
    // Truncated divisions must not wipe out a shot, so a zero becomes 1. This has to stand before
    // the range test, whose 0 means the target cannot be reached. Flying targets skip that test.
    if (v == 0)
        v = 1;
    if (!flyingTarget && (d < GetMinimumRange(record, kind) || d > GetRange(record, kind)))
        v = 0;
    return ClampToInt(v);
}

int CGameFire::RollFireLosses(int value, int modifier, int targetSide) const
{
    const int first = m_parameters.RollFireLoss(value, modifier, targetSide, m_advantage);
    if (!HasOptionalRule(RULE_OPT_FIRE_RESULTS))
        return first;
    // The optional rule averages two independent rolls, which makes extreme results rarer. Rolls
    // of 7 and 4 give 11 / 2 = 5.
    return (first + m_parameters.RollFireLoss(value, modifier, targetSide, m_advantage)) / 2;
}

bool CGameFire::IsAreaFire(const int* positions, int count, int x1, int y1, const CPlacedUnit& target, int x2,
                           int y2) const
{
    CStackNodes nodes;
    GetSelectedNodes(x1, y1, positions, count, nodes);
    // Both flags start true and a single unfit unit clears them. Headquarters and nodes without a
    // record are passed over, so a selection with nothing else leaves both true.
    bool allDirect = true;
    bool allArtillery = true;
    for (const CStackNode* node : nodes) {
        const CPlacedUnit& unit = node->value;
        if (!unit.m_unit || IsHQ(unit))
            continue;
        allDirect = allDirect && !FiresIndirectly(unit);
        allArtillery = allArtillery && IsArtilleryUnit(unit);
    }
    if (HasOptionalRule(RULE_ALT_DIRECT_FIRE) && allDirect && !IsHardTarget(target, x2, y2))
        return true;
    return HasOptionalRule(RULE_ALT_INDIRECT_FIRE) && allArtillery;
}

int CGameFire::GetTargetHexModifier(const CPlacedUnit& target, int x2, int y2) const
{
    // Cover is for deployed units on the ground; the others get no modifier, not even that of the
    // terrain.
    if (!IsDeployed(target, x2, y2) || target.IsFlyingHelicopter())
        return 0;
    int modifier = m_parameters.m_terrainCombatModifier[GetTerrain(x2, y2)];
    // Terrain, one field work and one fortification add up. An improved position hides a trench
    // and a pillbox hides a bunker, so the two of a pair never count together.
    if (TestHexFlags(x2, y2, HEX_IMPROVED))
        modifier += m_parameters.m_improvedModifier;
    else if (TestHexFlags(x2, y2, HEX_TRENCH))
        modifier += m_parameters.m_trenchModifier;
    if (CanUseFortifications(target)) {
        if (TestHexFlags(x2, y2, HEX_PILLBOX))
            modifier += m_parameters.m_pillboxModifier;
        else if (TestHexFlags(x2, y2, HEX_BUNKER))
            modifier += m_parameters.m_bunkerModifier;
    }
    return modifier;
}

int CGameFire::GetFirerModifier(const CPlacedUnit& firer, int x1, int y1, const CPlacedUnit& target, int x2,
                                int y2) const
{
    int modifier = GetCombatModifier(firer);
    // Height and hexsides affect direct fire only.
    if (FiresIndirectly(firer))
        return modifier;
    const int levels = m_map.GetElevationIndex(x2, y2) - m_map.GetElevationIndex(x1, y1);
    // Only a target above the firer changes the modifier, and at most five levels count: a
    // difference of 7 is taken as 5. Firing downhill gives nothing.
    if (levels > 0)
        modifier += std::min(levels, 5) * m_parameters.m_elevationCombatModifier;
    // An undeployed target keeps the effect of height but loses that of the hexsides.
    if (!IsDeployed(target, x2, y2))
        return modifier;
    CHexDirection first;
    CHexDirection second;
    // Looks from the target back to the firer, since the hexsides that matter are those of the
    // target hex the fire comes across. Two directions result when the line falls between them,
    // and both are then counted.
    DirectionsToward(x2, y2, x1, y1, first, second);
    if (!first.IsValid())
        return modifier;
    std::vector<CHexDirection> sides = {first};
    if (!(second == first))
        sides.push_back(second);
    for (CHexDirection d : sides) {
        int nx = 0;
        int ny = 0;
        const bool neighbour = m_map.GetNeighbour(d, x2, y2, nx, ny);
        for (int layer = 0; layer < HEXSIDE_LAYER_COUNT; ++layer) {
            // A feature may be recorded in either of the two hexes that share the side, so both
            // are asked. Joining the answers with "or" counts it once per side and layer.
            const bool present = GetHexsideMask(x2, y2, layer).Contains(d.GetValue())
                || (neighbour && GetHexsideMask(nx, ny, layer).Contains(d.Opposite().GetValue()));
            if (present)
                modifier += m_parameters.m_hexsideCombatModifier[layer];
        }
    }
    return modifier;
}

CStr CGameFire::GetRangeText(const CObUnit* target, int x1, int y1, int d) const
{
    // A missing target gives side -1, which is passed on to both forms below.
    const int targetSide = target ? GetNationalitySide(target->m_nationality) : -1;
    auto form = [&](int side) {
        // The distance would betray where a hidden computer-run side fires from, so it becomes "?"
        // until the firing hex is identified. The form for the target's opponent goes first in
        // FormatChoice, that for its own side second.
        if (IsSideHiddenAi(side) && GetEnemySpotLevel(x1, y1) != SPOT_IDENTIFIED)
            return std::string("?");
        return std::to_string(d);
    };
    return FormatChoice(form(OtherSide(targetSide)).c_str(), form(targetSide).c_str());
}

CStr CGameFire::GetFireValueText(int value, int modifier, const CPlacedUnit& firer, int x1, int y1,
                                 const CPlacedUnit& target, int x2, int y2) const
{
    std::ostringstream out;
    out << " " << value;
    // A value of 0 is shown bare, as notes on modifiers would explain nothing.
    if (value == 0 || !firer.m_unit || !target.m_unit)
        return CStr(out);
    const CObUnit& record = *firer.m_unit;
    const bool indirect = FiresIndirectly(firer);
    const int targetSide = target.GetSide();
    std::vector<std::string> notes;
    if (modifier != 0)
        notes.push_back("mod " + std::to_string(modifier) + "%");
    const int full = firer.GetFullStrength();
    // The percentage is cut to an integer, so 75 of 90 shows as 83%. The test for a full strength
    // of 0 prevents a division by zero.
    if (record.IsInfantryLike() && full != 0)
        notes.push_back("inf " + std::to_string(GetCombatStrength(firer) * 100 / full) + "%");
    if (!indirect && IsHardTarget(target, x2, y2))
        notes.push_back("arm " + std::to_string(record.m_hardAttack * 100 / GetDefenseValue(target, x2, y2)) + "%");
    if (record.m_type == GM && target.m_unit->IsHardTarget() && (targetSide == 0 || targetSide == 1)
        && m_guidedMissileAmmo[targetSide] != 0)
        notes.push_back("GM eff");
    // Within one hex the distance is not asked for and the thermal imaging note is left out.
    const bool sameHex = x1 == x2 && y1 == y2;
    if (!indirect && !target.IsFlyingHelicopter() && !sameHex && HexDistance(x1, y1, x2, y2) >= GetVisibilityRange()
        && HasThermalImaging(firer) != HasThermalImaging(target))
        notes.push_back("TIS");
    if (notes.empty())
        return CStr(out);
    std::string joined = " (";
    for (size_t i = 0; i < notes.size(); ++i)
        joined += (i ? ", " : "") + notes[i];
    joined += ")";
    const int recordSide = GetNationalitySide(target.m_unit->m_nationality);
    // A view of a hidden computer-run side gets an empty text, so the bare value remains while the
    // notes, which give away unit details, disappear.
    auto form = [&](int side) { return IsSideHiddenAi(side) ? std::string() : joined; };
    out << FormatChoice(form(OtherSide(recordSide)).c_str(), form(recordSide).c_str()).GetText();
    return CStr(out);
}

int CGameFire::GetAntiAircraftFireValue(const CPlacedUnit& firer, int x1, int y1, const CPlacedUnit& airUnit,
                                        int x2, int y2) const
{
    // Unlike GetFireValue, this never returns 0: a firer without a record also counts as 1.
    if (!firer.m_unit)
        return 1;
    std::int64_t v = static_cast<std::int64_t>(firer.m_unit->m_aaAttack) * GetCombatStrength(firer);
    if (firer.HasStatus(DISRUPTED))
        v /= 2;
    if (firer.HasStatus(LOW_AMMO))
        v /= 2;
    if (firer.HasStatus(TRAVEL_MODE)
        && !(IsOfClass(firer, MOVEMENT_HELICOPTER) && firer.GetTargetClass() != TARGET_MEN))
        v /= 2;
    // Distance divides by 1, 3, 5, 7 and so on, and there is no range limit here. An attack of 10
    // with strength 40 gives 400; at distance 2 that is 80, against a jet 40, and with defence 5
    // the result is 8.
    v /= 2 * HexDistance(x1, y1, x2, y2) + 1;
    if (airUnit.m_unit && airUnit.m_unit->HasAbility(ABILITY_JET))
        v /= 2;
    v /= std::max(airUnit.m_unit ? airUnit.m_unit->m_defense : 0, 1);
    // The value is raised to 1 if the divisions have cut it to nothing, so anti-aircraft fire
    // always has a small chance.
    return v == 0 ? 1 : ClampToInt(v);
}
