#include "CGameAIMove.h"

CGameAIMove::CGameAIMove()
{
    ResetStepState();
}

CGameAIMove::~CGameAIMove() = default;

bool CGameAIMove::LoadData()
{
    ForgetCurrentOrder();
    return CGameAIFire::LoadData();
}

void CGameAIMove::ClearBattle()
{
    CGameAIAnalysis::ClearBattle();
    ForgetCurrentOrder();
}

bool CGameAIMove::StartScenario(std::istream& in, unsigned int optionalRules, CStr& report)
{
    const bool started = CGameAIAnalysis::StartScenario(in, optionalRules, report);
    ForgetCurrentOrder();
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
    RestartOrderCycle();
    return result;
}

void CGameAIMove::ClearAIMarks()
{
    for (int x = 0; x < m_map.GetWidth(); ++x)
        for (int y = 0; y < m_map.GetHeight(); ++y)
            for (CPlacedUnit& unit : GetStackAt(x, y))
                unit.m_marks &= ~(MARK_AI_2 | MARK_AI_4);
}

bool CGameAIMove::ReadBattle(std::istream& in, bool makeCurrent)
{
    const bool read = CGameAIAnalysis::ReadBattle(in, makeCurrent);
    ForgetCurrentOrder();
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
