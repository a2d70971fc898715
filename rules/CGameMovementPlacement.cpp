// Placement of arrived reinforcement groups: strikes, drift, landing losses
// and arrival costs.
#include "CGameMovement.h"

#include "CObUnit.h"
#include "CRandom.h"
#include "HexGeometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const char* const kEnemyInArrivalHex = "Cannot place unit with enemy units";
const char* const kArrivalOverstacked = "Placement exceeds maximum stack limitation";
const char* const kArrivalHexOffMap = "Arrival hex is not on the map";

constexpr double kLandingLossFactor = 0.2;
constexpr double kRoughLandingLossFactor = 0.6;
constexpr double kDriftLossFactor = 0.1;       // per hex drifted
constexpr double kMinefieldLossFactor = 0.02;  // per minefield level
// Applies to paratroops and gliders that come down on an enemy hex; helicopters use the lower
// share below. These shares replace the percent-based loss of a normal landing, they are not added
// to it.
constexpr double kBesideEnemyLoss = 0.8;       // share of the strength
constexpr double kBesideEnemyHeliLoss = 0.4;

// Ground that disrupts a landing and makes it dearer; gliders come down
// badly on more kinds.
bool IsRoughLanding(int terrain, bool glider)
{
    // Marsh and swamp count for any landing, the second group for gliders alone. A helicopter can
    // thus be disrupted in marsh although its base loss stays zero.
    switch (terrain) {
    case KIND_MARSH:
    case KIND_SWAMP:
        return true;
    case KIND_ORCHARD:
    case KIND_FOREST:
    case KIND_JUNGLE:
    case KIND_ROUGH:
    case KIND_BOCAGE:
    case KIND_VILLAGE:
    case KIND_TOWN:
    case KIND_CITY:
    case KIND_INDUSTRIAL:
        return glider;
    default:
        return false;
    }
}

// A share of the strength as a whole loss: the fraction becomes one more with
// a chance equal to it.
int RollShareOfStrength(int strength, double share)
{
    // Strength 7 with a share of 0.8 gives 5.6: 5 are lost for certain and a sixth with chance
    // 0.6. Rounding by chance keeps the average exact, so small units are neither spared nor
    // overcharged over many landings.
    const double loss = strength * share;
    const int whole = static_cast<int>(std::floor(loss));
    return whole + (Random() < loss - whole ? 1 : 0);
}

} // namespace

CStr CGameMovement::PlaceReinforcements(CReinforcementGroup& group, int* positions, int& count, CHexPair& hex,
                                        CHexList& changed)
{
    return RuleResult(TryPlaceReinforcements(group, positions, count, hex, changed));
}

bool CGameMovement::TryPlaceReinforcements(CReinforcementGroup& group, int* positions, int& count, CHexPair& hex,
                                           CHexList& changed)
{
    // Set before the first refusal, so a caller that gets a refusal finds no positions and the
    // undrifted arrival hex.
    count = 0;
    hex = CHexPair(group.m_x, group.m_y);
    if (!m_map.IsOnMap(group.m_x, group.m_y))
        return RefuseRule(kArrivalHexOffMap);
    // The strike must come before the holder is read below. It deletes enemies in the arrival hex,
    // so a group with a strike can enter a hex that would otherwise be refused.
    if (group.m_strikeRadius > 0)
        StrikeArrivalArea(group, changed);
    const int side = m_turnRecord.m_side;
    const int holder = GetHexSide(group.m_x, group.m_y);
    const unsigned int arrival = group.m_arrivalFlags;
    // A negative holder means that neither side holds the hex. Paratroops and gliders pass even
    // when the enemy holds it, because LandBesideEnemy later moves them to a neighbouring hex at a
    // heavy loss.
    if (holder >= 0 && holder != side && !(arrival & (ARRIVAL_PARA | ARRIVAL_GLIDER)))
        return RefuseRule(kEnemyInArrivalHex);
    if (arrival & ARRIVAL_AMPHIB) {
        // The units already in the hex and the whole arriving group are counted together, and the
        // limit is twice the usual one. With a maximum of 1200, a hex holding 1000 accepts up to
        // 1400 more.
        int stacking = GetHexStacking(group.m_x, group.m_y, true);
        for (const CPlacedUnit& unit : group.m_units)
            stacking += GetStackingStrength(unit);
        if (stacking > 2 * m_parameters.m_maximumStacking)
            return RefuseRule(kArrivalOverstacked);
    }
    LandReinforcementUnits(group, positions, count, hex, changed);
    return true;
}

void CGameMovement::StrikeArrivalArea(const CReinforcementGroup& group, CHexList& changed)
{
    const int x = group.m_x;
    const int y = group.m_y;
    const int enemy = OtherSide(m_turnRecord.m_side);
    if (GetHexSide(x, y) == enemy) {
        // Positions in a stack count from 1, so a stack of three is passed to DeleteUnits as 1, 2,
        // 3.
        std::vector<int> all(GetStackAt(x, y).GetCount());
        for (int i = 0; i < static_cast<int>(all.size()); ++i)
            all[i] = i + 1;
        DeleteUnits(x, y, all.data(), static_cast<int>(all.size()));
        changed.Append(CHexPair(x, y));
    }
    int x0, x1, y0, y1;
    // The box is clipped to the map but is wider than the strike, so the distance test inside the
    // loops decides which hexes are hit.
    m_map.GetClippedBox(x, y, group.m_strikeRadius, x0, x1, y0, y1);
    for (int hx = x0; hx <= x1; ++hx) {
        for (int hy = y0; hy <= y1; ++hy) {
            // The comparison is strict: a radius of 3 reaches hexes at distance 0 to 2, and a
            // radius of 1 covers just the arrival hex.
            if (HexDistance(x, y, hx, hy) >= group.m_strikeRadius || GetHexSide(hx, hy) != enemy)
                continue;
            for (CPlacedUnit& unit : GetStackAt(hx, hy)) {
                // A unit is either broken or disrupted after the strike, not both; the worse state
                // replaces the milder one.
                unit.SetStatus(BROKEN);
                unit.ClearStatus(DISRUPTED);
            }
            changed.Append(CHexPair(hx, hy));
        }
    }
}

CHexPair CGameMovement::DriftLandingHex(const CReinforcementGroup& group, int& drift) const
{
    int x = group.m_x;
    int y = group.m_y;
    for (int step = 0; step < group.m_scatterTries; ++step) {
        // Seven outcomes for six directions: 0 to 5 move the group one hex, 6 leaves it where it
        // is for this try. A step that would leave the map is also lost, so the landing hex stays
        // on the map.
        const int roll = static_cast<int>(std::floor(7 * Random()));
        int nx, ny;
        if (roll < 6 && m_map.GetNeighbour(DirectionFromIndex(roll), x, y, nx, ny)) {
            x = nx;
            y = ny;
        }
    }
    // Drift is the straight distance from the planned hex, not the number of steps. A group that
    // moves out and back again has a drift of 0 and pays no drift loss.
    drift = HexDistance(group.m_x, group.m_y, x, y);
    return CHexPair(x, y);
}

void CGameMovement::LandReinforcementUnits(CReinforcementGroup& group, int* positions, int& count, CHexPair& hex,
                                           CHexList& changed)
{
    const unsigned int arrival = group.m_arrivalFlags;
    int drift = 0;
    // Drift is rolled once per call, before the loop, so units landed by the same call share one
    // landing hex and one drift.
    hex = DriftLandingHex(group, drift);
    count = 0;
    std::vector<CHexPair> hexes; // where units were placed, the landing hex first
    bool allBroken = true;
    bool allFlying = true;
    while (CStackNode* node = group.m_units.GetHead()) {
        // The unit is copied before its node leaves the group, so nothing below reads the removed
        // node. From here on the copy ends up either in a hex or in the list of eliminated units.
        CPlacedUnit unit = node->value;
        group.m_units.Remove(node);
        // Reset for each unit, because ApplyLandingLosses may move x and y to a neighbour when the
        // landing hex is enemy held. Units of one group can therefore end up in different hexes.
        int x = hex.GetX();
        int y = hex.GetY();
        // Groups without an airborne flag skip the loss step, and x and y then stay at the landing
        // hex.
        const bool survives = !(arrival & (ARRIVAL_PARA | ARRIVAL_GLIDER | ARRIVAL_HELI))
            || ApplyLandingLosses(unit, arrival, drift, x, y);
        if (survives) {
            ChargeArrival(unit, arrival, x, y);
            allBroken = allBroken && unit.HasStatus(BROKEN);
            allFlying = allFlying && unit.IsFlyingHelicopter();
            AddUnitToHex(unit, x, y);
            const CHexPair placed(x, y);
            // The count read just after the add is the new unit's position, which relies on
            // AddUnitToHex putting it last in the stack. Units pushed into a neighbour get no
            // position, as positions refer to hex alone. The array needs room for MAX_SELECTION
            // entries.
            if (placed == hex && count < MAX_SELECTION)
                positions[count++] = GetStackAt(x, y).GetCount();
            if (std::find(hexes.begin(), hexes.end(), placed) == hexes.end())
                hexes.push_back(placed);
        } else {
            m_eliminatedUnits.Append(unit);
        }
        // A scattering group lands one unit per call. The rest stay in the group, and the next
        // call rolls a new drift for the next unit.
        if (group.m_scatterTries > 0)
            break;
    }
    for (const CHexPair& placed : hexes) {
        const int x = placed.GetX();
        const int y = placed.GetY();
        UpdateObjectiveControl(x, y);
        // Both flags cover the survivors of the whole call, not those of one hex: a single
        // unbroken unit is enough for marking around each hex used. If nobody survived, hexes is
        // empty and this loop does not run.
        if (!allBroken)
            MarkAdjacentEnemyHexes(x, y, m_turnRecord.m_side);
        if (TestHexFlags(x, y, HEX_MINES_OR_OBSTACLES) && !allFlying)
            SetHexFlags(x, y, HEX_MINES_KNOWN);
        // The landing hex goes back through the hex parameter, so changed receives just the hexes
        // beside it.
        if (!(placed == hex))
            changed.Append(placed);
    }
}

bool CGameMovement::ApplyLandingLosses(CPlacedUnit& unit, unsigned int arrival, int drift, int& x, int& y)
{
    const int enemy = OtherSide(unit.GetSide());
    // Must come before the terrain test and the loss roll: a unit over an enemy hex is moved away
    // and takes the flat share, with no fatigue, drift or mine loss on top.
    if (GetHexSide(x, y) == enemy)
        return LandBesideEnemy(unit, arrival, x, y);
    const int terrain = GetTerrain(x, y);
    if (terrain == KIND_WATER || terrain == KIND_IMPASSIBLE || TestHexFlags(x, y, HEX_IMPASSABLE)) {
        ApplyLosses(unit, unit.m_strength);
        return false;
    }
    const bool rough = IsRoughLanding(terrain, (arrival & ARRIVAL_GLIDER) != 0);
    // Helicopters start from zero but still pay for drift and mines. A glider in forest that
    // drifted 2 hexes into a level 1 minefield has 0.6 + 0.2 + 0.02 = 0.82.
    double factor = arrival & ARRIVAL_HELI ? 0.0 : rough ? kRoughLandingLossFactor : kLandingLossFactor;
    factor += kDriftLossFactor * drift;
    const int minefield = TestHexFlags(x, y, HEX_MINES_3) ? 3 : TestHexFlags(x, y, HEX_MINES_2) ? 2
        : TestHexFlags(x, y, HEX_MINES_1) ? 1 : 0;
    factor += kMinefieldLossFactor * minefield;
    const int side = unit.GetSide();
    // The test guards the two-entry table; a unit of no side lands with a percentage of 0 and so
    // without loss.
    const int percent = side == 0 || side == 1 ? m_parameters.m_landingLoss[side] : 0;
    // With 50 percent, factor 0.7, strength 100 and a roll of 0.5 the product is 17.5, so 17 are
    // lost. The cap keeps the loss within the strength when the factors add up to more than the
    // whole.
    const int loss = std::min(unit.m_strength,
                              static_cast<int>(std::floor(Random() * percent * factor * 0.01 * unit.m_strength)));
    AddFatigue(unit, RollFatigueGain(unit, loss));
    // ApplyLosses returning true is taken to mean that the unit is gone; the caller then puts it
    // in the eliminated list.
    if (loss > 0 && ApplyLosses(unit, loss))
        return false;
    if (rough || (arrival & ARRIVAL_PARA))
        unit.SetStatus(DISRUPTED);
    unit.SetStatus(ACTED);
    return true;
}

bool CGameMovement::LandBesideEnemy(CPlacedUnit& unit, unsigned int arrival, int& x, int& y)
{
    const int enemy = OtherSide(unit.GetSide());
    CRandomChooser chooser;
    bool found = false;
    int bx = x;
    int by = y;
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        int nx, ny;
        // Offer comes last so that just neighbours on the map and not enemy held take part in the
        // draw. The latest accepted offer wins.
        if (m_map.GetNeighbour(d, x, y, nx, ny) && GetHexSide(nx, ny) != enemy && chooser.Offer()) {
            found = true;
            bx = nx;
            by = ny;
        }
    }
    // Surrounded by enemies or the map edge, the unit loses its whole strength and x and y keep
    // their old values.
    if (!found) {
        ApplyLosses(unit, unit.m_strength);
        return false;
    }
    x = bx;
    y = by;
    const double share = arrival & ARRIVAL_HELI ? kBesideEnemyHeliLoss : kBesideEnemyLoss;
    const int loss = std::min(unit.m_strength, RollShareOfStrength(unit.m_strength, share));
    return loss == 0 || !ApplyLosses(unit, loss);
}

void CGameMovement::ChargeArrival(CPlacedUnit& unit, unsigned int arrival, int x, int y)
{
    // One charge at most, chosen in this order: a group flagged both amphibious and para pays the
    // single amphibious cost. Helicopter and plain arrivals pay nothing here.
    if (arrival & ARRIVAL_AMPHIB)
        unit.AddMovementPointsUsed(GetActionCost(unit));
    else if (arrival & ARRIVAL_PARA)
        unit.AddMovementPointsUsed(2 * GetActionCost(unit));
    else if (arrival & ARRIVAL_GLIDER)
        unit.AddMovementPointsUsed(GetActionCost(unit));
    unit.SetStatus(ACTED);
    if (unit.m_unit && unit.m_unit->HasAbility(ABILITY_MINE_CLEARING) && TestHexFlags(x, y, HEX_MINES_OR_OBSTACLES))
        unit.SetStatus(CLEARING);
    unit.ClearStatus(LAYING_MINES);
    MarkArtillerySettingUp(unit);
}

void CGameMovement::MarkArtillerySettingUp(CPlacedUnit& unit) const
{
    const int side = unit.GetSide();
    // The side test has to precede the table lookup. A set-up value of exactly 100 means that
    // artillery of that side does not enter the set-up state on arrival.
    if (HasOptionalRule(RULE_ARTILLERY_SET_UP) && IsArtilleryUnit(unit)
        && unit.m_unit->m_movementClass != MOVEMENT_NAVAL && (side == 0 || side == 1)
        && m_parameters.m_artillerySetUp[side] != 100)
        unit.SetStatus(SETTING_UP);
}
