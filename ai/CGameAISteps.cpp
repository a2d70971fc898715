// The computer's steps: the action of each step of the step table, and the
// enemy's reactions to the computer's moves.

#include "CGame.h"

#include "AIStepTable.h"

// A fire mode of zero or more settles the step first; the air and assault steps follow, and any
// other step is a move. The returned reference is to action.text, so it stays valid only as long
// as the caller's action does.
const CStr& CGame::ChooseAIAction(int step, CAIAction& action)
{
    CStr report;
    if (const int mode = GetAIStepFireMode(step); mode >= 0) {
        action.text = ChooseFire(report, action.actionHex, action.targetHex, action.unitNumber, action.helicopter, mode);
    } else if (step == AI_STEP_AIR) {
        action.text = ChooseAirMission(report, action.actionHex, action.unitNumber);
        action.targetHex = action.actionHex;
    } else if (step == AI_STEP_ASSAULT) {
        action.text = ChooseAssault(report, action.actionHex);
        action.targetHex = action.actionHex;
    } else {
        action.text = MoveStep(action.path, action.selection, action.count, action.changed, action.group,
                               action.hexside);
        // The last hex of the path becomes the action hex, which ReactToAIMove later reads as the
        // place where the move ended. With no text or no path the action hex stays as the caller
        // set it.
        if (!action.text.IsEmpty() && !action.path.IsEmpty())
            action.actionHex = action.path.GetTail()->value;
    }
    return action.text;
}

void CGame::ReactToAIMove(CAIAction& move, CReactionReports& reports)
{
    if (move.text.IsEmpty() || move.path.IsEmpty())
        return;
    const int x = move.actionHex.GetX();
    const int y = move.actionHex.GetY();
    if (IsMineAttackDue(move.selection, move.count, x, y))
        reports.ReportMineAttack(move.selection, move.count, x, y);
    if (IsReactionFirePending())
        reports.ReportReactionFire(true);
    ClearOverflightMarks(x, y);
    if (IsInterdictionPending())
        reports.ReportInterdiction(x, y);
    // The move stopped where deception units wait for it.
    if (IsDeceptionPending())
        reports.ReportDeception(move.selection, move.count, x, y);
}

// The overflight marks are cleared whether or not fire was selected, so a check that finds nothing
// still resets them; the result tells only whether fire was reported.
bool CGame::CheckReactionFire(int x, int y, bool movement, CReactionReports& reports)
{
    bool fired = false;
    if (SelectReactionFire(x, y, movement)) {
        reports.ReportReactionFire(movement);
        fired = true;
    }
    ClearOverflightMarks(x, y);
    return fired;
}
