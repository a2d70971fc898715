#pragma once

#include "CModeFrame.h"
#include "CPlacedUnit.h"

class CKeptUnits;

// Layer 5 of the main frame: the A/I menu and the computer opponent's steps,
// and the enemy's reactions to what the side to move does: mines and
// chemicals, reaction fire, interdiction, deception units and
// anti-aircraft fire. Each check asks the game state whether its reaction
// happens; the report parts play the animation, redraw, send the records
// and show the acting side's form of the report, the opponent's being
// sent. Selections are 1-based stack positions of the hex.
class CAIFrame : public CModeFrame {
    Q_OBJECT

public:
    CAIFrame();
    ~CAIFrame() override;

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
    void ReportReactionFire(bool movement);
    void ReportAntiAircraftFire(CStackNode* airUnit);
    void ReportMineAttack(int* positions, int& count, int x, int y);
    void ReportInterdiction(int x, int y);
    void ReportDeception(const int* positions, int count, int x, int y);

protected:
    // The report box of the acting side's form, and the opponent's form sent.
    void ShowActingReport(const CStr& report, const char* caption);
    void SendOpponentReport(const CStr& report);

private:
    // The units selected in the hex information window, kept by id.
    CKeptUnits KeepInfoSelection();
    // The kept units found in the hex become the hot spot's selection.
    void SelectKeptUnitsAt(const CKeptUnits& units, int x, int y);
};
