/*
 * Drives the computer's movement phase one action at a time. StartOrderCycle points m_currentOrder
 * at the first order of the side to move; each MoveStep call tries reinforcements, engineers and
 * deception, then the current order, and passes to the next order only when this one finds nothing
 * to do. Pass, stage and scan cursor therefore live on between calls as members. The current
 * order, engineer action and last placed group are pointers into lists, so code that empties or
 * changes those lists must reset them. Other methods check reactions, build status texts and turn
 * 1-based stack positions into units.
 */
#include "CGameAIMove.h"

#include "CHexMap.h"
#include "CObUnit.h"
#include "GameFlags.h"
#include "RecordText.h"

CGameAIMove::CGameAIMove()
{
    ResetStepState();
}

CGameAIMove::~CGameAIMove() = default;

bool CGameAIMove::LoadData()
{
    ForgetCurrentOrder();
    // Groups are compared by node address, so an old pointer could match a new group that got the
    // same memory.
    m_lastGroupPlaced = nullptr;
    return CGameAIFire::LoadData();
}

void CGameAIMove::ClearBattle()
{
    CGameAIAnalysis::ClearBattle();
    // Runs after the base because ResetStepState takes the head of the engineer action list, which
    // has to be the list as the base leaves it.
    ForgetCurrentOrder();
    m_lastGroupPlaced = nullptr;
}

bool CGameAIMove::StartScenario(std::istream& in, unsigned int optionalRules, CStr& report)
{
    const bool started = CGameAIAnalysis::StartScenario(in, optionalRules, report);
    ForgetCurrentOrder();
    m_lastGroupPlaced = nullptr;
    return started;
}

CStr& CGameAIMove::ReportPhaseStart(CStr& result, CHexList& changed, CIntList& arrivals, CIntList& releases,
                                    CIntList& supplyEvents, CIntList& restored, CIntList& airUnits,
                                    CIntList& withdrawals)
{
    const int side = m_turnRecord.m_side;
    if (m_turnRecord.m_phase == PHASE_MOVEMENT && !m_orders[side].IsEmpty())
        ClearAIMarks();
    CGameAIAnalysis::ReportPhaseStart(result, changed, arrivals, releases, supplyEvents, restored, airUnits,
                                      withdrawals);
    // Comes after the base's report, so that the cycle starts from the lists as the phase start
    // leaves them.
    RestartOrderCycle();
    return result;
}

// Clears MARK_AI_SPECIAL as well and keeps all other marks.
void CGameAIMove::ClearAIMarks()
{
    for (int x = 0; x < m_map.GetWidth(); ++x)
        for (int y = 0; y < m_map.GetHeight(); ++y)
            for (CPlacedUnit& unit : GetStackAt(x, y))
                unit.m_marks &= ~(MARK_AI_2 | MARK_AI_4 | MARK_AI_SPECIAL);
}

bool CGameAIMove::ReadBattle(std::istream& in, bool makeCurrent)
{
    const bool read = CGameAIAnalysis::ReadBattle(in, makeCurrent);
    ForgetCurrentOrder();
    m_lastGroupPlaced = nullptr;
    return read;
}

void CGameAIMove::AddAIOrder(const CAIOrder& order, bool replace)
{
    StoreAIOrder(order, replace);
    if (GetOrganizationSide(order.m_organization) == m_turnRecord.m_side)
        StartOrderCycle();
}

void CGameAIMove::DeleteAIOrder(const CObNode* organization)
{
    RemoveAIOrder(organization);
    // The removed node may be the current order; starting again fetches a head that is still in
    // the list.
    StartOrderCycle();
}

void CGameAIMove::ResetSideMovement(int side)
{
    if (side == m_turnRecord.m_side)
        ForgetCurrentOrder();
}

void CGameAIMove::RestartOrderCycle()
{
    const int side = m_turnRecord.m_side;
    if ((side == 0 || side == 1) && !m_orders[side].IsEmpty() && m_turnRecord.m_phase == PHASE_MOVEMENT)
        StartOrderCycle();
}

void CGameAIMove::ResetScanCursor()
{
    if (!m_currentOrder) {
        m_scanCursor = CHexPair();
        m_approachTarget = CHexPair();
        return;
    }
    const CAIOrder& order = m_currentOrder->value;
    StartScan(m_scanCursor, order.m_scanOrder, order.m_rect);
    m_approachTarget = order.m_objective;
}

void CGameAIMove::AdvanceScanCursor()
{
    if (!m_currentOrder) {
        m_scanCursor = CHexPair();
        return;
    }
    const CAIOrder& order = m_currentOrder->value;
    AdvanceScan(m_scanCursor, order.m_scanOrder, order.m_rect);
}

void CGameAIMove::ResetStepState()
{
    ResetScanCursor();
    m_reinforcementsPending = true;
    m_objectiveBridgePending = true;
    m_deceptionPending = true;
    m_engineerAction = m_aiEngineerActions.GetHead();
}

void CGameAIMove::StartOrderCycle()
{
    const int side = m_turnRecord.m_side;
    m_currentOrder = side == 0 || side == 1 ? m_orders[side].GetHead() : nullptr;
    m_pass = 0;
    m_stage = 0;
    ResetStepState();
}

void CGameAIMove::ForgetCurrentOrder()
{
    m_currentOrder = nullptr;
    m_pass = 0;
    m_stage = 0;
    ResetStepState();
}

void CGameAIMove::AdvanceToNextOrder()
{
    // Needs a current order; the null after the last one ends the loop in MoveStep.
    m_currentOrder = m_currentOrder->next;
    m_pass = 0;
    m_stage = 0;
    m_lineCountsCarriedUnits = false;
    m_unitsPerLineHex = 1;
    // The deployment cursor is a node of this line and must go with it.
    m_deploymentLine.Clear();
    m_deploymentCursor = nullptr;
    // Not ResetStepState: the reinforcement, bridge and deception flags and the engineer actions
    // run once for the whole cycle, not once for each order.
    ResetScanCursor();
}

CStr CGameAIMove::MoveStep(CHexList& path, int* selection, int& count, CHexList& redraw, int& group,
                           CHexDirection& direction)
{
    // Reset at every step, so that no hexside of an earlier damage attempt reaches the caller.
    m_actionDirection = CHexDirection::NONE;
    if (PlaceReinforcementsStep(path, selection, count, redraw, group))
        return m_statusText;
    if (EngineerActionStep(path, selection, count)) {
        direction = m_actionDirection;
        return m_statusText;
    }
    if (DeceptionStep(path, redraw)) {
        count = 0;
        return m_statusText;
    }
    // An order that acts stays current, so the next call tries it again. If the first of two
    // orders acts three times, calls 1 to 3 return its texts; call 4 finds it idle and goes on to
    // the second order at once.
    while (m_currentOrder) {
        if (MoveOrderStep(path, selection, count)) {
            direction = m_actionDirection;
            return m_statusText;
        }
        AdvanceToNextOrder();
    }
    return "";
}

bool CGameAIMove::MoveOrderStep(CHexList& path, int* selection, int& count)
{
    if (!m_currentOrder)
        return false;
    const CAIOrder& order = CurrentOrder();
    // An objective off the map (peers' records may carry one without the
    // hold flag) holds as well: there is nowhere to go.
    if (order.HasFlag(AI_ORDER_SCENARIO_HOLD) || !m_map.IsOnMap(order.m_objective.GetX(), order.m_objective.GetY()))
        return false;
    // Taken from left to right: stage moves wait until the approach does nothing, and special
    // actions until both do nothing.
    return ApproachStep(path, selection, count) || StageStep(path, selection, count)
        || SpecialActionStep(path, selection, count);
}

void CGameAIMove::MarkHandled(const int* selection, int count, int x, int y)
{
    for (CPlacedUnit* unit : SelectedUnits(x, y, selection, count))
        unit->m_marks |= MARK_AI_2;
}

bool CGameAIMove::CheckEntryReactions(const int* selection, int count, int x, int y)
{
    const bool mines = IsMineAttackDue(selection, count, x, y);
    const bool fire = SelectReactionFire(x, y, true);
    return mines || fire;
}

bool CGameAIMove::CheckMoveReactions(const int* selection, int count, int x, int y)
{
    const bool entry = CheckEntryReactions(selection, count, x, y);
    const bool interdiction = CheckInterdiction(x, y);
    const bool deception = CheckDeception(selection, count, x, y);
    return entry || interdiction || deception;
}

bool CGameAIMove::IsReactionPending(const int* selection, int count, int x, int y) const
{
    // This only asks and prepares nothing, so unlike the Check methods it may stop at the first
    // true.
    return IsMineAttackDue(selection, count, x, y) || IsReactionFirePending() || IsInterdictionPending()
        || IsDeceptionPending();
}

void CGameAIMove::SetActionText(const char* title, int x, int y, const int* selection, int count)
{
    if (!IsAIActionVisible(x, y)) {
        m_statusText = "Moving units at unknown location\nto hex at unknown location";
        return;
    }
    m_statusText = title + CHexMap::FormatHexLocation(x, y) + "\n";
    AppendUnitLines(x, y, selection, count);
}

void CGameAIMove::StartMoveText(int x, int y, const int* selection, int count)
{
    if (!IsAIActionVisible(x, y)) {
        m_statusText = "Moving units at unknown location\n";
        return;
    }
    m_statusText = "Moving units" + CHexMap::FormatHexLocation(x, y) + "\n";
    AppendUnitLines(x, y, selection, count);
}

void CGameAIMove::FinishMoveText(int x, int y)
{
    // Spotting is updated first, so that the visibility test sees the state after arrival. Start
    // and end are judged separately: a move may begin at an unknown location and end at a named
    // hex.
    UpdateHexSpotting(x, y);
    if (IsAIActionVisible(x, y))
        m_statusText += "to hex" + CHexMap::FormatHexLocation(x, y);
    else
        m_statusText += "to hex at unknown location";
}

void CGameAIMove::AppendUnitLines(int x, int y, const int* selection, int count)
{
    // Even in a visible hex a hidden computer side shows its location but no unit lines.
    if (IsSideHiddenAi(m_turnRecord.m_side))
        return;
    for (const CPlacedUnit* unit : SelectedUnits(x, y, selection, count))
        m_statusText += "     " + GetUnitReportText(*unit, x, y, true) + "\n";
}

const CPlacedUnit* CGameAIMove::UnitAt(int x, int y, int position) const
{
    if (!m_map.IsOnMap(x, y) || position < 1)
        return nullptr;
    for (const CPlacedUnit& unit : GetStackAt(x, y)) {
        // Counts down to the wanted unit: position 2 becomes 1 at the first unit and 0 at the
        // second, which is returned. A position past the end of the stack gives null.
        if (--position == 0)
            return &unit;
    }
    return nullptr;
}

CPlacedUnit* CGameAIMove::UnitAt(int x, int y, int position)
{
    return const_cast<CPlacedUnit*>(static_cast<const CGameAIMove*>(this)->UnitAt(x, y, position));
}

std::vector<const CPlacedUnit*> CGameAIMove::SelectedUnits(int x, int y, const int* selection, int count) const
{
    std::vector<const CPlacedUnit*> units;
    // Units come in the order of the selection, but after a skipped position their index no longer
    // matches it.
    for (int i = 0; i < count; ++i) {
        if (const CPlacedUnit* unit = UnitAt(x, y, selection[i]))
            units.push_back(unit);
    }
    return units;
}

std::vector<CPlacedUnit*> CGameAIMove::SelectedUnits(int x, int y, const int* selection, int count)
{
    std::vector<CPlacedUnit*> units;
    for (const CPlacedUnit* unit : static_cast<const CGameAIMove*>(this)->SelectedUnits(x, y, selection, count))
        units.push_back(const_cast<CPlacedUnit*>(unit));
    return units;
}

bool CGameAIMove::ChangeUnitTravelMode(int x, int y, int position)
{
    // The by-value parameter serves as a selection of one, so the caller's own variable is never
    // touched.
    return TryChangeTravelMode(x, y, &position, 1);
}

bool CGameAIMove::ChangeUnitRailMode(int x, int y, int position)
{
    return TryChangeRailMode(x, y, &position, 1);
}

bool CGameAIMove::HasFortification(int x, int y) const
{
    return TestHexFlags(x, y, HEX_FORTIFICATIONS);
}

bool CGameAIMove::HasMines(int x, int y) const
{
    return TestHexFlags(x, y, HEX_MINES_1 | HEX_MINES_2 | HEX_MINES_3);
}
