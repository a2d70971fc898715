/*
 * Chooses one fire for the side to move and carries it out in a second call. ChooseFire scans own
 * hexes; for a unit that the mode allows, ChooseTarget draws a way of aiming, and the target
 * searches filter hexes through IsTargetHex and end in PrepareFire. PrepareFire stores the hexes,
 * stack positions and report in members, which ChooseFire copies out and PerformFire reads.
 * PerformFire therefore belongs after a successful ChooseFire and before the next one, which
 * overwrites those members.
 */
#include "CGameAIFire.h"

#include "CHexMap.h"
#include "CObNode.h"
#include "CObOrganization.h"
#include "CObUnit.h"
#include "CRandom.h"
#include "GameFlags.h"
#include "HexGeometry.h"
#include "RecordText.h"

#include <climits>

CGameAIFire::~CGameAIFire() = default;

CStr CGameAIFire::ChooseFire(CStr& report, CHexPair& firingHex, CHexPair& targetHex, int& firingPosition,
                             bool& flyingHelicopter, int mode)
{
    for (CHexPair cursor = GetMapScanCursor(); m_map.IsOnMap(cursor.GetX(), cursor.GetY());
         AdvanceMapScan(), cursor = GetMapScanCursor()) {
        if (!FindFireInHex(cursor.GetX(), cursor.GetY(), mode))
            continue;
        firingHex = m_firingHex;
        targetHex = m_targetHex;
        firingPosition = m_firingPosition;
        const CPlacedUnit* target = GetStackUnit(m_targetHex.GetX(), m_targetHex.GetY(), m_targetPosition);
        flyingHelicopter = target && target->IsFlyingHelicopter();
        // The member itself serves as a selection of one, so only the chosen unit turns here, not
        // its whole firing group.
        TurnFirersToTarget(&m_firingPosition, 1, m_firingHex.GetX(), m_firingHex.GetY(), m_targetHex.GetX(),
                           m_targetHex.GetY());
        report = m_fireReport;
        return report;
    }
    RestartMapScan();
    report = "";
    return report;
}

bool CGameAIFire::FindFireInHex(int x, int y, int mode)
{
    if (GetHexSide(x, y) != m_turnRecord.m_side)
        return false;
    int position = 0;
    for (const CPlacedUnit& unit : GetStackAt(x, y)) {
        ++position;
        if (MayFireInMode(unit, x, y, mode) && ChooseTarget(unit, position, x, y))
            return true;
    }
    return false;
}

bool CGameAIFire::MayFireInMode(const CPlacedUnit& unit, int x, int y, int mode) const
{
    if (!CanUnitFire(unit, false))
        return false;
    // A mine clearer at work does not fire.
    if (CanClearMinesNow(unit) && TestHexFlags(x, y, HEX_MINES_OR_OBSTACLES))
        return false;
    const bool artillery = unit.m_unit->HasAbility(ABILITY_INDIRECT_FIRE);
    switch (mode) {
    case 0: return artillery && !unit.HasStatus(FIRED);
    // Artillery that has fired, refused in mode 0, can come up again here if CanUnitFire still
    // allows it.
    case 1: return artillery || unit.m_movementUsed == 0;
    default: return true;
    }
}

bool CGameAIFire::ChooseTarget(const CPlacedUnit& unit, int position, int x, int y)
{
    const int range = unit.m_unit->GetMaxRange();
    if (!unit.m_unit->HasAbility(ABILITY_INDIRECT_FIRE)) {
        // Three draws in four go to the nearest target; if that search prepares nothing, the unit
        // gives up for this call and does not try the random one.
        if (Random() < 0.75)
            return ChooseNearestTarget(unit, position, x, y);
        return ChooseRandomTarget(unit, position, x, y, x, y, range, false);
    }
    if (IsInEnemyZoc(x, y, unit.GetSide()) && Random() < 0.8)
        return ChooseNearestTarget(unit, position, x, y);
    // Each search runs only if those before it prepared no fire, so their order is the priority.
    // In an enemy zone about one battery in five gets this far, because of the draw above.
    return (HasOptionalRule(RULE_COUNTERBATTERY) && ChooseRandomTarget(unit, position, x, y, x, y, range, true))
        || ChooseObjectiveSupportTarget(unit, position, x, y)
        || ChooseRandomTarget(unit, position, x, y, x, y, range, false);
}

bool CGameAIFire::IsTargetHex(const CPlacedUnit& unit, int x, int y, int tx, int ty, bool counterbattery) const
{
    if (GetHexSide(tx, ty) != OtherSide(m_turnRecord.m_side))
        return false;
    // Counterbattery asks just for the recon flag, so the hex need not be identified; ordinary
    // fire needs an occupied hex that is.
    if (counterbattery ? !TestHexFlags(tx, ty, HEX_RECON_SPOTTED)
                       : !IsHexOccupied(tx, ty) || GetEnemySpotLevel(tx, ty) != SPOT_IDENTIFIED)
        return false;
    if (!CanUnitFireAtHex(unit, x, y, tx, ty, 0, false))
        return false;
    // Direct-fire units are done here; the tests below, such as passing over a hex of broken
    // units, bind only artillery.
    if (!unit.m_unit->HasAbility(ABILITY_INDIRECT_FIRE))
        return true;
    if (GetEnemySpotLevel(tx, ty) == SPOT_UNSEEN && !TestHexFlags(tx, ty, HEX_RECON_SPOTTED))
        return false;
    if (AreAllUnitsBroken(tx, ty))
        return false;
    // A battery its enemy watches needs to see what it fires at.
    const int enemy = OtherSide(m_turnRecord.m_side);
    // A battery that is not identified or not seen skips the sight test and may fire without a
    // line of sight.
    if (GetEnemySpotLevel(x, y) == SPOT_IDENTIFIED && IsHexSeenBySide(x, y, enemy)
        && !HasLineOfSight(x, y, tx, ty, false)) {
        ResetBlockedHex();
        return false;
    }
    return true;
}

// The search circle lies around (cx, cy), while IsTargetHex judges the shot from the firing hex
// (x, y); the two differ for objective support. One hex is drawn: if PrepareFire fails for it, no
// other is tried.
bool CGameAIFire::ChooseRandomTarget(const CPlacedUnit& unit, int position, int x, int y, int cx, int cy, int radius,
                                     bool counterbattery)
{
    int x0, x1, y0, y1;
    m_map.GetClippedBox(cx, cy, radius, x0, x1, y0, y1);
    CRandomChooser chooser;
    CHexPair chosen;
    for (int tx = x0; tx <= x1; ++tx) {
        for (int ty = y0; ty <= y1; ++ty) {
            // Offer comes last so that only valid targets enter the draw. The box can reach beyond
            // the radius, hence the distance test.
            if (HexDistance(cx, cy, tx, ty) <= radius && IsTargetHex(unit, x, y, tx, ty, counterbattery)
                && chooser.Offer())
                chosen = CHexPair(tx, ty);
        }
    }
    return !chosen.IsNone() && PrepareFire(unit, position, x, y, chosen.GetX(), chosen.GetY());
}

bool CGameAIFire::ChooseNearestTarget(const CPlacedUnit& unit, int position, int x, int y)
{
    const int range = unit.m_unit->GetMaxRange();
    int x0, x1, y0, y1;
    m_map.GetClippedBox(x, y, range, x0, x1, y0, y1);
    CRandomChooser chooser;
    CHexPair chosen;
    int best = INT_MAX;
    for (int tx = x0; tx <= x1; ++tx) {
        for (int ty = y0; ty <= y1; ++ty) {
            const int distance = HexDistance(x, y, tx, ty);
            if (distance > range || distance > best || !IsTargetHex(unit, x, y, tx, ty, false))
                continue;
            if (distance < best) {
                best = distance;
                // A nearer hex starts a new draw; otherwise the offers of farther hexes would
                // count and the nearer one could lose to them. At distances 4, 3, 3 the 4 is
                // replaced and the two 3s share a draw.
                chooser = CRandomChooser();
            }
            if (chooser.Offer())
                chosen = CHexPair(tx, ty);
        }
    }
    return !chosen.IsNone() && PrepareFire(unit, position, x, y, chosen.GetX(), chosen.GetY());
}

bool CGameAIFire::ChooseObjectiveSupportTarget(const CPlacedUnit& unit, int position, int x, int y)
{
    if (!unit.m_unit->HasAbility(ABILITY_INDIRECT_FIRE))
        return false;
    const CObNode* formation = unit.m_unit->m_parent;
    // Echelon values grow toward smaller formations, so the climb stops at a division or, where
    // the chain has none, at the first formation above that level. Running off the top gives null
    // and no support fire.
    while (formation && formation->m_echelon > ECHELON_DIVISION)
        formation = formation->m_parent;
    const int side = unit.GetSide();
    if (!formation || !IsSide(side))
        return false;
    const CAIOrderList::Node* order = FindAIOrder(formation, m_orders[side]);
    if (!order)
        return false;
    // A hold order's objective lies off the map.
    const CHexPair objective = order->value.m_objective;
    if (!m_map.IsOnMap(objective.GetX(), objective.GetY()) || !HasBridgeableHexside(objective.GetX(), objective.GetY()))
        return false;
    return ChooseRandomTarget(unit, position, x, y, objective.GetX(), objective.GetY(), 2, false);
}

int CGameAIFire::PickRandomStackUnit(int x, int y) const
{
    CRandomChooser chooser;
    int chosen = 0;
    const int units = CountUnitsInHex(x, y);
    for (int position = 1; position <= units; ++position) {
        if (chooser.Offer())
            chosen = position;
    }
    return chosen;
}

bool CGameAIFire::PrepareFire(const CPlacedUnit& unit, int position, int x, int y, int tx, int ty)
{
    int target = 0;
    if (GetEnemySpotLevel(tx, ty) == SPOT_DETECTED) {
        target = PickRandomStackUnit(tx, ty);
    } else {
        CPlacedUnit chosen;
        target = ChooseTargetUnit(unit, x, y, tx, ty, chosen);
    }
    const CPlacedUnit* targetUnit = GetStackUnit(tx, ty, target);
    // No member has changed up to here, so a failed attempt leaves the earlier choice whole.
    if (target == 0 || !targetUnit)
        return false;
    m_firingHex = CHexPair(x, y);
    m_targetHex = CHexPair(tx, ty);
    m_firingPosition = position;
    m_targetPosition = target;
    SetLastFire(unit.m_place, x, y, targetUnit->m_place, tx, ty);
    int group[MAX_SELECTION];
    // The group is gathered here for the report only; PerformFire gathers it anew.
    const int count = CollectFiringGroup(x, y, tx, ty, position, group);
    m_fireReport = "Firing unit";
    if (IsAIActionVisible(x, y))
        m_fireReport += CHexMap::FormatHexLocation(x, y);
    m_fireReport += "\n";
    for (int i = 0; i < count; ++i) {
        if (const CPlacedUnit* firer = GetStackUnit(x, y, group[i]))
            m_fireReport += "    " + GetDualViewUnitText(*firer, x, y) + "\n";
    }
    m_fireReport += "Target unit" + CHexMap::FormatHexLocation(tx, ty) + "\n";
    return true;
}

int CGameAIFire::ChooseFireKind(const CPlacedUnit& unit)
{
    const int side = unit.GetSide();
    if (!IsSide(side))
        return 0;
    const int turnsLeft = m_turnRecord.m_lastTurn - m_turnRecord.m_turn;
    // The stock must be at least twice the turns left: 6 qualifies from 3 turns to go, 5 from 2.
    // The test above 0 matters on the last turn, when an empty stock would pass as 0 <= 0.
    const auto lasts = [&](int ammunition) { return ammunition > 0 && turnsLeft <= 0.5 * ammunition; };
    if (lasts(m_chemicalAmmo[side]) && unit.m_unit->HasAbility(ABILITY_CHEMICAL) && Random() < 0.5)
        return 1;
    // When both kinds qualify, chemical gets half of the fires, mines a quarter and ordinary fire
    // the last quarter.
    if (lasts(m_artilleryMineAmmo[side]) && unit.m_unit->HasAbility(ABILITY_INDIRECT_FIRE) && Random() < 0.5)
        return 2;
    return 0;
}

CStr CGameAIFire::PerformFire(CStr& result, CHexPair& firingHex, CHexPair& targetHex)
{
    firingHex = m_firingHex;
    targetHex = m_targetHex;
    const int x = m_firingHex.GetX(), y = m_firingHex.GetY(), tx = m_targetHex.GetX(), ty = m_targetHex.GetY();
    const CPlacedUnit* firer = GetStackUnit(x, y, m_firingPosition);
    if (!firer || m_firingPosition == 0) {
        result = "";
        return result;
    }
    const int kind = ChooseFireKind(*firer);
    int positions[MAX_SELECTION] = {m_firingPosition};
    const int count = kind == 0 ? CollectFiringGroup(x, y, tx, ty, m_firingPosition, positions) : 1;
    result = FireAtHex(x, y, tx, ty, positions, count, m_targetPosition, kind);
    return result;
}
