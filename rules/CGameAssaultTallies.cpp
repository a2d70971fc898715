// The three tallies behind an assault's odds, and the odds themselves.

#include "CGameAssault.h"

#include "CObOrganization.h"
#include "CObUnit.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

// Strength in men, as the combined-arms rule weighs vehicles.
int StrengthInMen(const CPlacedUnit& unit)
{
    // A strength of 5 vehicles weighs as 50 men; every class other than men gets the same factor.
    return unit.GetTargetClass() == TARGET_MEN ? unit.m_strength : unit.m_strength * 10;
}

} // namespace

bool CGameAssault::HasCommittedUnits(int x, int y) const
{
    for (const CPlacedUnit& unit : GetStackAt(x, y)) {
        if (IsCommitted(unit))
            return true;
    }
    return false;
}

// The order is binding: the defenders' assault value reads the attackers' armored share, and the
// attackers' value reads the defenders' hard target share. Without a hex the tallies stay as they
// are.
void CGameAssault::ComputeTallies()
{
    if (m_defendingHex.IsNone())
        return;
    TallyAttackerDefence();
    TallyDefenders();
    TallyAttack();
}

// Each unit's defence is weighted by its strength, so that dividing m_defenceSum by m_strength
// gives the average defence of a strength point.
void CGameAssault::TallyAttackerDefence()
{
    const int dx = m_defendingHex.GetX();
    const int dy = m_defendingHex.GetY();
    const bool bocage = GetTerrain(dx, dy) == KIND_BOCAGE;
    m_attackerDefence = {};
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        int nx, ny;
        if (!m_map.GetNeighbour(d, dx, dy, nx, ny))
            continue;
        for (const CPlacedUnit& unit : GetStackAt(nx, ny)) {
            if (!IsCommitted(unit) || !unit.m_unit)
                continue;
            const int strength = GetCombatStrength(unit);
            m_attackerDefence.m_strength += strength;
            long long value = static_cast<long long>(strength) * GetBaseDefense(unit);
            // Bocage halves the defence value of vehicles but not the strength they add to
            // m_strength.
            if (bocage && IsVehicleUnit(unit))
                value /= 2;
            m_attackerDefence.m_defenceSum += value;
            if (IsArmoredUnit(unit))
                m_attackerDefence.m_armoredSum += value;
        }
    }
    // The sum is a divisor in GetAssaultValueAgainst and GetDefenceStrength, so it is never left
    // at 0.
    if (m_attackerDefence.m_defenceSum == 0)
        m_attackerDefence.m_defenceSum = 1;
}

// The reductions add up: a value of 9 falls to 4 on low fuel and then to 2 when not deployed, or
// to 1 for a towed gun. The floor of 1 keeps units with strength in the terrain sum. The unit must
// have a record.
int CGameAssault::GetDefenderTerrainValue(const CPlacedUnit& unit) const
{
    const int dx = m_defendingHex.GetX();
    const int dy = m_defendingHex.GetY();
    int value = GetDefenseValue(unit, dx, dy);
    if (unit.HasStatus(LOW_FUEL) && !MovesAtFootSpeed(unit))
        value /= 2;
    if (!IsDeployed(unit, dx, dy))
        value /= unit.m_unit->IsTowedGun() ? 4 : 2;
    return std::max(value, 1);
}

// Under the alternative rule this is an average weighted by the opposing force: with 30 of 100
// hard, a hard attack of 8 and an assault of 4, (240 + 280) / 100 gives 5. Otherwise a single hard
// target is enough to add the full hard attack, but only for a unit whose hard range is 0.
long long CGameAssault::GetAssaultValueAgainst(const CObUnit& record, long long hardSum, long long totalSum) const
{
    if (HasOptionalRule(RULE_ALT_ASSAULT))
        return (hardSum * record.m_hardAttack + (totalSum - hardSum) * record.m_assault) / totalSum;
    if (hardSum != 0 && record.m_hardRange == 0)
        return record.m_assault + record.m_hardAttack;
    return record.m_assault;
}

// Penalties multiply: a value of 100 drops to 50 when disrupted and to 25 when also low on
// ammunition. Scaling alone never brings a value to 0; only a towed gun being moved or a wrong
// facing does. The unit must have a record, which IsAssaultableDefender ensures.
long long CGameAssault::GetDefenderValue(const CPlacedUnit& unit, int strength) const
{
    const CObUnit& record = *unit.m_unit;
    long long value = GetAssaultValueAgainst(record, m_attackerDefence.m_armoredSum, m_attackerDefence.m_defenceSum)
        * strength;

    const int dx = m_defendingHex.GetX();
    const int dy = m_defendingHex.GetY();
    if (unit.HasStatus(DISRUPTED))
        value = ScaleKeepNonZero(value, 1, 2);
    if (unit.HasStatus(BROKEN))
        value = ScaleKeepNonZero(value, 1, 4);
    if (unit.HasStatus(LOW_AMMO))
        value = ScaleKeepNonZero(value, 1, 2);
    if (unit.HasStatus(DIGGING_IN))
        value = ScaleKeepNonZero(value, 1, 2);
    if (!IsDeployed(unit, dx, dy))
        value = ScaleKeepNonZero(value, 1, 4);
    if (unit.HasStatus(BUILDING_BRIDGE | MAINTAINING_BRIDGE | CLEARING | LAYING_MINES))
        value = ScaleKeepNonZero(value, 1, 2);
    if (record.IsTowedGun() && unit.HasStatus(RAIL_MODE | TRAVEL_MODE))
        value = 0;
    if (unit.HasStatus(FIXED_FACING)) {
        // Facing the wrong way: no attacker before its three front sides.
        bool faced = false;
        // One committed unit in any of the three hexes in front is enough to keep the full value.
        // The marks are read directly, so they must be set before the tally.
        for (const CHexDirection side : {unit.m_facing, unit.m_facing.Clockwise(), unit.m_facing.CounterClockwise()}) {
            int nx, ny;
            faced = faced || (m_map.GetNeighbour(side, dx, dy, nx, ny) && HasCommittedUnits(nx, ny));
        }
        if (!faced)
            value = 0;
    }
    return value;
}

// Needs the attackers' defence tally to be current. Without any assaultable defender the strength
// stays 0, which is what IsOverrun looks for, and the modifier stays at -100.
void CGameAssault::TallyDefenders()
{
    const int dx = m_defendingHex.GetX();
    const int dy = m_defendingHex.GetY();
    m_defenders = {};
    for (const CPlacedUnit& unit : GetStackAt(dx, dy)) {
        if (!IsAssaultableDefender(unit))
            continue;
        const int strength = GetCombatStrength(unit);
        m_defenders.m_strength += strength;
        const long long terrain = static_cast<long long>(strength) * GetDefenderTerrainValue(unit);
        m_defenders.m_assaultSum += GetDefenderValue(unit, strength);
        m_defenders.m_terrainSum += terrain;
        // Weighted like m_terrainSum, so the hard part can never exceed the total.
        if (IsHardTarget(unit, dx, dy))
            m_defenders.m_hardTargetSum += terrain;
        ++m_defenders.m_count;
        m_defenders.m_modifier = std::max(m_defenders.m_modifier, GetCombatModifier(unit));
    }
    // The sum divides the attack strength and the attackers' assault value, so an empty hex must
    // not leave it at 0.
    if (m_defenders.m_terrainSum == 0)
        m_defenders.m_terrainSum = 1;
}

// The shortfall is worked out over all the surrounding hexes, but the penalty is charged to the
// one asked for. Infantry supports only vehicles in its own hex, so men and vehicles attacking
// from different sides do not help each other.
int CGameAssault::GetCombinedArmsVehicles(int nx, int ny, double& ratio) const
{
    const int dx = m_defendingHex.GetX();
    const int dy = m_defendingHex.GetY();
    ratio = 0.0;
    // In clear terrain the rule does not apply, and the ratio of 0 leaves the attackers' strength
    // unreduced.
    if (GetTerrain(dx, dy) == KIND_CLEAR)
        return 0;
    long long shortfall = 0; // defenders in works, less the mixed attackers that meet them
    for (const CPlacedUnit& unit : GetStackAt(dx, dy)) {
        if (unit.m_unit && CanUseFortifications(unit) && !unit.m_unit->IsTowedGun())
            shortfall += unit.m_strength;
    }
    long long infantryHere = 0;
    long long vehiclesHere = 0;
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        int ax, ay;
        if (!m_map.GetNeighbour(d, dx, dy, ax, ay))
            continue;
        long long infantry = 0;
        long long vehicles = 0;
        for (const CPlacedUnit& unit : GetStackAt(ax, ay)) {
            if (!IsCommitted(unit) || !unit.m_unit)
                continue;
            if (CanUseFortifications(unit))
                infantry += unit.m_strength;
            else
                vehicles += StrengthInMen(unit);
        }
        // The smaller of the two is the properly mixed force: 50 men beside vehicles weighing 300
        // take 50 off the shortfall, while infantry alone takes off nothing.
        shortfall -= std::min(infantry, vehicles);
        if (ax == nx && ay == ny) {
            infantryHere = infantry;
            vehiclesHere = vehicles;
        }
    }
    int penalty = 0;
    if (shortfall > 0) {
        // Vehicles beyond their infantry count only as far as the shortfall goes: 300 against 50
        // men leaves 250, and a shortfall of 150 cuts that to 150. At ten men to a vehicle the
        // penalty is 15; adding 9 rounds up, so 151 would give 16.
        const long long unsupported = std::min(std::max(vehiclesHere - infantryHere, 0LL), shortfall);
        penalty = static_cast<int>((unsupported + 9) / 10);
    }
    ratio = vehiclesHere == 0 ? 1.0 : static_cast<double>(penalty) / static_cast<double>(vehiclesHere);
    return penalty;
}

// Both penalties together leave a sixteenth, with each step rounded down: 100 becomes 25, then 6.
// Disrupted and broken units need no case here, as CanUnitAssault refuses them.
long long CGameAssault::GetAttackerValue(const CPlacedUnit& unit, int strength) const
{
    long long value = GetAssaultValueAgainst(*unit.m_unit, m_defenders.m_hardTargetSum, m_defenders.m_terrainSum)
        * strength;
    if (unit.HasStatus(TRAVEL_MODE))
        value = ScaleKeepNonZero(value, 1, 4);
    if (unit.HasStatus(LOW_AMMO))
        value = ScaleKeepNonZero(value, 1, 4);
    return value;
}

// Rebuilds the attack from the marks, starting from a cleared tally, so a unit no longer committed
// drops out. The defenders' tally must be current, as it supplies the hard target share.
void CGameAssault::TallyAttack()
{
    const int dx = m_defendingHex.GetX();
    const int dy = m_defendingHex.GetY();
    const int terrain = GetTerrain(dx, dy);
    m_attack = {};
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        int nx, ny;
        if (!m_map.GetNeighbour(d, dx, dy, nx, ny))
            continue;
        double ratio = 0.0;
        m_attack.m_combinedArmsVehicles += GetCombinedArmsVehicles(nx, ny, ratio);
        // The loop's direction leads outwards from the defending hex, whereas the hexside mask is
        // read from the attacker's hex and needs the way back.
        const CHexDirection crossed = d.Opposite(); // from the attacker's hex into the defending hex
        for (const CPlacedUnit& unit : GetStackAt(nx, ny)) {
            if (!IsCommitted(unit) || !unit.m_unit)
                continue;
            int strength = GetCombatStrength(unit);
            if (!CanUseFortifications(unit))
                strength -= static_cast<int>(strength * ratio * 0.5);
            m_attack.m_attackSum += GetAttackerValue(unit, strength);
            // A single vehicle unit brings the terrain modifier to the whole attack; a force
            // without any ignores it.
            if (IsVehicleUnit(unit))
                m_attack.m_vehicleTerrainModifier = m_parameters.m_terrainCombatModifier[terrain];
            for (int layer = 0; layer < HEXSIDE_LAYER_COUNT; ++layer) {
                // Starting from 0, the minimum lets hexsides only hurt, and one bad crossing
                // counts for the entire force.
                if (GetHexsideMask(nx, ny, layer).Contains(crossed.GetValue()))
                    m_attack.m_hexsideModifier = std::min(m_attack.m_hexsideModifier, m_parameters.m_hexsideCombatModifier[layer]);
            }
            m_attack.m_qualityModifier = std::min(m_attack.m_qualityModifier, GetCombatModifier(unit));
            // This is the sum CommitAttacker tests the next unit against.
            m_attack.m_stackingSum += GetStackingStrength(unit);
            ++m_attack.m_count;
            TallyCombinedOrganization(unit);
        }
    }
}

// Each formation is compared with the first one found. The same formation, or one above or below
// it, is accepted; two brigades side by side under one division would set the penalty. Units
// without a commanding formation are ignored.
void CGameAssault::TallyCombinedOrganization(const CPlacedUnit& unit)
{
    const CObOrganization* formation = FindCommandingFormation(unit.m_unit);
    if (!formation)
        return;
    if (!m_attack.m_firstFormation) {
        m_attack.m_firstFormation = formation;
        return;
    }
    if (formation != m_attack.m_firstFormation && !formation->IsAncestorOf(m_attack.m_firstFormation)
        && !m_attack.m_firstFormation->IsAncestorOf(formation))
        m_attack.m_combinedOrganization = true;
}

// Divides the attack by the defenders' average terrain value. With strength 100, a terrain sum of
// 1000 and an attack sum of 3000, 100 * 3000 / 1000 gives 300. Multiplying first avoids losing the
// fraction too early.
long long CGameAssault::GetAttackStrength() const
{
    return m_defenders.m_strength * m_attack.m_attackSum / m_defenders.m_terrainSum;
}

// The mirror image for the defenders: an attacker strength of 50, an assault sum of 800 and a
// defence sum of 200 give 200.
long long CGameAssault::GetDefenceStrength() const
{
    return m_attackerDefence.m_strength * m_defenders.m_assaultSum / m_attackerDefence.m_defenceSum;
}

int CGameAssault::GetAttackModifier() const
{
    // The quality modifier is the least of the attackers'; without any it
    // adds nothing.
    const int quality = m_attack.m_count == 0 ? 0 : m_attack.m_qualityModifier;
    return m_attack.m_vehicleTerrainModifier + m_attack.m_hexsideModifier + quality;
}

// Modifiers act as percentages: 300 at -25 against 200 at 0 gives 300 * 75 / (200 * 100) = 1.125.
// A defence of 0 would divide by zero, so it answers -1 as for an overrun, or 0 when the attack is
// 0 too.
double CGameAssault::ComputeAssaultOdds()
{
    if (m_defendingHex.IsNone())
        return 0.0;
    ComputeTallies();
    if (IsOverrun())
        return -1.0;
    const double attack = static_cast<double>(GetAttackStrength()) * (GetAttackModifier() + 100);
    const double defence = static_cast<double>(GetDefenceStrength()) * (m_defenders.m_modifier + 100);
    if (defence != 0.0)
        return attack / defence;
    return attack == 0.0 ? 0.0 : -1.0;
}

CStr CGameAssault::GetAssaultOddsText()
{
    if (m_defendingHex.IsNone())
        return "No defending hex has been specified";
    ComputeTallies();
    if (IsOverrun())
        return "Assault Overrun";
    std::ostringstream out;
    // Against a hidden computer side neither strengths nor modifiers are shown; the organization
    // penalty is, since it depends on the player's own units.
    if (IsSideHiddenAi(GetHexSide(m_defendingHex.GetX(), m_defendingHex.GetY()))) {
        out << "Unknown assault odds (Fog Of War)";
        if (m_attack.m_combinedOrganization)
            out << "\nCombined Organization Penalty applies";
        return CStr(out);
    }
    // The strengths are shown before modifiers, which follow on their own lines; if either one is
    // not 0, both are written.
    out << "Attacking at " << GetAttackStrength() << " to " << GetDefenceStrength();
    int modifier = GetAttackModifier();
    if (m_attack.m_combinedOrganization) {
        out << "\nCombined Organization Penalty applies";
        modifier -= 20;
    }
    if (modifier != 0 || m_defenders.m_modifier != 0)
        out << "\nAttack modifier of " << modifier << "\nDefend modiifer of " << m_defenders.m_modifier;
    if (m_attack.m_combinedArmsVehicles != 0)
        out << "\nCombined Arms Penalty for " << m_attack.m_combinedArmsVehicles << ' '
            << GetStrengthNounLower(TARGET_VEHICLES, m_attack.m_combinedArmsVehicles);
    return CStr(out);
}
