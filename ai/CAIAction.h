#pragma once

#include "CHexDirection.h"
#include "CHexPair.h"
#include "CGameMovement.h"
#include "CStr.h"

// One action of the computer, as a step of the step table computes it. A
// fire, an air mission or an assault is only chosen, to be shown before it
// is performed; a move has been made, and what it did is here for the
// redraws, the records and the enemy's reactions.
struct CAIAction {
    static constexpr int MAX_SELECTION = CGameMovement::MAX_SELECTION; // the buffer a move step fills

    CStr text;              // "" when the step has no action left
    CHexPair actionHex;     // firing hex, air mission target, assault hex or a move's last hex
    CHexPair targetHex;     // a fire's target; the action hex for the others
    int unitNumber = 0;     // the firer's stack position or the air unit's 1-based number
    bool helicopter = false; // a fire's target is a flying helicopter

    // A move's.
    CHexList path;                   // the hexes passed, the last where the units stand
    int selection[MAX_SELECTION] = {}; // the moved units' 1-based positions there
    int count = 0;
    CHexList changed;                // further hexes to redraw
    int group = 0;                   // the 1-based place of a placed reinforcement group, 0 none
    CHexDirection hexside = CHexDirection::NONE; // of a successful bridge or ditch damage
};

// How the side to move's enemy reacts, as the caller shows it: the game
// state has set each reaction up and each report resolves it.
class CReactionReports {
public:
    virtual ~CReactionReports() = default;
    virtual void ReportMineAttack(int* positions, int& count, int x, int y) = 0;
    // Repeats while another fire is set up at the target.
    virtual void ReportReactionFire(bool movement) = 0;
    virtual void ReportInterdiction(int x, int y) = 0;
    virtual void ReportDeception(const int* positions, int count, int x, int y) = 0;
};
