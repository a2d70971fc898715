#pragma once

#include "CGameAIFire.h"

#include <iosfwd>

// Layer 23 of the game state: computer movement, one action a step, order
// by order through the side to move's list.
class CGameAIMove : public CGameAIFire {
public:
    CGameAIMove();
    ~CGameAIMove() override;

    // The lower layers' load; the current order pointed into the lists that
    // load empties.
    bool LoadData() override;

    // Chain parts of the layer: after the base, no current order and the
    // step state reset.
    void ClearBattle();
    bool StartScenario(std::istream& in, unsigned int optionalRules, CStr& report);
    // The phase-start report, built by the layers below.
    CStr& ReportPhaseStart(CStr& result, CHexList& changed, CIntList& arrivals, CIntList& releases,
                           CIntList& supplyEvents, CIntList& restored, CIntList& airUnits, CIntList& withdrawals);
    bool ReadBattle(std::istream& in, bool makeCurrent);

    // Stores the order in its side's list; for the side to move the cycle
    // starts again at the first order.
    void AddAIOrder(const CAIOrder& order, bool replace);
    // Deletes the organisation's order; whatever its side, the side to
    // move's cycle starts again at its first order.
    void DeleteAIOrder(const CObNode* organization);
    // For the side to move: no current order and the step state reset.
    void ResetSideMovement(int side);
    // After a battle is read: in a Movement Phase of a side with orders the
    // cycle starts at its first order.
    void RestartOrderCycle();
    // MARK_AI_2 and MARK_AI_4 off every unit on the map.
    void ClearAIMarks();

    const CAIOrder* GetCurrentOrder() const { return m_currentOrder ? &m_currentOrder->value : nullptr; }
    int GetPass() const { return m_pass; }
    int GetStage() const { return m_stage; }
    CHexPair GetScanCursor() const { return m_scanCursor; }
    CHexPair GetApproachTarget() const { return m_approachTarget; }

protected:
    // The scan cursor back to the start of the current order's rectangle and
    // the approach target to its objective; all -1 without an order.
    void ResetScanCursor();
    void AdvanceScanCursor();
    // The scan cursor restarted, every pending flag set and the engineer
    // actions from their first.
    void ResetStepState();
    // Current order = the first of the side to move's list (none when
    // empty), pass and stage 0, step state reset.
    void StartOrderCycle();
    void ForgetCurrentOrder();

    CAIOrderList::Node* m_currentOrder = nullptr;
    int m_pass = 0;  // 0..5; 5 = every unit-class pass used up
    int m_stage = 0; // 0 = not chosen, 1 = attack, 2 = deployment
    CHexList m_deploymentLine;
    CHexList::Node* m_deploymentCursor = nullptr;
    CHexPair m_scanCursor;
    CHexPair m_approachTarget;
    CStr m_statusText;
    bool m_reinforcementsPending = true;
    bool m_objectiveBridgePending = true;
    bool m_lineCountsCarriedUnits = false;
    int m_unitsPerLineHex = 1;
    int m_unitsAtLineHex = 0;
    CHexDirection m_actionDirection = CHexDirection::UP;
    CAIEngineerActionList::Node* m_engineerAction = nullptr;
    bool m_deceptionPending = true;
};
