// Chemicals and artillery mines fired at a hex, the retreat of a target
// after fire, and engineers damaging bridges and anti-tank ditches.
#include "CGameFire.h"

#include "CObUnit.h"
#include "CRandom.h"

#include <algorithm>

namespace {

const char* const kChemicalsFired = "*** Chemicals fired into target hex ***\n";
const char* const kMinesFired = "*** Mines fired into target hex ***\n";
const char* const kNoEffect = "      Fire had no effect\n";
const char* const kRetreated = "      *** Target unit retreated ***\n";
const char* const kNoEngineers = "No engineers have been selected for damage";
const char* const kDamageOtherSide = "Cannot attempt damage with units from other side";
const char* const kDamageOutsideMovement = "Bridge damage only possible in Movement Phase";
const char* const kNoValidEngineers = "No valid engineer units have been selected for damage";
const char* const kDeceived = "*** Bridge damage fails because of Deception Unit ***";

// Guards the arrays indexed by side, since the side of a hex may be neither 0 nor 1.
bool IsSide(int side)
{
    return side == 0 || side == 1;
}

// The chemical attack's factor by quality: the worse troops suffer more.
int ChemicalQualityFactor(int quality)
{
    switch (quality) {
    case QUALITY_F:
    case QUALITY_E:
        return 3;
    case QUALITY_D:
    case QUALITY_C:
        return 2;
    default:
        return 1; // X, B and A
    }
}

bool IsValidEngineer(const CPlacedUnit& unit)
{
    // Requiring unused movement limits the work to units that have done nothing yet, and it also
    // stops a repeat, because AttemptBridgeDamage uses up the whole allowance.
    return unit.m_unit && unit.m_unit->m_type == ENG && !unit.m_unit->IsBridgeLayer() && unit.m_movementUsed == 0
        && !unit.HasStatus(TRAVEL_MODE | RAIL_MODE | DISRUPTED | BROKEN | DIGGING_IN | CLEARING);
}

} // namespace

CStr CGameFire::FireSpecialAmmunition(const CStr& text, int x1, int y1, int x2, int y2, const int* positions,
                                      int count, int kind)
{
    // The side is read from the firing hex and decides whose ammunition is spent. One able unit in
    // the selection is enough for the whole shot; the others add nothing to it.
    const int side = GetHexSide(x1, y1);
    const EAbility ability = kind == FIRE_CHEMICAL ? ABILITY_CHEMICAL : ABILITY_INDIRECT_FIRE;
    CStackNodes nodes;
    GetSelectedNodes(x1, y1, positions, count, nodes);
    bool able = false;
    for (const CStackNode* node : nodes)
        able = able || (node->value.m_unit && node->value.m_unit->HasAbility(ability));
    CStr report = text;
    if (able && kind == FIRE_CHEMICAL) {
        report += kChemicalsFired;
        SetHexFlags(x2, y2, HEX_CHEMICALS);
        if (IsSide(side)) {
            // Each shot costs the firing side one round. A negative count for the opponent is
            // turned positive here, so -4 becomes 4: the first chemical shot by one side releases
            // the stock of the other. Later shots find it positive or zero and leave it alone.
            --m_chemicalAmmo[side];
            int& opponent = m_chemicalAmmo[OtherSide(side)];
            if (opponent < 0)
                opponent = -opponent;
        }
        UpdateHexSpotting(x2, y2);
        // An attack may take its unit off the map: the next is taken first.
        for (CStackNode* node = GetStackAt(x2, y2).GetHead(); node;) {
            CStackNode* next = node->next;
            report += ChemicalAttackUnit(node->value, x2, y2);
            node = next;
        }
    } else if (able && kind == FIRE_MINES) {
        // A hex that already has MINES_2 or MINES_3 keeps that level; the fired mines do not add
        // to it or lower it to MINES_1.
        if (!TestHexFlags(x2, y2, HEX_MINES_2 | HEX_MINES_3))
            SetHexFlags(x2, y2, HEX_MINES_1);
        // The known flag is dropped first and set again below only if some unit other than a
        // flying helicopter stands in the hex to find the mines.
        ClearHexFlags(x2, y2, HEX_OBSTACLES | HEX_MINES_KNOWN);
        if (IsSide(side))
            --m_artilleryMineAmmo[side];
        UpdateHexSpotting(x2, y2);
        if (!GetStackAt(x2, y2).IsEmpty() && !AreAllFlyingHelicopters(x2, y2))
            SetHexFlags(x2, y2, HEX_MINES_KNOWN);
        report += kMinesFired;
    }
    // The no-effect line appears only when nothing was fired and the caller passed an empty text;
    // otherwise the caller's text comes back, extended or unchanged.
    return report.IsEmpty() ? CStr(kNoEffect) : report;
}

CStr CGameFire::ChemicalAttackUnit(CPlacedUnit& unit, int x, int y)
{
    CStr text = GetDualViewUnitText(unit, x, y) + "\n";
    const int quality = unit.m_unit ? unit.m_unit->m_quality : QUALITY_C;
    // Multiplying before the division by ten keeps precision. For 100 men of quality C the value
    // is 100 * 2 * 2 / 10 = 40, and for quality F it is 60. Two men of quality A give 4 / 10 = 0,
    // which is raised to 1 so that the attack still gets a roll. Targets other than men keep the
    // undivided value, as CountLosses divides their losses later.
    int value = unit.m_strength * 2 * ChemicalQualityFactor(quality);
    if (unit.GetTargetClass() == TARGET_MEN)
        value /= 10;
    if (value == 0)
        value = 1;
    // The modifier is 0, so terrain, trenches and bunkers of the hex give no protection from
    // chemicals.
    const int loss = RollFireLosses(value, 0, unit.GetSide());
    // Fatigue and morale work from the raw loss. Only the strength loss goes through CountLosses,
    // which turns it into tens for targets that are not men; using that smaller number here would
    // weaken both effects.
    const int fatigue = RollFatigueGain(unit, loss);
    const int losses = CountLosses(unit, loss);
    const bool moraleFailed = NeedsMoraleCheck(unit, loss) && !MoraleCheck(unit);
    return text + ApplyFireResultAndRetreat(losses, moraleFailed, fatigue, unit, x, y);
}

CStr CGameFire::ApplyFireResultAndRetreat(int losses, bool moraleFailed, int fatigue, CPlacedUnit& target, int x,
                                          int y)
{
    // ApplyFireResult must come first: it lowers the strength that decides between retreat and
    // removal, and it may set the BROKEN state that RetreatAfterFire looks for.
    CStr text = ApplyFireResult(losses, moraleFailed, fatigue, target);
    if (target.m_strength > 0)
        return text + RetreatAfterFire(target, x, y);
    // From here on the target may no longer exist, so only the coordinates and the finished text
    // are used.
    EliminateUnit(x, y, FindStackNode(x, y, target));
    if (m_turnRecord.m_phase == PHASE_OFFENSIVE_FIRE)
        SetHexFlags(x, y, HEX_VACATED_BY_FIRE);
    return text;
}

CStr CGameFire::RetreatAfterFire(CPlacedUnit& unit, int x, int y)
{
    CHexPair hex;
    // The tests run from left to right, so morale is rolled only for a broken unit and a hex is
    // sought only after that roll fails under an enemy zone of control. FindRetreatHex fills hex,
    // which makes it the last condition.
    if (!unit.HasStatus(BROKEN) || MoraleCheck(unit) || !IsInEnemyZoc(x, y, unit.GetSide())
        || !FindRetreatHex(unit, x, y, hex))
        return "";
    // MoveUnits takes positions counted from 1. The unit is found by its address, so the caller
    // must pass the object held in the stack; with a copy the count would run past the last unit.
    int position = 1;
    for (CStackNode* node = GetStackAt(x, y).GetHead(); node && &node->value != &unit; node = node->next)
        ++position;
    MoveUnits(x, y, hex.GetX(), hex.GetY(), &position, 1);
    UpdateHexSpotting(hex.GetX(), hex.GetY());
    if (m_turnRecord.m_phase == PHASE_OFFENSIVE_FIRE)
        SetHexFlags(x, y, HEX_VACATED_BY_FIRE);
    return kRetreated;
}

bool CGameFire::FindRetreatHex(const CPlacedUnit& unit, int x, int y, CHexPair& hex) const
{
    // A unit without speed cannot retreat, and one that can use a pillbox or bunker in its hex
    // stays there.
    if (!unit.m_unit || unit.m_unit->m_speed == 0)
        return false;
    if (CanUseFortifications(unit) && TestHexFlags(x, y, HEX_PILLBOX | HEX_BUNKER))
        return false;
    // A hex with better cover is preferred; one with equal cover is accepted only if there is
    // none. No retreat leads to worse cover.
    return ChooseRetreatHex(unit, x, y, hex, true) || ChooseRetreatHex(unit, x, y, hex, false);
}

bool CGameFire::ChooseRetreatHex(const CPlacedUnit& unit, int x, int y, CHexPair& hex, bool strict) const
{
    const int side = unit.GetSide();
    // A lower modifier means better cover. With -20 here and neighbours of -30 and -20, the strict
    // pass accepts only the -30 hex, and the second pass would accept either.
    const int cover = m_parameters.m_terrainCombatModifier[GetTerrain(x, y)];
    CRandomChooser chooser;
    bool found = false;
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        int nx = 0;
        int ny = 0;
        // GetNeighbour has to be first, as it supplies the coordinates for the other tests. A
        // retreat avoids enemy zones of control, enemy hexes and mines, and a move cost of 0 means
        // the way is closed.
        if (!m_map.GetNeighbour(d, x, y, nx, ny) || IsInEnemyZoc(nx, ny, side)
            || (GetHexSide(nx, ny) == OtherSide(side) && IsSide(side))
            || TestHexFlags(nx, ny, HEX_MINES_1 | HEX_MINES_2 | HEX_MINES_3)
            || GetMoveCost(unit, x, y, nx, ny, 1, GetStackingStrength(unit)) == 0)
            continue;
        const int modifier = m_parameters.m_terrainCombatModifier[GetTerrain(nx, ny)];
        // The chooser is asked only about hexes that qualify, so the others have no part in the
        // draw. The last hex it accepts is the one kept.
        if ((strict ? modifier < cover : modifier <= cover) && chooser.Offer()) {
            hex = CHexPair(nx, ny);
            found = true;
        }
    }
    return found;
}

CStr CGameFire::DamageBridge(int x, int y, const int* positions, int count, int direction, bool& deceived)
{
    deceived = false;
    CStackNodes nodes;
    GetSelectedNodes(x, y, positions, count, nodes);
    if (nodes.empty())
        return kNoEngineers;
    if (GetHexSide(x, y) == OtherSide(m_turnRecord.m_side))
        return kDamageOtherSide;
    if (IsPhased() && m_turnRecord.m_phase != PHASE_MOVEMENT)
        return kDamageOutsideMovement;
    // An empty text means the attempt was made, not that the bridge was damaged. On refusal
    // AttemptBridgeDamage has left its reason in m_message.
    return AttemptBridgeDamage(x, y, positions, count, direction, deceived) ? CStr("") : m_message;
}

bool CGameFire::AttemptBridgeDamage(int x, int y, const int* positions, int count, int direction, bool& deceived)
{
    deceived = false;
    CStackNodes nodes;
    GetSelectedNodes(x, y, positions, count, nodes);
    CPlacedUnit* engineer = nullptr;
    // Only the first valid engineer in the selection does the work and pays for it; further
    // engineers do not raise the odds.
    for (CStackNode* node : nodes) {
        if (IsValidEngineer(node->value)) {
            engineer = &node->value;
            break;
        }
    }
    if (!engineer) {
        m_message = kNoValidEngineers;
        return false;
    }
    // Paid before the deception test and the roll, so a failed attempt costs the full allowance
    // too.
    engineer->m_movementUsed = GetMovementAllowance(*engineer);
    const int enemy = OtherSide(engineer->GetSide());
    // The side test protects the array index. The parameter is a percentage: 30 makes the attempt
    // fail when the draw is below 0.3.
    if (IsSide(enemy) && IsDeceptionUnitInRange(x, y, enemy)
        && Random() < m_parameters.m_deceptionDamage[enemy] * 0.01) {
        m_message = kDeceived;
        deceived = true;
        return false;
    }
    int attack = engineer->m_unit->m_assault * engineer->m_strength;
    if (engineer->HasStatus(DISRUPTED))
        attack /= 2;
    // A stronger bridge divides the attack: assault 10 with strength 100 against bridge strength
    // 50 rolls with 1000 / 50 = 20.
    const int loss = m_parameters.RollDefenderLoss(attack / std::max(1, GetBridgeStrength(x, y, direction)), 0, enemy,
                                                   m_advantage);
    // Any counted ten damages the bridge: a loss of 3 does so in about 30% of cases, 10 or more
    // for certain, and 0 never.
    const bool damaged = CountTens(loss) != 0;
    int nx = 0;
    int ny = 0;
    if (!m_map.GetNeighbour(direction, x, y, nx, ny))
        return true;
    // Where a road crosses a water hex the bridge is the hex itself, so damage also eliminates the
    // units on it. The wiring is used up even when the damage fails. Any other bridge belongs to
    // the hexside.
    if (m_map.IsWaterHexWithRoadAcross(nx, ny)) {
        ClearHexFlags(nx, ny, HEX_BRIDGE_WIRED);
        if (damaged) {
            SetHexFlags(nx, ny, HEX_BRIDGE_DAMAGED);
            EliminateHexUnits(nx, ny);
        }
    } else if (damaged) {
        SetDamagedHexsides(x, y, direction);
    }
    return true;
}

int CGameFire::GetBridgeStrength(int x, int y, int direction) const
{
    int nx = 0;
    int ny = 0;
    // Strength 1 stands for no bridge to resist, which leaves the attack undivided.
    if (!m_map.GetNeighbour(direction, x, y, nx, ny))
        return 1;
    if (m_map.IsWaterHexWithRoadAcross(nx, ny))
        return m_parameters.m_heavyBridgeStrength;
    if (!HasIntactBridge(x, y, nx, ny))
        return 1;
    // Tested from heavy to light, so the strongest layer counts if a hexside carries several.
    if (HasHexsideLayer(x, y, nx, ny, HEXSIDE_HVY_BRIDGE))
        return m_parameters.m_heavyBridgeStrength;
    if (HasHexsideLayer(x, y, nx, ny, HEXSIDE_MED_BRIDGE))
        return m_parameters.m_mediumBridgeStrength;
    if (HasHexsideLayer(x, y, nx, ny, HEXSIDE_LT_BRIDGE))
        return m_parameters.m_lightBridgeStrength;
    return 1;
}
