// Order movement of the computer: the approach marches pass by pass, and
// the stage moves over the order's rectangle.

#include "CGameAIMove.h"

#include "CObNode.h"
#include "CObOrganization.h"
#include "CObUnit.h"
#include "CRandom.h"
#include "GameFlags.h"
#include "HexGeometry.h"
#include "RecordText.h"

#include <cmath>

namespace {

constexpr int kLastPass = 4;
// Passes 0 to 4 are worked through; reaching 5 ends the approach.
constexpr int kPassesUsedUp = 5;
constexpr int kAxisNearness = 5;

} // namespace

// The null checks come first, so loops over a stack can use this test before they touch
// unit.m_unit.
bool CGameAIMove::IsOrderUnit(const CPlacedUnit& unit) const
{
    return m_currentOrder && unit.m_unit && CurrentOrder().m_organization->IsCommandAncestorOf(unit.m_unit);
}

// A type belongs to exactly one pass, which sets the order of march: REC first, then INF, ARM, PAR
// and COM, then the types not named here, with ART and HART last.
bool CGameAIMove::IsUnitOfPass(const CPlacedUnit& unit, int pass)
{
    switch (unit.m_unit->m_type) {
    case REC: return pass == 0;
    case INF:
    case ARM:
    case PAR:
    case COM: return pass == 1;
    case ART: return pass == 3;
    case HART: return pass == 4;
    default: return pass == 2;
    }
}

// Indirect-fire units measure by their own m_softRange, others by the shared parameter. A broken
// unit does not count as near at any distance.
bool CGameAIMove::IsNearEnemy(const CPlacedUnit& unit, int x, int y) const
{
    if (unit.HasStatus(BROKEN))
        return false;
    const CObUnit& record = *unit.m_unit;
    const int engagement =
        record.HasAbility(ABILITY_INDIRECT_FIRE) ? record.m_softRange : m_aiParameters.m_nearEnemyDistance;
    return GetEnemyDistance(x, y) <= engagement;
}

// Measures the offset to the axis line once along y and once along x and takes the smaller. For an
// axis from (10,10) to (20,15) the line is at y 12 for x 14, so hex (14,16) is 4 off and near,
// while (14,18) is 6 off and is not. The line is not cut at the axis ends, so hexes on its
// extension count too.
bool CGameAIMove::IsNearAxis(int x, int y) const
{
    const CAIOrder& order = CurrentOrder();
    const int sx = order.m_axisStart.GetX(), sy = order.m_axisStart.GetY();
    const int ex = order.m_axisEnd.GetX(), ey = order.m_axisEnd.GetY();
    double nearest = m_map.GetWidth() + m_map.GetHeight();
    if (ex != sx) {
        const double lineY = sy + static_cast<double>(ey - sy) * (x - sx) / (ex - sx);
        nearest = std::min(nearest, std::fabs(std::trunc(y - lineY)));
    }
    if (ey != sy) {
        const double lineX = sx + static_cast<double>(ex - sx) * (y - sy) / (ey - sy);
        nearest = std::min(nearest, std::fabs(std::trunc(x - lineX)));
    }
    return nearest < kAxisNearness;
}

// Shares its exclusions with IsStageCandidate and differs in the place test: here the unit must be
// away from both enemy and axis, there near one of them. A unit is thus never a candidate for both
// at once.
bool CGameAIMove::IsApproachCandidate(const CPlacedUnit& unit, int x, int y) const
{
    return unit.m_unit->m_movementClass != MOVEMENT_RAIL && !unit.HasStatus(BROKEN | RAIL_MODE | FIXED)
        && !(unit.m_marks & (MARK_AI_2 | MARK_AI_4)) && !IsNearEnemy(unit, x, y) && !IsNearAxis(x, y)
        && IsUnitOfPass(unit, m_pass);
}

bool CGameAIMove::IsStageCandidate(const CPlacedUnit& unit, int x, int y) const
{
    return unit.m_unit->m_movementClass != MOVEMENT_RAIL && !unit.HasStatus(BROKEN | RAIL_MODE | FIXED)
        && !(unit.m_marks & (MARK_AI_2 | MARK_AI_4)) && (IsNearEnemy(unit, x, y) || IsNearAxis(x, y));
}

// Picks the first fitting unit of the hex nearest to m_approachTarget, with position counted from
// 1. Ties go to the hex scanned first, by lower x and then lower y. When nothing fits, hex and
// position stay as they were.
bool CGameAIMove::FindApproachUnit(CHexPair& hex, int& position) const
{
    const CHexRect& rect = CurrentOrder().m_rect;
    if (rect.IsEmpty())
        return false;
    int best = m_map.GetWidth() + m_map.GetHeight();
    bool found = false;
    for (int x = rect.m_minX; x <= rect.m_maxX; ++x) {
        for (int y = rect.m_minY; y <= rect.m_maxY; ++y) {
            const int distance = HexDistance(x, y, m_approachTarget.GetX(), m_approachTarget.GetY());
            if (distance >= best)
                continue;
            int place = 0;
            for (const CPlacedUnit& unit : GetStackAt(x, y)) {
                ++place;
                if (IsOrderUnit(unit) && IsApproachCandidate(unit, x, y)) {
                    best = distance;
                    hex = CHexPair(x, y);
                    position = place;
                    found = true;
                    break;
                }
            }
        }
    }
    return found;
}

// Offer comes last in the test, so only neighbours that can be entered take part in the draw.
// Without one the objective itself is returned.
CHexPair CGameAIMove::ChooseObjectiveNeighbour(const CPlacedUnit& unit) const
{
    const CHexPair objective = CurrentOrder().m_objective;
    const std::vector<int> classes = {unit.m_unit->m_movementClass};
    CRandomChooser chooser;
    CHexPair chosen = objective;
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        int nx, ny;
        if (m_map.GetNeighbour(d, objective.GetX(), objective.GetY(), nx, ny)
            && IsLineStepAllowed(objective, CHexPair(nx, ny), classes) && chooser.Offer())
            chosen = CHexPair(nx, ny);
    }
    return chosen;
}

// Marches one unit per successful call and keeps m_pass between calls, going to the next pass only
// when FindApproachUnit has nobody left. False means that the passes are used up.
bool CGameAIMove::ApproachStep(CHexList& path, int* selection, int& count)
{
    CAIOrder& order = m_currentOrder->value;
    const CHexPair objective = order.m_objective;
    const int ox = objective.GetX(), oy = objective.GetY();
    while (m_pass < kPassesUsedUp) {
        CHexPair hex;
        int position = 0;
        if (!FindApproachUnit(hex, position)) {
            ++m_pass;
            continue;
        }
        const int x = hex.GetX(), y = hex.GetY();
        const CPlacedUnit& unit = *UnitAt(x, y, position);
        if (order.m_organization->m_echelon >= ECHELON_DIVISION) {
            // The units follow the hex the last one reached, unless already
            // as near the objective.
            if (HexDistance(x, y, ox, oy) <= HexDistance(m_approachTarget.GetX(), m_approachTarget.GetY(), ox, oy))
                m_approachTarget = objective;
        } else {
            m_approachTarget = IsExitHexOfSide(ox, oy, -1) ? objective : FindTargetTowardEnemy(x, y);
        }
        if (m_approachTarget == objective && HasBridgeableHexside(ox, oy) && GetHexSide(ox, oy) == m_turnRecord.m_side)
            m_approachTarget = ChooseObjectiveNeighbour(unit);
        selection[0] = position;
        count = 1;
        if (MarchUnitsToward(x, y, m_approachTarget, selection, count, path)) {
            const CHexPair stop = path.GetTail()->value;
            UpdateOrderFromHex(stop.GetX(), stop.GetY(), order);
            return true;
        }
        // FindApproachUnit passes over a marked unit. Without the mark it could return this one
        // again and again, and the loop would not end.
        UnitAt(x, y, position)->m_marks |= MARK_AI_2;
    }
    return false;
}

// Gives units whose march failed in the approach another chance in the stage. MARK_AI_4 is left
// alone and still excludes its units.
void CGameAIMove::ClearHandledMarks()
{
    const CHexRect& rect = CurrentOrder().m_rect;
    if (rect.IsEmpty())
        return;
    for (int x = rect.m_minX; x <= rect.m_maxX; ++x) {
        for (int y = rect.m_minY; y <= rect.m_maxY; ++y) {
            for (CPlacedUnit& unit : GetStackAt(x, y)) {
                if (IsOrderUnit(unit))
                    unit.m_marks &= ~MARK_AI_2;
            }
        }
    }
}

// Gives the side of the occupied hex nearest to the objective, the objective included, or -1 if
// nothing in the box is occupied. Only a strictly smaller distance replaces the holder, so ties go
// to the hex scanned first.
int CGameAIMove::GetNearestHolder() const
{
    const CHexPair objective = CurrentOrder().m_objective;
    const int ox = objective.GetX(), oy = objective.GetY();
    int x0, x1, y0, y1;
    m_map.GetClippedBox(ox, oy, m_aiParameters.m_searchRadius, x0, x1, y0, y1);
    int best = m_map.GetWidth() + m_map.GetHeight();
    int holder = -1;
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) {
            const int distance = HexDistance(ox, oy, x, y);
            if (distance < best && IsHexOccupied(x, y)) {
                best = distance;
                holder = GetHexSide(x, y);
            }
        }
    }
    return holder;
}

// Returns 1 for attack and 2 for deployment. A positive objective calls for attack while the enemy
// owns it, a negative one while the own side does; with a value of 0 only the nearest holder
// decides.
int CGameAIMove::ChooseStage() const
{
    const int side = m_turnRecord.m_side;
    const CHexPair hex = CurrentOrder().m_objective;
    const CObjective& objective = m_objectives.At(hex.GetX(), hex.GetY());
    const int owner = GetNationalitySide(objective.m_owner);
    const bool attack = (objective.m_value < 0 && owner == side) || (objective.m_value > 0 && owner == OtherSide(side))
        || GetNearestHolder() == OtherSide(side);
    return attack ? 1 : 2;
}

bool CGameAIMove::StageStep(CHexList& path, int* selection, int& count)
{
    // Zero means that no stage is chosen yet, so later calls skip this setup and go on from the
    // scan cursor. The deployment line is built for stage 2 only.
    if (m_stage == 0) {
        ClearHandledMarks();
        m_stage = ChooseStage();
        if (m_stage == 2)
            BuildDeploymentLine();
        ResetScanCursor();
    }
    return m_stage == 1 ? AttackStageStep(path, selection, count) : DeploymentStageStep(path, selection, count);
}

bool CGameAIMove::AttackStageStep(CHexList& path, int* selection, int& count)
{
    return WalkStage(path, selection, count, &CGameAIMove::AttackStageUnit);
}

bool CGameAIMove::DeploymentStageStep(CHexList& path, int* selection, int& count)
{
    return WalkStage(path, selection, count, &CGameAIMove::DeploymentStageUnit);
}

// Offers the order's units to the handler one by one until one acts. The next call starts again at
// position 1 of the same hex, so a handler has to turn down units already dealt with, by their
// marks or their changed state.
bool CGameAIMove::WalkStage(CHexList& path, int* selection, int& count, StageUnitHandler handler)
{
    // The cursor stays on a hex that acted: its other units come next.
    while (m_map.IsOnMap(m_scanCursor.GetX(), m_scanCursor.GetY())) {
        const int x = m_scanCursor.GetX(), y = m_scanCursor.GetY();
        for (int position = 1;; ++position) {
            const CPlacedUnit* unit = UnitAt(x, y, position);
            if (!unit)
                break;
            if (!IsOrderUnit(*unit))
                continue;
            selection[0] = position;
            count = 1;
            if ((this->*handler)(selection, count, x, y, path))
                return true;
        }
        AdvanceScanCursor();
    }
    return false;
}

bool CGameAIMove::WithdrawBrokenUnit(int* selection, int& count, int x, int y, CHexList& path)
{
    // Handled once a pass like any other unit, so that a retreat that keeps
    // failing ends.
    const CPlacedUnit& unit = *UnitAt(x, y, selection[0]);
    return !(unit.m_marks & MARK_AI_2) && Withdraw(selection, count, x, y, m_aiParameters.m_addedDistance, path);
}

// Broken units are taken out first because IsStageCandidate turns them away. Indirect fire is
// tested before the front-line type, so a unit with both goes to ArtilleryTactic.
bool CGameAIMove::AttackStageUnit(int* selection, int& count, int x, int y, CHexList& path)
{
    const CPlacedUnit& unit = *UnitAt(x, y, selection[0]);
    if (unit.HasStatus(BROKEN))
        return WithdrawBrokenUnit(selection, count, x, y, path);
    if (!IsStageCandidate(unit, x, y))
        return false;
    const CObUnit& record = *unit.m_unit;
    if (record.HasAbility(ABILITY_INDIRECT_FIRE))
        return ArtilleryTactic(selection, count, x, y, path);
    if (record.IsFrontLineType())
        return FrontLineTactic(selection, count, x, y, path);
    return SupportTactic(selection, count, x, y, path);
}

// Indirect-fire units have no branch of their own here, unlike in AttackStageUnit: they deploy on
// the line if they are of a front-line type and otherwise count as support.
bool CGameAIMove::DeploymentStageUnit(int* selection, int& count, int x, int y, CHexList& path)
{
    const CPlacedUnit& unit = *UnitAt(x, y, selection[0]);
    if (unit.HasStatus(BROKEN))
        return WithdrawBrokenUnit(selection, count, x, y, path);
    if (!IsStageCandidate(unit, x, y))
        return false;
    if (unit.m_unit->IsFrontLineType())
        return DeployOnLine(selection, count, x, y, path);
    return DeploymentSupportTactic(selection, count, x, y, path);
}
