#pragma once

#include "CAIAction.h"
#include "CModeFrame.h"
#include "CPlacedUnit.h"

#include <memory>

class CAIDialog;
class CKeptUnits;
class COrderDialog;

// Layer 5 of the main frame: the A/I menu and the computer opponent's steps,
// and the enemy's reactions to what the side to move does: mines and
// chemicals, reaction fire, interdiction, deception units and
// anti-aircraft fire. Each check asks the game state whether its reaction
// happens; the report parts play the animation, redraw, send the records
// and show the acting side's form of the report, the opponent's being
// sent. Selections are 1-based stack positions of the hex.
//
// The computer plays one action at a time on the main thread: each call of
// RunAISteps computes the current step's action (AIStepTable.h) and shows
// it in the A/I dialog, whose OK performs it and shows the result, whose
// next OK computes the next action. A move is made when it is computed.
// When no step has an action left, "A/I processing completed" waits; its
// OK ends the phase.
class CAIFrame : public CModeFrame, private CReactionReports {
    Q_OBJECT

public:
    // What the A/I dialog shows.
    enum EAIDialogState {
        AI_RESULT_SHOWN = 0,
        AI_ACTION_WAITING = 1,
        AI_COMPLETED = 2,
    };

    CAIFrame();
    ~CAIFrame() override;

    void CreateLayerDialogs() override;
    void DestroyLayerDialogs() override;

    // The A/I menu (1100-1110) and the speed keys (1809-1812).
    void OnSideManual(int side);
    void OnSideAutomatic(int side, bool fog);
    void OnSetAdvantage();
    void OnActivateAI();
    void OnActivateAIFiring();
    void OnActivateAIMovement();
    void OnViewDeleteAIOrders();
    // Check marks of 1100-1105: kind 0 manual, 1 automatic, 2 with fog.
    bool IsSideControl(int side, int kind);

    // The step machine.
    // A computer-run side to move starts playing its phase.
    void StartAIIfComputerSide();
    void SetStartStepForPhase();
    // Answers whether another step follows.
    bool AdvanceAIStep();
    // Goes on from the current step.
    void RunAISteps();
    void OnAIDialogOK();
    void OnAIDialogCancel();

    CAIDialog& GetAIDialog() { return *m_aiDialog; }
    int GetAIStep() const { return m_aiStep; }
    int GetAIDialogState() const { return m_aiDialogState; }
    // Only while the order dialog is open.
    COrderDialog* GetOrderDialog() const { return m_orderDialog; }

    // Each answers whether its reaction happened. The movement flag: the
    // reaction answers a move or a change of travel or rail mode.
    bool CheckReactionFire(int x, int y, bool movement);
    bool CheckAntiAircraftFire(CStackNode* airUnit, int x, int y);
    bool CheckMineAttack(int* positions, int& count, int x, int y);
    bool CheckInterdiction(int x, int y);
    bool CheckDeception(const int* positions, int count, int x, int y);

    // The report parts, also for the computer's movement step, which has run
    // the game state's checks itself. Reaction fire repeats while another
    // fire is set up at the target.
    void ReportReactionFire(bool movement) override;
    void ReportAntiAircraftFire(CStackNode* airUnit);
    void ReportMineAttack(int* positions, int& count, int x, int y) override;
    void ReportInterdiction(int x, int y) override;
    void ReportDeception(const int* positions, int count, int x, int y) override;

protected:
    // The report box of the acting side's form, and the opponent's form sent.
    void ShowActingReport(const CStr& report, const char* caption);
    void SendOpponentReport(const CStr& report);

private:
    void ShowAIAction(const CAIAction& action);
    void PerformAIAction();
    void PerformAirMission();
    void PerformAssault();
    void PerformFire();
    void RunAIMovementStep(CAIAction& move);
    void SendAIMoves(const CHexList& path);
    // The hexes of the move that its side may show: the whole path when
    // both its ends are visible, else the one visible end (the undo record
    // is dropped then), else none.
    CHexList KeepVisibleMoveEnds(const CHexList& path);
    void RedrawHexesOf(const CHexList& hexes);
    void AnnounceArrivedGroup(int group);
    void PushAIDialogReportSettings();
    void OnAIOrderSelected();
    void OnAIOrderDelete();
    // The speed keys act only while the computer plays the side to move.
    void ChangeAISpeed(void (CAIDialog::*speed)());

    // The units selected in the hex information window, kept by id.
    CKeptUnits KeepInfoSelection();
    // The kept units found in the hex become the hot spot's selection.
    void SelectKeptUnitsAt(const CKeptUnits& units, int x, int y);

    std::unique_ptr<CAIDialog> m_aiDialog;
    int m_aiDialogState = AI_RESULT_SHOWN;
    int m_aiStep = 0;
    CHexPair m_actionHex;
    int m_unitNumber = 0;
    COrderDialog* m_orderDialog = nullptr;
};
